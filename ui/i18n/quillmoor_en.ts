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
</TS>
