#pragma once

#include <QtCore/qobject.h>
#include <QtQmlIntegration/qqmlintegration.h>

#include "editor_values.hpp"
#include "main_window.hpp"

// QML reaches the values of a C++ enumeration only by names that begin with a capital
// letter, and the main window's enumerations keep the lower-case names C++ uses. So QML
// reads each value as a constant property of a singleton made from the enumeration's own
// list: `Pages.transactions` is MainWindow::Page::transactions, never a copied number.
// The properties are int, not the one-byte enumerations: on Qt 6.4 a compiled binding that
// stores such a value in an int property reads it as a four-byte int (a garbage number).
#define QUILLMOOR_VALUE_PROPERTY(name, value) Q_PROPERTY(int name READ name CONSTANT)
#define QUILLMOOR_PAGE_GETTER(name, value) \
    static int name() { return static_cast<int>(MainWindow::Page::name); }
#define QUILLMOOR_VIEW_GETTER(name, value) \
    static int name() { return static_cast<int>(MainWindow::ScheduledPaymentsView::name); }
#define QUILLMOOR_SECTION_GETTER(name, value) \
    static int name() { return static_cast<int>(MainWindow::SettingsSection::name); }
// The editors' lists (editor_values.hpp) hold the values themselves.
#define QUILLMOOR_LISTED_GETTER(name, value) \
    static int name() { return value; }

namespace quillmoor::app {

// The pages by their values in MainWindow.current_page.
class Pages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_MW_PAGES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit Pages(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_MW_PAGES(QUILLMOOR_PAGE_GETTER)
};

// The views of the scheduled-payments page by their values in
// MainWindow.scheduled_payments_view.
class ScheduledPaymentsViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_MW_SCHEDULED_PAYMENTS_VIEWS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit ScheduledPaymentsViews(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_MW_SCHEDULED_PAYMENTS_VIEWS(QUILLMOOR_VIEW_GETTER)
};

// The sections of the settings page by their values in MainWindow.settings_section.
class SettingsSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_MW_SETTINGS_SECTIONS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit SettingsSections(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_MW_SETTINGS_SECTIONS(QUILLMOOR_SECTION_GETTER)
};

// The fields of the transaction editor by their values in MainWindow.transactions_refused_field.
class TransactionRefusedFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_TRANSACTION_REFUSED_FIELDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit TransactionRefusedFields(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_TRANSACTION_REFUSED_FIELDS(QUILLMOOR_LISTED_GETTER)
};

// The fields of the account editor by their values in MainWindow.account_editor_refused_field.
class AccountRefusedFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_ACCOUNT_REFUSED_FIELDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit AccountRefusedFields(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_ACCOUNT_REFUSED_FIELDS(QUILLMOOR_LISTED_GETTER)
};

// The fields of the reconciliation panel by their values in
// MainWindow.reconciliation_refused_field.
class ReconciliationRefusedFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_RECONCILIATION_REFUSED_FIELDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit ReconciliationRefusedFields(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_RECONCILIATION_REFUSED_FIELDS(QUILLMOOR_LISTED_GETTER)
};

// The fields of the scheduled-payment rule editor by their values in
// MainWindow.rule_editor_refused_field.
class RuleRefusedFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_RULE_REFUSED_FIELDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit RuleRefusedFields(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_RULE_REFUSED_FIELDS(QUILLMOOR_LISTED_GETTER)
};

// The fields of the net-worth editor by their values in MainWindow.net_worth_refused_field.
class NetWorthRefusedFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_NET_WORTH_REFUSED_FIELDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit NetWorthRefusedFields(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_NET_WORTH_REFUSED_FIELDS(QUILLMOOR_LISTED_GETTER)
};

// What the opening-password panel refuses, by its values in MainWindow.open_password_error.
class OpenPasswordRefusals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_OPEN_PASSWORD_REFUSALS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit OpenPasswordRefusals(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_OPEN_PASSWORD_REFUSALS(QUILLMOOR_LISTED_GETTER)
};

// What the transaction editor shows, by its values in MainWindow.editor_mode.
class TransactionEditorModes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_TRANSACTION_EDITOR_MODES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit TransactionEditorModes(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_TRANSACTION_EDITOR_MODES(QUILLMOOR_LISTED_GETTER)
};

// What the net-worth editor shows, by its values in MainWindow.net_worth_editor_mode.
class NetWorthEditorModes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_NET_WORTH_EDITOR_MODES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit NetWorthEditorModes(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_NET_WORTH_EDITOR_MODES(QUILLMOOR_LISTED_GETTER)
};

// The opening-password forms by their values in MainWindow.open_password_mode.
class OpenPasswordModes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_OPEN_PASSWORD_MODES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit OpenPasswordModes(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_OPEN_PASSWORD_MODES(QUILLMOOR_LISTED_GETTER)
};

// The insurances of the detailed loan form by their values in
// MainWindow.detailed_loan_insurance_kind.
class LoanInsuranceKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_LOAN_INSURANCE_KINDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit LoanInsuranceKinds(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_LOAN_INSURANCE_KINDS(QUILLMOOR_LISTED_GETTER)
};

// The fields of the category editor by their values in
// MainWindow.category_editor_refused_field.
class CategoryRefusedFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_CATEGORY_REFUSED_FIELDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit CategoryRefusedFields(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_CATEGORY_REFUSED_FIELDS(QUILLMOOR_LISTED_GETTER)
};

// The fields of the budget line dialog by their values in MainWindow.budget_line_refused_field.
class BudgetLineRefusedFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_BUDGET_LINE_REFUSED_FIELDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit BudgetLineRefusedFields(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_BUDGET_LINE_REFUSED_FIELDS(QUILLMOOR_LISTED_GETTER)
};

// The fields of the import form by their values in MainWindow.import_refused_field.
class ImportRefusedFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_IMPORT_REFUSED_FIELDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit ImportRefusedFields(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_IMPORT_REFUSED_FIELDS(QUILLMOOR_LISTED_GETTER)
};

// What the edited transaction lets be changed, by its values in
// MainWindow.editor_transaction_kind.
class TransactionProtections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_TRANSACTION_PROTECTIONS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit TransactionProtections(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_TRANSACTION_PROTECTIONS(QUILLMOOR_LISTED_GETTER)
};

// The transfers of the transfer form by their values in MainWindow.transfer_choice_d.
class TransferKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_TRANSFER_KINDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit TransferKinds(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_TRANSFER_KINDS(QUILLMOOR_LISTED_GETTER)
};

// What the rule editor writes, by its values in MainWindow.rule_editor_kind.
class RuleKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_RULE_KINDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit RuleKinds(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_RULE_KINDS(QUILLMOOR_LISTED_GETTER)
};

// The net-worth delete confirmations by their values in MainWindow.net_worth_delete_kind.
class NetWorthDeleteKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_NET_WORTH_DELETE_KINDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit NetWorthDeleteKinds(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_NET_WORTH_DELETE_KINDS(QUILLMOOR_LISTED_GETTER)
};

// The first-installment choices of the detailed loan form by their values in
// MainWindow.detailed_loan_first_period_kind.
class LoanFirstPeriodKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_LOAN_FIRST_PERIOD_KINDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit LoanFirstPeriodKinds(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_LOAN_FIRST_PERIOD_KINDS(QUILLMOOR_LISTED_GETTER)
};

// The unlock window's failures by their values in UnlockWindow.error_kind.
class UnlockErrorKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_UNLOCK_ERROR_KINDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit UnlockErrorKinds(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_UNLOCK_ERROR_KINDS(QUILLMOOR_LISTED_GETTER)
};

// The start-up window's choices by their values in StartupWindow.choice_kind.
class StartupChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_STARTUP_CHOICES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit StartupChoices(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_STARTUP_CHOICES(QUILLMOOR_LISTED_GETTER)
};

// The fields the start-up window's chooser refuses, by their values in
// StartupWindow.refused_field.
class StartupRefusedFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_STARTUP_REFUSED_FIELDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit StartupRefusedFields(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_STARTUP_REFUSED_FIELDS(QUILLMOOR_LISTED_GETTER)
};

// The entries of a file chooser's listing by the values of their rows' kind.
class FileEntryKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_FILE_ENTRY_KINDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit FileEntryKinds(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_FILE_ENTRY_KINDS(QUILLMOOR_LISTED_GETTER)
};

// The amount lines of a calendar day by the values of their kind.
class CalendarMarkerKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_CALENDAR_MARKER_KINDS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit CalendarMarkerKinds(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_CALENDAR_MARKER_KINDS(QUILLMOOR_LISTED_GETTER)
};

// A file chooser's navigation codes by their values in its `…_browse_parent` callbacks.
class BrowseActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_BROWSE_ACTIONS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit BrowseActions(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_BROWSE_ACTIONS(QUILLMOOR_LISTED_GETTER)
};

// The statuses of the transaction editor by their values in MainWindow.editor_status_index
// and MainWindow.transfer_status_index.
class TransactionStatuses : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_TRANSACTION_STATUSES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit TransactionStatuses(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_TRANSACTION_STATUSES(QUILLMOOR_LISTED_GETTER)
};

// The provenances of a planned transaction by their values in MainWindow.planned_origin_choice.
class ProvenanceChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_PROVENANCE_CHOICES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit ProvenanceChoices(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_PROVENANCE_CHOICES(QUILLMOOR_LISTED_GETTER)
};

// What a posted occurrence does to its account, by its values in
// MainWindow.post_dialog_direction.
class PostDirections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_POST_DIRECTIONS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit PostDirections(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_POST_DIRECTIONS(QUILLMOOR_LISTED_GETTER)
};

// Why the account editor's currency is locked, by its values in
// MainWindow.account_editor_lock_cause.
class AccountCurrencyLocks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_ACCOUNT_CURRENCY_LOCKS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit AccountCurrencyLocks(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_ACCOUNT_CURRENCY_LOCKS(QUILLMOOR_LISTED_GETTER)
};

// The tabs of the categories section by their values in MainWindow.categories_tab_index.
class CategoryTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_CATEGORY_TABS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit CategoryTabs(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_CATEGORY_TABS(QUILLMOOR_LISTED_GETTER)
};

// The supposed date orders of an import by their values in
// MainWindow.import_guessed_date_order.
class GuessedDateOrders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_GUESSED_DATE_ORDERS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit GuessedDateOrders(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_GUESSED_DATE_ORDERS(QUILLMOOR_LISTED_GETTER)
};

// The kinds of a new category by their values in MainWindow.category_editor_kind_index.
class CategoryKindChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_CATEGORY_KIND_CHOICES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit CategoryKindChoices(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_CATEGORY_KIND_CHOICES(QUILLMOOR_LISTED_GETTER)
};

// The CSV import's column separators by their values in MainWindow.import_delimiter_index.
class CsvDelimiters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_CSV_DELIMITERS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit CsvDelimiters(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_CSV_DELIMITERS(QUILLMOOR_LISTED_GETTER)
};

// Where the detailed loan form's loan stands, by its values in MainWindow.loan_status_index.
class LoanStatuses : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_LOAN_STATUSES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit LoanStatuses(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_LOAN_STATUSES(QUILLMOOR_LISTED_GETTER)
};

// The sides of an amount by their values in a table row's or a calendar event's amount_sign.
class AmountSigns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_AMOUNT_SIGNS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit AmountSigns(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_AMOUNT_SIGNS(QUILLMOOR_LISTED_GETTER)
};

// What became of an analysed CSV line, by its values in the import preview rows' status.
class ImportRowStatuses : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_IMPORT_ROW_STATUSES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit ImportRowStatuses(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_IMPORT_ROW_STATUSES(QUILLMOOR_LISTED_GETTER)
};

// The tones of a table row's state by their values in its status_tone.
class StatusTones : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_STATUS_TONES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit StatusTones(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_STATUS_TONES(QUILLMOOR_LISTED_GETTER)
};

// The tabs of the net-worth page by their values in MainWindow.net_worth_tab_index.
class NetWorthTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_NET_WORTH_TABS(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit NetWorthTabs(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_NET_WORTH_TABS(QUILLMOOR_LISTED_GETTER)
};

// The asset form's kinds by their values in MainWindow.asset_form_kind_index.
class AssetKindChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_ASSET_KIND_CHOICES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit AssetKindChoices(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_ASSET_KIND_CHOICES(QUILLMOOR_LISTED_GETTER)
};

// The liability form's kinds by their values in MainWindow.liability_form_kind_index.
class LiabilityKindChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_LIABILITY_KIND_CHOICES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit LiabilityKindChoices(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_LIABILITY_KIND_CHOICES(QUILLMOOR_LISTED_GETTER)
};

// The account types by their values in the account rows' account_type.
class AccountTypes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_ACCOUNT_TYPES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit AccountTypes(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_ACCOUNT_TYPES(QUILLMOOR_LISTED_GETTER)
};

// How the CSV import reads amounts, by the values of MainWindow.import_amount_type_index.
class ImportAmountTypes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_IMPORT_AMOUNT_TYPES(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit ImportAmountTypes(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_IMPORT_AMOUNT_TYPES(QUILLMOOR_LISTED_GETTER)
};

// How a surface ends, by the values of its controls' `way_out`.
class WaysOut : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QUILLMOOR_WAYS_OUT(QUILLMOOR_VALUE_PROPERTY)

public:
    explicit WaysOut(QObject* parent = nullptr) : QObject(parent) {}
    QUILLMOOR_WAYS_OUT(QUILLMOOR_LISTED_GETTER)
};

}  // namespace quillmoor::app
