/*
 * Drives the open-password settings through the window as a user would: fill the three fields,
 * press, then let the runner finish the queued work. The results are read back from two sides, the
 * window's properties and the stored hash in the database. Time is faked, so the delay after a
 * wrong password is checked without waiting. Work and its delivery to the window are separate
 * queues, which lets the tests look at the state between them.
 */
#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/settings/open_password_controller.hpp"
#include "quillmoor/storage/open_password.hpp"

namespace quillmoor::app {
namespace {

using controllers::OpenPasswordController;
using namespace controllers::open_password_controller;
using std::chrono::steady_clock;

class OpenPasswordControllerTest : public testing::ControllerTest {
protected:
    // The base fixture must be set up first, because start() uses its window, database and runner.
    void SetUp() override {
        ControllerTest::SetUp();
        start();
    }

    // A clock that stands still at the start of the attempt, then reads 100 ms later,
    // and a wait that is only recorded.
    void start() {
        // The second reading is 100 ms later so that the tests can tell where the delay is counted
        // from. A wait recorded as exactly the delay was counted from the start of the attempt;
        // counted from after the check, it would be 100 ms longer.
        Clock clock{[this] { return clock_reads_++ == 0 ? epoch_ : epoch_ + std::chrono::milliseconds(100); },
                    [this](steady_clock::time_point until) { waits_.push_back(until - epoch_); }};
        // Calling start() again destroys the earlier controller before the new one is built, which
        // acts like opening the page afresh.
        controller_.emplace(context(), database(), std::move(clock));
        controller_->register_callbacks();
        // Registration queues the first read of the state, so it has to finish before a test looks
        // at the window.
        runner().run_until_idle();
    }
    void fill(const std::string& current, const std::string& fresh, const std::string& confirmation) {
        window().set_open_password_current_text(QString::fromStdString(current));
        window().set_open_password_new_text(QString::fromStdString(fresh));
        window().set_open_password_confirm_text(QString::fromStdString(confirmation));
    }
    void press(Mode mode) {
        // Reset for each press, so that the first reading of this attempt returns epoch_ again and
        // waits_ holds only its own waits.
        clock_reads_ = 0;
        waits_.clear();
        window().set_open_password_mode(mode == Mode::Remove ? 2 : 1);
        if (mode == Mode::Remove) {
            window().remove_open_password();
        } else {
            window().set_open_password();
        }
        // Busy must be set within the call itself, before any queued work runs, and cleared once
        // the result has arrived.
        EXPECT_TRUE(window().get_open_password_busy());
        runner().run_until_idle();
        EXPECT_FALSE(window().get_open_password_busy());
    }
    // The outer result tells whether the read worked, the inner optional whether a password is
    // stored. Both failures and absence come back as nullopt, so the expectation is what keeps a
    // failed read from passing as "no password".
    std::optional<std::string> stored_hash() {
        auto hash = storage::open_password::load_password_hash(database());
        EXPECT_TRUE(hash.has_value());
        return hash.value_or(std::nullopt);
    }
    std::vector<std::string> fields() {
        return {window().get_open_password_current_text().toStdString(),
                window().get_open_password_new_text().toStdString(),
                window().get_open_password_confirm_text().toStdString()};
    }

    // Only differences from this point are compared, so its actual value does not matter.
    steady_clock::time_point epoch_ = steady_clock::now();
    int clock_reads_ = 0;
    std::vector<steady_clock::duration> waits_;
    // Declared last and therefore destroyed first among these members, since its clock refers to
    // the counter and the list of waits.
    std::optional<OpenPasswordController> controller_;
};

TEST_F(OpenPasswordControllerTest, NewPasswordsAreCountedInCharactersAndConfirmed) {
    const std::string four_accented = "éàüß";  // eight bytes, four characters
    // new password, confirmation, error code (0: accepted)
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {"abc", "abc", TooShort},
        {std::string(129, 'x'), std::string(129, 'x'), TooLong},
        {"abcd", "abce", ConfirmationDiffers},
        {"abcd", "abcd ", ConfirmationDiffers},
        {"abcd", "abcd", 0},
        {std::string(128, 'x'), std::string(128, 'x'), 0},
        {four_accented, four_accented, 0},
    };
    for (const auto& [fresh, confirmation, error] : cases) {
        SCOPED_TRACE(fresh);
        // Removes the hash an accepted case left behind. The window may still show a password as
        // enabled, yet the current field is ignored: what counts is the stored row.
        run_sql("DELETE FROM open_password");
        // Cleared so that a notice from an earlier case cannot satisfy the check below.
        window().set_open_password_notice(0);
        fill("ignored without a stored password", fresh, confirmation);
        press(Mode::SetOrChange);
        EXPECT_EQ(window().get_open_password_error(), error);
        EXPECT_TRUE(waits_.empty());
        // A refusal stores nothing, keeps the form open and leaves the typed texts in place. The
        // bounds are inclusive, with 4 and 128 characters accepted, and "abcd " differs from
        // "abcd" because spaces are not trimmed.
        if (error != 0) {
            EXPECT_FALSE(stored_hash().has_value());
            EXPECT_EQ(window().get_open_password_mode(), 1);
            EXPECT_EQ(fields(), (std::vector<std::string>{"ignored without a stored password", fresh, confirmation}));
            continue;
        }
        const auto hash = stored_hash();
        ASSERT_TRUE(hash.has_value());
        EXPECT_TRUE(storage::open_password::verify_opening_password(fresh, *hash));
        EXPECT_EQ(window().get_open_password_notice(), PasswordSet);
        EXPECT_TRUE(window().get_open_password_enabled());
        EXPECT_EQ(window().get_open_password_mode(), 0);
        // After a success no password text may stay in the window.
        EXPECT_EQ(fields(), (std::vector<std::string>{"", "", ""}));
    }
    // Hashing runs on the blocking pool.
    EXPECT_EQ(runner().blocking_spawns(), cases.size());
}

TEST_F(OpenPasswordControllerTest, AWrongCurrentPasswordIsAnsweredAfterTheDelayAndEmptiesOnlyThatField) {
    fill("", "first", "first");
    press(Mode::SetOrChange);
    ASSERT_EQ(window().get_open_password_notice(), PasswordSet);
    // An old date makes the later update visible even if both saves fall within the same second.
    run_sql("UPDATE open_password SET updated_at = '2000-01-01 00:00:00'");
    const auto first_hash = stored_hash();

    for (const Mode mode : {Mode::SetOrChange, Mode::Remove}) {
        fill("wrong", "second", "second");
        press(mode);
        EXPECT_EQ(window().get_open_password_error(), CurrentPasswordWrong);
        // Exactly one wait, for changing as well as for removing, and it ends the full delay after
        // the start of the attempt.
        EXPECT_EQ(waits_, std::vector<steady_clock::duration>{wrong_password_delay});
        EXPECT_EQ(fields(), (std::vector<std::string>{"", "second", "second"}));
        // Comparing the hash itself shows that neither press rewrote the row, not even with the
        // same password.
        EXPECT_EQ(stored_hash(), first_hash);
    }

    fill("first", "second", "second");
    press(Mode::SetOrChange);
    EXPECT_EQ(window().get_open_password_error(), 0);
    EXPECT_EQ(window().get_open_password_notice(), PasswordChanged);
    EXPECT_TRUE(waits_.empty());
    ASSERT_TRUE(stored_hash().has_value());
    EXPECT_TRUE(storage::open_password::verify_opening_password("second", *stored_hash()));
    EXPECT_NE(column("SELECT updated_at AS v FROM open_password"), std::vector<std::string>{"2000-01-01 00:00:00"});
}

TEST_F(OpenPasswordControllerTest, RemovingNeedsTheCurrentPasswordOnlyWhenOneIsSet) {
    // The order matters: the first round leaves no password behind, which is the starting point of
    // the second. Removing when nothing is stored counts as a success.
    for (const bool was_set : {true, false}) {
        SCOPED_TRACE(was_set);
        if (was_set) {
            fill("", "secret", "secret");
            press(Mode::SetOrChange);
        }
        fill(was_set ? "secret" : "", "", "");
        press(Mode::Remove);
        EXPECT_EQ(window().get_open_password_error(), 0);
        EXPECT_EQ(window().get_open_password_notice(), PasswordRemoved);
        EXPECT_FALSE(window().get_open_password_enabled());
        EXPECT_FALSE(stored_hash().has_value());
    }
}

TEST_F(OpenPasswordControllerTest, ASecondPressWhileBusyStartsNothing) {
    fill("", "abcd", "abcd");
    window().set_open_password_mode(1);
    // Called directly instead of through press(), which would run the queue to its end and leave
    // no busy moment to press in.
    window().set_open_password();
    window().set_open_password();
    window().remove_open_password();
    // One job for three presses: the second save and the removal were both dropped, not queued for
    // later.
    EXPECT_EQ(runner().jobs().size(), 1u);
    runner().run_until_idle();
    EXPECT_EQ(window().get_open_password_notice(), PasswordSet);
}

TEST_F(OpenPasswordControllerTest, TheStateIsReadAtRegistrationAndAFailedReadIsNeverNoPassword) {
    EXPECT_TRUE(window().get_open_password_state_known());
    EXPECT_FALSE(window().get_open_password_state_failed());
    fill("", "abcd", "abcd");
    press(Mode::SetOrChange);
    // Set wrong by hand, so that only a fresh read by the new controller can turn it back on.
    window().set_open_password_enabled(false);
    start();
    EXPECT_TRUE(window().get_open_password_enabled());

    // The read fails: the state is unknown, not "no password".
    run_sql("ALTER TABLE open_password RENAME TO open_password_away");
    window().set_open_password_state_known(false);
    start();
    EXPECT_FALSE(window().get_open_password_state_known());
    EXPECT_TRUE(window().get_open_password_state_failed());
    // A press anyway (nothing offers one) stores nothing and says the save failed.
    fill("abcd", "efgh", "efgh");
    press(Mode::SetOrChange);
    EXPECT_EQ(window().get_open_password_error(), SaveFailed);
    // The texts stay after a failed save, so the user can try again without retyping.
    EXPECT_EQ(fields(), (std::vector<std::string>{"abcd", "efgh", "efgh"}));
    EXPECT_FALSE(window().get_open_password_state_known());

    // The retry reads the state again once the file answers.
    run_sql("ALTER TABLE open_password_away RENAME TO open_password");
    window().set_open_password_enabled(false);
    window().load_open_password_state();
    // The failure mark goes as soon as the retry starts, before its read has run.
    EXPECT_FALSE(window().get_open_password_state_failed());
    runner().run_until_idle();
    EXPECT_TRUE(window().get_open_password_state_known());
    EXPECT_FALSE(window().get_open_password_state_failed());
    EXPECT_TRUE(window().get_open_password_enabled());
}

TEST_F(OpenPasswordControllerTest, AResultForAClosedWindowIsDropped) {
    fill("", "abcd", "abcd");
    window().set_open_password_mode(1);
    window().set_open_password();
    // Runs the work but leaves its result waiting in the UI queue, so the window closes between
    // the two.
    runner().jobs().run_all();
    close_window();
    // The result is still taken from the queue, but must not touch the closed window. The password
    // was stored by then, and closing does not undo it.
    EXPECT_EQ(runner().ui().run_all(), 1u);
    EXPECT_TRUE(stored_hash().has_value());
}

TEST(OpenPasswordSecret, WipingClearsTheText) {
    Secret secret{std::string("hunter22")};
    // A moved-from std::string has an unspecified value, and short texts like this one are usually
    // copied in place. The emptiness checked next is therefore a rule Secret has to keep itself.
    Secret moved = std::move(secret);
    EXPECT_EQ(secret.view(), "");
    EXPECT_EQ(moved.view(), "hunter22");
    moved.wipe();
    EXPECT_EQ(moved.view(), "");
}

}  // namespace
}  // namespace quillmoor::app
