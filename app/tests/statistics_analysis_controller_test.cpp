#include <string>
#include <vector>

#include "controller_support.hpp"
#include "controllers/statistics_analysis_controller.hpp"

namespace quillmoor::app {
namespace {

using controllers::StatisticsAnalysisController;
namespace analysis = controllers::statistics_analysis;

const domain::CalendarDate today = *domain::CalendarDate::from_ymd(2026, 12, 26);

class StatisticsAnalysisControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Each load shows the number of the request that asked for it.
        analysis::LoadAnalysis load = [this](const storage::Database&, const analysis::AnalysisRequest& request) {
            requests_.push_back(request);
            const int shown = static_cast<int>(requests_.size());
            return std::function<void(MainWindow&)>{
                [this, shown](MainWindow&) { shown_.push_back(shown); }};
        };
        StatisticsAnalysisController{context(), database(), std::move(load), [] { return today; }}
            .register_callbacks();
    }
    void choose(std::vector<QString> currencies, int index) {
        window().set_statistics_choices_a(std::move(currencies));
        window().set_statistics_choice_a_index(index);
    }

    std::vector<analysis::AnalysisRequest> requests_;
    std::vector<int> shown_;
};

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
        ASSERT_FALSE(requests_.empty());
        EXPECT_EQ(requests_.back().currency.code(), currency);
        EXPECT_EQ(requests_.back().account_index, 0);
        EXPECT_EQ(requests_.back().period_index, 1);
        EXPECT_EQ(requests_.back().language_index, 4);
        EXPECT_EQ(requests_.back().today, today);
    }
}

TEST_F(StatisticsAnalysisControllerTest, ARowThatIsNoCurrencyStartsNothingAndLeavesAnEarlierLoadToFinish) {
    choose({"EUR"}, 0);
    window().refresh_statistics_analysis();
    EXPECT_TRUE(window().get_statistics_analysis_state());
    for (const QString& refused : {QString(), QStringLiteral("EURO")}) {
        choose({refused}, 0);
        window().refresh_statistics_analysis();
    }
    EXPECT_EQ(runner().jobs().size(), 1u);
    runner().run_until_idle();
    EXPECT_EQ(shown_, std::vector<int>{1});
    EXPECT_FALSE(window().get_statistics_analysis_state());
}

TEST_F(StatisticsAnalysisControllerTest, OnlyTheNewestRequestIsShown) {
    choose({"EUR"}, 0);
    window().refresh_statistics_analysis();
    window().refresh_statistics_analysis();
    // The newer request finishes first; the older one's result arrives after it.
    ASSERT_TRUE(runner().jobs().run_last());
    ASSERT_TRUE(runner().ui().run_next());
    EXPECT_EQ(shown_, std::vector<int>{1});
    EXPECT_FALSE(window().get_statistics_analysis_state());
    window().set_statistics_analysis_state(true);
    runner().run_until_idle();
    EXPECT_EQ(shown_, std::vector<int>{1});
    EXPECT_TRUE(window().get_statistics_analysis_state());
}

TEST_F(StatisticsAnalysisControllerTest, ARefreshAfterTheWindowClosedDoesNothing) {
    choose({"EUR"}, 0);
    window().refresh_statistics_analysis();
    runner().jobs().run_all();
    close_window();
    EXPECT_EQ(runner().ui().run_all(), 1u);
    EXPECT_TRUE(shown_.empty());
}

}  // namespace
}  // namespace quillmoor::app
