#pragma once

#include <string>
#include <string_view>

#include "controllers/recurring_controller/page_state.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"

// One account's cash-flow forecast over the chosen horizon.
namespace quillmoor::app::controllers::recurring_controller {

inline constexpr std::string_view forecast_ambiguous_text =
    "Prévision ambiguë : vérifiez la provenance des opérations prévues dans Transactions.";
inline constexpr std::string_view forecast_failed_text = "Impossible de calculer la prévision pour ce compte.";

// The forecast panel's notice when the forecast of the account cannot be shown: an
// ambiguous one names the account's planned transactions to review (date and label, the
// first few), in `language`; the fixed lines are French, translated where they are shown.
[[nodiscard]] std::string forecast_notice_text(const application::ApplicationError& error, DataLanguage language);

// Horizon index to days: 1 60, 2 90, any other 30.
[[nodiscard]] int horizon_days(int horizon_index);

class ForecastPanel : public PagePart {
public:
    using PagePart::PagePart;

    // Computes the forecast of the account at `account_index` over the horizon at
    // `horizon_index`; only the newest request is shown.
    void refresh_forecast(int account_index, int horizon_index) const;
    // The last forecast shown again, or the notice of its failure, in the window's language.
    void apply_forecast(MainWindow& window) const;
};

}  // namespace quillmoor::app::controllers::recurring_controller
