<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>MainWindowRoot</name>
    <message>
        <source>Quillmoor</source>
        <translation type="unfinished"></translation>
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
        <source>Restaurer un fichier .qmbackup.</source>
        <translation>Restore a .qmbackup file.</translation>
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
        <source>Fermer</source>
        <translation>Close</translation>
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
        <source>Chargement…</source>
        <translation>Loading…</translation>
    </message>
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
    <name>DateField</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Open calendar</translation>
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
    <name>NetWorthDeleteConfirmHost</name>
    <message>
        <source>Supprimer l’actif</source>
        <translation>Delete asset</translation>
    </message>
    <message>
        <source>Supprimer le crédit immobilier</source>
        <translation>Delete mortgage</translation>
    </message>
    <message>
        <source>Supprimer le passif</source>
        <translation>Delete liability</translation>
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
</context>
<context>
    <name>CalendarDayCell</name>
    <message>
        <source>Événements</source>
        <translation>Events</translation>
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
        <source>Actualisation…</source>
        <translation>Refreshing…</translation>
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
</TS>
