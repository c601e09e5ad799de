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
<context>
    <name>StartupWindowRoot</name>
    <message>
        <source>Bienvenue !</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>Choisissez comment commencer.</source>
        <translation>Escolha como começar.</translation>
    </message>
    <message>
        <source>Créer une base de données</source>
        <translation>Criar uma base de dados</translation>
    </message>
    <message>
        <source>Commencer avec un nouveau fichier.</source>
        <translation>Comece com um novo ficheiro.</translation>
    </message>
    <message>
        <source>Ouvrir une base existante</source>
        <translation>Abrir uma base de dados existente</translation>
    </message>
    <message>
        <source>Continuer avec un fichier existant.</source>
        <translation>Continue com um ficheiro existente.</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Importar uma cópia de segurança</translation>
    </message>
    <message>
        <source>Restaurer un fichier .qmbackup.</source>
        <translation>Restaure um ficheiro .qmbackup.</translation>
    </message>
</context>
<context>
    <name>StartupReturnButton</name>
    <message>
        <source>Retour à l’application</source>
        <translation>Voltar à aplicação</translation>
    </message>
</context>
<context>
    <name>StartupFileChooserHost</name>
    <message>
        <source>Créer une base de données</source>
        <translation>Criar uma base de dados</translation>
    </message>
    <message>
        <source>Ouvrir une base existante</source>
        <translation>Abrir uma base de dados existente</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Importar uma cópia de segurança</translation>
    </message>
    <message>
        <source>Emplacement de la base restaurée</source>
        <translation>Localização da base de dados restaurada</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>UnlockWindowRoot</name>
    <message>
        <source>Fichier protégé</source>
        <translation>Ficheiro protegido</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Déverrouiller</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>A verificar…</translation>
    </message>
    <message>
        <source>Ouvrir un autre fichier</source>
        <translation>Abrir outro ficheiro</translation>
    </message>
</context>
<context>
    <name>UnlockErrorText</name>
    <message>
        <source>Mot de passe incorrect.</source>
        <translation>Palavra-passe incorreta.</translation>
    </message>
    <message>
        <source>Impossible de lire ce fichier.</source>
        <translation>Não é possível ler este ficheiro.</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>PlaceRow</name>
    <message>
        <source>Accueil</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Téléchargements</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Bases Quillmoor</source>
        <translation>Bases do Quillmoor</translation>
    </message>
</context>
<context>
    <name>FolderStateNotice</name>
    <message>
        <source>Chargement…</source>
        <translation>A carregar…</translation>
    </message>
    <message>
        <source>Aucun fichier compatible dans ce dossier.</source>
        <translation>Não há nenhum ficheiro compatível nesta pasta.</translation>
    </message>
</context>
<context>
    <name>FileNameField</name>
    <message>
        <source>Nom du fichier</source>
        <translation>Nome do ficheiro</translation>
    </message>
</context>
<context>
    <name>BlockingOverlay</name>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CsvFileChooserHost</name>
    <message>
        <source>Choisir un fichier CSV local</source>
        <translation>Escolher um ficheiro CSV local</translation>
    </message>
</context>
<context>
    <name>BackupFileChooserHost</name>
    <message>
        <source>Créer une sauvegarde</source>
        <translation>Criar uma cópia de segurança</translation>
    </message>
    <message>
        <source>Choisir une sauvegarde</source>
        <translation>Escolher uma cópia de segurança</translation>
    </message>
</context>
<context>
    <name>ExportFileChooserHost</name>
    <message>
        <source>Exporter les transactions</source>
        <translation>Exportar transações</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
</context>
</TS>
