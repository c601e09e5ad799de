/*
 * Checks how category rules are listed, inserted and deleted, against a database where one
 * household and one category are stored before each test. Patterns are brought to a normal form
 * both when a rule is created and when a stored row is read, so the tests write some rows by SQL
 * to get text that the domain would not produce. Expected refusals have error kinds of their own,
 * whereas damaged rows and a closed pool give the general Repository error.
 */
#include "quillmoor/storage/category_rule_repository.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using application::ApplicationError;
using domain::CategoryRule;
using domain::EntityId;

constexpr std::string_view home_id = "00000000-0000-4000-8000-0000000000a1";
// The one stored category. The rules refer to it unless a test asks for a category that does not
// exist.
constexpr std::string_view rent_id = "c0000000-0000-4000-8000-000000000001";

// Opens the parse result unchecked, so it takes well-formed literals only.
EntityId id_of(std::string_view text) { return parse_entity_id(std::string{text}).value(); }

class CategoryRuleRepositoryTest : public testing::RepositoryTest {
protected:
    // The base comes first because arrange depends on it. Within the batch the household precedes
    // the category that belongs to it.
    void SetUp() override {
        RepositoryTest::SetUp();
        // clang-format off
        arrange("INSERT INTO households (id, name) VALUES ('" + std::string{home_id} + "', 'Home'); "
                "INSERT INTO categories (id, household_id, name, kind) VALUES "
                "('" + std::string{rent_id} + "', '" + std::string{home_id} + "', 'Loyer', 'expense')");
        // clang-format on
    }

    // Writes the pattern exactly as given, without the normalising that CategoryRule::create would
    // apply.
    void store(std::string_view id, std::string_view pattern) {
        // clang-format off
        arrange("INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES "
                "('" + std::string{id} + "', '" + std::string{home_id} + "', "
                "'" + std::string{pattern} + "', '" + std::string{rent_id} + "')");
        // clang-format on
    }

    Result<std::vector<CategoryRule>> list() { return category_rule_repository::list_rules(*database, id_of(home_id)); }
};

// Shows each rule as its pattern and the first two characters of its id, such as "LOYER 20", so
// one comparison covers both content and order.
std::vector<std::string> patterns_of(const std::vector<CategoryRule>& rules) {
    std::vector<std::string> out;
    for (const auto& rule : rules) out.push_back(rule.pattern() + " " + rule.id().to_string().substr(0, 2));
    return out;
}

TEST_F(CategoryRuleRepositoryTest, ListsByPatternThenId) {
    EXPECT_EQ(list().value(), std::vector<CategoryRule>{});
    // Stored in the reverse of the expected order, so returning rows as they were inserted would
    // fail. "LOYER" comes before "LOYER GARAGE" because it is a prefix of it.
    store("30000000-0000-4000-8000-000000000000", "LOYER GARAGE");
    store("20000000-0000-4000-8000-000000000000", "LOYER");
    store("10000000-0000-4000-8000-000000000000", "BOULANGERIE");
    const auto rules = list().value();
    EXPECT_EQ(patterns_of(rules), (std::vector<std::string>{"BOULANGERIE 10", "LOYER 20", "LOYER GARAGE 30"}));
    // Compares a whole rule, which also covers the household and category ids that patterns_of
    // leaves out.
    EXPECT_EQ(rules.front(), CategoryRule::create(id_of("10000000-0000-4000-8000-000000000000"), id_of(home_id),
                                                  "BOULANGERIE", id_of(rent_id))
                                 .value());
    // Another household's id sees none of them.
    EXPECT_EQ(category_rule_repository::list_rules(*database, id_of("00000000-0000-4000-8000-0000000000b2")).value(),
              std::vector<CategoryRule>{});
}

TEST_F(CategoryRuleRepositoryTest, StoredPatternIsNormalisedAgain) {
    // Passes the schema (upper case, length) but not the normal form.
    store("10000000-0000-4000-8000-000000000000", "  LOYER   GARAGE ");
    // The outer spaces are gone and the three inner ones have become one.
    EXPECT_EQ(patterns_of(list().value()), (std::vector<std::string>{"LOYER GARAGE 10"}));
}

TEST_F(CategoryRuleRepositoryTest, OneUnreadableRowFailsTheWholeList) {
    store("10000000-0000-4000-8000-000000000000", "BOULANGERIE");
    // clang-format off
    const std::vector<std::pair<const char*, std::string>> cases{
        // Normalises to nothing: a filler word, a masked number.
        {"pattern the domain refuses",
         "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES "
         "('20000000-0000-4000-8000-000000000000', "
         "'" + std::string{home_id} + "', 'XXXX', '" + std::string{rent_id} + "')"},
        {"id that is no identifier",
         "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES "
         "('2000000-00000-4000-8000-000000000000', '" + std::string{home_id} + "', "
         "'LOYER', '" + std::string{rent_id} + "')"},
    };
    // clang-format on
    for (const auto& [what, insert] : cases) {
        SCOPED_TRACE(what);
        // No switching off of checks is needed here, as the schema lets both rows in. The second
        // id even has the usual 36 characters, but its first two groups have 7 and 5 digits
        // instead of 8 and 4.
        arrange(insert);
        const auto listed = list();
        ASSERT_FALSE(listed);
        // A refused pattern is damaged data too, not a Domain error.
        EXPECT_EQ(listed.error(), ApplicationError{ApplicationError::Kind::Repository});
        // Removes the damaged row, so that the next case fails for its own reason and not because
        // of this one.
        arrange("DELETE FROM category_rules WHERE pattern <> 'BOULANGERIE'");
    }
    EXPECT_EQ(list().value().size(), 1U);
}

TEST_F(CategoryRuleRepositoryTest, StorageFailureIsRepository) {
    // A closed pool has to show up as an error; an empty list would look like a household without
    // rules.
    database->close_pool();
    EXPECT_EQ(list().error(), ApplicationError{ApplicationError::Kind::Repository});
}

TEST_F(CategoryRuleRepositoryTest, InsertAndDeleteTellTheirRefusalsApart) {
    // Creates the rule through the domain, which normalises the pattern, so what gets stored can
    // differ from the text passed: "loyer" is stored as "LOYER".
    const auto rule = [](std::string_view id, std::string_view pattern, std::string_view category = rent_id) {
        return CategoryRule::create(id_of(id), id_of(home_id), pattern, id_of(category)).value();
    };
    const std::string first = "10000000-0000-4000-8000-000000000000";
    ASSERT_TRUE(category_rule_repository::insert_rule(*database, rule(first, "loyer")));
    EXPECT_EQ(raw->value("SELECT pattern FROM category_rules"), "LOYER");
    // "Loyer!" also normalises to "LOYER", so it conflicts with the first rule although its id and
    // its spelling are new.
    EXPECT_EQ(category_rule_repository::insert_rule(*database, rule("20000000-0000-4000-8000-000000000000", "Loyer!"))
                  .error(),
              ApplicationError{ApplicationError::Kind::CategoryRuleConflict});
    // Id and pattern are both unused, which leaves the category, for which there is no row, as the
    // one thing to refuse.
    EXPECT_EQ(category_rule_repository::insert_rule(*database, rule("30000000-0000-4000-8000-000000000000", "garage",
                                                                    "c9000000-0000-4000-8000-000000000009"))
                  .error(),
              ApplicationError{ApplicationError::Kind::CategoryNotInHousehold});
    // Neither refused insert left a row behind.
    EXPECT_EQ(raw->value("SELECT count(*) FROM category_rules"), "1");

    // The rule exists but belongs to another household, and the answer is the same as for a
    // missing rule. It is not deleted either, as the next call still finds it.
    EXPECT_EQ(
        category_rule_repository::delete_rule(*database, id_of("00000000-0000-4000-8000-0000000000b2"), id_of(first))
            .error(),
        ApplicationError{ApplicationError::Kind::CategoryRuleNotFound});
    EXPECT_TRUE(category_rule_repository::delete_rule(*database, id_of(home_id), id_of(first)));
    // Deleting a rule that is already gone is reported as an error, not as a silent success.
    EXPECT_EQ(category_rule_repository::delete_rule(*database, id_of(home_id), id_of(first)).error(),
              ApplicationError{ApplicationError::Kind::CategoryRuleNotFound});
}

}  // namespace
}  // namespace quillmoor::storage
