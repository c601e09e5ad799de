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

// The list and the deletion's question name a person by the name alone: a name that reads as
// another person's of the household (case, accents and spaces aside) is refused, and nothing
// is stored; another household's person does not count.
TEST_F(HouseholdServiceTest, ANameThatReadsAsAnotherPersonsIsRefused) {
    const auto stored_names = [&] {
        const auto persons = household_service::list_persons(*database);
        std::vector<std::string> names;
        for (const auto& person : persons.value()) names.push_back(person.display_name());
        return names;
    };
    for (const std::string typed : {"Ann", " ann ", "\xC3\x81NN", "A nn"}) {
        EXPECT_EQ(error_of(household_service::add_person(*database, typed)), ApplicationError{Kind::PersonNameTaken})
            << typed;
    }
    EXPECT_EQ(stored_names(), std::vector<std::string>{"Ann"});
    for (const std::string typed : {"Anna", "Stranger", "Ann-Sophie"}) {
        EXPECT_TRUE(household_service::add_person(*database, typed)) << typed;
    }
    EXPECT_EQ(error_of(household_service::add_person(*database, "stranger")), ApplicationError{Kind::PersonNameTaken});
    EXPECT_EQ(stored_names(), (std::vector<std::string>{"Ann", "Ann-Sophie", "Anna", "Stranger"}));
}

}  // namespace
}  // namespace quillmoor::application
