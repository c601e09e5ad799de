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
</TS>
