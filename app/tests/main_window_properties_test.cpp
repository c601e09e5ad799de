/*
 * Checks what MainWindow exposes through Qt's meta-object: the names it declares, the value its
 * properties start with, when a change is notified, who owns the list models, and how work posted
 * from another thread reaches the window. Two tests share one table of defaults, one comparing the
 * listed values and the other walking the properties the table leaves out, so between them they
 * cover the whole set. Changes are observed with a counter object wired to a notify signal found
 * at run time. Effects that Qt defers, such as deleteLater and queued calls, take place when the
 * tests deliver posted events by hand, since no event loop runs here.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaProperty>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "controllers/controller_context.hpp"
#include "main_window.hpp"
#include "task_runtime/manual_runner.hpp"

namespace {

using quillmoor::app::AccountData;
using quillmoor::app::MainWindow;
using quillmoor::app::RecordListModel;

// GoogleTest builds a new fixture for each test, so window_ starts untouched and the tests on
// defaults don't depend on the order they run in.
class MainWindowProperties : public ::testing::Test {
protected:
    // An unknown name makes indexOfProperty return -1, which gives an invalid QMetaProperty rather
    // than a crash. The defaults test asserts isValid() for that reason, so a misspelt name in the
    // table is reported by name.
    static QMetaProperty property(const char* name) {
        const QMetaObject& meta = MainWindow::staticMetaObject;
        return meta.property(meta.indexOfProperty(name));
    }

    // Stands in for one turn of the event loop, for objects living in the calling thread. The
    // order matters: the first call runs queued work, which may itself call deleteLater, and the
    // second carries out the deletions. DeferredDelete has to be asked for by type, because a
    // plain sendPostedEvents outside a running loop leaves those events in the queue.
    static void run_posted_events() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MainWindow window_;
};

// Counts the emissions of whichever signal it is connected to.
class SignalCounter : public QObject {
    Q_OBJECT

public:
    // Tests read this straight after a write. Sender and counter live in the same thread, so the
    // connection is direct and the count is already up to date when the setter returns.
    int count = 0;

    // The signal is known only as a QMetaMethod, so the slot has to be given as one too. It is
    // looked up by its text signature, and renaming hit() without changing the string would leave
    // nothing to connect. As hit() takes no arguments, it fits a signal with any parameter list.
    void attach(QObject& sender, const QMetaMethod& signal) {
        QObject::connect(&sender, signal, this, staticMetaObject.method(staticMetaObject.indexOfSlot("hit()")));
    }

public Q_SLOTS:
    void hit() { ++count; }
};

// The name must be the property's exact meta-object name. The literal decides the type held in the
// QVariant: true gives a bool, 2 an int, and text() a QString.
struct DefaultCase {
    const char* name;
    QVariant value;
};

// Decodes explicitly as UTF-8, since the expected texts contain accents, dashes, the euro sign and
// emoji.
QVariant text(const char* utf8) { return QVariant(QString::fromUtf8(utf8)); }

// A property belongs here when its starting value is something other than empty, zero or false. If
// a new one is left out, EveryOtherPropertyStartsEmptyZeroOrFalse fails on it; if its default
// later changes, the entry here has to follow.
const std::vector<DefaultCase>& non_trivial_defaults() {
    static const std::vector<DefaultCase> cases = {
        {"donation_title", text("Faire un don")},
        {"donation_heading", text("❤️ Soutenez Quillmoor")},
        {"donation_intro", text("Quillmoor est développé avec l'envie de proposer un outil de gestion "
                                "financière simple, complet et accessible à tous.")},
        {"donation_appeal", text("Si l'application vous est utile, vous pouvez contribuer à son développement par un "
                                 "don libre. Votre soutien aide à financer les nouvelles fonctionnalités, les "
                                 "améliorations et la maintenance du projet.")},
        {"donation_thanks", text("Merci pour votre soutien ! ❤️")},
        {"donation_note", text("Chaque contribution compte, sans aucune obligation.")},
        {"main_currency", text("EUR")},
        {"persons_busy", true},
        {"import_amount_column", 2},
        {"import_credit_column", 3},
        {"import_debit_column", 2},
        {"import_has_header", true},
        {"import_label_column", 1},
        {"categories_total_text", text("0")},
        {"category_editor_parent_index", -1},
        {"split_refused_line", -1},
        {"scheduled_calendar_toggle_b", true},
        {"scheduled_calendar_toggle_c", true},
        {"scheduled_calendar_toggle_d", true},
        {"scheduled_calendar_toggle_e", true},
        {"scheduled_calendar_toggle_f", true},
        {"scheduled_calendar_toggle_g", true},
        {"forecast_total_a", text("—")},
        {"forecast_total_b", text("—")},
        {"forecast_total_c", text("—")},
        {"forecast_total_d", text("—")},
        {"rule_editor_flag", true},
        {"rule_editor_frequency_index", 1},
        {"post_dialog_split_a", text("—")},
        {"post_dialog_split_b", text("—")},
        {"post_dialog_split_c", text("—")},
        {"post_dialog_loan_figure_a", text("—")},
        {"post_dialog_loan_figure_b", text("—")},
        {"budget_currency_text", text("EUR")},
        {"budget_copy_running", true},
        {"budget_amount_text_a", text("0,00 €")},
        {"budget_amount_text_b", text("0,00 €")},
        {"budget_amount_text_c", text("0,00 €")},
        {"budget_used_percent_text", text("0 %")},
        {"header_total_text", text("0")},
        {"dashboard_text_c", text("—")},
        {"dashboard_text_d", text("—")},
        {"dashboard_text_e", text("—")},
        {"dashboard_text_f", text("—")},
        {"dashboard_count_text", text("0")},
        {"header_caption_text", text("—")},
        {"account_editor_currency", text("EUR")},
        {"account_history_axis_width", 126},
        {"account_history_zero_line", -1},
        {"account_editor_opening_balance", text("0,00")},
        {"balance_chart_text_a", text("—")},
        {"balance_chart_text_b", text("—")},
        {"balance_chart_text_c", text("—")},
        {"balance_chart_period_index", 2},
        {"balance_chart_zero_line", -1},
        {"accounts_busy", true},
        {"reconciliation_date_text", text("01/10/2026")},
        {"reconciliation_amount_a", text("—")},
        {"reconciliation_amount_b", text("—")},
        {"editor_date", text("30/09/2026")},
        {"editor_suggestion_index", -1},
        {"occurrence_choice_index", -1},
        {"planned_origin_choice", 1},
        {"picker_text_b", text("—")},
        {"picker_text_c", text("+0.00")},
        {"picker_text_d", text("—")},
        {"transactions_busy", true},
        {"transfer_date", text("30/09/2026")},
        {"asset_form_currency", text("EUR")},
        {"asset_history_axis_width", 126},
        {"liability_form_currency", text("EUR")},
        {"loan_form_flag", true},
        {"loan_form_duration_text", text("240")},
        {"loan_form_payment_day_text", text("5")},
        {"mortgage_text_c", text("Non créée")},
        {"statistics_analysis_period_index", 2},
        {"statistics_analysis_value_a", -1},
        {"statistics_history_label_width", 72},
        {"statistics_history_period_index", 2},
        {"statistics_history_extent", 500},
        {"statistics_mortgage_period_index", 2},
        {"statistics_breakdown_a_label_width", 72},
        {"statistics_breakdown_a_period_index", 2},
        {"statistics_breakdown_a_extent", 920},
        {"statistics_breakdown_b_label_width", 72},
        {"statistics_breakdown_b_period_index", 2},
        {"statistics_breakdown_b_extent", 920},
    };
    return cases;
}

// The names the X-macro lists declare, so that the meta-object is checked against the lists
// themselves: an entry added to a list is counted without editing this test.
#define LISTED_PROPERTY(type, name, init) #name,
#define LISTED_CALLBACK(result, name, params, args) #name,
// The property list takes two macros, one for each kind of entry it holds. Passing the same one
// twice gathers both kinds into one list of names. The comma that ends each expansion is allowed
// in a braced list.
const std::vector<std::string> listed_properties = {QUILLMOOR_MW_PROPERTIES(LISTED_PROPERTY, LISTED_PROPERTY)};
const std::vector<std::string> listed_callbacks = {QUILLMOOR_MW_CALLBACKS(LISTED_CALLBACK)};
#undef LISTED_PROPERTY
#undef LISTED_CALLBACK

TEST_F(MainWindowProperties, TheListsHoldEveryPropertyAndCallback) {
    const QMetaObject& meta = MainWindow::staticMetaObject;
    std::set<std::string> properties;
    // Starting at propertyOffset() skips what QObject and other base classes declare, such as
    // objectName, which the lists don't hold.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        properties.insert(meta.property(i).name());
    }
    // Comparing sets ignores declaration order and makes a failure show the names on both sides.
    // It also merges duplicates, so a repeated name would go unnoticed here.
    EXPECT_EQ(properties, std::set<std::string>(listed_properties.begin(), listed_properties.end()));
    std::set<std::string> callbacks;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // Keeps the invokable methods; signals and slots sit in the same index range and have
        // other method types.
        if (method.methodType() == QMetaMethod::Method) {
            callbacks.insert(method.name().toStdString());
            // A callback must come with a signal telling that its handler was replaced: one called
            // "x" needs "x_handler_changed()", without parameters. indexOfSignal gives -1 when
            // there is none.
            const QByteArray changed = method.name() + "_handler_changed()";
            EXPECT_GE(meta.indexOfSignal(changed.constData()), 0) << changed.toStdString();
        }
    }
    EXPECT_EQ(callbacks, std::set<std::string>(listed_callbacks.begin(), listed_callbacks.end()));
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        EXPECT_TRUE(p.isWritable() && p.hasNotifySignal()) << p.name();
        // Fixes the naming rule for notify signals: main_currency must notify through
        // main_currency_changed.
        EXPECT_EQ(QByteArray(p.notifySignal().name()), QByteArray(p.name()) + "_changed");
    }
}

TEST_F(MainWindowProperties, DefaultsThatAreNotEmptyZeroOrFalse) {
    for (const DefaultCase& c : non_trivial_defaults()) {
        const QMetaProperty p = property(c.name);
        ASSERT_TRUE(p.isValid()) << c.name;
        EXPECT_EQ(p.read(&window_), c.value) << c.name;
    }
    // These three are not in the table, so the next test also requires their starting enumerators
    // to have the value 0.
    EXPECT_EQ(window_.get_current_page(), MainWindow::Page::dashboard);
    EXPECT_EQ(window_.get_settings_section(), MainWindow::SettingsSection::general);
    EXPECT_EQ(window_.get_scheduled_payments_view(), MainWindow::ScheduledPaymentsView::list);
    // This default is a model with one row, which a plain value in the table can't express. It is
    // checked here and excluded by hand from the next test.
    ASSERT_EQ(window_.get_transaction_filter_accounts()->count(), 1);
    EXPECT_EQ(window_.get_transaction_filter_accounts()->row<QString>(0), QStringLiteral("Tous les comptes"));
}

TEST_F(MainWindowProperties, EveryOtherPropertyStartsEmptyZeroOrFalse) {
    std::set<std::string> listed;
    for (const DefaultCase& c : non_trivial_defaults()) {
        listed.insert(c.name);
    }
    listed.insert("transaction_filter_accounts");
    const QMetaObject& meta = MainWindow::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        if (listed.contains(p.name())) {
            continue;
        }
        const QVariant value = p.read(&window_);
        // Models need their own branch ahead of the general one: the default value of a pointer
        // type is null, whereas a list property must start with a real, empty model owned by the
        // window.
        if (p.metaType() == QMetaType::fromType<RecordListModel*>()) {
            auto* model = value.value<RecordListModel*>();
            ASSERT_NE(model, nullptr) << p.name();
            EXPECT_EQ(model->count(), 0) << p.name();
            EXPECT_EQ(model->parent(), &window_) << p.name();
        } else if (p.isEnumType()) {
            EXPECT_EQ(value.toInt(), 0) << p.name();
        } else {
            // A QVariant built from a type and no data holds that type's default value, so one
            // comparison covers an empty string, 0, 0.0 and false.
            EXPECT_EQ(value, QVariant(p.metaType(), nullptr)) << p.name();
        }
    }
}

// `current` must equal the value a fresh window starts with and `other` must differ from it, or
// the expected counts of 0 and 1 don't hold.
struct SetCase {
    const char* name;
    QVariant current;
    QVariant other;
};

TEST_F(MainWindowProperties, SettingTheCurrentValueNotifiesNobody) {
    // Written through the meta-object, the way a QML assignment or two-way link writes.
    const std::vector<SetCase> cases = {
        {"main_currency", text("EUR"), text("CHF")},
        {"data_file_path", QVariant(QString()), text("/tmp/a.sqlite")},
        {"import_amount_column", 2, 5},
        {"accounts_busy", true, false},
        {"window_min_width", 0.0, 1280.0},
        {"theme_index", 0, 4},
        {"current_page", QVariant::fromValue(MainWindow::Page::dashboard), 7},
        {"settings_section", 0, 6},
    };
    for (const SetCase& c : cases) {
        const QMetaProperty p = property(c.name);
        // A new counter for each case starts at 0, and its destruction at the end of the pass
        // drops the connection.
        SignalCounter changes;
        changes.attach(window_, p.notifySignal());
        EXPECT_TRUE(p.write(&window_, c.current)) << c.name;
        EXPECT_EQ(changes.count, 0) << c.name;
        EXPECT_TRUE(p.write(&window_, c.other)) << c.name;
        EXPECT_EQ(changes.count, 1) << c.name;
        // Repeating the write shows that the comparison is made with the value now stored, not
        // with the default: the count goes 0, 1, 1.
        EXPECT_TRUE(p.write(&window_, c.other)) << c.name;
        EXPECT_EQ(changes.count, 1) << c.name;
    }
    // The table wrote plain integers to these enum properties, 7 and 6, and the meta-object
    // converted them to the enumerators expected here.
    EXPECT_EQ(window_.get_current_page(), MainWindow::Page::settings);
    EXPECT_EQ(window_.get_settings_section(), MainWindow::SettingsSection::about);
}

TEST_F(MainWindowProperties, ANewModelReplacesTheOldOneWhichIsDeletedLater) {
    SignalCounter changes;
    changes.attach(window_, property("accounts").notifySignal());
    // A QPointer turns null when its object is destroyed, so the old model's fate can be checked
    // without touching freed memory.
    QPointer<RecordListModel> first = window_.get_accounts();

    window_.set_accounts(std::vector<AccountData>{
        {.id = QStringLiteral("a1"),
         .name = QStringLiteral("Courant"),
         .balance_text = QStringLiteral("1 234,50"),
         .currency = QStringLiteral("EUR"),
         .balance_sign = 1,
         .account_type = 0},
        {.id = QStringLiteral("a2"), .name = QStringLiteral("Livret"), .balance_sign = -1, .account_type = 1},
    });
    EXPECT_EQ(changes.count, 1);
    RecordListModel* model = window_.get_accounts();
    ASSERT_EQ(model->count(), 2);
    EXPECT_EQ(model->parent(), &window_);
    ASSERT_FALSE(first.isNull());  // still alive until the event loop runs
    run_posted_events();
    EXPECT_TRUE(first.isNull());

    // What a delegate reads: one role per record field, named after it, and the record.
    const QHash<int, QByteArray> roles = model->roleNames();
    // Looks a role up by name, the reverse of how the hash is keyed; -1 means that no role has
    // that name.
    const auto role = [&](const QByteArray& name) { return roles.key(name, -1); };
    ASSERT_NE(role("balance_text"), -1);
    EXPECT_EQ(model->data(model->index(0), role("balance_text")), text("1 234,50"));
    EXPECT_EQ(model->data(model->index(1), role("balance_sign")), QVariant(-1));
    EXPECT_EQ(model->data(model->index(1), role("account_type")), QVariant(1));
    EXPECT_EQ(model->data(model->index(0), role("record")).value<AccountData>().name, QStringLiteral("Courant"));
    EXPECT_EQ(model->row<AccountData>(1).id, QStringLiteral("a2"));
    // With two records the valid rows are 0 and 1. Row 2 and row -1 must both answer with an
    // invalid QVariant instead of reading outside the list.
    EXPECT_FALSE(model->data(model->index(2), role("name")).isValid());
    EXPECT_FALSE(model->get(-1).isValid());

    // Handing back the model already in place must change nothing: a replacement here would
    // schedule the deletion of the model still in use.
    window_.set_accounts(model);
    EXPECT_EQ(changes.count, 1);
}

TEST_F(MainWindowProperties, ClearingAListLeavesAnEmptyModelInPlace) {
    window_.set_import_accounts(std::vector<QString>{QStringLiteral("Courant")});
    RecordListModel* model = window_.get_import_accounts();
    EXPECT_EQ(model->roleNames().value(Qt::DisplayRole), QByteArray("display"));
    EXPECT_EQ(model->data(model->index(0), Qt::DisplayRole), text("Courant"));

    // Null is what a QML assignment can write to a model property. The setter puts an empty model
    // in its place, so readers never have to test for null. The model is fetched again below
    // because the earlier pointer may no longer be the current one.
    EXPECT_TRUE(property("import_accounts").write(&window_, QVariant::fromValue<RecordListModel*>(nullptr)));
    ASSERT_NE(window_.get_import_accounts(), nullptr);
    EXPECT_EQ(window_.get_import_accounts()->count(), 0);
}

TEST_F(MainWindowProperties, PostedResultRunsOnlyWhileTheWindowExists) {
    // The program's one way back to the UI thread: a controller context's post.
    auto* window = new MainWindow;
    const auto runner = std::make_shared<quillmoor::app::task_runtime::ManualRunner>();
    const auto context = quillmoor::app::controllers::program_context(*window, runner);
    const QThread* ui_thread = QThread::currentThread();
    const QThread* ran_on = nullptr;

    std::thread worker([&] {
        context.post([&](MainWindow& target) {
            ran_on = QThread::currentThread();
            target.set_accounts_busy(false);
        });
    });
    worker.join();
    // join() shows that post has returned, yet nothing has run: the call waits in the queue until
    // this thread delivers its events. It therefore runs on the UI thread, where the window may be
    // changed.
    EXPECT_EQ(ran_on, nullptr);
    run_posted_events();
    EXPECT_EQ(ran_on, ui_thread);
    EXPECT_FALSE(window->get_accounts_busy());

    int late_runs = 0;
    // Posted from the UI thread itself, and still queued rather than run at once; otherwise
    // late_runs would be 1. Deleting the window before delivery must drop the call, as its
    // reference would point to a destroyed window.
    context.post([&](MainWindow&) { ++late_runs; });
    delete window;
    EXPECT_TRUE(context.window.isNull());
    run_posted_events();
    EXPECT_EQ(late_runs, 0);
}

}  // namespace

#include "main_window_properties_test.moc"
