// Which of the window's lists are tables, given their rows in place, and what that keeps: the
// list of tables (table_lists.hpp) is checked against the window's own lists, so a list of
// rows named by an id added later is a table, or says why it is made anew.

#include <gtest/gtest.h>

#include <QtCore/QMetaProperty>
#include <QtCore/QPointer>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window.hpp"
#include "table_lists.hpp"

namespace quillmoor::app {
namespace {

// The window's lists, by name, with the record their rows hold (null for texts).
std::vector<std::pair<std::string, const QMetaObject*>> window_lists(MainWindow& window) {
    std::vector<std::pair<std::string, const QMetaObject*>> lists;
    const QMetaObject& meta = MainWindow::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.metaType() != QMetaType::fromType<RecordListModel*>()) continue;
        const auto* const model = property.read(&window).value<RecordListModel*>();
        lists.emplace_back(property.name(), model != nullptr ? model->record_type() : nullptr);
    }
    return lists;
}

bool names_rows_by_id(const QMetaObject* record) { return record != nullptr && record->indexOfProperty("id") >= 0; }

TEST(TableLists, EveryListOfRowsNamedByAnIdIsATableOrMadeAnew) {
    MainWindow window;
    for (const auto& [name, record] : window_lists(window)) {
        if (!names_rows_by_id(record)) continue;
        const bool anew = std::ranges::find(table_lists::kMadeAnew, name) != std::end(table_lists::kMadeAnew);
        EXPECT_TRUE(table_lists::key_of(name) != nullptr || anew)
            << name << " names its rows by their id: a table (QUILLMOOR_TABLE_LISTS) or made anew";
        EXPECT_FALSE(table_lists::key_of(name) != nullptr && anew) << name << " is listed as both";
    }
}

// Each listed table is a list of the window, of records that hold every property of its key.
TEST(TableLists, EveryTableIsAListOfTheWindowWithItsKey) {
    MainWindow window;
    const auto lists = window_lists(window);
    const auto record_of = [&](std::string_view name) -> const QMetaObject* {
        const auto found = std::ranges::find_if(lists, [&](const auto& list) { return list.first == name; });
        return found == lists.end() ? nullptr : found->second;
    };
    for (const table_lists::Table& table : table_lists::kTables) {
        const QMetaObject* const record = record_of(table.name);
        ASSERT_NE(record, nullptr) << table.name << " is no list of records of the window";
        for (const QByteArray& part : QByteArray(table.key).split('|')) {
            if (part.isEmpty()) continue;
            EXPECT_GE(record->indexOfProperty(part.constData()), 0) << table.name << " has no " << part.constData();
        }
    }
    for (const std::string_view anew : table_lists::kMadeAnew) {
        EXPECT_NE(record_of(anew), nullptr) << anew << " is no list of records of the window";
    }
}

QString text(const char* value) { return QString::fromUtf8(value); }
PersonData person(const char* id, const char* name) { return PersonData{.id = text(id), .name = text(name)}; }
RecurringPaymentData payment(const char* rule, const char* date, const char* status) {
    return RecurringPaymentData{.date_iso = text(date), .rule_id = text(rule), .status = text(status)};
}
OwnerChoiceData owner(bool selected) {
    return OwnerChoiceData{.id = text("p1"), .name = text("Ann"), .selected = selected};
}

// A table's rows given again keep the model the views show, each record in its row: a row
// saved is changed in its slot, one deleted removed, one added inserted and announced.
TEST(TableLists, ATableIsGivenItsRowsInPlace) {
    MainWindow window;
    window.set_persons({person("p1", "Ann"), person("p2", "Bob"), person("p3", "Cid")});
    const QPointer<RecordListModel> shown = window.get_persons();
    std::vector<int> arrived;
    QObject::connect(shown.data(), &RecordListModel::row_arrived, [&](int row) { arrived.push_back(row); });

    window.set_persons({person("p1", "Ann"), person("p2", "Bea"), person("p3", "Cid")});
    window.set_persons({person("p1", "Ann"), person("p3", "Cid")});
    window.set_persons({person("p1", "Ann"), person("p4", "Dan"), person("p3", "Cid")});

    ASSERT_EQ(window.get_persons(), shown.data());
    EXPECT_EQ(shown->row<PersonData>(1).name, QStringLiteral("Dan"));
    EXPECT_EQ(arrived, std::vector<int>{1});
}

// The coming payments are named by their rule and date together: a payment posted is the
// same row, changed in its slot.
TEST(TableLists, ARowNamedByTwoPropertiesStaysInItsSlot) {
    MainWindow window;
    window.set_recurring_upcoming({payment("r1", "2027-01-05", "due"), payment("r1", "2027-02-05", "planned"),
                                   payment("r2", "2027-01-05", "due")});
    RecordListModel* const shown = window.get_recurring_upcoming();
    int removed = 0;
    QObject::connect(shown, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });

    window.set_recurring_upcoming({payment("r1", "2027-01-05", "paid"), payment("r1", "2027-02-05", "planned"),
                                   payment("r2", "2027-01-05", "due")});

    EXPECT_EQ(window.get_recurring_upcoming(), shown);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(shown->row<RecurringPaymentData>(0).status, QStringLiteral("paid"));
}

// What starts again at its top takes a new model: a table reset (another filter), emptied, or
// a list of choices.
TEST(TableLists, ANewModelWhereTheListStartsAgain) {
    MainWindow window;
    window.set_persons({person("p1", "Ann"), person("p2", "Bob")});
    RecordListModel* shown = window.get_persons();
    window.reset_persons({person("p1", "Ann"), person("p2", "Bob")});
    EXPECT_NE(window.get_persons(), shown) << "reset";
    shown = window.get_persons();
    window.set_persons({});
    EXPECT_NE(window.get_persons(), shown) << "emptied";

    window.set_asset_owner_choices({owner(false)});
    shown = window.get_asset_owner_choices();
    window.set_asset_owner_choices({owner(true)});
    EXPECT_NE(window.get_asset_owner_choices(), shown) << "a choice";
}

}  // namespace
}  // namespace quillmoor::app
