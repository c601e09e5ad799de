<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr">
<context>
    <name>AccountHistoryView</name>
    <message>
        <source>Évolution du solde du compte</source>
        <translation>Evolución del saldo de la cuenta</translation>
    </message>
    <message>
        <source>Depuis le début</source>
        <translation>Desde el inicio</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Historial parcial</translation>
    </message>
    <message>
        <source>La liste Comptes inclut des écritures comptabilisées après aujourd’hui.</source>
        <translation>La lista de Cuentas incluye movimientos contabilizados con fecha posterior a hoy.</translation>
    </message>
    <message>
        <source>Impossible de charger l’historique du solde.</source>
        <translation>No se pudo cargar el historial del saldo.</translation>
    </message>
    <message>
        <source>Aucun historique disponible</source>
        <translation>No hay historial disponible</translation>
    </message>
    <message>
        <source>Premier solde connu</source>
        <translation>Primer saldo conocido</translation>
    </message>
    <message>
        <source>Dernier solde connu</source>
        <translation>Último saldo conocido</translation>
    </message>
    <message>
        <source>Variation du solde</source>
        <translation>Variación del saldo</translation>
    </message>
</context>
<context>
    <name>ReconciliationPanel</name>
    <message>
        <source>Rapprochement bancaire</source>
        <translation>Conciliación bancaria</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Date du relevé</source>
        <translation>Fecha del extracto</translation>
    </message>
    <message>
        <source>Solde indiqué par la banque</source>
        <translation>Saldo indicado por el banco</translation>
    </message>
    <message>
        <source>Calculer l’écart</source>
        <translation>Calcular diferencia</translation>
    </message>
    <message>
        <source>Solde Quillmoor</source>
        <translation>Saldo de Quillmoor</translation>
    </message>
    <message>
        <source>Solde banque</source>
        <translation>Saldo bancario</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Écart non nul, à corriger</source>
        <translation>Diferencia pendiente de corregir</translation>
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
        <translation>Cuenta</translation>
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
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Rapprochement</source>
        <translation>Conciliación</translation>
    </message>
    <message>
        <source>Solde</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Écart au %1</source>
        <translation>Diferencia al %1</translation>
    </message>
    <message>
        <source>Historique du solde</source>
        <translation>Historial del saldo</translation>
    </message>
    <message>
        <source>Total des comptes</source>
        <translation>Total de cuentas</translation>
    </message>
    <message>
        <source>comptes concernés</source>
        <translation>cuentas incluidas</translation>
    </message>
    <message>
        <source>compte concerné</source>
        <translation>cuenta incluida</translation>
    </message>
</context>
<context>
    <name>AccountsPage</name>
    <message>
        <source>Comptes</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Comptes financiers et soldes du foyer.</source>
        <translation>Cuentas y saldos financieros del hogar.</translation>
    </message>
    <message>
        <source>Rapprocher</source>
        <translation>Conciliar</translation>
    </message>
    <message>
        <source>Nouveau compte</source>
        <translation>Nueva cuenta</translation>
    </message>
    <message>
        <source>Un rapprochement confirmé ne correspond plus au solde : une opération datée avant ce rapprochement a été ajoutée, modifiée ou supprimée. Vérifiez les opérations du compte signalé.</source>
        <translation>Una conciliación confirmada ya no coincide con el saldo: se ha añadido, modificado o eliminado una operación con fecha anterior. Compruebe las operaciones de la cuenta señalada.</translation>
    </message>
    <message>
        <source>Aucun compte enregistré.</source>
        <translation>No hay cuentas registradas.</translation>
    </message>
</context>
<context>
    <name>AccountsErrorCard</name>
    <message>
        <source>Une erreur est survenue</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>AccountEditorPanel</name>
    <message>
        <source>Modifier le compte</source>
        <translation>Editar cuenta</translation>
    </message>
    <message>
        <source>Nouveau compte</source>
        <translation>Nueva cuenta</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nom du compte</source>
        <translation>Nombre de la cuenta</translation>
    </message>
    <message>
        <source>Ex. Compte courant</source>
        <translation>Ej. Cuenta corriente</translation>
    </message>
    <message>
        <source>Non renseigné</source>
        <translation>No indicado</translation>
    </message>
    <message>
        <source>Copier l&apos;IBAN</source>
        <translation>Copiar IBAN</translation>
    </message>
    <message>
        <source>Type de compte</source>
        <translation>Tipo de cuenta</translation>
    </message>
    <message>
        <source>Courant</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Épargne</source>
        <translation>Ahorro</translation>
    </message>
    <message>
        <source>Espèces</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Carte de crédit</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <source>Investissement</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Autre devise</source>
        <translation>Otra moneda</translation>
    </message>
    <message>
        <source>Code ISO à trois lettres</source>
        <translation>Código ISO de tres letras</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée après l’enregistrement d’opérations.</source>
        <translation>La moneda no se puede cambiar después de registrar operaciones.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée tant qu’un solde de départ est enregistré.</source>
        <translation>La moneda no se puede cambiar mientras haya un saldo inicial registrado.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée : un rapprochement a été confirmé sur ce compte.</source>
        <translation>La moneda ya no se puede cambiar: se ha confirmado una conciliación en esta cuenta.</translation>
    </message>
    <message>
        <source>La devise ne peut plus être modifiée : une échéance ou un prêt utilise ce compte.</source>
        <translation>La moneda ya no se puede cambiar: un pago programado o un préstamo usa esta cuenta.</translation>
    </message>
    <message>
        <source>Solde de départ</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Le solde de départ ne peut plus être modifié : un rapprochement confirme déjà le solde de ce compte.</source>
        <translation>El saldo inicial ya no se puede modificar: una conciliación ya confirma el saldo de esta cuenta.</translation>
    </message>
    <message>
        <source>Titulaires</source>
        <translation>Titulares</translation>
    </message>
    <message>
        <source>Supprimer le compte</source>
        <translation>Eliminar cuenta</translation>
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
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Modifier le solde de départ recalcule tous les soldes de ce compte depuis le %1.</source>
        <translation>Modificar el saldo inicial recalcula todos los saldos de esta cuenta desde el %1.</translation>
    </message>
    <message>
        <source>Modifier le solde de départ recalcule tous les soldes de ce compte. Il sera daté de la première opération du compte.</source>
        <translation>Modificar el saldo inicial recalcula todos los saldos de esta cuenta. Se fechará en la primera operación de la cuenta.</translation>
    </message>
    <message>
        <source>Si vous prévoyez d&apos;importer tout l&apos;historique du compte, adaptez le solde de départ pour éviter de compter deux fois les opérations.</source>
        <translation>Si tiene previsto importar todo el historial de la cuenta, ajuste el saldo inicial para evitar contar dos veces las operaciones.</translation>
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
<context>
    <name>StartupWindowRoot</name>
    <message>
        <source>Bienvenue !</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Choisissez comment commencer.</source>
        <translation>Elija cómo empezar.</translation>
    </message>
    <message>
        <source>Créer une base de données</source>
        <translation>Crear una base de datos</translation>
    </message>
    <message>
        <source>Commencer avec un nouveau fichier.</source>
        <translation>Empiece con un archivo nuevo.</translation>
    </message>
    <message>
        <source>Ouvrir une base existante</source>
        <translation>Abrir una base de datos existente</translation>
    </message>
    <message>
        <source>Continuer avec un fichier existant.</source>
        <translation>Continúe con un archivo existente.</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Importar una copia de seguridad</translation>
    </message>
    <message>
        <source>Restaurer un fichier .qmbackup ou une sauvegarde automatique.</source>
        <translation>Restaure un archivo .qmbackup o una copia de seguridad automática.</translation>
    </message>
</context>
<context>
    <name>StartupReturnButton</name>
    <message>
        <source>Retour à l’application</source>
        <translation>Volver a la aplicación</translation>
    </message>
</context>
<context>
    <name>StartupFileChooserHost</name>
    <message>
        <source>Créer une base de données</source>
        <translation>Crear una base de datos</translation>
    </message>
    <message>
        <source>Ouvrir une base existante</source>
        <translation>Abrir una base de datos existente</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Importar una copia de seguridad</translation>
    </message>
    <message>
        <source>Emplacement de la base restaurée</source>
        <translation>Ubicación de la base restaurada</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Crear</translation>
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
        <translation>Archivo protegido</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Déverrouiller</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Ouvrir un autre fichier</source>
        <translation>Abrir otro archivo</translation>
    </message>
</context>
<context>
    <name>UnlockErrorText</name>
    <message>
        <source>Mot de passe incorrect.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message>
        <source>Impossible de lire ce fichier.</source>
        <translation>No se puede leer este archivo.</translation>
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
        <translation>Carpeta superior</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Téléchargements</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Bases Quillmoor</source>
        <translation>Bases de Quillmoor</translation>
    </message>
</context>
<context>
    <name>FolderStateNotice</name>
    <message>
        <source>Aucun fichier compatible dans ce dossier.</source>
        <translation>No hay ningún archivo compatible en esta carpeta.</translation>
    </message>
</context>
<context>
    <name>FileNameField</name>
    <message>
        <source>Nom du fichier</source>
        <translation>Nombre del archivo</translation>
    </message>
</context>
<context>
    <name>BlockingOverlay</name>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CsvFileChooserHost</name>
    <message>
        <source>Choisir un fichier CSV local</source>
        <translation>Elegir un archivo CSV local</translation>
    </message>
</context>
<context>
    <name>BackupFileChooserHost</name>
    <message>
        <source>Créer une sauvegarde</source>
        <translation>Crear una copia de seguridad</translation>
    </message>
    <message>
        <source>Choisir une sauvegarde</source>
        <translation>Elegir una copia de seguridad</translation>
    </message>
</context>
<context>
    <name>ExportFileChooserHost</name>
    <message>
        <source>Exporter les transactions</source>
        <translation>Exportar movimientos</translation>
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
        <translation>Acciones</translation>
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
        <translation>Historial de valoraciones</translation>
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
        <translation>Contabilizar este vencimiento</translation>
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
        <translation>Eliminar definitivamente</translation>
    </message>
</context>
<context>
    <name>DialogCloseIcon</name>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Abrir calendario</translation>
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
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choisir le </source>
        <translation>Elegir </translation>
    </message>
    <message>
        <source>Aucun jour</source>
        <translation>Ningún día</translation>
    </message>
    <message>
        <source>Lu</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Ma</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Je</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>Ve</source>
        <translation>Vi</translation>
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
        <translation>%1 · otro mes</translation>
    </message>
    <message>
        <source>aucun événement</source>
        <translation>ningún evento</translation>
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
        <translation>Varias monedas</translation>
    </message>
</context>
<context>
    <name>CalendarEventRow</name>
    <message>
        <source>Échéance contractuelle</source>
        <translation>Vencimiento contractual</translation>
    </message>
</context>
<context>
    <name>CalendarDayDetail</name>
    <message>
        <source>Aucune opération financière pour cette date.</source>
        <translation>Ninguna operación financiera en esta fecha.</translation>
    </message>
</context>
<context>
    <name>FinancialCalendarMonthGrid</name>
    <message>
        <source>Mois précédent</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Lun</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Mer</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>Jeu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Ven</source>
        <translation>Vie</translation>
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
        <translation>+ Ingreso</translation>
    </message>
    <message>
        <source>− Dépense</source>
        <translation>− Gasto</translation>
    </message>
    <message>
        <source>◆ Crédit</source>
        <translation>◆ Hipoteca</translation>
    </message>
    <message>
        <source>↔ Virement</source>
        <translation>↔ Transferencia</translation>
    </message>
    <message>
        <source>× Annulé</source>
        <translation>× Cancelado</translation>
    </message>
    <message>
        <source>? Provenance à vérifier</source>
        <translation>? Verificar origen</translation>
    </message>
    <message>
        <source>¤ Plusieurs devises</source>
        <translation>¤ Varias monedas</translation>
    </message>
</context>
<context>
    <name>MortgagePaymentCorrectionSection</name>
    <message>
        <source>Modifier le paiement de crédit</source>
        <translation>Modificar el pago de la hipoteca</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Catégorie du paiement</source>
        <translation>Categoría del pago</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Total réellement payé</source>
        <translation>Total realmente pagado</translation>
    </message>
    <message>
        <source>Les modifications concernent uniquement cette opération. Le contrat et les prochaines échéances restent inchangés.</source>
        <translation>Los cambios afectan solo a este pago. El contrato y las próximas cuotas no se modifican.</translation>
    </message>
    <message>
        <source>Une valorisation ultérieure confirmée du crédit reste une référence inchangée.</source>
        <translation>Una valoración posterior confirmada del préstamo permanece como referencia sin cambios.</translation>
    </message>
</context>
<context>
    <name>OriginChoice</name>
    <message>
        <source>Provenance de la prévision</source>
        <translation>Origen de la previsión</translation>
    </message>
    <message>
        <source>Inconnue</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>Indépendante</source>
        <translation>Independiente</translation>
    </message>
    <message>
        <source>Liée à une échéance</source>
        <translation>Vinculada a un vencimiento</translation>
    </message>
    <message>
        <source>Date de l’échéance</source>
        <translation>Fecha del vencimiento</translation>
    </message>
    <message>
        <source>Chercher les échéances</source>
        <translation>Buscar vencimientos</translation>
    </message>
    <message>
        <source>Échéance à associer</source>
        <translation>Vencimiento que vincular</translation>
    </message>
    <message>
        <source>Confirmer la provenance</source>
        <translation>Confirmar origen</translation>
    </message>
</context>
<context>
    <name>SplitRow</name>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Supprimer la ventilation</source>
        <translation>Quitar desglose</translation>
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
        <translation>Desglosado</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Ventilation complète</source>
        <translation>Desglose completo</translation>
    </message>
</context>
<context>
    <name>TransactionCancellationDialog</name>
    <message>
        <source>Annuler ce paiement de crédit ?</source>
        <translation>¿Anular este pago de la hipoteca?</translation>
    </message>
    <message>
        <source>Annuler cette opération récurrente ?</source>
        <translation>¿Anular esta operación recurrente?</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Assurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Cette action annulera uniquement le paiement comptabilisé. Le contrat et les prochaines échéances resteront inchangés.</source>
        <translation>Esto anulará solo el pago contabilizado. El contrato y las próximas cuotas no se modificarán.</translation>
    </message>
    <message>
        <source>L&apos;opération ne comptera plus dans le solde ni les dépenses ou revenus. Son historique restera conservé et l&apos;échéance ne sera pas recréée.</source>
        <translation>La operación dejará de contar en el saldo, los gastos y los ingresos. Se conservará su historial y no se volverá a generar el vencimiento.</translation>
    </message>
    <message>
        <source>Confirmer l&apos;annulation</source>
        <translation>Confirmar anulación</translation>
    </message>
</context>
<context>
    <name>TransactionDeleteDialog</name>
    <message>
        <source>Supprimer cette transaction ?</source>
        <translation>¿Eliminar este movimiento?</translation>
    </message>
    <message>
        <source>Le virement et ses deux mouvements seront supprimés.</source>
        <translation>Se eliminarán la transferencia y sus dos movimientos.</translation>
    </message>
    <message>
        <source>Cette action supprimera définitivement cette opération.</source>
        <translation>Esta acción eliminará definitivamente esta operación.</translation>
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
        <translation>Editar movimiento</translation>
    </message>
    <message>
        <source>Nouvelle opération</source>
        <translation>Nueva operación</translation>
    </message>
    <message>
        <source>Modifier le virement</source>
        <translation>Editar transferencia</translation>
    </message>
    <message>
        <source>Nouveau virement</source>
        <translation>Nueva transferencia</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cette transaction provient d&apos;une règle récurrente. La modification de sa date ou de son montant concerne uniquement cette opération. Les prochaines échéances restent inchangées.</source>
        <translation>Este movimiento procede de una regla recurrente. Cambiar su fecha o importe solo afecta a esta operación. Los próximos vencimientos no cambian.</translation>
    </message>
    <message>
        <source>Cette opération liée nécessite un parcours de correction spécifique et reste protégée.</source>
        <translation>Esta operación vinculada requiere un proceso de corrección específico y sigue protegida.</translation>
    </message>
    <message>
        <source>Cette opération est protégée par un rapprochement confirmé. La correction directe est impossible.</source>
        <translation>Una conciliación confirmada protege esta operación. No se puede corregir directamente.</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Vers échéancier</source>
        <translation>A vencimientos</translation>
    </message>
    <message>
        <source>Créer une règle récurrente à partir de cette opération</source>
        <translation>Crear una regla recurrente a partir de esta operación</translation>
    </message>
    <message>
        <source>Annuler cette opération</source>
        <translation>Anular esta operación</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enregistrer la correction</source>
        <translation>Guardar corrección</translation>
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
        <translation>El formato regional seleccionado se aplicará al reiniciar.</translation>
    </message>
</context>
<context>
    <name>TransactionEditorForm</name>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Échéance initialement prévue</source>
        <translation>Vencimiento previsto inicialmente</translation>
    </message>
    <message>
        <source>Date de comptabilisation</source>
        <translation>Fecha de contabilización</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Libellé de l’opération</source>
        <translation>Concepto de la operación</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Suggérée d’après vos règles et opérations précédentes.</source>
        <translation>Sugerida según sus reglas y operaciones anteriores.</translation>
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
        <translation>Desgloses</translation>
    </message>
    <message>
        <source>Ajouter une ventilation</source>
        <translation>Añadir un desglose</translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Transactions — </source>
        <translation>Movimientos — </translation>
    </message>
    <message>
        <source>Toutes les opérations du foyer.</source>
        <translation>Todos los movimientos del hogar.</translation>
    </message>
    <message>
        <source>Opérations de ce compte.</source>
        <translation>Movimientos de esta cuenta.</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Virement</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Aucune transaction enregistrée.</source>
        <translation>No hay movimientos registrados.</translation>
    </message>
    <message>
        <source>Ajoutez votre première transaction pour commencer.</source>
        <translation>Añada su primer movimiento para empezar.</translation>
    </message>
</context>
<context>
    <name>TransactionsTable</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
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
        <translation>Tipo de transferencia</translation>
    </message>
    <message>
        <source>Entre deux comptes</source>
        <translation>Entre dos cuentas</translation>
    </message>
    <message>
        <source>Vers un actif financier</source>
        <translation>Hacia un activo financiero</translation>
    </message>
    <message>
        <source>Depuis un actif financier</source>
        <translation>Desde un activo financiero</translation>
    </message>
    <message>
        <source>Compte destinataire</source>
        <translation>Cuenta destinataria</translation>
    </message>
    <message>
        <source>Compte source</source>
        <translation>Cuenta de origen</translation>
    </message>
    <message>
        <source>Actif financier destinataire</source>
        <translation>Activo financiero de destino</translation>
    </message>
    <message>
        <source>Actif financier source</source>
        <translation>Activo financiero de origen</translation>
    </message>
    <message>
        <source>Utilisez uniquement un actif distinct des comptes déjà suivis.</source>
        <translation>Use solo un activo distinto de las cuentas ya registradas.</translation>
    </message>
    <message>
        <source>Aucun autre compte de même devise disponible.</source>
        <translation>No hay otra cuenta disponible en la misma moneda.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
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
        <translation>Copia de seguridad automática</translation>
    </message>
    <message>
        <source>Activée</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Dernière sauvegarde réussie</source>
        <translation>Última copia realizada</translation>
    </message>
    <message>
        <source>Aucune sauvegarde automatique vérifiée pour le moment.</source>
        <translation>Todavía no hay ninguna copia automática verificada.</translation>
    </message>
    <message>
        <source>Chaque jour, dans le dossier de la base · 10 dernières conservées</source>
        <translation>Cada día, en la carpeta de la base · se conservan las 10 últimas</translation>
    </message>
    <message>
        <source>Sauvegarder mes données</source>
        <translation>Hacer copia de mis datos</translation>
    </message>
    <message>
        <source>Les sauvegardes locales ne sont pas chiffrées. Conservez-les dans un emplacement privé.</source>
        <translation>Las copias locales no están cifradas. Guárdelas en un lugar privado.</translation>
    </message>
    <message>
        <source>Créer une sauvegarde</source>
        <translation>Crear una copia de seguridad</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>La restauration remplacera les données actuellement ouvertes.</source>
        <translation>La restauración sustituirá los datos abiertos.</translation>
    </message>
    <message>
        <source>Choisir une sauvegarde</source>
        <translation>Elegir una copia de seguridad</translation>
    </message>
    <message>
        <source>Un ancien journal de restauration sans destinataire identifié a été conservé. Aucune récupération automatique de ce journal n’a été effectuée.</source>
        <translation>Se ha conservado un registro de restauración antiguo sin destino identificado. No se ha recuperado automáticamente.</translation>
    </message>
    <message>
        <source>Sauvegarde automatique indisponible. Les sauvegardes précédentes sont conservées. Nouvelle tentative dans une heure.</source>
        <translation>Copia automática no disponible. Se conservan las copias anteriores. Nuevo intento en una hora.</translation>
    </message>
    <message>
        <source>Restaurer cette sauvegarde</source>
        <translation>Restaurar esta copia de seguridad</translation>
    </message>
</context>
<context>
    <name>BackupRestoreConfirmDialog</name>
    <message>
        <source>Restaurer cette sauvegarde ?</source>
        <translation>¿Restaurar esta copia de seguridad?</translation>
    </message>
    <message>
        <source>Les données actuelles seront remplacées.</source>
        <translation>Se sustituirán los datos actuales.</translation>
    </message>
    <message>
        <source>Une sauvegarde de secours sera créée automatiquement avant la restauration.</source>
        <translation>Se creará automáticamente una copia de seguridad antes de restaurar.</translation>
    </message>
    <message>
        <source>L’application sera fermée puis relancée automatiquement pour restaurer la base en toute sécurité.</source>
        <translation>La aplicación se cerrará y reiniciará automáticamente para restaurar la base de forma segura.</translation>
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
        <translation>Versión </translation>
    </message>
    <message>
        <source>Application locale de gestion des finances personnelles.</source>
        <translation>Aplicación local de finanzas personales.</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir le navigateur. Réessayez.</source>
        <translation>No se pudo abrir el navegador. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Les données sont conservées sur cet appareil.</source>
        <translation>Los datos se guardan en este dispositivo.</translation>
    </message>
</context>
<context>
    <name>AddUserForm</name>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Añadir un usuario</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nom de l&apos;utilisateur</source>
        <translation>Nombre del usuario</translation>
    </message>
    <message>
        <source>Ex. Orrin</source>
        <translation>Ej. Orrin</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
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
        <translation>Morado</translation>
    </message>
    <message>
        <source>Cuivre</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Thème</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Le thème sélectionné est restauré au prochain lancement.</source>
        <translation>El tema seleccionado se restaurará al iniciar de nuevo.</translation>
    </message>
</context>
<context>
    <name>FirstUserForm</name>
    <message>
        <source>Premier utilisateur</source>
        <translation>Primer usuario</translation>
    </message>
    <message>
        <source>Nom de l&apos;utilisateur</source>
        <translation>Nombre del usuario</translation>
    </message>
    <message>
        <source>Ex. Orrin</source>
        <translation>Ej. Orrin</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Añadir un usuario</translation>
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
        <translation>USD — Dólar estadounidense</translation>
    </message>
    <message>
        <source>GBP — Livre sterling</source>
        <translation>GBP — Libra esterlina</translation>
    </message>
    <message>
        <source>CHF — Franc suisse</source>
        <translation>CHF — Franco suizo</translation>
    </message>
    <message>
        <source>CAD — Dollar canadien</source>
        <translation>CAD — Dólar canadiense</translation>
    </message>
    <message>
        <source>BRL — Réal brésilien</source>
        <translation>BRL — Real brasileño</translation>
    </message>
    <message>
        <source>JPY — Yen japonais</source>
        <translation>JPY — Yen japonés</translation>
    </message>
    <message>
        <source>Mot de passe défini.</source>
        <translation>Contraseña definida.</translation>
    </message>
    <message>
        <source>Mot de passe modifié.</source>
        <translation>Contraseña cambiada.</translation>
    </message>
    <message>
        <source>Mot de passe supprimé.</source>
        <translation>Contraseña eliminada.</translation>
    </message>
    <message>
        <source>Gestion financière locale · données enregistrées sur cet appareil.</source>
        <translation>Gestión financiera local · datos guardados en este dispositivo.</translation>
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
        <translation>El formato regional seleccionado se aplicará al reiniciar.</translation>
    </message>
    <message>
        <source>Devise principale</source>
        <translation>Moneda principal</translation>
    </message>
    <message>
        <source>Fichier de données</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>Ouvrir un autre fichier</source>
        <translation>Abrir otro archivo</translation>
    </message>
    <message>
        <source>Mot de passe d’ouverture</source>
        <translation>Contraseña de apertura</translation>
    </message>
    <message>
        <source>Impossible de lire l’état du mot de passe d’ouverture.</source>
        <translation>No se puede leer el estado de la contraseña de apertura.</translation>
    </message>
    <message>
        <source>Ce fichier demande un mot de passe à l’ouverture.</source>
        <translation>Este archivo pide una contraseña al abrirse.</translation>
    </message>
    <message>
        <source>Aucun mot de passe : ce fichier s’ouvre directement.</source>
        <translation>Sin contraseña: este archivo se abre directamente.</translation>
    </message>
    <message>
        <source>Le mot de passe protège l’ouverture dans Quillmoor ; le fichier de données n’est pas chiffré. Un mot de passe oublié ne peut pas être récupéré.</source>
        <translation>La contraseña protege la apertura en Quillmoor; el archivo de datos no está cifrado. Una contraseña olvidada no se puede recuperar.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Définir un mot de passe</source>
        <translation>Definir una contraseña</translation>
    </message>
    <message>
        <source>Modifier le mot de passe</source>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <source>Supprimer le mot de passe</source>
        <translation>Eliminar la contraseña</translation>
    </message>
</context>
<context>
    <name>OpeningPasswordPanel</name>
    <message>
        <source>Le mot de passe doit contenir au moins 4 caractères.</source>
        <translation>La contraseña debe tener al menos 4 caracteres.</translation>
    </message>
    <message>
        <source>Le mot de passe est trop long (128 caractères maximum).</source>
        <translation>La contraseña es demasiado larga (128 caracteres como máximo).</translation>
    </message>
    <message>
        <source>La confirmation ne correspond pas.</source>
        <translation>La confirmación no coincide.</translation>
    </message>
    <message>
        <source>Le mot de passe actuel est incorrect.</source>
        <translation>La contraseña actual es incorrecta.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer le mot de passe.</source>
        <translation>No se puede guardar la contraseña.</translation>
    </message>
    <message>
        <source>Mot de passe actuel</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>Nouveau mot de passe</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirmer le mot de passe</source>
        <translation>Confirmar la contraseña</translation>
    </message>
    <message>
        <source>4 caractères minimum.</source>
        <translation>Mínimo 4 caracteres.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Supprimer le mot de passe</source>
        <translation>Eliminar la contraseña</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Utilisateurs</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importaciones</translation>
    </message>
    <message>
        <source>Sauvegardes</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Utilisateurs, catégories et préférences de l’application.</source>
        <translation>Usuarios, categorías y preferencias de la aplicación.</translation>
    </message>
    <message>
        <source>Ajoutez d’abord un utilisateur.</source>
        <translation>Añada primero un usuario.</translation>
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
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Añadir un usuario</translation>
    </message>
</context>
<context>
    <name>UsersSection</name>
    <message>
        <source>Les utilisateurs permettent d&apos;indiquer à qui appartiennent les comptes et les éléments de patrimoine.</source>
        <translation>Los usuarios indican a quién pertenecen las cuentas y los bienes.</translation>
    </message>
    <message>
        <source>Quillmoor nécessite au moins un utilisateur.</source>
        <translation>Quillmoor necesita al menos un usuario.</translation>
    </message>
</context>
<context>
    <name>UsersStatusBanner</name>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>ImportsSection</name>
    <message>
        <source>Importer des transactions CSV</source>
        <translation>Importar movimientos CSV</translation>
    </message>
    <message>
        <source>Compte cible</source>
        <translation>Cuenta de destino</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Aucun fichier sélectionné</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>Choisir un fichier</source>
        <translation>Elegir un archivo</translation>
    </message>
    <message>
        <source>Historique des imports</source>
        <translation>Historial de importaciones</translation>
    </message>
    <message>
        <source>Aucun import enregistré.</source>
        <translation>No hay importaciones registradas.</translation>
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
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Virgule</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>En-tête</source>
        <translation>Cabecera</translation>
    </message>
    <message>
        <source>Format de date</source>
        <translation>Formato de fecha</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Type de montant</source>
        <translation>Tipo de importe</translation>
    </message>
    <message>
        <source>Montant signé</source>
        <translation>Importe con signo</translation>
    </message>
    <message>
        <source>Débit / Crédit</source>
        <translation>Débito / Crédito</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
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
        <translation>Categoría (opcional)</translation>
    </message>
    <message>
        <source>Référence (facultative)</source>
        <translation>Referencia (opcional)</translation>
    </message>
    <message>
        <source>Analyser le fichier</source>
        <translation>Analizar archivo</translation>
    </message>
    <message>
        <source>Analyse…</source>
        <translation>Analizando…</translation>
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
        <translation>Orden supuesto: día antes que mes (ninguna fecha lo indica).</translation>
    </message>
    <message>
        <source>Ordre supposé : mois puis jour (aucune date ne le précise).</source>
        <translation>Orden supuesto: mes antes que día (ninguna fecha lo indica).</translation>
    </message>
</context>
<context>
    <name>ImportPreviewTable</name>
    <message>
        <source>Aperçu avant import</source>
        <translation>Vista previa de importación</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Importer 1 transaction</source>
        <translation>Importar 1 movimiento</translation>
    </message>
    <message>
        <source>Importer %1 transactions</source>
        <translation>Importar %1 movimientos</translation>
    </message>
</context>
<context>
    <name>ImportConfirmDialog</name>
    <message>
        <source>Importer uniquement les lignes valides ?</source>
        <translation>¿Importar solo las filas válidas?</translation>
    </message>
    <message>
        <source> transactions seront importées.</source>
        <translation> movimientos se importarán.</translation>
    </message>
    <message>
        <source>Importer les lignes valides</source>
        <translation>Importar filas válidas</translation>
    </message>
    <message>
        <source>1 transaction sera importée.</source>
        <translation>1 movimiento se importará.</translation>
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
        <translation> categorías predeterminadas · </translation>
    </message>
    <message>
        <source> au total · </source>
        <translation> en total · </translation>
    </message>
    <message>
        <source> dépenses · </source>
        <translation> gastos · </translation>
    </message>
    <message>
        <source> revenus</source>
        <translation> ingresos</translation>
    </message>
    <message>
        <source>Ajouter / synchroniser les catégories par défaut</source>
        <translation>Añadir o sincronizar categorías predeterminadas</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Revenus</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Règles automatiques</source>
        <translation>Reglas automáticas</translation>
    </message>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Añadir una categoría</translation>
    </message>
    <message>
        <source>Ajouter une sous-catégorie</source>
        <translation>Añadir una subcategoría</translation>
    </message>
    <message>
        <source> catégorie par défaut · </source>
        <translation> categoría predeterminada · </translation>
    </message>
    <message>
        <source> dépense · </source>
        <translation> gasto · </translation>
    </message>
    <message>
        <source> revenu</source>
        <translation> ingreso</translation>
    </message>
</context>
<context>
    <name>CategoryList</name>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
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
        <translation>Sin subcategorías</translation>
    </message>
</context>
<context>
    <name>CategoryEditorPanel</name>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Añadir una categoría</translation>
    </message>
    <message>
        <source>Modifier la catégorie</source>
        <translation>Editar categoría</translation>
    </message>
    <message>
        <source>Modifier la sous-catégorie</source>
        <translation>Editar subcategoría</translation>
    </message>
    <message>
        <source>Ajouter une sous-catégorie</source>
        <translation>Añadir una subcategoría</translation>
    </message>
    <message>
        <source>Nom de la catégorie</source>
        <translation>Nombre de la categoría</translation>
    </message>
    <message>
        <source>Nom de la sous-catégorie</source>
        <translation>Nombre de la subcategoría</translation>
    </message>
    <message>
        <source>Le type ne peut plus être modifié après utilisation.</source>
        <translation>El tipo no se puede cambiar después de usarlo.</translation>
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
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Ingreso</translation>
    </message>
</context>
<context>
    <name>CategoryDeletePanel</name>
    <message>
        <source>Supprimer la catégorie</source>
        <translation>Eliminar la categoría</translation>
    </message>
    <message>
        <source>Supprimer la sous-catégorie</source>
        <translation>Eliminar la subcategoría</translation>
    </message>
    <message>
        <source>Confirmer la suppression ?</source>
        <translation>¿Confirmar la eliminación?</translation>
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
        <translation>Una operación cuyo concepto contenga este texto recibe automáticamente la categoría elegida, tanto al introducirla como al importar un CSV. Las reglas tienen prioridad sobre el historial.</translation>
    </message>
    <message>
        <source>Le libellé contient… (ex. Carrefour)</source>
        <translation>El concepto contiene… (p. ej. Carrefour)</translation>
    </message>
    <message>
        <source>Ajouter la règle</source>
        <translation>Añadir regla</translation>
    </message>
    <message>
        <source>Le libellé contient</source>
        <translation>El concepto contiene</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Aucune règle pour l’instant.</source>
        <translation>Todavía no hay reglas.</translation>
    </message>
</context>
<context>
    <name>DashboardCategoryCard</name>
    <message>
        <source>Dépenses par catégorie · 31 jours</source>
        <translation>Gastos por categoría · 31 días</translation>
    </message>
    <message>
        <source>Aucune dépense comptabilisée.</source>
        <translation>No hay gastos contabilizados.</translation>
    </message>
</context>
<context>
    <name>DashboardCurrencyNote</name>
    <message>
        <source>Autres devises non affichées dans ce graphique.</source>
        <translation>Otras monedas no aparecen en este gráfico.</translation>
    </message>
</context>
<context>
    <name>DashboardDistributionCard</name>
    <message>
        <source>Répartition des comptes</source>
        <translation>Distribución de cuentas</translation>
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
        <translation>Ingresos y gastos · 31 días</translation>
    </message>
    <message>
        <source>Aucune opération comptabilisée.</source>
        <translation>No hay operaciones contabilizadas.</translation>
    </message>
</context>
<context>
    <name>DashboardIncomeExpenseChart</name>
    <message>
        <source>Revenus</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Gastos</translation>
    </message>
</context>
<context>
    <name>DashboardListCard</name>
    <message>
        <source>+%1 de plus</source>
        <translation>+%1 más</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Votre situation financière en un coup d’œil.</source>
        <translation>Sus finanzas de un vistazo.</translation>
    </message>
    <message>
        <source>À venir</source>
        <translation>Próximos</translation>
    </message>
    <message>
        <source>Échéances</source>
        <translation>Vencimientos</translation>
    </message>
    <message>
        <source>Aucune échéance prévue dans les 30 prochains jours.</source>
        <translation>No hay vencimientos en los próximos 30 días.</translation>
    </message>
    <message>
        <source>Budgets du mois</source>
        <translation>Presupuestos del mes</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <source>Aucun budget défini pour ce mois.</source>
        <translation>No hay presupuesto para este mes.</translation>
    </message>
    <message>
        <source>Solde des comptes</source>
        <translation>Saldos de cuentas</translation>
    </message>
    <message>
        <source>%1 compte</source>
        <translation>%1 cuenta</translation>
    </message>
    <message>
        <source>%1 comptes</source>
        <translation>%1 cuentas</translation>
    </message>
    <message>
        <source>Par devise</source>
        <translation>Por moneda</translation>
    </message>
    <message>
        <source>Comptabilisé</source>
        <translation>Contabilizado</translation>
    </message>
    <message>
        <source>Opérations prévues</source>
        <translation>Operaciones previstas</translation>
    </message>
    <message>
        <source>Dans les 30 prochains jours</source>
        <translation>En los próximos 30 días</translation>
    </message>
    <message>
        <source>Revenus · 31 jours</source>
        <translation>Ingresos · 31 días</translation>
    </message>
    <message>
        <source>Hors virements</source>
        <translation>Sin transferencias</translation>
    </message>
    <message>
        <source>Dépenses · 31 jours</source>
        <translation>Gastos · 31 días</translation>
    </message>
    <message>
        <source>Comptabilisées</source>
        <translation>Contabilizadas</translation>
    </message>
    <message>
        <source>Net · 31 jours</source>
        <translation>Neto · 31 días</translation>
    </message>
    <message>
        <source>Revenus moins dépenses</source>
        <translation>Ingresos menos gastos</translation>
    </message>
</context>
<context>
    <name>DashboardRecentCard</name>
    <message>
        <source>Activité récente</source>
        <translation>Actividad reciente</translation>
    </message>
    <message>
        <source>50 dernières opérations</source>
        <translation>Últimos 50 movimientos</translation>
    </message>
    <message>
        <source>Aucune opération enregistrée.</source>
        <translation>No hay operaciones registradas.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Analyse</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Historial parcial</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Évolution du solde revenus – dépenses</source>
        <translation>Evolución del saldo ingresos – gastos</translation>
    </message>
    <message>
        <source>Solde de la période</source>
        <translation>Saldo del período</translation>
    </message>
    <message>
        <source>Évolution de la trésorerie</source>
        <translation>Evolución de la tesorería</translation>
    </message>
    <message>
        <source>Répartition par catégorie</source>
        <translation>Distribución por categoría</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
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
        <translation>Últimos 5 años</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Año en curso</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Año anterior</translation>
    </message>
</context>
<context>
    <name>NetWorthPage</name>
    <message>
        <source>Gestion</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>Patrimoine</source>
        <translation>Patrimonio</translation>
    </message>
    <message>
        <source>Vue d’ensemble</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Suivez vos actifs, vos dettes et votre valeur nette.</source>
        <translation>Siga sus activos, deudas y patrimonio neto.</translation>
    </message>
    <message>
        <source>Aucun compte en %1</source>
        <translation>Ninguna cuenta en %1</translation>
    </message>
</context>
<context>
    <name>NetWorthOverview</name>
    <message>
        <source> ; les autres devises restent séparées dans les indicateurs et les graphiques.</source>
        <translation>; las demás divisas siguen separadas en los indicadores y los gráficos.</translation>
    </message>
    <message>
        <source>Aucun actif valorisé.</source>
        <translation>No hay activos valorados.</translation>
    </message>
    <message>
        <source>Aucun crédit immobilier.</source>
        <translation>No hay hipotecas.</translation>
    </message>
    <message>
        <source>Aucun passif enregistré.</source>
        <translation>No hay pasivos registrados.</translation>
    </message>
    <message>
        <source>Aucune valeur patrimoniale disponible.</source>
        <translation>No hay datos de patrimonio disponibles.</translation>
    </message>
    <message>
        <source>Crédits · </source>
        <translation>Préstamos · </translation>
    </message>
    <message>
        <source>Principaux actifs · </source>
        <translation>Activos principales · </translation>
    </message>
    <message>
        <source>Principaux passifs · </source>
        <translation>Pasivos principales · </translation>
    </message>
    <message>
        <source>Synthèses classées en </source>
        <translation>Resúmenes agrupados por </translation>
    </message>
    <message>
        <source>Aucun actif valorisé en %1.</source>
        <translation>No hay activos valorados en %1.</translation>
    </message>
    <message>
        <source>Aucun passif en %1.</source>
        <translation>No hay pasivos en %1.</translation>
    </message>
    <message>
        <source>Aucun crédit immobilier en %1.</source>
        <translation>No hay hipotecas en %1.</translation>
    </message>
</context>
<context>
    <name>NetWorthManagement</name>
    <message>
        <source> (archivé)</source>
        <translation> (archivado)</translation>
    </message>
    <message>
        <source> (soldé)</source>
        <translation> (liquidado)</translation>
    </message>
    <message>
        <source>+ Actif</source>
        <translation>+ Activo</translation>
    </message>
    <message>
        <source>+ Passif</source>
        <translation>+ Pasivo</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Aucun actif enregistré.</source>
        <translation>No hay activos registrados.</translation>
    </message>
    <message>
        <source>Aucun passif enregistré.</source>
        <translation>No hay pasivos registrados.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Fin prévue</source>
        <translation>Fin prevista</translation>
    </message>
    <message>
        <source>Gestion du patrimoine</source>
        <translation>Gestión del patrimonio</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Passif</source>
        <translation>Pasivo</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Pasivos</translation>
    </message>
    <message>
        <source>Propriétaire(s)</source>
        <translation>Titular(es)</translation>
    </message>
    <message>
        <source>Restant dû</source>
        <translation>Saldo pendiente</translation>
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
        <translation>Vencimiento</translation>
    </message>
</context>
<context>
    <name>NetWorthEditor</name>
    <message>
        <source>Archiver</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Créer l’actif</source>
        <translation>Crear activo</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nouvel actif</source>
        <translation>Nuevo activo</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Ajouter une valorisation</source>
        <translation>Añadir una valoración</translation>
    </message>
    <message>
        <source>Créer le passif</source>
        <translation>Crear pasivo</translation>
    </message>
    <message>
        <source>Enregistrement…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Enregistrer le crédit</source>
        <translation>Guardar préstamo</translation>
    </message>
    <message>
        <source>Modifier le crédit immobilier</source>
        <translation>Editar hipoteca</translation>
    </message>
    <message>
        <source>Nouveau passif</source>
        <translation>Nuevo pasivo</translation>
    </message>
    <message>
        <source>Valorisation de l’actif</source>
        <translation>Valoración del activo</translation>
    </message>
</context>
<context>
    <name>NewAssetForm</name>
    <message>
        <source>Actif financier</source>
        <translation>Activo financiero</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Bien précieux</source>
        <translation>Objeto de valor</translation>
    </message>
    <message>
        <source>Coût d’acquisition (facultatif)</source>
        <translation>Coste de adquisición (opcional)</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Fecha de valoración</translation>
    </message>
    <message>
        <source>Date d’acquisition (facultative)</source>
        <translation>Fecha de adquisición (opcional)</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>Ej. Casa</translation>
    </message>
    <message>
        <source>Immobilier</source>
        <translation>Inmuebles</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Propriétaires</source>
        <translation>Propietarios</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Valeur actuelle</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Véhicule</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>N'ajoutez pas ici un compte déjà suivi dans Comptes : sa valeur serait comptée deux fois.</source>
        <translation>No añada aquí una cuenta ya registrada en Cuentas: su valor se contaría dos veces.</translation>
    </message>
    <message>
        <source>Pour effectuer un premier virement, enregistrez une valorisation initiale datée, éventuellement à zéro.</source>
        <translation>Para hacer la primera transferencia, registre una valoración inicial con fecha, incluso de cero.</translation>
    </message>
    <message>
        <source>Valorisation initiale (facultative)</source>
        <translation>Valoración inicial (opcional)</translation>
    </message>
</context>
<context>
    <name>AssetValuationsForm</name>
    <message>
        <source>Annuler le mouvement</source>
        <translation>Anular movimiento</translation>
    </message>
    <message>
        <source>Aucun mouvement enregistré.</source>
        <translation>No hay movimientos registrados.</translation>
    </message>
    <message>
        <source>Aucune valorisation enregistrée.</source>
        <translation>No hay valoraciones registradas.</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Fecha de valoración</translation>
    </message>
    <message>
        <source>Historique des valorisations</source>
        <translation>Historial de valoraciones</translation>
    </message>
    <message>
        <source>Mouvements financiers</source>
        <translation>Movimientos financieros</translation>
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
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Dernière valorisation constatée</source>
        <translation>Última valoración registrada</translation>
    </message>
    <message>
        <source>Valeur suivie</source>
        <translation>Valor registrado</translation>
    </message>
</context>
<context>
    <name>BudgetStatusLegend</name>
    <message>
        <source>État du budget</source>
        <translation>Estado del presupuesto</translation>
    </message>
    <message>
        <source> limite atteinte</source>
        <translation> límite alcanzado</translation>
    </message>
    <message>
        <source> limites atteintes</source>
        <translation> límites alcanzados</translation>
    </message>
    <message>
        <source> à surveiller</source>
        <translation> a vigilar</translation>
    </message>
    <message>
        <source> dans les limites</source>
        <translation> dentro de los límites</translation>
    </message>
    <message>
        <source> dépassée</source>
        <translation> superado</translation>
    </message>
    <message>
        <source> dépassées</source>
        <translation> superados</translation>
    </message>
</context>
<context>
    <name>BudgetsEmptyState</name>
    <message>
        <source>Aucun budget défini pour ce mois.</source>
        <translation>No hay presupuesto para este mes.</translation>
    </message>
    <message>
        <source>Ajoutez une catégorie pour commencer à suivre vos dépenses.</source>
        <translation>Añada una categoría para empezar a controlar sus gastos.</translation>
    </message>
    <message>
        <source>Ajouter une catégorie</source>
        <translation>Añadir una categoría</translation>
    </message>
</context>
<context>
    <name>BudgetCategoryTable</name>
    <message>
        <source>Budget par catégorie</source>
        <translation>Presupuesto por categoría</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Dépensé</source>
        <translation>Gastado</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Dépassé</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Limite atteinte</source>
        <translation>Límite alcanzado</translation>
    </message>
    <message>
        <source>À surveiller</source>
        <translation>A vigilar</translation>
    </message>
    <message>
        <source>Dans les limites</source>
        <translation>Dentro de los límites</translation>
    </message>
</context>
<context>
    <name>BudgetLineDialog</name>
    <message>
        <source>Modifier le budget</source>
        <translation>Editar presupuesto</translation>
    </message>
    <message>
        <source>Définir un budget</source>
        <translation>Definir un presupuesto</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Catégorie principale</source>
        <translation>Categoría principal</translation>
    </message>
    <message>
        <source>Montant mensuel (</source>
        <translation>Importe mensual (</translation>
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
        <translation>Mes</translation>
    </message>
</context>
<context>
    <name>BudgetsPage</name>
    <message>
        <source>Budgets</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <source>Suivez vos dépenses par catégorie.</source>
        <translation>Controle sus gastos por categoría.</translation>
    </message>
    <message>
        <source>Mois précédent</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Mois suivant</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Mois courant</source>
        <translation>Mes actual</translation>
    </message>
    <message>
        <source>Dupliquer vers </source>
        <translation>Duplicar en </translation>
    </message>
    <message>
        <source>+ Catégorie</source>
        <translation>+ Categoría</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Prévu ce mois</source>
        <translation>Previsto este mes</translation>
    </message>
    <message>
        <source>Dépensé</source>
        <translation>Gastado</translation>
    </message>
    <message>
        <source>Opérations comptabilisées</source>
        <translation>Operaciones contabilizadas</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Budget dépassé</source>
        <translation>Presupuesto superado</translation>
    </message>
    <message>
        <source>Disponible</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Utilisé</source>
        <translation>Utilizado</translation>
    </message>
    <message>
        <source>Du budget total</source>
        <translation>Del presupuesto total</translation>
    </message>
</context>
<context>
    <name>ForecastPanel</name>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Horizonte</translation>
    </message>
    <message>
        <source>Prévision de trésorerie</source>
        <translation>Previsión de tesorería</translation>
    </message>
    <message>
        <source>30 jours</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>60 jours</source>
        <translation>60 días</translation>
    </message>
    <message>
        <source>90 jours</source>
        <translation>90 días</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Solde actuel</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <source>Comptabilisé à aujourd’hui</source>
        <translation>Contabilizado hasta hoy</translation>
    </message>
    <message>
        <source>Entrées prévues</source>
        <translation>Entradas previstas</translation>
    </message>
    <message>
        <source>Planifiées et récurrentes</source>
        <translation>Planificadas y recurrentes</translation>
    </message>
    <message>
        <source>Sorties prévues</source>
        <translation>Salidas previstas</translation>
    </message>
    <message>
        <source>Solde projeté</source>
        <translation>Saldo previsto</translation>
    </message>
    <message>
        <source>À la fin de l’horizon</source>
        <translation>Al final del horizonte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Solde après opération</source>
        <translation>Saldo tras la operación</translation>
    </message>
    <message>
        <source>Aucun flux futur sur cette période.</source>
        <translation>No hay flujos futuros en este período.</translation>
    </message>
</context>
<context>
    <name>PostOccurrenceDialog</name>
    <message>
        <source>Comptabiliser cette échéance ?</source>
        <translation>¿Contabilizar este vencimiento?</translation>
    </message>
    <message>
        <source>Compte débité</source>
        <translation>Cuenta debitada</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Capital restant dû actuel</source>
        <translation>Capital pendiente actual</translation>
    </message>
    <message>
        <source>Capital restant dû après comptabilisation</source>
        <translation>Capital pendiente tras contabilizar</translation>
    </message>
    <message>
        <source>Capital remboursé</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Assurance et frais</source>
        <translation>Seguro y gastos</translation>
    </message>
    <message>
        <source>Cette échéance est déjà comptée comme payée selon le plan dans le capital restant dû : la comptabiliser enregistre le prélèvement de la banque, sans changer ce capital.</source>
        <translation>Esta cuota ya se cuenta como pagada según el plan en el capital pendiente: contabilizarla registra el cargo del banco, sin cambiar ese capital.</translation>
    </message>
    <message>
        <source>Mode simplifié : la mensualité est entièrement déduite du capital restant dû.</source>
        <translation>Modo simplificado: la cuota se descuenta íntegramente del capital pendiente.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Comptabilisation…</source>
        <translation>Contabilizando…</translation>
    </message>
    <message>
        <source>Comptabiliser</source>
        <translation>Contabilizar</translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Compte crédité</source>
        <translation>Cuenta abonada</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>RecurringRulesCard</name>
    <message>
        <source>Activer la règle</source>
        <translation>Activar regla</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Desactivar regla</translation>
    </message>
    <message>
        <source>Règle "%1" activée.</source>
        <translation>Regla "%1" activada.</translation>
    </message>
    <message>
        <source>Règle "%1" désactivée.</source>
        <translation>Regla "%1" desactivada.</translation>
    </message>
    <message>
        <source>Règles récurrentes</source>
        <translation>Reglas recurrentes</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Aucune règle récurrente.</source>
        <translation>No hay reglas recurrentes.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPanel</name>
    <message>
        <source>Nouvelle échéance</source>
        <translation>Nuevo vencimiento</translation>
    </message>
    <message>
        <source>Modifier le virement récurrent</source>
        <translation>Editar transferencia recurrente</translation>
    </message>
    <message>
        <source>Modifier l’échéance</source>
        <translation>Editar vencimiento</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Opération</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Virement</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Loyer</source>
        <translation>Alquiler</translation>
    </message>
    <message>
        <source>Compte source</source>
        <translation>Cuenta de origen</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Compte destination</source>
        <translation>Cuenta de destino</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Dépense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Revenu</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Catégorie (facultative)</source>
        <translation>Categoría (opcional)</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Hebdomadaire</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Mensuelle</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Annuelle</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Date de fin (facultative)</source>
        <translation>Fecha de fin (opcional)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Les modifications s’appliqueront aux prochaines échéances.</source>
        <translation>Los cambios se aplicarán a los próximos vencimientos.</translation>
    </message>
    <message>
        <source>Supprimer la règle</source>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Desactivar regla</translation>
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
        <translation>Vencimientos</translation>
    </message>
    <message>
        <source>Gérez les règles récurrentes et consultez les prochaines prévisions.</source>
        <translation>Gestione las reglas recurrentes y consulte las próximas previsiones.</translation>
    </message>
    <message>
        <source>Liste des échéances</source>
        <translation>Lista de vencimientos</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>+ Nouvelle échéance</source>
        <translation>+ Nuevo vencimiento</translation>
    </message>
</context>
<context>
    <name>UpcomingPaymentsCard</name>
    <message>
        <source>Échéances passées et à venir · 90 jours</source>
        <translation>Vencimientos pasados y próximos · 90 días</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Libellé</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Aucune échéance à venir.</source>
        <translation>No hay próximos vencimientos.</translation>
    </message>
</context>
<context>
    <name>AccountsBalanceChartPanel</name>
    <message>
        <source>Évolution des comptes</source>
        <translation>Evolución de las cuentas</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Historial parcial</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moneda</translation>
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
        <translation>Últimos 5 años</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Año en curso</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Año anterior</translation>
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
        <translation>Variación</translation>
    </message>
</context>
<context>
    <name>CategoryBreakdownView</name>
    <message>
        <source>Répartition des dépenses</source>
        <translation>Distribución de gastos</translation>
    </message>
    <message>
        <source>Répartition des revenus</source>
        <translation>Distribución de ingresos</translation>
    </message>
</context>
<context>
    <name>BreakdownDonutFallback</name>
    <message>
        <source>Répartition circulaire indisponible : corrections négatives.</source>
        <translation>Gráfico circular no disponible: correcciones negativas.</translation>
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
        <translation>Últimos 5 años</translation>
    </message>
    <message>
        <source>Année en cours</source>
        <translation>Año en curso</translation>
    </message>
    <message>
        <source>Année précédente</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Sous-catégorie</source>
        <translation>Subcategoría</translation>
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
        <translation>Período en curso.</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Historial parcial.</translation>
    </message>
</context>
<context>
    <name>CategoryTrendsView</name>
    <message>
        <source>Évolution des dépenses</source>
        <translation>Evolución de los gastos</translation>
    </message>
    <message>
        <source>Évolution des revenus</source>
        <translation>Evolución de los ingresos</translation>
    </message>
    <message>
        <source>Dépenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Revenus</source>
        <translation>Ingresos</translation>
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
        <translation>Contada como pagada</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Intérêts</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Prélèvement</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Tableau d’amortissement</source>
        <translation>Tabla de amortización</translation>
    </message>
    <message>
        <source>Intérêts totaux</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Coût de l’assurance</source>
        <translation>Coste del seguro</translation>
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
        <translation>No hay historial de valoraciones disponible para este activo.</translation>
    </message>
    <message>
        <source>Depuis le début</source>
        <translation>Desde el inicio</translation>
    </message>
    <message>
        <source>Dernière valeur connue</source>
        <translation>Último valor conocido</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Historique partiel</source>
        <translation>Historial parcial</translation>
    </message>
    <message>
        <source>Impossible de charger l’historique de cet actif.</source>
        <translation>No se pudo cargar el historial de este activo.</translation>
    </message>
    <message>
        <source>Première valeur connue</source>
        <translation>Primer valor conocido</translation>
    </message>
    <message>
        <source>Valeur constatée</source>
        <translation>Valor observado</translation>
    </message>
    <message>
        <source>Valeur suivie</source>
        <translation>Valor registrado</translation>
    </message>
    <message>
        <source>Variation de valeur</source>
        <translation>Variación del valor</translation>
    </message>
    <message>
        <source>Évolution de la valeur de l'actif</source>
        <translation>Evolución del valor del activo</translation>
    </message>
</context>
<context>
    <name>LiabilityForm</name>
    <message>
        <source>Actif lié (facultatif)</source>
        <translation>Activo vinculado (opcional)</translation>
    </message>
    <message>
        <source>Autre dette</source>
        <translation>Otra deuda</translation>
    </message>
    <message>
        <source>Crédit auto</source>
        <translation>Préstamo de coche</translation>
    </message>
    <message>
        <source>Crédit immobilier</source>
        <translation>Hipoteca</translation>
    </message>
    <message>
        <source>Date de début (facultative)</source>
        <translation>Fecha de inicio (opcional)</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Ex. Crédit auto</source>
        <translation>Ej. Préstamo de coche</translation>
    </message>
    <message>
        <source>Montant initial (facultatif)</source>
        <translation>Importe inicial (opcional)</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Propriétaires</source>
        <translation>Titulares</translation>
    </message>
    <message>
        <source>Prêt personnel</source>
        <translation>Préstamo personal</translation>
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
        <translation>Condiciones anteriores</translation>
    </message>
    <message>
        <source>Années</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Assurance du crédit</source>
        <translation>Seguro del préstamo</translation>
    </message>
    <message>
        <source>Assurance mensuelle</source>
        <translation>Seguro mensual</translation>
    </message>
    <message>
        <source>Assurance prévue</source>
        <translation>Seguro previsto</translation>
    </message>
    <message>
        <source>Banque / prêteur (facultatif)</source>
        <translation>Banco / prestamista (opcional)</translation>
    </message>
    <message>
        <source>Barème mensuel (montants séparés par ;)</source>
        <translation>Tabla mensual (importes separados por punto y coma)</translation>
    </message>
    <message>
        <source>Barème évolutif</source>
        <translation>Tabla variable</translation>
    </message>
    <message>
        <source>Capital de référence</source>
        <translation>Capital de referencia</translation>
    </message>
    <message>
        <source>Capital emprunté</source>
        <translation>Capital prestado</translation>
    </message>
    <message>
        <source>Capital initial connu (facultatif)</source>
        <translation>Capital inicial conocido (opcional)</translation>
    </message>
    <message>
        <source>Capital initial ou de référence</source>
        <translation>Capital inicial o de referencia</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Capital restant dû confirmé</source>
        <translation>Capital pendiente confirmado</translation>
    </message>
    <message>
        <source>Compte de prélèvement</source>
        <translation>Cuenta de cargo</translation>
    </message>
    <message>
        <source>Compte et prélèvements</source>
        <translation>Cuenta y pagos</translation>
    </message>
    <message>
        <source>Coût de l’assurance</source>
        <translation>Coste del seguro</translation>
    </message>
    <message>
        <source>Crédit déjà en cours</source>
        <translation>Préstamo en curso</translation>
    </message>
    <message>
        <source>Date de début du crédit</source>
        <translation>Fecha de inicio del préstamo</translation>
    </message>
    <message>
        <source>Date de référence du capital</source>
        <translation>Fecha de referencia del capital</translation>
    </message>
    <message>
        <source>Date d’effet de la modification</source>
        <translation>Fecha de efecto del cambio</translation>
    </message>
    <message>
        <source>Dernière échéance</source>
        <translation>Última cuota</translation>
    </message>
    <message>
        <source>Durée du crédit</source>
        <translation>Duración del préstamo</translation>
    </message>
    <message>
        <source>Durée et taux</source>
        <translation>Duración y tipo</translation>
    </message>
    <message>
        <source>Durée restante</source>
        <translation>Duración restante</translation>
    </message>
    <message>
        <source>Début du calcul des intérêts</source>
        <translation>Inicio del cálculo de intereses</translation>
    </message>
    <message>
        <source>Historique des conditions</source>
        <translation>Historial de condiciones</translation>
    </message>
    <message>
        <source>Informations du crédit</source>
        <translation>Detalles del préstamo</translation>
    </message>
    <message>
        <source>Intérêts au prorata (Actual/365)</source>
        <translation>Intereses prorrateados (Actual/365)</translation>
    </message>
    <message>
        <source>Intérêts de la première échéance</source>
        <translation>Intereses de la primera cuota</translation>
    </message>
    <message>
        <source>Intérêts initiaux explicites</source>
        <translation>Intereses iniciales explícitos</translation>
    </message>
    <message>
        <source>Intérêts totaux</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Jour habituel de prélèvement</source>
        <translation>Día habitual de pago</translation>
    </message>
    <message>
        <source>Masquer les options avancées</source>
        <translation>Ocultar opciones avanzadas</translation>
    </message>
    <message>
        <source>Mensualité hors assurance</source>
        <translation>Cuota mensual sin seguro</translation>
    </message>
    <message>
        <source>Mode d’assurance</source>
        <translation>Modalidad de seguro</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Montant mensuel fixe</source>
        <translation>Importe mensual fijo</translation>
    </message>
    <message>
        <source>Nom du crédit</source>
        <translation>Nombre del préstamo</translation>
    </message>
    <message>
        <source>Nouveau crédit</source>
        <translation>Nuevo préstamo</translation>
    </message>
    <message>
        <source>Options avancées</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Paramètres du crédit invalides ou incohérents.</source>
        <translation>Condiciones del préstamo inválidas o incoherentes.</translation>
    </message>
    <message>
        <source>Première période</source>
        <translation>Primer período</translation>
    </message>
    <message>
        <source>Première échéance</source>
        <translation>Primera cuota</translation>
    </message>
    <message>
        <source>Prochaine échéance</source>
        <translation>Próxima cuota</translation>
    </message>
    <message>
        <source>Prélèvement total</source>
        <translation>Pago total</translation>
    </message>
    <message>
        <source>Période normale</source>
        <translation>Período normal</translation>
    </message>
    <message>
        <source>Résumé calculé</source>
        <translation>Resumen calculado</translation>
    </message>
    <message>
        <source>Sans assurance</source>
        <translation>Sin seguro</translation>
    </message>
    <message>
        <source>Situation du crédit</source>
        <translation>Situación del préstamo</translation>
    </message>
    <message>
        <source>Taux annuel (%)</source>
        <translation>Tipo anual (%)</translation>
    </message>
    <message>
        <source>Taux annuel d’assurance (%)</source>
        <translation>Tasa anual del seguro (%)</translation>
    </message>
    <message>
        <source>Taux sur capital initial</source>
        <translation>Tasa sobre capital inicial</translation>
    </message>
    <message>
        <source>Taux sur capital restant</source>
        <translation>Tasa sobre capital pendiente</translation>
    </message>
    <message>
        <source>Total à payer</source>
        <translation>Total a pagar</translation>
    </message>
    <message>
        <source>Unité de durée</source>
        <translation>Unidad de duración</translation>
    </message>
    <message>
        <source>Voir le tableau d’amortissement</source>
        <translation>Ver tabla de amortización</translation>
    </message>
    <message>
        <source>● Courante · ○ Autre révision</source>
        <translation>● Actual · ○ Otra revisión</translation>
    </message>
</context>
<context>
    <name>MortgageEditor</name>
    <message>
        <source>Capital restant dû</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Fecha de valoración</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>SimpleLoanForm</name>
    <message>
        <source>Activer l’échéance mensuelle</source>
        <translation>Activar vencimiento mensual</translation>
    </message>
    <message>
        <source>Banque / prêteur (facultatif)</source>
        <translation>Banco / prestamista (opcional)</translation>
    </message>
    <message>
        <source>Capital restant dû</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Compte de prélèvement</source>
        <translation>Cuenta de cargo</translation>
    </message>
    <message>
        <source>Créer automatiquement l’échéance mensuelle</source>
        <translation>Crear el vencimiento mensual automáticamente</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Date de valorisation</source>
        <translation>Fecha de valoración</translation>
    </message>
    <message>
        <source>Durée (mois)</source>
        <translation>Plazo (meses)</translation>
    </message>
    <message>
        <source>Fin prévue</source>
        <translation>Fin prevista</translation>
    </message>
    <message>
        <source>Informations du crédit</source>
        <translation>Detalles del préstamo</translation>
    </message>
    <message>
        <source>Jour de prélèvement</source>
        <translation>Día del cargo</translation>
    </message>
    <message>
        <source>Les mensualités apparaîtront dans Échéances et dans la prévision du compte.</source>
        <translation>Las cuotas mensuales aparecerán en Vencimientos y en la previsión de la cuenta.</translation>
    </message>
    <message>
        <source>Les modifications des remboursements s’appliquent aux échéances futures.</source>
        <translation>Los cambios en los pagos se aplican a los próximos vencimientos.</translation>
    </message>
    <message>
        <source>Mensualité</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Montant emprunté</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Nom du crédit</source>
        <translation>Nombre del préstamo</translation>
    </message>
    <message>
        <source>Remboursement</source>
        <translation>Reembolso</translation>
    </message>
    <message>
        <source>Situation actuelle</source>
        <translation>Situación actual</translation>
    </message>
    <message>
        <source>Taux annuel (%) (facultatif)</source>
        <translation>Tipo anual (%) (opcional)</translation>
    </message>
    <message>
        <source>Échéance liée</source>
        <translation>Vencimiento vinculado</translation>
    </message>
    <message>
        <source>Échéance mensuelle</source>
        <translation>Cuota mensual</translation>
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
        <translation>Historial parcial.</translation>
    </message>
    <message>
        <source>Période en cours.</source>
        <translation>Período en curso.</translation>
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
        <translation>Variación</translation>
    </message>
    <message>
        <source>Historique partiel.</source>
        <translation>Historial parcial.</translation>
    </message>
</context>
<context>
    <name>NetWorthSummary</name>
    <message>
        <source> actifs</source>
        <translation> activos</translation>
    </message>
    <message>
        <source> comptes</source>
        <translation> cuentas</translation>
    </message>
    <message>
        <source> passifs</source>
        <translation> pasivos</translation>
    </message>
    <message>
        <source>Actifs</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Aujourd’hui · </source>
        <translation>Hoy · </translation>
    </message>
    <message>
        <source>Comptes</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Pasivos</translation>
    </message>
    <message>
        <source>Valeur nette</source>
        <translation>Patrimonio neto</translation>
    </message>
    <message>
        <source> actif</source>
        <translation> activo</translation>
    </message>
    <message>
        <source> compte</source>
        <translation> cuenta</translation>
    </message>
    <message>
        <source> passif</source>
        <translation> pasivo</translation>
    </message>
</context>
<context>
    <name>NetWorthTrendCard</name>
    <message>
        <source> · Fins de mois, puis aujourd’hui</source>
        <translation> · Finales de mes y hoy</translation>
    </message>
    <message>
        <source>Évolution de la valeur nette · 12 mois</source>
        <translation>Evolución del patrimonio neto · 12 meses</translation>
    </message>
</context>
<context>
    <name>NetWorthCompositionCard</name>
    <message>
        <source>Actifs bruts</source>
        <translation>Activos brutos</translation>
    </message>
    <message>
        <source>Composition du patrimoine</source>
        <translation>Composición del patrimonio</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Passifs</source>
        <translation>Pasivos</translation>
    </message>
</context>
<context>
    <name>SidebarNavItem</name>
    <message>
        <source>Ajoutez d’abord un utilisateur.</source>
        <translation>Añada primero un usuario.</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>Modifications non enregistrées</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Ce que vous avez saisi dans l’éditeur n’est pas enregistré.</source>
        <translation>Lo que ha escrito en el editor no está guardado.</translation>
    </message>
    <message>
        <source>Continuer la modification</source>
        <translation>Seguir editando</translation>
    </message>
    <message>
        <source>Abandonner les modifications</source>
        <translation>Descartar los cambios</translation>
    </message>
</context>
<context>
    <name>AccountDeleteDialog</name>
    <message>
        <source>Supprimer le compte "%1" ?</source>
        <translation>¿Eliminar la cuenta "%1"?</translation>
    </message>
    <message>
        <source>Le compte sera supprimé définitivement.</source>
        <translation>La cuenta se eliminará definitivamente.</translation>
    </message>
    <message>
        <source>Seuls les comptes sans historique ni dépendance peuvent être supprimés.</source>
        <translation>Solo se pueden eliminar cuentas sin historial ni dependencias.</translation>
    </message>
</context>
<context>
    <name>BudgetLineDeleteDialog</name>
    <message>
        <source>Supprimer la ligne du budget "%1" ?</source>
        <translation>¿Eliminar la línea del presupuesto "%1"?</translation>
    </message>
    <message>
        <source>Les transactions et la catégorie ne seront pas supprimées.</source>
        <translation>Los movimientos y la categoría se conservarán.</translation>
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
        <translation>¿Anular este movimiento?</translation>
    </message>
    <message>
        <source>Une contre-opération sera enregistrée.</source>
        <translation>Se registrará una operación inversa.</translation>
    </message>
    <message>
        <source>Conserver</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Confirmer l’annulation</source>
        <translation>Confirmar anulación</translation>
    </message>
    <message>
        <source>Compte</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>NetWorthDeleteDialog</name>
    <message>
        <source>Archiver l’actif "%1" ?</source>
        <translation>¿Archivar el activo "%1"?</translation>
    </message>
    <message>
        <source>Archiver le crédit immobilier "%1" ?</source>
        <translation>¿Archivar la hipoteca "%1"?</translation>
    </message>
    <message>
        <source>Archiver le passif "%1" ?</source>
        <translation>¿Archivar el pasivo "%1"?</translation>
    </message>
    <message>
        <source>Supprimer l’actif "%1" ?</source>
        <translation>¿Eliminar el activo "%1"?</translation>
    </message>
    <message>
        <source>Supprimer le crédit immobilier "%1" ?</source>
        <translation>¿Eliminar la hipoteca "%1"?</translation>
    </message>
    <message>
        <source>Supprimer le passif "%1" ?</source>
        <translation>¿Eliminar el pasivo "%1"?</translation>
    </message>
    <message>
        <source>Cet actif a des mouvements financiers : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.</source>
        <translation>Este activo tiene movimientos financieros: no se puede eliminar. Puede archivarlo: deja entonces de contar en los totales y conserva su historial.</translation>
    </message>
    <message>
        <source>Le passif "%1" est lié à cet actif : il ne peut pas être supprimé. Supprimez ou modifiez d’abord ce passif, ou archivez l’actif : il quitte alors les totaux et garde son historique.</source>
        <translation>El pasivo "%1" está vinculado a este activo: no se puede eliminar. Elimine o modifique antes ese pasivo, o archive el activo: deja entonces de contar en los totales y conserva su historial.</translation>
    </message>
    <message>
        <source>Ce passif a des échéances déjà comptabilisées : il ne peut pas être supprimé. Vous pouvez l’archiver : il quitte alors les totaux et garde son historique.</source>
        <translation>Este pasivo tiene cuotas ya contabilizadas: no se puede eliminar. Puede archivarlo: deja entonces de contar en los totales y conserva su historial.</translation>
    </message>
    <message>
        <source>L’actif et son historique de valorisation seront supprimés définitivement.</source>
        <translation>El activo y su historial de valoraciones se eliminarán definitivamente.</translation>
    </message>
    <message>
        <source>Le passif, son historique de valorisation et ses futures échéances liées seront supprimés.</source>
        <translation>Se eliminarán el pasivo, su historial de valoraciones y los próximos vencimientos vinculados.</translation>
    </message>
    <message>
        <source>Le passif et son historique de valorisation seront supprimés définitivement.</source>
        <translation>El pasivo y su historial de valoraciones se eliminarán definitivamente.</translation>
    </message>
    <message>
        <source>Les transactions déjà comptabilisées ne seront pas supprimées.</source>
        <translation>No se eliminarán las operaciones ya contabilizadas.</translation>
    </message>
    <message>
        <source>Archiver</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Supprimer définitivement</source>
        <translation>Eliminar definitivamente</translation>
    </message>
</context>
<context>
    <name>RuleDeleteDialog</name>
    <message>
        <source>Désactiver la règle ?</source>
        <translation>¿Desactivar la regla?</translation>
    </message>
    <message>
        <source>Supprimer la règle ?</source>
        <translation>¿Eliminar la regla?</translation>
    </message>
    <message>
        <source>Cette échéance appartient à un crédit : elle sera désactivée et restera gérée depuis le crédit.</source>
        <translation>Este vencimiento pertenece a un préstamo: se desactivará y seguirá gestionándose desde el préstamo.</translation>
    </message>
    <message>
        <source>Les échéances déjà comptabilisées restent dans les transactions.</source>
        <translation>Los vencimientos ya contabilizados permanecen en los movimientos.</translation>
    </message>
    <message>
        <source>Désactiver la règle</source>
        <translation>Desactivar regla</translation>
    </message>
    <message>
        <source>Supprimer la règle</source>
        <translation>Eliminar regla</translation>
    </message>
</context>
<context>
    <name>UserDeleteDialog</name>
    <message>
        <source>Supprimer cet utilisateur ?</source>
        <translation>¿Eliminar este usuario?</translation>
    </message>
    <message>
        <source>"%1" sera retiré de la liste.</source>
        <translation>"%1" se eliminará de la lista.</translation>
    </message>
    <message>
        <source>Un utilisateur lié à des comptes ou à des éléments de patrimoine ne peut pas être supprimé.</source>
        <translation>No se puede eliminar a un usuario vinculado a cuentas o bienes.</translation>
    </message>
</context>
<context>
    <name>PartialHistoryNote</name>
    <message>
        <source>Historique partiel — ouverture sur la période : %1.</source>
        <translation>Historial parcial — apertura en el período: %1.</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>Chargement…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>MoreRowsFooter</name>
    <message>
        <source>Charger plus</source>
        <translation>Cargar más</translation>
    </message>
</context>
</TS>
