<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="fr">
<context>
    <name>MainWindowRoot</name>
    <message>
        <source>Quillmoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faire un don</source>
        <translation>Fazer um donativo</translation>
    </message>
    <message>
        <source>❤️ Soutenez Quillmoor</source>
        <translation>❤️ Apoie o Quillmoor</translation>
    </message>
    <message>
        <source>Quillmoor est développé avec l&apos;envie de proposer un outil de gestion financière simple, complet et accessible à tous.</source>
        <translation>O Quillmoor é desenvolvido com o objetivo de oferecer uma ferramenta de gestão financeira simples, completa e acessível a todos.</translation>
    </message>
    <message>
        <source>Si l&apos;application vous est utile, vous pouvez contribuer à son développement par un don libre. Votre soutien aide à financer les nouvelles fonctionnalités, les améliorations et la maintenance du projet.</source>
        <translation>Se a aplicação lhe for útil, pode contribuir para o seu desenvolvimento com um donativo de qualquer valor. O seu apoio ajuda a financiar novas funcionalidades, melhorias e a manutenção do projeto.</translation>
    </message>
    <message>
        <source>Merci pour votre soutien ! ❤️</source>
        <translation>Obrigado pelo seu apoio! ❤️</translation>
    </message>
    <message>
        <source>Chaque contribution compte, sans aucune obligation.</source>
        <translation>Cada contribuição conta, sem qualquer obrigação.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Dashboard</source>
        <translation>Painel de controlo</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Movimentos</translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Orçamentos</translation>
    </message>
    <message>
        <source>Échéances</source>
        <translation>Pagamentos agendados</translation>
    </message>
    <message>
        <source>Patrimoine</source>
        <translation>Património</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>SidebarAccountsSection</name>
    <message>
        <source>COMPTES</source>
        <translation>CONTAS</translation>
    </message>
</context>
</TS>
