// The opening password as the settings set, change and remove it.

#include "quillmoor/application/open_password_service.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <variant>

#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::application {
namespace {

namespace service = open_password_service;
using service::PasswordChange;
using storage::OpeningPasswordError;

// Runs a change through both of the service's steps, deciding and then storing, on the data file
// of the repository fixture. A refusal at either step comes back as the same kind of failure.
class OpenPasswordServiceTest : public storage::testing::RepositoryTest {
protected:
    // Decides and stores a change; the change it made, or why it was not made.
    std::expected<PasswordChange, service::ChangeFailure> change(std::string_view current,
                                                                 std::optional<std::string_view> fresh,
                                                                 std::string_view confirmation) {
        auto prepared = service::prepare_change(*database, current, fresh, confirmation);
        if (!prepared) return std::unexpected(prepared.error());
        if (auto stored = service::store_change(*database, *prepared); !stored) {
            // Storing fails with a plain application error, which is wrapped so that callers
            // compare one failure type for both steps.
            return std::unexpected(service::ChangeFailure{stored.error()});
        }
        return prepared->change;
    }
    bool is_set() {
        const auto set = service::password_is_set(*database);
        EXPECT_TRUE(set) << set.error().debug();
        // A failed read is recorded as a test failure and then counts as not set, so the test can
        // go on.
        return set.value_or(false);
    }
};

// Turns the bare refusal into a ChangeFailure, the type that change() reports, so the two compare
// directly.
service::ChangeFailure refused(OpeningPasswordError error) { return error; }

TEST_F(OpenPasswordServiceTest, SetChangeAndRemoveEachAskWhatTheyMust) {
    EXPECT_FALSE(is_set());
    // Three characters are refused even though the confirmation matches; the four of "abcd" are
    // enough further down.
    EXPECT_EQ(change("", "abc", "abc").error(), refused(OpeningPasswordError::TooShort));
    EXPECT_EQ(change("", "abcd", "abce").error(), refused(OpeningPasswordError::ConfirmationMismatch));
    // Without a password set, the current one typed is not looked at.
    EXPECT_EQ(change("anything", "abcd", "abcd"), PasswordChange::Set);
    EXPECT_TRUE(is_set());
    EXPECT_EQ(change("wrong", "efgh", "efgh").error(), refused(OpeningPasswordError::CurrentPasswordIncorrect));
    EXPECT_EQ(change("abcd", "efgh", "efgh"), PasswordChange::Changed);
    // An empty optional asks for removal. The password is "efgh" by now, so the earlier "abcd" no
    // longer allows it.
    EXPECT_EQ(change("abcd", std::nullopt, "").error(), refused(OpeningPasswordError::CurrentPasswordIncorrect));
    EXPECT_EQ(change("efgh", std::nullopt, ""), PasswordChange::Removed);
    EXPECT_FALSE(is_set());
}

TEST_F(OpenPasswordServiceTest, ADecidedChangeIsStoredOnlyWhenAskedTo) {
    const auto prepared = service::prepare_change(*database, "", "abcd", "abcd");
    ASSERT_TRUE(prepared);
    ASSERT_TRUE(prepared->new_hash);
    // The hash is checked by verifying the password against it, while the file itself still
    // reports none set.
    EXPECT_TRUE(storage::open_password::verify_opening_password("abcd", *prepared->new_hash));
    EXPECT_FALSE(is_set());
    ASSERT_TRUE(service::store_change(*database, *prepared));
    EXPECT_TRUE(is_set());
}

TEST_F(OpenPasswordServiceTest, AnUnreadableFileIsAFailureNeverNoPassword) {
    // With its table renamed the password cannot be read, and that must surface as an error from
    // both calls.
    arrange("ALTER TABLE open_password RENAME TO open_password_away");
    const auto set = service::password_is_set(*database);
    ASSERT_FALSE(set);
    EXPECT_EQ(set.error().kind(), ApplicationError::Kind::Repository);
    const auto prepared = service::prepare_change(*database, "", "abcd", "abcd");
    ASSERT_FALSE(prepared);
    EXPECT_TRUE(std::holds_alternative<ApplicationError>(prepared.error()));
}

}  // namespace
}  // namespace quillmoor::application
