/*
 * Assembles all dashboard figures inside one consistent read, so that accounts, balances, analysis
 * and lists describe the same state of the data. The date limits are computed before the read
 * starts. Accounts and balances are loaded first because the analysis and the balance distribution
 * work from them. A failing step ends the read with its error, except for the budgets, whose
 * outcome is stored with the figures.
 */
#include "quillmoor/application/dashboard_service.hpp"

#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_page_recent.hpp"

namespace quillmoor::application::dashboard_service {

using domain::CalendarDate;
using domain::EntityId;
using storage::Connection;
namespace page = storage::transaction_page;

namespace {

// Covers the calendar month that contains today, not the sliding window used for the analysis.
// Both readings must succeed, otherwise the first error is returned.
Result<MonthBudgets> month_budgets(Connection& connection, CalendarDate today) {
    auto lines = budget_service::spending_by_category(connection, today.year(), today.month());
    if (!lines) return fail(std::move(lines.error()));
    auto groups = budget_service::spending_by_group(connection, today.year(), today.month());
    if (!groups) return fail(std::move(groups.error()));
    // The count is taken before the lines are moved away and cut to the highlights, so it tells
    // how many there were in all.
    const std::size_t found = lines->size();
    return MonthBudgets{dashboard_budget_highlights(std::move(*lines)), std::move(*groups), found};
}

}  // namespace

Result<DashboardFigures> figures(storage::Executor executor, CalendarDate today, std::string_view reference_currency) {
    const auto window = dashboard_analysis::window_start(today);
    if (!window) return fail(window.error());
    // This last day is included in the range, so it lies one day before the end date that
    // dashboard_upcoming_items computes from the same constant.
    const auto until = today.add_days(dashboard_upcoming_days - 1);
    if (!until) return fail(ApplicationError::Kind::DashboardDateRangeOutOfBounds);
    return executor.read_consistently([&](Connection& connection) -> Result<DashboardFigures> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        DashboardFigures figures;
        auto accounts = account_service::list_accounts(connection);
        if (!accounts) return fail(std::move(accounts.error()));
        figures.accounts = std::move(*accounts);
        auto balances = transaction_service::account_balances(connection);
        if (!balances) return fail(std::move(balances.error()));
        figures.balances = std::move(*balances);

        // These rows are the transactions the analysis works on; analyze filters them again by
        // status, kind and date.
        auto posted = page::mortgage_payment_rows(connection, household->id(), *window, today);
        if (!posted) return fail(std::move(posted.error()));
        auto categories = category_service::list_categories(connection);
        if (!categories) return fail(std::move(categories.error()));
        auto periods = dashboard_analysis::analyze(today, figures.accounts, *posted, *categories);
        if (!periods) return fail(std::move(periods.error()));
        figures.periods = std::move(*periods);
        // The categories are moved only now because analyze reads them through a span.
        figures.categories = std::move(*categories);

        auto distribution = dashboard_balance_distribution(figures.accounts, figures.balances, reference_currency);
        if (!distribution) return fail(std::move(distribution.error()));
        figures.distribution = std::move(*distribution);

        // A window can hold thousands of planned operations: they are counted, and only the
        // earliest of each kind are read, enough for the list's first rows.
        auto planned = page::planned_range(connection, household->id(), today, *until, dashboard_upcoming_rows);
        if (!planned) return fail(std::move(planned.error()));
        auto occurrences = recurring_service::schedule_overview(connection, household->id(), today, *until);
        if (!occurrences) return fail(std::move(occurrences.error()));
        // The difference between the count and the rows read is passed on as items not given: 40
        // counted and 12 read leave 28. A count below the rows read would make that subtraction
        // meaningless, so it is refused first.
        const std::size_t read = planned->standard.size() + planned->transfers.size();
        if (planned->count < read) return fail(ApplicationError::Kind::Repository);
        // The recurring occurrences are handed over in full, so they need no separate count of
        // items left out.
        auto upcoming = dashboard_upcoming_items(std::move(*occurrences), std::move(planned->standard),
                                                 std::move(planned->transfers), today,
                                                 static_cast<std::size_t>(planned->count - read));
        if (!upcoming) return fail(std::move(upcoming.error()));
        figures.upcoming = std::move(*upcoming);

        // Newest date first, the last written first within a day; planned operations still
        // to come are left out (the upcoming list shows them).
        auto recent = page::recent_operations(connection, household->id(), today, recent_operations);
        if (!recent) return fail(std::move(recent.error()));
        figures.recent = std::move(*recent);

        // The result is assigned without a check, so a failure in the budgets does not take the
        // other figures down with it.
        figures.budgets = month_budgets(connection, today);
        return figures;
    });
}

}  // namespace quillmoor::application::dashboard_service
