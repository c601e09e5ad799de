// The account look-ups on a migrated data file.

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

// Built on the bare repository fixture, not on LedgerServiceTest, so the test itself decides what
// the file holds: one household and no account.
class AccountServiceEmptyFileTest : public storage::testing::RepositoryTest {};

TEST_F(AccountServiceEmptyFileTest, HouseholdWithoutAccounts) {
    arrange(storage::testing::with_uuids("INSERT INTO households (id, name) VALUES (@home, 'Home')"));
    // A household with no accounts is a success with an empty list; only asking for one particular
    // account is an error.
    auto accounts = account_service::list_accounts(*database);
    ASSERT_TRUE(accounts) << accounts.error().debug();
    EXPECT_TRUE(accounts->empty());
    EXPECT_EQ(error_of(account_service::get_account(*database, id("main"))),
              ApplicationError{Kind::AccountNotInHousehold});
}

class AccountServiceTest : public testing::LedgerServiceTest {};

TEST_F(AccountServiceTest, AccountsOfTheHouseholdOnlyByName) {
    auto accounts = account_service::list_accounts(*database);
    ASSERT_TRUE(accounts) << accounts.error().debug();
    std::vector<std::string> names;
    for (const auto& account : *accounts) names.push_back(account.name());
    // Comparing the whole list checks two things at once: the order by name, and that the other
    // household's account "foreign" is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Main", "Savings", "Swiss"}));

    auto main = account_service::get_account(*database, id("main"));
    ASSERT_TRUE(main) << main.error().debug();
    EXPECT_EQ(main->id(), id("main"));
    EXPECT_EQ(main->currency().code(), "EUR");
}

TEST_F(AccountServiceTest, AnyIdThatIsNotAnAccountOfTheHouseholdIsRefusedAlike) {
    // Another household's account, a person, a category and an unknown id.
    for (const char* name : {"foreign", "ann", "food", "nothing"}) {
        // With one error for all four cases, the caller can't tell an id that belongs to another
        // household from one that doesn't exist.
        EXPECT_EQ(error_of(account_service::get_account(*database, id(name))),
                  ApplicationError{Kind::AccountNotInHousehold})
            << name;
    }
}

}  // namespace
}  // namespace quillmoor::application
