/*
 * Drives the transactions page inside a real main window and checks both what the page shows and
 * what it hands back. The window object `mw_` holds the shared state: a test puts values and
 * callbacks on it in the back end's place, calls `settle()`, then finds items by object name to
 * read, click or type into. Two tables pair page property names with window property names, and
 * one test walks both through Qt's meta-object system. Other tests cover focus, accessibility,
 * dialogs, label widths, layout in a small window and pixel colours. Values set on the window last
 * for the rest of a test, so the order of the setters matters.
 */
#include <gtest/gtest.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qmetaobject.h>
#include <QtGui/qaccessible.h>
#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contrast_ratio.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "main_window.hpp"
#include "main_window_fixture.hpp"
#include "main_window_records.hpp"
#include "main_window_view.hpp"
#include "record_list_model.hpp"
#include "theme.hpp"
#include "ui_language.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

using Page = MainWindow::Page;

// Builds one posted debit row whose id, label and list position all follow from `n`, so a test can
// name the row it expects. The number is padded with zeros to twelve digits: `n` = 1 gives an id
// ending in 000000000001 and the label "Boulangerie 1".
TransactionData expense(int n) {
    TransactionData row;
    row.id = QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
    row.date = QStringLiteral("05/03/2025");
    row.label = QStringLiteral("Boulangerie %1").arg(n);
    row.category = QStringLiteral("Alimentation");
    row.account = QStringLiteral("Compte courant");
    row.debit = QStringLiteral("3,20");
    row.direction = 2;
    row.is_posted = true;
    return row;
}

// Covers the half-open range from `first` to `first + count`, so two calls can continue one
// another without a repeated id: `expenses(0, 60)` ends at row 59 and `expenses(60, 40)` runs from
// 60 to 99. A count of zero gives an empty list.
std::vector<TransactionData> expenses(int first, int count) {
    std::vector<TransactionData> rows;
    for (int n = first; n < first + count; ++n) {
        rows.push_back(expense(n));
    }
    return rows;
}

// The page names what a value is; the window keeps the interface's names.
// Page property and window property, linked both ways.
const std::pair<const char*, const char*> two_way_links[] = {
    {"editor_busy", "editor_busy"},
    {"editor_mode", "editor_mode"},
    {"category_filter_index", "transaction_filter_a_index"},
    {"subcategory_filter_index", "transaction_filter_b_index"},
    {"mortgage_payment_category_index", "payment_correction_category_index"},
    {"mortgage_payment_insurance_text", "payment_correction_insurance_text"},
    {"mortgage_payment_interest_text", "payment_correction_interest_text"},
    {"mortgage_payment_principal_text", "payment_correction_principal_text"},
    {"editor_account_index", "editor_account_index"},
    {"editor_amount", "transaction_editor_text_a"},
    {"editor_category_index", "editor_category_index"},
    {"editor_date", "editor_date"},
    {"editor_is_credit", "editor_is_credit"},
    {"editor_label", "transaction_editor_text_b"},
    {"editor_status_index", "editor_status_index"},
    {"occurrence_due_date", "occurrence_due_date_text"},
    {"occurrence_index", "occurrence_choice_index"},
    {"planned_provenance_choice", "planned_origin_choice"},
    {"account_filter_index", "account_filter_active"},
    {"transfer_amount", "transfer_amount_text"},
    {"transfer_asset_index", "transfer_choice_c"},
    {"transfer_date", "transfer_date"},
    {"transfer_destination_index", "transfer_choice_a"},
    {"transfer_label", "transfer_label"},
    {"transfer_source_index", "transfer_choice_b"},
    {"transfer_status_index", "transfer_status_index"},
    {"transfer_kind", "transfer_choice_d"},
    {"cancellation_dialog_open", "cancellation_dialog_open"},
};

// Page property and the window property it follows (back-end messages pass unchanged when
// the table does not know them).
const std::pair<const char*, const char*> one_way_bindings[] = {
    {"transactions_status_text", "transactions_status_text"},
    {"transactions_notice_text", "transactions_notice_text"},
    {"splits_message", "picker_text_a"},
    {"transaction_filter_accounts", "transaction_filter_accounts"},
    {"editor_account_labels", "transaction_filter_categories"},
    {"editor_category_labels", "editor_category_labels"},
    {"editor_category_items", "editor_category_items"},
    {"transactions_export_notice", "export_message"},
    {"category_filter_entries", "transaction_filter_a"},
    {"subcategory_filter_entries", "transaction_filter_b"},
    {"transfer_asset_choices", "split_choices"},
    {"transactions_has_more", "transactions_total_count"},
    {"transactions_busy", "transactions_busy"},
    {"mortgage_payment_category_labels", "mortgage_payment_category_labels"},
    {"mortgage_payment_categories", "mortgage_payment_categories"},
    {"mortgage_payment_loan_name", "payment_correction_loan_text"},
    {"mortgage_payment_recorded_insurance_text", "payment_correction_original_insurance"},
    {"mortgage_payment_recorded_interest_text", "payment_correction_original_interest"},
    {"mortgage_payment_recorded_principal_text", "payment_correction_original_principal"},
    {"mortgage_payment_recorded_total_text", "payment_correction_original_total"},
    {"mortgage_payment_total_text", "payment_correction_total_text"},
    {"editor_account_name", "editor_account_name"},
    {"editor_amount_display", "editor_signed_amount_text"},
    {"editor_protection_kind", "editor_transaction_kind"},
    {"editor_scheduled_due_date", "editor_payment_date"},
    {"editor_suggested_category_index", "editor_suggestion_index"},
    {"occurrence_candidates", "occurrence_candidates"},
    {"occurrence_message", "occurrence_message"},
    {"account_filter_name", "account_filter_name"},
    {"splits_balanced", "picker_flag"},
    {"editor_split_lines", "category_picker_items"},
    {"splits_remaining_text", "picker_text_d"},
    {"splits_allocated_text", "picker_text_c"},
    {"splits_total_text", "picker_text_b"},
    {"editor_transaction_id", "editor_transaction_id"},
    {"transactions", "transactions"},
    {"transfer_destination_accounts", "split_lines"},
    {"transfer_id", "transfer_id"},
};

// A value of the property's type that differs from `current`.
QVariant another_value(const QMetaProperty& property, const QVariant& current, int step) {
    // The result must differ from `current`, or a broken link would pass because both sides
    // already held the same value. With step 3, the integer 0 becomes 3 and the text "a" becomes
    // "a·3". A bool can only flip, so `step` has no effect on it.
    switch (property.metaType().id()) {
    case QMetaType::Int: return current.toInt() + step;
    case QMetaType::Bool: return !current.toBool();
    case QMetaType::QString: return current.toString() + QStringLiteral("·%1").arg(step);
    default: {
        // Any other type is taken to be a record list. A new, empty model is made with the record
        // type of the current one, or with a null type when there is no model yet. Its address
        // alone makes it a different value, which is why callers compare models by pointer.
        auto* const model = current.value<RecordListModel*>();
        return QVariant::fromValue(new RecordListModel(model != nullptr ? model->record_type() : nullptr, {}));
    }
    }
}

// The transactions page in the real main window, fed by its interface object, on the
// offscreen platform with every Qt warning failing the test.
class TransactionsPageViewTest : public testing::MainWindowFixture<> {
protected:
    // Fills the window with lists, three rows and a date before the page is selected, so the page
    // is created over complete data. Tests rely on these values later: index 2 of the account
    // filter is "Livret", and 05/03/2025 turns up in the cancellation message.
    void SetUp() override {
        // A fatal assertion only leaves the function it is in, so the wrapper is what stops SetUp
        // from going on without a view.
        ASSERT_NO_FATAL_FAILURE(open_view());
        mw_.set_transaction_filter_accounts(std::vector<QString>{
            QStringLiteral("Tous les comptes"), QStringLiteral("Compte courant"), QStringLiteral("Livret")});
        screen().set_editor_accounts(std::vector<QString>{QStringLiteral("Compte courant"), QStringLiteral("Livret")});
        mw_.set_editor_category_labels(
            std::vector<QString>{QStringLiteral("Aucune catégorie"), QStringLiteral("Alimentation")});
        mw_.set_editor_category_items(std::vector<ChoiceData>{{QStringLiteral("Alimentation"), 1, false}});
        screen().set_transfer_destinations(std::vector<QString>{QStringLiteral("Livret")});
        mw_.set_transactions(expenses(0, 3));
        mw_.set_transactions_busy(false);
        mw_.set_editor_date(QStringLiteral("05/03/2025"));
        mw_.set_current_page(Page::transactions);
        ASSERT_NO_FATAL_FAILURE(show_at(1280, 800));
    }

    // Looks the page up afresh on each call, because the object goes away when another page is
    // selected. The result is null while the page is not shown, so don't keep the pointer across a
    // change of page.
    QObject* page() const { return find("transactions_page"); }
    // The window's members the page shares under generic names, written by what they hold as
    // the controller writes them: a view and a host that paired a name with different roles
    // would show the value in the wrong field.
    controllers::transactions_controller::TransactionsView screen() {
        // Builds the view anew for each call over the same `mw_`. A setter called on the temporary
        // therefore lasts, and a later `screen()` reads the value back.
        return controllers::transactions_controller::view(mw_);
    }

    // Reads one pixel of a fresh window grab, with `dx` and `dy` counted from the item's top left
    // corner in the scene. A missing item gives an invalid colour instead of a null dereference,
    // so the calling check decides the outcome. Each call grabs the whole window; take one grab
    // and reuse it when several pixels must come from the same frame.
    QColor pixel_in(const char* name, int dx, int dy) const {
        auto* const item = find<QQuickItem>(name);
        if (item == nullptr) {
            return {};
        }
        const QRect area = testing::scene_rect(*item);
        return view_->grab().pixelColor(area.left() + dx, area.top() + dy);
    }

    void save(const QString& name) const { testing::save_screenshot(view_->grab(), name); }
};

TEST_F(TransactionsPageViewTest, ShowsTheWindowsValuesAndWritesTheUsersBack) {
    ASSERT_NE(page(), nullptr);
    // The page takes the window's full height and all but 220 of its width, so 1060 by 800 here.
    EXPECT_EQ(page()->property("width").toReal(), 1280 - 220);
    EXPECT_EQ(page()->property("height").toReal(), 800);
    auto* const row = find("transaction_row_1");
    ASSERT_NE(row, nullptr);
    // The cells are read as the row's own list of texts, so this checks the mapping from record to
    // column: the label from `expense(1)` is in column 1 and its debit in column 5.
    const QStringList cells = row->property("cells").toStringList();
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells.at(1), QStringLiteral("Boulangerie 1"));
    EXPECT_EQ(cells.at(5), QStringLiteral("3,20"));

    // A back-end message reaches the page in the current language.
    mw_.set_transactions_notice_text(QStringLiteral("Impossible de charger les transactions."));
    // The notice was set in French before the switch, so the English text below shows that the
    // message on display is translated again when the language changes, not just when it is set.
    ASSERT_TRUE(select_ui_language(QStringLiteral("en")));
    testing::settle();
    EXPECT_EQ(find("error_message")->property("text").toString(), QStringLiteral("Unable to load transactions."));

    // A filter writes the window's index before its callback runs.
    int index_seen = -1;
    // The callback ignores its argument and reads the window's property, which tests the order of
    // the two steps. If the callback ran before the write, it would record the old index; if it
    // never ran, -1 would remain.
    mw_.on_set_transactions_account_filter([&](int) { index_seen = mw_.get_account_filter_active(); });
    QMetaObject::invokeMethod(find("account_filter"), "activated", Q_ARG(int, 2));
    EXPECT_EQ(index_seen, 2);
    int refreshes = 0;
    mw_.on_refresh_transactions([&] { ++refreshes; });
    screen().set_subcategory_filter_entries(std::vector<QString>{QStringLiteral("Toutes"), QStringLiteral("Pain")});
    // Setting the category from the window's side must not ask for a refresh. The counter is read
    // after both steps, so the single refresh expected below has to come from the subcategory
    // choice alone.
    screen().set_category_filter_index(1);
    testing::settle();
    QMetaObject::invokeMethod(find("subcategory_filter"), "activated", Q_ARG(int, 1));
    EXPECT_EQ(screen().subcategory_filter_index(), 1);
    EXPECT_EQ(refreshes, 1);

    // The editor shows the window's values; what the user enters is the window's at once.
    screen().set_editor_label(QStringLiteral("Marché"));
    mw_.set_editor_mode(1);
    testing::settle();
    EXPECT_EQ(find("label_field")->property("text").toString(), QStringLiteral("Marché"));
    // Writes through the page property as a field would. The window is read on the next line
    // without `settle()`, so the link has to carry the value synchronously.
    page()->setProperty("editor_date", QStringLiteral("06/03/2025"));
    EXPECT_EQ(mw_.get_editor_date(), QStringLiteral("06/03/2025"));
    std::vector<QString> saved;
    // Records five of the nine arguments. They reach the window by different routes: the date from
    // the page, the account, amount and label from the window's setters. The comparison thus
    // checks that the save call gathers all of them in the right positions.
    mw_.on_save_transaction([&](int account, const QString& date, int direction, const QString& amount,
                                const QString& description, int, int, int, int) {
        saved = {QString::number(account), date, QString::number(direction), amount, description};
    });
    mw_.set_editor_account_index(1);
    screen().set_editor_amount(QStringLiteral("12,50"));
    testing::settle();
    click("save_correction_button");
    EXPECT_EQ(saved, (std::vector<QString>{QStringLiteral("1"), QStringLiteral("06/03/2025"), QStringLiteral("0"),
                                           QStringLiteral("12,50"), QStringLiteral("Marché")}));

    // Leaving the page and coming back shows the same state.
    mw_.set_current_page(Page::dashboard);
    testing::settle();
    // The page object is really gone here, not just hidden. Whatever is seen after the return must
    // therefore have been kept by the window, and the items found below are new ones.
    EXPECT_EQ(page(), nullptr);
    mw_.set_current_page(Page::transactions);
    testing::settle();
    EXPECT_EQ(find("label_field")->property("text").toString(), QStringLiteral("Marché"));
    EXPECT_EQ(find("account_filter")->property("currentIndex").toInt(), 2);
}

// Each link of the host, by name: a window value reaches the page, and for the two-way
// links a page value reaches the window, without any callback.
TEST_F(TransactionsPageViewTest, EveryLinkOfTheHostCarriesItsValue) {
    // Properties are reached by name through the meta-object, so one loop can handle every pair.
    // An unknown name gives index -1 and an invalid property, which the `isValid()` assertions
    // report with the name at fault.
    const QMetaObject& window_type = *mw_.metaObject();
    const auto window_property = [&](const char* name) {
        return window_type.property(window_type.indexOfProperty(name));
    };
    for (const auto& [page_name, window_name] : one_way_bindings) {
        const QMetaProperty property = window_property(window_name);
        ASSERT_TRUE(property.isValid()) << window_name;
        ASSERT_TRUE(page()->property(page_name).isValid()) << page_name;
        const QVariant value = another_value(property, property.read(&mw_), 1);
        ASSERT_TRUE(property.write(&mw_, value)) << window_name;
        // The page is read only after settling, so that a binding which updates later than the
        // write still counts.
        testing::settle();
        const QVariant shown = page()->property(page_name);
        // Numbers, flags and texts are compared by value. For anything else the page must hold the
        // very same model object as the window, since two empty models would look alike while
        // being separate lists.
        if (property.metaType().id() == QMetaType::Int || property.metaType().id() == QMetaType::Bool ||
            property.metaType().id() == QMetaType::QString) {
            EXPECT_EQ(shown, value) << page_name;
        } else {
            EXPECT_EQ(shown.value<QObject*>(), value.value<QObject*>()) << page_name;
        }
    }
    // Checks both directions with two different changes, so the second cannot pass on what the
    // first left behind. An integer at 0 goes to 3 from the window and then to 4 from the page; a
    // text "a" becomes "a·3" and then "a·3·1"; a flag flips and flips back.
    for (const auto& [page_name, window_name] : two_way_links) {
        const QMetaProperty property = window_property(window_name);
        ASSERT_TRUE(property.isValid()) << window_name;
        const QVariant from_window = another_value(property, property.read(&mw_), 3);
        ASSERT_TRUE(property.write(&mw_, from_window)) << window_name;
        testing::settle();
        EXPECT_EQ(page()->property(page_name), from_window) << page_name;
        // Starts from the value just sent by the window, not from the original one, so the page's
        // write is a real change. This also shows that the earlier write from the window did not
        // cut the link in the other direction.
        const QVariant from_page = another_value(property, from_window, 1);
        ASSERT_TRUE(page()->setProperty(page_name, from_page)) << page_name;
        testing::settle();
        EXPECT_EQ(property.read(&mw_), from_page) << window_name;
    }
}

TEST_F(TransactionsPageViewTest, LoadMoreAppendsBelowTheRowsAndShowsTheFirstNewOne) {
    mw_.set_transactions(expenses(0, 60));
    // Despite its name this setter takes a flag; the table above links it to the page's
    // `transactions_has_more`.
    mw_.set_transactions_total_count(true);
    testing::settle();
    auto* const list = find("rows");
    ASSERT_NE(list, nullptr);
    // Scrolls down first so there is a reading position to lose. A list that jumped back to the
    // top after the append would fail the `contentY` check further on.
    list->setProperty("contentY", 900);
    testing::settle();
    int asked = 0;
    // The callback only counts. The rows are appended by the test after the click, as an answer
    // arriving later would be, so the page has to remember the press until the new rows exist.
    mw_.on_load_more_transactions([&] { ++asked; });
    click("load_more_button");
    EXPECT_EQ(asked, 1);
    // Appends to the model already in use instead of setting a new one; replacing the model would
    // reset the list and its position. Rows 60 to 99 join 0 to 59, which makes the 100 counted
    // below.
    ASSERT_TRUE(append_to_model(*mw_.get_transactions(), expenses(60, 40)));
    testing::settle();
    EXPECT_EQ(list->property("count").toInt(), 100);
    // The press hands the keyboard to the first row appended: the list moves down only as far
    // as shows it whole at its foot, the rows read before standing just above it.
    auto* const first_new = find<QQuickItem>("transaction_row_60");
    ASSERT_NE(first_new, nullptr);
    // The focus may sit on the row itself or on an item inside it; both count as the row having
    // the keyboard.
    EXPECT_TRUE(first_new->hasActiveFocus() || first_new->isAncestorOf(view_->window().activeFocusItem()));
    const auto* const view = qobject_cast<QQuickItem*>(list);
    ASSERT_NE(view, nullptr);
    EXPECT_GT(list->property("contentY").toReal(), 900);
    // Maps the row's bottom edge into the list's own coordinates, where the foot of the visible
    // area is the list's height. Being equal to within half a pixel means the row is whole and no
    // further scrolling took place.
    EXPECT_NEAR(first_new->mapToItem(view, QPointF(0, first_new->height())).y(), view->height(), 0.5);
}

// Assistive technology sees the page's actions by their texts and presses them like a click.
TEST_F(TransactionsPageViewTest, AssistiveTechnologyPressesThePagesActions) {
    // This switch is global to the process, so the test turns it off again at its end.
    QAccessible::setActive(true);
    QStringList raised;
    mw_.on_new_transfer([&] { raised << QStringLiteral("new_transfer"); });
    mw_.on_open_transactions_export([&] { raised << QStringLiteral("export"); });
    mw_.on_load_more_transactions([&] { raised << QStringLiteral("load_more"); });
    mw_.on_reload_transactions([&] { raised << QStringLiteral("reload"); });
    // Gives the page more rows to load and a failed load to retry, the states that the last two
    // actions in the list below belong to.
    mw_.set_transactions_total_count(true);
    mw_.set_transactions_notice_text(QStringLiteral("Impossible de charger les transactions."));
    testing::settle();
    struct Action {
        const char* item;
        const char* name;
    };
    // The expected names are the French texts, so this test depends on the interface being in
    // French when it starts. The order of the entries is also the order in which the callbacks
    // must report.
    for (const Action& action : {Action{"new_transfer_button", "Virement"}, Action{"export_button", "Exporter"},
                                 Action{"load_more_button", "Charger plus"}, Action{"retry_button", "Réessayer"}}) {
        QObject* const item = find(action.item);
        ASSERT_NE(item, nullptr) << action.item;
        QAccessibleInterface* const button = QAccessible::queryAccessibleInterface(item);
        ASSERT_NE(button, nullptr) << action.item;
        EXPECT_EQ(button->role(), QAccessible::Button) << action.item;
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(action.name)) << action.item;
        ASSERT_NE(button->actionInterface(), nullptr) << action.item;
        // Presses through the accessibility interface with no mouse event, which is the route a
        // screen reader takes.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        testing::settle();
    }
    // One joined string checks names, order and number together: a button that fired twice or
    // raised its neighbour's callback would change it.
    EXPECT_EQ(raised.join(QLatin1Char(',')).toStdString(), "new_transfer,export,load_more,reload");
    QAccessible::setActive(false);
}

// The controller answers each keystroke in a split amount by updating that line in place:
// the field being typed in keeps the focus and the whole text arrives each time.
TEST_F(TransactionsPageViewTest, TypingASplitAmountKeepsTheFocus) {
    screen().set_split_line_rows(std::vector<ChoiceData>{{QString(), 0, false}, {QString(), 1, false}});
    std::vector<QString> amounts;
    // Plays the controller's part. It replaces one record in the existing model and keeps the
    // category it was given. Setting a whole new list here would rebuild the rows and destroy the
    // field during typing.
    screen().on_split_line_changed([&](int row, int category, const QString& amount) {
        amounts.push_back(amount);
        update_model_row(*screen().split_line_rows(), row, ChoiceData{amount, category, false});
    });
    mw_.set_editor_mode(1);
    testing::settle();
    auto* const row = find<QQuickItem>("split_row_1");
    ASSERT_NE(row, nullptr);
    auto* const field = row->findChild<QQuickItem*>(QStringLiteral("split_amount"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    type(QStringLiteral("42,5"));
    // Four keystrokes must give four calls, each with the full text so far. The unfinished "42,"
    // has to arrive untouched, without being reformatted or rejected.
    EXPECT_EQ(amounts, (std::vector<QString>{QStringLiteral("4"), QStringLiteral("42"), QStringLiteral("42,"),
                                             QStringLiteral("42,5")}));
    // Same pointer as before typing, so the row item was updated and not recreated. The focus
    // check on the next line would mean little for a field that had been replaced.
    EXPECT_EQ(find<QQuickItem>("split_row_1"), row);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(screen().split_line_rows()->row<ChoiceData>(1).text, QStringLiteral("42,5"));
}

// A transaction opened, the editor closed, a transfer opened: the window still holds the
// transaction's id, and Delete must remove the transfer.
TEST_F(TransactionsPageViewTest, DeleteAfterSwitchingActsOnTheTransferShown) {
    std::vector<QString> deleted;
    mw_.on_delete_transaction([&](const QString& id) { deleted.push_back(id); });
    mw_.set_editor_transaction_id(QStringLiteral("T"));
    mw_.set_editor_mode(1);
    testing::settle();
    click("close_button");
    // Closing puts the mode back to 0, but nothing here clears the transaction id "T". That
    // leftover is what makes the deletion below ambiguous.
    EXPECT_EQ(mw_.get_editor_mode(), 0);
    mw_.set_transfer_id(QStringLiteral("X"));
    mw_.set_editor_mode(2);
    testing::settle();
    click("delete_button");
    // The dialog is created by a loader, so it is reached through the loader's `item`, which is
    // null while nothing is loaded.
    auto* const dialog = find<QQuickItem>("delete_dialog_loader")->property("item").value<QQuickItem*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("note").toString(),
              QStringLiteral("Le virement et ses deux mouvements seront supprimés."));
    // The search starts at the dialog, so that a confirm button of the same name elsewhere is not
    // pressed by mistake.
    QMetaObject::invokeMethod(find("confirm_button", dialog), "clicked");
    testing::settle();
    // Comparing the whole list shows that the transfer's id was sent, that it was sent once and
    // that "T" was not sent as well.
    EXPECT_EQ(deleted, std::vector<QString>{QStringLiteral("X")});
}

TEST_F(TransactionsPageViewTest, CancellationShowsTheRecordedPaymentAndForwards) {
    std::vector<QString> cancelled;
    mw_.on_cancel_mortgage_payment([&](const QString& id) { cancelled.push_back(id); });
    mw_.set_editor_transaction_id(QStringLiteral("M"));
    mw_.set_editor_transaction_kind(2);
    mw_.set_payment_correction_loan_text(QStringLiteral("Maison"));
    mw_.set_editor_account_name(QStringLiteral("Compte courant"));
    mw_.set_payment_correction_original_total(QStringLiteral("812,40 €"));
    mw_.set_payment_correction_original_principal(QStringLiteral("600,00"));
    mw_.set_payment_correction_original_interest(QStringLiteral("200,00"));
    mw_.set_payment_correction_original_insurance(QStringLiteral("12,40"));
    // The amount being edited is made to differ from the recorded 600,00 on purpose. If the dialog
    // read the editable field, its message would show 1,00. The recorded parts add up to the
    // recorded total: 600,00 + 200,00 + 12,40 = 812,40.
    mw_.set_payment_correction_principal_text(QStringLiteral("1,00"));
    mw_.set_editor_mode(1);
    testing::settle();
    click("cancel_transaction_button");
    EXPECT_TRUE(mw_.get_cancellation_dialog_open());
    QObject* const dialog = find("cancellation_dialog_loader")->property("item").value<QObject*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("message").toString(),
              QStringLiteral("Maison · 05/03/2025\nCompte courant · 812,40 €\n"
                             "Capital remboursé : 600,00 · Intérêts : 200,00 · Assurance : 12,40"));
    // Confirming only forwards the id. The dialog's open flag is cleared by the test two steps
    // later, standing in for the controller, and the loader must then drop the dialog.
    QMetaObject::invokeMethod(dialog, "confirm");
    EXPECT_EQ(cancelled, std::vector<QString>{QStringLiteral("M")});
    // The controller closes it on success.
    mw_.set_cancellation_dialog_open(false);
    testing::settle();
    EXPECT_EQ(find("cancellation_dialog_loader")->property("item").value<QObject*>(), nullptr);
}

// The page's own labels and the editor's fit their boxes in every language (the table's
// cells elide by design and are left out).
TEST_F(TransactionsPageViewTest, LabelsFitInTheFiveLanguages) {
    const auto overflowing = [this](const char* name) {
        QStringList found;
        auto* const root = find<QQuickItem>(name);
        if (root == nullptr) {
            // A missing part is returned as a finding, so a renamed item fails the test instead of
            // passing with nothing measured.
            return QStringList{QStringLiteral("no %1").arg(QLatin1String(name))};
        }
        testing::for_each_item(root, [&](QQuickItem& item) {
            // Only visible-width, single-line texts are measured. A wrap mode of 0 is no wrapping;
            // wrapped text grows downwards, so its implicit width may rightly exceed its box.
            if (!item.inherits("QQuickText") || item.property("wrapMode").toInt() != 0 || item.width() <= 0) {
                return;
            }
            // Half a pixel is allowed for rounding: in a box 100 wide, a text of 100.4 passes and
            // one of 100.6 is reported.
            if (item.implicitWidth() > item.width() + 0.5) {
                found.append(QStringLiteral("%1 \"%2\": %3 > %4")
                                 .arg(item.objectName(), item.property("text").toString())
                                 .arg(item.implicitWidth())
                                 .arg(item.width()));
            }
        });
        return found;
    };
    mw_.set_editor_transaction_id(QStringLiteral("T"));
    for (const char* code : {"fr", "de", "en", "es", "pt"}) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(code)));
        for (const int mode : {1, 2, 3}) {
            // 3 stands for the correction of a posted loan payment in the transaction editor.
            mw_.set_transfer_id(mode == 2 ? QStringLiteral("X") : QString());
            // The loop's mode 3 is not an editor mode. It is turned into editor mode 1 with
            // transaction kind 2, while modes 1 and 2 keep kind 0.
            mw_.set_editor_transaction_kind(mode == 3 ? 2 : 0);
            mw_.set_editor_mode(mode == 3 ? 1 : mode);
            testing::settle();
            for (const char* part : {"header_row", "page_header", "editor_header", "editor_footer", "quick_actions"}) {
                // The quick actions are measured for the plain transaction only; asking for a part
                // that is absent in another mode would count as a failure.
                if (mode != 1 && std::string_view(part) == "quick_actions") {
                    continue;
                }
                // Comparing the joined findings with an empty string makes a failure print each
                // label that overflows along with its two widths.
                EXPECT_EQ(overflowing(part).join(QStringLiteral("; ")).toStdString(), "")
                    << code << " " << part << " mode " << mode;
            }
            const char* column = mode == 1 ? "form_column" : mode == 2 ? "transfer_column" : "correction_column";
            EXPECT_EQ(overflowing(column).join(QStringLiteral("; ")).toStdString(), "") << code << " mode " << mode;
        }
    }
}

// At display scale 1.5 a 1280 × 720 window is 853 × 480 logical pixels: beside the open
// editor the actions row is about 180 px wide, yet every button of it lies whole in the
// list's column, in the five languages, and the table starts below it.
TEST_F(TransactionsPageViewTest, EveryHeaderButtonStaysInViewBesideTheEditorAtScaleOneAndAHalf) {
    view_->window().resize(853, 480);
    mw_.set_editor_transaction_id(QString());
    mw_.set_editor_transaction_kind(0);
    mw_.set_editor_mode(1);
    testing::settle();
    for (const char* code : {"fr", "de", "en", "es", "pt"}) {
        ASSERT_TRUE(select_ui_language(QString::fromLatin1(code)));
        testing::settle();
        auto* const column = find<QQuickItem>("list_column");
        ASSERT_NE(column, nullptr);
        // Takes 24 pixels off the right side, so a button must end that far before the column's
        // edge and not merely inside the column.
        const QRectF room = testing::scene_rect(*column).adjusted(0, 0, -24, 0);
        for (const char* name : {"new_transaction_button", "new_transfer_button", "export_button"}) {
            auto* const button = find<QQuickItem>(name);
            ASSERT_NE(button, nullptr) << name;
            const QRectF rect = testing::scene_rect(*button);
            EXPECT_TRUE(room.contains(rect)) << code << " " << name << " at " << rect.x() << "+" << rect.width()
                                             << " outside the column ending at " << room.right();
            // A minimum width keeps the containment check honest, since a button squeezed to
            // nothing would also lie inside the column.
            EXPECT_GE(rect.width(), 34) << code << " " << name;
        }
        const QRectF row = testing::scene_rect(*find<QQuickItem>("header_row"));
        // The filters may touch the actions row but not overlap it, however tall that row becomes
        // in a language with longer labels.
        EXPECT_GE(testing::scene_rect(*find<QQuickItem>("filter_row")).top(), row.bottom()) << code;
        save(QStringLiteral("transactions_editor_853x480_") + QLatin1String(code));
    }
}

// Screenshots of the page and of the editor in each mode and both questions, in a light
// theme and in Dark, with known pixels checked in each.
TEST_F(TransactionsPageViewTest, ScreenshotsWithKnownPixels) {
    mw_.set_editor_category_labels(std::vector<QString>{QStringLiteral("Aucune catégorie")});
    for (const int theme : {0, 4}) {
        mw_.set_theme_index(theme);
        // The round for the previous theme ends with the editor open in mode 1, so it has to be
        // closed before the plain page is captured.
        mw_.set_editor_mode(0);
        testing::settle();
        const Theme& colours = view_->theme();
        const QString suffix = theme == 4 ? QStringLiteral("dark") : QStringLiteral("blue");
        EXPECT_TRUE(testing::near_colour(pixel_in("page_background", 8, 8), colours.background())) << theme;
        EXPECT_TRUE(testing::near_colour(pixel_in("card", 500, 300), colours.surface())) << "table card " << theme;
        save(QStringLiteral("transactions_page_") + suffix);

        struct Mode {
            const char* name;
            int mode;
            int kind;
            const char* id;
        };
        // The correction shares editor mode 1 with the plain transaction; only its kind tells them
        // apart. The name goes into the screenshot's file name.
        for (const Mode& m :
             {Mode{"transaction", 1, 0, "T"}, Mode{"transfer", 2, 0, ""}, Mode{"correction", 1, 2, "M"}}) {
            mw_.set_editor_transaction_id(QString::fromLatin1(m.id));
            mw_.set_transfer_id(m.mode == 2 ? QStringLiteral("X") : QString());
            mw_.set_editor_transaction_kind(m.kind);
            mw_.set_editor_mode(m.mode);
            testing::settle();
            // Samples the panel at one height in two places: its fill at 382 pixels from the left,
            // and its leftmost column, which must be the border line.
            EXPECT_TRUE(testing::near_colour(pixel_in("editor_panel", 382, 400), colours.surface())) << m.name;
            EXPECT_TRUE(testing::near_colour(pixel_in("editor_panel", 0, 400), colours.border_subtle())) << m.name;
            EXPECT_TRUE(testing::near_colour(pixel_in("editor_separator", 100, 0), colours.border_subtle())) << m.name;
            if (m.mode == 1 && m.kind == 0) {
                // The amount and label fields in the theme: their fill the panel's, and in Dark
                // their frame plain to see on it (3 : 1 at least).
                for (const char* field : {"amount_field", "label_field"}) {
                    auto* const item = find<QQuickItem>(field);
                    ASSERT_NE(item, nullptr) << field;
                    // Both samples are taken halfway down the field's left side: column 0 is the
                    // frame and column 3 the fill just inside it.
                    const int middle = static_cast<int>(item->height() / 2);
                    const QColor frame = pixel_in(field, 0, middle);
                    const QColor fill = pixel_in(field, 3, middle);
                    EXPECT_TRUE(testing::near_colour(fill, colours.surface())) << field << " " << theme;
                    // The frame's contrast is required in Dark only; in the other theme just the
                    // fill is checked.
                    if (theme != 4) continue;
                    EXPECT_GE(testing::contrast_ratio(frame, fill), 3.0)
                        << field << " in theme " << theme << ": " << frame.name().toStdString() << " on "
                        << fill.name().toStdString();
                }
            }
            save(QStringLiteral("transactions_editor_%1_%2").arg(QLatin1String(m.name), suffix));
        }

        page()->setProperty("delete_dialog_open", true);
        testing::settle();
        // The table's card has the same object name, so the search must start from the dialog's
        // loader to find the right one.
        auto* const delete_card = find<QQuickItem>("card", find<QQuickItem>("delete_dialog_loader"));
        ASSERT_NE(delete_card, nullptr);
        const QRect card = testing::scene_rect(*delete_card);
        // One grab serves both pixels below, so fill and border are read from the same frame.
        const QImage with_delete = view_->grab();
        EXPECT_TRUE(
            testing::near_colour(with_delete.pixelColor(card.left() + 10, card.center().y()), colours.surface()));
        EXPECT_TRUE(
            testing::near_colour(with_delete.pixelColor(card.left(), card.center().y()), colours.border_subtle(), 12));
        save(QStringLiteral("transactions_delete_confirm_") + suffix);
        // Closed before the cancellation question opens, so the two dialogs are never captured
        // together.
        page()->setProperty("delete_dialog_open", false);

        mw_.set_editor_transaction_kind(1);
        mw_.set_editor_transaction_id(QStringLiteral("R"));
        mw_.set_editor_mode(1);
        // Opens the question through the window's property, which the page follows, without
        // pressing the cancel button.
        mw_.set_cancellation_dialog_open(true);
        testing::settle();
        // The layer dims the page, and the side bar lies under its own shade: the whole window
        // waits for the answer.
        EXPECT_LT(pixel_in("page_background", 8, 8).lightness(), colours.background().lightness()) << theme;
        // The point lies near the bottom left of the 800-pixel-high window, outside the page, so
        // it can only darken if the shade covers the side bar too. Lightness is compared with the
        // theme's own colour, which works in both themes without fixed values.
        EXPECT_LT(view_->grab().pixelColor(4, 790).lightness(), colours.sidebar_background().lightness()) << theme;
        save(QStringLiteral("transactions_cancellation_confirm_") + suffix);
        // Cleared so that the next theme does not start under the shade, where the background
        // colour check would fail.
        mw_.set_cancellation_dialog_open(false);
    }
}

}  // namespace
}  // namespace quillmoor::app
