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
        <source>Actualisation…</source>
        <translation>Aktualisieren…</translation>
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
        <source>Solde Quillmoor : </source>
        <translation>Quillmoor-Saldo: </translation>
    </message>
    <message>
        <source>Écart : </source>
        <translation>Differenz: </translation>
    </message>
    <message>
        <source>Écart non nul, à corriger : </source>
        <translation>Abweichung, bitte korrigieren: </translation>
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
        <source>Actualisation…</source>
        <translation>Aktualisieren…</translation>
    </message>
    <message>
        <source>Un rapprochement confirmé ne correspond plus au solde : une opération datée avant ce rapprochement a été ajoutée, modifiée ou supprimée. Vérifiez les opérations du compte signalé.</source>
        <translation>Ein bestätigter Bankabgleich stimmt nicht mehr mit dem Saldo überein: Ein davor datierter Vorgang wurde hinzugefügt, geändert oder gelöscht. Prüfen Sie die Vorgänge des markierten Kontos.</translation>
    </message>
    <message>
        <source>Aucun compte enregistré.</source>
        <translation>Noch kein Konto vorhanden.</translation>
    </message>
    <message>
        <source>Supprimer le compte</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Le compte sera supprimé définitivement.</source>
        <translation>Das Konto wird endgültig gelöscht.</translation>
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
</context>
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
        <source>Total : </source>
        <translation>Gesamt: </translation>
    </message>
    <message>
        <source>Ventilé : </source>
        <translation>Aufgeteilt: </translation>
    </message>
    <message>
        <source>Reste : </source>
        <translation>Rest: </translation>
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
        <source>Annuler</source>
        <translation>Abbrechen</translation>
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
        <source>Actualisation…</source>
        <translation>Aktualisieren…</translation>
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
        <source>Chargement en cours…</source>
        <translation>Wird geladen…</translation>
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
    <message>
        <source>Chargement…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Charger plus</source>
        <translation>Mehr laden</translation>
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
        <source>Dernière sauvegarde réussie : </source>
        <translation>Letzte erfolgreiche Sicherung: </translation>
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
</TS>
