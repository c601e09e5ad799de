<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr">
<context>
    <name>MainWindowRoot</name>
    <message>
        <source>Quillmoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faire un don</source>
        <translation>Hacer una donación</translation>
    </message>
    <message>
        <source>❤️ Soutenez Quillmoor</source>
        <translation>❤️ Apoya a Quillmoor</translation>
    </message>
    <message>
        <source>Quillmoor est développé avec l&apos;envie de proposer un outil de gestion financière simple, complet et accessible à tous.</source>
        <translation>Quillmoor se desarrolla con el deseo de ofrecer una herramienta de gestión financiera sencilla, completa y accesible para todos.</translation>
    </message>
    <message>
        <source>Si l&apos;application vous est utile, vous pouvez contribuer à son développement par un don libre. Votre soutien aide à financer les nouvelles fonctionnalités, les améliorations et la maintenance du projet.</source>
        <translation>Si la aplicación te resulta útil, puedes contribuir a su desarrollo con una donación del importe que desees. Tu apoyo ayuda a financiar nuevas funciones, mejoras y el mantenimiento del proyecto.</translation>
    </message>
    <message>
        <source>Merci pour votre soutien ! ❤️</source>
        <translation>¡Gracias por tu apoyo! ❤️</translation>
    </message>
    <message>
        <source>Chaque contribution compte, sans aucune obligation.</source>
        <translation>Cada contribución cuenta, sin ninguna obligación.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Dashboard</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <source>Échéances</source>
        <translation>Vencimientos</translation>
    </message>
    <message>
        <source>Patrimoine</source>
        <translation>Patrimonio</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>SidebarAccountsSection</name>
    <message>
        <source>COMPTES</source>
        <translation>CUENTAS</translation>
    </message>
</context>
</TS>
