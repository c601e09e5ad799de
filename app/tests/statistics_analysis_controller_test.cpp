/*
 * Tests how the analysis controller turns the window's choices into a request, and which of
 * several results reaches the window. A fake load replaces the real one: it records the request it
 * gets and returns a step that notes its number when it is applied. The work goes through two
 * queues that the tests drive by hand, jobs() for the loads and ui() for the results, so a test
 * can finish requests in an order of its own. A result counts only if its request is still the
 * newest and the window is still open.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/statistics_controller/statistics_analysis_controller.hpp"
#include "controllers/statistics_controller/statistics_view.hpp"

namespace quillmoor::app {
namespace {

using controllers::StatisticsAnalysisController;
using controllers::statistics_controller::view;
namespace analysis = controllers::statistics_analysis;

// Handed to the controller as its clock, so the date in a request can be compared exactly.
const domain::CalendarDate today = *domain::CalendarDate::from_ymd(2026, 12, 26);

// Shares requests_ and shown_ with the fake load: the first grows when a job runs, the second when
// its result is applied, so comparing them tells a load that was dropped from one that was shown.
class StatisticsAnalysisControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Each load shows the number of the request that asked for it.
        analysis::LoadAnalysis load = [this](const storage::Database&, const analysis::AnalysisRequest& request) {
            // The number is the count of loads run so far, so it follows the order in which the
            // jobs run and not the order in which they were requested.
            requests_.push_back(request);
            const int shown = static_cast<int>(requests_.size());
            return analysis::ShowAnalysis{[this, shown](MainWindow&, DataLanguage) { shown_.push_back(shown); }};
        };
        // The controller is a temporary that is gone after this statement; the callbacks it
        // registers have to work without it.
        StatisticsAnalysisController{context(), database(), std::move(load), [] { return today; }}.register_callbacks();
    }
    void choose(std::vector<QString> currencies, int index) {
        view(window()).set_currencies(std::move(currencies));
        view(window()).set_currency_index(index);
    }

    std::vector<analysis::AnalysisRequest> requests_;
    std::vector<int> shown_;
};

// An index outside the list, such as -1 or 2 for two entries, falls back to the main currency, and
// so does an empty list. The account index -3 has to arrive as 0, while the period index 1 passes
// unchanged.
TEST_F(StatisticsAnalysisControllerTest, TheCurrencyIsTheChosenRowOrTheMainCurrency) {
    window().set_main_currency("CHF");
    window().set_statistics_analysis_account_index(-3);
    window().set_statistics_analysis_period_index(1);
    window().set_language_index(4);
    // choices, chosen index, currency analysed
    const std::vector<std::tuple<std::vector<QString>, int, std::string>> cases{
        {{"EUR", "USD"}, 1, "USD"},
        {{"EUR", "USD"}, -1, "CHF"},
        {{"EUR", "USD"}, 2, "CHF"},
        {{}, 0, "CHF"},
    };
    for (const auto& [choices, index, currency] : cases) {
        choose(choices, index);
        window().refresh_statistics_analysis();
        runner().run_until_idle();
        // requests_ grows over the cases, so back() is the request of this row; the check keeps
        // back() off an empty vector.
        ASSERT_FALSE(requests_.empty());
        EXPECT_EQ(requests_.back().currency.code(), currency);
        EXPECT_EQ(requests_.back().account_index, 0);
        EXPECT_EQ(requests_.back().period_index, 1);
        EXPECT_EQ(requests_.back().language, DataLanguage::German);
        EXPECT_EQ(requests_.back().today, today);
    }
}

TEST_F(StatisticsAnalysisControllerTest, ARowThatIsNoCurrencySaysDataIsUnavailableAndOutdatesAnEarlierLoad) {
    for (const QString& refused : {QString(), QStringLiteral("EURO")}) {
        choose({"EUR"}, 0);
        // Only queued, not run: the first request is still open when the refused one follows.
        window().refresh_statistics_analysis();
        EXPECT_TRUE(view(window()).cash_busy());
        // Figures planted by hand, as if an earlier result were on show, so that the clearing can
        // be seen.
        window().set_statistics_cash_opening_text("100,00 €");
        view(window()).set_cash_partial(true);
        choose({refused}, 0);
        // Unlike an index outside the list, a chosen row whose text is no currency code gets no
        // fallback. The refusal takes effect at once, before a queue runs.
        window().refresh_statistics_analysis();
        // Not busy, and no figure of another currency beside the notice.
        EXPECT_FALSE(view(window()).cash_busy());
        EXPECT_EQ(window().get_statistics_analysis_status_text(), "Données indisponibles.");
        EXPECT_EQ(window().get_statistics_cash_opening_text(), QString());
        EXPECT_FALSE(view(window()).cash_partial());
        runner().run_until_idle();
        EXPECT_TRUE(shown_.empty()) << "the earlier currency's result is not shown";
        EXPECT_FALSE(view(window()).cash_busy());
    }
}

TEST_F(StatisticsAnalysisControllerTest, OfThreeRequestsFinishingInAnyOrderOnlyTheLastIsShown) {
    choose({"EUR"}, 0);
    // The order in which the three jobs finish; each result is applied as it arrives.
    const std::vector<std::vector<std::size_t>> orders{{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                       {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        // With both lists empty the numbering starts at 1 again for each order.
        shown_.clear();
        requests_.clear();
        for (int i = 0; i < 3; ++i) window().refresh_statistics_analysis();
        // Holds the requests still queued. run() takes a position in the queue, which shifts as
        // jobs leave: for the order 1, 0, 2 the positions are 1, 0, 0.
        std::vector<std::size_t> waiting{0, 1, 2};
        for (std::size_t finished = 0; finished < order.size(); ++finished) {
            const auto at = std::find(waiting.begin(), waiting.end(), order[finished]);
            ASSERT_TRUE(runner().jobs().run(static_cast<std::size_t>(at - waiting.begin())));
            waiting.erase(at);
            // Each job posts a step here, outdated or not, so the choice of what to show is made
            // when the result is applied.
            ASSERT_TRUE(runner().ui().run_next());
            // Busy until the newest request's result is in.
            const bool newest_in = std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(finished) + 1,
                                             2u) != order.begin() + static_cast<std::ptrdiff_t>(finished) + 1;
            EXPECT_EQ(view(window()).cash_busy(), !newest_in);
        }
        // The fake load numbers its results in the order the jobs ran.
        const int newest_ran = static_cast<int>(std::find(order.begin(), order.end(), 2u) - order.begin()) + 1;
        EXPECT_EQ(shown_, std::vector<int>{newest_ran});
        EXPECT_FALSE(view(window()).cash_busy());
    }
}

TEST_F(StatisticsAnalysisControllerTest, OnlyTheNewestRequestIsShown) {
    choose({"EUR"}, 0);
    window().refresh_statistics_analysis();
    window().refresh_statistics_analysis();
    // The newer request finishes first; the older one's result arrives after it.
    ASSERT_TRUE(runner().jobs().run_last());
    ASSERT_TRUE(runner().ui().run_next());
    // The newer request ran first, so its result carries the number 1.
    EXPECT_EQ(shown_, std::vector<int>{1});
    EXPECT_FALSE(view(window()).cash_busy());
    // Set by hand to see that the late, outdated result leaves the busy flag alone: only the
    // newest request may clear it.
    view(window()).set_cash_busy(true);
    runner().run_until_idle();
    EXPECT_EQ(shown_, std::vector<int>{1});
    EXPECT_TRUE(view(window()).cash_busy());
}

TEST_F(StatisticsAnalysisControllerTest, ARefreshAfterTheWindowClosedDoesNothing) {
    choose({"EUR"}, 0);
    window().refresh_statistics_analysis();
    // The load is done and its result waits in the UI queue when the window closes. That step
    // still runs, hence the count of 1, but must not apply the result.
    runner().jobs().run_all();
    close_window();
    EXPECT_EQ(runner().ui().run_all(), 1u);
    EXPECT_TRUE(shown_.empty());
}

}  // namespace
}  // namespace quillmoor::app
