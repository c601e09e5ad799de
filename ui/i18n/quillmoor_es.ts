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
        <translation>Empieza con un archivo nuevo.</translation>
    </message>
    <message>
        <source>Ouvrir une base existante</source>
        <translation>Abrir una base de datos existente</translation>
    </message>
    <message>
        <source>Continuer avec un fichier existant.</source>
        <translation>Continúa con un archivo existente.</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Importar una copia de seguridad</translation>
    </message>
    <message>
        <source>Restaurer un fichier .qmbackup.</source>
        <translation>Restaura un archivo .qmbackup.</translation>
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
        <source>Fermer</source>
        <translation>Cerrar</translation>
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
        <source>Chargement…</source>
        <translation>Cargando…</translation>
    </message>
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
        <translation>Exportar transacciones</translation>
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
    <name>DateField</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Abrir calendario</translation>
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
    <name>NetWorthDeleteConfirmHost</name>
    <message>
        <source>Supprimer l’actif</source>
        <translation>Eliminar el activo</translation>
    </message>
    <message>
        <source>Supprimer le crédit immobilier</source>
        <translation>Eliminar la hipoteca</translation>
    </message>
    <message>
        <source>Supprimer le passif</source>
        <translation>Eliminar el pasivo</translation>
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
</context>
<context>
    <name>CalendarDayCell</name>
    <message>
        <source>Événements</source>
        <translation>Eventos</translation>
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
        <source>Actualisation…</source>
        <translation>Actualizando…</translation>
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
</TS>
