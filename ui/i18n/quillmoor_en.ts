<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>AccountHistoryView</name>
    <message>
        <source>Évolution du solde du compte</source>
        <translation>Account balance over time</translation>
    </message>
    <message>
        <source>Depuis le début</source>
        <translation>Since the beginning</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Partial history</translation>
    </message>
    <message>
        <source>La liste Comptes inclut des écritures comptabilisées après aujourd’hui.</source>
        <translation>The Accounts list includes posted entries dated after today.</translation>
    </message>
    <message>
        <source>Impossible de charger l’historique du solde.</source>
        <translation>Unable to load balance history.</translation>
    </message>
    <message>
        <source>Aucun historique disponible</source>
        <translation>No history available</translation>
    </message>
    <message>
        <source>Premier solde connu</source>
        <translation>First known balance</translation>
    </message>
    <message>
        <source>Dernier solde connu</source>
        <translation>Last known balance</translation>
    </message>
    <message>
        <source>Variation du solde</source>
        <translation>Balance change</translation>
    </message>
</context>
<context>
    <name>ReconciliationPanel</name>
    <message>
        <source>Rapprochement bancaire</source>
        <translation>Bank reconciliation</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Date du relevé</source>
        <translation>Statement date</translation>
    </message>
    <message>
        <source>Solde indiqué par la banque</source>
        <translation>Balance shown by the bank</translation>
    </message>
    <message>
        <source>Calculer l’écart</source>
        <translation>Calculate difference</translation>
    </message>
    <message>
        <source>Solde Quillmoor</source>
        <translation>Quillmoor balance</translation>
    </message>
    <message>
        <source>Solde banque</source>
        <translation>Bank balance</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Écart non nul, à corriger</source>
        <translation>Non-zero difference to resolve</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>AccountsTable</name>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Titulaires</source>
        <translation>Owners</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Rapprochement</source>
        <translation>Reconciliation</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Écart au %1</source>
        <translation>Mismatch at %1</translation>
    </message>
    <message>
        <source>Historique du solde</source>
        <translation>Balance history</translation>
    </message>
    <message>
        <source>Total des comptes</source>
        <translation>Account total</translation>
    </message>
    <message>
        <source>comptes concernés</source>
        <translation>accounts included</translation>
    </message>
    <message>
        <source>compte concerné</source>
        <translation>account included</translation>
    </message>
</context>
<context>
    <name>AccountsPage</name>
    <message>
        <source>Comptes</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Comptes financiers et soldes du foyer.</source>
        <translation>Household financial accounts and balances.</translation>
    </message>
    <message>
        <source>Rapprocher</source>
        <translation>Reconcile</translation>
    </message>
    <message>
        <source>Nouveau compte</source>
        <translation>New account</translation>
    </message>
    <message>
        <source>Un rapprochement confirmé ne correspond plus au solde : une opération datée avant ce rapprochement a été ajoutée, modifiée ou supprimée. Vérifiez les opérations du compte signalé.</source>
        <translation>A confirmed reconciliation no longer matches the balance: a transaction dated before it was added, changed or deleted. Check the transactions of the flagged account.</translation>
    </message>
    <message>
        <source>Aucun compte enregistré.</source>
        <translation>No accounts recorded.</translation>
    </message>
</context>
<context>
    <name>AccountsErrorCard</name>
    <message>
        <source>Une erreur est survenue</source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>AccountEditorPanel</name>
    <message>
        <source>Modifier le compte</source>
        <translation>Edit account</translation>
    </message>
    <message>
        <source>Nouveau compte</source>
        <translation>New account</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nom du compte</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>Ex. Compte courant</source>
        <translation>E.g. Checking account</translation>
    </message>
    <message>
        <source>Non renseigné</source>
        <translation>Not provided</translation>
    </message>
    <message>
        <source>Copier l&apos;IBAN</source>
        <translation>Copy IBAN</translation>
    </message>
    <message>
        <source>Type de compte</source>
        <translation>Account type</translation>
    </message>
    <message>
        <source>Courant</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Épargne</source>
        <translation>Savings</translation>
    </message>
    <message>
        <source>Espèces</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Carte de crédit</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>Investissement</source>
        <translation>Investment</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Autre devise</source>
        <translation>Other currency</translation>
    </message>
    <message>
        <source>Code ISO à trois lettres</source>
        <translation>Three-letter ISO code</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée après l’enregistrement d’opérations.</source>
        <translation>The currency cannot be changed after transactions have been recorded.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée tant qu’un solde de départ est enregistré.</source>
        <translation>The currency cannot be changed while an opening balance is recorded.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée : un rapprochement a été confirmé sur ce compte.</source>
        <translation>The currency cannot be changed: a reconciliation has been confirmed on this account.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée : une échéance ou un prêt utilise ce compte.</source>
        <translation>The currency cannot be changed: a scheduled payment or a loan uses this account.</translation>
    </message>
    <message>
        <source>Solde de départ</source>
        <translation>Opening balance</translation>
    </message>
    <message>
        <source>Le solde de départ ne peut plus être modifié : un rapprochement confirme déjà le solde de ce compte.</source>
        <translation>The opening balance can no longer be changed: a reconciliation already confirms this account&apos;s balance.</translation>
    </message>
    <message>
        <source>Titulaires</source>
        <translation>Owners</translation>
    </message>
    <message>
        <source>Supprimer le compte</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Create account</translation>
    </message>
    <message>
        <source>Modifier le solde de départ recalcule tous les soldes de ce compte depuis le %1.</source>
        <translation>Changing the opening balance recalculates every balance of this account since %1.</translation>
    </message>
    <message>
        <source>Modifier le solde de départ recalcule tous les soldes de ce compte. Il sera daté de la première opération du compte.</source>
        <translation>Changing the opening balance recalculates every balance of this account. It will be dated on the account&apos;s first transaction.</translation>
    </message>
    <message>
        <source>Si vous prévoyez d&apos;importer tout l&apos;historique du compte, adaptez le solde de départ pour éviter de compter deux fois les opérations.</source>
        <translation>If you plan to import the full account history, adjust the opening balance to avoid counting transactions twice.</translation>
    </message>
    <message>
        <source>IBAN (facultatif)</source>
        <translation>IBAN (optional)</translation>
    </message>
</context>
<context>
    <name>MainWindowRoot</name>
    <message>
        <source>Quillmoor</source>
        <translation>Quillmoor</translation>
    </message>
    <message>
        <source>Faire un don</source>
        <translation>Donate</translation>
    </message>
    <message>
        <source>❤️ Soutenez Quillmoor</source>
        <translation>❤️ Support Quillmoor</translation>
    </message>
    <message>
        <source>Quillmoor est développé avec l&apos;envie de proposer un outil de gestion financière simple, complet et accessible à tous.</source>
        <translation>Quillmoor is built to make personal finance simple, comprehensive, and accessible to everyone.</translation>
    </message>
    <message>
        <source>Si l&apos;application vous est utile, vous pouvez contribuer à son développement par un don libre. Votre soutien aide à financer les nouvelles fonctionnalités, les améliorations et la maintenance du projet.</source>
        <translation>If you find the app useful, you can support its development with a donation of any amount. Your support helps fund new features, improvements, and ongoing maintenance.</translation>
    </message>
    <message>
        <source>Merci pour votre soutien ! ❤️</source>
        <translation>Thank you for your support! ❤️</translation>
    </message>
    <message>
        <source>Chaque contribution compte, sans aucune obligation.</source>
        <translation>Every contribution makes a difference, with no obligation.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Échéances</source>
        <translation>Scheduled payments</translation>
    </message>
    <message>
        <source>Patrimoine</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>SidebarAccountsSection</name>
    <message>
        <source>COMPTES</source>
        <translation>ACCOUNTS</translation>
    </message>
</context>
<context>
    <name>StartupWindowRoot</name>
    <message>
        <source>Bienvenue !</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Choisissez comment commencer.</source>
        <translation>Choose how to get started.</translation>
    </message>
    <message>
        <source>Créer une base de données</source>
        <translation>Create a database</translation>
    </message>
    <message>
        <source>Commencer avec un nouveau fichier.</source>
        <translation>Start with a new file.</translation>
    </message>
    <message>
        <source>Ouvrir une base existante</source>
        <translation>Open an existing database</translation>
    </message>
    <message>
        <source>Continuer avec un fichier existant.</source>
        <translation>Continue with an existing file.</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Import a backup</translation>
    </message>
    <message>
        <source>Restaurer un fichier .qmbackup ou une sauvegarde automatique.</source>
        <translation>Restore a .qmbackup file or an automatic backup.</translation>
    </message>
</context>
<context>
    <name>StartupReturnButton</name>
    <message>
        <source>Retour à l’application</source>
        <translation>Return to application</translation>
    </message>
</context>
<context>
    <name>StartupFileChooserHost</name>
    <message>
        <source>Créer une base de données</source>
        <translation>Create a database</translation>
    </message>
    <message>
        <source>Ouvrir une base existante</source>
        <translation>Open an existing database</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Import a backup</translation>
    </message>
    <message>
        <source>Emplacement de la base restaurée</source>
        <translation>Restored database location</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>UnlockWindowRoot</name>
    <message>
        <source>Fichier protégé</source>
        <translation>Protected file</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Déverrouiller</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Ouvrir un autre fichier</source>
        <translation>Open another file</translation>
    </message>
</context>
<context>
    <name>UnlockErrorText</name>
    <message>
        <source>Mot de passe incorrect.</source>
        <translation>Incorrect password.</translation>
    </message>
    <message>
        <source>Impossible de lire ce fichier.</source>
        <translation>Unable to read this file.</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Parent folder</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>PlaceRow</name>
    <message>
        <source>Accueil</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Téléchargements</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Bases Quillmoor</source>
        <translation>Quillmoor databases</translation>
    </message>
</context>
<context>
    <name>FolderStateNotice</name>
    <message>
        <source>Aucun fichier compatible dans ce dossier.</source>
        <translation>No compatible file in this folder.</translation>
    </message>
</context>
<context>
    <name>FileNameField</name>
    <message>
        <source>Nom du fichier</source>
        <translation>File name</translation>
    </message>
</context>
<context>
    <name>BlockingOverlay</name>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CsvFileChooserHost</name>
    <message>
        <source>Choisir un fichier CSV local</source>
        <translation>Choose a local CSV file</translation>
    </message>
</context>
<context>
    <name>BackupFileChooserHost</name>
    <message>
        <source>Créer une sauvegarde</source>
        <translation>Create a backup</translation>
    </message>
    <message>
        <source>Choisir une sauvegarde</source>
        <translation>Choose a backup</translation>
    </message>
</context>
<context>
    <name>ExportFileChooserHost</name>
    <message>
        <source>Exporter les transactions</source>
        <translation>Export transactions</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>TableHeader</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>TableRowEditButton</name>
    <message>
        <source>✎ Modifier</source>
        <translation>✎ Edit</translation>
    </message>
</context>
<context>
    <name>TableRow</name>
    <message>
        <source>Historique de valorisation</source>
        <translation>Valuation history</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Comptabiliser cette échéance</source>
        <translation>Post this scheduled payment</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Supprimer définitivement</source>
        <translation>Delete permanently</translation>
    </message>
</context>
<context>
    <name>DialogCloseIcon</name>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Open calendar</translation>
    </message>
    <message>
        <source>JJ</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>AAAA</source>
        <translation>YYYY</translation>
    </message>
</context>
<context>
    <name>DatePickerPopup</name>
    <message>
        <source>Mois précédent</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Choisir le </source>
        <translation>Choose </translation>
    </message>
    <message>
        <source>Aucun jour</source>
        <translation>No day</translation>
    </message>
    <message>
        <source>Lu</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Ma</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Je</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Ve</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>CalendarDayCell</name>
    <message>
        <source>%1 · autre mois</source>
        <translation>%1 · another month</translation>
    </message>
    <message>
        <source>aucun événement</source>
        <translation>no events</translation>
    </message>
    <message>
        <source>%1 événement</source>
        <translation>%1 event</translation>
    </message>
    <message>
        <source>%1 événements</source>
        <translation>%1 events</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 : %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Plusieurs devises</source>
        <translation>Multiple currencies</translation>
    </message>
</context>
<context>
    <name>CalendarEventRow</name>
    <message>
        <source>Échéance contractuelle</source>
        <translation>Contractual due date</translation>
    </message>
</context>
<context>
    <name>CalendarDayDetail</name>
    <message>
        <source>Aucune opération financière pour cette date.</source>
        <translation>No financial transaction on this date.</translation>
    </message>
</context>
<context>
    <name>FinancialCalendarMonthGrid</name>
    <message>
        <source>Mois précédent</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Lun</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Mer</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Jeu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Ven</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sam</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>+ Recette</source>
        <translation>+ Income</translation>
    </message>
    <message>
        <source>− Dépense</source>
        <translation>− Expense</translation>
    </message>
    <message>
        <source>◆ Crédit</source>
        <translation>◆ Mortgage</translation>
    </message>
    <message>
        <source>↔ Virement</source>
        <translation>↔ Transfer</translation>
    </message>
    <message>
        <source>× Annulé</source>
        <translation>× Cancelled</translation>
    </message>
    <message>
        <source>? Provenance à vérifier</source>
        <translation>? Verify source</translation>
    </message>
    <message>
        <source>¤ Plusieurs devises</source>
        <translation>¤ Multiple currencies</translation>
    </message>
</context>
<context>
    <name>MortgagePaymentCorrectionSection</name>
    <message>
        <source>Modifier le paiement de crédit</source>
        <translation>Edit mortgage payment</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Loan</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Catégorie du paiement</source>
        <translation>Payment category</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Principal repaid</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Total réellement payé</source>
        <translation>Actual amount paid</translation>
    </message>
    <message>
        <source>Les modifications concernent uniquement cette opération. Le contrat et les prochaines échéances restent inchangés.</source>
        <translation>Changes apply only to this payment. The contract and future installments remain unchanged.</translation>
    </message>
    <message>
        <source>Une valorisation ultérieure confirmée du crédit reste une référence inchangée.</source>
        <translation>A later confirmed mortgage valuation remains an unchanged reference.</translation>
    </message>
</context>
<context>
    <name>OriginChoice</name>
    <message>
        <source>Provenance de la prévision</source>
        <translation>Forecast origin</translation>
    </message>
    <message>
        <source>Inconnue</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Indépendante</source>
        <translation>Independent</translation>
    </message>
    <message>
        <source>Liée à une échéance</source>
        <translation>Linked to an occurrence</translation>
    </message>
    <message>
        <source>Date de l’échéance</source>
        <translation>Occurrence date</translation>
    </message>
    <message>
        <source>Chercher les échéances</source>
        <translation>Find occurrences</translation>
    </message>
    <message>
        <source>Échéance à associer</source>
        <translation>Occurrence to link</translation>
    </message>
    <message>
        <source>Confirmer la provenance</source>
        <translation>Confirm origin</translation>
    </message>
</context>
<context>
    <name>SplitRow</name>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Supprimer la ventilation</source>
        <translation>Remove split</translation>
    </message>
</context>
<context>
    <name>SplitsTotals</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ventilé</source>
        <translation>Allocated</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Ventilation complète</source>
        <translation>Split complete</translation>
    </message>
</context>
<context>
    <name>TransactionCancellationDialog</name>
    <message>
        <source>Annuler ce paiement de crédit ?</source>
        <translation>Cancel this mortgage payment?</translation>
    </message>
    <message>
        <source>Annuler cette opération récurrente ?</source>
        <translation>Cancel this recurring transaction?</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Principal repaid</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Cette action annulera uniquement le paiement comptabilisé. Le contrat et les prochaines échéances resteront inchangés.</source>
        <translation>This will cancel only the posted payment. The contract and future installments will remain unchanged.</translation>
    </message>
    <message>
        <source>L&apos;opération ne comptera plus dans le solde ni les dépenses ou revenus. Son historique restera conservé et l&apos;échéance ne sera pas recréée.</source>
        <translation>The transaction will no longer count toward the balance, expenses or income. Its history will be preserved and the occurrence will not be recreated.</translation>
    </message>
    <message>
        <source>Confirmer l&apos;annulation</source>
        <translation>Confirm cancellation</translation>
    </message>
</context>
<context>
    <name>TransactionDeleteDialog</name>
    <message>
        <source>Supprimer cette transaction ?</source>
        <translation>Delete this transaction?</translation>
    </message>
    <message>
        <source>Le virement et ses deux mouvements seront supprimés.</source>
        <translation>The transfer and both account entries will be deleted.</translation>
    </message>
    <message>
        <source>Cette action supprimera définitivement cette opération.</source>
        <translation>This action will permanently delete this transaction.</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TransactionEditorDialog</name>
    <message>
        <source>Modifier la transaction</source>
        <translation>Edit transaction</translation>
    </message>
    <message>
        <source>Nouvelle opération</source>
        <translation>New transaction</translation>
    </message>
    <message>
        <source>Modifier le virement</source>
        <translation>Edit transfer</translation>
    </message>
    <message>
        <source>Nouveau virement</source>
        <translation>New transfer</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cette transaction provient d&apos;une règle récurrente. La modification de sa date ou de son montant concerne uniquement cette opération. Les prochaines échéances restent inchangées.</source>
        <translation>This transaction comes from a recurring rule. Changing its date or amount affects only this transaction. Future due dates remain unchanged.</translation>
    </message>
    <message>
        <source>Cette opération liée nécessite un parcours de correction spécifique et reste protégée.</source>
        <translation>This linked operation requires a dedicated correction workflow and remains protected.</translation>
    </message>
    <message>
        <source>Cette opération est protégée par un rapprochement confirmé. La correction directe est impossible.</source>
        <translation>A confirmed reconciliation protects this operation. Direct correction is unavailable.</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Vers échéancier</source>
        <translation>Make recurring</translation>
    </message>
    <message>
        <source>Créer une règle récurrente à partir de cette opération</source>
        <translation>Create a recurring rule from this transaction</translation>
    </message>
    <message>
        <source>Annuler cette opération</source>
        <translation>Cancel this transaction</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer la correction</source>
        <translation>Save correction</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Le format régional choisi s’applique au prochain démarrage.</source>
        <translation>The selected regional format takes effect after restarting.</translation>
    </message>
</context>
<context>
    <name>TransactionEditorForm</name>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Échéance initialement prévue</source>
        <translation>Originally scheduled date</translation>
    </message>
    <message>
        <source>Date de comptabilisation</source>
        <translation>Posting date</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Libellé de l’opération</source>
        <translation>Transaction description</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Suggérée d’après vos règles et opérations précédentes.</source>
        <translation>Suggested from your rules and previous transactions.</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Comptabilisée</source>
        <translation>Posted</translation>
    </message>
    <message>
        <source>Prévue</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Ventilations</source>
        <translation>Splits</translation>
    </message>
    <message>
        <source>Ajouter une ventilation</source>
        <translation>Add a split</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>Transactions — </source>
        <translation>Transactions — </translation>
    </message>
    <message>
        <source>Toutes les opérations du foyer.</source>
        <translation>All household transactions.</translation>
    </message>
    <message>
        <source>Opérations de ce compte.</source>
        <translation>Transactions for this account.</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Virement</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>Aucune transaction enregistrée.</source>
        <translation>No transactions recorded.</translation>
    </message>
    <message>
        <source>Ajoutez votre première transaction pour commencer.</source>
        <translation>Add your first transaction to get started.</translation>
    </message>
</context>
<context>
    <name>TransactionsTable</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Crédit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Debit</translation>
    </message>
</context>
<context>
    <name>TransferSection</name>
    <message>
        <source>Type de virement</source>
        <translation>Transfer type</translation>
    </message>
    <message>
        <source>Entre deux comptes</source>
        <translation>Between two accounts</translation>
    </message>
    <message>
        <source>Vers un actif financier</source>
        <translation>To a financial asset</translation>
    </message>
    <message>
        <source>Depuis un actif financier</source>
        <translation>From a financial asset</translation>
    </message>
    <message>
        <source>Compte destinataire</source>
        <translation>Destination account</translation>
    </message>
    <message>
        <source>Compte source</source>
        <translation>Source account</translation>
    </message>
    <message>
        <source>Actif financier destinataire</source>
        <translation>Destination financial asset</translation>
    </message>
    <message>
        <source>Actif financier source</source>
        <translation>Source financial asset</translation>
    </message>
    <message>
        <source>Utilisez uniquement un actif distinct des comptes déjà suivis.</source>
        <translation>Use only an asset separate from accounts already tracked.</translation>
    </message>
    <message>
        <source>Aucun autre compte de même devise disponible.</source>
        <translation>No other account in the same currency is available.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Facultatif</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Comptabilisée</source>
        <translation>Posted</translation>
    </message>
    <message>
        <source>Prévue</source>
        <translation>Planned</translation>
    </message>
</context>
<context>
    <name>BackupsSection</name>
    <message>
        <source>Sauvegarde automatique</source>
        <translation>Automatic backup</translation>
    </message>
    <message>
        <source>Activée</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Dernière sauvegarde réussie</source>
        <translation>Last successful backup</translation>
    </message>
    <message>
        <source>Aucune sauvegarde automatique vérifiée pour le moment.</source>
        <translation>No verified automatic backup yet.</translation>
    </message>
    <message>
        <source>Chaque jour, dans le dossier de la base · 10 dernières conservées</source>
        <translation>Every day, in the database folder · last 10 kept</translation>
    </message>
    <message>
        <source>Sauvegarder mes données</source>
        <translation>Back up my data</translation>
    </message>
    <message>
        <source>Les sauvegardes locales ne sont pas chiffrées. Conservez-les dans un emplacement privé.</source>
        <translation>Local backups are not encrypted. Keep them in a private location.</translation>
    </message>
    <message>
        <source>Créer une sauvegarde</source>
        <translation>Create a backup</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restore a backup</translation>
    </message>
    <message>
        <source>La restauration remplacera les données actuellement ouvertes.</source>
        <translation>Restoring will replace the currently open data.</translation>
    </message>
    <message>
        <source>Choisir une sauvegarde</source>
        <translation>Choose a backup</translation>
    </message>
    <message>
        <source>Un ancien journal de restauration sans destinataire identifié a été conservé. Aucune récupération automatique de ce journal n’a été effectuée.</source>
        <translation>An old restore journal with no identified destination has been retained. It has not been recovered automatically.</translation>
    </message>
    <message>
        <source>Sauvegarde automatique indisponible. Les sauvegardes précédentes sont conservées. Nouvelle tentative dans une heure.</source>
        <translation>Automatic backup unavailable. Previous backups are retained. Retrying in one hour.</translation>
    </message>
    <message>
        <source>Restaurer cette sauvegarde</source>
        <translation>Restore this backup</translation>
    </message>
</context>
<context>
    <name>BackupRestoreConfirmDialog</name>
    <message>
        <source>Restaurer cette sauvegarde ?</source>
        <translation>Restore this backup?</translation>
    </message>
    <message>
        <source>Les données actuelles seront remplacées.</source>
        <translation>Current data will be replaced.</translation>
    </message>
    <message>
        <source>Une sauvegarde de secours sera créée automatiquement avant la restauration.</source>
        <translation>A recovery backup will be created automatically before restoring.</translation>
    </message>
    <message>
        <source>L’application sera fermée puis relancée automatiquement pour restaurer la base en toute sécurité.</source>
        <translation>The application will close and restart automatically to restore the database safely.</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Application locale de gestion des finances personnelles.</source>
        <translation>Local personal finance application.</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir le navigateur. Réessayez.</source>
        <translation>Could not open the browser. Please try again.</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Les données sont conservées sur cet appareil.</source>
        <translation>Data is stored on this device.</translation>
    </message>
</context>
<context>
    <name>AddUserForm</name>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Add a user</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nom de l&apos;utilisateur</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Ex. Orrin</source>
        <translation>E.g. Orrin</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Bleu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Cuivre</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Thème</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Le thème sélectionné est restauré au prochain lancement.</source>
        <translation>The selected theme is restored at the next launch.</translation>
    </message>
</context>
<context>
    <name>FirstUserForm</name>
    <message>
        <source>Premier utilisateur</source>
        <translation>First user</translation>
    </message>
    <message>
        <source>Nom de l&apos;utilisateur</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Ex. Orrin</source>
        <translation>E.g. Orrin</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Add a user</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>EUR — Euro</source>
        <translation>EUR — Euro</translation>
    </message>
    <message>
        <source>USD — Dollar américain</source>
        <translation>USD — US dollar</translation>
    </message>
    <message>
        <source>GBP — Livre sterling</source>
        <translation>GBP — Pound sterling</translation>
    </message>
    <message>
        <source>CHF — Franc suisse</source>
        <translation>CHF — Swiss franc</translation>
    </message>
    <message>
        <source>CAD — Dollar canadien</source>
        <translation>CAD — Canadian dollar</translation>
    </message>
    <message>
        <source>BRL — Réal brésilien</source>
        <translation>BRL — Brazilian real</translation>
    </message>
    <message>
        <source>JPY — Yen japonais</source>
        <translation>JPY — Japanese yen</translation>
    </message>
    <message>
        <source>Mot de passe défini.</source>
        <translation>Password set.</translation>
    </message>
    <message>
        <source>Mot de passe modifié.</source>
        <translation>Password changed.</translation>
    </message>
    <message>
        <source>Mot de passe supprimé.</source>
        <translation>Password removed.</translation>
    </message>
    <message>
        <source>Gestion financière locale · données enregistrées sur cet appareil.</source>
        <translation>Local finance management · data stored on this device.</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Format régional</source>
        <translation>Regional format</translation>
    </message>
    <message>
        <source>Le format régional choisi s’applique au prochain démarrage.</source>
        <translation>The selected regional format takes effect after restarting.</translation>
    </message>
    <message>
        <source>Devise principale</source>
        <translation>Main currency</translation>
    </message>
    <message>
        <source>Fichier de données</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>Ouvrir un autre fichier</source>
        <translation>Open another file</translation>
    </message>
    <message>
        <source>Mot de passe d’ouverture</source>
        <translation>Opening password</translation>
    </message>
    <message>
        <source>Impossible de lire l’état du mot de passe d’ouverture.</source>
        <translation>Unable to read the opening password state.</translation>
    </message>
    <message>
        <source>Ce fichier demande un mot de passe à l’ouverture.</source>
        <translation>This file asks for a password when opened.</translation>
    </message>
    <message>
        <source>Aucun mot de passe : ce fichier s’ouvre directement.</source>
        <translation>No password: this file opens directly.</translation>
    </message>
    <message>
        <source>Le mot de passe protège l’ouverture dans Quillmoor ; le fichier de données n’est pas chiffré. Un mot de passe oublié ne peut pas être récupéré.</source>
        <translation>The password protects opening in Quillmoor; the data file is not encrypted. A forgotten password cannot be recovered.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Définir un mot de passe</source>
        <translation>Set a password</translation>
    </message>
    <message>
        <source>Modifier le mot de passe</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Supprimer le mot de passe</source>
        <translation>Remove password</translation>
    </message>
</context>
<context>
    <name>OpeningPasswordPanel</name>
    <message>
        <source>Le mot de passe doit contenir au moins 4 caractères.</source>
        <translation>The password must contain at least 4 characters.</translation>
    </message>
    <message>
        <source>Le mot de passe est trop long (128 caractères maximum).</source>
        <translation>The password is too long (128 characters maximum).</translation>
    </message>
    <message>
        <source>La confirmation ne correspond pas.</source>
        <translation>The confirmation does not match.</translation>
    </message>
    <message>
        <source>Le mot de passe actuel est incorrect.</source>
        <translation>The current password is incorrect.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer le mot de passe.</source>
        <translation>Unable to save the password.</translation>
    </message>
    <message>
        <source>Mot de passe actuel</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Nouveau mot de passe</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Confirmer le mot de passe</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>4 caractères minimum.</source>
        <translation>At least 4 characters.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Supprimer le mot de passe</source>
        <translation>Remove password</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Utilisateurs</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Imports</translation>
    </message>
    <message>
        <source>Sauvegardes</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Utilisateurs, catégories et préférences de l’application.</source>
        <translation>Users, categories and application preferences.</translation>
    </message>
    <message>
        <source>Ajoutez d’abord un utilisateur.</source>
        <translation>Add a user first.</translation>
    </message>
</context>
<context>
    <name>UserRow</name>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>UsersList</name>
    <message>
        <source>Utilisateurs</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Add a user</translation>
    </message>
</context>
<context>
    <name>UsersSection</name>
    <message>
        <source>Les utilisateurs permettent d&apos;indiquer à qui appartiennent les comptes et les éléments de patrimoine.</source>
        <translation>Users show who owns accounts and assets.</translation>
    </message>
    <message>
        <source>Quillmoor nécessite au moins un utilisateur.</source>
        <translation>Quillmoor requires at least one user.</translation>
    </message>
</context>
<context>
    <name>UsersStatusBanner</name>
    <message>
        <source>Réessayer</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>ImportsSection</name>
    <message>
        <source>Importer des transactions CSV</source>
        <translation>Import CSV transactions</translation>
    </message>
    <message>
        <source>Compte cible</source>
        <translation>Target account</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Aucun fichier sélectionné</source>
        <translation>No file selected</translation>
    </message>
    <message>
        <source>Choisir un fichier</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Historique des imports</source>
        <translation>Import history</translation>
    </message>
    <message>
        <source>Aucun import enregistré.</source>
        <translation>No imports recorded.</translation>
    </message>
</context>
<context>
    <name>ImportMappingForm</name>
    <message>
        <source>Délimiteur</source>
        <translation>Delimiter</translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Virgule</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>En-tête</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Format de date</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>JJ/MM/AAAA</source>
        <translation>DD/MM/YYYY</translation>
    </message>
    <message>
        <source>AAAA-MM-JJ</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>JJ-MM-AAAA</source>
        <translation>DD-MM-YYYY</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Type de montant</source>
        <translation>Amount type</translation>
    </message>
    <message>
        <source>Montant signé</source>
        <translation>Signed amount</translation>
    </message>
    <message>
        <source>Débit / Crédit</source>
        <translation>Debit / Credit</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Crédit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Catégorie (facultative)</source>
        <translation>Category (optional)</translation>
    </message>
    <message>
        <source>Référence (facultative)</source>
        <translation>Reference (optional)</translation>
    </message>
    <message>
        <source>Analyser le fichier</source>
        <translation>Analyze file</translation>
    </message>
    <message>
        <source>Analyse…</source>
        <translation>Analyzing…</translation>
    </message>
    <message>
        <source>MM/JJ/AAAA</source>
        <translation>MM/DD/YYYY</translation>
    </message>
    <message>
        <source>MM-JJ-AAAA</source>
        <translation>MM-DD-YYYY</translation>
    </message>
    <message>
        <source>Ordre supposé : jour puis mois (aucune date ne le précise).</source>
        <translation>Assumed order: day before month (no date makes it clear).</translation>
    </message>
    <message>
        <source>Ordre supposé : mois puis jour (aucune date ne le précise).</source>
        <translation>Assumed order: month before day (no date makes it clear).</translation>
    </message>
</context>
<context>
    <name>ImportPreviewTable</name>
    <message>
        <source>Aperçu avant import</source>
        <translation>Import preview</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>État</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Importer 1 transaction</source>
        <translation>Import 1 transaction</translation>
    </message>
    <message>
        <source>Importer %1 transactions</source>
        <translation>Import %1 transactions</translation>
    </message>
</context>
<context>
    <name>ImportConfirmDialog</name>
    <message>
        <source>Importer uniquement les lignes valides ?</source>
        <translation>Import only valid rows?</translation>
    </message>
    <message>
        <source> transactions seront importées.</source>
        <translation> transactions will be imported.</translation>
    </message>
    <message>
        <source>Importer les lignes valides</source>
        <translation>Import valid rows</translation>
    </message>
    <message>
        <source>1 transaction sera importée.</source>
        <translation>1 transaction will be imported.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CategoriesSection</name>
    <message>
        <source> catégories par défaut · </source>
        <translation> default categories · </translation>
    </message>
    <message>
        <source> au total · </source>
        <translation> total · </translation>
    </message>
    <message>
        <source> dépenses · </source>
        <translation> expenses · </translation>
    </message>
    <message>
        <source> revenus</source>
        <translation> income</translation>
    </message>
    <message>
        <source>Ajouter / synchroniser les catégories par défaut</source>
        <translation>Add or sync default categories</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Revenus</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Règles automatiques</source>
        <translation>Automatic rules</translation>
    </message>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Add a category</translation>
    </message>
    <message>
        <source>Ajouter une sous-catégorie</source>
        <translation>Add a subcategory</translation>
    </message>
    <message>
        <source> catégorie par défaut · </source>
        <translation> default category · </translation>
    </message>
    <message>
        <source> dépense · </source>
        <translation> expense · </translation>
    </message>
    <message>
        <source> revenu</source>
        <translation> income</translation>
    </message>
</context>
<context>
    <name>CategoryList</name>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CategoryRowGroup</name>
    <message>
        <source>Aucune sous-catégorie</source>
        <translation>No subcategories</translation>
    </message>
</context>
<context>
    <name>CategoryEditorPanel</name>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Add a category</translation>
    </message>
    <message>
        <source>Modifier la catégorie</source>
        <translation>Edit category</translation>
    </message>
    <message>
        <source>Modifier la sous-catégorie</source>
        <translation>Edit subcategory</translation>
    </message>
    <message>
        <source>Ajouter une sous-catégorie</source>
        <translation>Add a subcategory</translation>
    </message>
    <message>
        <source>Nom de la catégorie</source>
        <translation>Category name</translation>
    </message>
    <message>
        <source>Nom de la sous-catégorie</source>
        <translation>Subcategory name</translation>
    </message>
    <message>
        <source>Le type ne peut plus être modifié après utilisation.</source>
        <translation>The type cannot be changed after use.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Income</translation>
    </message>
</context>
<context>
    <name>CategoryDeletePanel</name>
    <message>
        <source>Supprimer la catégorie</source>
        <translation>Delete category</translation>
    </message>
    <message>
        <source>Supprimer la sous-catégorie</source>
        <translation>Delete subcategory</translation>
    </message>
    <message>
        <source>Confirmer la suppression ?</source>
        <translation>Confirm deletion?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Une opération dont le libellé contient ce texte reçoit automatiquement la catégorie choisie, lors de la saisie comme de l’import CSV. Les règles passent avant l’historique.</source>
        <translation>A transaction whose label contains this text automatically gets the chosen category, both when entered and when imported from CSV. Rules take precedence over history.</translation>
    </message>
    <message>
        <source>Le libellé contient… (ex. Carrefour)</source>
        <translation>Label contains… (e.g. Carrefour)</translation>
    </message>
    <message>
        <source>Ajouter la règle</source>
        <translation>Add rule</translation>
    </message>
    <message>
        <source>Le libellé contient</source>
        <translation>Label contains</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Aucune règle pour l’instant.</source>
        <translation>No rules yet.</translation>
    </message>
</context>
<context>
    <name>DashboardCategoryCard</name>
    <message>
        <source>Dépenses par catégorie · 31 jours</source>
        <translation>Expenses by category · 31 days</translation>
    </message>
    <message>
        <source>Aucune dépense comptabilisée.</source>
        <translation>No posted expenses.</translation>
    </message>
</context>
<context>
    <name>DashboardCurrencyNote</name>
    <message>
        <source>Autres devises non affichées dans ce graphique.</source>
        <translation>Other currencies are not shown in this chart.</translation>
    </message>
</context>
<context>
    <name>DashboardDistributionCard</name>
    <message>
        <source>Répartition des comptes</source>
        <translation>Account distribution</translation>
    </message>
    <message>
        <source>Solde total</source>
        <translation>Total balance</translation>
    </message>
</context>
<context>
    <name>DashboardIncomeCard</name>
    <message>
        <source>Revenus et dépenses · 31 jours</source>
        <translation>Income and expenses · 31 days</translation>
    </message>
    <message>
        <source>Aucune opération comptabilisée.</source>
        <translation>No posted transactions.</translation>
    </message>
</context>
<context>
    <name>DashboardIncomeExpenseChart</name>
    <message>
        <source>Revenus</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Expenses</translation>
    </message>
</context>
<context>
    <name>DashboardListCard</name>
    <message>
        <source>+%1 de plus</source>
        <translation>+%1 more</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Votre situation financière en un coup d’œil.</source>
        <translation>Your finances at a glance.</translation>
    </message>
    <message>
        <source>À venir</source>
        <translation>Upcoming</translation>
    </message>
    <message>
        <source>Échéances</source>
        <translation>Scheduled payments</translation>
    </message>
    <message>
        <source>Aucune échéance prévue dans les 30 prochains jours.</source>
        <translation>No payments scheduled in the next 30 days.</translation>
    </message>
    <message>
        <source>Budgets du mois</source>
        <translation>Monthly budgets</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Aucun budget défini pour ce mois.</source>
        <translation>No budget set for this month.</translation>
    </message>
    <message>
        <source>Solde des comptes</source>
        <translation>Account balances</translation>
    </message>
    <message>
        <source>%1 compte</source>
        <translation>%1 account</translation>
    </message>
    <message>
        <source>%1 comptes</source>
        <translation>%1 accounts</translation>
    </message>
    <message>
        <source>Par devise</source>
        <translation>By currency</translation>
    </message>
    <message>
        <source>Comptabilisé</source>
        <translation>Posted</translation>
    </message>
    <message>
        <source>Opérations prévues</source>
        <translation>Planned transactions</translation>
    </message>
    <message>
        <source>Dans les 30 prochains jours</source>
        <translation>In the next 30 days</translation>
    </message>
    <message>
        <source>Revenus · 31 jours</source>
        <translation>Income · 31 days</translation>
    </message>
    <message>
        <source>Hors virements</source>
        <translation>Excluding transfers</translation>
    </message>
    <message>
        <source>Dépenses · 31 jours</source>
        <translation>Expenses · 31 days</translation>
    </message>
    <message>
        <source>Comptabilisées</source>
        <translation>Posted</translation>
    </message>
    <message>
        <source>Net · 31 jours</source>
        <translation>Net · 31 days</translation>
    </message>
    <message>
        <source>Revenus moins dépenses</source>
        <translation>Income minus expenses</translation>
    </message>
</context>
<context>
    <name>DashboardRecentCard</name>
    <message>
        <source>Activité récente</source>
        <translation>Recent activity</translation>
    </message>
    <message>
        <source>50 dernières opérations</source>
        <translation>Last 50 transactions</translation>
    </message>
    <message>
        <source>Aucune opération enregistrée.</source>
        <translation>No transactions recorded.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Partial history</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Évolution du solde revenus – dépenses</source>
        <translation>Income – expenses balance trend</translation>
    </message>
    <message>
        <source>Solde de la période</source>
        <translation>Period balance</translation>
    </message>
    <message>
        <source>Évolution de la trésorerie</source>
        <translation>Cash balance history</translation>
    </message>
    <message>
        <source>Répartition par catégorie</source>
        <translation>Breakdown by category</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>3 derniers mois</source>
        <translation>Last 3 months</translation>
    </message>
    <message>
        <source>6 derniers mois</source>
        <translation>Last 6 months</translation>
    </message>
    <message>
        <source>12 derniers mois</source>
        <translation>Last 12 months</translation>
    </message>
    <message>
        <source>24 derniers mois</source>
        <translation>Last 24 months</translation>
    </message>
    <message>
        <source>5 dernières années</source>
        <translation>Last 5 years</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Current year</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Previous year</translation>
    </message>
</context>
<context>
    <name>NetWorthPage</name>
    <message>
        <source>Gestion</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>Patrimoine</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <source>Vue d’ensemble</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Suivez vos actifs, vos dettes et votre valeur nette.</source>
        <translation>Track your assets, debts and net worth.</translation>
    </message>
    <message>
        <source>Aucun compte en %1</source>
        <translation>No account in %1</translation>
    </message>
</context>
<context>
    <name>NetWorthOverview</name>
    <message>
        <source> ; les autres devises restent séparées dans les indicateurs et les graphiques.</source>
        <translation>; other currencies stay separate in the indicators and charts.</translation>
    </message>
    <message>
        <source>Aucun actif valorisé.</source>
        <translation>No valued assets.</translation>
    </message>
    <message>
        <source>Aucun crédit immobilier.</source>
        <translation>No mortgages.</translation>
    </message>
    <message>
        <source>Aucun passif enregistré.</source>
        <translation>No liabilities recorded.</translation>
    </message>
    <message>
        <source>Aucune valeur patrimoniale disponible.</source>
        <translation>No net worth data available.</translation>
    </message>
    <message>
        <source>Crédits · </source>
        <translation>Loans · </translation>
    </message>
    <message>
        <source>Principaux actifs · </source>
        <translation>Top assets · </translation>
    </message>
    <message>
        <source>Principaux passifs · </source>
        <translation>Top liabilities · </translation>
    </message>
    <message>
        <source>Synthèses classées en </source>
        <translation>Summaries grouped by </translation>
    </message>
    <message>
        <source>Aucun actif valorisé en %1.</source>
        <translation>No valued assets in %1.</translation>
    </message>
    <message>
        <source>Aucun passif en %1.</source>
        <translation>No liabilities in %1.</translation>
    </message>
    <message>
        <source>Aucun crédit immobilier en %1.</source>
        <translation>No mortgages in %1.</translation>
    </message>
</context>
<context>
    <name>NetWorthManagement</name>
    <message>
        <source> (archivé)</source>
        <translation> (archived)</translation>
    </message>
    <message>
        <source> (soldé)</source>
        <translation> (paid off)</translation>
    </message>
    <message>
        <source>+ Actif</source>
        <translation>+ Asset</translation>
    </message>
    <message>
        <source>+ Passif</source>
        <translation>+ Liability</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Asset</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Aucun actif enregistré.</source>
        <translation>No asset recorded.</translation>
    </message>
    <message>
        <source>Aucun passif enregistré.</source>
        <translation>No liability recorded.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fin prévue</source>
        <translation>Expected end</translation>
    </message>
    <message>
        <source>Gestion du patrimoine</source>
        <translation>Net worth management</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Monthly payment</translation>
    </message>
    <message>
        <source>Passif</source>
        <translation>Liability</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Liabilities</translation>
    </message>
    <message>
        <source>Propriétaire(s)</source>
        <translation>Owner(s)</translation>
    </message>
    <message>
        <source>Restant dû</source>
        <translation>Outstanding balance</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Échéance</source>
        <translation>Scheduled payment</translation>
    </message>
</context>
<context>
    <name>NetWorthEditor</name>
    <message>
        <source>Archiver</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Outstanding principal</translation>
    </message>
    <message>
        <source>Créer l’actif</source>
        <translation>Create asset</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nouvel actif</source>
        <translation>New asset</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ajouter une valorisation</source>
        <translation>Add a valuation</translation>
    </message>
    <message>
        <source>Créer le passif</source>
        <translation>Create liability</translation>
    </message>
    <message>
        <source>Enregistrement…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>Enregistrer le crédit</source>
        <translation>Save loan</translation>
    </message>
    <message>
        <source>Modifier le crédit immobilier</source>
        <translation>Edit mortgage</translation>
    </message>
    <message>
        <source>Nouveau passif</source>
        <translation>New liability</translation>
    </message>
    <message>
        <source>Valorisation de l’actif</source>
        <translation>Asset valuation</translation>
    </message>
</context>
<context>
    <name>NewAssetForm</name>
    <message>
        <source>Actif financier</source>
        <translation>Financial asset</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Bien précieux</source>
        <translation>Valuable item</translation>
    </message>
    <message>
        <source>Coût d’acquisition (facultatif)</source>
        <translation>Acquisition cost (optional)</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Valuation date</translation>
    </message>
    <message>
        <source>Date d’acquisition (facultative)</source>
        <translation>Acquisition date (optional)</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>E.g. House</translation>
    </message>
    <message>
        <source>Immobilier</source>
        <translation>Real estate</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Propriétaires</source>
        <translation>Owners</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Valeur actuelle</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Véhicule</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>N'ajoutez pas ici un compte déjà suivi dans Comptes : sa valeur serait comptée deux fois.</source>
        <translation>Do not add an account already tracked under Accounts: its value would be counted twice.</translation>
    </message>
    <message>
        <source>Pour effectuer un premier virement, enregistrez une valorisation initiale datée, éventuellement à zéro.</source>
        <translation>To make the first transfer, record a dated initial valuation, which may be zero.</translation>
    </message>
    <message>
        <source>Valorisation initiale (facultative)</source>
        <translation>Initial valuation (optional)</translation>
    </message>
</context>
<context>
    <name>AssetValuationsForm</name>
    <message>
        <source>Annuler le mouvement</source>
        <translation>Reverse movement</translation>
    </message>
    <message>
        <source>Aucun mouvement enregistré.</source>
        <translation>No movement recorded.</translation>
    </message>
    <message>
        <source>Aucune valorisation enregistrée.</source>
        <translation>No valuation recorded.</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Valuation date</translation>
    </message>
    <message>
        <source>Historique des valorisations</source>
        <translation>Valuation history</translation>
    </message>
    <message>
        <source>Mouvements financiers</source>
        <translation>Financial movements</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Dernière valorisation constatée</source>
        <translation>Latest recorded valuation</translation>
    </message>
    <message>
        <source>Valeur suivie</source>
        <translation>Tracked value</translation>
    </message>
</context>
<context>
    <name>BudgetStatusLegend</name>
    <message>
        <source>État du budget</source>
        <translation>Budget status</translation>
    </message>
    <message>
        <source> limite atteinte</source>
        <translation> limit reached</translation>
    </message>
    <message>
        <source> limites atteintes</source>
        <translation> limits reached</translation>
    </message>
    <message>
        <source> à surveiller</source>
        <translation> to watch</translation>
    </message>
    <message>
        <source> dans les limites</source>
        <translation> within limits</translation>
    </message>
    <message>
        <source> dépassée</source>
        <translation> exceeded</translation>
    </message>
    <message>
        <source> dépassées</source>
        <translation> exceeded</translation>
    </message>
</context>
<context>
    <name>BudgetsEmptyState</name>
    <message>
        <source>Aucun budget défini pour ce mois.</source>
        <translation>No budget set for this month.</translation>
    </message>
    <message>
        <source>Ajoutez une catégorie pour commencer à suivre vos dépenses.</source>
        <translation>Add a category to start tracking your spending.</translation>
    </message>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Add a category</translation>
    </message>
</context>
<context>
    <name>BudgetCategoryTable</name>
    <message>
        <source>Budget par catégorie</source>
        <translation>Budget by category</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Dépensé</source>
        <translation>Spent</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>État</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Dépassé</source>
        <translation>Exceeded</translation>
    </message>
    <message>
        <source>Limite atteinte</source>
        <translation>Limit reached</translation>
    </message>
    <message>
        <source>À surveiller</source>
        <translation>Watch closely</translation>
    </message>
    <message>
        <source>Dans les limites</source>
        <translation>Within limits</translation>
    </message>
</context>
<context>
    <name>BudgetLineDialog</name>
    <message>
        <source>Modifier le budget</source>
        <translation>Edit budget</translation>
    </message>
    <message>
        <source>Définir un budget</source>
        <translation>Set a budget</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Catégorie principale</source>
        <translation>Main category</translation>
    </message>
    <message>
        <source>Montant mensuel (</source>
        <translation>Monthly amount (</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Month</translation>
    </message>
</context>
<context>
    <name>BudgetsPage</name>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Suivez vos dépenses par catégorie.</source>
        <translation>Track your spending by category.</translation>
    </message>
    <message>
        <source>Mois précédent</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Mois courant</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>Dupliquer vers </source>
        <translation>Copy to </translation>
    </message>
    <message>
        <source>+ Catégorie</source>
        <translation>+ Category</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Prévu ce mois</source>
        <translation>Planned this month</translation>
    </message>
    <message>
        <source>Dépensé</source>
        <translation>Spent</translation>
    </message>
    <message>
        <source>Opérations comptabilisées</source>
        <translation>Posted transactions</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Budget dépassé</source>
        <translation>Budget exceeded</translation>
    </message>
    <message>
        <source>Disponible</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Utilisé</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Du budget total</source>
        <translation>Of total budget</translation>
    </message>
</context>
<context>
    <name>ForecastPanel</name>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Prévision de trésorerie</source>
        <translation>Cash flow forecast</translation>
    </message>
    <message>
        <source>30 jours</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>60 jours</source>
        <translation>60 days</translation>
    </message>
    <message>
        <source>90 jours</source>
        <translation>90 days</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Solde actuel</source>
        <translation>Current balance</translation>
    </message>
    <message>
        <source>Comptabilisé à aujourd’hui</source>
        <translation>Posted through today</translation>
    </message>
    <message>
        <source>Entrées prévues</source>
        <translation>Expected inflows</translation>
    </message>
    <message>
        <source>Planifiées et récurrentes</source>
        <translation>Planned and recurring</translation>
    </message>
    <message>
        <source>Sorties prévues</source>
        <translation>Expected outflows</translation>
    </message>
    <message>
        <source>Solde projeté</source>
        <translation>Projected balance</translation>
    </message>
    <message>
        <source>À la fin de l’horizon</source>
        <translation>At the end of the horizon</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Solde après opération</source>
        <translation>Balance after transaction</translation>
    </message>
    <message>
        <source>Aucun flux futur sur cette période.</source>
        <translation>No future cash flow for this period.</translation>
    </message>
</context>
<context>
    <name>PostOccurrenceDialog</name>
    <message>
        <source>Comptabiliser cette échéance ?</source>
        <translation>Post this scheduled payment?</translation>
    </message>
    <message>
        <source>Compte débité</source>
        <translation>Debited account</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Monthly payment</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Capital restant dû actuel</source>
        <translation>Current outstanding principal</translation>
    </message>
    <message>
        <source>Capital restant dû après comptabilisation</source>
        <translation>Outstanding principal after posting</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Principal repaid</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>Assurance et frais</source>
        <translation>Insurance and fees</translation>
    </message>
    <message>
        <source>Cette échéance est déjà comptée comme payée selon le plan dans le capital restant dû : la comptabiliser enregistre le prélèvement de la banque, sans changer ce capital.</source>
        <translation>This installment is already counted as paid as planned in the outstanding principal: posting it records the bank&apos;s debit without changing that principal.</translation>
    </message>
    <message>
        <source>Mode simplifié : la mensualité est entièrement déduite du capital restant dû.</source>
        <translation>Simplified mode: the full payment is deducted from outstanding principal.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Comptabilisation…</source>
        <translation>Posting…</translation>
    </message>
    <message>
        <source>Comptabiliser</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Compte crédité</source>
        <translation>Credited account</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>RecurringRulesCard</name>
    <message>
        <source>Activer la règle</source>
        <translation>Activate rule</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Deactivate rule</translation>
    </message>
    <message>
        <source>Règle "%1" activée.</source>
        <translation>Rule "%1" activated.</translation>
    </message>
    <message>
        <source>Règle "%1" désactivée.</source>
        <translation>Rule "%1" deactivated.</translation>
    </message>
    <message>
        <source>Règles récurrentes</source>
        <translation>Recurring rules</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Aucune règle récurrente.</source>
        <translation>No recurring rules.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPanel</name>
    <message>
        <source>Nouvelle échéance</source>
        <translation>New scheduled payment</translation>
    </message>
    <message>
        <source>Modifier le virement récurrent</source>
        <translation>Edit recurring transfer</translation>
    </message>
    <message>
        <source>Modifier l’échéance</source>
        <translation>Edit scheduled payment</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Opération</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Virement</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Loyer</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>Compte source</source>
        <translation>Source account</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Compte destination</source>
        <translation>Destination account</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Catégorie (facultative)</source>
        <translation>Category (optional)</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Hebdomadaire</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Mensuelle</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Annuelle</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Date de fin (facultative)</source>
        <translation>End date (optional)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Les modifications s’appliqueront aux prochaines échéances.</source>
        <translation>Changes will apply to upcoming payments.</translation>
    </message>
    <message>
        <source>Supprimer la règle</source>
        <translation>Delete rule</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Deactivate rule</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ScheduledPaymentsPage</name>
    <message>
        <source>Échéances</source>
        <translation>Scheduled payments</translation>
    </message>
    <message>
        <source>Gérez les règles récurrentes et consultez les prochaines prévisions.</source>
        <translation>Manage recurring rules and view upcoming forecasts.</translation>
    </message>
    <message>
        <source>Liste des échéances</source>
        <translation>Scheduled list</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>+ Nouvelle échéance</source>
        <translation>+ New scheduled payment</translation>
    </message>
</context>
<context>
    <name>UpcomingPaymentsCard</name>
    <message>
        <source>Échéances passées et à venir · 90 jours</source>
        <translation>Past and upcoming payments · 90 days</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Aucune échéance à venir.</source>
        <translation>No upcoming payments.</translation>
    </message>
</context>
<context>
    <name>AccountsBalanceChartPanel</name>
    <message>
        <source>Évolution des comptes</source>
        <translation>Accounts over time</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Partial history</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>3 derniers mois</source>
        <translation>Last 3 months</translation>
    </message>
    <message>
        <source>6 derniers mois</source>
        <translation>Last 6 months</translation>
    </message>
    <message>
        <source>12 derniers mois</source>
        <translation>Last 12 months</translation>
    </message>
    <message>
        <source>24 derniers mois</source>
        <translation>Last 24 months</translation>
    </message>
    <message>
        <source>5 dernières années</source>
        <translation>Last 5 years</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Current year</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>Solde initial</source>
        <translation>Opening balance</translation>
    </message>
    <message>
        <source>Solde final</source>
        <translation>Closing balance</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>CategoryBreakdownView</name>
    <message>
        <source>Répartition des dépenses</source>
        <translation>Expense breakdown</translation>
    </message>
    <message>
        <source>Répartition des revenus</source>
        <translation>Income breakdown</translation>
    </message>
</context>
<context>
    <name>BreakdownDonutFallback</name>
    <message>
        <source>Répartition circulaire indisponible : corrections négatives.</source>
        <translation>Donut unavailable: negative corrections.</translation>
    </message>
</context>
<context>
    <name>CategoryFilterBar</name>
    <message>
        <source>3 derniers mois</source>
        <translation>Last 3 months</translation>
    </message>
    <message>
        <source>6 derniers mois</source>
        <translation>Last 6 months</translation>
    </message>
    <message>
        <source>12 derniers mois</source>
        <translation>Last 12 months</translation>
    </message>
    <message>
        <source>24 derniers mois</source>
        <translation>Last 24 months</translation>
    </message>
    <message>
        <source>5 dernières années</source>
        <translation>Last 5 years</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Current year</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Sous-catégorie</source>
        <translation>Subcategory</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
</context>
<context>
    <name>TrendLegendRow</name>
    <message>
        <source>Période en cours.</source>
        <translation>Current period.</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Partial history.</translation>
    </message>
</context>
<context>
    <name>CategoryTrendsView</name>
    <message>
        <source>Évolution des dépenses</source>
        <translation>Expense trends</translation>
    </message>
    <message>
        <source>Évolution des revenus</source>
        <translation>Income trends</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Revenus</source>
        <translation>Income</translation>
    </message>
</context>
<context>
    <name>AmortizationScheduleDialog</name>
    <message>
        <source>État</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Comptabilisée</source>
        <translation>Posted</translation>
    </message>
    <message>
        <source>Comptée comme payée</source>
        <translation>Counted as paid</translation>
    </message>
    <message>
        <source>Prévue</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Capital avant</source>
        <translation>Opening principal</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Principal repaid</translation>
    </message>
    <message>
        <source>Capital restant</source>
        <translation>Remaining principal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Prélèvement</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Tableau d’amortissement</source>
        <translation>Amortization schedule</translation>
    </message>
    <message>
        <source>Intérêts totaux</source>
        <translation>Total interest</translation>
    </message>
    <message>
        <source>Coût de l’assurance</source>
        <translation>Insurance cost</translation>
    </message>
    <message>
        <source>Total à payer</source>
        <translation>Total payable</translation>
    </message>
</context>
<context>
    <name>AssetHistoryDialog</name>
    <message>
        <source>Aucun historique de valorisation disponible pour cet actif.</source>
        <translation>No valuation history is available for this asset.</translation>
    </message>
    <message>
        <source>Depuis le début</source>
        <translation>Since the beginning</translation>
    </message>
    <message>
        <source>Dernière valeur connue</source>
        <translation>Last known value</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Partial history</translation>
    </message>
    <message>
        <source>Impossible de charger l’historique de cet actif.</source>
        <translation>Unable to load this asset’s history.</translation>
    </message>
    <message>
        <source>Première valeur connue</source>
        <translation>First known value</translation>
    </message>
    <message>
        <source>Valeur constatée</source>
        <translation>Observed value</translation>
    </message>
    <message>
        <source>Valeur suivie</source>
        <translation>Tracked value</translation>
    </message>
    <message>
        <source>Variation de valeur</source>
        <translation>Change in value</translation>
    </message>
    <message>
        <source>Évolution de la valeur de l'actif</source>
        <translation>Asset value over time</translation>
    </message>
</context>
<context>
    <name>LiabilityForm</name>
    <message>
        <source>Actif lié (facultatif)</source>
        <translation>Linked asset (optional)</translation>
    </message>
    <message>
        <source>Autre dette</source>
        <translation>Other debt</translation>
    </message>
    <message>
        <source>Crédit auto</source>
        <translation>Car loan</translation>
    </message>
    <message>
        <source>Crédit immobilier</source>
        <translation>Mortgage</translation>
    </message>
    <message>
        <source>Date de début (facultative)</source>
        <translation>Start date (optional)</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Ex. Crédit auto</source>
        <translation>E.g. Car loan</translation>
    </message>
    <message>
        <source>Montant initial (facultatif)</source>
        <translation>Initial amount (optional)</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Propriétaires</source>
        <translation>Owners</translation>
    </message>
    <message>
        <source>Prêt personnel</source>
        <translation>Personal loan</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>LoanParametersForm</name>
    <message>
        <source>Anciennes conditions</source>
        <translation>Previous terms</translation>
    </message>
    <message>
        <source>Années</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Assurance du crédit</source>
        <translation>Loan insurance</translation>
    </message>
    <message>
        <source>Assurance mensuelle</source>
        <translation>Monthly insurance</translation>
    </message>
    <message>
        <source>Assurance prévue</source>
        <translation>Expected insurance</translation>
    </message>
    <message>
        <source>Banque / prêteur (facultatif)</source>
        <translation>Bank / lender (optional)</translation>
    </message>
    <message>
        <source>Barème mensuel (montants séparés par ;)</source>
        <translation>Monthly schedule (amounts separated by semicolons)</translation>
    </message>
    <message>
        <source>Barème évolutif</source>
        <translation>Variable schedule</translation>
    </message>
    <message>
        <source>Capital de référence</source>
        <translation>Reference principal</translation>
    </message>
    <message>
        <source>Capital emprunté</source>
        <translation>Borrowed principal</translation>
    </message>
    <message>
        <source>Capital initial connu (facultatif)</source>
        <translation>Known original principal (optional)</translation>
    </message>
    <message>
        <source>Capital initial ou de référence</source>
        <translation>Original or reference principal</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Outstanding principal</translation>
    </message>
    <message>
        <source>Capital restant dû confirmé</source>
        <translation>Confirmed outstanding principal</translation>
    </message>
    <message>
        <source>Compte de prélèvement</source>
        <translation>Debit account</translation>
    </message>
    <message>
        <source>Compte et prélèvements</source>
        <translation>Account and payments</translation>
    </message>
    <message>
        <source>Coût de l’assurance</source>
        <translation>Insurance cost</translation>
    </message>
    <message>
        <source>Crédit déjà en cours</source>
        <translation>Existing loan</translation>
    </message>
    <message>
        <source>Date de début du crédit</source>
        <translation>Loan start date</translation>
    </message>
    <message>
        <source>Date de référence du capital</source>
        <translation>Principal reference date</translation>
    </message>
    <message>
        <source>Date d’effet de la modification</source>
        <translation>Change effective date</translation>
    </message>
    <message>
        <source>Dernière échéance</source>
        <translation>Last installment</translation>
    </message>
    <message>
        <source>Durée du crédit</source>
        <translation>Loan duration</translation>
    </message>
    <message>
        <source>Durée et taux</source>
        <translation>Duration and rate</translation>
    </message>
    <message>
        <source>Durée restante</source>
        <translation>Remaining duration</translation>
    </message>
    <message>
        <source>Début du calcul des intérêts</source>
        <translation>Interest accrual start</translation>
    </message>
    <message>
        <source>Historique des conditions</source>
        <translation>Terms history</translation>
    </message>
    <message>
        <source>Informations du crédit</source>
        <translation>Loan details</translation>
    </message>
    <message>
        <source>Intérêts au prorata (Actual/365)</source>
        <translation>Prorated interest (Actual/365)</translation>
    </message>
    <message>
        <source>Intérêts de la première échéance</source>
        <translation>First installment interest</translation>
    </message>
    <message>
        <source>Intérêts initiaux explicites</source>
        <translation>Explicit initial interest</translation>
    </message>
    <message>
        <source>Intérêts totaux</source>
        <translation>Total interest</translation>
    </message>
    <message>
        <source>Jour habituel de prélèvement</source>
        <translation>Usual payment day</translation>
    </message>
    <message>
        <source>Masquer les options avancées</source>
        <translation>Hide advanced options</translation>
    </message>
    <message>
        <source>Mensualité hors assurance</source>
        <translation>Monthly payment excluding insurance</translation>
    </message>
    <message>
        <source>Mode d’assurance</source>
        <translation>Insurance mode</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Montant mensuel fixe</source>
        <translation>Fixed monthly amount</translation>
    </message>
    <message>
        <source>Nom du crédit</source>
        <translation>Loan name</translation>
    </message>
    <message>
        <source>Nouveau crédit</source>
        <translation>New loan</translation>
    </message>
    <message>
        <source>Options avancées</source>
        <translation>Advanced options</translation>
    </message>
    <message>
        <source>Paramètres du crédit invalides ou incohérents.</source>
        <translation>Invalid or inconsistent loan terms.</translation>
    </message>
    <message>
        <source>Première période</source>
        <translation>First period</translation>
    </message>
    <message>
        <source>Première échéance</source>
        <translation>First installment</translation>
    </message>
    <message>
        <source>Prochaine échéance</source>
        <translation>Next installment</translation>
    </message>
    <message>
        <source>Prélèvement total</source>
        <translation>Total payment</translation>
    </message>
    <message>
        <source>Période normale</source>
        <translation>Normal period</translation>
    </message>
    <message>
        <source>Résumé calculé</source>
        <translation>Calculated summary</translation>
    </message>
    <message>
        <source>Sans assurance</source>
        <translation>No insurance</translation>
    </message>
    <message>
        <source>Situation du crédit</source>
        <translation>Loan status</translation>
    </message>
    <message>
        <source>Taux annuel (%)</source>
        <translation>Annual rate (%)</translation>
    </message>
    <message>
        <source>Taux annuel d’assurance (%)</source>
        <translation>Annual insurance rate (%)</translation>
    </message>
    <message>
        <source>Taux sur capital initial</source>
        <translation>Rate on original principal</translation>
    </message>
    <message>
        <source>Taux sur capital restant</source>
        <translation>Rate on outstanding principal</translation>
    </message>
    <message>
        <source>Total à payer</source>
        <translation>Total payable</translation>
    </message>
    <message>
        <source>Unité de durée</source>
        <translation>Duration unit</translation>
    </message>
    <message>
        <source>Voir le tableau d’amortissement</source>
        <translation>View amortization schedule</translation>
    </message>
    <message>
        <source>● Courante · ○ Autre révision</source>
        <translation>● Current · ○ Other revision</translation>
    </message>
</context>
<context>
    <name>MortgageEditor</name>
    <message>
        <source>Capital restant dû</source>
        <translation>Outstanding principal</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Valuation date</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>SimpleLoanForm</name>
    <message>
        <source>Activer l’échéance mensuelle</source>
        <translation>Enable monthly payment</translation>
    </message>
    <message>
        <source>Banque / prêteur (facultatif)</source>
        <translation>Bank / lender (optional)</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Outstanding principal</translation>
    </message>
    <message>
        <source>Compte de prélèvement</source>
        <translation>Debit account</translation>
    </message>
    <message>
        <source>Créer automatiquement l’échéance mensuelle</source>
        <translation>Create the monthly payment automatically</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Valuation date</translation>
    </message>
    <message>
        <source>Durée (mois)</source>
        <translation>Term (months)</translation>
    </message>
    <message>
        <source>Fin prévue</source>
        <translation>Expected end</translation>
    </message>
    <message>
        <source>Informations du crédit</source>
        <translation>Loan details</translation>
    </message>
    <message>
        <source>Jour de prélèvement</source>
        <translation>Payment day</translation>
    </message>
    <message>
        <source>Les mensualités apparaîtront dans Échéances et dans la prévision du compte.</source>
        <translation>Monthly payments will appear in Scheduled payments and the account forecast.</translation>
    </message>
    <message>
        <source>Les modifications des remboursements s’appliquent aux échéances futures.</source>
        <translation>Repayment changes apply to future scheduled payments.</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Monthly payment</translation>
    </message>
    <message>
        <source>Montant emprunté</source>
        <translation>Loan amount</translation>
    </message>
    <message>
        <source>Nom du crédit</source>
        <translation>Loan name</translation>
    </message>
    <message>
        <source>Remboursement</source>
        <translation>Repayment</translation>
    </message>
    <message>
        <source>Situation actuelle</source>
        <translation>Current position</translation>
    </message>
    <message>
        <source>Taux annuel (%) (facultatif)</source>
        <translation>Annual rate (%) (optional)</translation>
    </message>
    <message>
        <source>Échéance liée</source>
        <translation>Linked scheduled payment</translation>
    </message>
    <message>
        <source>Échéance mensuelle</source>
        <translation>Monthly payment</translation>
    </message>
</context>
<context>
    <name>BalanceTrendLegend</name>
    <message>
        <source>Solde positif</source>
        <translation>Positive balance</translation>
    </message>
    <message>
        <source>Solde négatif</source>
        <translation>Negative balance</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Partial history.</translation>
    </message>
    <message>
        <source>Période en cours.</source>
        <translation>Current period.</translation>
    </message>
</context>
<context>
    <name>CashBalanceSummary</name>
    <message>
        <source>Solde initial</source>
        <translation>Opening balance</translation>
    </message>
    <message>
        <source>Solde final</source>
        <translation>Closing balance</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Partial history.</translation>
    </message>
</context>
<context>
    <name>NetWorthSummary</name>
    <message>
        <source> actifs</source>
        <translation> assets</translation>
    </message>
    <message>
        <source> comptes</source>
        <translation> accounts</translation>
    </message>
    <message>
        <source> passifs</source>
        <translation> liabilities</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Aujourd’hui · </source>
        <translation>Today · </translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Liabilities</translation>
    </message>
    <message>
        <source>Valeur nette</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <source> actif</source>
        <translation> asset</translation>
    </message>
    <message>
        <source> compte</source>
        <translation> account</translation>
    </message>
    <message>
        <source> passif</source>
        <translation> liability</translation>
    </message>
</context>
<context>
    <name>NetWorthTrendCard</name>
    <message>
        <source> · Fins de mois, puis aujourd’hui</source>
        <translation> · Month ends, then today</translation>
    </message>
    <message>
        <source>Évolution de la valeur nette · 12 mois</source>
        <translation>Net worth trend · 12 months</translation>
    </message>
</context>
<context>
    <name>NetWorthCompositionCard</name>
    <message>
        <source>Actifs bruts</source>
        <translation>Gross assets</translation>
    </message>
    <message>
        <source>Composition du patrimoine</source>
        <translation>Net worth composition</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Liabilities</translation>
    </message>
</context>
<context>
    <name>SidebarNavItem</name>
    <message>
        <source>Ajoutez d’abord un utilisateur.</source>
        <translation>Add a user first.</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>Modifications non enregistrées</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Ce que vous avez saisi dans l’éditeur n’est pas enregistré.</source>
        <translation>What you typed in the editor is not saved.</translation>
    </message>
    <message>
        <source>Continuer la modification</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>Abandonner les modifications</source>
        <translation>Discard changes</translation>
    </message>
</context>
<context>
    <name>AccountDeleteDialog</name>
    <message>
        <source>Supprimer le compte "%1" ?</source>
        <translation>Delete account "%1"?</translation>
    </message>
    <message>
        <source>Le compte sera supprimé définitivement.</source>
        <translation>The account will be deleted permanently.</translation>
    </message>
    <message>
        <source>Seuls les comptes sans historique ni dépendance peuvent être supprimés.</source>
        <translation>Only accounts with no history or dependencies can be deleted.</translation>
    </message>
</context>
<context>
    <name>BudgetLineDeleteDialog</name>
    <message>
        <source>Supprimer la ligne du budget "%1" ?</source>
        <translation>Delete the budget line "%1"?</translation>
    </message>
    <message>
        <source>Les transactions et la catégorie ne seront pas supprimées.</source>
        <translation>Transactions and the category will be kept.</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>MovementReversalDialog</name>
    <message>
        <source>Annuler ce mouvement ?</source>
        <translation>Reverse this movement?</translation>
    </message>
    <message>
        <source>Une contre-opération sera enregistrée.</source>
        <translation>A reversing entry will be recorded.</translation>
    </message>
    <message>
        <source>Conserver</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Confirmer l’annulation</source>
        <translation>Confirm reversal</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>NetWorthDeleteDialog</name>
    <message>
        <source>Archiver l’actif "%1" ?</source>
        <translation>Archive asset "%1"?</translation>
    </message>
    <message>
        <source>Archiver le crédit immobilier "%1" ?</source>
        <translation>Archive mortgage "%1"?</translation>
    </message>
    <message>
        <source>Archiver le passif "%1" ?</source>
        <translation>Archive liability "%1"?</translation>
    </message>
    <message>
        <source>Supprimer l’actif "%1" ?</source>
        <translation>Delete asset "%1"?</translation>
    </message>
    <message>
        <source>Supprimer le crédit immobilier "%1" ?</source>
        <translation>Delete mortgage "%1"?</translation>
    </message>
    <message>
        <source>Supprimer le passif "%1" ?</source>
        <translation>Delete liability "%1"?</translation>
    </message>
    <message>
        <source>Cet actif a des mouvements financiers : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.</source>
        <translation>This asset has financial movements: it cannot be deleted. You can archive it: it then leaves the totals and keeps its history.</translation>
    </message>
    <message>
        <source>Le passif "%1" est lié à cet actif : il ne peut pas être supprimé. Supprimez ou modifiez d’abord ce passif, ou archivez l’actif : il quitte alors les totaux et garde son historique.</source>
        <translation>Liability "%1" is linked to this asset: it cannot be deleted. Delete or change that liability first, or archive the asset: it then leaves the totals and keeps its history.</translation>
    </message>
    <message>
        <source>Ce passif a des échéances déjà comptabilisées : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.</source>
        <translation>This liability has payments already posted: it cannot be deleted. You can archive it: it then leaves the totals and keeps its history.</translation>
    </message>
    <message>
        <source>L’actif et son historique de valorisation seront supprimés définitivement.</source>
        <translation>The asset and its valuation history will be permanently deleted.</translation>
    </message>
    <message>
        <source>Le passif, son historique de valorisation et ses futures échéances liées seront supprimés.</source>
        <translation>The liability, its valuation history and linked future payments will be deleted.</translation>
    </message>
    <message>
        <source>Le passif et son historique de valorisation seront supprimés définitivement.</source>
        <translation>The liability and its valuation history will be permanently deleted.</translation>
    </message>
    <message>
        <source>Les transactions déjà comptabilisées ne seront pas supprimées.</source>
        <translation>Previously posted transactions will not be deleted.</translation>
    </message>
    <message>
        <source>Archiver</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Supprimer définitivement</source>
        <translation>Delete permanently</translation>
    </message>
</context>
<context>
    <name>RuleDeleteDialog</name>
    <message>
        <source>Désactiver la règle ?</source>
        <translation>Deactivate the rule?</translation>
    </message>
    <message>
        <source>Supprimer la règle ?</source>
        <translation>Delete the rule?</translation>
    </message>
    <message>
        <source>Cette échéance appartient à un crédit : elle sera désactivée et restera gérée depuis le crédit.</source>
        <translation>This payment belongs to a mortgage: it will be deactivated and remain managed from the mortgage.</translation>
    </message>
    <message>
        <source>Les échéances déjà comptabilisées restent dans les transactions.</source>
        <translation>Payments already posted stay in the transactions.</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Deactivate rule</translation>
    </message>
    <message>
        <source>Supprimer la règle</source>
        <translation>Delete rule</translation>
    </message>
</context>
<context>
    <name>UserDeleteDialog</name>
    <message>
        <source>Supprimer cet utilisateur ?</source>
        <translation>Delete this user?</translation>
    </message>
    <message>
        <source>"%1" sera retiré de la liste.</source>
        <translation>"%1" will be removed from the list.</translation>
    </message>
    <message>
        <source>Un utilisateur lié à des comptes ou à des éléments de patrimoine ne peut pas être supprimé.</source>
        <translation>A user linked to accounts or assets cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>PartialHistoryNote</name>
    <message>
        <source>Historique partiel — ouverture sur la période : %1.</source>
        <translation>Partial history — opened within the period: %1.</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>Chargement…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>MoreRowsFooter</name>
    <message>
        <source>Charger plus</source>
        <translation>Load more</translation>
    </message>
</context>
</TS>
