#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/controller_context.hpp"
#include "controllers/statistics_controller/statistics_charts.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/database.hpp"

// The analysis page's reference data (categories, currencies and their history starts)
// and its four loads: the income-expense history, the two category breakdowns and the
// two category trend cards (a: expenses, b: income). Each load is numbered; only the
// newest of its kind is shown, and a reference-data load outdates them all. The state
// lives on the UI thread; every job works on its own copies.
//
// Where the names come from: the page is titled "Analyse" (ui/statistics/StatisticsPage.qml,
// the side bar's nav_analysis) and the window names its members and callbacks
// "statistics_…". Two controllers serve it: this one, StatisticsController, and
// StatisticsAnalysisController (statistics_controller/statistics_analysis_controller.hpp),
// the cash-balance card, named after the balance analysis it shows (application::statistics_analysis::analyze, the
// window's statistics_analysis_* members). The pure builders are statistics_charts,
// statistics_breakdown and statistics_trends; statistics_view.hpp names the window's generic
// members by what they hold.
namespace quillmoor::app::controllers {

class StatisticsController {
public:
    StatisticsController(ControllerContext context, storage::Database database,
                         std::function<domain::CalendarDate()> today);

    // Installs the page's callbacks; nothing without the window.
    void register_callbacks() const;

    // Reloads the reference data when forced or while no currency is known; otherwise
    // requests the four loads and the cash-balance card again.
    void load(bool force) const;
    void reload() const;
    void request_history() const;
    void request_trend(bool income) const;
    void rebuild_subcategory_choices(bool income) const;
    void request_breakdown() const;

private:
    // What a card shows, written in the language it is given.
    using Shown = std::function<void(MainWindow&, DataLanguage)>;
    enum Card : std::uint8_t { expense_trend, income_trend, history, breakdowns };
    struct State {
        // What each card shows last: a change of language writes it again in the new one.
        std::array<Shown, 4> shown;
        std::vector<domain::Category> categories;
        std::vector<statistics_charts::Choice> category_choices[2];
        std::vector<statistics_charts::Choice> subcategory_choices[2];
        std::vector<std::string> currencies;
        std::map<std::string, std::optional<domain::CalendarDate>> history_starts;
    };
    // Written on the UI thread; the jobs read them to stop early once outdated.
    struct Counters {
        std::atomic<std::uint64_t> trend[2] = {0, 0};
        std::atomic<std::uint64_t> history = 0;
        std::atomic<std::uint64_t> breakdown = 0;
        std::atomic<std::uint64_t> load = 0;
    };
    // The chosen currency and its history start, when the index names one.
    struct Chosen {
        std::string code;
        std::optional<domain::CalendarDate> history_start;
    };
    [[nodiscard]] std::optional<Chosen> chosen_currency(int currency_index) const;
    void request_all() const;
    // Shows `shown` on `card` in the window's language and keeps it for a change of language;
    // the card no longer waits.
    void show_card(MainWindow& window, Card card, Shown shown) const;
    static void set_card_busy(MainWindow& window, Card card, bool busy);
    // `card` waits for its answer: it says the one loading word until `show_card` gives it one.
    void wait_for(MainWindow& window, Card card) const;
    // Every card says `note`.
    void set_all_status(MainWindow& window, statistics_charts::Note note) const;
    // The category choices of both trend cards in `language`, each kept on the category
    // or group it chose, wherever the new lists put it.
    void show_choices(MainWindow& window, DataLanguage language,
                      const std::optional<application::CategorySelection> (&kept_category)[2],
                      const std::optional<application::CategorySelection> (&kept_subcategory)[2]) const;
    // The page composed again in the window's language from what it shows.
    void reword(MainWindow& window) const;

    ControllerContext context_;
    storage::Database database_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<State> state_ = std::make_shared<State>();  // UI thread only
    std::shared_ptr<Counters> counters_ = std::make_shared<Counters>();
};

}  // namespace quillmoor::app::controllers
