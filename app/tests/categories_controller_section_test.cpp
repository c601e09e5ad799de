// The categories section of the settings: its list, counts and parent choices,
// and the opening of the category editor, on a real data file with the manual
// runner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "categories_controller_support.hpp"
#include "quillmoor/application/category_service.hpp"

namespace quillmoor::app {
namespace {

namespace texts = controllers::categories_controller;
namespace cs = application::category_service;
using domain::CategoryKind;

// Checks the categories list, its counts and parent choices, and the opening of the editor, by
// driving the window and reading its properties back. Tests seed the data file through the service
// or raw SQL, then load() runs the queued work so that the results are in the window before
// anything is asserted. A row changed by SQL reaches the list at the next load, whereas opening
// the editor looks at the stored category again. Expected names depend on the language index set
// before the load.
class CategoriesSectionTest : public testing::CategoriesControllerTest {
protected:
    // "Maison" with "Jardin", "Primes" alone, "Divers" and "Bonus" outside any
    // group, and the built-in "Épicerie" of the group "Alimentation".
    void make_categories() {
        // The household is created here because its id is needed for the raw inserts below.
        auto household = application::household_service::create_household(database(), "Foyer");
        // A failing ASSERT returns without a value, so this helper has to stay void; that is why
        // Maison's id leaves it through a member.
        ASSERT_TRUE(household);
        auto maison = cs::add_category(database(), "Maison", CategoryKind::Expense);
        ASSERT_TRUE(maison);
        maison_ = maison->id().to_string();
        ASSERT_TRUE(cs::create_subcategory(database(), "Jardin", maison_));
        ASSERT_TRUE(cs::add_category(database(), "Primes", CategoryKind::Income));
        // The last three rows go straight into the table: two have a NULL group_name, and the
        // third has a preset_key, which makes it list as built-in under a translated name.
        const std::string home = household->id().to_string();
        // clang-format off
        run_sql("INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES "
                "('d0000000-0000-4000-8000-000000000001', '" + home + "', 'Divers', 'expense', NULL, NULL), "
                "('d0000000-0000-4000-8000-000000000002', '" + home + "', 'Bonus', 'income', NULL, NULL), "
                "('d0000000-0000-4000-8000-000000000003', '" + home + "', "
                "'Épicerie', 'expense', 'Alimentation', 'alimentation.epicerie')");
        // clang-format on
    }
    // The load is work for the manual runner; running until idle lets its result reach the window
    // before the caller reads it.
    void load() {
        window().load_categories();
        runner().run_until_idle();
    }
    // Flattens each row to one string, with flags appended only when set and in a fixed order:
    // alone, main, starts, income. Expected strings have to keep that order. A null model gives an
    // empty list.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        const RecordListModel* model = window().get_categories_rows();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            const auto r = model->row<CategoryData>(i);
            out.push_back(r.name.toStdString() + "|" + r.group_label.toStdString() + "|" + r.kind_label.toStdString() +
                          "|" + (r.is_custom ? "custom" : "built-in") + (r.has_no_subcategories ? "|alone" : "") +
                          (r.is_main ? "|main" : "") + (r.starts_block ? "|starts" : "") +
                          (r.is_income ? "|income" : ""));
        }
        return out;
    }
    std::vector<std::string> parents() { return texts_of(window().get_category_group_choices()); }
    // Looks a row up by its displayed name, so a built-in category is found under the name of the
    // language last loaded, such as "Groceries" or "Mercearia".
    QString row_id(const std::string& name) {
        const RecordListModel* model = window().get_categories_rows();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            if (model->row<CategoryData>(i).name.toStdString() == name) return model->row<CategoryData>(i).id;
        }
        // ASSERT cannot be used in a function that returns a value, so a missing name is recorded
        // as a failure and an empty id is returned.
        ADD_FAILURE() << name;
        return {};
    }

    // Maison's id, which is also the group_name stored on the rows of its group.
    std::string maison_;
};

TEST_F(CategoriesSectionTest, AnEmptyHouseholdShowsNothingAndNoParent) {
    make_household();
    // A leftover message, so that the empty status at the end shows that a successful load clears
    // it.
    window().set_categories_status_text("old");
    load();
    EXPECT_EQ(rows(), std::vector<std::string>{});
    EXPECT_EQ(window().get_categories_total_text().toStdString(), "0");
    EXPECT_EQ(window().get_categories_default_count(), 0);
    EXPECT_EQ(window().get_categories_income_count(), 0);
    EXPECT_EQ(window().get_categories_expense_count(), 0);
    EXPECT_EQ(parents(), std::vector<std::string>{});
    EXPECT_EQ(window().get_category_editor_parent_index(), -1);
    EXPECT_EQ(status(), "");
}

TEST_F(CategoriesSectionTest, RowsComeInDisplayOrderWithTheirBlocksAndCounts) {
    make_categories();
    window().set_language_index(1);
    load();
    // The two ungrouped rows have an empty group label and each start a block. Jardin continues
    // Maison's block, so it lacks "starts". Primes is a main category without subcategories, hence
    // "alone".
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "Bonus||Income|custom|starts|income",
                          "Divers||Expense|custom|starts",
                          "Groceries|FOOD|Expense|built-in|starts",
                          "Maison|MAISON|Expense|custom|main|starts",
                          "Jardin|MAISON|Expense|custom",
                          "Primes|PRIMES|Income|custom|alone|main|starts|income",
                      }));
    EXPECT_EQ(window().get_categories_total_text().toStdString(), "6");
    // Groceries is the one built-in row. Bonus and Primes are the income rows, leaving four
    // expenses out of six.
    EXPECT_EQ(window().get_categories_default_count(), 1);
    EXPECT_EQ(window().get_categories_income_count(), 2);
    EXPECT_EQ(window().get_categories_expense_count(), 4);
    // One choice per group: the six rows give three parents, and the ungrouped Bonus and Divers
    // give none.
    EXPECT_EQ(parents(),
              (std::vector<std::string>{"Food \u00B7 Expense", "Maison \u00B7 Expense", "Primes \u00B7 Income"}));
    window().set_language_index(3);
    load();
    EXPECT_EQ(parents().back(), "Primes \u00B7 Receita");
}

TEST_F(CategoriesSectionTest, TheChosenParentFollowsItsGroupOrIsDropped) {
    make_categories();
    load();
    ASSERT_EQ(parents()[1], "Maison \u00B7 Dépense");
    window().set_category_editor_parent_index(1);
    // Auto sorts before Maison and moves it from index 1 to 2; an index kept as it was would now
    // point at Auto.
    ASSERT_TRUE(cs::add_category(database(), "Auto", CategoryKind::Expense));
    load();
    EXPECT_EQ(parents()[2], "Maison \u00B7 Dépense");
    EXPECT_EQ(window().get_category_editor_parent_index(), 2);

    // Removes the main category together with its subcategory, so the chosen group no longer
    // exists and the index falls to -1 instead of landing on a neighbour.
    run_sql("DELETE FROM categories WHERE group_name = '" + maison_ + "'");
    load();
    EXPECT_EQ(window().get_category_editor_parent_index(), -1);
}

TEST_F(CategoriesSectionTest, AGroupOfBothKindsShowsItsRowsButNoParents) {
    make_categories();
    load();
    window().set_category_editor_parent_index(0);
    // Maison stays an expense while its subcategory becomes income, so the group has no single
    // kind to offer. This one group withholds the whole parent list.
    run_sql("UPDATE categories SET kind = 'income' WHERE name = 'Jardin'");
    load();
    EXPECT_EQ(rows().size(), 6U);
    EXPECT_EQ(window().get_categories_income_count(), 3);
    EXPECT_EQ(parents(), std::vector<std::string>{});
    EXPECT_EQ(status(), texts::mixed_group_kinds_text);
    // The chosen index survives even though the choices are empty.
    EXPECT_EQ(window().get_category_editor_parent_index(), 0);
    // Choosing a parent now finds none.
    run_sql("UPDATE categories SET kind = 'expense' WHERE name = 'Jardin'");
    load();
    EXPECT_EQ(parents().size(), 3U);
}

TEST_F(CategoriesSectionTest, AFailedLoadKeepsWhatWasShown) {
    // No household has been created, which makes the load fail; an existing but empty household
    // loads without a message.
    load();
    EXPECT_EQ(status(), texts::categories_load_failed_text);
    EXPECT_EQ(rows(), std::vector<std::string>{});
}

TEST_F(CategoriesSectionTest, TheEditorOpensOnTheStoredCategoryWithItsKindLockWhileItIsUsed) {
    make_categories();
    window().set_language_index(1);
    load();
    // A built-in category shows in the field the name the list shows.
    window().check_category_in_use(row_id("Groceries"));
    // Opening waits for the stored category to be read, so the panel is still closed until the
    // runner has run.
    EXPECT_FALSE(window().get_category_editor_open());
    runner().run_until_idle();
    EXPECT_TRUE(window().get_category_editor_open());
    EXPECT_EQ(window().get_category_editor_name().toStdString(), "Groceries");
    // The key is the group name as stored, while the label is its translation.
    EXPECT_EQ(window().get_category_editor_group_key().toStdString(), "Alimentation");
    EXPECT_EQ(window().get_category_editor_group_label().toStdString(), "Food");
    EXPECT_FALSE(window().get_category_editor_is_group_head());
    EXPECT_FALSE(window().get_category_editor_in_use());
    EXPECT_EQ(window().get_category_editor_kind_index(), 0);

    // A main category with a group budget line is in use; one outside any group is "Personnalisées".
    window().set_category_editor_open(false);
    // The budget comes first because the group line below refers to it by id.
    run_sql(
        "INSERT INTO budgets VALUES ('b0000000-0000-4000-8000-000000000001', (SELECT id FROM households), "
        "2024, 3)");
    // clang-format off
    run_sql("INSERT INTO budget_group_lines VALUES "
            "('b0000000-0000-4000-8000-000000000002', "
            "'b0000000-0000-4000-8000-000000000001', '" + maison_ + "', 100, 'EUR')");
    // clang-format on
    window().set_category_editor_new_subcategory(true);
    // The subcategory flag was set just above so that opening the editor can be seen to reset it.
    window().check_category_in_use(row_id("Maison"));
    runner().run_until_idle();
    EXPECT_TRUE(window().get_category_editor_in_use());
    EXPECT_TRUE(window().get_category_editor_is_group_head());
    EXPECT_FALSE(window().get_category_editor_new_subcategory());
    // The editor is still open on Maison; this check replaces its contents.
    window().check_category_in_use(row_id("Bonus"));
    runner().run_until_idle();
    // Bonus is stored with a NULL group, yet the editor gives it this key, with "Custom" as the
    // English label.
    EXPECT_EQ(window().get_category_editor_group_key().toStdString(), "Personnalisées");
    EXPECT_EQ(window().get_category_editor_group_label().toStdString(), "Custom");
    EXPECT_EQ(window().get_category_editor_kind_index(), 1);
}

// A panel left open while the language changes names its category in the new language, as
// the list beside it does; a name being typed stays as typed.
TEST_F(CategoriesSectionTest, AnOpenPanelFollowsAChangeOfLanguage) {
    make_categories();
    // With the settings page current, a change of language reloads the lists by itself, so the
    // later steps run the runner without calling load().
    window().set_current_page(MainWindow::Page::settings);
    window().set_language_index(3);
    load();
    window().check_category_in_use(row_id("Mercearia"));
    runner().run_until_idle();
    ASSERT_TRUE(window().get_category_editor_open());
    EXPECT_EQ(window().get_category_editor_name().toStdString(), "Mercearia");
    EXPECT_EQ(window().get_category_editor_group_label().toStdString(), "Alimentação");
    // The delete panel is filled by hand, so that both panels are open for the same change of
    // language.
    window().set_category_delete_id(row_id("Mercearia"));
    window().set_category_delete_name("Mercearia");
    window().set_category_delete_open(true);

    window().set_language_index(2);
    runner().run_until_idle();
    EXPECT_EQ(window().get_category_editor_name().toStdString(), "Comestibles");
    EXPECT_EQ(window().get_category_editor_group_label().toStdString(), "Alimentación");
    EXPECT_EQ(window().get_category_delete_name().toStdString(), "Comestibles");

    // This text no longer matches the category's displayed name, so the next change of language
    // leaves it alone and translates just the group label.
    window().set_category_editor_name("Mis compras");
    window().set_language_index(1);
    runner().run_until_idle();
    EXPECT_EQ(window().get_category_editor_name().toStdString(), "Mis compras");
    EXPECT_EQ(window().get_category_editor_group_label().toStdString(), "Food");
}

TEST_F(CategoriesSectionTest, AnUnlistedOrVanishedCategoryDoesNotOpen) {
    make_categories();
    load();
    // An id absent from the loaded list is refused at once, without queuing a job.
    window().check_category_in_use("d0000000-0000-4000-8000-000000000009");
    EXPECT_EQ(status(), texts::category_missing_text);
    EXPECT_TRUE(runner().jobs().empty());

    const QString divers = row_id("Divers");
    run_sql("DELETE FROM categories WHERE name = 'Divers'");
    // The list was not reloaded after the delete, so Divers is still in it and the check goes
    // ahead; the job then finds no stored row, which gives a different message from the one above.
    window().check_category_in_use(divers);
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::category_open_failed_text);
    EXPECT_FALSE(window().get_category_editor_open());
}

}  // namespace
}  // namespace quillmoor::app
