/*
 * Reads a household's net worth data and turns it into totals at a date, a monthly trend, the
 * whole net worth page, and the history of one asset or account. Each of these calls does its
 * database reads inside one read_consistently block. history_rows joins stored rows with rows
 * derived from loan plans; totals_from_rows then works out a single date, while the dashboard's
 * compute works out the trend. Those two decide separately which items count, so a change to that
 * rule has to be considered in both.
 */
#include "quillmoor/application/net_worth_service.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "quillmoor/application/checked_sums.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/asset_repository.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/loan_table.hpp"

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/storage/net_worth_history.hpp"
#include "quillmoor/storage/net_worth_trend.hpp"

namespace quillmoor::application::net_worth_service {

using domain::CalendarDate;
using domain::EntityId;
using domain::int128;
using storage::Connection;
using storage::NetWorthComponent;
using storage::NetWorthHistoryRow;
using storage::NetWorthPart;

namespace {

struct Sums {
    int128 accounts = 0;
    int128 assets = 0;
    int128 liabilities = 0;
};

// Two rows on the same date are ordered by event_order. Rows equal in both compare false either
// way, so the sort and latest_rows each settle such ties by the order of the input.
bool history_before(const NetWorthHistoryRow* a, const NetWorthHistoryRow* b) {
    if (a->date != b->date) return a->date < b->date;
    return a->event_order < b->event_order;
}

// The replayed values of the financial assets on `date`: unknown ones absent,
// those whose history does not replay listed apart.
struct ReplayedValues {
    std::unordered_map<EntityId, domain::Money> values;
    std::vector<EntityId> unreadable;
};

// Groups the rows by asset, puts each group in order and replays it from its first row, so the
// input may come in any order. An asset that is readable but still has no known value appears in
// neither result.
ReplayedValues replay_financial_assets(std::span<const NetWorthHistoryRow> rows, CalendarDate date) {
    std::map<EntityId, std::vector<const NetWorthHistoryRow*>> lines;
    for (const auto& row : rows) {
        // Later rows are dropped before the replay, so one that cannot be applied after the date
        // does not make the asset unreadable on it.
        if (row.date > date) continue;
        if (row.part == NetWorthPart::FinancialValuation || row.part == NetWorthPart::FinancialMovement) {
            lines[row.entity].push_back(&row);
        }
    }
    ReplayedValues replayed;
    for (auto& [asset, line] : lines) {
        std::ranges::stable_sort(line, history_before);
        domain::TrackedValue value;
        bool readable = true;
        for (const NetWorthHistoryRow* row : line) {
            const domain::Money amount{row->currency, row->amount};
            auto applied = row->part == NetWorthPart::FinancialValuation ? value.apply_valuation(amount)
                                                                         : value.apply_movement(amount);
            // One refused row discards the asset's whole value: the amount reached so far is not
            // reported, and the other assets are still replayed.
            if (!applied) {
                readable = false;
                break;
            }
        }
        if (!readable) {
            replayed.unreadable.push_back(asset);
        } else if (value.is_known()) {
            replayed.values.emplace(asset, *value.value());
        }
    }
    return replayed;
}

// The latest row of each entity of `part` dated on or before `date`.
std::unordered_map<EntityId, const NetWorthHistoryRow*> latest_rows(std::span<const NetWorthHistoryRow> rows,
                                                                    NetWorthPart part, CalendarDate date) {
    std::unordered_map<EntityId, const NetWorthHistoryRow*> latest;
    for (const auto& row : rows) {
        if (row.part != part || row.date > date) continue;
        auto [slot, added] = latest.try_emplace(row.entity, &row);
        // The input needs no sorting, since a row replaces the kept one only if it is strictly
        // later. Of two rows on 3 May with event orders 1 and 2, the second is kept. The pointers
        // lead into the caller's rows, which must outlive the result.
        if (!added && history_before(slot->second, &row)) slot->second = &row;
    }
    return latest;
}

// The history rows at `dates` (ascending), with the debt each detailed loan owes after
// every installment counted as paid as planned. No posting records such an installment, yet
// the loan's own table counts it, so a month before the loan's first posting owes what
// the installments due by then left, not the loan's start. A debt recorded on an
// installment's day (a valuation, the loan's start) stands for that day: the table counts
// it from the next installment on. A loan with no recorded debt in the rows is left out,
// as the figures leave it out.
Result<std::vector<NetWorthHistoryRow>> history_rows(Connection& connection, const EntityId& household,
                                                     std::span<const CalendarDate> dates) {
    auto rows = storage::net_worth_trend::rows_at_dates(connection, household, dates);
    if (!rows) return fail(std::move(rows.error()));
    auto plans = storage::mortgage_schedule::household_plans_in_force(connection, household);
    if (!plans) return fail(std::move(plans.error()));
    // Holds the days on which a debt was recorded, taken before any derived row is added, so that
    // only stored rows can block an installment.
    std::set<std::pair<EntityId, CalendarDate>> recorded;
    std::unordered_map<EntityId, bool> archived;
    for (const auto& row : *rows) {
        if (row.part != NetWorthPart::Liabilities) continue;
        recorded.emplace(row.entity, row.date);
        // The presence of a loan in this map also tells the loop below that it has a recorded
        // debt; the flag is copied onto its derived rows.
        archived.insert_or_assign(row.entity, row.archived);
    }
    // The loans and plans are parallel lists: the same index in both belongs to one loan.
    for (std::size_t index = 0; index < plans->loans.size(); ++index) {
        const EntityId& loan = plans->loans[index].liability_id;
        const auto flag = archived.find(loan);
        if (flag == archived.end()) continue;
        for (const auto& installment : plans->plans[index].table) {
            const CalendarDate day = installment.row.date;
            // With a last date of 15 March and a debt recorded on 5 January, monthly installments
            // on the 5th counted as planned add rows for February and March: January's is already
            // recorded and April's lies too late. Reading dates.back() requires at least one date.
            if (installment.state != storage::mortgage_schedule::LoanTableRow::State::CountedAsPlanned ||
                day > dates.back() || recorded.contains({loan, day})) {
                continue;
            }
            // The remaining principal is the whole debt after the installment, so the new row
            // replaces the earlier amount instead of being subtracted from it. Rows are appended
            // out of date order, which the readers allow for by sorting or by searching for the
            // latest.
            const domain::Money& owed = installment.row.remaining_principal;
            rows->push_back(NetWorthHistoryRow{NetWorthPart::Liabilities, NetWorthComponent::Liability, loan, day,
                                               owed.amount_minor, owed.currency, flag->second, 0});
        }
    }
    return std::move(*rows);
}

// What a debt not counted today owes on the first day the figures count it, as they count it
// (`valuations` its own, by date then id, none on or before today): from a start after
// today, the latest valuation up to the start, else its initial amount on that day; else its
// first valuation. None for a debt with neither.
Result<std::optional<domain::LiabilityValuation>> first_owed(const domain::Liability& liability,
                                                             std::vector<domain::LiabilityValuation> valuations) {
    // For a start on 10 June and valuations on 1, 10 and 20 June, the search stops at 20 June and
    // the one before it, 10 June, is returned. With only the 20 June valuation, or none, the
    // search ends at begin() and the initial amount is tried next.
    if (const auto& start = liability.start_date()) {
        const auto after_start = std::ranges::find_if(
            valuations, [&](const domain::LiabilityValuation& value) { return *start < value.valuation_date(); });
        if (after_start != valuations.begin()) return std::move(*std::prev(after_start));
        const auto& initial = liability.original_amount();
        if (initial && initial->amount_minor > 0) {
            auto value = domain::LiabilityValuation::create(EntityId::generate(), liability, *start, *initial);
            if (!value) return fail(value.error());
            return std::optional{std::move(*value)};
        }
    }
    // Reached when there is no start date, or when neither an early enough valuation nor a
    // positive initial amount was found. The list is in date order, so its front is the first
    // valuation.
    if (valuations.empty()) return std::optional<domain::LiabilityValuation>{};
    return std::optional{std::move(valuations.front())};
}

}  // namespace

// Account sums come from the rows alone, while assets and liabilities are taken from the entity
// lists and looked up in the rows, so a row whose asset or liability is not listed adds nothing to
// the sums. The rows may be in any order.
Result<NetWorthTotals> totals_from_rows(std::span<const NetWorthHistoryRow> rows, std::span<const domain::Asset> assets,
                                        std::span<const domain::Liability> liabilities, CalendarDate date,
                                        bool exclude_archived) {
    std::map<domain::Currency, Sums> sums;
    NetWorthTotals result;
    std::map<std::string, std::unordered_set<EntityId>> accounts_in;
    for (const auto& row : rows) {
        if (row.part != NetWorthPart::Accounts || row.date > date) continue;
        if (auto added = checked_sums::add(sums[row.currency].accounts, row.amount); !added) return fail(added.error());
        // The set counts an account once however many rows it has: three entries in one currency
        // give a count of 1, even if they cancel out to zero.
        accounts_in[row.currency.code()].insert(row.entity);
    }
    for (const auto& [code, accounts] : accounts_in) result.counts[code].accounts = accounts.size();
    const auto observed = latest_rows(rows, NetWorthPart::Assets, date);
    auto replayed = replay_financial_assets(rows, date);
    for (const auto& asset : assets) {
        if (exclude_archived && asset.archived()) continue;
        // The acquisition day itself counts, as only dates strictly before it are skipped; the
        // start date of a liability is treated the same way below.
        if (asset.acquisition_date() && date < *asset.acquisition_date()) continue;
        std::optional<domain::Money> value;
        // A financial asset takes its value only from the replay and any other kind only from its
        // latest row, so the two sources are not mixed for one asset.
        if (asset.kind() == domain::AssetKind::FinancialAsset) {
            if (const auto found = replayed.values.find(asset.id()); found != replayed.values.end())
                value = found->second;
        } else if (const auto found = observed.find(asset.id()); found != observed.end()) {
            value = domain::Money{found->second->currency, found->second->amount};
        }
        // An asset with no value is left out of the count as well as the sum, so the count gives
        // the number of assets behind the figure.
        if (!value) continue;
        if (auto added = checked_sums::add(sums[value->currency].assets, value->amount_minor); !added) {
            return fail(added.error());
        }
        ++result.counts[value->currency.code()].assets;
    }
    const auto owed = latest_rows(rows, NetWorthPart::Liabilities, date);
    for (const auto& liability : liabilities) {
        if (exclude_archived && liability.archived()) continue;
        if (liability.start_date() && date < *liability.start_date()) continue;
        const auto found = owed.find(liability.id());
        // A debt with no row by this date is unknown here, not zero, and is not counted.
        if (found == owed.end()) continue;
        if (auto added = checked_sums::add(sums[found->second->currency].liabilities, found->second->amount); !added) {
            return fail(added.error());
        }
        ++result.counts[found->second->currency.code()].liabilities;
    }
    for (const auto& [currency, sum] : sums) {
        auto record = CurrencyNetWorth::from_sums(currency, sum.accounts, sum.assets, sum.liabilities);
        if (!record) return fail(std::move(record.error()));
        result.totals.push_back(std::move(*record));
    }
    // The list covers each asset whose rows failed to replay, including archived ones that the
    // loop above skipped.
    result.unreadable_assets = std::move(replayed.unreadable);
    return result;
}

Result<NetWorthTotals> totals_at(storage::Executor executor, CalendarDate date, bool exclude_archived) {
    return executor.read_consistently([&](Connection& connection) -> Result<NetWorthTotals> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto assets = storage::asset_repository::list_assets(connection, household->id());
        if (!assets) return fail(std::move(assets.error()));
        auto liabilities = storage::liability_repository::list_liabilities(connection, household->id());
        if (!liabilities) return fail(std::move(liabilities.error()));
        // history_rows reads the last of its dates as the limit for installments, so a single date
        // is passed as a list of one.
        const CalendarDate dates[] = {date};
        auto rows = history_rows(connection, household->id(), dates);
        if (!rows) return fail(std::move(rows.error()));
        return totals_from_rows(*rows, *assets, *liabilities, date, exclude_archived);
    });
}

Result<NetWorthTotals> current_totals(storage::Executor executor, CalendarDate today) {
    return totals_at(executor, today, true);
}

// Builds the page in an order that matters: debts without a valuation receive their initial amount
// before the last loop looks for debts still without one, and the totals name the unreadable
// assets before the trend leaves them out. The dates are worked out first, so a date out of range
// fails before anything is read.
Result<NetWorthScreen> screen(storage::Executor executor, CalendarDate today) {
    auto dates = net_worth_dashboard::trend_dates(today);
    if (!dates) return fail(std::move(dates.error()));
    return executor.read_consistently([&](Connection& connection) -> Result<NetWorthScreen> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        const EntityId id = household->id();
        NetWorthScreen page{.today = today};
        auto persons = household_service::list_persons(connection);
        if (!persons) return fail(std::move(persons.error()));
        page.persons = std::move(*persons);
        auto accounts = account_service::list_accounts(connection);
        if (!accounts) return fail(std::move(accounts.error()));
        page.accounts = std::move(*accounts);
        auto assets = storage::asset_repository::list_assets(connection, id);
        if (!assets) return fail(std::move(assets.error()));
        page.assets = std::move(*assets);
        auto liabilities = storage::liability_repository::list_liabilities(connection, id);
        if (!liabilities) return fail(std::move(liabilities.error()));
        page.liabilities = std::move(*liabilities);
        auto owed = storage::liability_repository::latest_valuation(connection, page.liabilities, today);
        if (!owed) return fail(std::move(owed.error()));
        page.liability_values = std::move(*owed);
        // The last trend date is today, so the same rows serve both today's totals and the trend.
        auto rows = history_rows(connection, id, *dates);
        if (!rows) return fail(std::move(rows.error()));
        page.rows = std::move(*rows);
        // The lists show such a debt owing its initial amount, as the totals count it.
        for (const auto& liability : page.liabilities) {
            const auto& initial = liability.original_amount();
            // Without a positive initial amount there is nothing to show, and a debt starting
            // after today is left for the coming debts at the end.
            if (!initial || initial->amount_minor <= 0) continue;
            if (liability.start_date() && today < *liability.start_date()) continue;
            const bool valued = std::ranges::any_of(
                page.liability_values,
                [&](const domain::LiabilityValuation& value) { return value.liability_id() == liability.id(); });
            if (valued) continue;
            // The entry is dated at the loan's start, or today if it has none, and is added to the
            // page only; nothing is stored here.
            auto value = domain::LiabilityValuation::create(EntityId::generate(), liability,
                                                            liability.start_date().value_or(today), *initial);
            if (!value) return fail(value.error());
            page.liability_values.push_back(std::move(*value));
        }
        auto totals = totals_from_rows(page.rows, page.assets, page.liabilities, today, true);
        if (!totals) return fail(std::move(totals.error()));
        page.totals = std::move(*totals);

        auto observed = storage::asset_repository::list_valuations(connection, page.assets, today);
        if (!observed) return fail(std::move(observed.error()));
        const auto replayed = replay_financial_assets(page.rows, today);
        // Stored valuations are kept only for listed assets that are not financial. A financial
        // asset gets its entry from the replay below, so it is not listed twice, and has none if
        // its value is unknown or unreadable.
        for (auto& valuation : *observed) {
            if (!replayed.values.contains(valuation.asset_id()) &&
                std::ranges::any_of(page.assets, [&](const domain::Asset& asset) {
                    return asset.id() == valuation.asset_id() && asset.kind() != domain::AssetKind::FinancialAsset;
                })) {
                page.asset_values.push_back(std::move(valuation));
            }
        }
        for (const auto& asset : page.assets) {
            const auto found = replayed.values.find(asset.id());
            if (found == replayed.values.end()) continue;
            // The replayed value is wrapped as a valuation dated today so that it can sit in the
            // same list as the stored ones. The asset's own id is passed first, where the debts
            // above pass a generated one.
            auto value = domain::AssetValuation::create(asset.id(), asset, today, found->second);
            if (!value) return fail(value.error());
            page.asset_values.push_back(std::move(*value));
        }

        // An asset whose history does not replay would fail every point.
        const std::unordered_set<EntityId> unreadable(page.totals.unreadable_assets.begin(),
                                                      page.totals.unreadable_assets.end());
        // The rows are copied, not erased from the page, because page.rows keeps the full history
        // while compute takes over and sorts its own vector.
        std::vector<NetWorthHistoryRow> readable;
        readable.reserve(page.rows.size());
        for (const auto& row : page.rows) {
            if (!unreadable.contains(row.entity)) readable.push_back(row);
        }
        // The lists of assets and liabilities give only the present state; the trend needs the
        // days themselves to decide whether an item counted at an earlier month end.
        auto archived_on = storage::net_worth_trend::archive_dates(connection, id);
        if (!archived_on) return fail(std::move(archived_on.error()));
        auto starts_on = storage::net_worth_trend::start_dates(connection, id);
        if (!starts_on) return fail(std::move(starts_on.error()));
        auto trend = net_worth_dashboard::compute(*dates, today, std::move(readable), *archived_on, *starts_on);
        if (!trend) return fail(std::move(trend.error()));
        page.trend = std::move(*trend);

        auto mortgages = mortgage_service::list_mortgages_with_schedule_state(connection, page.liabilities, today);
        if (!mortgages) return fail(std::move(mortgages.error()));
        page.mortgages = std::move(*mortgages);
        // What still has no value here either starts after today or has no positive initial
        // amount. Such debts go into a separate list, so they are not mixed with what is owed
        // today.
        for (const auto& liability : page.liabilities) {
            const bool valued = std::ranges::any_of(
                page.liability_values,
                [&](const domain::LiabilityValuation& value) { return value.liability_id() == liability.id(); });
            if (valued) continue;
            auto listed = storage::liability_repository::list_valuations(connection, liability.id());
            if (!listed) return fail(std::move(listed.error()));
            auto coming = first_owed(liability, std::move(*listed));
            if (!coming) return fail(std::move(coming.error()));
            // The outer result carries a failure and the inner optional the lack of any amount, so
            // a debt with neither a valuation nor a usable initial amount is passed over without
            // an error.
            if (*coming) page.coming_debt_values.push_back(std::move(**coming));
        }
        return page;
    });
}

Result<std::vector<NetWorthPoint>> trend(storage::Executor executor, CalendarDate today) {
    auto dates = net_worth_dashboard::trend_dates(today);
    if (!dates) return fail(std::move(dates.error()));
    // Declared outside the read because the callback returns only the rows; it fills these two by
    // reference, and they are used once the read has succeeded.
    net_worth_dashboard::ArchiveDates archived_on;
    net_worth_dashboard::StartDates starts_on;
    auto rows = executor.read_consistently([&](Connection& connection) -> Result<std::vector<NetWorthHistoryRow>> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto found = history_rows(connection, household->id(), *dates);
        if (!found) return fail(std::move(found.error()));
        auto days = storage::net_worth_trend::archive_dates(connection, household->id());
        if (!days) return fail(std::move(days.error()));
        archived_on = std::move(*days);
        auto starts = storage::net_worth_trend::start_dates(connection, household->id());
        if (!starts) return fail(std::move(starts.error()));
        starts_on = std::move(*starts);
        return found;
    });
    if (!rows) return fail(std::move(rows.error()));
    // The calculation runs after the read has ended, on data already held in memory. A row that
    // cannot be applied makes the whole call fail.
    return net_worth_dashboard::compute(*dates, today, std::move(*rows), archived_on, starts_on);
}

// The asset is fetched first because its household is needed to read the rows, and a failed lookup
// ends the call there.
Result<AssetHistory> asset_history(storage::Executor executor, const EntityId& asset_id, CalendarDate as_of) {
    return executor.read_consistently([&](Connection& connection) -> Result<AssetHistory> {
        auto asset = asset_service::get_asset(connection, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        auto rows = storage::net_worth_trend::asset_rows(connection, asset->household_id(), asset_id, as_of);
        if (!rows) return fail(std::move(rows.error()));
        // Both results are moved into the series, so anything needed from the asset has to be read
        // before this line.
        return asset_history_series(std::move(*asset), std::move(*rows), as_of);
    });
}

Result<AccountBalanceHistory> account_history(storage::Executor executor, const EntityId& account_id,
                                              CalendarDate as_of) {
    return executor.read_consistently([&](Connection& connection) -> Result<AccountBalanceHistory> {
        auto account = account_service::get_account(connection, account_id);
        if (!account) return fail(std::move(account.error()));
        // Copied so that it does not depend on the account, which is moved away at the end.
        const EntityId household = account->household_id();
        // Per day: the series closes one point per date with entries.
        auto rows = storage::net_worth_history::account_day_rows(connection, household, account_id, as_of);
        if (!rows) return fail(std::move(rows.error()));
        auto openings = storage::net_worth_history::account_opening_dates(connection, household);
        if (!openings) return fail(std::move(openings.error()));
        // An account with no opening entry is no error: the series receives an empty date and has
        // to work without one.
        const auto opening = openings->find(account_id);
        const std::optional<CalendarDate> opening_date =
            opening == openings->end() ? std::nullopt : std::optional<CalendarDate>{opening->second};
        return account_balance_history_series(std::move(*account), std::move(*rows), opening_date, as_of);
    });
}

}  // namespace quillmoor::application::net_worth_service
