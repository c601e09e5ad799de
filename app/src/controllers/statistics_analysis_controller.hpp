#pragma once

#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "controllers/controller_context.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/database.hpp"

// The cash-balance analysis of the analysis page: one refresh callback whose newest
// request alone is shown.
namespace quillmoor::app::controllers {

namespace statistics_analysis {

// What one refresh asks for, read from the window on the UI thread.
struct AnalysisRequest {
    domain::Currency currency;
    int account_index = 0;  // 0: all accounts
    int period_index = 0;
    int language_index = 0;
    domain::CalendarDate today;
};

// The window's choices as the settings of the analysis view hold them.
struct AnalysisChoices {
    std::optional<QString> chosen_currency;  // the chosen row of the currency choices, if any
    QString main_currency;
    int account_index = 0;
    int period_index = 0;
    int language_index = 0;
};

[[nodiscard]] AnalysisChoices read_choices(const MainWindow& window);

// The request, or none when the currency to analyse is no currency code. The chosen
// currency row when there is one, else the main currency; a negative account index
// means all accounts.
[[nodiscard]] std::optional<AnalysisRequest> analysis_request(const AnalysisChoices& choices,
                                                              domain::CalendarDate today);

// The analysis itself: run on the runtime, it gives what shows the result on the window.
using LoadAnalysis = std::function<std::function<void(MainWindow&)>(const storage::Database&, const AnalysisRequest&)>;

}  // namespace statistics_analysis

class StatisticsAnalysisController {
public:
    StatisticsAnalysisController(ControllerContext context, storage::Database database,
                                 statistics_analysis::LoadAnalysis load,
                                 std::function<domain::CalendarDate()> today);

    // Installs the handler of refresh_statistics_analysis; nothing without the window.
    // The handler holds copies of everything, so the controller may be dropped after.
    void register_callbacks() const;

    // The handler: a valid request marks the view busy and loads; an older request's
    // result arriving later is dropped.
    void refresh() const;

private:
    ControllerContext context_;
    storage::Database database_;
    statistics_analysis::LoadAnalysis load_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<std::atomic<std::uint64_t>> requests_ = std::make_shared<std::atomic<std::uint64_t>>(0);
};

}  // namespace quillmoor::app::controllers
