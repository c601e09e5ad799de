#pragma once

#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "controllers/common/partial_history.hpp"
#include "controllers/controller_context.hpp"
#include "quillmoor/application/statistics_analysis.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/database.hpp"

// The cash-balance analysis of the analysis page: one refresh callback whose newest
// request alone is shown.
namespace quillmoor::app::controllers {

namespace statistics_analysis {

// The accounts the card lists after "Tous les comptes", as the last result showed them;
// read and written on the UI thread only.
using ListedAccounts = std::vector<domain::EntityId>;

// What one refresh asks for, read from the window on the UI thread.
struct AnalysisRequest {
    domain::Currency currency;
    int account_index = 0;  // 0: all accounts
    int period_index = 0;
    DataLanguage language = DataLanguage::French;
    domain::CalendarDate today;
    // The account the index names in the list shown, when it names one: a list that
    // changed since (an account added, renamed or removed) keeps the same account.
    std::optional<domain::EntityId> account_id;
    // Where the result records the accounts it lists (UI thread only; may be null).
    std::shared_ptr<ListedAccounts> listed;
};

// The window's choices as the settings of the analysis view hold them.
struct AnalysisChoices {
    std::optional<QString> chosen_currency;  // the chosen row of the currency choices, if any
    QString main_currency;
    int account_index = 0;
    int period_index = 0;
    DataLanguage language = DataLanguage::French;
};

[[nodiscard]] AnalysisChoices read_choices(MainWindow& window);

// The request, or none when the currency to analyse is no currency code. The chosen
// currency row when there is one, else the main currency; a negative account index
// means all accounts.
[[nodiscard]] std::optional<AnalysisRequest> analysis_request(const AnalysisChoices& choices,
                                                              domain::CalendarDate today);

// What shows a result on the window, written in the language it is given.
using ShowAnalysis = std::function<void(MainWindow&, DataLanguage)>;
// The analysis itself: run on the runtime, it gives what shows the result on the window.
using LoadAnalysis = std::function<ShowAnalysis(const storage::Database&, const AnalysisRequest&)>;

// The balance line in a 1000 x 1000 space (x right from the first point, y down from the
// top of the range), its markers, axis labels and summary texts.
struct AnalysisChart {
    QString path;  // " M x y L x y ...": one run per stretch of known balances
    std::vector<ChartTickData> markers;
    std::vector<ChartValueData> value_axis;  // bottom to top, at round steps
    std::vector<ChartValueData> date_axis;   // up to five "%m/%y" labels
    QString first_text;
    QString last_text;
    QString change_text;
    int zero_y = -1;  // the zero amount's y: the range always holds zero
};

using common::opened_accounts_text;

// None when no point has a balance. Money texts in the given regional format.
[[nodiscard]] std::optional<AnalysisChart> build_charts(std::span<const application::BalancePoint> points,
                                                        const domain::Currency& currency, std::uint8_t locale);

// The texts of the cash-balance card, in the window's language.
[[nodiscard]] QString unavailable_text(DataLanguage language);
[[nodiscard]] QString no_history_text(DataLanguage language);
[[nodiscard]] QString no_account_text(DataLanguage language);
[[nodiscard]] QString all_accounts_text(DataLanguage language);

// The analysis as the data file holds it: the accounts of the currency, the one chosen
// (the k-th of them), the balances of the chosen period; shown on the UI thread.
[[nodiscard]] LoadAnalysis service_analysis();

}  // namespace statistics_analysis

class StatisticsAnalysisController {
public:
    StatisticsAnalysisController(ControllerContext context, storage::Database database,
                                 statistics_analysis::LoadAnalysis load, std::function<domain::CalendarDate()> today);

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
    std::shared_ptr<statistics_analysis::ListedAccounts> listed_ =
        std::make_shared<statistics_analysis::ListedAccounts>();
    // What the card shows and the request it answers (UI thread only): a change of language
    // writes it again in the new one while no newer request is under way.
    struct Shown {
        statistics_analysis::ShowAnalysis show;
        std::uint64_t request = 0;
    };
    std::shared_ptr<Shown> shown_ = std::make_shared<Shown>();
};

}  // namespace quillmoor::app::controllers
