<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr">
<context>
    <name>MainWindowRoot</name>
    <message>
        <source>Quillmoor</source>
        <translation type="unfinished"></translation>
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
        <source>Restaurer un fichier .qmbackup.</source>
        <translation>Eine .qmbackup-Datei wiederherstellen.</translation>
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
        <source>Fermer</source>
        <translation>Schließen</translation>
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
        <source>Chargement…</source>
        <translation>Laden…</translation>
    </message>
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
    <name>DateField</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Kalender öffnen</translation>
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
    <name>NetWorthDeleteConfirmHost</name>
    <message>
        <source>Supprimer l’actif</source>
        <translation>Vermögenswert löschen</translation>
    </message>
    <message>
        <source>Supprimer le crédit immobilier</source>
        <translation>Immobilienkredit löschen</translation>
    </message>
    <message>
        <source>Supprimer le passif</source>
        <translation>Verbindlichkeit löschen</translation>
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
</context>
<context>
    <name>CalendarDayCell</name>
    <message>
        <source>Événements</source>
        <translation>Ereignisse</translation>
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
        <source>Actualisation…</source>
        <translation>Aktualisieren…</translation>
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
</TS>
