// The household and person look-ups on a migrated data file.

#include "quillmoor/application/household_service.hpp"

#include "quillmoor/application/account_service.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"

namespace quillmoor::application {
namespace {

using Kind = ApplicationError::Kind;
using testing::error_of;
using testing::id;

class HouseholdServiceEmptyFileTest : public storage::testing::RepositoryTest {};

TEST_F(HouseholdServiceEmptyFileTest, EveryLookUpNeedsAHousehold) {
    const ApplicationError missing{Kind::HouseholdNotFound};
    EXPECT_EQ(error_of(household_service::current_household(*database)), missing);
    EXPECT_EQ(error_of(household_service::list_persons(*database)), missing);
    EXPECT_EQ(error_of(household_service::list_persons_at_startup(*database)), missing);
    EXPECT_EQ(error_of(account_service::list_accounts(*database)), missing);
    EXPECT_EQ(error_of(account_service::get_account(*database, id("main"))), missing);
}

class HouseholdServiceTest : public testing::LedgerServiceTest {};

TEST_F(HouseholdServiceTest, CurrentHouseholdAndItsGuard) {
    auto household = household_service::current_household(*database);
    ASSERT_TRUE(household) << household.error().debug();
    EXPECT_EQ(household->id(), id("home"));
    EXPECT_TRUE(household_service::require_current_household(*database, id("home")));
    EXPECT_EQ(error_of(household_service::require_current_household(*database, id("elsewhere"))),
              ApplicationError{Kind::HouseholdNotCurrent});
}

TEST_F(HouseholdServiceTest, PersonsInByteOrderOfTheirNamesThenId) {
    arrange_sql(
        "INSERT INTO persons (id, household_id, display_name) VALUES "
        "(@p_lower, @home, 'alice'), (@p_bob, @home, 'Bob'), (@p_upper, @home, 'Alice')");
    auto persons = household_service::list_persons(*database);
    ASSERT_TRUE(persons) << persons.error().debug();
    std::vector<std::string> names;
    for (const auto& person : *persons) names.push_back(person.display_name());
    // Capitals sort before small letters; the other household's person is absent.
    EXPECT_EQ(names, (std::vector<std::string>{"Alice", "Ann", "Bob", "alice"}));
}

}  // namespace
}  // namespace quillmoor::application
