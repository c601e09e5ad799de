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

}  // namespace quillmoor::app
