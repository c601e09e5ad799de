/*
 * Checks the step that gives a data file its household and built-in categories, by comparing whole
 * tables read back with plain SQL. A file without a household gets a default one and the full
 * catalogue; a file that has one gets at most the mortgage category. The step runs at each start,
 * so the tests call it twice and expect the second call to change nothing. A failure halfway must
 * leave the file as empty as before, or the next start would take it for a seeded one.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/executor.hpp"
#include "startup/startup.hpp"
#include "temp_app_data.hpp"

namespace quillmoor::app {
namespace {

using application::ApplicationError;

// One row of `categories` as text, to compare whole tables.
struct CategoryRow {
    // group_name and preset_key hold '-' where the table has NULL. The ids take part in the
    // comparison, so a row deleted and inserted again would not pass for unchanged.
    std::string id, household_id, name, kind, group_name, preset_key;
    friend bool operator==(const CategoryRow&, const CategoryRow&) = default;
};

class StartupHouseholdTest : public testing::TempDataFile {
protected:
    // A failed assertion leaves this helper only: the test is marked as failed but its next lines
    // still run.
    void run_sql(const std::string& sql) {
        auto done = storage::Executor{database()}.run(
            [&](storage::Connection& connection) { return storage::execute(connection, sql); });
        ASSERT_TRUE(done.has_value()) << sql;
    }
    std::vector<CategoryRow> categories() {
        auto rows = storage::Executor{database()}.run([](storage::Connection& connection) {
            // Sorted by id so that two reads of an unchanged table give equal vectors. The
            // coalesce calls keep NULL out of the text reads, which dereference their result
            // without a check.
            return storage::query_all(
                connection,
                "SELECT id, household_id, name, kind, coalesce(group_name, '-') AS g, coalesce(preset_key, '-') AS k "
                "FROM categories ORDER BY id",
                [](const storage::Row& row) -> storage::Result<CategoryRow> {
                    return CategoryRow{*row.text("id"),   *row.text("household_id"),
                                       *row.text("name"), *row.text("kind"),
                                       *row.text("g"),    *row.text("k")};
                });
        });
        EXPECT_TRUE(rows.has_value());
        return rows.value_or(std::vector<CategoryRow>{});
    }
    std::vector<std::string> household_names() {
        auto rows = storage::Executor{database()}.run([](storage::Connection& connection) {
            return storage::query_all(
                connection, "SELECT name FROM households",
                [](const storage::Row& row) -> storage::Result<std::string> { return *row.text("name"); });
        });
        return rows.value_or(std::vector<std::string>{});
    }
    // The pointer leads into the vector passed in, so that vector must be kept in a variable for
    // as long as the row is used. Null means that no row has the key.
    static const CategoryRow* with_key(const std::vector<CategoryRow>& rows, std::string_view key) {
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.preset_key == key; });
        return found == rows.end() ? nullptr : &*found;
    }
};

constexpr const char* home_id = "11111111-1111-4111-8111-111111111111";

TEST_F(StartupHouseholdTest, ANewDataFileGetsTheHouseholdAndTheWholeCatalogueOnce) {
    ASSERT_TRUE(startup::ensure_household_and_categories(database()).has_value());
    EXPECT_EQ(household_names(), std::vector<std::string>{"Foyer par défaut"});
    const auto rows = categories();
    const auto& catalogue = application::category_service::default_catalogue();
    // The count is written out on purpose apart from the catalogue's own size: adding or removing
    // an entry has to be matched here. The loop then checks each entry by its key, so the order of
    // the rows does not matter.
    ASSERT_EQ(rows.size(), 118u);
    for (const auto& entry : catalogue) {
        const auto* row = with_key(rows, entry.preset_key);
        ASSERT_NE(row, nullptr) << entry.preset_key;
        EXPECT_EQ(row->name, entry.label);
        EXPECT_EQ(row->group_name, entry.group_label);
        EXPECT_EQ(row->kind, entry.kind == domain::CategoryKind::Income ? "income" : "expense");
    }
    // Looked up on its own because this key is also the one added to files that already have a
    // household.
    const auto* mortgage = with_key(rows, application::category_service::mortgage_preset_key);
    ASSERT_NE(mortgage, nullptr);
    EXPECT_EQ(mortgage->name, "Crédit immobilier");

    ASSERT_TRUE(startup::ensure_household_and_categories(database()).has_value());
    // Equal rows, ids included, show that the second call neither added nor rewrote anything.
    EXPECT_EQ(categories(), rows);
    EXPECT_EQ(household_names().size(), 1u);
}

TEST_F(StartupHouseholdTest, AnOlderFileGainsOnlyTheMortgageCategory) {
    // The household is inserted directly, so the file counts as already seeded and the full
    // catalogue must stay out: two rows are expected in the end, not 118.
    run_sql(std::string{"INSERT INTO households (id, name) VALUES ('"} + home_id + "', 'Maison')");
    // No preset_key is given, so this row reads back with '-'. A search by name would take it for
    // the built-in category and add nothing.
    run_sql(std::string{"INSERT INTO categories (id, household_id, name, kind) VALUES "
                        "('22222222-2222-4222-8222-222222222222', '"} +
            home_id + "', 'Crédit immobilier', 'expense')");
    const auto before = categories();

    ASSERT_TRUE(startup::ensure_household_and_categories(database()).has_value());
    const auto after = categories();
    ASSERT_EQ(after.size(), 2u);
    // The user's category of the same name is left as it was: the key names the built-in one.
    EXPECT_NE(std::find(after.begin(), after.end(), before.front()), after.end());
    const auto* added = with_key(after, application::category_service::mortgage_preset_key);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->id, before.front().id);
    EXPECT_EQ(added->name, "Crédit immobilier");
    EXPECT_EQ(added->group_name, "Crédits et emprunts");
    EXPECT_EQ(added->kind, "expense");
    EXPECT_EQ(household_names(), std::vector<std::string>{"Maison"});

    // This time the key is found, so a third category must not appear.
    ASSERT_TRUE(startup::ensure_household_and_categories(database()).has_value());
    EXPECT_EQ(categories(), after);
}

TEST_F(StartupHouseholdTest, HouseholdCreationAndMortgageCheckRefusals) {
    // The file has no household yet, and the mortgage check does not create one by itself.
    const auto no_household = application::category_service::ensure_mortgage_preset(database());
    ASSERT_FALSE(no_household.has_value());
    EXPECT_EQ(no_household.error().kind(), ApplicationError::Kind::HouseholdNotFound);

    // Space, tab and space are trimmed to nothing, and an empty name is refused by the domain
    // rules before anything is stored.
    const auto blank = application::household_service::create_household(database(), " \t ");
    ASSERT_FALSE(blank.has_value());
    EXPECT_EQ(blank.error().kind(), ApplicationError::Kind::Domain);
    EXPECT_TRUE(household_names().empty());

    const auto created = application::household_service::create_household(database(), "  Chez nous  ");
    ASSERT_TRUE(created.has_value());
    // Outer spaces are dropped and the inner one is kept, in the returned household as in the
    // stored row.
    EXPECT_EQ(created->name(), "Chez nous");
    EXPECT_EQ(household_names(), std::vector<std::string>{"Chez nous"});
    // The name differs, so the refusal comes from the rule of one household for each file and not
    // from a duplicate name.
    const auto second = application::household_service::create_household(database(), "Autre");
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error().kind(), ApplicationError::Kind::HouseholdAlreadyExists);
}

TEST_F(StartupHouseholdTest, AFailedStepIsRepositoryAndTheStartEndsWithItsOwnMessage) {
    // A file whose schema refuses every category write.
    run_sql("CREATE TRIGGER refuse_categories BEFORE INSERT ON categories BEGIN SELECT RAISE(ABORT, 'no'); END");
    const auto failed = startup::ensure_household_and_categories(database());
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().kind(), ApplicationError::Kind::Repository);
    // Nothing stays: a household kept without its catalogue would never get it, since the
    // next start only seeds a file that has no household.
    EXPECT_TRUE(household_names().empty());
    // The function takes no argument: whichever step failed, the user reads this same text.
    EXPECT_EQ(startup::household_error().message, "Impossible d'initialiser les utilisateurs et catégories.");

    // With the trigger gone the same file can be seeded in full, so the failed attempt left
    // nothing that would block a later start.
    run_sql("DROP TRIGGER refuse_categories");
    ASSERT_TRUE(startup::ensure_household_and_categories(database()).has_value());
    EXPECT_EQ(household_names(), std::vector<std::string>{"Foyer par défaut"});
    EXPECT_FALSE(categories().empty());
}

}  // namespace
}  // namespace quillmoor::app
