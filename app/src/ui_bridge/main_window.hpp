#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "language_table.hpp"
#include "main_window_callbacks_accounts.hpp"
#include "main_window_callbacks_backups.hpp"
#include "main_window_callbacks_budgets.hpp"
#include "main_window_callbacks_dashboard.hpp"
#include "main_window_callbacks_entry.hpp"
#include "main_window_callbacks_household.hpp"
#include "main_window_callbacks_import.hpp"
#include "main_window_callbacks_net_worth.hpp"
#include "main_window_callbacks_scheduled_payments.hpp"
#include "main_window_callbacks_statistics.hpp"
#include "main_window_callbacks_transactions.hpp"
#include "main_window_callbacks_window.hpp"
#include "main_window_properties_accounts.hpp"
#include "main_window_properties_analysis.hpp"
#include "main_window_properties_backups.hpp"
#include "main_window_properties_budgets.hpp"
#include "main_window_properties_calendar.hpp"
#include "main_window_properties_categories.hpp"
#include "main_window_properties_csv_import.hpp"
#include "main_window_properties_dashboard.hpp"
#include "main_window_properties_export.hpp"
#include "main_window_properties_net_worth.hpp"
#include "main_window_properties_open_password.hpp"
#include "main_window_properties_scheduled_payments.hpp"
#include "main_window_properties_transactions.hpp"
#include "main_window_properties_users.hpp"
#include "main_window_properties_window.hpp"
#include "main_window_records.hpp"
#include "record_list_model.hpp"
#include "window_interface.hpp"

// The pages of the page area, as MainWindow.current_page holds them. PAGE(name, value).
// QML reads them through the Pages singleton (page_values.hpp), made from this list.
#define QUILLMOOR_MW_PAGES(PAGE) \
    PAGE(dashboard, 0)           \
    PAGE(accounts, 1)            \
    PAGE(transactions, 2)        \
    PAGE(budgets, 3)             \
    PAGE(scheduled_payments, 4)  \
    PAGE(net_worth, 5)           \
    PAGE(analysis, 6)            \
    PAGE(settings, 7)

// The two views of the scheduled-payments page. VIEW(name, value); QML reads them through
// the ScheduledPaymentsViews singleton.
#define QUILLMOOR_MW_SCHEDULED_PAYMENTS_VIEWS(VIEW) \
    VIEW(list, 0)                                   \
    VIEW(calendar, 1)

// The sections of the settings page, in tab order. SECTION(name, value); QML reads them
// through the SettingsSections singleton.
#define QUILLMOOR_MW_SETTINGS_SECTIONS(SECTION) \
    SECTION(general, 0)                         \
    SECTION(users, 1)                           \
    SECTION(categories, 2)                      \
    SECTION(imports, 3)                         \
    SECTION(backups, 4)                         \
    SECTION(appearance, 5)                      \
    SECTION(about, 6)

// Every property of the main window, screen group by screen group.
#define QUILLMOOR_MW_PROPERTIES(VALUE, LIST)                \
    QUILLMOOR_MW_PROPERTIES_WINDOW(VALUE, LIST)             \
    QUILLMOOR_MW_PROPERTIES_USERS(VALUE, LIST)              \
    QUILLMOOR_MW_PROPERTIES_OPEN_PASSWORD(VALUE, LIST)      \
    QUILLMOOR_MW_PROPERTIES_BACKUPS(VALUE, LIST)            \
    QUILLMOOR_MW_PROPERTIES_CSV_IMPORT(VALUE, LIST)         \
    QUILLMOOR_MW_PROPERTIES_CATEGORIES(VALUE, LIST)         \
    QUILLMOOR_MW_PROPERTIES_EXPORT(VALUE, LIST)             \
    QUILLMOOR_MW_PROPERTIES_CALENDAR(VALUE, LIST)           \
    QUILLMOOR_MW_PROPERTIES_SCHEDULED_PAYMENTS(VALUE, LIST) \
    QUILLMOOR_MW_PROPERTIES_BUDGETS(VALUE, LIST)            \
    QUILLMOOR_MW_PROPERTIES_DASHBOARD(VALUE, LIST)          \
    QUILLMOOR_MW_PROPERTIES_ACCOUNTS(VALUE, LIST)           \
    QUILLMOOR_MW_PROPERTIES_TRANSACTIONS(VALUE, LIST)       \
    QUILLMOOR_MW_PROPERTIES_NET_WORTH(VALUE, LIST)          \
    QUILLMOOR_MW_PROPERTIES_ANALYSIS(VALUE, LIST)

// Every callback of the main window, grouped by the controller that handles it.
#define QUILLMOOR_MW_CALLBACKS(CALLBACK)                \
    QUILLMOOR_MW_CALLBACKS_ENTRY(CALLBACK)              \
    QUILLMOOR_MW_CALLBACKS_ACCOUNTS(CALLBACK)           \
    QUILLMOOR_MW_CALLBACKS_TRANSACTIONS(CALLBACK)       \
    QUILLMOOR_MW_CALLBACKS_BUDGETS(CALLBACK)            \
    QUILLMOOR_MW_CALLBACKS_DASHBOARD(CALLBACK)          \
    QUILLMOOR_MW_CALLBACKS_SCHEDULED_PAYMENTS(CALLBACK) \
    QUILLMOOR_MW_CALLBACKS_NET_WORTH(CALLBACK)          \
    QUILLMOOR_MW_CALLBACKS_STATISTICS(CALLBACK)         \
    QUILLMOOR_MW_CALLBACKS_IMPORT(CALLBACK)             \
    QUILLMOOR_MW_CALLBACKS_BACKUPS(CALLBACK)            \
    QUILLMOOR_MW_CALLBACKS_HOUSEHOLD(CALLBACK)          \
    QUILLMOOR_MW_CALLBACKS_WINDOW(CALLBACK)

#define QUILLMOOR_MW_DECLARE_CALLBACK(result, name, params, args) \
public:                                                           \
    void on_##name(std::function<result params> handler);         \
    Q_INVOKABLE result name params;                               \
    Q_SIGNAL void name##_handler_changed();                       \
                                                                  \
private:                                                          \
    std::function<result params> m_##name##_handler;

namespace quillmoor::app {

// The main window's interface object: the state the controllers show through it
// (properties and list models) and the user actions they receive from it (callbacks).
// It lives on the UI thread; controllers and background results hold it weakly.
//
// Properties notify only on a real change. List models belong to the window: installing
// one takes it over and deletes the previous one once control returns to the event loop.
// A callback runs the one installed handler, or does nothing and yields the default
// result when there is none; the handler is out of its slot while it runs, so a nested
// call of the same callback gets the default instead of recursing.
class MainWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the main window is created by the program")

public:
    enum class Page : quint8 {
#define QUILLMOOR_MW_ENUMERATOR(name, value) name = value,
        QUILLMOOR_MW_PAGES(QUILLMOOR_MW_ENUMERATOR)
    };
    Q_ENUM(Page)

    // Sections of the settings page, in tab order.
    enum class SettingsSection : quint8 {
#define QUILLMOOR_MW_SECTION_ENUMERATOR(name, value) name = value,
        QUILLMOOR_MW_SETTINGS_SECTIONS(QUILLMOOR_MW_SECTION_ENUMERATOR)
#undef QUILLMOOR_MW_SECTION_ENUMERATOR
    };
    Q_ENUM(SettingsSection)

    enum class ScheduledPaymentsView : quint8 {
        QUILLMOOR_MW_SCHEDULED_PAYMENTS_VIEWS(QUILLMOOR_MW_ENUMERATOR)
#undef QUILLMOOR_MW_ENUMERATOR
    };
    Q_ENUM(ScheduledPaymentsView)

    explicit MainWindow(QObject* parent = nullptr);
    ~MainWindow() override;

    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The handle controllers and pending background results keep.
    [[nodiscard]] QPointer<MainWindow> as_weak() { return QPointer<MainWindow>(this); }

    // Runs the open_rule_from_transaction callback: the transactions controller's way
    // of opening the scheduled-payment editor from the transaction editor.
    void invoke_open_rule_from_transaction(const QString& account_id, int direction, const QString& amount,
                                           const QString& description, const QString& category_id,
                                           const QString& first_date);

    // The `language_index` the settings page edits, as the data-file language: where the
    // window's int becomes the type the controllers pass around.
    [[nodiscard]] DataLanguage language() const { return data_language(get_language_index()); }

    QUILLMOOR_MW_PROPERTIES(QUILLMOOR_IFACE_DECLARE_VALUE, QUILLMOOR_IFACE_DECLARE_LIST)
    QUILLMOOR_MW_CALLBACKS(QUILLMOOR_MW_DECLARE_CALLBACK)
};

using MainWindowWeak = QPointer<MainWindow>;

}  // namespace quillmoor::app
