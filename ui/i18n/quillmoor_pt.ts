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
<context>
    <name>TableHeader</name>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
</context>
<context>
    <name>TableRowEditButton</name>
    <message>
        <source>✎ Modifier</source>
        <translation>✎ Editar</translation>
    </message>
</context>
<context>
    <name>TableRow</name>
    <message>
        <source>Historique de valorisation</source>
        <translation>Histórico de avaliações</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Comptabiliser cette échéance</source>
        <translation>Registar esta prestação</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Supprimer définitivement</source>
        <translation>Eliminar permanentemente</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Abrir calendário</translation>
    </message>
</context>
<context>
    <name>DatePickerPopup</name>
    <message>
        <source>Mois précédent</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Mês seguinte</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Choisir le </source>
        <translation>Escolher </translation>
    </message>
    <message>
        <source>Lu</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>Ma</source>
        <translation>Te</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Qu</translation>
    </message>
    <message>
        <source>Je</source>
        <translation>Qu</translation>
    </message>
    <message>
        <source>Ve</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sá</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Do</translation>
    </message>
</context>
<context>
    <name>NetWorthDeleteConfirmHost</name>
    <message>
        <source>Supprimer l’actif</source>
        <translation>Eliminar o ativo</translation>
    </message>
    <message>
        <source>Supprimer le crédit immobilier</source>
        <translation>Eliminar o crédito imobiliário</translation>
    </message>
    <message>
        <source>Supprimer le passif</source>
        <translation>Eliminar o passivo</translation>
    </message>
    <message>
        <source>L’actif et son historique de valorisation seront supprimés définitivement.</source>
        <translation>O ativo e o seu histórico de avaliações serão eliminados permanentemente.</translation>
    </message>
    <message>
        <source>Le passif, son historique de valorisation et ses futures échéances liées seront supprimés.</source>
        <translation>O passivo, o seu histórico de avaliações e os pagamentos futuros associados serão eliminados.</translation>
    </message>
    <message>
        <source>Le passif et son historique de valorisation seront supprimés définitivement.</source>
        <translation>O passivo e o seu histórico de avaliações serão eliminados permanentemente.</translation>
    </message>
    <message>
        <source>Les transactions déjà comptabilisées ne seront pas supprimées.</source>
        <translation>As operações já contabilizadas não serão eliminadas.</translation>
    </message>
</context>
<context>
    <name>CalendarDayCell</name>
    <message>
        <source>Événements</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Plusieurs devises</source>
        <translation>Várias moedas</translation>
    </message>
</context>
<context>
    <name>CalendarEventRow</name>
    <message>
        <source>Échéance contractuelle</source>
        <translation>Vencimento contratual</translation>
    </message>
</context>
<context>
    <name>CalendarDayDetail</name>
    <message>
        <source>Aucune opération financière pour cette date.</source>
        <translation>Nenhuma operação financeira nesta data.</translation>
    </message>
</context>
<context>
    <name>FinancialCalendarMonthGrid</name>
    <message>
        <source>Mois précédent</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Mês seguinte</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Actualisation…</source>
        <translation>A atualizar…</translation>
    </message>
    <message>
        <source>Lun</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Mer</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Jeu</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Ven</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Sam</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>+ Recette</source>
        <translation>+ Receita</translation>
    </message>
    <message>
        <source>− Dépense</source>
        <translation>− Despesa</translation>
    </message>
    <message>
        <source>◆ Crédit</source>
        <translation>◆ Crédito</translation>
    </message>
    <message>
        <source>↔ Virement</source>
        <translation>↔ Transferência</translation>
    </message>
    <message>
        <source>× Annulé</source>
        <translation>× Cancelado</translation>
    </message>
    <message>
        <source>? Provenance à vérifier</source>
        <translation>? Verificar origem</translation>
    </message>
    <message>
        <source>¤ Plusieurs devises</source>
        <translation>¤ Várias moedas</translation>
    </message>
</context>
</TS>
