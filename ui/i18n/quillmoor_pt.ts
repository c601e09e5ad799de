<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="fr">
<context>
    <name>AccountHistoryView</name>
    <message>
        <source>Évolution du solde du compte</source>
        <translation>Evolução do saldo da conta</translation>
    </message>
    <message>
        <source>Depuis le début</source>
        <translation>Desde o início</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Histórico parcial</translation>
    </message>
    <message>
        <source>La liste Comptes inclut des écritures comptabilisées après aujourd’hui.</source>
        <translation>A lista de Contas inclui lançamentos contabilizados com data posterior a hoje.</translation>
    </message>
    <message>
        <source>Impossible de charger l’historique du solde.</source>
        <translation>Não foi possível carregar o histórico do saldo.</translation>
    </message>
    <message>
        <source>Aucun historique disponible</source>
        <translation>Nenhum histórico disponível</translation>
    </message>
    <message>
        <source>Premier solde connu</source>
        <translation>Primeiro saldo conhecido</translation>
    </message>
    <message>
        <source>Dernier solde connu</source>
        <translation>Último saldo conhecido</translation>
    </message>
    <message>
        <source>Variation du solde</source>
        <translation>Variação do saldo</translation>
    </message>
</context>
<context>
    <name>ReconciliationPanel</name>
    <message>
        <source>Rapprochement bancaire</source>
        <translation>Reconciliação bancária</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Date du relevé</source>
        <translation>Data do extrato</translation>
    </message>
    <message>
        <source>Solde indiqué par la banque</source>
        <translation>Saldo indicado pelo banco</translation>
    </message>
    <message>
        <source>Calculer l’écart</source>
        <translation>Calcular diferença</translation>
    </message>
    <message>
        <source>Solde Quillmoor</source>
        <translation>Saldo do Quillmoor</translation>
    </message>
    <message>
        <source>Solde banque</source>
        <translation>Saldo bancário</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Écart non nul, à corriger</source>
        <translation>Diferença por corrigir</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>AccountsTable</name>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Titulaires</source>
        <translation>Titulares</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Rapprochement</source>
        <translation>Reconciliação</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Écart au %1</source>
        <translation>Diferença em %1</translation>
    </message>
    <message>
        <source>Historique du solde</source>
        <translation>Histórico do saldo</translation>
    </message>
    <message>
        <source>Total des comptes</source>
        <translation>Total das contas</translation>
    </message>
    <message>
        <source>comptes concernés</source>
        <translation>contas incluídas</translation>
    </message>
    <message>
        <source>compte concerné</source>
        <translation>conta incluída</translation>
    </message>
</context>
<context>
    <name>AccountsPage</name>
    <message>
        <source>Comptes</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Comptes financiers et soldes du foyer.</source>
        <translation>Contas e saldos financeiros do agregado familiar.</translation>
    </message>
    <message>
        <source>Rapprocher</source>
        <translation>Reconciliar</translation>
    </message>
    <message>
        <source>Nouveau compte</source>
        <translation>Nova conta</translation>
    </message>
    <message>
        <source>Un rapprochement confirmé ne correspond plus au solde : une opération datée avant ce rapprochement a été ajoutée, modifiée ou supprimée. Vérifiez les opérations du compte signalé.</source>
        <translation>Uma reconciliação confirmada já não corresponde ao saldo: foi adicionada, alterada ou eliminada uma operação com data anterior. Verifique as operações da conta assinalada.</translation>
    </message>
    <message>
        <source>Aucun compte enregistré.</source>
        <translation>Não há contas registadas.</translation>
    </message>
</context>
<context>
    <name>AccountsErrorCard</name>
    <message>
        <source>Une erreur est survenue</source>
        <translation>Ocorreu um erro</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>AccountEditorPanel</name>
    <message>
        <source>Modifier le compte</source>
        <translation>Editar conta</translation>
    </message>
    <message>
        <source>Nouveau compte</source>
        <translation>Nova conta</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Nom du compte</source>
        <translation>Nome da conta</translation>
    </message>
    <message>
        <source>Ex. Compte courant</source>
        <translation>Ex.: Conta à ordem</translation>
    </message>
    <message>
        <source>Non renseigné</source>
        <translation>Não informado</translation>
    </message>
    <message>
        <source>Copier l&apos;IBAN</source>
        <translation>Copiar IBAN</translation>
    </message>
    <message>
        <source>Type de compte</source>
        <translation>Tipo de conta</translation>
    </message>
    <message>
        <source>Courant</source>
        <translation>À ordem</translation>
    </message>
    <message>
        <source>Épargne</source>
        <translation>Poupança</translation>
    </message>
    <message>
        <source>Espèces</source>
        <translation>Numerário</translation>
    </message>
    <message>
        <source>Carte de crédit</source>
        <translation>Cartão de crédito</translation>
    </message>
    <message>
        <source>Investissement</source>
        <translation>Investimento</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Autre devise</source>
        <translation>Outra moeda</translation>
    </message>
    <message>
        <source>Code ISO à trois lettres</source>
        <translation>Código ISO de três letras</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée après l’enregistrement d’opérations.</source>
        <translation>A moeda não pode ser alterada após o registo de operações.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée tant qu’un solde de départ est enregistré.</source>
        <translation>A moeda não pode ser alterada enquanto houver um saldo inicial registado.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée : un rapprochement a été confirmé sur ce compte.</source>
        <translation>A moeda já não pode ser alterada: foi confirmada uma reconciliação nesta conta.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée : une échéance ou un prêt utilise ce compte.</source>
        <translation>A moeda já não pode ser alterada: um pagamento agendado ou um empréstimo usa esta conta.</translation>
    </message>
    <message>
        <source>Solde de départ</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Le solde de départ ne peut plus être modifié : un rapprochement confirme déjà le solde de ce compte.</source>
        <translation>O saldo inicial já não pode ser alterado: uma reconciliação já confirma o saldo desta conta.</translation>
    </message>
    <message>
        <source>Titulaires</source>
        <translation>Titulares</translation>
    </message>
    <message>
        <source>Supprimer le compte</source>
        <translation>Eliminar conta</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Criar conta</translation>
    </message>
    <message>
        <source>Modifier le solde de départ recalcule tous les soldes de ce compte depuis le %1.</source>
        <translation>Alterar o saldo inicial recalcula todos os saldos desta conta desde %1.</translation>
    </message>
    <message>
        <source>Modifier le solde de départ recalcule tous les soldes de ce compte. Il sera daté de la première opération du compte.</source>
        <translation>Alterar o saldo inicial recalcula todos os saldos desta conta. Será datado da primeira operação da conta.</translation>
    </message>
    <message>
        <source>Si vous prévoyez d&apos;importer tout l&apos;historique du compte, adaptez le solde de départ pour éviter de compter deux fois les opérations.</source>
        <translation>Se planeia importar todo o histórico da conta, ajuste o saldo inicial para evitar contar as operações duas vezes.</translation>
    </message>
    <message>
        <source>IBAN (facultatif)</source>
        <translation>IBAN (opcional)</translation>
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
        <translation>Operações</translation>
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
        <source>Restaurer un fichier .qmbackup ou une sauvegarde automatique.</source>
        <translation>Restaure um ficheiro .qmbackup ou uma cópia de segurança automática.</translation>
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
        <translation>Exportar operações</translation>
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
    <name>DialogCloseIcon</name>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Abrir calendário</translation>
    </message>
    <message>
        <source>JJ</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>AAAA</source>
        <translation>AAAA</translation>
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
        <source>Aucun jour</source>
        <translation>Nenhum dia</translation>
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
    <name>CalendarDayCell</name>
    <message>
        <source>%1 · autre mois</source>
        <translation>%1 · outro mês</translation>
    </message>
    <message>
        <source>aucun événement</source>
        <translation>nenhum evento</translation>
    </message>
    <message>
        <source>%1 événement</source>
        <translation>%1 evento</translation>
    </message>
    <message>
        <source>%1 événements</source>
        <translation>%1 eventos</translation>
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
<context>
    <name>MortgagePaymentCorrectionSection</name>
    <message>
        <source>Modifier le paiement de crédit</source>
        <translation>Editar o pagamento do crédito habitação</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Empréstimo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Catégorie du paiement</source>
        <translation>Categoria do pagamento</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Juros</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Total réellement payé</source>
        <translation>Total efetivamente pago</translation>
    </message>
    <message>
        <source>Les modifications concernent uniquement cette opération. Le contrat et les prochaines échéances restent inchangés.</source>
        <translation>As alterações aplicam-se apenas a este pagamento. O contrato e as próximas prestações permanecem inalterados.</translation>
    </message>
    <message>
        <source>Une valorisation ultérieure confirmée du crédit reste une référence inchangée.</source>
        <translation>Uma avaliação posterior confirmada do empréstimo permanece como referência inalterada.</translation>
    </message>
</context>
<context>
    <name>OriginChoice</name>
    <message>
        <source>Provenance de la prévision</source>
        <translation>Origem da previsão</translation>
    </message>
    <message>
        <source>Inconnue</source>
        <translation>Desconhecida</translation>
    </message>
    <message>
        <source>Indépendante</source>
        <translation>Independente</translation>
    </message>
    <message>
        <source>Liée à une échéance</source>
        <translation>Associada a uma prestação</translation>
    </message>
    <message>
        <source>Date de l’échéance</source>
        <translation>Data da prestação</translation>
    </message>
    <message>
        <source>Chercher les échéances</source>
        <translation>Procurar prestações</translation>
    </message>
    <message>
        <source>Échéance à associer</source>
        <translation>Prestação a associar</translation>
    </message>
    <message>
        <source>Confirmer la provenance</source>
        <translation>Confirmar origem</translation>
    </message>
</context>
<context>
    <name>SplitRow</name>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Supprimer la ventilation</source>
        <translation>Remover repartição</translation>
    </message>
</context>
<context>
    <name>SplitsTotals</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ventilé</source>
        <translation>Repartido</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Ventilation complète</source>
        <translation>Repartição completa</translation>
    </message>
</context>
<context>
    <name>TransactionCancellationDialog</name>
    <message>
        <source>Annuler ce paiement de crédit ?</source>
        <translation>Anular este pagamento do crédito habitação?</translation>
    </message>
    <message>
        <source>Annuler cette opération récurrente ?</source>
        <translation>Anular esta operação recorrente?</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Juros</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Cette action annulera uniquement le paiement comptabilisé. Le contrat et les prochaines échéances resteront inchangés.</source>
        <translation>Esta ação anulará apenas o pagamento contabilizado. O contrato e as próximas prestações permanecerão inalterados.</translation>
    </message>
    <message>
        <source>L&apos;opération ne comptera plus dans le solde ni les dépenses ou revenus. Son historique restera conservé et l&apos;échéance ne sera pas recréée.</source>
        <translation>A operação deixará de contar para o saldo, as despesas e as receitas. O histórico será preservado e a ocorrência não será recriada.</translation>
    </message>
    <message>
        <source>Confirmer l&apos;annulation</source>
        <translation>Confirmar anulação</translation>
    </message>
</context>
<context>
    <name>TransactionDeleteDialog</name>
    <message>
        <source>Supprimer cette transaction ?</source>
        <translation>Eliminar esta operação?</translation>
    </message>
    <message>
        <source>Le virement et ses deux mouvements seront supprimés.</source>
        <translation>A transferência e os seus dois movimentos serão eliminados.</translation>
    </message>
    <message>
        <source>Cette action supprimera définitivement cette opération.</source>
        <translation>Esta ação eliminará definitivamente esta operação.</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TransactionEditorDialog</name>
    <message>
        <source>Modifier la transaction</source>
        <translation>Editar operação</translation>
    </message>
    <message>
        <source>Nouvelle opération</source>
        <translation>Nova operação</translation>
    </message>
    <message>
        <source>Modifier le virement</source>
        <translation>Editar transferência</translation>
    </message>
    <message>
        <source>Nouveau virement</source>
        <translation>Nova transferência</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cette transaction provient d&apos;une règle récurrente. La modification de sa date ou de son montant concerne uniquement cette opération. Les prochaines échéances restent inchangées.</source>
        <translation>Esta operação provém de uma regra recorrente. Alterar a data ou o montante afeta apenas esta operação. Os próximos vencimentos permanecem inalterados.</translation>
    </message>
    <message>
        <source>Cette opération liée nécessite un parcours de correction spécifique et reste protégée.</source>
        <translation>Esta operação associada requer um processo de correção específico e continua protegida.</translation>
    </message>
    <message>
        <source>Cette opération est protégée par un rapprochement confirmé. La correction directe est impossible.</source>
        <translation>Uma reconciliação confirmada protege esta operação. Não é possível corrigi-la diretamente.</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Vers échéancier</source>
        <translation>Tornar recorrente</translation>
    </message>
    <message>
        <source>Créer une règle récurrente à partir de cette opération</source>
        <translation>Criar uma regra recorrente a partir desta operação</translation>
    </message>
    <message>
        <source>Annuler cette opération</source>
        <translation>Anular esta operação</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enregistrer la correction</source>
        <translation>Guardar correção</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Le format régional choisi s’applique au prochain démarrage.</source>
        <translation>O formato regional escolhido entra em vigor após reiniciar.</translation>
    </message>
</context>
<context>
    <name>TransactionEditorForm</name>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Échéance initialement prévue</source>
        <translation>Vencimento inicialmente previsto</translation>
    </message>
    <message>
        <source>Date de comptabilisation</source>
        <translation>Data de contabilização</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Despesa</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Receita</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Libellé de l’opération</source>
        <translation>Descrição da operação</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Suggérée d’après vos règles et opérations précédentes.</source>
        <translation>Sugerida com base nas suas regras e operações anteriores.</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Comptabilisée</source>
        <translation>Contabilizada</translation>
    </message>
    <message>
        <source>Prévue</source>
        <translation>Prevista</translation>
    </message>
    <message>
        <source>Ventilations</source>
        <translation>Repartições</translation>
    </message>
    <message>
        <source>Ajouter une ventilation</source>
        <translation>Adicionar uma repartição</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>Transactions — </source>
        <translation>Operações — </translation>
    </message>
    <message>
        <source>Toutes les opérations du foyer.</source>
        <translation>Todas as operações do agregado familiar.</translation>
    </message>
    <message>
        <source>Opérations de ce compte.</source>
        <translation>Operações desta conta.</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Virement</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>Sem resultados</translation>
    </message>
    <message>
        <source>Aucune transaction enregistrée.</source>
        <translation>Ainda não há operações registadas.</translation>
    </message>
    <message>
        <source>Ajoutez votre première transaction pour commencer.</source>
        <translation>Adicione a primeira operação para começar.</translation>
    </message>
</context>
<context>
    <name>TransactionsTable</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Crédit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Débito</translation>
    </message>
</context>
<context>
    <name>TransferSection</name>
    <message>
        <source>Type de virement</source>
        <translation>Tipo de transferência</translation>
    </message>
    <message>
        <source>Entre deux comptes</source>
        <translation>Entre duas contas</translation>
    </message>
    <message>
        <source>Vers un actif financier</source>
        <translation>Para um ativo financeiro</translation>
    </message>
    <message>
        <source>Depuis un actif financier</source>
        <translation>De um ativo financeiro</translation>
    </message>
    <message>
        <source>Compte destinataire</source>
        <translation>Conta destinatária</translation>
    </message>
    <message>
        <source>Compte source</source>
        <translation>Conta de origem</translation>
    </message>
    <message>
        <source>Actif financier destinataire</source>
        <translation>Ativo financeiro de destino</translation>
    </message>
    <message>
        <source>Actif financier source</source>
        <translation>Ativo financeiro de origem</translation>
    </message>
    <message>
        <source>Utilisez uniquement un actif distinct des comptes déjà suivis.</source>
        <translation>Use apenas um ativo distinto das contas já registadas.</translation>
    </message>
    <message>
        <source>Aucun autre compte de même devise disponible.</source>
        <translation>Não há outra conta disponível na mesma moeda.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Facultatif</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Comptabilisée</source>
        <translation>Contabilizada</translation>
    </message>
    <message>
        <source>Prévue</source>
        <translation>Prevista</translation>
    </message>
</context>
<context>
    <name>BackupsSection</name>
    <message>
        <source>Sauvegarde automatique</source>
        <translation>Cópia de segurança automática</translation>
    </message>
    <message>
        <source>Activée</source>
        <translation>Ativada</translation>
    </message>
    <message>
        <source>Dernière sauvegarde réussie</source>
        <translation>Última cópia bem-sucedida</translation>
    </message>
    <message>
        <source>Aucune sauvegarde automatique vérifiée pour le moment.</source>
        <translation>Ainda não existe uma cópia automática verificada.</translation>
    </message>
    <message>
        <source>Chaque jour, dans le dossier de la base · 10 dernières conservées</source>
        <translation>Todos os dias, na pasta da base · são mantidas as 10 últimas</translation>
    </message>
    <message>
        <source>Sauvegarder mes données</source>
        <translation>Fazer cópia dos meus dados</translation>
    </message>
    <message>
        <source>Les sauvegardes locales ne sont pas chiffrées. Conservez-les dans un emplacement privé.</source>
        <translation>As cópias locais não são encriptadas. Guarde-as num local privado.</translation>
    </message>
    <message>
        <source>Créer une sauvegarde</source>
        <translation>Criar uma cópia de segurança</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurar uma cópia de segurança</translation>
    </message>
    <message>
        <source>La restauration remplacera les données actuellement ouvertes.</source>
        <translation>O restauro substituirá os dados atualmente abertos.</translation>
    </message>
    <message>
        <source>Choisir une sauvegarde</source>
        <translation>Escolher uma cópia de segurança</translation>
    </message>
    <message>
        <source>Un ancien journal de restauration sans destinataire identifié a été conservé. Aucune récupération automatique de ce journal n’a été effectuée.</source>
        <translation>Foi mantido um registo de restauro antigo sem destino identificado. Não foi recuperado automaticamente.</translation>
    </message>
    <message>
        <source>Sauvegarde automatique indisponible. Les sauvegardes précédentes sont conservées. Nouvelle tentative dans une heure.</source>
        <translation>Cópia automática indisponível. As cópias anteriores são mantidas. Nova tentativa dentro de uma hora.</translation>
    </message>
    <message>
        <source>Restaurer cette sauvegarde</source>
        <translation>Restaurar esta cópia de segurança</translation>
    </message>
</context>
<context>
    <name>BackupRestoreConfirmDialog</name>
    <message>
        <source>Restaurer cette sauvegarde ?</source>
        <translation>Restaurar esta cópia de segurança?</translation>
    </message>
    <message>
        <source>Les données actuelles seront remplacées.</source>
        <translation>Os dados atuais serão substituídos.</translation>
    </message>
    <message>
        <source>Une sauvegarde de secours sera créée automatiquement avant la restauration.</source>
        <translation>Será criada automaticamente uma cópia de segurança antes do restauro.</translation>
    </message>
    <message>
        <source>L’application sera fermée puis relancée automatiquement pour restaurer la base en toute sécurité.</source>
        <translation>A aplicação será fechada e reiniciada automaticamente para restaurar a base de dados em segurança.</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>Version </source>
        <translation>Versão </translation>
    </message>
    <message>
        <source>Application locale de gestion des finances personnelles.</source>
        <translation>Aplicação local de finanças pessoais.</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir le navigateur. Réessayez.</source>
        <translation>Não foi possível abrir o navegador. Tente novamente.</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Les données sont conservées sur cet appareil.</source>
        <translation>Os dados são guardados neste dispositivo.</translation>
    </message>
</context>
<context>
    <name>AddUserForm</name>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Adicionar um utilizador</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Nom de l&apos;utilisateur</source>
        <translation>Nome do utilizador</translation>
    </message>
    <message>
        <source>Ex. Orrin</source>
        <translation>Ex.: Orrin</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Bleu</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Cuivre</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Thème</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Le thème sélectionné est restauré au prochain lancement.</source>
        <translation>O tema selecionado será restaurado no próximo arranque.</translation>
    </message>
</context>
<context>
    <name>FirstUserForm</name>
    <message>
        <source>Premier utilisateur</source>
        <translation>Primeiro utilizador</translation>
    </message>
    <message>
        <source>Nom de l&apos;utilisateur</source>
        <translation>Nome do utilizador</translation>
    </message>
    <message>
        <source>Ex. Orrin</source>
        <translation>Ex.: Orrin</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Adicionar um utilizador</translation>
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
        <translation>USD — Dólar americano</translation>
    </message>
    <message>
        <source>GBP — Livre sterling</source>
        <translation>GBP — Libra esterlina</translation>
    </message>
    <message>
        <source>CHF — Franc suisse</source>
        <translation>CHF — Franco suíço</translation>
    </message>
    <message>
        <source>CAD — Dollar canadien</source>
        <translation>CAD — Dólar canadiano</translation>
    </message>
    <message>
        <source>BRL — Réal brésilien</source>
        <translation>BRL — Real brasileiro</translation>
    </message>
    <message>
        <source>JPY — Yen japonais</source>
        <translation>JPY — Iene japonês</translation>
    </message>
    <message>
        <source>Mot de passe défini.</source>
        <translation>Palavra-passe definida.</translation>
    </message>
    <message>
        <source>Mot de passe modifié.</source>
        <translation>Palavra-passe alterada.</translation>
    </message>
    <message>
        <source>Mot de passe supprimé.</source>
        <translation>Palavra-passe removida.</translation>
    </message>
    <message>
        <source>Gestion financière locale · données enregistrées sur cet appareil.</source>
        <translation>Gestão financeira local · dados guardados neste dispositivo.</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Format régional</source>
        <translation>Formato regional</translation>
    </message>
    <message>
        <source>Le format régional choisi s’applique au prochain démarrage.</source>
        <translation>O formato regional escolhido entra em vigor após reiniciar.</translation>
    </message>
    <message>
        <source>Devise principale</source>
        <translation>Moeda principal</translation>
    </message>
    <message>
        <source>Fichier de données</source>
        <translation>Ficheiro de dados</translation>
    </message>
    <message>
        <source>Ouvrir un autre fichier</source>
        <translation>Abrir outro ficheiro</translation>
    </message>
    <message>
        <source>Mot de passe d’ouverture</source>
        <translation>Palavra-passe de abertura</translation>
    </message>
    <message>
        <source>Impossible de lire l’état du mot de passe d’ouverture.</source>
        <translation>Não é possível ler o estado da palavra-passe de abertura.</translation>
    </message>
    <message>
        <source>Ce fichier demande un mot de passe à l’ouverture.</source>
        <translation>Este ficheiro pede uma palavra-passe ao abrir.</translation>
    </message>
    <message>
        <source>Aucun mot de passe : ce fichier s’ouvre directement.</source>
        <translation>Sem palavra-passe: este ficheiro abre diretamente.</translation>
    </message>
    <message>
        <source>Le mot de passe protège l’ouverture dans Quillmoor ; le fichier de données n’est pas chiffré. Un mot de passe oublié ne peut pas être récupéré.</source>
        <translation>A palavra-passe protege a abertura no Quillmoor; o ficheiro de dados não está cifrado. Uma palavra-passe esquecida não pode ser recuperada.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Définir un mot de passe</source>
        <translation>Definir uma palavra-passe</translation>
    </message>
    <message>
        <source>Modifier le mot de passe</source>
        <translation>Alterar a palavra-passe</translation>
    </message>
    <message>
        <source>Supprimer le mot de passe</source>
        <translation>Remover a palavra-passe</translation>
    </message>
</context>
<context>
    <name>OpeningPasswordPanel</name>
    <message>
        <source>Le mot de passe doit contenir au moins 4 caractères.</source>
        <translation>A palavra-passe deve ter pelo menos 4 caracteres.</translation>
    </message>
    <message>
        <source>Le mot de passe est trop long (128 caractères maximum).</source>
        <translation>A palavra-passe é demasiado longa (máximo de 128 caracteres).</translation>
    </message>
    <message>
        <source>La confirmation ne correspond pas.</source>
        <translation>A confirmação não corresponde.</translation>
    </message>
    <message>
        <source>Le mot de passe actuel est incorrect.</source>
        <translation>A palavra-passe atual está incorreta.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer le mot de passe.</source>
        <translation>Não é possível guardar a palavra-passe.</translation>
    </message>
    <message>
        <source>Mot de passe actuel</source>
        <translation>Palavra-passe atual</translation>
    </message>
    <message>
        <source>Nouveau mot de passe</source>
        <translation>Nova palavra-passe</translation>
    </message>
    <message>
        <source>Confirmer le mot de passe</source>
        <translation>Confirmar a palavra-passe</translation>
    </message>
    <message>
        <source>4 caractères minimum.</source>
        <translation>Mínimo de 4 caracteres.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>A verificar…</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Supprimer le mot de passe</source>
        <translation>Remover a palavra-passe</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Général</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Utilisateurs</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importações</translation>
    </message>
    <message>
        <source>Sauvegardes</source>
        <translation>Cópias de segurança</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Utilisateurs, catégories et préférences de l’application.</source>
        <translation>Utilizadores, categorias e preferências da aplicação.</translation>
    </message>
    <message>
        <source>Ajoutez d’abord un utilisateur.</source>
        <translation>Adicione primeiro um utilizador.</translation>
    </message>
</context>
<context>
    <name>UserRow</name>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>UsersList</name>
    <message>
        <source>Utilisateurs</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Adicionar um utilizador</translation>
    </message>
</context>
<context>
    <name>UsersSection</name>
    <message>
        <source>Les utilisateurs permettent d&apos;indiquer à qui appartiennent les comptes et les éléments de patrimoine.</source>
        <translation>Os utilizadores indicam a quem pertencem as contas e os bens.</translation>
    </message>
    <message>
        <source>Quillmoor nécessite au moins un utilisateur.</source>
        <translation>O Quillmoor necessita de pelo menos um utilizador.</translation>
    </message>
</context>
<context>
    <name>UsersStatusBanner</name>
    <message>
        <source>Réessayer</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>ImportsSection</name>
    <message>
        <source>Importer des transactions CSV</source>
        <translation>Importar operações CSV</translation>
    </message>
    <message>
        <source>Compte cible</source>
        <translation>Conta de destino</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Aucun fichier sélectionné</source>
        <translation>Nenhum ficheiro selecionado</translation>
    </message>
    <message>
        <source>Choisir un fichier</source>
        <translation>Escolher um ficheiro</translation>
    </message>
    <message>
        <source>Historique des imports</source>
        <translation>Histórico de importações</translation>
    </message>
    <message>
        <source>Aucun import enregistré.</source>
        <translation>Não há importações registadas.</translation>
    </message>
</context>
<context>
    <name>ImportMappingForm</name>
    <message>
        <source>Délimiteur</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Virgule</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>En-tête</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Format de date</source>
        <translation>Formato de data</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>JJ/MM/AAAA</source>
        <translation>DD/MM/AAAA</translation>
    </message>
    <message>
        <source>AAAA-MM-JJ</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>JJ-MM-AAAA</source>
        <translation>DD-MM-AAAA</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Type de montant</source>
        <translation>Tipo de montante</translation>
    </message>
    <message>
        <source>Montant signé</source>
        <translation>Montante com sinal</translation>
    </message>
    <message>
        <source>Débit / Crédit</source>
        <translation>Débito / Crédito</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Crédit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Catégorie (facultative)</source>
        <translation>Categoria (opcional)</translation>
    </message>
    <message>
        <source>Référence (facultative)</source>
        <translation>Referência (opcional)</translation>
    </message>
    <message>
        <source>Analyser le fichier</source>
        <translation>Analisar ficheiro</translation>
    </message>
    <message>
        <source>Analyse…</source>
        <translation>A analisar…</translation>
    </message>
    <message>
        <source>MM/JJ/AAAA</source>
        <translation>MM/DD/AAAA</translation>
    </message>
    <message>
        <source>MM-JJ-AAAA</source>
        <translation>MM-DD-AAAA</translation>
    </message>
    <message>
        <source>Ordre supposé : jour puis mois (aucune date ne le précise).</source>
        <translation>Ordem suposta: dia antes do mês (nenhuma data o indica).</translation>
    </message>
    <message>
        <source>Ordre supposé : mois puis jour (aucune date ne le précise).</source>
        <translation>Ordem suposta: mês antes do dia (nenhuma data o indica).</translation>
    </message>
</context>
<context>
    <name>ImportPreviewTable</name>
    <message>
        <source>Aperçu avant import</source>
        <translation>Pré-visualização da importação</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Importer 1 transaction</source>
        <translation>Importar 1 operação</translation>
    </message>
    <message>
        <source>Importer %1 transactions</source>
        <translation>Importar %1 operações</translation>
    </message>
</context>
<context>
    <name>ImportConfirmDialog</name>
    <message>
        <source>Importer uniquement les lignes valides ?</source>
        <translation>Importar apenas as linhas válidas?</translation>
    </message>
    <message>
        <source> transactions seront importées.</source>
        <translation> operações serão importadas.</translation>
    </message>
    <message>
        <source>Importer les lignes valides</source>
        <translation>Importar linhas válidas</translation>
    </message>
    <message>
        <source>1 transaction sera importée.</source>
        <translation>1 operação será importada.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CategoriesSection</name>
    <message>
        <source> catégories par défaut · </source>
        <translation> categorias predefinidas · </translation>
    </message>
    <message>
        <source> au total · </source>
        <translation> no total · </translation>
    </message>
    <message>
        <source> dépenses · </source>
        <translation> despesas · </translation>
    </message>
    <message>
        <source> revenus</source>
        <translation> receitas</translation>
    </message>
    <message>
        <source>Ajouter / synchroniser les catégories par défaut</source>
        <translation>Adicionar ou sincronizar categorias predefinidas</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Despesas</translation>
    </message>
    <message>
        <source>Revenus</source>
        <translation>Receitas</translation>
    </message>
    <message>
        <source>Règles automatiques</source>
        <translation>Regras automáticas</translation>
    </message>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Adicionar uma categoria</translation>
    </message>
    <message>
        <source>Ajouter une sous-catégorie</source>
        <translation>Adicionar uma subcategoria</translation>
    </message>
    <message>
        <source> catégorie par défaut · </source>
        <translation> categoria predefinida · </translation>
    </message>
    <message>
        <source> dépense · </source>
        <translation> despesa · </translation>
    </message>
    <message>
        <source> revenu</source>
        <translation> receita</translation>
    </message>
</context>
<context>
    <name>CategoryList</name>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>CategoryRowGroup</name>
    <message>
        <source>Aucune sous-catégorie</source>
        <translation>Sem subcategorias</translation>
    </message>
</context>
<context>
    <name>CategoryEditorPanel</name>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Adicionar uma categoria</translation>
    </message>
    <message>
        <source>Modifier la catégorie</source>
        <translation>Editar categoria</translation>
    </message>
    <message>
        <source>Modifier la sous-catégorie</source>
        <translation>Editar subcategoria</translation>
    </message>
    <message>
        <source>Ajouter une sous-catégorie</source>
        <translation>Adicionar uma subcategoria</translation>
    </message>
    <message>
        <source>Nom de la catégorie</source>
        <translation>Nome da categoria</translation>
    </message>
    <message>
        <source>Nom de la sous-catégorie</source>
        <translation>Nome da subcategoria</translation>
    </message>
    <message>
        <source>Le type ne peut plus être modifié après utilisation.</source>
        <translation>O tipo não pode ser alterado depois de utilizado.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Despesa</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Receita</translation>
    </message>
</context>
<context>
    <name>CategoryDeletePanel</name>
    <message>
        <source>Supprimer la catégorie</source>
        <translation>Eliminar categoria</translation>
    </message>
    <message>
        <source>Supprimer la sous-catégorie</source>
        <translation>Eliminar subcategoria</translation>
    </message>
    <message>
        <source>Confirmer la suppression ?</source>
        <translation>Confirmar a eliminação?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>Une opération dont le libellé contient ce texte reçoit automatiquement la catégorie choisie, lors de la saisie comme de l’import CSV. Les règles passent avant l’historique.</source>
        <translation>Uma operação cuja descrição contenha este texto recebe automaticamente a categoria escolhida, tanto na introdução como na importação de CSV. As regras têm prioridade sobre o histórico.</translation>
    </message>
    <message>
        <source>Le libellé contient… (ex. Carrefour)</source>
        <translation>A descrição contém… (ex. Carrefour)</translation>
    </message>
    <message>
        <source>Ajouter la règle</source>
        <translation>Adicionar regra</translation>
    </message>
    <message>
        <source>Le libellé contient</source>
        <translation>A descrição contém</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Aucune règle pour l’instant.</source>
        <translation>Ainda não há regras.</translation>
    </message>
</context>
<context>
    <name>DashboardCategoryCard</name>
    <message>
        <source>Dépenses par catégorie · 31 jours</source>
        <translation>Despesas por categoria · 31 dias</translation>
    </message>
    <message>
        <source>Aucune dépense comptabilisée.</source>
        <translation>Não há despesas contabilizadas.</translation>
    </message>
</context>
<context>
    <name>DashboardCurrencyNote</name>
    <message>
        <source>Autres devises non affichées dans ce graphique.</source>
        <translation>Outras moedas não são apresentadas neste gráfico.</translation>
    </message>
</context>
<context>
    <name>DashboardDistributionCard</name>
    <message>
        <source>Répartition des comptes</source>
        <translation>Distribuição das contas</translation>
    </message>
    <message>
        <source>Solde total</source>
        <translation>Saldo total</translation>
    </message>
</context>
<context>
    <name>DashboardIncomeCard</name>
    <message>
        <source>Revenus et dépenses · 31 jours</source>
        <translation>Receitas e despesas · 31 dias</translation>
    </message>
    <message>
        <source>Aucune opération comptabilisée.</source>
        <translation>Não há operações contabilizadas.</translation>
    </message>
</context>
<context>
    <name>DashboardIncomeExpenseChart</name>
    <message>
        <source>Revenus</source>
        <translation>Receitas</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Despesas</translation>
    </message>
</context>
<context>
    <name>DashboardListCard</name>
    <message>
        <source>+%1 de plus</source>
        <translation>+%1 mais</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>Painel de controlo</translation>
    </message>
    <message>
        <source>Votre situation financière en un coup d’œil.</source>
        <translation>As suas finanças num relance.</translation>
    </message>
    <message>
        <source>À venir</source>
        <translation>Próximos</translation>
    </message>
    <message>
        <source>Échéances</source>
        <translation>Pagamentos agendados</translation>
    </message>
    <message>
        <source>Aucune échéance prévue dans les 30 prochains jours.</source>
        <translation>Não há pagamentos agendados para os próximos 30 dias.</translation>
    </message>
    <message>
        <source>Budgets du mois</source>
        <translation>Orçamentos do mês</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Orçamentos</translation>
    </message>
    <message>
        <source>Aucun budget défini pour ce mois.</source>
        <translation>Não há orçamento para este mês.</translation>
    </message>
    <message>
        <source>Solde des comptes</source>
        <translation>Saldos das contas</translation>
    </message>
    <message>
        <source>%1 compte</source>
        <translation>%1 conta</translation>
    </message>
    <message>
        <source>%1 comptes</source>
        <translation>%1 contas</translation>
    </message>
    <message>
        <source>Par devise</source>
        <translation>Por moeda</translation>
    </message>
    <message>
        <source>Comptabilisé</source>
        <translation>Contabilizado</translation>
    </message>
    <message>
        <source>Opérations prévues</source>
        <translation>Operações previstas</translation>
    </message>
    <message>
        <source>Dans les 30 prochains jours</source>
        <translation>Nos próximos 30 dias</translation>
    </message>
    <message>
        <source>Revenus · 31 jours</source>
        <translation>Receitas · 31 dias</translation>
    </message>
    <message>
        <source>Hors virements</source>
        <translation>Sem transferências</translation>
    </message>
    <message>
        <source>Dépenses · 31 jours</source>
        <translation>Despesas · 31 dias</translation>
    </message>
    <message>
        <source>Comptabilisées</source>
        <translation>Contabilizadas</translation>
    </message>
    <message>
        <source>Net · 31 jours</source>
        <translation>Líquido · 31 dias</translation>
    </message>
    <message>
        <source>Revenus moins dépenses</source>
        <translation>Receitas menos despesas</translation>
    </message>
</context>
<context>
    <name>DashboardRecentCard</name>
    <message>
        <source>Activité récente</source>
        <translation>Atividade recente</translation>
    </message>
    <message>
        <source>50 dernières opérations</source>
        <translation>Últimas 50 operações</translation>
    </message>
    <message>
        <source>Aucune opération enregistrée.</source>
        <translation>Não há operações registadas.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Analyse</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Histórico parcial</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Évolution du solde revenus – dépenses</source>
        <translation>Evolução do saldo receitas – despesas</translation>
    </message>
    <message>
        <source>Solde de la période</source>
        <translation>Saldo do período</translation>
    </message>
    <message>
        <source>Évolution de la trésorerie</source>
        <translation>Evolução da tesouraria</translation>
    </message>
    <message>
        <source>Répartition par catégorie</source>
        <translation>Distribuição por categoria</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>3 derniers mois</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message>
        <source>6 derniers mois</source>
        <translation>Últimos 6 meses</translation>
    </message>
    <message>
        <source>12 derniers mois</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>24 derniers mois</source>
        <translation>Últimos 24 meses</translation>
    </message>
    <message>
        <source>5 dernières années</source>
        <translation>Últimos 5 anos</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Ano atual</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Ano anterior</translation>
    </message>
</context>
<context>
    <name>NetWorthPage</name>
    <message>
        <source>Gestion</source>
        <translation>Gestão</translation>
    </message>
    <message>
        <source>Patrimoine</source>
        <translation>Património</translation>
    </message>
    <message>
        <source>Vue d’ensemble</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Suivez vos actifs, vos dettes et votre valeur nette.</source>
        <translation>Acompanhe os seus ativos, dívidas e património líquido.</translation>
    </message>
    <message>
        <source>Aucun compte en %1</source>
        <translation>Nenhuma conta em %1</translation>
    </message>
</context>
<context>
    <name>NetWorthOverview</name>
    <message>
        <source> ; les autres devises restent séparées dans les indicateurs et les graphiques.</source>
        <translation>; as outras moedas ficam separadas nos indicadores e nos gráficos.</translation>
    </message>
    <message>
        <source>Aucun actif valorisé.</source>
        <translation>Não há ativos avaliados.</translation>
    </message>
    <message>
        <source>Aucun crédit immobilier.</source>
        <translation>Não há créditos à habitação.</translation>
    </message>
    <message>
        <source>Aucun passif enregistré.</source>
        <translation>Não há passivos registados.</translation>
    </message>
    <message>
        <source>Aucune valeur patrimoniale disponible.</source>
        <translation>Não há dados patrimoniais disponíveis.</translation>
    </message>
    <message>
        <source>Crédits · </source>
        <translation>Créditos · </translation>
    </message>
    <message>
        <source>Principaux actifs · </source>
        <translation>Principais ativos · </translation>
    </message>
    <message>
        <source>Principaux passifs · </source>
        <translation>Principais passivos · </translation>
    </message>
    <message>
        <source>Synthèses classées en </source>
        <translation>Resumos agrupados por </translation>
    </message>
    <message>
        <source>Aucun actif valorisé en %1.</source>
        <translation>Não há ativos avaliados em %1.</translation>
    </message>
    <message>
        <source>Aucun passif en %1.</source>
        <translation>Não há passivos em %1.</translation>
    </message>
    <message>
        <source>Aucun crédit immobilier en %1.</source>
        <translation>Não há créditos à habitação em %1.</translation>
    </message>
</context>
<context>
    <name>NetWorthManagement</name>
    <message>
        <source> (archivé)</source>
        <translation> (arquivado)</translation>
    </message>
    <message>
        <source> (soldé)</source>
        <translation> (liquidado)</translation>
    </message>
    <message>
        <source>+ Actif</source>
        <translation>+ Ativo</translation>
    </message>
    <message>
        <source>+ Passif</source>
        <translation>+ Passivo</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Aucun actif enregistré.</source>
        <translation>Nenhum ativo registado.</translation>
    </message>
    <message>
        <source>Aucun passif enregistré.</source>
        <translation>Nenhum passivo registado.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Fin prévue</source>
        <translation>Fim previsto</translation>
    </message>
    <message>
        <source>Gestion du patrimoine</source>
        <translation>Gestão do património</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Prestação mensal</translation>
    </message>
    <message>
        <source>Passif</source>
        <translation>Passivo</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Passivos</translation>
    </message>
    <message>
        <source>Propriétaire(s)</source>
        <translation>Titular(es)</translation>
    </message>
    <message>
        <source>Restant dû</source>
        <translation>Saldo em dívida</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Échéance</source>
        <translation>Pagamento agendado</translation>
    </message>
</context>
<context>
    <name>NetWorthEditor</name>
    <message>
        <source>Archiver</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Capital em dívida</translation>
    </message>
    <message>
        <source>Créer l’actif</source>
        <translation>Criar ativo</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Nouvel actif</source>
        <translation>Novo ativo</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Ajouter une valorisation</source>
        <translation>Adicionar uma avaliação</translation>
    </message>
    <message>
        <source>Créer le passif</source>
        <translation>Criar passivo</translation>
    </message>
    <message>
        <source>Enregistrement…</source>
        <translation>A guardar…</translation>
    </message>
    <message>
        <source>Enregistrer le crédit</source>
        <translation>Guardar crédito</translation>
    </message>
    <message>
        <source>Modifier le crédit immobilier</source>
        <translation>Editar crédito à habitação</translation>
    </message>
    <message>
        <source>Nouveau passif</source>
        <translation>Novo passivo</translation>
    </message>
    <message>
        <source>Valorisation de l’actif</source>
        <translation>Avaliação do ativo</translation>
    </message>
</context>
<context>
    <name>NewAssetForm</name>
    <message>
        <source>Actif financier</source>
        <translation>Ativo financeiro</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Bien précieux</source>
        <translation>Bem de valor</translation>
    </message>
    <message>
        <source>Coût d’acquisition (facultatif)</source>
        <translation>Custo de aquisição (opcional)</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Data de avaliação</translation>
    </message>
    <message>
        <source>Date d’acquisition (facultative)</source>
        <translation>Data de aquisição (opcional)</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>Ex.: Casa</translation>
    </message>
    <message>
        <source>Immobilier</source>
        <translation>Imóveis</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Propriétaires</source>
        <translation>Proprietários</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Valeur actuelle</source>
        <translation>Valor atual</translation>
    </message>
    <message>
        <source>Véhicule</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <source>N'ajoutez pas ici un compte déjà suivi dans Comptes : sa valeur serait comptée deux fois.</source>
        <translation>Não adicione aqui uma conta já registada em Contas: o valor seria contado duas vezes.</translation>
    </message>
    <message>
        <source>Pour effectuer un premier virement, enregistrez une valorisation initiale datée, éventuellement à zéro.</source>
        <translation>Para fazer a primeira transferência, registe uma avaliação inicial datada, que pode ser zero.</translation>
    </message>
    <message>
        <source>Valorisation initiale (facultative)</source>
        <translation>Avaliação inicial (opcional)</translation>
    </message>
</context>
<context>
    <name>AssetValuationsForm</name>
    <message>
        <source>Annuler le mouvement</source>
        <translation>Anular movimento</translation>
    </message>
    <message>
        <source>Aucun mouvement enregistré.</source>
        <translation>Nenhum movimento registado.</translation>
    </message>
    <message>
        <source>Aucune valorisation enregistrée.</source>
        <translation>Nenhuma avaliação registada.</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Data de avaliação</translation>
    </message>
    <message>
        <source>Historique des valorisations</source>
        <translation>Histórico de avaliações</translation>
    </message>
    <message>
        <source>Mouvements financiers</source>
        <translation>Movimentos financeiros</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Dernière valorisation constatée</source>
        <translation>Última avaliação registada</translation>
    </message>
    <message>
        <source>Valeur suivie</source>
        <translation>Valor acompanhado</translation>
    </message>
</context>
<context>
    <name>BudgetStatusLegend</name>
    <message>
        <source>État du budget</source>
        <translation>Estado do orçamento</translation>
    </message>
    <message>
        <source> limite atteinte</source>
        <translation> limite atingido</translation>
    </message>
    <message>
        <source> limites atteintes</source>
        <translation> limites atingidos</translation>
    </message>
    <message>
        <source> à surveiller</source>
        <translation> a acompanhar</translation>
    </message>
    <message>
        <source> dans les limites</source>
        <translation> dentro dos limites</translation>
    </message>
    <message>
        <source> dépassée</source>
        <translation> ultrapassado</translation>
    </message>
    <message>
        <source> dépassées</source>
        <translation> ultrapassados</translation>
    </message>
</context>
<context>
    <name>BudgetsEmptyState</name>
    <message>
        <source>Aucun budget défini pour ce mois.</source>
        <translation>Não há orçamento para este mês.</translation>
    </message>
    <message>
        <source>Ajoutez une catégorie pour commencer à suivre vos dépenses.</source>
        <translation>Adicione uma categoria para começar a acompanhar as suas despesas.</translation>
    </message>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Adicionar uma categoria</translation>
    </message>
</context>
<context>
    <name>BudgetCategoryTable</name>
    <message>
        <source>Budget par catégorie</source>
        <translation>Orçamento por categoria</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Dépensé</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Dépassé</source>
        <translation>Ultrapassado</translation>
    </message>
    <message>
        <source>Limite atteinte</source>
        <translation>Limite atingido</translation>
    </message>
    <message>
        <source>À surveiller</source>
        <translation>A acompanhar</translation>
    </message>
    <message>
        <source>Dans les limites</source>
        <translation>Dentro dos limites</translation>
    </message>
</context>
<context>
    <name>BudgetLineDialog</name>
    <message>
        <source>Modifier le budget</source>
        <translation>Editar orçamento</translation>
    </message>
    <message>
        <source>Définir un budget</source>
        <translation>Definir um orçamento</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Catégorie principale</source>
        <translation>Categoria principal</translation>
    </message>
    <message>
        <source>Montant mensuel (</source>
        <translation>Valor mensal (</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Mês</translation>
    </message>
</context>
<context>
    <name>BudgetsPage</name>
    <message>
        <source>Budgets</source>
        <translation>Orçamentos</translation>
    </message>
    <message>
        <source>Suivez vos dépenses par catégorie.</source>
        <translation>Acompanhe as suas despesas por categoria.</translation>
    </message>
    <message>
        <source>Mois précédent</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Mês seguinte</translation>
    </message>
    <message>
        <source>Mois courant</source>
        <translation>Mês atual</translation>
    </message>
    <message>
        <source>Dupliquer vers </source>
        <translation>Duplicar para </translation>
    </message>
    <message>
        <source>+ Catégorie</source>
        <translation>+ Categoria</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Prévu ce mois</source>
        <translation>Previsto este mês</translation>
    </message>
    <message>
        <source>Dépensé</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Opérations comptabilisées</source>
        <translation>Operações contabilizadas</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Budget dépassé</source>
        <translation>Orçamento ultrapassado</translation>
    </message>
    <message>
        <source>Disponible</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Utilisé</source>
        <translation>Utilizado</translation>
    </message>
    <message>
        <source>Du budget total</source>
        <translation>Do orçamento total</translation>
    </message>
</context>
<context>
    <name>ForecastPanel</name>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Horizonte</translation>
    </message>
    <message>
        <source>Prévision de trésorerie</source>
        <translation>Previsão de tesouraria</translation>
    </message>
    <message>
        <source>30 jours</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>60 jours</source>
        <translation>60 dias</translation>
    </message>
    <message>
        <source>90 jours</source>
        <translation>90 dias</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Solde actuel</source>
        <translation>Saldo atual</translation>
    </message>
    <message>
        <source>Comptabilisé à aujourd’hui</source>
        <translation>Contabilizado até hoje</translation>
    </message>
    <message>
        <source>Entrées prévues</source>
        <translation>Entradas previstas</translation>
    </message>
    <message>
        <source>Planifiées et récurrentes</source>
        <translation>Planeadas e recorrentes</translation>
    </message>
    <message>
        <source>Sorties prévues</source>
        <translation>Saídas previstas</translation>
    </message>
    <message>
        <source>Solde projeté</source>
        <translation>Saldo projetado</translation>
    </message>
    <message>
        <source>À la fin de l’horizon</source>
        <translation>No fim do período</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Solde après opération</source>
        <translation>Saldo após a operação</translation>
    </message>
    <message>
        <source>Aucun flux futur sur cette période.</source>
        <translation>Não há fluxos futuros neste período.</translation>
    </message>
</context>
<context>
    <name>PostOccurrenceDialog</name>
    <message>
        <source>Comptabiliser cette échéance ?</source>
        <translation>Registar esta prestação?</translation>
    </message>
    <message>
        <source>Compte débité</source>
        <translation>Conta debitada</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Prestação mensal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Capital restant dû actuel</source>
        <translation>Capital em dívida atual</translation>
    </message>
    <message>
        <source>Capital restant dû après comptabilisation</source>
        <translation>Capital em dívida após o registo</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Juros</translation>
    </message>
    <message>
        <source>Assurance et frais</source>
        <translation>Seguro e encargos</translation>
    </message>
    <message>
        <source>Cette échéance est déjà comptée comme payée selon le plan dans le capital restant dû : la comptabiliser enregistre le prélèvement de la banque, sans changer ce capital.</source>
        <translation>Esta prestação já é contada como paga conforme o plano no capital em dívida: contabilizá-la regista o débito do banco, sem alterar esse capital.</translation>
    </message>
    <message>
        <source>Mode simplifié : la mensualité est entièrement déduite du capital restant dû.</source>
        <translation>Modo simplificado: a prestação é inteiramente deduzida do capital em dívida.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Comptabilisation…</source>
        <translation>A registar…</translation>
    </message>
    <message>
        <source>Comptabiliser</source>
        <translation>Registar</translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Compte crédité</source>
        <translation>Conta creditada</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
</context>
<context>
    <name>RecurringRulesCard</name>
    <message>
        <source>Activer la règle</source>
        <translation>Ativar regra</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Desativar regra</translation>
    </message>
    <message>
        <source>Règle "%1" activée.</source>
        <translation>Regra "%1" ativada.</translation>
    </message>
    <message>
        <source>Règle "%1" désactivée.</source>
        <translation>Regra "%1" desativada.</translation>
    </message>
    <message>
        <source>Règles récurrentes</source>
        <translation>Regras recorrentes</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativa</translation>
    </message>
    <message>
        <source>Aucune règle récurrente.</source>
        <translation>Não há regras recorrentes.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPanel</name>
    <message>
        <source>Nouvelle échéance</source>
        <translation>Novo pagamento agendado</translation>
    </message>
    <message>
        <source>Modifier le virement récurrent</source>
        <translation>Editar transferência recorrente</translation>
    </message>
    <message>
        <source>Modifier l’échéance</source>
        <translation>Editar pagamento agendado</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Opération</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Virement</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Loyer</source>
        <translation>Renda</translation>
    </message>
    <message>
        <source>Compte source</source>
        <translation>Conta de origem</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Compte destination</source>
        <translation>Conta de destino</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Despesa</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Receita</translation>
    </message>
    <message>
        <source>Catégorie (facultative)</source>
        <translation>Categoria (opcional)</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Hebdomadaire</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Mensuelle</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Annuelle</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>Date de fin (facultative)</source>
        <translation>Data de fim (opcional)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>Les modifications s’appliqueront aux prochaines échéances.</source>
        <translation>As alterações serão aplicadas aos próximos pagamentos.</translation>
    </message>
    <message>
        <source>Supprimer la règle</source>
        <translation>Eliminar regra</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Desativar regra</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ScheduledPaymentsPage</name>
    <message>
        <source>Échéances</source>
        <translation>Pagamentos agendados</translation>
    </message>
    <message>
        <source>Gérez les règles récurrentes et consultez les prochaines prévisions.</source>
        <translation>Gerir regras recorrentes e consultar as próximas previsões.</translation>
    </message>
    <message>
        <source>Liste des échéances</source>
        <translation>Lista de vencimentos</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>+ Nouvelle échéance</source>
        <translation>+ Novo pagamento agendado</translation>
    </message>
</context>
<context>
    <name>UpcomingPaymentsCard</name>
    <message>
        <source>Échéances passées et à venir · 90 jours</source>
        <translation>Prestações passadas e futuras · 90 dias</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Aucune échéance à venir.</source>
        <translation>Não há pagamentos agendados.</translation>
    </message>
</context>
<context>
    <name>AccountsBalanceChartPanel</name>
    <message>
        <source>Évolution des comptes</source>
        <translation>Evolução das contas</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Histórico parcial</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>3 derniers mois</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message>
        <source>6 derniers mois</source>
        <translation>Últimos 6 meses</translation>
    </message>
    <message>
        <source>12 derniers mois</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>24 derniers mois</source>
        <translation>Últimos 24 meses</translation>
    </message>
    <message>
        <source>5 dernières années</source>
        <translation>Últimos 5 anos</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Ano atual</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Solde initial</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Solde final</source>
        <translation>Saldo final</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variação</translation>
    </message>
</context>
<context>
    <name>CategoryBreakdownView</name>
    <message>
        <source>Répartition des dépenses</source>
        <translation>Distribuição das despesas</translation>
    </message>
    <message>
        <source>Répartition des revenus</source>
        <translation>Distribuição das receitas</translation>
    </message>
</context>
<context>
    <name>BreakdownDonutFallback</name>
    <message>
        <source>Répartition circulaire indisponible : corrections négatives.</source>
        <translation>Gráfico circular indisponível: correções negativas.</translation>
    </message>
</context>
<context>
    <name>CategoryFilterBar</name>
    <message>
        <source>3 derniers mois</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message>
        <source>6 derniers mois</source>
        <translation>Últimos 6 meses</translation>
    </message>
    <message>
        <source>12 derniers mois</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>24 derniers mois</source>
        <translation>Últimos 24 meses</translation>
    </message>
    <message>
        <source>5 dernières années</source>
        <translation>Últimos 5 anos</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Ano atual</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Sous-catégorie</source>
        <translation>Subcategoria</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Período</translation>
    </message>
</context>
<context>
    <name>TrendLegendRow</name>
    <message>
        <source>Période en cours.</source>
        <translation>Período atual.</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Histórico parcial.</translation>
    </message>
</context>
<context>
    <name>CategoryTrendsView</name>
    <message>
        <source>Évolution des dépenses</source>
        <translation>Evolução das despesas</translation>
    </message>
    <message>
        <source>Évolution des revenus</source>
        <translation>Evolução das receitas</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Despesas</translation>
    </message>
    <message>
        <source>Revenus</source>
        <translation>Receitas</translation>
    </message>
</context>
<context>
    <name>AmortizationScheduleDialog</name>
    <message>
        <source>État</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Comptabilisée</source>
        <translation>Contabilizada</translation>
    </message>
    <message>
        <source>Comptée comme payée</source>
        <translation>Contada como paga</translation>
    </message>
    <message>
        <source>Prévue</source>
        <translation>Prevista</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Capital avant</source>
        <translation>Capital anterior</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Capital restant</source>
        <translation>Capital restante</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Juros</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Prélèvement</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Tableau d’amortissement</source>
        <translation>Plano de amortização</translation>
    </message>
    <message>
        <source>Intérêts totaux</source>
        <translation>Juros totais</translation>
    </message>
    <message>
        <source>Coût de l’assurance</source>
        <translation>Custo do seguro</translation>
    </message>
    <message>
        <source>Total à payer</source>
        <translation>Total a pagar</translation>
    </message>
</context>
<context>
    <name>AssetHistoryDialog</name>
    <message>
        <source>Aucun historique de valorisation disponible pour cet actif.</source>
        <translation>Não há histórico de avaliações disponível para este ativo.</translation>
    </message>
    <message>
        <source>Depuis le début</source>
        <translation>Desde o início</translation>
    </message>
    <message>
        <source>Dernière valeur connue</source>
        <translation>Último valor conhecido</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Histórico parcial</translation>
    </message>
    <message>
        <source>Impossible de charger l’historique de cet actif.</source>
        <translation>Não foi possível carregar o histórico deste ativo.</translation>
    </message>
    <message>
        <source>Première valeur connue</source>
        <translation>Primeiro valor conhecido</translation>
    </message>
    <message>
        <source>Valeur constatée</source>
        <translation>Valor observado</translation>
    </message>
    <message>
        <source>Valeur suivie</source>
        <translation>Valor acompanhado</translation>
    </message>
    <message>
        <source>Variation de valeur</source>
        <translation>Variação do valor</translation>
    </message>
    <message>
        <source>Évolution de la valeur de l'actif</source>
        <translation>Evolução do valor do ativo</translation>
    </message>
</context>
<context>
    <name>LiabilityForm</name>
    <message>
        <source>Actif lié (facultatif)</source>
        <translation>Ativo associado (opcional)</translation>
    </message>
    <message>
        <source>Autre dette</source>
        <translation>Outra dívida</translation>
    </message>
    <message>
        <source>Crédit auto</source>
        <translation>Crédito automóvel</translation>
    </message>
    <message>
        <source>Crédit immobilier</source>
        <translation>Crédito à habitação</translation>
    </message>
    <message>
        <source>Date de début (facultative)</source>
        <translation>Data de início (opcional)</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Ex. Crédit auto</source>
        <translation>Ex.: Crédito automóvel</translation>
    </message>
    <message>
        <source>Montant initial (facultatif)</source>
        <translation>Montante inicial (opcional)</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Propriétaires</source>
        <translation>Titulares</translation>
    </message>
    <message>
        <source>Prêt personnel</source>
        <translation>Empréstimo pessoal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>LoanParametersForm</name>
    <message>
        <source>Anciennes conditions</source>
        <translation>Condições anteriores</translation>
    </message>
    <message>
        <source>Années</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>Assurance du crédit</source>
        <translation>Seguro do empréstimo</translation>
    </message>
    <message>
        <source>Assurance mensuelle</source>
        <translation>Seguro mensal</translation>
    </message>
    <message>
        <source>Assurance prévue</source>
        <translation>Seguro previsto</translation>
    </message>
    <message>
        <source>Banque / prêteur (facultatif)</source>
        <translation>Banco / credor (opcional)</translation>
    </message>
    <message>
        <source>Barème mensuel (montants séparés par ;)</source>
        <translation>Tabela mensal (valores separados por ponto e vírgula)</translation>
    </message>
    <message>
        <source>Barème évolutif</source>
        <translation>Tabela variável</translation>
    </message>
    <message>
        <source>Capital de référence</source>
        <translation>Capital de referência</translation>
    </message>
    <message>
        <source>Capital emprunté</source>
        <translation>Capital emprestado</translation>
    </message>
    <message>
        <source>Capital initial connu (facultatif)</source>
        <translation>Capital inicial conhecido (opcional)</translation>
    </message>
    <message>
        <source>Capital initial ou de référence</source>
        <translation>Capital inicial ou de referência</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Capital em dívida</translation>
    </message>
    <message>
        <source>Capital restant dû confirmé</source>
        <translation>Capital em dívida confirmado</translation>
    </message>
    <message>
        <source>Compte de prélèvement</source>
        <translation>Conta de débito</translation>
    </message>
    <message>
        <source>Compte et prélèvements</source>
        <translation>Conta e pagamentos</translation>
    </message>
    <message>
        <source>Coût de l’assurance</source>
        <translation>Custo do seguro</translation>
    </message>
    <message>
        <source>Crédit déjà en cours</source>
        <translation>Empréstimo em curso</translation>
    </message>
    <message>
        <source>Date de début du crédit</source>
        <translation>Data de início do empréstimo</translation>
    </message>
    <message>
        <source>Date de référence du capital</source>
        <translation>Data de referência do capital</translation>
    </message>
    <message>
        <source>Date d’effet de la modification</source>
        <translation>Data de entrada em vigor da alteração</translation>
    </message>
    <message>
        <source>Dernière échéance</source>
        <translation>Última prestação</translation>
    </message>
    <message>
        <source>Durée du crédit</source>
        <translation>Duração do empréstimo</translation>
    </message>
    <message>
        <source>Durée et taux</source>
        <translation>Duração e taxa</translation>
    </message>
    <message>
        <source>Durée restante</source>
        <translation>Duração restante</translation>
    </message>
    <message>
        <source>Début du calcul des intérêts</source>
        <translation>Início do cálculo de juros</translation>
    </message>
    <message>
        <source>Historique des conditions</source>
        <translation>Histórico de condições</translation>
    </message>
    <message>
        <source>Informations du crédit</source>
        <translation>Detalhes do crédito</translation>
    </message>
    <message>
        <source>Intérêts au prorata (Actual/365)</source>
        <translation>Juros proporcionais (Actual/365)</translation>
    </message>
    <message>
        <source>Intérêts de la première échéance</source>
        <translation>Juros da primeira prestação</translation>
    </message>
    <message>
        <source>Intérêts initiaux explicites</source>
        <translation>Juros iniciais explícitos</translation>
    </message>
    <message>
        <source>Intérêts totaux</source>
        <translation>Juros totais</translation>
    </message>
    <message>
        <source>Jour habituel de prélèvement</source>
        <translation>Dia habitual de pagamento</translation>
    </message>
    <message>
        <source>Masquer les options avancées</source>
        <translation>Ocultar opções avançadas</translation>
    </message>
    <message>
        <source>Mensualité hors assurance</source>
        <translation>Prestação mensal sem seguro</translation>
    </message>
    <message>
        <source>Mode d’assurance</source>
        <translation>Modalidade de seguro</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Montant mensuel fixe</source>
        <translation>Valor mensal fixo</translation>
    </message>
    <message>
        <source>Nom du crédit</source>
        <translation>Nome do crédito</translation>
    </message>
    <message>
        <source>Nouveau crédit</source>
        <translation>Novo empréstimo</translation>
    </message>
    <message>
        <source>Options avancées</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Paramètres du crédit invalides ou incohérents.</source>
        <translation>Condições do empréstimo inválidas ou incoerentes.</translation>
    </message>
    <message>
        <source>Première période</source>
        <translation>Primeiro período</translation>
    </message>
    <message>
        <source>Première échéance</source>
        <translation>Primeira prestação</translation>
    </message>
    <message>
        <source>Prochaine échéance</source>
        <translation>Próxima prestação</translation>
    </message>
    <message>
        <source>Prélèvement total</source>
        <translation>Pagamento total</translation>
    </message>
    <message>
        <source>Période normale</source>
        <translation>Período normal</translation>
    </message>
    <message>
        <source>Résumé calculé</source>
        <translation>Resumo calculado</translation>
    </message>
    <message>
        <source>Sans assurance</source>
        <translation>Sem seguro</translation>
    </message>
    <message>
        <source>Situation du crédit</source>
        <translation>Situação do empréstimo</translation>
    </message>
    <message>
        <source>Taux annuel (%)</source>
        <translation>Taxa anual (%)</translation>
    </message>
    <message>
        <source>Taux annuel d’assurance (%)</source>
        <translation>Taxa anual do seguro (%)</translation>
    </message>
    <message>
        <source>Taux sur capital initial</source>
        <translation>Taxa sobre capital inicial</translation>
    </message>
    <message>
        <source>Taux sur capital restant</source>
        <translation>Taxa sobre capital restante</translation>
    </message>
    <message>
        <source>Total à payer</source>
        <translation>Total a pagar</translation>
    </message>
    <message>
        <source>Unité de durée</source>
        <translation>Unidade de duração</translation>
    </message>
    <message>
        <source>Voir le tableau d’amortissement</source>
        <translation>Ver plano de amortização</translation>
    </message>
    <message>
        <source>● Courante · ○ Autre révision</source>
        <translation>● Atual · ○ Outra revisão</translation>
    </message>
</context>
<context>
    <name>MortgageEditor</name>
    <message>
        <source>Capital restant dû</source>
        <translation>Capital em dívida</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Data da avaliação</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>SimpleLoanForm</name>
    <message>
        <source>Activer l’échéance mensuelle</source>
        <translation>Ativar pagamento mensal</translation>
    </message>
    <message>
        <source>Banque / prêteur (facultatif)</source>
        <translation>Banco / credor (opcional)</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Capital em dívida</translation>
    </message>
    <message>
        <source>Compte de prélèvement</source>
        <translation>Conta de débito</translation>
    </message>
    <message>
        <source>Créer automatiquement l’échéance mensuelle</source>
        <translation>Criar automaticamente o pagamento mensal</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Data da avaliação</translation>
    </message>
    <message>
        <source>Durée (mois)</source>
        <translation>Prazo (meses)</translation>
    </message>
    <message>
        <source>Fin prévue</source>
        <translation>Fim previsto</translation>
    </message>
    <message>
        <source>Informations du crédit</source>
        <translation>Detalhes do crédito</translation>
    </message>
    <message>
        <source>Jour de prélèvement</source>
        <translation>Dia do débito</translation>
    </message>
    <message>
        <source>Les mensualités apparaîtront dans Échéances et dans la prévision du compte.</source>
        <translation>As prestações mensais surgirão em Pagamentos agendados e na previsão da conta.</translation>
    </message>
    <message>
        <source>Les modifications des remboursements s’appliquent aux échéances futures.</source>
        <translation>As alterações das prestações aplicam-se aos pagamentos futuros.</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Prestação mensal</translation>
    </message>
    <message>
        <source>Montant emprunté</source>
        <translation>Montante do empréstimo</translation>
    </message>
    <message>
        <source>Nom du crédit</source>
        <translation>Nome do crédito</translation>
    </message>
    <message>
        <source>Remboursement</source>
        <translation>Reembolso</translation>
    </message>
    <message>
        <source>Situation actuelle</source>
        <translation>Situação atual</translation>
    </message>
    <message>
        <source>Taux annuel (%) (facultatif)</source>
        <translation>Taxa anual (%) (opcional)</translation>
    </message>
    <message>
        <source>Échéance liée</source>
        <translation>Pagamento agendado associado</translation>
    </message>
    <message>
        <source>Échéance mensuelle</source>
        <translation>Prestação mensal</translation>
    </message>
</context>
<context>
    <name>BalanceTrendLegend</name>
    <message>
        <source>Solde positif</source>
        <translation>Saldo positivo</translation>
    </message>
    <message>
        <source>Solde négatif</source>
        <translation>Saldo negativo</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Histórico parcial.</translation>
    </message>
    <message>
        <source>Période en cours.</source>
        <translation>Período atual.</translation>
    </message>
</context>
<context>
    <name>CashBalanceSummary</name>
    <message>
        <source>Solde initial</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Solde final</source>
        <translation>Saldo final</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variação</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Histórico parcial.</translation>
    </message>
</context>
<context>
    <name>NetWorthSummary</name>
    <message>
        <source> actifs</source>
        <translation> ativos</translation>
    </message>
    <message>
        <source> comptes</source>
        <translation> contas</translation>
    </message>
    <message>
        <source> passifs</source>
        <translation> passivos</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Aujourd’hui · </source>
        <translation>Hoje · </translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Passivos</translation>
    </message>
    <message>
        <source>Valeur nette</source>
        <translation>Património líquido</translation>
    </message>
    <message>
        <source> actif</source>
        <translation> ativo</translation>
    </message>
    <message>
        <source> compte</source>
        <translation> conta</translation>
    </message>
    <message>
        <source> passif</source>
        <translation> passivo</translation>
    </message>
</context>
<context>
    <name>NetWorthTrendCard</name>
    <message>
        <source> · Fins de mois, puis aujourd’hui</source>
        <translation> · Fins de mês e hoje</translation>
    </message>
    <message>
        <source>Évolution de la valeur nette · 12 mois</source>
        <translation>Evolução do património líquido · 12 meses</translation>
    </message>
</context>
<context>
    <name>NetWorthCompositionCard</name>
    <message>
        <source>Actifs bruts</source>
        <translation>Ativos brutos</translation>
    </message>
    <message>
        <source>Composition du patrimoine</source>
        <translation>Composição do património</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Passivos</translation>
    </message>
</context>
<context>
    <name>SidebarNavItem</name>
    <message>
        <source>Ajoutez d’abord un utilisateur.</source>
        <translation>Adicione primeiro um utilizador.</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>Modifications non enregistrées</source>
        <translation>Alterações não guardadas</translation>
    </message>
    <message>
        <source>Ce que vous avez saisi dans l’éditeur n’est pas enregistré.</source>
        <translation>O que escreveu no editor não está guardado.</translation>
    </message>
    <message>
        <source>Continuer la modification</source>
        <translation>Continuar a editar</translation>
    </message>
    <message>
        <source>Abandonner les modifications</source>
        <translation>Descartar as alterações</translation>
    </message>
</context>
<context>
    <name>AccountDeleteDialog</name>
    <message>
        <source>Supprimer le compte "%1" ?</source>
        <translation>Eliminar a conta "%1"?</translation>
    </message>
    <message>
        <source>Le compte sera supprimé définitivement.</source>
        <translation>A conta será eliminada definitivamente.</translation>
    </message>
    <message>
        <source>Seuls les comptes sans historique ni dépendance peuvent être supprimés.</source>
        <translation>Apenas contas sem histórico ou dependências podem ser eliminadas.</translation>
    </message>
</context>
<context>
    <name>BudgetLineDeleteDialog</name>
    <message>
        <source>Supprimer la ligne du budget "%1" ?</source>
        <translation>Eliminar a linha do orçamento "%1"?</translation>
    </message>
    <message>
        <source>Les transactions et la catégorie ne seront pas supprimées.</source>
        <translation>As operações e a categoria serão mantidas.</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>MovementReversalDialog</name>
    <message>
        <source>Annuler ce mouvement ?</source>
        <translation>Anular este movimento?</translation>
    </message>
    <message>
        <source>Une contre-opération sera enregistrée.</source>
        <translation>Será registada uma operação inversa.</translation>
    </message>
    <message>
        <source>Conserver</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Confirmer l’annulation</source>
        <translation>Confirmar anulação</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
</context>
<context>
    <name>NetWorthDeleteDialog</name>
    <message>
        <source>Archiver l’actif "%1" ?</source>
        <translation>Arquivar o ativo "%1"?</translation>
    </message>
    <message>
        <source>Archiver le crédit immobilier "%1" ?</source>
        <translation>Arquivar o crédito à habitação "%1"?</translation>
    </message>
    <message>
        <source>Archiver le passif "%1" ?</source>
        <translation>Arquivar o passivo "%1"?</translation>
    </message>
    <message>
        <source>Supprimer l’actif "%1" ?</source>
        <translation>Eliminar o ativo "%1"?</translation>
    </message>
    <message>
        <source>Supprimer le crédit immobilier "%1" ?</source>
        <translation>Eliminar o crédito imobiliário "%1"?</translation>
    </message>
    <message>
        <source>Supprimer le passif "%1" ?</source>
        <translation>Eliminar o passivo "%1"?</translation>
    </message>
    <message>
        <source>Cet actif a des mouvements financiers : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.</source>
        <translation>Este ativo tem movimentos financeiros: não pode ser eliminado. Pode arquivá-lo: deixa então de contar nos totais e mantém o seu histórico.</translation>
    </message>
    <message>
        <source>Le passif "%1" est lié à cet actif : il ne peut pas être supprimé. Supprimez ou modifiez d’abord ce passif, ou archivez l’actif : il quitte alors les totaux et garde son historique.</source>
        <translation>O passivo "%1" está associado a este ativo: não pode ser eliminado. Elimine ou altere primeiro esse passivo, ou arquive o ativo: deixa então de contar nos totais e mantém o seu histórico.</translation>
    </message>
    <message>
        <source>Ce passif a des échéances déjà comptabilisées : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.</source>
        <translation>Este passivo tem prestações já registadas: não pode ser eliminado. Pode arquivá-lo: deixa então de contar nos totais e mantém o seu histórico.</translation>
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
    <message>
        <source>Archiver</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Supprimer définitivement</source>
        <translation>Eliminar permanentemente</translation>
    </message>
</context>
<context>
    <name>RuleDeleteDialog</name>
    <message>
        <source>Désactiver la règle ?</source>
        <translation>Desativar a regra?</translation>
    </message>
    <message>
        <source>Supprimer la règle ?</source>
        <translation>Eliminar a regra?</translation>
    </message>
    <message>
        <source>Cette échéance appartient à un crédit : elle sera désactivée et restera gérée depuis le crédit.</source>
        <translation>Este pagamento pertence a um crédito: será desativado e continuará a ser gerido a partir do crédito.</translation>
    </message>
    <message>
        <source>Les échéances déjà comptabilisées restent dans les transactions.</source>
        <translation>Os pagamentos já registados permanecem nas operações.</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Desativar regra</translation>
    </message>
    <message>
        <source>Supprimer la règle</source>
        <translation>Eliminar regra</translation>
    </message>
</context>
<context>
    <name>UserDeleteDialog</name>
    <message>
        <source>Supprimer cet utilisateur ?</source>
        <translation>Eliminar este utilizador?</translation>
    </message>
    <message>
        <source>"%1" sera retiré de la liste.</source>
        <translation>"%1" será removido da lista.</translation>
    </message>
    <message>
        <source>Un utilisateur lié à des comptes ou à des éléments de patrimoine ne peut pas être supprimé.</source>
        <translation>Não é possível eliminar um utilizador associado a contas ou bens.</translation>
    </message>
</context>
<context>
    <name>PartialHistoryNote</name>
    <message>
        <source>Historique partiel — ouverture sur la période : %1.</source>
        <translation>Histórico parcial — abertura no período: %1.</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>Chargement…</source>
        <translation>A carregar…</translation>
    </message>
</context>
<context>
    <name>MoreRowsFooter</name>
    <message>
        <source>Charger plus</source>
        <translation>Carregar mais</translation>
    </message>
</context>
</TS>
