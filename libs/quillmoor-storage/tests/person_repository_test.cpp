/*
 * Exercises person_repository::list_persons on a database filled with raw SQL, so a test can store
 * rows that the domain types would refuse. SetUp inserts one household, add_person puts persons
 * into it, and listed_names reads them back as name#id strings, so one comparison checks order and
 * identity together. The parameterized suite adds one bad row to two good ones and expects an
 * error for the whole call, not a shortened list.
 */
#include "quillmoor/storage/person_repository.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using application::ApplicationError;
using domain::DomainError;

// Carries its own single quotes because it is pasted into SQL text; EntityId::parse in SetUp takes
// the same digits without them.
constexpr const char* kHome = "'10000000-0000-4000-8000-000000000000'";

// An identifier whose text order follows `n`.
std::string person_id(int n) { return "20000000-0000-4000-8000-" + std::string(10, '0') + std::to_string(10 + n); }

class PersonRepositoryTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // The household goes in before any person, since persons refer to it by household_id.
        arrange(std::string{"INSERT INTO households (id, name) VALUES ("} + kHome + ", 'Home')");
        home = *domain::EntityId::parse("10000000-0000-4000-8000-000000000000");
    }
    // Keep n between 0 and 89: 10 + n then has two digits and the identifier its 36 characters, so
    // 5 gives an id ending in 15. name_sql is pasted as an SQL expression, so a text needs its own
    // quotes.
    void add_person(int n, const std::string& name_sql) {
        // clang-format off
        arrange("INSERT INTO persons (id, household_id, display_name) VALUES "
                "('" + person_id(n) + "', " + kHome + ", " + name_sql + ")");
        // clang-format on
    }
    std::vector<std::string> listed_names() {
        auto persons = person_repository::list_persons(*database, home);
        EXPECT_TRUE(persons) << persons.error().debug();
        std::vector<std::string> names;
        if (persons) {
            for (const auto& person : *persons) names.push_back(person.display_name() + "#" + person.id().to_string());
        }
        return names;
    }

    domain::EntityId home = domain::EntityId::from_bytes({});
};

TEST_F(PersonRepositoryTest, HouseholdWithoutPersonsGivesAnEmptyList) {
    auto persons = person_repository::list_persons(*database, home);
    ASSERT_TRUE(persons) << persons.error().debug();
    EXPECT_TRUE(persons->empty());
}

// The ids go in descending, so insertion order cannot pass for the tie-break: the Zoé rows are
// added as 3, 2 and must come out as 2, 3. In UTF-8, Z is 0x5A, a is 0x61 and É starts with 0xC3,
// which puts anna after Zoé and Émile last.
TEST_F(PersonRepositoryTest, OrdersByNameBytesThenIdAndKeepsToTheHousehold) {
    add_person(5, "'anna'");
    add_person(4, "'Émile'");
    add_person(3, "'Zoé'");
    add_person(2, "'Zoé'");
    // A person of another household (only a damaged file could hold one).
    // clang-format off
    arrange("PRAGMA foreign_keys = OFF;"
            "INSERT INTO persons VALUES ('" + person_id(1) + "', '30000000-0000-4000-8000-000000000000', 'Aaron');"
            "PRAGMA foreign_keys = ON;");
    // clang-format on

    EXPECT_EQ(listed_names(), (std::vector<std::string>{"Zoé#" + person_id(2), "Zoé#" + person_id(3),
                                                        "anna#" + person_id(5), "Émile#" + person_id(4)}));

    auto persons = person_repository::list_persons(*database, home);
    ASSERT_TRUE(persons);
    for (const auto& person : *persons) EXPECT_EQ(person.household_id(), home);
}

// name also becomes the suffix of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct BadPersonRow {
    const char* name;
    std::string insert;
    ApplicationError expected;
};

void PrintTo(const BadPersonRow& row, std::ostream* out) { *out << row.name; }

class PersonRowRefused : public PersonRepositoryTest, public ::testing::WithParamInterface<BadPersonRow> {};

TEST_P(PersonRowRefused, FailsTheWholeList) {
    add_person(1, "'Ann'");
    add_person(9, "'Zed'");
    arrange(GetParam().insert);
    auto persons = person_repository::list_persons(*database, home);
    ASSERT_FALSE(persons);
    EXPECT_EQ(persons.error(), GetParam().expected) << persons.error().debug();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PersonRowRefused,
    ::testing::Values(
        // Passes the schema's space-only trim, refused by the domain's white-space trim.
        BadPersonRow{"TabsOnlyName",
                     "INSERT INTO persons VALUES ('" + person_id(5) + "', " + kHome + ", char(9, 9, 9))",
                     DomainError::too_long(DomainError::Kind::InvalidPersonName, 100)},
        BadPersonRow{
            "IdNotAUuid",
            std::string{"INSERT INTO persons VALUES ('2000000g-0000-4000-8000-000000000015', "} + kHome + ", 'Bea')",
            ApplicationError::Kind::Repository}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace quillmoor::storage
