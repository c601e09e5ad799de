// The household, person and account look-ups on a migrated data file.

#include "quillmoor/application/lookup_service.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"

namespace quillmoor::application {
namespace {

using Kind = ApplicationError::Kind;
using testing::error_of;
using testing::id;

// Nothing is inserted beforehand, so the file has its tables but no household.
class LookupEmptyFileTest : public storage::testing::RepositoryTest {};

// The missing household is reported ahead of anything else: even a look-up by account id answers
// HouseholdNotFound and not AccountNotInHousehold. The start-up listing of persons gives the same
// error as the ordinary one.
TEST_F(LookupEmptyFileTest, EveryLookUpNeedsAHousehold) {
    const ApplicationError missing{Kind::HouseholdNotFound};
    EXPECT_EQ(error_of(household_service::current_household(*database)), missing);
    EXPECT_EQ(error_of(household_service::list_persons(*database)), missing);
    EXPECT_EQ(error_of(household_service::list_persons_at_startup(*database)), missing);
    EXPECT_EQ(error_of(account_service::list_accounts(*database)), missing);
    EXPECT_EQ(error_of(account_service::get_account(*database, id("main"))), missing);
}

// With a household present, an empty list is a success, while asking for one account is an error.
// The row is written directly, and @home stands for the same id as id("home").
TEST_F(LookupEmptyFileTest, HouseholdWithoutAccounts) {
    arrange(storage::testing::with_uuids("INSERT INTO households (id, name) VALUES (@home, 'Home')"));
    auto accounts = account_service::list_accounts(*database);
    ASSERT_TRUE(accounts) << accounts.error().debug();
    EXPECT_TRUE(accounts->empty());
    EXPECT_EQ(error_of(account_service::get_account(*database, id("main"))),
              ApplicationError{Kind::AccountNotInHousehold});
}

class LookupTest : public testing::LedgerServiceTest {};

TEST_F(LookupTest, CurrentHouseholdAndItsGuard) {
    auto household = household_service::current_household(*database);
    ASSERT_TRUE(household) << household.error().debug();
    EXPECT_EQ(household->id(), id("home"));
    // The guard succeeds for the current household's id and gives its own error,
    // HouseholdNotCurrent, for another id, distinct from the error for a file with no household.
    EXPECT_TRUE(household_service::require_current_household(*database, id("home")));
    EXPECT_EQ(error_of(household_service::require_current_household(*database, id("elsewhere"))),
              ApplicationError{Kind::HouseholdNotCurrent});
}

TEST_F(LookupTest, AccountsOfTheHouseholdOnlyByName) {
    auto accounts = account_service::list_accounts(*database);
    ASSERT_TRUE(accounts) << accounts.error().debug();
    std::vector<std::string> names;
    // Names are kept in the order the service returned them, so the comparison checks the order as
    // well as the contents.
    for (const auto& account : *accounts) names.push_back(account.name());
    EXPECT_EQ(names, (std::vector<std::string>{"Main", "Savings", "Swiss"}));

    auto main = account_service::get_account(*database, id("main"));
    ASSERT_TRUE(main) << main.error().debug();
    EXPECT_EQ(main->id(), id("main"));
    EXPECT_EQ(main->currency().code(), "EUR");
}

// The four ids fail for different reasons but give one error, so the answer does not reveal
// whether an id exists elsewhere. A distinct error for any of them would break this.
TEST_F(LookupTest, AnyIdThatIsNotAnAccountOfTheHouseholdIsRefusedAlike) {
    // Another household's account, a person, a category and an unknown id.
    for (const char* name : {"foreign", "ann", "food", "nothing"}) {
        EXPECT_EQ(error_of(account_service::get_account(*database, id(name))),
                  ApplicationError{Kind::AccountNotInHousehold})
            << name;
    }
}

TEST_F(LookupTest, PersonsInByteOrderOfTheirNamesThenId) {
    // Inserted in an order that is not the expected one, so the result cannot come from insertion
    // order. Ann is already in the ledger fixture.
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
