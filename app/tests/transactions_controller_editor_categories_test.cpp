// The categories the transaction editor offers for its direction, on a real data
// file with the manual runner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

// Ids are fixed because group_name refers to them: a group's head holds its own id there, and a
// category under it holds the head's id.
constexpr const char* kFood = "c0000000-0000-4000-8000-000000000001";
constexpr const char* kBakery = "c0000000-0000-4000-8000-000000000002";
constexpr const char* kHome = "c0000000-0000-4000-8000-000000000003";

// Fills the data file with one group of two categories, one group made of its head alone, and two
// categories without a group, one for each kind.
class EditorCategoriesTest : public testing::TransactionsControllerTest {
protected:
    void SetUp() override {
        TransactionsControllerTest::SetUp();
        make_household();
        // The household has to exist before its id is read, and the id has to be read before
        // add(), which writes it into each category.
        home_ = column("SELECT id AS v FROM households")[0];
        add("'" + std::string{kFood} + "', 'Food', 'expense', '" + kFood + "'");
        add("'" + std::string{kBakery} + "', 'Bakery', 'expense', '" + kFood + "'");
        add("'" + std::string{kHome} + "', 'Home', 'expense', '" + kHome + "'");
        add("'c0000000-0000-4000-8000-000000000004', 'Afrika', 'expense', NULL");
        add("'c0000000-0000-4000-8000-000000000005', 'Salary', 'income', NULL");
    }
    // Takes the column values without the household and inserts it after the first one: "'id',
    // 'Food', ..." becomes "'id', 'home', 'Food', ...". The id must therefore contain no comma.
    // The tail starts at the comma itself, so none is added.
    void add(const std::string& values) {
        const auto comma = values.find(',');
        run_sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES (" + values.substr(0, comma) +
                ", '" + home_ + "'" + values.substr(comma) + ")");
    }
    // The manual runner holds the queued work until told to run, so the window has its new lists
    // only after the second call.
    void reload() {
        window().reload_transactions();
        runner().run_until_idle();
    }
    // Writes entries as "text=value", where the value is the position in the editor's labels, or
    // -1 for a heading that cannot be chosen. A missing model gives the same empty result as an
    // empty one.
    std::vector<std::string> items() {
        std::vector<std::string> out;
        const auto* model = window().get_editor_category_items();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            const auto item = model->row<ChoiceData>(i);
            out.push_back(item.text.toStdString() + "=" + std::to_string(item.value));
        }
        return out;
    }

    std::string home_;
};

TEST_F(EditorCategoriesTest, EachDirectionOffersItsKindUnderItsGroups) {
    reload();
    EXPECT_EQ(texts_of(window().get_editor_category_labels()),
              (std::vector<std::string>{"Aucune catégorie", "Food", "Food \u203A Bakery", "Home",
                                        "Personnalisées \u203A Afrika"}));
    // A head with categories under it is chosen through none; a lone head is listed under its heading.
    EXPECT_EQ(items(), (std::vector<std::string>{"FOOD=-1", "Bakery=2", "HOME=-1", "Home=3", "PERSONNALISÉES=-1",
                                                 "Afrika=4"}));
    window().set_language_index(1);
    // Kind 1 is income and 0 expense; the labels are rebuilt for that kind alone, so "Salary"
    // takes position 1.
    window().transaction_kind_changed(1);
    EXPECT_EQ(texts_of(window().get_editor_category_labels()),
              (std::vector<std::string>{"No category", "Custom \u203A Salary"}));
    EXPECT_EQ(items(), (std::vector<std::string>{"CUSTOM=-1", "Salary=1"}));
    // Index 7 matches no language, and the texts fall back to French.
    window().set_language_index(7);
    window().transaction_kind_changed(0);
    EXPECT_EQ(texts_of(window().get_editor_category_labels())[0], "Aucune catégorie");
}

TEST_F(EditorCategoriesTest, TheChoiceFollowsItsCategoryAndNeverCrossesKinds) {
    reload();
    window().set_editor_category_index(2);  // Bakery
    add("'c0000000-0000-4000-8000-000000000006', 'Apples', 'expense', '" + std::string{kFood} + "'");
    reload();
    // "Apples" sorts before "Bakery" under "Food", so the chosen category moves from position 2 to
    // 3 and the index has to move with it.
    EXPECT_EQ(window().get_editor_category_index(), 3);
    window().transaction_kind_changed(1);
    EXPECT_EQ(window().get_editor_category_index(), 0);
    window().transaction_kind_changed(0);
    // Leaving a kind drops the choice, and coming back does not restore it.
    EXPECT_EQ(window().get_editor_category_index(), 0);

    // A kind without categories offers only the first entry.
    run_sql("DELETE FROM categories WHERE kind = 'income'");
    // The editor offers the categories of the last load, so the deletion shows only after a
    // reload.
    reload();
    window().transaction_kind_changed(1);
    EXPECT_EQ(texts_of(window().get_editor_category_labels()), (std::vector<std::string>{"Aucune catégorie"}));
    EXPECT_EQ(items(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quillmoor::app
