/*
 * Checks reading the current household: none stored, one stored, and stored rows that the domain
 * or the id parser refuses. Valid rows are compared with an object created through the domain,
 * read once through the database and once on a borrowed connection. The parameterised suite
 * inserts one bad row per case and expects an error instead of an empty answer.
 */
#include "quillmoor/storage/household_repository.hpp"

#include <gtest/gtest.h>

#include <string>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using application::ApplicationError;
using domain::DomainError;

// Used both in the SQL and to build the expected household, so the two can't drift apart.
constexpr const char* kHomeId = "8f14e45f-ceea-467f-a1b2-3c4d5e6f7a8b";

class HouseholdRepositoryTest : public testing::RepositoryTest {};

TEST_F(HouseholdRepositoryTest, EmptyTableIsNoHouseholdNotAnError) {
    auto household = household_repository::current_household(*database);
    ASSERT_TRUE(household) << household.error().debug();
    // The outer result has succeeded and the inner optional is empty, which is how callers can
    // tell "no household yet" from a failed read.
    EXPECT_EQ(*household, std::nullopt);
}

TEST_F(HouseholdRepositoryTest, ReadsTheOneHouseholdOnThePoolOrTheCallersConnection) {
    arrange(std::string{"INSERT INTO households (id, name) VALUES ('"} + kHomeId + "', 'Maison Dupont')");
    const auto expected = domain::Household::create(*domain::EntityId::parse(kHomeId), "Maison Dupont").value();

    auto from_pool = household_repository::current_household(*database);
    ASSERT_TRUE(from_pool) << from_pool.error().debug();
    EXPECT_EQ(*from_pool, expected);

    // The caller keeps the borrowed connection; the repository only reads on it, and the answer
    // must be the same as through the database.
    auto connection = database->acquire();
    ASSERT_TRUE(connection);
    auto from_connection = household_repository::current_household(connection->get());
    ASSERT_TRUE(from_connection) << from_connection.error().debug();
    EXPECT_EQ(*from_connection, expected);
}

struct BadHouseholdRow {
    const char* name;
    std::string insert;
    // Can be given as a domain error or as a bare kind; the cases below use both forms.
    ApplicationError expected;
};

void PrintTo(const BadHouseholdRow& row, std::ostream* out) { *out << row.name; }

class HouseholdRowRefused : public testing::RepositoryTest, public ::testing::WithParamInterface<BadHouseholdRow> {};

TEST_P(HouseholdRowRefused, IsAnErrorNotAHousehold) {
    // The row has to get past the table's own constraints, otherwise the failure would lie in the
    // insert and not in the read under test.
    arrange(GetParam().insert);
    auto household = household_repository::current_household(*database);
    ASSERT_FALSE(household);
    // Compares the error as a whole, not just its kind.
    EXPECT_EQ(household.error(), GetParam().expected) << household.error().debug();
}

// Two tabs from char(9, 9) are not empty once only spaces are trimmed, so the table takes them,
// yet nothing is left after the domain's trimming. The second id has the right length and dashes,
// but z is not a hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Rows, HouseholdRowRefused,
    ::testing::Values(
        // The schema trims spaces only; the domain trims every white space.
        BadHouseholdRow{"TabsOnlyName",
                        std::string{"INSERT INTO households (id, name) VALUES ('"} + kHomeId + "', char(9, 9))",
                        DomainError::too_long(DomainError::Kind::InvalidHouseholdName, 100)},
        BadHouseholdRow{"IdNotAUuid",
                        "INSERT INTO households (id, name) VALUES ('zzzzzzzz-ceea-467f-a1b2-3c4d5e6f7a8b', 'Home')",
                        ApplicationError::Kind::Repository}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace quillmoor::storage
