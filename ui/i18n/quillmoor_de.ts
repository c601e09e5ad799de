<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr">
<context>
    <name>AccountHistoryView</name>
    <message>
        <source>Évolution du solde du compte</source>
        <translation>Entwicklung des Kontostands</translation>
    </message>
    <message>
        <source>Depuis le début</source>
        <translation>Seit Beginn</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Teilweiser Verlauf</translation>
    </message>
    <message>
        <source>La liste Comptes inclut des écritures comptabilisées après aujourd’hui.</source>
        <translation>Die Kontenliste enthält gebuchte Einträge mit einem Datum nach heute.</translation>
    </message>
    <message>
        <source>Impossible de charger l’historique du solde.</source>
        <translation>Kontostandverlauf konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Aucun historique disponible</source>
        <translation>Kein Verlauf verfügbar</translation>
    </message>
    <message>
        <source>Premier solde connu</source>
        <translation>Erster bekannter Kontostand</translation>
    </message>
    <message>
        <source>Dernier solde connu</source>
        <translation>Letzter bekannter Kontostand</translation>
    </message>
    <message>
        <source>Variation du solde</source>
        <translation>Änderung des Kontostands</translation>
    </message>
</context>
<context>
    <name>ReconciliationPanel</name>
    <message>
        <source>Rapprochement bancaire</source>
        <translation>Bankabgleich</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Date du relevé</source>
        <translation>Kontoauszugsdatum</translation>
    </message>
    <message>
        <source>Solde indiqué par la banque</source>
        <translation>Von der Bank angegebener Saldo</translation>
    </message>
    <message>
        <source>Calculer l’écart</source>
        <translation>Differenz berechnen</translation>
    </message>
    <message>
        <source>Solde Quillmoor</source>
        <translation>Quillmoor-Saldo</translation>
    </message>
    <message>
        <source>Solde banque</source>
        <translation>Banksaldo</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Écart non nul, à corriger</source>
        <translation>Abweichung, bitte korrigieren</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>AccountsTable</name>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Titulaires</source>
        <translation>Kontoinhaber</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Rapprochement</source>
        <translation>Bankabgleich</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Écart au %1</source>
        <translation>Abweichung %1</translation>
    </message>
    <message>
        <source>Historique du solde</source>
        <translation>Kontostandverlauf</translation>
    </message>
    <message>
        <source>Total des comptes</source>
        <translation>Kontostand gesamt</translation>
    </message>
    <message>
        <source>comptes concernés</source>
        <translation>berücksichtigte Konten</translation>
    </message>
    <message>
        <source>compte concerné</source>
        <translation>berücksichtigtes Konto</translation>
    </message>
</context>
<context>
    <name>AccountsPage</name>
    <message>
        <source>Comptes</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Comptes financiers et soldes du foyer.</source>
        <translation>Finanzkonten und Haushaltssalden.</translation>
    </message>
    <message>
        <source>Rapprocher</source>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <source>Nouveau compte</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>Un rapprochement confirmé ne correspond plus au solde : une opération datée avant ce rapprochement a été ajoutée, modifiée ou supprimée. Vérifiez les opérations du compte signalé.</source>
        <translation>Ein bestätigter Bankabgleich stimmt nicht mehr mit dem Saldo überein: Ein davor datierter Vorgang wurde hinzugefügt, geändert oder gelöscht. Prüfen Sie die Vorgänge des markierten Kontos.</translation>
    </message>
    <message>
        <source>Aucun compte enregistré.</source>
        <translation>Noch kein Konto vorhanden.</translation>
    </message>
</context>
<context>
    <name>AccountsErrorCard</name>
    <message>
        <source>Une erreur est survenue</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>AccountEditorPanel</name>
    <message>
        <source>Modifier le compte</source>
        <translation>Konto bearbeiten</translation>
    </message>
    <message>
        <source>Nouveau compte</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nom du compte</source>
        <translation>Kontoname</translation>
    </message>
    <message>
        <source>Ex. Compte courant</source>
        <translation>z. B. Girokonto</translation>
    </message>
    <message>
        <source>Non renseigné</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Copier l&apos;IBAN</source>
        <translation>IBAN kopieren</translation>
    </message>
    <message>
        <source>Type de compte</source>
        <translation>Kontotyp</translation>
    </message>
    <message>
        <source>Courant</source>
        <translation>Girokonto</translation>
    </message>
    <message>
        <source>Épargne</source>
        <translation>Sparkonto</translation>
    </message>
    <message>
        <source>Espèces</source>
        <translation>Bargeld</translation>
    </message>
    <message>
        <source>Carte de crédit</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Investissement</source>
        <translation>Anlagekonto</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Autre devise</source>
        <translation>Andere Währung</translation>
    </message>
    <message>
        <source>Code ISO à trois lettres</source>
        <translation>Dreistelliger ISO-Code</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée après l’enregistrement d’opérations.</source>
        <translation>Die Währung kann nach dem Erfassen von Buchungen nicht mehr geändert werden.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée tant qu’un solde de départ est enregistré.</source>
        <translation>Die Währung kann nicht geändert werden, solange ein Anfangssaldo erfasst ist.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée : un rapprochement a été confirmé sur ce compte.</source>
        <translation>Die Währung kann nicht mehr geändert werden: Für dieses Konto wurde ein Abgleich bestätigt.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée : une échéance ou un prêt utilise ce compte.</source>
        <translation>Die Währung kann nicht mehr geändert werden: Eine geplante Zahlung oder ein Darlehen verwendet dieses Konto.</translation>
    </message>
    <message>
        <source>Solde de départ</source>
        <translation>Anfangssaldo</translation>
    </message>
    <message>
        <source>Le solde de départ ne peut plus être modifié : un rapprochement confirme déjà le solde de ce compte.</source>
        <translation>Der Anfangssaldo kann nicht mehr geändert werden: Ein Abgleich bestätigt bereits den Saldo dieses Kontos.</translation>
    </message>
    <message>
        <source>Titulaires</source>
        <translation>Kontoinhaber</translation>
    </message>
    <message>
        <source>Supprimer le compte</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Modifier le solde de départ recalcule tous les soldes de ce compte depuis le %1.</source>
        <translation>Eine Änderung des Anfangssaldos berechnet alle Salden dieses Kontos seit dem %1 neu.</translation>
    </message>
    <message>
        <source>Modifier le solde de départ recalcule tous les soldes de ce compte. Il sera daté de la première opération du compte.</source>
        <translation>Eine Änderung des Anfangssaldos berechnet alle Salden dieses Kontos neu. Er wird auf die erste Buchung des Kontos datiert.</translation>
    </message>
    <message>
        <source>Si vous prévoyez d&apos;importer tout l&apos;historique du compte, adaptez le solde de départ pour éviter de compter deux fois les opérations.</source>
        <translation>Wenn Sie den gesamten Kontoverlauf importieren möchten, passen Sie den Anfangssaldo an, um Buchungen nicht doppelt zu zählen.</translation>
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
        <translation>Spenden</translation>
    </message>
    <message>
        <source>❤️ Soutenez Quillmoor</source>
        <translation>❤️ Unterstützen Sie Quillmoor</translation>
    </message>
    <message>
        <source>Quillmoor est développé avec l&apos;envie de proposer un outil de gestion financière simple, complet et accessible à tous.</source>
        <translation>Quillmoor wird mit dem Ziel entwickelt, eine einfache, umfassende und für alle zugängliche Finanzverwaltung anzubieten.</translation>
    </message>
    <message>
        <source>Si l&apos;application vous est utile, vous pouvez contribuer à son développement par un don libre. Votre soutien aide à financer les nouvelles fonctionnalités, les améliorations et la maintenance du projet.</source>
        <translation>Wenn Ihnen die Anwendung hilft, können Sie ihre Entwicklung mit einer Spende in beliebiger Höhe unterstützen. Ihre Unterstützung finanziert neue Funktionen, Verbesserungen und die Pflege des Projekts.</translation>
    </message>
    <message>
        <source>Merci pour votre soutien ! ❤️</source>
        <translation>Vielen Dank für Ihre Unterstützung! ❤️</translation>
    </message>
    <message>
        <source>Chaque contribution compte, sans aucune obligation.</source>
        <translation>Jeder Beitrag zählt, ganz ohne Verpflichtung.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Échéances</source>
        <translation>Fälligkeiten</translation>
    </message>
    <message>
        <source>Patrimoine</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>SidebarAccountsSection</name>
    <message>
        <source>COMPTES</source>
        <translation>KONTEN</translation>
    </message>
</context>
<context>
    <name>StartupWindowRoot</name>
    <message>
        <source>Bienvenue !</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Choisissez comment commencer.</source>
        <translation>Wählen Sie, wie Sie beginnen möchten.</translation>
    </message>
    <message>
        <source>Créer une base de données</source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message>
        <source>Commencer avec un nouveau fichier.</source>
        <translation>Mit einer neuen Datei beginnen.</translation>
    </message>
    <message>
        <source>Ouvrir une base existante</source>
        <translation>Vorhandene Datenbank öffnen</translation>
    </message>
    <message>
        <source>Continuer avec un fichier existant.</source>
        <translation>Mit einer vorhandenen Datei fortfahren.</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Sicherung importieren</translation>
    </message>
    <message>
        <source>Restaurer un fichier .qmbackup ou une sauvegarde automatique.</source>
        <translation>Eine .qmbackup-Datei oder eine automatische Sicherung wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>StartupReturnButton</name>
    <message>
        <source>Retour à l’application</source>
        <translation>Zurück zur Anwendung</translation>
    </message>
</context>
<context>
    <name>StartupFileChooserHost</name>
    <message>
        <source>Créer une base de données</source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message>
        <source>Ouvrir une base existante</source>
        <translation>Vorhandene Datenbank öffnen</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Sicherung importieren</translation>
    </message>
    <message>
        <source>Emplacement de la base restaurée</source>
        <translation>Speicherort der wiederhergestellten Datenbank</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>UnlockWindowRoot</name>
    <message>
        <source>Fichier protégé</source>
        <translation>Geschützte Datei</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Déverrouiller</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Ouvrir un autre fichier</source>
        <translation>Andere Datei öffnen</translation>
    </message>
</context>
<context>
    <name>UnlockErrorText</name>
    <message>
        <source>Mot de passe incorrect.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>Impossible de lire ce fichier.</source>
        <translation>Diese Datei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>PlaceRow</name>
    <message>
        <source>Accueil</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Téléchargements</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Bases Quillmoor</source>
        <translation>Quillmoor-Datenbanken</translation>
    </message>
</context>
<context>
    <name>FolderStateNotice</name>
    <message>
        <source>Aucun fichier compatible dans ce dossier.</source>
        <translation>Keine kompatible Datei in diesem Ordner.</translation>
    </message>
</context>
<context>
    <name>FileNameField</name>
    <message>
        <source>Nom du fichier</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>BlockingOverlay</name>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CsvFileChooserHost</name>
    <message>
        <source>Choisir un fichier CSV local</source>
        <translation>Lokale CSV-Datei auswählen</translation>
    </message>
</context>
<context>
    <name>BackupFileChooserHost</name>
    <message>
        <source>Créer une sauvegarde</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Choisir une sauvegarde</source>
        <translation>Sicherung auswählen</translation>
    </message>
</context>
<context>
    <name>ExportFileChooserHost</name>
    <message>
        <source>Exporter les transactions</source>
        <translation>Buchungen exportieren</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>TableHeader</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>TableRowEditButton</name>
    <message>
        <source>✎ Modifier</source>
        <translation>✎ Bearbeiten</translation>
    </message>
</context>
<context>
    <name>TableRow</name>
    <message>
        <source>Historique de valorisation</source>
        <translation>Bewertungsverlauf</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Comptabiliser cette échéance</source>
        <translation>Diese Fälligkeit buchen</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Supprimer définitivement</source>
        <translation>Endgültig löschen</translation>
    </message>
</context>
<context>
    <name>DialogCloseIcon</name>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>JJ</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>AAAA</source>
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>DatePickerPopup</name>
    <message>
        <source>Mois précédent</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choisir le </source>
        <translation>Auswählen: </translation>
    </message>
    <message>
        <source>Aucun jour</source>
        <translation>Kein Tag</translation>
    </message>
    <message>
        <source>Lu</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Ma</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Je</source>
        <translation>Do</translation>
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
        <translation>So</translation>
    </message>
</context>
<context>
    <name>CalendarDayCell</name>
    <message>
        <source>%1 · autre mois</source>
        <translation>%1 · anderer Monat</translation>
    </message>
    <message>
        <source>aucun événement</source>
        <translation>keine Ereignisse</translation>
    </message>
    <message>
        <source>%1 événement</source>
        <translation>%1 Ereignis</translation>
    </message>
    <message>
        <source>%1 événements</source>
        <translation>%1 Ereignisse</translation>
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
        <translation>Mehrere Währungen</translation>
    </message>
</context>
<context>
    <name>CalendarEventRow</name>
    <message>
        <source>Échéance contractuelle</source>
        <translation>Vertraglicher Fälligkeitstag</translation>
    </message>
</context>
<context>
    <name>CalendarDayDetail</name>
    <message>
        <source>Aucune opération financière pour cette date.</source>
        <translation>Keine Finanzbuchung an diesem Tag.</translation>
    </message>
</context>
<context>
    <name>FinancialCalendarMonthGrid</name>
    <message>
        <source>Mois précédent</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Lun</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Mer</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Jeu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Ven</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sam</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>So</translation>
    </message>
    <message>
        <source>+ Recette</source>
        <translation>+ Einnahme</translation>
    </message>
    <message>
        <source>− Dépense</source>
        <translation>− Ausgabe</translation>
    </message>
    <message>
        <source>◆ Crédit</source>
        <translation>◆ Darlehen</translation>
    </message>
    <message>
        <source>↔ Virement</source>
        <translation>↔ Überweisung</translation>
    </message>
    <message>
        <source>× Annulé</source>
        <translation>× Storniert</translation>
    </message>
    <message>
        <source>? Provenance à vérifier</source>
        <translation>? Herkunft prüfen</translation>
    </message>
    <message>
        <source>¤ Plusieurs devises</source>
        <translation>¤ Mehrere Währungen</translation>
    </message>
</context>
<context>
    <name>MortgagePaymentCorrectionSection</name>
    <message>
        <source>Modifier le paiement de crédit</source>
        <translation>Hypothekenzahlung bearbeiten</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Catégorie du paiement</source>
        <translation>Zahlungskategorie</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Getilgter Kapitalbetrag</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Total réellement payé</source>
        <translation>Tatsächlich gezahlter Gesamtbetrag</translation>
    </message>
    <message>
        <source>Les modifications concernent uniquement cette opération. Le contrat et les prochaines échéances restent inchangés.</source>
        <translation>Änderungen gelten nur für diese Zahlung. Vertrag und künftige Raten bleiben unverändert.</translation>
    </message>
    <message>
        <source>Une valorisation ultérieure confirmée du crédit reste une référence inchangée.</source>
        <translation>Eine spätere bestätigte Kreditbewertung bleibt als unveränderter Bezugspunkt erhalten.</translation>
    </message>
</context>
<context>
    <name>OriginChoice</name>
    <message>
        <source>Provenance de la prévision</source>
        <translation>Herkunft der Prognose</translation>
    </message>
    <message>
        <source>Inconnue</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Indépendante</source>
        <translation>Unabhängig</translation>
    </message>
    <message>
        <source>Liée à une échéance</source>
        <translation>Mit Termin verknüpft</translation>
    </message>
    <message>
        <source>Date de l’échéance</source>
        <translation>Termindatum</translation>
    </message>
    <message>
        <source>Chercher les échéances</source>
        <translation>Termine suchen</translation>
    </message>
    <message>
        <source>Échéance à associer</source>
        <translation>Zu verknüpfender Termin</translation>
    </message>
    <message>
        <source>Confirmer la provenance</source>
        <translation>Herkunft bestätigen</translation>
    </message>
</context>
<context>
    <name>SplitRow</name>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Supprimer la ventilation</source>
        <translation>Aufteilung entfernen</translation>
    </message>
</context>
<context>
    <name>SplitsTotals</name>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Ventilé</source>
        <translation>Aufgeteilt</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Ventilation complète</source>
        <translation>Vollständige Aufteilung</translation>
    </message>
</context>
<context>
    <name>TransactionCancellationDialog</name>
    <message>
        <source>Annuler ce paiement de crédit ?</source>
        <translation>Diese Hypothekenzahlung stornieren?</translation>
    </message>
    <message>
        <source>Annuler cette opération récurrente ?</source>
        <translation>Diesen wiederkehrenden Vorgang stornieren?</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Getilgter Kapitalbetrag</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Cette action annulera uniquement le paiement comptabilisé. Le contrat et les prochaines échéances resteront inchangés.</source>
        <translation>Dadurch wird nur die gebuchte Zahlung storniert. Vertrag und künftige Raten bleiben unverändert.</translation>
    </message>
    <message>
        <source>L&apos;opération ne comptera plus dans le solde ni les dépenses ou revenus. Son historique restera conservé et l&apos;échéance ne sera pas recréée.</source>
        <translation>Der Vorgang wird nicht mehr im Saldo, bei Ausgaben oder Einnahmen berücksichtigt. Der Verlauf bleibt erhalten und der Termin wird nicht erneut erstellt.</translation>
    </message>
    <message>
        <source>Confirmer l&apos;annulation</source>
        <translation>Stornierung bestätigen</translation>
    </message>
</context>
<context>
    <name>TransactionDeleteDialog</name>
    <message>
        <source>Supprimer cette transaction ?</source>
        <translation>Diese Buchung löschen?</translation>
    </message>
    <message>
        <source>Le virement et ses deux mouvements seront supprimés.</source>
        <translation>Die Überweisung und ihre beiden Kontobewegungen werden gelöscht.</translation>
    </message>
    <message>
        <source>Cette action supprimera définitivement cette opération.</source>
        <translation>Dieser Vorgang wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TransactionEditorDialog</name>
    <message>
        <source>Modifier la transaction</source>
        <translation>Buchung bearbeiten</translation>
    </message>
    <message>
        <source>Nouvelle opération</source>
        <translation>Neue Buchung</translation>
    </message>
    <message>
        <source>Modifier le virement</source>
        <translation>Überweisung bearbeiten</translation>
    </message>
    <message>
        <source>Nouveau virement</source>
        <translation>Neue Überweisung</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cette transaction provient d&apos;une règle récurrente. La modification de sa date ou de son montant concerne uniquement cette opération. Les prochaines échéances restent inchangées.</source>
        <translation>Diese Buchung stammt aus einer wiederkehrenden Regel. Änderungen an Datum oder Betrag betreffen nur diese Buchung. Die nächsten Fälligkeiten bleiben unverändert.</translation>
    </message>
    <message>
        <source>Cette opération liée nécessite un parcours de correction spécifique et reste protégée.</source>
        <translation>Dieser verknüpfte Vorgang erfordert einen eigenen Korrekturablauf und bleibt geschützt.</translation>
    </message>
    <message>
        <source>Cette opération est protégée par un rapprochement confirmé. La correction directe est impossible.</source>
        <translation>Ein bestätigter Abgleich schützt diesen Vorgang. Eine direkte Korrektur ist nicht möglich.</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Vers échéancier</source>
        <translation>Zu Fälligkeiten</translation>
    </message>
    <message>
        <source>Créer une règle récurrente à partir de cette opération</source>
        <translation>Aus dieser Buchung eine wiederkehrende Regel erstellen</translation>
    </message>
    <message>
        <source>Annuler cette opération</source>
        <translation>Diesen Vorgang stornieren</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enregistrer la correction</source>
        <translation>Korrektur speichern</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Le format régional choisi s’applique au prochain démarrage.</source>
        <translation>Das gewählte Regionsformat gilt ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>TransactionEditorForm</name>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Échéance initialement prévue</source>
        <translation>Ursprünglich vorgesehene Fälligkeit</translation>
    </message>
    <message>
        <source>Date de comptabilisation</source>
        <translation>Buchungsdatum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Einnahme</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Libellé de l’opération</source>
        <translation>Buchungsbezeichnung</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Suggérée d’après vos règles et opérations précédentes.</source>
        <translation>Vorgeschlagen anhand Ihrer Regeln und früheren Buchungen.</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Comptabilisée</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Prévue</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Ventilations</source>
        <translation>Aufteilungen</translation>
    </message>
    <message>
        <source>Ajouter une ventilation</source>
        <translation>Aufteilung hinzufügen</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Transactions — </source>
        <translation>Buchungen — </translation>
    </message>
    <message>
        <source>Toutes les opérations du foyer.</source>
        <translation>Alle Vorgänge des Haushalts.</translation>
    </message>
    <message>
        <source>Opérations de ce compte.</source>
        <translation>Vorgänge dieses Kontos.</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Virement</source>
        <translation>Überweisung</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Aucune transaction enregistrée.</source>
        <translation>Noch keine Buchungen erfasst.</translation>
    </message>
    <message>
        <source>Ajoutez votre première transaction pour commencer.</source>
        <translation>Fügen Sie Ihre erste Buchung hinzu.</translation>
    </message>
</context>
<context>
    <name>TransactionsTable</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Crédit</source>
        <translation>Haben</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Soll</translation>
    </message>
</context>
<context>
    <name>TransferSection</name>
    <message>
        <source>Type de virement</source>
        <translation>Überweisungsart</translation>
    </message>
    <message>
        <source>Entre deux comptes</source>
        <translation>Zwischen zwei Konten</translation>
    </message>
    <message>
        <source>Vers un actif financier</source>
        <translation>Zu einer Finanzanlage</translation>
    </message>
    <message>
        <source>Depuis un actif financier</source>
        <translation>Aus einer Finanzanlage</translation>
    </message>
    <message>
        <source>Compte destinataire</source>
        <translation>Empfängerkonto</translation>
    </message>
    <message>
        <source>Compte source</source>
        <translation>Quellkonto</translation>
    </message>
    <message>
        <source>Actif financier destinataire</source>
        <translation>Zielfinanzanlage</translation>
    </message>
    <message>
        <source>Actif financier source</source>
        <translation>Quellfinanzanlage</translation>
    </message>
    <message>
        <source>Utilisez uniquement un actif distinct des comptes déjà suivis.</source>
        <translation>Nur eine Anlage verwenden, die von bereits erfassten Konten getrennt ist.</translation>
    </message>
    <message>
        <source>Aucun autre compte de même devise disponible.</source>
        <translation>Kein weiteres Konto mit derselben Währung verfügbar.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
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
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Prévue</source>
        <translation>Geplant</translation>
    </message>
</context>
<context>
    <name>BackupsSection</name>
    <message>
        <source>Sauvegarde automatique</source>
        <translation>Automatische Sicherung</translation>
    </message>
    <message>
        <source>Activée</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Dernière sauvegarde réussie</source>
        <translation>Letzte erfolgreiche Sicherung</translation>
    </message>
    <message>
        <source>Aucune sauvegarde automatique vérifiée pour le moment.</source>
        <translation>Noch keine geprüfte automatische Sicherung vorhanden.</translation>
    </message>
    <message>
        <source>Chaque jour, dans le dossier de la base · 10 dernières conservées</source>
        <translation>Täglich im Ordner der Datenbank · die letzten 10 werden aufbewahrt</translation>
    </message>
    <message>
        <source>Sauvegarder mes données</source>
        <translation>Meine Daten sichern</translation>
    </message>
    <message>
        <source>Les sauvegardes locales ne sont pas chiffrées. Conservez-les dans un emplacement privé.</source>
        <translation>Lokale Sicherungen sind nicht verschlüsselt. Bewahren Sie sie an einem privaten Ort auf.</translation>
    </message>
    <message>
        <source>Créer une sauvegarde</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>La restauration remplacera les données actuellement ouvertes.</source>
        <translation>Bei der Wiederherstellung werden die derzeit geöffneten Daten ersetzt.</translation>
    </message>
    <message>
        <source>Choisir une sauvegarde</source>
        <translation>Sicherung auswählen</translation>
    </message>
    <message>
        <source>Un ancien journal de restauration sans destinataire identifié a été conservé. Aucune récupération automatique de ce journal n’a été effectuée.</source>
        <translation>Ein altes Wiederherstellungsjournal ohne identifiziertes Ziel wurde aufbewahrt. Es wurde nicht automatisch wiederhergestellt.</translation>
    </message>
    <message>
        <source>Sauvegarde automatique indisponible. Les sauvegardes précédentes sont conservées. Nouvelle tentative dans une heure.</source>
        <translation>Automatische Sicherung nicht verfügbar. Vorherige Sicherungen bleiben erhalten. Erneuter Versuch in einer Stunde.</translation>
    </message>
    <message>
        <source>Restaurer cette sauvegarde</source>
        <translation>Diese Sicherung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>BackupRestoreConfirmDialog</name>
    <message>
        <source>Restaurer cette sauvegarde ?</source>
        <translation>Diese Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>Les données actuelles seront remplacées.</source>
        <translation>Die aktuellen Daten werden ersetzt.</translation>
    </message>
    <message>
        <source>Une sauvegarde de secours sera créée automatiquement avant la restauration.</source>
        <translation>Vor der Wiederherstellung wird automatisch eine Sicherheitskopie erstellt.</translation>
    </message>
    <message>
        <source>L’application sera fermée puis relancée automatiquement pour restaurer la base en toute sécurité.</source>
        <translation>Die Anwendung wird für die sichere Wiederherstellung der Datenbank automatisch geschlossen und neu gestartet.</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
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
        <translation>Lokale Anwendung zur Verwaltung persönlicher Finanzen.</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir le navigateur. Réessayez.</source>
        <translation>Der Browser konnte nicht geöffnet werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Les données sont conservées sur cet appareil.</source>
        <translation>Die Daten bleiben auf diesem Gerät.</translation>
    </message>
</context>
<context>
    <name>AddUserForm</name>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nom de l&apos;utilisateur</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Ex. Orrin</source>
        <translation>z. B. Orrin</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Bleu</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Cuivre</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Thème</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Le thème sélectionné est restauré au prochain lancement.</source>
        <translation>Das gewählte Design wird beim nächsten Start wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>FirstUserForm</name>
    <message>
        <source>Premier utilisateur</source>
        <translation>Erster Benutzer</translation>
    </message>
    <message>
        <source>Nom de l&apos;utilisateur</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Ex. Orrin</source>
        <translation>z. B. Orrin</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Benutzer hinzufügen</translation>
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
        <translation>USD — US-Dollar</translation>
    </message>
    <message>
        <source>GBP — Livre sterling</source>
        <translation>GBP — Britisches Pfund</translation>
    </message>
    <message>
        <source>CHF — Franc suisse</source>
        <translation>CHF — Schweizer Franken</translation>
    </message>
    <message>
        <source>CAD — Dollar canadien</source>
        <translation>CAD — Kanadischer Dollar</translation>
    </message>
    <message>
        <source>BRL — Réal brésilien</source>
        <translation>BRL — Brasilianischer Real</translation>
    </message>
    <message>
        <source>JPY — Yen japonais</source>
        <translation>JPY — Japanischer Yen</translation>
    </message>
    <message>
        <source>Mot de passe défini.</source>
        <translation>Passwort festgelegt.</translation>
    </message>
    <message>
        <source>Mot de passe modifié.</source>
        <translation>Passwort geändert.</translation>
    </message>
    <message>
        <source>Mot de passe supprimé.</source>
        <translation>Passwort entfernt.</translation>
    </message>
    <message>
        <source>Gestion financière locale · données enregistrées sur cet appareil.</source>
        <translation>Lokale Finanzverwaltung · Daten werden auf diesem Gerät gespeichert.</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Format régional</source>
        <translation>Regionsformat</translation>
    </message>
    <message>
        <source>Le format régional choisi s’applique au prochain démarrage.</source>
        <translation>Das gewählte Regionsformat gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Devise principale</source>
        <translation>Hauptwährung</translation>
    </message>
    <message>
        <source>Fichier de données</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Ouvrir un autre fichier</source>
        <translation>Andere Datei öffnen</translation>
    </message>
    <message>
        <source>Mot de passe d’ouverture</source>
        <translation>Passwort beim Öffnen</translation>
    </message>
    <message>
        <source>Impossible de lire l’état du mot de passe d’ouverture.</source>
        <translation>Der Passwortstatus kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Ce fichier demande un mot de passe à l’ouverture.</source>
        <translation>Diese Datei verlangt beim Öffnen ein Passwort.</translation>
    </message>
    <message>
        <source>Aucun mot de passe : ce fichier s’ouvre directement.</source>
        <translation>Kein Passwort: Diese Datei wird direkt geöffnet.</translation>
    </message>
    <message>
        <source>Le mot de passe protège l’ouverture dans Quillmoor ; le fichier de données n’est pas chiffré. Un mot de passe oublié ne peut pas être récupéré.</source>
        <translation>Das Passwort schützt das Öffnen in Quillmoor; die Datendatei ist nicht verschlüsselt. Ein vergessenes Passwort kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Définir un mot de passe</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Modifier le mot de passe</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Supprimer le mot de passe</source>
        <translation>Passwort entfernen</translation>
    </message>
</context>
<context>
    <name>OpeningPasswordPanel</name>
    <message>
        <source>Le mot de passe doit contenir au moins 4 caractères.</source>
        <translation>Das Passwort muss mindestens 4 Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Le mot de passe est trop long (128 caractères maximum).</source>
        <translation>Das Passwort ist zu lang (höchstens 128 Zeichen).</translation>
    </message>
    <message>
        <source>La confirmation ne correspond pas.</source>
        <translation>Die Bestätigung stimmt nicht überein.</translation>
    </message>
    <message>
        <source>Le mot de passe actuel est incorrect.</source>
        <translation>Das aktuelle Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer le mot de passe.</source>
        <translation>Das Passwort kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Mot de passe actuel</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Nouveau mot de passe</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirmer le mot de passe</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>4 caractères minimum.</source>
        <translation>Mindestens 4 Zeichen.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Supprimer le mot de passe</source>
        <translation>Passwort entfernen</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Général</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Utilisateurs</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Sauvegardes</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Utilisateurs, catégories et préférences de l’application.</source>
        <translation>Benutzer, Kategorien und Anwendungseinstellungen.</translation>
    </message>
    <message>
        <source>Ajoutez d’abord un utilisateur.</source>
        <translation>Fügen Sie zuerst einen Benutzer hinzu.</translation>
    </message>
</context>
<context>
    <name>UserRow</name>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>UsersList</name>
    <message>
        <source>Utilisateurs</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
</context>
<context>
    <name>UsersSection</name>
    <message>
        <source>Les utilisateurs permettent d&apos;indiquer à qui appartiennent les comptes et les éléments de patrimoine.</source>
        <translation>Mit Benutzern legen Sie fest, wem Konten und Vermögenswerte gehören.</translation>
    </message>
    <message>
        <source>Quillmoor nécessite au moins un utilisateur.</source>
        <translation>Quillmoor benötigt mindestens einen Benutzer.</translation>
    </message>
</context>
<context>
    <name>UsersStatusBanner</name>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>ImportsSection</name>
    <message>
        <source>Importer des transactions CSV</source>
        <translation>CSV-Buchungen importieren</translation>
    </message>
    <message>
        <source>Compte cible</source>
        <translation>Zielkonto</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Aucun fichier sélectionné</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Choisir un fichier</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Historique des imports</source>
        <translation>Importverlauf</translation>
    </message>
    <message>
        <source>Aucun import enregistré.</source>
        <translation>Noch keine Importe erfasst.</translation>
    </message>
</context>
<context>
    <name>ImportMappingForm</name>
    <message>
        <source>Délimiteur</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Virgule</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>En-tête</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Format de date</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>JJ/MM/AAAA</source>
        <translation>TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>AAAA-MM-JJ</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>JJ-MM-AAAA</source>
        <translation>TT-MM-JJJJ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Type de montant</source>
        <translation>Betragstyp</translation>
    </message>
    <message>
        <source>Montant signé</source>
        <translation>Betrag mit Vorzeichen</translation>
    </message>
    <message>
        <source>Débit / Crédit</source>
        <translation>Soll / Haben</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Crédit</source>
        <translation>Haben</translation>
    </message>
    <message>
        <source>Catégorie (facultative)</source>
        <translation>Kategorie (optional)</translation>
    </message>
    <message>
        <source>Référence (facultative)</source>
        <translation>Referenz (optional)</translation>
    </message>
    <message>
        <source>Analyser le fichier</source>
        <translation>Datei analysieren</translation>
    </message>
    <message>
        <source>Analyse…</source>
        <translation>Analyse…</translation>
    </message>
    <message>
        <source>MM/JJ/AAAA</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>MM-JJ-AAAA</source>
        <translation>MM-TT-JJJJ</translation>
    </message>
    <message>
        <source>Ordre supposé : jour puis mois (aucune date ne le précise).</source>
        <translation>Vermutete Reihenfolge: Tag vor Monat (kein Datum zeigt sie).</translation>
    </message>
    <message>
        <source>Ordre supposé : mois puis jour (aucune date ne le précise).</source>
        <translation>Vermutete Reihenfolge: Monat vor Tag (kein Datum zeigt sie).</translation>
    </message>
</context>
<context>
    <name>ImportPreviewTable</name>
    <message>
        <source>Aperçu avant import</source>
        <translation>Importvorschau</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Importer 1 transaction</source>
        <translation>1 Buchung importieren</translation>
    </message>
    <message>
        <source>Importer %1 transactions</source>
        <translation>%1 Buchungen importieren</translation>
    </message>
</context>
<context>
    <name>ImportConfirmDialog</name>
    <message>
        <source>Importer uniquement les lignes valides ?</source>
        <translation>Nur gültige Zeilen importieren?</translation>
    </message>
    <message>
        <source> transactions seront importées.</source>
        <translation> Buchungen werden importiert.</translation>
    </message>
    <message>
        <source>Importer les lignes valides</source>
        <translation>Gültige Zeilen importieren</translation>
    </message>
    <message>
        <source>1 transaction sera importée.</source>
        <translation>1 Buchung wird importiert.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CategoriesSection</name>
    <message>
        <source> catégories par défaut · </source>
        <translation> Standardkategorien · </translation>
    </message>
    <message>
        <source> au total · </source>
        <translation> insgesamt · </translation>
    </message>
    <message>
        <source> dépenses · </source>
        <translation> Ausgaben · </translation>
    </message>
    <message>
        <source> revenus</source>
        <translation> Einnahmen</translation>
    </message>
    <message>
        <source>Ajouter / synchroniser les catégories par défaut</source>
        <translation>Standardkategorien hinzufügen / synchronisieren</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Revenus</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Règles automatiques</source>
        <translation>Automatische Regeln</translation>
    </message>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter une sous-catégorie</source>
        <translation>Unterkategorie hinzufügen</translation>
    </message>
    <message>
        <source> catégorie par défaut · </source>
        <translation> Standardkategorie · </translation>
    </message>
    <message>
        <source> dépense · </source>
        <translation> Ausgabe · </translation>
    </message>
    <message>
        <source> revenu</source>
        <translation> Einnahme</translation>
    </message>
</context>
<context>
    <name>CategoryList</name>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>CategoryRowGroup</name>
    <message>
        <source>Aucune sous-catégorie</source>
        <translation>Keine Unterkategorien</translation>
    </message>
</context>
<context>
    <name>CategoryEditorPanel</name>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Modifier la catégorie</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Modifier la sous-catégorie</source>
        <translation>Unterkategorie bearbeiten</translation>
    </message>
    <message>
        <source>Ajouter une sous-catégorie</source>
        <translation>Unterkategorie hinzufügen</translation>
    </message>
    <message>
        <source>Nom de la catégorie</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>Nom de la sous-catégorie</source>
        <translation>Name der Unterkategorie</translation>
    </message>
    <message>
        <source>Le type ne peut plus être modifié après utilisation.</source>
        <translation>Der Typ kann nach der Verwendung nicht mehr geändert werden.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Einnahme</translation>
    </message>
</context>
<context>
    <name>CategoryDeletePanel</name>
    <message>
        <source>Supprimer la catégorie</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Supprimer la sous-catégorie</source>
        <translation>Unterkategorie löschen</translation>
    </message>
    <message>
        <source>Confirmer la suppression ?</source>
        <translation>Löschen bestätigen?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Une opération dont le libellé contient ce texte reçoit automatiquement la catégorie choisie, lors de la saisie comme de l’import CSV. Les règles passent avant l’historique.</source>
        <translation>Eine Buchung, deren Bezeichnung diesen Text enthält, erhält automatisch die gewählte Kategorie – bei der Eingabe wie beim CSV-Import. Regeln haben Vorrang vor dem Verlauf.</translation>
    </message>
    <message>
        <source>Le libellé contient… (ex. Carrefour)</source>
        <translation>Bezeichnung enthält… (z. B. Carrefour)</translation>
    </message>
    <message>
        <source>Ajouter la règle</source>
        <translation>Regel hinzufügen</translation>
    </message>
    <message>
        <source>Le libellé contient</source>
        <translation>Bezeichnung enthält</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Aucune règle pour l’instant.</source>
        <translation>Noch keine Regeln.</translation>
    </message>
</context>
<context>
    <name>DashboardCategoryCard</name>
    <message>
        <source>Dépenses par catégorie · 31 jours</source>
        <translation>Ausgaben nach Kategorie · 31 Tage</translation>
    </message>
    <message>
        <source>Aucune dépense comptabilisée.</source>
        <translation>Keine gebuchten Ausgaben.</translation>
    </message>
</context>
<context>
    <name>DashboardCurrencyNote</name>
    <message>
        <source>Autres devises non affichées dans ce graphique.</source>
        <translation>Andere Währungen werden in dieser Grafik nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>DashboardDistributionCard</name>
    <message>
        <source>Répartition des comptes</source>
        <translation>Kontoverteilung</translation>
    </message>
    <message>
        <source>Solde total</source>
        <translation>Gesamtsaldo</translation>
    </message>
</context>
<context>
    <name>DashboardIncomeCard</name>
    <message>
        <source>Revenus et dépenses · 31 jours</source>
        <translation>Einnahmen und Ausgaben · 31 Tage</translation>
    </message>
    <message>
        <source>Aucune opération comptabilisée.</source>
        <translation>Keine gebuchten Vorgänge.</translation>
    </message>
</context>
<context>
    <name>DashboardIncomeExpenseChart</name>
    <message>
        <source>Revenus</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Ausgaben</translation>
    </message>
</context>
<context>
    <name>DashboardListCard</name>
    <message>
        <source>+%1 de plus</source>
        <translation>+%1 weitere</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Votre situation financière en un coup d’œil.</source>
        <translation>Ihre Finanzen auf einen Blick.</translation>
    </message>
    <message>
        <source>À venir</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Échéances</source>
        <translation>Fälligkeiten</translation>
    </message>
    <message>
        <source>Aucune échéance prévue dans les 30 prochains jours.</source>
        <translation>Keine geplanten Fälligkeiten in den nächsten 30 Tagen.</translation>
    </message>
    <message>
        <source>Budgets du mois</source>
        <translation>Budgets des Monats</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Aucun budget défini pour ce mois.</source>
        <translation>Für diesen Monat ist kein Budget definiert.</translation>
    </message>
    <message>
        <source>Solde des comptes</source>
        <translation>Kontosalden</translation>
    </message>
    <message>
        <source>%1 compte</source>
        <translation>%1 Konto</translation>
    </message>
    <message>
        <source>%1 comptes</source>
        <translation>%1 Konten</translation>
    </message>
    <message>
        <source>Par devise</source>
        <translation>Nach Währung</translation>
    </message>
    <message>
        <source>Comptabilisé</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Opérations prévues</source>
        <translation>Geplante Vorgänge</translation>
    </message>
    <message>
        <source>Dans les 30 prochains jours</source>
        <translation>In den nächsten 30 Tagen</translation>
    </message>
    <message>
        <source>Revenus · 31 jours</source>
        <translation>Einnahmen · 31 Tage</translation>
    </message>
    <message>
        <source>Hors virements</source>
        <translation>Ohne Überweisungen</translation>
    </message>
    <message>
        <source>Dépenses · 31 jours</source>
        <translation>Ausgaben · 31 Tage</translation>
    </message>
    <message>
        <source>Comptabilisées</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Net · 31 jours</source>
        <translation>Netto · 31 Tage</translation>
    </message>
    <message>
        <source>Revenus moins dépenses</source>
        <translation>Einnahmen minus Ausgaben</translation>
    </message>
</context>
<context>
    <name>DashboardRecentCard</name>
    <message>
        <source>Activité récente</source>
        <translation>Letzte Aktivitäten</translation>
    </message>
    <message>
        <source>50 dernières opérations</source>
        <translation>Letzte 50 Buchungen</translation>
    </message>
    <message>
        <source>Aucune opération enregistrée.</source>
        <translation>Noch kein Vorgang erfasst.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Teilweiser Verlauf</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Évolution du solde revenus – dépenses</source>
        <translation>Entwicklung des Saldos Einnahmen – Ausgaben</translation>
    </message>
    <message>
        <source>Solde de la période</source>
        <translation>Periodensaldo</translation>
    </message>
    <message>
        <source>Évolution de la trésorerie</source>
        <translation>Entwicklung der Liquidität</translation>
    </message>
    <message>
        <source>Répartition par catégorie</source>
        <translation>Verteilung nach Kategorie</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>3 derniers mois</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>6 derniers mois</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message>
        <source>12 derniers mois</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>24 derniers mois</source>
        <translation>Letzte 24 Monate</translation>
    </message>
    <message>
        <source>5 dernières années</source>
        <translation>Letzte 5 Jahre</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Laufendes Jahr</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Vorjahr</translation>
    </message>
</context>
<context>
    <name>NetWorthPage</name>
    <message>
        <source>Gestion</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Patrimoine</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Vue d’ensemble</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Suivez vos actifs, vos dettes et votre valeur nette.</source>
        <translation>Verwalten Sie Ihre Vermögenswerte, Schulden und Ihr Nettovermögen.</translation>
    </message>
    <message>
        <source>Aucun compte en %1</source>
        <translation>Kein Konto in %1</translation>
    </message>
</context>
<context>
    <name>NetWorthOverview</name>
    <message>
        <source> ; les autres devises restent séparées dans les indicateurs et les graphiques.</source>
        <translation>; die übrigen Währungen bleiben in den Kennzahlen und Diagrammen getrennt.</translation>
    </message>
    <message>
        <source>Aucun actif valorisé.</source>
        <translation>Kein Vermögenswert bewertet.</translation>
    </message>
    <message>
        <source>Aucun crédit immobilier.</source>
        <translation>Keine Immobilienkredite.</translation>
    </message>
    <message>
        <source>Aucun passif enregistré.</source>
        <translation>Noch keine Verbindlichkeit erfasst.</translation>
    </message>
    <message>
        <source>Aucune valeur patrimoniale disponible.</source>
        <translation>Keine Vermögenswerte verfügbar.</translation>
    </message>
    <message>
        <source>Crédits · </source>
        <translation>Kredite · </translation>
    </message>
    <message>
        <source>Principaux actifs · </source>
        <translation>Größte Vermögenswerte · </translation>
    </message>
    <message>
        <source>Principaux passifs · </source>
        <translation>Größte Verbindlichkeiten · </translation>
    </message>
    <message>
        <source>Synthèses classées en </source>
        <translation>Zusammenfassungen sortiert nach </translation>
    </message>
    <message>
        <source>Aucun actif valorisé en %1.</source>
        <translation>Kein bewerteter Vermögenswert in %1.</translation>
    </message>
    <message>
        <source>Aucun passif en %1.</source>
        <translation>Keine Verbindlichkeit in %1.</translation>
    </message>
    <message>
        <source>Aucun crédit immobilier en %1.</source>
        <translation>Kein Immobilienkredit in %1.</translation>
    </message>
</context>
<context>
    <name>NetWorthManagement</name>
    <message>
        <source> (archivé)</source>
        <translation> (archiviert)</translation>
    </message>
    <message>
        <source> (soldé)</source>
        <translation> (abbezahlt)</translation>
    </message>
    <message>
        <source>+ Actif</source>
        <translation>+ Vermögenswert</translation>
    </message>
    <message>
        <source>+ Passif</source>
        <translation>+ Verbindlichkeit</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Vermögenswert</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Vermögenswerte</translation>
    </message>
    <message>
        <source>Aucun actif enregistré.</source>
        <translation>Kein Vermögenswert erfasst.</translation>
    </message>
    <message>
        <source>Aucun passif enregistré.</source>
        <translation>Keine Verbindlichkeit erfasst.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Fin prévue</source>
        <translation>Voraussichtliches Ende</translation>
    </message>
    <message>
        <source>Gestion du patrimoine</source>
        <translation>Vermögensverwaltung</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Passif</source>
        <translation>Verbindlichkeit</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Propriétaire(s)</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Restant dû</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Échéance</source>
        <translation>Fälligkeit</translation>
    </message>
</context>
<context>
    <name>NetWorthEditor</name>
    <message>
        <source>Archiver</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Créer l’actif</source>
        <translation>Vermögenswert anlegen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nouvel actif</source>
        <translation>Neuer Vermögenswert</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ajouter une valorisation</source>
        <translation>Bewertung hinzufügen</translation>
    </message>
    <message>
        <source>Créer le passif</source>
        <translation>Verbindlichkeit erstellen</translation>
    </message>
    <message>
        <source>Enregistrement…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Enregistrer le crédit</source>
        <translation>Kredit speichern</translation>
    </message>
    <message>
        <source>Modifier le crédit immobilier</source>
        <translation>Immobilienkredit bearbeiten</translation>
    </message>
    <message>
        <source>Nouveau passif</source>
        <translation>Neue Verbindlichkeit</translation>
    </message>
    <message>
        <source>Valorisation de l’actif</source>
        <translation>Bewertung des Vermögenswerts</translation>
    </message>
</context>
<context>
    <name>NewAssetForm</name>
    <message>
        <source>Actif financier</source>
        <translation>Finanzanlage</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Bien précieux</source>
        <translation>Wertgegenstand</translation>
    </message>
    <message>
        <source>Coût d’acquisition (facultatif)</source>
        <translation>Anschaffungskosten (optional)</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Bewertungsdatum</translation>
    </message>
    <message>
        <source>Date d’acquisition (facultative)</source>
        <translation>Anschaffungsdatum (optional)</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>z. B. Haus</translation>
    </message>
    <message>
        <source>Immobilier</source>
        <translation>Immobilie</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Propriétaires</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Valeur actuelle</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Véhicule</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>N'ajoutez pas ici un compte déjà suivi dans Comptes : sa valeur serait comptée deux fois.</source>
        <translation>Ein bereits unter Konten erfasstes Konto hier nicht hinzufügen: Sein Wert würde doppelt gezählt.</translation>
    </message>
    <message>
        <source>Pour effectuer un premier virement, enregistrez une valorisation initiale datée, éventuellement à zéro.</source>
        <translation>Für die erste Überweisung eine datierte Anfangsbewertung erfassen, auch mit null.</translation>
    </message>
    <message>
        <source>Valorisation initiale (facultative)</source>
        <translation>Anfangsbewertung (optional)</translation>
    </message>
</context>
<context>
    <name>AssetValuationsForm</name>
    <message>
        <source>Annuler le mouvement</source>
        <translation>Bewegung stornieren</translation>
    </message>
    <message>
        <source>Aucun mouvement enregistré.</source>
        <translation>Keine Bewegung erfasst.</translation>
    </message>
    <message>
        <source>Aucune valorisation enregistrée.</source>
        <translation>Keine Bewertung erfasst.</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Bewertungsdatum</translation>
    </message>
    <message>
        <source>Historique des valorisations</source>
        <translation>Bewertungsverlauf</translation>
    </message>
    <message>
        <source>Mouvements financiers</source>
        <translation>Finanzbewegungen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Dernière valorisation constatée</source>
        <translation>Letzte erfasste Bewertung</translation>
    </message>
    <message>
        <source>Valeur suivie</source>
        <translation>Erfasster Wert</translation>
    </message>
</context>
<context>
    <name>BudgetStatusLegend</name>
    <message>
        <source>État du budget</source>
        <translation>Budgetstatus</translation>
    </message>
    <message>
        <source> limite atteinte</source>
        <translation> Grenze erreicht</translation>
    </message>
    <message>
        <source> limites atteintes</source>
        <translation> Grenzen erreicht</translation>
    </message>
    <message>
        <source> à surveiller</source>
        <translation> beobachten</translation>
    </message>
    <message>
        <source> dans les limites</source>
        <translation> innerhalb der Grenzen</translation>
    </message>
    <message>
        <source> dépassée</source>
        <translation> überschritten</translation>
    </message>
    <message>
        <source> dépassées</source>
        <translation> überschritten</translation>
    </message>
</context>
<context>
    <name>BudgetsEmptyState</name>
    <message>
        <source>Aucun budget défini pour ce mois.</source>
        <translation>Für diesen Monat ist kein Budget definiert.</translation>
    </message>
    <message>
        <source>Ajoutez une catégorie pour commencer à suivre vos dépenses.</source>
        <translation>Fügen Sie eine Kategorie hinzu, um Ihre Ausgaben zu verfolgen.</translation>
    </message>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
</context>
<context>
    <name>BudgetCategoryTable</name>
    <message>
        <source>Budget par catégorie</source>
        <translation>Budget nach Kategorie</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Dépensé</source>
        <translation>Ausgegeben</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Dépassé</source>
        <translation>Überschritten</translation>
    </message>
    <message>
        <source>Limite atteinte</source>
        <translation>Grenze erreicht</translation>
    </message>
    <message>
        <source>À surveiller</source>
        <translation>Beobachten</translation>
    </message>
    <message>
        <source>Dans les limites</source>
        <translation>Innerhalb der Grenzen</translation>
    </message>
</context>
<context>
    <name>BudgetLineDialog</name>
    <message>
        <source>Modifier le budget</source>
        <translation>Budget bearbeiten</translation>
    </message>
    <message>
        <source>Définir un budget</source>
        <translation>Budget festlegen</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Catégorie principale</source>
        <translation>Hauptkategorie</translation>
    </message>
    <message>
        <source>Montant mensuel (</source>
        <translation>Monatlicher Betrag (</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Monat</translation>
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
        <translation>Verfolgen Sie Ihre Ausgaben nach Kategorie.</translation>
    </message>
    <message>
        <source>Mois précédent</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Mois courant</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Dupliquer vers </source>
        <translation>Kopieren nach </translation>
    </message>
    <message>
        <source>+ Catégorie</source>
        <translation>+ Kategorie</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Prévu ce mois</source>
        <translation>Diesen Monat geplant</translation>
    </message>
    <message>
        <source>Dépensé</source>
        <translation>Ausgegeben</translation>
    </message>
    <message>
        <source>Opérations comptabilisées</source>
        <translation>Gebuchte Vorgänge</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Budget dépassé</source>
        <translation>Budget überschritten</translation>
    </message>
    <message>
        <source>Disponible</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Utilisé</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>Du budget total</source>
        <translation>Vom Gesamtbudget</translation>
    </message>
</context>
<context>
    <name>ForecastPanel</name>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Prévision de trésorerie</source>
        <translation>Liquiditätsprognose</translation>
    </message>
    <message>
        <source>30 jours</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>60 jours</source>
        <translation>60 Tage</translation>
    </message>
    <message>
        <source>90 jours</source>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Solde actuel</source>
        <translation>Aktueller Saldo</translation>
    </message>
    <message>
        <source>Comptabilisé à aujourd’hui</source>
        <translation>Bis heute gebucht</translation>
    </message>
    <message>
        <source>Entrées prévues</source>
        <translation>Geplante Eingänge</translation>
    </message>
    <message>
        <source>Planifiées et récurrentes</source>
        <translation>Geplant und wiederkehrend</translation>
    </message>
    <message>
        <source>Sorties prévues</source>
        <translation>Geplante Ausgänge</translation>
    </message>
    <message>
        <source>Solde projeté</source>
        <translation>Prognostizierter Saldo</translation>
    </message>
    <message>
        <source>À la fin de l’horizon</source>
        <translation>Am Ende des Zeitraums</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Solde après opération</source>
        <translation>Saldo nach Buchung</translation>
    </message>
    <message>
        <source>Aucun flux futur sur cette période.</source>
        <translation>Keine künftigen Geldflüsse in diesem Zeitraum.</translation>
    </message>
</context>
<context>
    <name>PostOccurrenceDialog</name>
    <message>
        <source>Comptabiliser cette échéance ?</source>
        <translation>Diese Fälligkeit buchen?</translation>
    </message>
    <message>
        <source>Compte débité</source>
        <translation>Belastetes Konto</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Capital restant dû actuel</source>
        <translation>Aktuelle Restschuld</translation>
    </message>
    <message>
        <source>Capital restant dû après comptabilisation</source>
        <translation>Restschuld nach der Buchung</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Getilgter Kapitalbetrag</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Assurance et frais</source>
        <translation>Versicherung und Gebühren</translation>
    </message>
    <message>
        <source>Cette échéance est déjà comptée comme payée selon le plan dans le capital restant dû : la comptabiliser enregistre le prélèvement de la banque, sans changer ce capital.</source>
        <translation>Diese Rate ist in der Restschuld bereits als planmäßig bezahlt berücksichtigt: Ihre Buchung erfasst die Abbuchung der Bank, ohne die Restschuld zu ändern.</translation>
    </message>
    <message>
        <source>Mode simplifié : la mensualité est entièrement déduite du capital restant dû.</source>
        <translation>Vereinfachter Modus: Die gesamte Monatsrate wird von der Restschuld abgezogen.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Comptabilisation…</source>
        <translation>Wird gebucht…</translation>
    </message>
    <message>
        <source>Comptabiliser</source>
        <translation>Buchen</translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Compte crédité</source>
        <translation>Gutgeschriebenes Konto</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>RecurringRulesCard</name>
    <message>
        <source>Activer la règle</source>
        <translation>Regel aktivieren</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Regel deaktivieren</translation>
    </message>
    <message>
        <source>Règle "%1" activée.</source>
        <translation>Regel "%1" aktiviert.</translation>
    </message>
    <message>
        <source>Règle "%1" désactivée.</source>
        <translation>Regel "%1" deaktiviert.</translation>
    </message>
    <message>
        <source>Règles récurrentes</source>
        <translation>Wiederkehrende Regeln</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Aucune règle récurrente.</source>
        <translation>Keine wiederkehrenden Regeln.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPanel</name>
    <message>
        <source>Nouvelle échéance</source>
        <translation>Neue Fälligkeit</translation>
    </message>
    <message>
        <source>Modifier le virement récurrent</source>
        <translation>Wiederkehrende Überweisung bearbeiten</translation>
    </message>
    <message>
        <source>Modifier l’échéance</source>
        <translation>Fälligkeit bearbeiten</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Opération</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Virement</source>
        <translation>Überweisung</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Loyer</source>
        <translation>Miete</translation>
    </message>
    <message>
        <source>Compte source</source>
        <translation>Quellkonto</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Compte destination</source>
        <translation>Zielkonto</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Einnahme</translation>
    </message>
    <message>
        <source>Catégorie (facultative)</source>
        <translation>Kategorie (optional)</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Hebdomadaire</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Mensuelle</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Annuelle</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Date de fin (facultative)</source>
        <translation>Enddatum (optional)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Les modifications s’appliqueront aux prochaines échéances.</source>
        <translation>Die Änderungen gelten für kommende Fälligkeiten.</translation>
    </message>
    <message>
        <source>Supprimer la règle</source>
        <translation>Regel löschen</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Regel deaktivieren</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ScheduledPaymentsPage</name>
    <message>
        <source>Échéances</source>
        <translation>Fälligkeiten</translation>
    </message>
    <message>
        <source>Gérez les règles récurrentes et consultez les prochaines prévisions.</source>
        <translation>Verwalten Sie wiederkehrende Regeln und sehen Sie kommende Prognosen.</translation>
    </message>
    <message>
        <source>Liste des échéances</source>
        <translation>Terminliste</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>+ Nouvelle échéance</source>
        <translation>+ Neue Fälligkeit</translation>
    </message>
</context>
<context>
    <name>UpcomingPaymentsCard</name>
    <message>
        <source>Échéances passées et à venir · 90 jours</source>
        <translation>Vergangene und kommende Fälligkeiten · 90 Tage</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Aucune échéance à venir.</source>
        <translation>Keine bevorstehenden Fälligkeiten.</translation>
    </message>
</context>
<context>
    <name>AccountsBalanceChartPanel</name>
    <message>
        <source>Évolution des comptes</source>
        <translation>Entwicklung der Konten</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Teilweiser Verlauf</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>3 derniers mois</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>6 derniers mois</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message>
        <source>12 derniers mois</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>24 derniers mois</source>
        <translation>Letzte 24 Monate</translation>
    </message>
    <message>
        <source>5 dernières années</source>
        <translation>Letzte 5 Jahre</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Laufendes Jahr</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Vorjahr</translation>
    </message>
    <message>
        <source>Solde initial</source>
        <translation>Anfangssaldo</translation>
    </message>
    <message>
        <source>Solde final</source>
        <translation>Endsaldo</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>CategoryBreakdownView</name>
    <message>
        <source>Répartition des dépenses</source>
        <translation>Ausgabenverteilung</translation>
    </message>
    <message>
        <source>Répartition des revenus</source>
        <translation>Einnahmenverteilung</translation>
    </message>
</context>
<context>
    <name>BreakdownDonutFallback</name>
    <message>
        <source>Répartition circulaire indisponible : corrections négatives.</source>
        <translation>Kreisdiagramm nicht verfügbar: negative Korrekturen.</translation>
    </message>
</context>
<context>
    <name>CategoryFilterBar</name>
    <message>
        <source>3 derniers mois</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>6 derniers mois</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message>
        <source>12 derniers mois</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>24 derniers mois</source>
        <translation>Letzte 24 Monate</translation>
    </message>
    <message>
        <source>5 dernières années</source>
        <translation>Letzte 5 Jahre</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Laufendes Jahr</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Vorjahr</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Sous-catégorie</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Zeitraum</translation>
    </message>
</context>
<context>
    <name>TrendLegendRow</name>
    <message>
        <source>Période en cours.</source>
        <translation>Laufender Zeitraum.</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Teilweiser Verlauf.</translation>
    </message>
</context>
<context>
    <name>CategoryTrendsView</name>
    <message>
        <source>Évolution des dépenses</source>
        <translation>Entwicklung der Ausgaben</translation>
    </message>
    <message>
        <source>Évolution des revenus</source>
        <translation>Entwicklung der Einnahmen</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Revenus</source>
        <translation>Einnahmen</translation>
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
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Comptée comme payée</source>
        <translation>Als bezahlt gezählt</translation>
    </message>
    <message>
        <source>Prévue</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Capital avant</source>
        <translation>Anfangskapital</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Getilgter Kapitalbetrag</translation>
    </message>
    <message>
        <source>Capital restant</source>
        <translation>Restkapital</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Prélèvement</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Tableau d’amortissement</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Intérêts totaux</source>
        <translation>Gesamtzinsen</translation>
    </message>
    <message>
        <source>Coût de l’assurance</source>
        <translation>Versicherungskosten</translation>
    </message>
    <message>
        <source>Total à payer</source>
        <translation>Gesamtbetrag</translation>
    </message>
</context>
<context>
    <name>AssetHistoryDialog</name>
    <message>
        <source>Aucun historique de valorisation disponible pour cet actif.</source>
        <translation>Für diesen Vermögenswert ist kein Bewertungsverlauf verfügbar.</translation>
    </message>
    <message>
        <source>Depuis le début</source>
        <translation>Seit Beginn</translation>
    </message>
    <message>
        <source>Dernière valeur connue</source>
        <translation>Letzter bekannter Wert</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Teilweiser Verlauf</translation>
    </message>
    <message>
        <source>Impossible de charger l’historique de cet actif.</source>
        <translation>Der Verlauf dieses Vermögenswerts konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Première valeur connue</source>
        <translation>Erster bekannter Wert</translation>
    </message>
    <message>
        <source>Valeur constatée</source>
        <translation>Beobachteter Wert</translation>
    </message>
    <message>
        <source>Valeur suivie</source>
        <translation>Erfasster Wert</translation>
    </message>
    <message>
        <source>Variation de valeur</source>
        <translation>Wertänderung</translation>
    </message>
    <message>
        <source>Évolution de la valeur de l'actif</source>
        <translation>Wertentwicklung des Vermögenswerts</translation>
    </message>
</context>
<context>
    <name>LiabilityForm</name>
    <message>
        <source>Actif lié (facultatif)</source>
        <translation>Verknüpfter Vermögenswert (optional)</translation>
    </message>
    <message>
        <source>Autre dette</source>
        <translation>Sonstige Schuld</translation>
    </message>
    <message>
        <source>Crédit auto</source>
        <translation>Autokredit</translation>
    </message>
    <message>
        <source>Crédit immobilier</source>
        <translation>Immobilienkredit</translation>
    </message>
    <message>
        <source>Date de début (facultative)</source>
        <translation>Startdatum (optional)</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Ex. Crédit auto</source>
        <translation>z. B. Autokredit</translation>
    </message>
    <message>
        <source>Montant initial (facultatif)</source>
        <translation>Anfangsbetrag (optional)</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Propriétaires</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Prêt personnel</source>
        <translation>Privatkredit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>LoanParametersForm</name>
    <message>
        <source>Anciennes conditions</source>
        <translation>Bisherige Konditionen</translation>
    </message>
    <message>
        <source>Années</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Assurance du crédit</source>
        <translation>Darlehensversicherung</translation>
    </message>
    <message>
        <source>Assurance mensuelle</source>
        <translation>Monatliche Versicherung</translation>
    </message>
    <message>
        <source>Assurance prévue</source>
        <translation>Voraussichtliche Versicherung</translation>
    </message>
    <message>
        <source>Banque / prêteur (facultatif)</source>
        <translation>Bank / Kreditgeber (optional)</translation>
    </message>
    <message>
        <source>Barème mensuel (montants séparés par ;)</source>
        <translation>Monatliche Staffel (Beträge durch Semikolon getrennt)</translation>
    </message>
    <message>
        <source>Barème évolutif</source>
        <translation>Variable Staffel</translation>
    </message>
    <message>
        <source>Capital de référence</source>
        <translation>Referenzkapital</translation>
    </message>
    <message>
        <source>Capital emprunté</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Capital initial connu (facultatif)</source>
        <translation>Bekanntes Ursprungskapital (optional)</translation>
    </message>
    <message>
        <source>Capital initial ou de référence</source>
        <translation>Ursprüngliches oder Referenzkapital</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Capital restant dû confirmé</source>
        <translation>Bestätigte Restschuld</translation>
    </message>
    <message>
        <source>Compte de prélèvement</source>
        <translation>Abbuchungskonto</translation>
    </message>
    <message>
        <source>Compte et prélèvements</source>
        <translation>Konto und Zahlungen</translation>
    </message>
    <message>
        <source>Coût de l’assurance</source>
        <translation>Versicherungskosten</translation>
    </message>
    <message>
        <source>Crédit déjà en cours</source>
        <translation>Laufendes Darlehen</translation>
    </message>
    <message>
        <source>Date de début du crédit</source>
        <translation>Darlehensbeginn</translation>
    </message>
    <message>
        <source>Date de référence du capital</source>
        <translation>Stichtag des Kapitals</translation>
    </message>
    <message>
        <source>Date d’effet de la modification</source>
        <translation>Wirksamkeitsdatum der Änderung</translation>
    </message>
    <message>
        <source>Dernière échéance</source>
        <translation>Letzte Rate</translation>
    </message>
    <message>
        <source>Durée du crédit</source>
        <translation>Darlehenslaufzeit</translation>
    </message>
    <message>
        <source>Durée et taux</source>
        <translation>Laufzeit und Zinssatz</translation>
    </message>
    <message>
        <source>Durée restante</source>
        <translation>Restlaufzeit</translation>
    </message>
    <message>
        <source>Début du calcul des intérêts</source>
        <translation>Beginn der Zinsberechnung</translation>
    </message>
    <message>
        <source>Historique des conditions</source>
        <translation>Konditionsverlauf</translation>
    </message>
    <message>
        <source>Informations du crédit</source>
        <translation>Kreditinformationen</translation>
    </message>
    <message>
        <source>Intérêts au prorata (Actual/365)</source>
        <translation>Anteilig berechnete Zinsen (Actual/365)</translation>
    </message>
    <message>
        <source>Intérêts de la première échéance</source>
        <translation>Zinsen der ersten Rate</translation>
    </message>
    <message>
        <source>Intérêts initiaux explicites</source>
        <translation>Explizite Anfangszinsen</translation>
    </message>
    <message>
        <source>Intérêts totaux</source>
        <translation>Gesamtzinsen</translation>
    </message>
    <message>
        <source>Jour habituel de prélèvement</source>
        <translation>Üblicher Zahlungstag</translation>
    </message>
    <message>
        <source>Masquer les options avancées</source>
        <translation>Erweiterte Optionen ausblenden</translation>
    </message>
    <message>
        <source>Mensualité hors assurance</source>
        <translation>Monatsrate ohne Versicherung</translation>
    </message>
    <message>
        <source>Mode d’assurance</source>
        <translation>Versicherungsmodell</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Montant mensuel fixe</source>
        <translation>Fester Monatsbetrag</translation>
    </message>
    <message>
        <source>Nom du crédit</source>
        <translation>Name des Kredits</translation>
    </message>
    <message>
        <source>Nouveau crédit</source>
        <translation>Neues Darlehen</translation>
    </message>
    <message>
        <source>Options avancées</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Paramètres du crédit invalides ou incohérents.</source>
        <translation>Ungültige oder widersprüchliche Darlehensdaten.</translation>
    </message>
    <message>
        <source>Première période</source>
        <translation>Erster Zeitraum</translation>
    </message>
    <message>
        <source>Première échéance</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>Prochaine échéance</source>
        <translation>Nächste Rate</translation>
    </message>
    <message>
        <source>Prélèvement total</source>
        <translation>Gesamtzahlung</translation>
    </message>
    <message>
        <source>Période normale</source>
        <translation>Normaler Zeitraum</translation>
    </message>
    <message>
        <source>Résumé calculé</source>
        <translation>Berechnete Übersicht</translation>
    </message>
    <message>
        <source>Sans assurance</source>
        <translation>Ohne Versicherung</translation>
    </message>
    <message>
        <source>Situation du crédit</source>
        <translation>Darlehensstatus</translation>
    </message>
    <message>
        <source>Taux annuel (%)</source>
        <translation>Jahreszinssatz (%)</translation>
    </message>
    <message>
        <source>Taux annuel d’assurance (%)</source>
        <translation>Jährlicher Versicherungssatz (%)</translation>
    </message>
    <message>
        <source>Taux sur capital initial</source>
        <translation>Satz auf Ursprungskapital</translation>
    </message>
    <message>
        <source>Taux sur capital restant</source>
        <translation>Satz auf Restkapital</translation>
    </message>
    <message>
        <source>Total à payer</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Unité de durée</source>
        <translation>Laufzeiteinheit</translation>
    </message>
    <message>
        <source>Voir le tableau d’amortissement</source>
        <translation>Tilgungsplan anzeigen</translation>
    </message>
    <message>
        <source>● Courante · ○ Autre révision</source>
        <translation>● Aktuell · ○ Andere Änderung</translation>
    </message>
</context>
<context>
    <name>MortgageEditor</name>
    <message>
        <source>Capital restant dû</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Bewertungsdatum</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>SimpleLoanForm</name>
    <message>
        <source>Activer l’échéance mensuelle</source>
        <translation>Monatliche Fälligkeit aktivieren</translation>
    </message>
    <message>
        <source>Banque / prêteur (facultatif)</source>
        <translation>Bank / Kreditgeber (optional)</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Compte de prélèvement</source>
        <translation>Abbuchungskonto</translation>
    </message>
    <message>
        <source>Créer automatiquement l’échéance mensuelle</source>
        <translation>Monatliche Fälligkeit automatisch erstellen</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Bewertungsdatum</translation>
    </message>
    <message>
        <source>Durée (mois)</source>
        <translation>Laufzeit (Monate)</translation>
    </message>
    <message>
        <source>Fin prévue</source>
        <translation>Voraussichtliches Ende</translation>
    </message>
    <message>
        <source>Informations du crédit</source>
        <translation>Kreditinformationen</translation>
    </message>
    <message>
        <source>Jour de prélèvement</source>
        <translation>Abbuchungstag</translation>
    </message>
    <message>
        <source>Les mensualités apparaîtront dans Échéances et dans la prévision du compte.</source>
        <translation>Die Monatsraten erscheinen unter Fälligkeiten und in der Kontoprognose.</translation>
    </message>
    <message>
        <source>Les modifications des remboursements s’appliquent aux échéances futures.</source>
        <translation>Änderungen an Rückzahlungen gelten für künftige Fälligkeiten.</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Montant emprunté</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Nom du crédit</source>
        <translation>Name des Kredits</translation>
    </message>
    <message>
        <source>Remboursement</source>
        <translation>Rückzahlung</translation>
    </message>
    <message>
        <source>Situation actuelle</source>
        <translation>Aktuelle Lage</translation>
    </message>
    <message>
        <source>Taux annuel (%) (facultatif)</source>
        <translation>Jahreszins (%) (optional)</translation>
    </message>
    <message>
        <source>Échéance liée</source>
        <translation>Verknüpfte Fälligkeit</translation>
    </message>
    <message>
        <source>Échéance mensuelle</source>
        <translation>Monatliche Fälligkeit</translation>
    </message>
</context>
<context>
    <name>BalanceTrendLegend</name>
    <message>
        <source>Solde positif</source>
        <translation>Positiver Saldo</translation>
    </message>
    <message>
        <source>Solde négatif</source>
        <translation>Negativer Saldo</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Teilweiser Verlauf.</translation>
    </message>
    <message>
        <source>Période en cours.</source>
        <translation>Laufender Zeitraum.</translation>
    </message>
</context>
<context>
    <name>CashBalanceSummary</name>
    <message>
        <source>Solde initial</source>
        <translation>Anfangssaldo</translation>
    </message>
    <message>
        <source>Solde final</source>
        <translation>Endsaldo</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Teilweiser Verlauf.</translation>
    </message>
</context>
<context>
    <name>NetWorthSummary</name>
    <message>
        <source> actifs</source>
        <translation> Vermögenswerte</translation>
    </message>
    <message>
        <source> comptes</source>
        <translation> Konten</translation>
    </message>
    <message>
        <source> passifs</source>
        <translation> Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Vermögenswerte</translation>
    </message>
    <message>
        <source>Aujourd’hui · </source>
        <translation>Heute · </translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Valeur nette</source>
        <translation>Nettovermögen</translation>
    </message>
    <message>
        <source> actif</source>
        <translation> Vermögenswert</translation>
    </message>
    <message>
        <source> compte</source>
        <translation> Konto</translation>
    </message>
    <message>
        <source> passif</source>
        <translation> Verbindlichkeit</translation>
    </message>
</context>
<context>
    <name>NetWorthTrendCard</name>
    <message>
        <source> · Fins de mois, puis aujourd’hui</source>
        <translation> · Monatsenden, dann heute</translation>
    </message>
    <message>
        <source>Évolution de la valeur nette · 12 mois</source>
        <translation>Entwicklung des Nettovermögens · 12 Monate</translation>
    </message>
</context>
<context>
    <name>NetWorthCompositionCard</name>
    <message>
        <source>Actifs bruts</source>
        <translation>Bruttovermögen</translation>
    </message>
    <message>
        <source>Composition du patrimoine</source>
        <translation>Zusammensetzung des Vermögens</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Verbindlichkeiten</translation>
    </message>
</context>
<context>
    <name>SidebarNavItem</name>
    <message>
        <source>Ajoutez d’abord un utilisateur.</source>
        <translation>Fügen Sie zuerst einen Benutzer hinzu.</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>Modifications non enregistrées</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Ce que vous avez saisi dans l’éditeur n’est pas enregistré.</source>
        <translation>Ihre Eingaben im Editor sind nicht gespeichert.</translation>
    </message>
    <message>
        <source>Continuer la modification</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Abandonner les modifications</source>
        <translation>Änderungen verwerfen</translation>
    </message>
</context>
<context>
    <name>AccountDeleteDialog</name>
    <message>
        <source>Supprimer le compte "%1" ?</source>
        <translation>Konto "%1" löschen?</translation>
    </message>
    <message>
        <source>Le compte sera supprimé définitivement.</source>
        <translation>Das Konto wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Seuls les comptes sans historique ni dépendance peuvent être supprimés.</source>
        <translation>Nur Konten ohne Verlauf oder Abhängigkeiten können gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>BudgetLineDeleteDialog</name>
    <message>
        <source>Supprimer la ligne du budget "%1" ?</source>
        <translation>Budgetzeile "%1" löschen?</translation>
    </message>
    <message>
        <source>Les transactions et la catégorie ne seront pas supprimées.</source>
        <translation>Buchungen und Kategorie bleiben erhalten.</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MovementReversalDialog</name>
    <message>
        <source>Annuler ce mouvement ?</source>
        <translation>Diese Bewegung stornieren?</translation>
    </message>
    <message>
        <source>Une contre-opération sera enregistrée.</source>
        <translation>Eine Gegenbuchung wird erfasst.</translation>
    </message>
    <message>
        <source>Conserver</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Confirmer l’annulation</source>
        <translation>Stornierung bestätigen</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>NetWorthDeleteDialog</name>
    <message>
        <source>Archiver l’actif "%1" ?</source>
        <translation>Vermögenswert "%1" archivieren?</translation>
    </message>
    <message>
        <source>Archiver le crédit immobilier "%1" ?</source>
        <translation>Immobilienkredit "%1" archivieren?</translation>
    </message>
    <message>
        <source>Archiver le passif "%1" ?</source>
        <translation>Verbindlichkeit "%1" archivieren?</translation>
    </message>
    <message>
        <source>Supprimer l’actif "%1" ?</source>
        <translation>Vermögenswert "%1" löschen?</translation>
    </message>
    <message>
        <source>Supprimer le crédit immobilier "%1" ?</source>
        <translation>Immobilienkredit "%1" löschen?</translation>
    </message>
    <message>
        <source>Supprimer le passif "%1" ?</source>
        <translation>Verbindlichkeit "%1" löschen?</translation>
    </message>
    <message>
        <source>Cet actif a des mouvements financiers : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.</source>
        <translation>Dieser Vermögenswert hat Finanzbewegungen: Er kann nicht gelöscht werden. Sie können ihn archivieren: Er zählt dann nicht mehr zu den Summen und behält seinen Verlauf.</translation>
    </message>
    <message>
        <source>Le passif "%1" est lié à cet actif : il ne peut pas être supprimé. Supprimez ou modifiez d’abord ce passif, ou archivez l’actif : il quitte alors les totaux et garde son historique.</source>
        <translation>Die Verbindlichkeit "%1" ist mit diesem Vermögenswert verknüpft: Er kann nicht gelöscht werden. Löschen oder ändern Sie zuerst diese Verbindlichkeit, oder archivieren Sie den Vermögenswert: Er zählt dann nicht mehr zu den Summen und behält seinen Verlauf.</translation>
    </message>
    <message>
        <source>Ce passif a des échéances déjà comptabilisées : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.</source>
        <translation>Diese Verbindlichkeit hat bereits gebuchte Raten: Sie kann nicht gelöscht werden. Sie können sie archivieren: Sie zählt dann nicht mehr zu den Summen und behält ihren Verlauf.</translation>
    </message>
    <message>
        <source>L’actif et son historique de valorisation seront supprimés définitivement.</source>
        <translation>Der Vermögenswert und sein Bewertungsverlauf werden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Le passif, son historique de valorisation et ses futures échéances liées seront supprimés.</source>
        <translation>Die Verbindlichkeit, ihr Bewertungsverlauf und verknüpfte künftige Fälligkeiten werden gelöscht.</translation>
    </message>
    <message>
        <source>Le passif et son historique de valorisation seront supprimés définitivement.</source>
        <translation>Die Verbindlichkeit und ihr Bewertungsverlauf werden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Les transactions déjà comptabilisées ne seront pas supprimées.</source>
        <translation>Bereits gebuchte Buchungen werden nicht gelöscht.</translation>
    </message>
    <message>
        <source>Archiver</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Supprimer définitivement</source>
        <translation>Endgültig löschen</translation>
    </message>
</context>
<context>
    <name>RuleDeleteDialog</name>
    <message>
        <source>Désactiver la règle ?</source>
        <translation>Regel deaktivieren?</translation>
    </message>
    <message>
        <source>Supprimer la règle ?</source>
        <translation>Regel löschen?</translation>
    </message>
    <message>
        <source>Cette échéance appartient à un crédit : elle sera désactivée et restera gérée depuis le crédit.</source>
        <translation>Diese Fälligkeit gehört zu einem Kredit: Sie wird deaktiviert und weiterhin über den Kredit verwaltet.</translation>
    </message>
    <message>
        <source>Les échéances déjà comptabilisées restent dans les transactions.</source>
        <translation>Bereits gebuchte Fälligkeiten bleiben in den Transaktionen.</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Regel deaktivieren</translation>
    </message>
    <message>
        <source>Supprimer la règle</source>
        <translation>Regel löschen</translation>
    </message>
</context>
<context>
    <name>UserDeleteDialog</name>
    <message>
        <source>Supprimer cet utilisateur ?</source>
        <translation>Diesen Benutzer löschen?</translation>
    </message>
    <message>
        <source>"%1" sera retiré de la liste.</source>
        <translation>"%1" wird aus der Liste entfernt.</translation>
    </message>
    <message>
        <source>Un utilisateur lié à des comptes ou à des éléments de patrimoine ne peut pas être supprimé.</source>
        <translation>Ein Benutzer, der mit Konten oder Vermögenswerten verknüpft ist, kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>PartialHistoryNote</name>
    <message>
        <source>Historique partiel — ouverture sur la période : %1.</source>
        <translation>Teilweiser Verlauf – im Zeitraum eröffnet: %1.</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>Chargement…</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>MoreRowsFooter</name>
    <message>
        <source>Charger plus</source>
        <translation>Mehr laden</translation>
    </message>
</context>
</TS>
