#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "main_window_records.hpp"
#include "record_list_model.hpp"

namespace quillmoor::app {
namespace {

// What a view hears from a model: insertions (first, last), changed rows (first, last),
// resets, count changes and revisions (what a binding reading the rows follows).
struct Heard {
    std::vector<std::pair<int, int>> inserted;
    std::vector<std::pair<int, int>> changed;
    std::vector<std::pair<int, int>> removed;
    int resets = 0;
    int removals = 0;
    int counts = 0;
    int revisions = 0;

    explicit Heard(RecordListModel& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& a, const QModelIndex& b) {
            changed.emplace_back(a.row(), b.row());
        });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            ++removals;
            removed.emplace_back(first, last);
        });
        QObject::connect(&model, &RecordListModel::count_changed, [this] { ++counts; });
        QObject::connect(&model, &RecordListModel::revision_changed, [this] { ++revisions; });
    }
};

std::vector<ChoiceData> choices(std::initializer_list<int> values) {
    std::vector<ChoiceData> rows;
    for (const int value : values) {
        rows.push_back(ChoiceData{.text = QString::number(value), .value = value, .is_header = false});
    }
    return rows;
}

// Rows added at the end are announced as an insertion after the rows a view already shows,
// never as a reset (a reset would scroll the list back to its top).
TEST(RecordListModelEdits, AppendedRowsAreInsertedAfterTheExistingOnes) {
    std::unique_ptr<RecordListModel> model = make_model(choices({1, 2}));
    Heard heard(*model);

    ASSERT_TRUE(append_to_model(*model, choices({3, 4, 5})));

    EXPECT_EQ(model->count(), 5);
    EXPECT_EQ(heard.inserted, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(heard.resets, 0);
    EXPECT_EQ(heard.counts, 1);
    EXPECT_EQ(heard.revisions, 1);
    EXPECT_EQ(model->row<ChoiceData>(4).value, 5);
    EXPECT_EQ(model->row<ChoiceData>(0).value, 1);

    EXPECT_TRUE(append_to_model(*model, std::vector<ChoiceData>{}));
    EXPECT_EQ(heard.inserted.size(), 1U);
    EXPECT_EQ(heard.counts, 1);
}

// Rows taken out of a model leave it empty, told as a reset, and keep their values: a model
// about to go is emptied so that its rows are freed where the taker lets them go. An empty
// model hands over nothing and tells nobody.
TEST(RecordListModelEdits, TakenRowsLeaveTheModelEmpty) {
    std::unique_ptr<RecordListModel> model = make_model(choices({1, 2, 3}));
    Heard heard(*model);

    const QList<QVariant> taken = model->take_rows();

    EXPECT_EQ(model->count(), 0);
    ASSERT_EQ(taken.size(), 3);
    EXPECT_EQ(taken.at(2).value<ChoiceData>().value, 3);
    EXPECT_EQ(heard.resets, 1);
    EXPECT_EQ(heard.counts, 1);
    EXPECT_EQ(heard.revisions, 1);

    EXPECT_TRUE(model->take_rows().isEmpty());
    EXPECT_EQ(heard.resets, 1);
    EXPECT_EQ(heard.counts, 1);
}

TEST(RecordListModelEdits, RowsOfAnotherTypeAreRefusedWhole) {
    std::unique_ptr<RecordListModel> model = make_model(choices({1}));
    Heard heard(*model);
    QList<QVariant> mixed{QVariant::fromValue(choices({2}).front()), QVariant(QStringLiteral("text"))};

    EXPECT_FALSE(model->append_rows(mixed));
    EXPECT_FALSE(append_to_model(*model, std::vector<QString>{QStringLiteral("text")}));
    EXPECT_FALSE(update_model_row(*model, 0, QStringLiteral("text")));
    EXPECT_EQ(model->count(), 1);
    EXPECT_TRUE(heard.inserted.empty());
    EXPECT_TRUE(heard.changed.empty());

    std::unique_ptr<RecordListModel> texts = make_model(std::vector<QString>{QStringLiteral("a")});
    EXPECT_FALSE(append_to_model(*texts, choices({1})));
    EXPECT_TRUE(append_to_model(*texts, std::vector<QString>{QStringLiteral("b")}));
    EXPECT_EQ(texts->row<QString>(1), QStringLiteral("b"));
}

// A row replaced in place is announced for that row alone, so the delegate showing it (and
// a field being typed in) stays; an equal row announces nothing.
TEST(RecordListModelEdits, ARowIsReplacedInItsSlot) {
    std::unique_ptr<RecordListModel> model = make_model(choices({1, 2, 3}));
    Heard heard(*model);

    ChoiceData typed{.text = QStringLiteral("12,5"), .value = 7, .is_header = false};
    ASSERT_TRUE(update_model_row(*model, 1, typed));
    EXPECT_EQ(heard.changed, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(model->row<ChoiceData>(1), typed);
    EXPECT_EQ(model->count(), 3);
    EXPECT_EQ(heard.resets, 0);
    EXPECT_EQ(heard.removals, 0);
    EXPECT_EQ(heard.counts, 0);
    // The count is the same: the revision tells a binding over the rows that one changed.
    EXPECT_EQ(heard.revisions, 1);
    EXPECT_EQ(model->revision(), 1);

    EXPECT_TRUE(update_model_row(*model, 1, typed));
    EXPECT_EQ(heard.changed.size(), 1U);
    EXPECT_EQ(heard.revisions, 1);

    EXPECT_FALSE(update_model_row(*model, 3, typed));
    EXPECT_FALSE(update_model_row(*model, -1, typed));
    EXPECT_EQ(heard.changed.size(), 1U);
}

// New rows given in place keep the rows shared at the start and the end: only the rows
// between are announced (changed in their slots, then inserted or removed), never a reset,
// so a view makes again only the delegates of the rows that differ.
TEST(RecordListModelEdits, NewRowsKeepTheSharedStartAndEnd) {
    using Ranges = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        std::initializer_list<int> before;
        std::initializer_list<int> after;
        Ranges changed;
        Ranges inserted;
        Ranges removed;
    };
    const Case cases[] = {
        {"the same rows", {1, 2, 3}, {1, 2, 3}, {}, {}, {}},
        {"one added in the middle", {1, 2, 4, 5}, {1, 2, 3, 4, 5}, {}, {{2, 2}}, {}},
        {"one added at the end", {1, 2}, {1, 2, 3}, {}, {{2, 2}}, {}},
        {"one added at the start", {2, 3}, {1, 2, 3}, {}, {{0, 0}}, {}},
        {"one removed", {1, 2, 3, 4}, {1, 2, 4}, {}, {}, {{2, 2}}},
        {"one renamed", {1, 2, 3, 4}, {1, 2, 9, 4}, {{2, 2}}, {}, {}},
        {"moved by a rename", {1, 2, 3, 4}, {1, 3, 4, 9}, {{1, 3}}, {}, {}},
        {"renamed and one added", {1, 2, 3}, {1, 8, 9, 3}, {{1, 1}}, {{2, 2}}, {}},
        {"two removed, one changed", {1, 2, 3, 4, 5}, {1, 9, 5}, {{1, 1}}, {}, {{2, 3}}},
        {"from none", {}, {1, 2}, {}, {{0, 1}}, {}},
        {"to none", {1, 2}, {}, {}, {}, {{0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RecordListModel> model = make_model(choices(c.before));
        Heard heard(*model);

        ASSERT_TRUE(replace_model_rows(*model, choices(c.after)));

        EXPECT_EQ(heard.changed, c.changed);
        EXPECT_EQ(heard.inserted, c.inserted);
        EXPECT_EQ(heard.removed, c.removed);
        EXPECT_EQ(heard.resets, 0);
        EXPECT_EQ(heard.counts, c.before.size() == c.after.size() ? 0 : 1);
        std::vector<int> values;
        for (int row = 0; row < model->count(); ++row) values.push_back(model->row<ChoiceData>(row).value);
        EXPECT_EQ(values, std::vector<int>(c.after));
    }

    std::unique_ptr<RecordListModel> model = make_model(choices({1}));
    EXPECT_FALSE(replace_model_rows(*model, std::vector<QString>{QStringLiteral("text")}));
    EXPECT_EQ(model->row<ChoiceData>(0).value, 1);
}

// Rows told by their id keep the item of their record: a row saved in its place changes in
// its slot, one deleted goes alone, and one moved (its date changed) is removed and inserted
// at its new place while the rows it passed stay untouched, so no item is handed another
// record. A key twice falls back to the shared start and end.
TEST(RecordListModelEdits, RowsToldByTheirIdStayInTheItemOfTheirRecord) {
    using Ranges = std::vector<std::pair<int, int>>;
    // A row "b" has the id "b"; "b'" the same id with other words.
    const auto rows = [](std::initializer_list<const char*> names) {
        std::vector<TransactionData> out;
        for (const char* name : names) {
            const QString text = QString::fromUtf8(name);
            out.push_back(TransactionData{.id = text.left(1), .label = text});
        }
        return out;
    };
    struct Case {
        const char* name;
        std::initializer_list<const char*> before;
        std::initializer_list<const char*> after;
        Ranges changed;
        Ranges inserted;
        Ranges removed;
    };
    const Case cases[] = {
        {"the same rows", {"a", "b", "c"}, {"a", "b", "c"}, {}, {}, {}},
        {"one saved in its place", {"a", "b", "c", "d"}, {"a", "b'", "c", "d"}, {{1, 1}}, {}, {}},
        {"one deleted", {"a", "b", "c", "d"}, {"a", "b", "d"}, {}, {}, {{2, 2}}},
        {"the last deleted", {"a", "b", "c"}, {"a", "b"}, {}, {}, {{2, 2}}},
        {"one created at the top", {"b", "c"}, {"a", "b", "c"}, {}, {{0, 0}}, {}},
        {"one moved down", {"a", "b", "c", "d", "e"}, {"a", "c", "d", "b'", "e"}, {}, {{3, 3}}, {{1, 1}}},
        {"one moved up and saved", {"a", "b", "c", "d"}, {"d'", "a", "b", "c"}, {}, {{0, 0}}, {{3, 3}}},
        {"two deleted apart, one added",
         {"a", "b", "c", "d", "e"},
         {"a", "c", "e", "f"},
         {},
         {{3, 3}},
         {{3, 3}, {1, 1}}},
        {"from none", {}, {"a", "b"}, {}, {{0, 1}}, {}},
        {"to none", {"a", "b"}, {}, {}, {}, {{0, 1}}},
        {"a key twice", {"a", "b"}, {"a", "a'"}, {{1, 1}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RecordListModel> model = make_model(rows(c.before));
        Heard heard(*model);

        ASSERT_TRUE(replace_model_rows_by(*model, rows(c.after), "id"));

        EXPECT_EQ(heard.changed, c.changed);
        EXPECT_EQ(heard.inserted, c.inserted);
        EXPECT_EQ(heard.removed, c.removed);
        EXPECT_EQ(heard.resets, 0);
        EXPECT_EQ(heard.counts, c.before.size() == c.after.size() ? 0 : 1);
        std::vector<QString> labels;
        for (int row = 0; row < model->count(); ++row) labels.push_back(model->row<TransactionData>(row).label);
        std::vector<QString> wanted;
        for (const auto& row : rows(c.after)) wanted.push_back(row.label);
        EXPECT_EQ(labels, wanted);
    }

    std::unique_ptr<RecordListModel> model = make_model(rows({"a"}));
    EXPECT_FALSE(replace_model_rows_by(*model, choices({1}), "id"));
    EXPECT_EQ(model->row<TransactionData>(0).label, QStringLiteral("a"));
}

}  // namespace
}  // namespace quillmoor::app
