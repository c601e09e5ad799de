#include "controllers/day_turn.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "controllers/refresh.hpp"
#include "net_worth_loan_support.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

namespace quillmoor::app {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The wait runs to the first second of the next local day, never more than an hour.
TEST(DayTurn, TheWaitEndsJustPastTheNextMidnightWithinAnHour) {
    struct Case {
        int hour;
        int minute;
        int second;
        milliseconds wait;
    };
    const Case cases[] = {
        {23, 59, 30, seconds{31}}, {23, 30, 0, seconds{1801}}, {23, 0, 0, hours{1}},
        {0, 0, 0, hours{1}},       {12, 0, 0, hours{1}},       {23, 59, 59, seconds{2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" + std::to_string(c.second));
        const platform::LocalDateTime now{
            .date = day("2027-01-01"), .hour = c.hour, .minute = c.minute, .second = c.second};
        EXPECT_EQ(controllers::wait_for_day_turn(now), c.wait);
    }
}

// The program left open over midnight: the net-worth page on view keeps the figures of the day
// it was read on, with nothing written meanwhile; coming back to the page reads the new today,
// so a loan that starts that day is counted. A look before the turn loads nothing either.
TEST_F(NetWorthMortgageTest, ThePageOnViewKeepsItsFiguresAcrossTheTurnUntilItIsShownAgain) {
    window().set_language_index(4);
    today_ = day("2027-01-01");
    platform::LocalDateTime clock{.date = today_, .hour = 23, .minute = 59, .second = 30};
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 125000000},
                                          .annual_rate_bps = 350,
                                          .duration_months = 300,
                                          .first_payment_date = day("2027-02-02"),
                                          .payment_day = 2};
    detailed_mortgage(terms, "2027-01-02");
    window().set_current_page(MainWindow::Page::net_worth);
    load();
    const auto summary = [this] { return window().get_net_worth_trend()->row<NetWorthSummaryData>(0); };
    ASSERT_EQ(window().get_net_worth_trend()->count(), 1);
    EXPECT_EQ(summary().liabilities_count, 0);
    EXPECT_NE(summary().liabilities_note, QString());

    controllers::DayTurn turn{window(), [&clock] { return clock; }};
    EXPECT_EQ(turn.wait(), seconds{31});
    // The timer fired a little early: the same day, nothing loads.
    clock.second = 59;
    turn.look();
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(turn.wait(), seconds{2});

    clock = {.date = day("2027-01-02"), .hour = 0, .minute = 0, .second = 1};
    today_ = clock.date;
    turn.look();
    EXPECT_TRUE(runner().jobs().empty()) << "the page on view keeps what it shows";
    settle();
    EXPECT_EQ(summary().liabilities_count, 0);
    EXPECT_EQ(turn.wait(), hours{1});

    controllers::refresh::show_page(window(), MainWindow::Page::net_worth);
    settle();
    EXPECT_EQ(summary().liabilities_count, 1);
    EXPECT_EQ(summary().liabilities_note, QString());
}

}  // namespace
}  // namespace quillmoor::app
