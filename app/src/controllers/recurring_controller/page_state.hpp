#pragma once

#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controllers/common/held_text.hpp"
#include "controllers/controller_context.hpp"
#include "quillmoor/application/recurring_posting_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/cash_flow_forecast.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/database.hpp"

// What every part of the scheduled-payments page shares: the state only the UI thread
// touches (the last applied load, the numbers of the loads, forecasts and editor openings,
// the write running), and the window, data file and clock a part works with.
namespace quillmoor::app::controllers::recurring_controller {

// How far back the payments list offers the occurrences still to post; the forecast
// counts the same ones.
inline constexpr int overdue_days = 90;

// The transaction a rule is prefilled from, as the transactions screen hands it over.
struct Prefill {
    std::string account_id;
    int direction = 0;
    QString amount;
    QString label;
    std::string category_id;
    QString first_date;
};

struct PageState {
    // The last applied load, in list order: what the editor's indexes stand for.
    std::vector<domain::Account> accounts;
    std::vector<domain::Category> categories;                          // display order
    std::vector<std::optional<domain::EntityId>> category_choice_ids;  // entry 0: no category
    std::vector<domain::Account> destinations;                         // the destination choices offered
    std::vector<domain::RecurringRule> rules;
    // The rules that pay a mortgage.
    std::set<domain::EntityId> mortgage_rules;
    std::vector<domain::RecurringOccurrence> occurrences;
    std::vector<application::recurring_service::PaidOccurrence> paid;
    std::vector<application::recurring_service::PaidOccurrence> planned;
    // Loan installments counted as paid as planned, not posted.
    std::vector<domain::RecurringOccurrence> counted;
    std::optional<domain::CashFlowForecast> forecast;  // as last shown
    // The account and horizon (in days) the forecast panel's figures answer, its failure
    // included: none while they stand for nothing yet.
    std::optional<std::pair<domain::EntityId, int>> forecast_for;
    std::uint64_t loads = 0;
    std::uint64_t forecasts = 0;
    std::uint64_t editor_openings = 0;
    bool writing = false;  // a save, switch or deletion runs
    // The last rule deleted: the second click of a double click landing after the first
    // click's result finds it gone, and must not be refused over the first click's success.
    std::optional<domain::EntityId> deleted_rule;
    std::optional<Prefill> prefill;
    std::optional<std::string> pending_notice;  // in the language of its moment
    // Why the forecast last asked for could not be shown, to say it again in a new language.
    std::optional<application::ApplicationError> forecast_failure;
    std::optional<application::recurring_posting_service::RecurringPostingPreview> pending_preview;
};

// The page's status line, where the rule editor's refusals stand.
// The rule editor's refusals stand each under its field: the one the line shows, the others
// beside it.
inline constexpr common::StatusLine recurring_status{&MainWindow::get_recurring_status_text,
                                                     &MainWindow::set_recurring_status_text,
                                                     &MainWindow::set_recurring_kept_refusals};

// The position of the record with `id` in `records`, -1 when none has it.
template <typename Record>
[[nodiscard]] int index_of_id(const std::vector<Record>& records, const domain::EntityId& id) {
    const auto found = std::ranges::find_if(records, [&](const Record& record) { return record.id() == id; });
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

// The account of the last load at `index`, none outside the list.
[[nodiscard]] inline const domain::Account* account_at(const PageState& page, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= page.accounts.size()) return nullptr;
    return &page.accounts[static_cast<std::size_t>(index)];
}

// What every part of the page holds: the window it serves, the data file, today's date
// and the page's state. A part is cheap to copy: handlers and posted closures hold
// copies, and one part reaches another through part<Other>().
class PagePart {
public:
    PagePart(ControllerContext context, storage::Database database, std::function<domain::CalendarDate()> today,
             std::shared_ptr<PageState> page)
        : context_(std::move(context)), database_(std::move(database)), today_(std::move(today)),
          page_(std::move(page)) {}

protected:
    template <typename Part>
    [[nodiscard]] Part part() const {
        return Part{context_, database_, today_, page_};
    }

    ControllerContext context_;
    storage::Database database_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<PageState> page_;
};

}  // namespace quillmoor::app::controllers::recurring_controller
