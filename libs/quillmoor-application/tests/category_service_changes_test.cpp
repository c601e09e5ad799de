// Renaming, creating and deleting the household's categories, and adding and
// removing its categorisation rules, on a migrated data file.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "quillmoor/application/category_service.hpp"
#include "schedule_fixture.hpp"

namespace quillmoor::application {
namespace {

using namespace schedule_testing;  // NOLINT: the fixture's short forms
namespace cs = category_service;
using domain::CategoryKind;

// A user main category "Maison" (group key its own id) with "Jardin" under it,
// a built-in group "Logement" with "Eau", an income main category "Primes",
// and "Divers" outside any group.
constexpr const char* kCategories = R"sql(
INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES
    (@maison, @home, 'Maison', 'expense', NULL, NULL),
    (@jardin, @home, 'Jardin', 'expense', NULL, NULL),
    (@eau, @home, 'Eau', 'expense', 'Logement', 'logement.eau'),
    (@primes, @home, 'Primes', 'income', NULL, NULL),
    (@divers, @home, 'Divers', 'expense', NULL, NULL);
)sql";

// The base fixture supplies the household and the rows "Bills" and "Salary", which is why expected
// listings name categories that kCategories does not insert.
class CategoryChangesTest : public ScheduleTest {
protected:
    // The base must run first, since the rows below belong to its household. Group keys are set in
    // a second step because a main category's key is the text of its own id: uuid_text("maison")
    // is the id that @maison stands for, so "Maison" gets its own id and "Jardin" its parent's.
    void SetUp() override {
        ScheduleTest::SetUp();
        arrange_ids(kCategories);
        const std::string maison = storage::testing::uuid_text("maison");
        const std::string primes = storage::testing::uuid_text("primes");
        // clang-format off
        arrange("UPDATE categories SET group_name = '" + maison + "' WHERE name IN ('Maison', 'Jardin');"
                "UPDATE categories SET group_name = '" + primes + "' WHERE name = 'Primes';");
        // clang-format on
    }
    // Gives one line of name, kind and place in the group, compared before and after a change. The
    // last part is 1 for a main category, 0 for a member of a group and "none" without a group,
    // where comparing NULL yields NULL and coalesce steps in. "Jardin" reads "Jardin:expense:0".
    // The inner ORDER BY keeps the listing steady.
    std::string categories() {
        return value(
            "SELECT group_concat(name || ':' || kind || ':' || coalesce(group_name = id, 'none'), ',') "
            "FROM (SELECT * FROM categories ORDER BY name)");
    }
    // Takes the name used behind the @ sign, so "maison" and not the stored "Maison".
    std::string key_of(const std::string& name) { return storage::testing::uuid_text(name); }
    // Books a transaction of -2000 and assigns the whole amount to the category, which makes it
    // count as used. The transaction comes first because the split refers to its entry.
    void use_in_split(const std::string& category) {
        add_transaction("t_" + category, "2024-03-12", -2000, "posted");
        // clang-format off
        arrange_ids("INSERT INTO transaction_splits VALUES "
                    "(@s_" + category + ", @t_" + category + "_entry, @" + category + ", -2000, 'EUR');");
        // clang-format on
    }
};

TEST_F(CategoryChangesTest, UpdateRenamesAndRetypesOnlyWhatItMay) {
    using Request = cs::CategoryUpdate;
    struct Case {
        std::string name;
        Request request;
        std::string outcome;
    };
    // Names are compared trimmed and without regard to case, so " maison " meets "Maison" and
    // "LOGEMENT" the built-in group. The clash between a main category and its subcategory is
    // checked from both sides.
    const std::vector<Case> cases{
        {"unknown", {id("nothing"), "X", CategoryKind::Expense}, "CategoryNotInHousehold"},
        {"blank name", {id("jardin"), "   ", CategoryKind::Expense}, "InvalidCategoryName"},
        {"a subcategory named like its main",
         {id("jardin"), " maison ", CategoryKind::Expense},
         "DuplicateCategoryInGroup"},
        {"a main named like a built-in group",
         {id("maison"), "LOGEMENT", CategoryKind::Expense},
         "DuplicateCategoryInGroup"},
        {"a main named like one of its subcategories",
         {id("maison"), "Jardin", CategoryKind::Expense},
         "DuplicateCategoryInGroup"},
        {"a category outside groups, to a used kind",
         {id("divers"), "Divers", CategoryKind::Income},
         "CategoryKindLocked"},
    };
    // This split is what locks the kind of "Divers" in the last case; the same request succeeds
    // further down once the splits are deleted.
    use_in_split("divers");
    const std::string before = categories();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome_of(cs::update_category(*database, c.request)), c.outcome);
    }
    // A refused update must leave the rows exactly as they were, including the part of the request
    // that was valid.
    EXPECT_EQ(categories(), before);

    // A main category of the other kind is not compared.
    EXPECT_EQ(outcome_of(cs::update_category(*database, {id("maison"), " Primes ", CategoryKind::Income})), "ok");
    // A grouped one keeps its kind whatever is asked; a built-in one keeps its keys.
    EXPECT_EQ(outcome_of(cs::update_category(*database, {id("eau"), "Water", CategoryKind::Income})), "ok");
    EXPECT_EQ(value("SELECT preset_key || ':' || group_name FROM categories WHERE id = @eau"), "logement.eau:Logement");
    arrange("DELETE FROM transaction_splits");
    EXPECT_EQ(outcome_of(cs::update_category(*database, {id("divers"), "Divers", CategoryKind::Income})), "ok");
    // "Maison" asked for income and stayed an expense, so its new name was checked against expense
    // groups; checked against income it would have met the existing "Primes". "Jardin" stays in
    // the group after the rename, because the group key is an id and not a name.
    EXPECT_EQ(categories(),
              "Bills:expense:none,Divers:income:none,Jardin:expense:0,Primes:expense:1,Primes:income:1,"
              "Salary:income:none,Water:expense:0");
}

// A group is addressed by its key: the id text for a user's group, the French label for a built-in
// one. The caller passes no kind, so the one of the group decides, here income from "Primes".
TEST_F(CategoryChangesTest, ANewSubcategoryTakesItsGroupsKeyAndKind) {
    auto added = cs::create_subcategory(*database, " Potager ", key_of("primes"));
    ASSERT_TRUE(added) << added.error().debug();
    EXPECT_EQ(added->kind(), CategoryKind::Income);
    EXPECT_EQ(added->group_name(), key_of("primes"));
    EXPECT_EQ(added->preset_key(), std::nullopt);
    EXPECT_EQ(value("SELECT name FROM categories WHERE id = '" + added->id().to_string() + "'"), "Potager");
    auto built_in = cs::create_subcategory(*database, "Gaz", "Logement");
    ASSERT_TRUE(built_in);
    // Joining a built-in group does not make a category built in: it takes the group's key but
    // gets no preset key.
    EXPECT_EQ(built_in->preset_key(), std::nullopt);

    struct Case {
        std::string name;
        std::string text;
        std::string group;
        std::string outcome;
    };
    // "Cellier" is a group key that no category carries, so a subcategory cannot bring a new group
    // into being. The name of 101 letters is past the longest one allowed.
    const std::vector<Case> cases{
        {"an unknown group", "Cave", "Cellier", "CategoryGroupNotFound"},
        {"the main category's name", "MAISON", key_of("maison"), "DuplicateCategoryInGroup"},
        {"a sibling's name", "jardin", key_of("maison"), "DuplicateCategoryInGroup"},
        {"too long", std::string(101, 'x'), key_of("maison"), "InvalidCategoryName"},
    };
    // Taken after "Potager" and "Gaz" were added, so both belong to the state that the refusals
    // must preserve.
    const std::string before = categories();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome_of(cs::create_subcategory(*database, c.text, c.group)), c.outcome);
    }
    // One group of mixed kinds anywhere stops every creation.
    arrange_ids("UPDATE categories SET kind = 'income' WHERE id = @jardin;");
    // "Logement" itself holds only expenses. The refusal comes from the other group, where
    // "Jardin" is now income under the expense "Maison".
    EXPECT_EQ(outcome_of(cs::create_subcategory(*database, "Cave", "Logement")), "CategoryGroupKindConflict");
    // The kind is put back first, or the comparison with the earlier listing would differ for
    // "Jardin".
    arrange_ids("UPDATE categories SET kind = 'expense' WHERE id = @jardin;");
    EXPECT_EQ(categories(), before);
}

TEST_F(CategoryChangesTest, ANewMainCategoryHeadsItsOwnGroup) {
    auto added = cs::add_category(*database, " Voiture ", CategoryKind::Expense);
    ASSERT_TRUE(added) << added.error().debug();
    // The returned category and the stored row must agree that the group key is the new id, since
    // callers use the returned id as the group of the next subcategory.
    EXPECT_TRUE(added->is_group_root());
    EXPECT_EQ(value("SELECT group_name = id FROM categories WHERE name = 'Voiture'"), "1");
    // At once a parent for subcategories.
    EXPECT_EQ(outcome_of(cs::create_subcategory(*database, "Pneus", added->id().to_string())), "ok");

    // Main categories of one kind may not share a name, whether the other is a user's or a
    // built-in group. "maison" is refused for "Maison" in spite of its case.
    EXPECT_EQ(outcome_of(cs::add_category(*database, "maison", CategoryKind::Expense)), "DuplicateCategoryInGroup");
    EXPECT_EQ(outcome_of(cs::add_category(*database, "Logement", CategoryKind::Expense)), "DuplicateCategoryInGroup");
    // A subcategory's name or another kind's main category is free.
    EXPECT_EQ(outcome_of(cs::add_category(*database, "Jardin", CategoryKind::Expense)), "ok");
    EXPECT_EQ(outcome_of(cs::add_category(*database, "Maison", CategoryKind::Income)), "ok");
    EXPECT_EQ(outcome_of(cs::add_category(*database, "", CategoryKind::Income)), "InvalidCategoryName");
}

// A built-in group is shown under its name in the window's language: a new main category
// may take none of them, in any language, nor one that reads the same with its accents,
// case or spaces aside; nor may a main category be renamed to one.
TEST_F(CategoryChangesTest, AMainCategoryTakesNoNameABuiltInGroupIsShownUnder) {
    // Puts a category of the built-in group "Animaux domestiques" in the household. The accented
    // letters are written as UTF-8 bytes; a hex escape runs on through any hex digits after it, so
    // the character that follows must not be one, as with "t" and "r" here.
    arrange_ids(
        "INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES "
        "(@veterinaire, @home, 'V\xC3\xA9t\xC3\xA9rinaire', 'expense', 'Animaux domestiques', "
        "'animaux_domestiques.veterinaire');");
    const std::string before = categories();
    // Covers the group's name in each of the five languages, then the Portuguese one without
    // accents and without spaces. Capitals and outer spaces are mixed in to show that they do not
    // matter.
    for (const std::string typed : {"Animaux domestiques", "Animais de estima\xC3\xA7\xC3\xA3o", "Pets", " mascotas ",
                                    "HAUSTIERE", "Animais de estimacao", "AnimaisDeEstima\xC3\xA7\xC3\xA3o"}) {
        EXPECT_EQ(outcome_of(cs::add_category(*database, typed, CategoryKind::Expense)), "DuplicateCategoryInGroup")
            << typed;
        // The rename goes through the same comparison as the creation, so a name refused for a new
        // category cannot be reached by renaming "Maison" to it.
        EXPECT_EQ(outcome_of(cs::update_category(*database, {id("maison"), typed, CategoryKind::Expense})),
                  "DuplicateCategoryInGroup")
            << typed;
    }
    // A user's main category is compared as it reads too.
    EXPECT_EQ(outcome_of(cs::add_category(*database, "M A I S O N", CategoryKind::Expense)),
              "DuplicateCategoryInGroup");
    // Seven names were tried, each by creation and by rename, and none of the fourteen requests
    // may have written a row.
    EXPECT_EQ(categories(), before);
    // The other kind's groups are not compared, nor a subcategory's name.
    EXPECT_EQ(outcome_of(cs::add_category(*database, "Pets", CategoryKind::Income)), "ok");
    EXPECT_EQ(outcome_of(cs::add_category(*database, "Vet", CategoryKind::Expense)), "ok");
}

TEST_F(CategoryChangesTest, TwoSavesOfOneNewNameAtOnceStoreOneCategory) {
    // A double press of Save sends two requests that race: the check and the insert are one
    // write, so the second sees the first's row.
    std::vector<std::string> outcomes(4);
    std::vector<std::thread> saves;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        // The outcomes are sized beforehand and each thread writes only its own element, so they
        // need no lock. The index is captured by value because the loop goes on changing it while
        // the threads run.
        saves.emplace_back(
            [&, i] { outcomes[i] = outcome_of(cs::add_category(*database, "Vacances", CategoryKind::Expense)); });
    }
    // Joined before the outcomes are read, so that each write is finished and visible. A thread
    // destroyed while still joinable would end the program.
    for (std::thread& save : saves) save.join();
    // Which thread wins is left open. One success and three duplicates make up all four outcomes,
    // so a save that failed for another reason, such as a locked database, would fail the test.
    EXPECT_EQ(std::ranges::count(outcomes, "ok"), 1);
    EXPECT_EQ(std::ranges::count(outcomes, "DuplicateCategoryInGroup"), 3);
    EXPECT_EQ(value("SELECT count(*) FROM categories WHERE name = 'Vacances'"), "1");
}

// Where several reasons could refuse a deletion, the test fixes which one is reported. "Loisirs"
// has no subcategories and no splits; only a budget line naming its group key holds it.
TEST_F(CategoryChangesTest, DeletionRefusalsComeInTheirOrder) {
    use_in_split("jardin");
    // clang-format off
    arrange_ids(
        "INSERT INTO categories (id, household_id, name, kind) VALUES (@loisirs, @home, 'Loisirs', 'expense');"
        "UPDATE categories SET group_name = id WHERE id = @loisirs;"
        "INSERT INTO budgets VALUES (@budget, @home, 2024, 3);"
        "INSERT INTO budget_group_lines VALUES (@group_line, @budget, '" + key_of("loisirs") + "', 100, 'EUR');");
    // clang-format on
    struct Case {
        std::string category;
        std::string outcome;
    };
    // "Eau" is protected because it is built in, although nothing uses it. "Maison" is refused for
    // its subcategory "Jardin", whatever else may refer to it.
    const std::vector<Case> refused{
        {"nothing", "CategoryNotInHousehold"},
        {"eau", "CategoryProtected"},
        // Subcategories are reported before what names the main category.
        {"maison", "CategoryHasChildren"},
        {"jardin", "CategoryInUse"},
        // A main category whose group has a budget line.
        {"loisirs", "CategoryInUse"},
    };
    const std::string before = categories();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(outcome_of(cs::delete_category(*database, id(c.category))), c.outcome);
    }
    EXPECT_EQ(categories(), before);

    EXPECT_EQ(cs::category_in_use(*database, id("jardin")), true);
    // Use is not passed upwards: the split on "Jardin" does not make its main category "Maison"
    // count as used.
    EXPECT_EQ(cs::category_in_use(*database, id("maison")), false);
    EXPECT_EQ(outcome_of(cs::category_in_use(*database, id("nothing"))), "CategoryNotInHousehold");
    arrange("DELETE FROM transaction_splits");
    // With the split gone "Jardin" is free again. The rule added next does not count as use
    // either, since the deletion after it succeeds.
    EXPECT_EQ(cs::category_in_use(*database, id("jardin")), false);
    // Its rules go with it.
    ASSERT_TRUE(cs::add_category_rule(*database, "jardinerie", id("jardin")));
    EXPECT_EQ(outcome_of(cs::delete_category(*database, id("jardin"))), "ok");
    EXPECT_EQ(value("SELECT count(*) FROM category_rules"), "0");
    // Possible only now: the same call was refused above while "Jardin" was still in the group.
    // Repeating it finds no row and reports the category as unknown.
    EXPECT_EQ(outcome_of(cs::delete_category(*database, id("maison"))), "ok");
    EXPECT_EQ(outcome_of(cs::delete_category(*database, id("maison"))), "CategoryNotInHousehold");
    EXPECT_EQ(outcome_of(cs::delete_category(*database, id("divers"))), "ok");
}

TEST_F(CategoryChangesTest, RulesAreAddedOnceByTheirNormalisedTextAndRemovedOnce) {
    auto rule = cs::add_category_rule(*database, "  Jardinerie Coin ", id("jardin"));
    ASSERT_TRUE(rule) << rule.error().debug();
    // The pattern is stored trimmed and in capitals, and the returned rule carries that stored
    // form and not the text as typed.
    EXPECT_EQ(rule->pattern(), "JARDINERIE COIN");
    EXPECT_EQ(value("SELECT pattern FROM category_rules"), "JARDINERIE COIN");

    struct Case {
        std::string name;
        std::string pattern;
        std::string category;
        std::string outcome;
    };
    // A hyphen reads like a space, so "jardinerie-coin" becomes "JARDINERIE COIN" again. It
    // conflicts although it names another category, because one text may lead to only one
    // category. In " a! " only the letter counts, which is too little for a pattern.
    const std::vector<Case> refused{
        {"another household's category", "Cave", "elsewhere", "CategoryNotInHousehold"},
        {"one meaningful character", " a! ", "jardin", "InvalidCategoryRulePattern"},
        {"the same text differently written", "jardinerie-coin", "eau", "CategoryRuleConflict"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome_of(cs::add_category_rule(*database, c.pattern, id(c.category))), c.outcome);
    }
    EXPECT_EQ(value("SELECT count(*) FROM category_rules"), "1");

    auto second = cs::add_category_rule(*database, "abonnement", id("eau"));
    ASSERT_TRUE(second);
    auto listed = cs::list_category_rules(*database);
    ASSERT_TRUE(listed);
    // The rule added later is expected first, so the list does not follow the order of insertion.
    EXPECT_EQ(*listed, (std::vector<domain::CategoryRule>{*second, *rule}));

    EXPECT_EQ(outcome_of(cs::delete_category_rule(*database, rule->id())), "ok");
    // The second removal of the same id is reported as an error and does not pass silently.
    EXPECT_EQ(outcome_of(cs::delete_category_rule(*database, rule->id())), "CategoryRuleNotFound");
}

// Built on the plain repository fixture and not on ScheduleTest, whose setup brings a household.
class CategoryChangesWithoutHouseholdTest : public storage::testing::RepositoryTest {};

// The household is looked for before the arguments are judged: neither the ids nor the group "G"
// exist here, yet the missing household is what gets reported.
TEST_F(CategoryChangesWithoutHouseholdTest, EveryChangeNeedsAHousehold) {
    EXPECT_EQ(outcome_of(cs::update_category(*database, {id("c"), "X", CategoryKind::Expense})), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(cs::create_subcategory(*database, "X", "G")), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(cs::add_category(*database, "X", CategoryKind::Expense)), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(cs::delete_category(*database, id("c"))), "HouseholdNotFound");
    // Two letters, because a pattern with a single meaningful character is refused for its own
    // sake.
    EXPECT_EQ(outcome_of(cs::add_category_rule(*database, "XY", id("c"))), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(cs::delete_category_rule(*database, id("r"))), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(cs::list_category_rules(*database)), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(cs::category_in_use(*database, id("c"))), "HouseholdNotFound");
}

}  // namespace
}  // namespace quillmoor::application
