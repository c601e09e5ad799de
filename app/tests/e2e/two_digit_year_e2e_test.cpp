// A date typed with a two-digit year is the year the household means: from a new data file,
// "1/1/27" typed in the transaction editor is written in full as the keyboard leaves the
// field, and the transaction is stored in that year, not in the year 27.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/form_openers.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

class TwoDigitYearTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1080);
        data_file_ = make_known_data_file();
    }
};

TEST_F(TwoDigitYearTest, IsReadInTheCenturyAroundTodayAndShownInFull) {
    const domain::CalendarDate today = platform::local_today();
    const int year = format::two_digit_year(today.year() % 100, today);
    ASSERT_EQ(year, today.year());
    const std::string two_digits = std::to_string(today.year() % 100 + 100).substr(1);
    const std::string script =
        first_user_steps() + first_account_steps() + forms::new_transaction() +
        step({"choose", "editor_panel/account_field", "Courant"}) + step({"type", "editor_panel/label_field", "Pain"}) +
        step({"type", "editor_panel/amount_field", "12,34"}) +
        step({"type", "editor_panel/date_field/line_edit", "1/1/" + two_digits}) + step({"key", "Tab"}) +
        step({"wait_item", "editor_panel/date_field/line_edit", "text", "01/01/" + std::to_string(year)}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions_busy", "false"});
    run_script(script);
    EXPECT_EQ(column(data_file_, "SELECT transaction_date FROM transactions"),
              (std::vector<std::string>{std::to_string(year) + "-01-01"}));
}

}  // namespace
}  // namespace quillmoor::app
