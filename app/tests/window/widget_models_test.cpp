/*
 * Feeds calendar, category-field and list-view QML with C++ record models, then reads the created
 * items back by object name or property. The fixture prepares one engine per test and owns the
 * item tree under test; each test body owns its models and hands QML plain pointers to them. Rows
 * are then checked as first shown, after in-place updates of single rows, and at the moment a
 * whole-list replacement announces its new revision. The checks run without an event loop turn in
 * between, so they see what bindings have done synchronously.
 */
#include <gtest/gtest.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main_window_records.hpp"
#include "record_list_model.hpp"
#include "ui_module.hpp"
#include "window_globals.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

// The shared widgets fed with the list models the window's interface object publishes
// (the QML tests feed them plain arrays and ListModels).
class WidgetModelsTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body but still runs TearDown, which copes with a null
    // root_ and guard_. The guard is made before the engine is prepared so that its lifetime spans
    // the preparation as well as the test.
    void SetUp() override {
        ASSERT_TRUE(testing::ensure_gui_application());
        guard_ = std::make_unique<testing::WarningGuard>();
        prepare_engine(engine_);
        WindowGlobals::of(&engine_);
    }

    void TearDown() override {
        // The order matters: the items go first, then settle runs, and the guard ends last, so
        // that whatever the teardown sets off still falls within its lifetime.
        root_.reset();
        testing::settle();
        guard_.reset();
    }

    // Leaves ownership with root_ and returns a borrowed pointer, valid until the next create or
    // reset. The properties are set before creation completes, which lets a component declare them
    // as required. A failed creation records the component's errors and returns null, as does a
    // root that isn't a QQuickItem, so callers assert on the result before using it.
    QQuickItem* create(const char* component_url, const QVariantMap& properties) {
        QQmlComponent component(&engine_, QUrl(QString::fromLatin1(component_url)));
        root_.reset(component.createWithInitialProperties(properties));
        EXPECT_NE(root_, nullptr) << component.errorString().toStdString();
        return qobject_cast<QQuickItem*>(root_.get());
    }

    // Items a Repeater or a Loader made are children in the item tree, not QObject children.
    static QObject* find(QObject* parent, const char* name) {
        if (parent == nullptr) {
            return nullptr;
        }
        // findChild already descends through the whole QObject subtree, so the walk below is
        // needed just for names reachable through item parentage.
        if (QObject* const child = parent->findChild<QObject*>(QLatin1String(name)); child != nullptr) {
            return child;
        }
        // Gathers both kinds of children, because a Repeater's delegate may hang in the item tree
        // alone while its own contents are ordinary QObject children. An item found through both
        // links is searched twice, which costs time but doesn't change the result.
        std::vector<QObject*> below;
        for (QObject* const child : parent->children()) below.push_back(child);
        if (auto* const item = qobject_cast<QQuickItem*>(parent); item != nullptr) {
            for (QQuickItem* const child : item->childItems()) below.push_back(child);
        }
        for (QObject* const child : below) {
            // The child's own name has to be compared here, since the recursive call looks below
            // the object it is given and not at that object itself.
            if (child->objectName() == QLatin1String(name)) return child;
            if (QObject* const found = find(child, name); found != nullptr) return found;
        }
        return nullptr;
    }

    static QString text_of(QObject* parent, const char* name) {
        QObject* const found = find(parent, name);
        return found != nullptr ? found->property("text").toString() : QStringLiteral("<none>");
    }

    // Declared first so that it is destroyed last: members go in reverse order, and the objects in
    // root_ must not outlive the engine that made them.
    QQmlEngine engine_;
    std::unique_ptr<QObject> root_;
    std::unique_ptr<testing::WarningGuard> guard_;
};

TEST_F(WidgetModelsTest, CalendarReadsTheFlatDaysAndTheDayEntries) {
    std::vector<CalendarDayData> days;
    for (int i = 0; i < 42; ++i) {
        CalendarDayData day;
        // Keys are zero-padded to two digits and run straight on: index 0 gives 2025-06-01, index
        // 9 gives 2025-06-10 and index 41 gives 2025-06-42. They stay distinct without wrapping
        // into another month, in line with in_month being true throughout.
        day.date_key = QStringLiteral("2025-06-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        day.day_number = i + 1;
        day.in_month = true;
        day.event_count = i == 9 ? 2 : 0;
        if (i == 9) {
            day.markers = {QVariant::fromValue(CalendarMarkerData{QStringLiteral("+ 1"), QStringLiteral("+ Salaire"),
                                                                  QStringLiteral("+ 1"), 1}),
                           QVariant::fromValue(CalendarMarkerData{QStringLiteral("− 1"), QStringLiteral("− Loyer"),
                                                                  QStringLiteral("− 1"), 2})};
            // These two fields feed the "flags" text checked below: the source check gives "?" and
            // the hidden count gives "+3", together "?+3".
            day.hidden_count = 3;
            day.needs_source_check = true;
        }
        days.push_back(day);
    }
    CalendarEventData entry;
    entry.label = QStringLiteral("Salaire");
    entry.amount_text = QStringLiteral("+3 200,00 €");
    entry.accounts_text = QStringLiteral("Compte courant");
    entry.kind_text = QStringLiteral("Recette");
    entry.status_label = QStringLiteral("Comptabilisé");
    entry.due_date_text = QStringLiteral("09/06/2025");
    entry.amount_sign = 1;
    // Moving the vector leaves days unusable from here on; the model holds the rows and must stay
    // alive while the grid reads them.
    std::unique_ptr<RecordListModel> day_model = make_model(std::move(days));
    std::unique_ptr<RecordListModel> event_model = make_model(std::vector<CalendarEventData>{entry});

    QQuickItem* const grid = create("qrc:/qt/qml/Quillmoor/scheduled_payments/FinancialCalendarMonthGrid.qml",
                                    {{QStringLiteral("width"), 1400},
                                     {QStringLiteral("height"), 700},
                                     {QStringLiteral("days"), QVariant::fromValue(day_model.get())},
                                     {QStringLiteral("day_events"), QVariant::fromValue(event_model.get())}});
    ASSERT_NE(grid, nullptr);
    // Object names count from zero while the shown number comes from the record, so day_9 displays
    // 10. By the same count 42 records end at day_41, and day_42 must not exist.
    QObject* const tenth = find(grid, "day_9");
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(text_of(tenth, "day_number"), QStringLiteral("10"));
    EXPECT_EQ(text_of(tenth, "flags"), QStringLiteral("?+3"));
    auto* const lines = find(tenth, "marker_lines");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->property("count").toInt(), 2);
    EXPECT_NE(find(grid, "day_41"), nullptr);
    EXPECT_EQ(find(grid, "day_42"), nullptr);

    QObject* const detail = find(grid, "day_detail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(text_of(detail, "title"), QStringLiteral("Salaire"));
    EXPECT_EQ(text_of(detail, "amount"), QStringLiteral("+3 200,00 €"));
    // Three separate fields of the entry (accounts, kind and status) are joined into one line, in
    // that order, with a middle dot between them.
    EXPECT_EQ(text_of(detail, "detail"), QStringLiteral("Compte courant · Recette · Comptabilisé"));
    QObject* const due = find(detail, "due_date_line");
    ASSERT_NE(due, nullptr);
    EXPECT_TRUE(due->property("active").toBool());
    EXPECT_FALSE(find(detail, "empty_state")->property("active").toBool());
}

// A click within the month changes two day records in place: the frame leaves the old day
// and lands on the new one at once, as the detail does.
TEST_F(WidgetModelsTest, ADayRecordChangedInPlaceMovesTheSelectionFrame) {
    std::vector<CalendarDayData> days;
    for (int i = 0; i < 42; ++i) {
        CalendarDayData day;
        day.date_key = QStringLiteral("2025-06-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        day.day_number = i + 1;
        day.in_month = true;
        day.selected = i == 9;
        days.push_back(day);
    }
    std::unique_ptr<RecordListModel> day_model = make_model(std::move(days));
    QQuickItem* const grid = create("qrc:/qt/qml/Quillmoor/scheduled_payments/FinancialCalendarMonthGrid.qml",
                                    {{QStringLiteral("width"), 1400},
                                     {QStringLiteral("height"), 700},
                                     {QStringLiteral("days"), QVariant::fromValue(day_model.get())}});
    ASSERT_NE(grid, nullptr);
    // Looks the cell up by name on each call instead of keeping a pointer, so the answer comes
    // from the cell that exists after the update.
    const auto selected = [&](const char* name) { return find(grid, name)->property("is_selected").toBool(); };
    ASSERT_TRUE(selected("day_9"));
    struct Step {
        int from;
        int to;
        const char* from_name;
        const char* to_name;
    };
    // The steps chain: the first moves the selection from 9 to 12, and the second starts from that
    // result and goes to 40. Reordering them would clear a day that isn't selected and leave the
    // old one framed.
    for (const Step step : {Step{9, 12, "day_9", "day_12"}, Step{12, 40, "day_12", "day_40"}}) {
        SCOPED_TRACE(step.to_name);
        // Edits a copy of the record and writes it back through update_model_row, because changing
        // the copy alone would not reach the model or its bindings.
        auto old_day = day_model->row<CalendarDayData>(step.from);
        old_day.selected = false;
        ASSERT_TRUE(update_model_row(*day_model, step.from, old_day));
        auto new_day = day_model->row<CalendarDayData>(step.to);
        new_day.selected = true;
        ASSERT_TRUE(update_model_row(*day_model, step.to, new_day));
        EXPECT_FALSE(selected(step.from_name));
        EXPECT_TRUE(selected(step.to_name));
    }
}

TEST_F(WidgetModelsTest, CategoryChoiceFieldReadsTheWindowsLabelsAndChoices) {
    std::unique_ptr<RecordListModel> labels = make_model(std::vector<QString>{
        QStringLiteral("Aucune catégorie"), QStringLiteral("Alimentation"), QStringLiteral("Loyer")});
    std::unique_ptr<RecordListModel> items =
        make_model(std::vector<ChoiceData>{{QStringLiteral("Dépenses"), -1, true},
                                           {QStringLiteral("Alimentation"), 1, false},
                                           {QStringLiteral("Loyer"), 2, false}});
    QQuickItem* const category_field = create("qrc:/qt/qml/Quillmoor/widgets/CategoryChoiceField.qml",
                                              {{QStringLiteral("width"), 340},
                                               {QStringLiteral("current_index"), 2},
                                               {QStringLiteral("labels"), QVariant::fromValue(labels.get())},
                                               {QStringLiteral("items"), QVariant::fromValue(items.get())}});
    ASSERT_NE(category_field, nullptr);
    EXPECT_EQ(category_field->property("item_count").toInt(), 3);
    // Three entries at 34 plus 40 make 142; the "Dépenses" entry counts like the two categories.
    EXPECT_EQ(category_field->property("popup_height").toDouble(), 34 * 3 + 40);
    EXPECT_EQ(text_of(category_field, "field_button"), QStringLiteral("Loyer"));
    // Valid label indices are 0 to 2, so 3 is the first one past the end. Starting from a valid
    // index makes the field drop the text it already showed, "Loyer", rather than merely start out
    // empty.
    category_field->setProperty("current_index", 3);
    EXPECT_EQ(text_of(category_field, "field_button"), QString()) << "past the labels";
}

// A list of transactions given its rows again after a write, and what each line reads of its
// record whenever the rows' revision moves: a binding over the rows that follows the revision
// (the columns measured on the rows in view) lays the lines out again there, and a line that
// read the row at the place it stood before the write (a row inserted above it, or deleted)
// would name another record, a second row made then keeping that record's key, and the
// keyboard handed after a deletion to the line that stood above instead of the one taking
// its place.
TEST_F(WidgetModelsTest, EveryLineReadsItsOwnRecordWhenTheRevisionMoves) {
    // Builds records that differ just by id and the label derived from it; the id is the key that
    // later matches old rows to new ones.
    const auto rows_of = [](std::initializer_list<const char*> ids) {
        std::vector<TransactionData> rows;
        for (const char* id : ids) {
            TransactionData row;
            row.id = QString::fromLatin1(id);
            row.label = QStringLiteral("label ") + row.id;
            rows.push_back(row);
        }
        return rows;
    };
    struct Case {
        const char* what;
        std::vector<TransactionData> after;
    };
    // Each list replaces a, b, c, d. The third case keeps the count at four while both ends
    // change, so the row count alone can't reveal the write; the fourth keeps the same ids and
    // changes just their order.
    const Case cases[] = {
        {"a transaction saved above the others", rows_of({"new", "a", "b", "c", "d"})},
        {"a transaction deleted between two others", rows_of({"a", "c", "d"})},
        {"the first transaction deleted and another saved at the end", rows_of({"b", "c", "d", "e"})},
        {"a transaction moved up by its new date", rows_of({"c", "a", "b", "d"})},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        std::unique_ptr<RecordListModel> rows = make_model(rows_of({"a", "b", "c", "d"}));
        // Declaring model and index as required makes them real properties of the delegate,
        // readable from C++. Five lines of 20 fill 100 of the 400 height, so even the longest case
        // fits in view.
        QQmlComponent component(&engine_);
        component.setData(R"(import QtQuick
ListView {
    width: 200; height: 400
    delegate: Item { required property var model; required property int index; width: 200; height: 20 }
})",
                          QUrl());
        root_.reset(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(rows.get())}}));
        ASSERT_NE(root_, nullptr) << component.errorString().toStdString();
        auto* const list = qobject_cast<QQuickItem*>(root_.get());
        auto* const content = list->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        // The record each line showed before the write, by the line.
        std::map<QQuickItem*, QString> shown;
        const auto read = [](QQuickItem* line) {
            auto* const record = line->property("model").value<QObject*>();
            return record != nullptr ? record->property("id").toString() : QString();
        };
        for (QQuickItem* const line : content->childItems()) {
            // The content item may hold children that aren't delegates; those have no index
            // property and are left out.
            if (line->property("index").isValid()) shown[line] = read(line);
        }
        ASSERT_EQ(shown.size(), 4U);
        std::vector<std::string> misread;
        // The slot runs directly inside the emission, so it sees the lines at the very moment a
        // binding on the revision would. Using list as context ends the connection with the view,
        // before the captured locals go away.
        QObject::connect(rows.get(), &RecordListModel::revision_changed, list, [&] {
            for (QQuickItem* const line : content->childItems()) {
                const auto before = shown.find(line);
                // A line whose record went has no place left (-1) and reads nothing.
                if (before == shown.end() || line->property("index").toInt() < 0) continue;
                // In the first case the line for "a" moves from place 0 to 1. Had it still read
                // place 0, it would be recorded as "a read as new".
                if (read(line) != before->second) {
                    misread.push_back(before->second.toStdString() + " read as " + read(line).toStdString());
                }
            }
        });
        ASSERT_TRUE(replace_model_rows_by(*rows, one.after, "id"));
        EXPECT_TRUE(misread.empty()) << "the lines read: " << ::testing::PrintToString(misread);
        // Destroys the view while its model, the component and the locals captured by the slot
        // still exist; they end with this iteration, whereas root_ would otherwise live on into
        // the next.
        root_.reset();
    }
}

}  // namespace
}  // namespace quillmoor::app
