#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quillmoor::app
