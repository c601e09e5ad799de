#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/sort_orders.hpp"
#include "quillmoor/storage/net_worth_history.hpp"

// The figures of the net-worth overview, computed from rows the caller has read:
// the twelve-point trend, the composition of the gross worth and the two short
// lists. Nothing here reads the data file; every figure stays in its currency.
namespace quillmoor::application {

// The figures of one currency. The same record holds a load's running totals
// and each point of the trend.
struct CurrencyNetWorth {
    domain::Currency currency;
    domain::Money accounts;
    domain::Money assets;
    domain::Money liabilities;
    domain::Money net_worth;  // accounts + assets - liabilities

    // Narrows the three 128-bit sums (MoneyOverflow beyond 64 bits) and derives the net worth.
    [[nodiscard]] static Result<CurrencyNetWorth> from_sums(const domain::Currency& currency, domain::int128 accounts,
                                                            domain::int128 assets, domain::int128 liabilities);

    friend bool operator==(const CurrencyNetWorth&, const CurrencyNetWorth&) = default;
};

struct NetWorthPoint {
    domain::CalendarDate date;
    std::vector<CurrencyNetWorth> totals;  // ascending currency code

    friend bool operator==(const NetWorthPoint&, const NetWorthPoint&) = default;
};

struct CompositionGroup {
    std::string name;
    domain::Money total;

    friend bool operator==(const CompositionGroup&, const CompositionGroup&) = default;
};

struct NetWorthComposition {
    std::vector<CompositionGroup> groups;  // ascending byte order of the names
    domain::Money gross_assets;
    domain::Money liabilities;
    domain::Money net_worth;
    // The positive account balances differ from the section's (netted) accounts figure.
    bool gross_accounts_differ = false;

    friend bool operator==(const NetWorthComposition&, const NetWorthComposition&) = default;
};

template <typename Entity>
using NetWorthTopRow = domain::NetWorthRow<Entity>;

namespace net_worth_service {

// The record of `currency` in `totals`, appended with zero figures when it is
// not there yet; the list keeps the order in which currencies were first met.
[[nodiscard]] CurrencyNetWorth& totals_for_currency(std::vector<CurrencyNetWorth>& totals,
                                                    const domain::Currency& currency);

}  // namespace net_worth_service

namespace net_worth_dashboard {

using storage::NetWorthHistoryRow;
using ArchiveDates = std::unordered_map<domain::EntityId, domain::CalendarDate>;
using StartDates = std::unordered_map<domain::EntityId, domain::CalendarDate>;

// The last days of the eleven months before today's month, then today.
[[nodiscard]] Result<std::vector<domain::CalendarDate>> trend_dates(domain::CalendarDate today);

// One point per date, in one forward sweep over the rows sorted once. The dates
// must rise strictly and none may pass today (DashboardDateRangeOutOfBounds).
// Archived assets and liabilities count at the points before the day they were
// archived (`archived_on`, by id) and are left out from that day on; one archived
// on an unknown day is left out of the point dated today only. An asset or liability
// counts from its acquisition or start date (`starts_on`, by id) on, as the totals of a
// day count it, even when a valuation of it is dated earlier.
[[nodiscard]] Result<std::vector<NetWorthPoint>> compute(std::span<const domain::CalendarDate> dates,
                                                         domain::CalendarDate today,
                                                         std::vector<NetWorthHistoryRow> rows,
                                                         const ArchiveDates& archived_on = {},
                                                         const StartDates& starts_on = {});

// The trend dates of today, then compute over them.
[[nodiscard]] Result<std::vector<NetWorthPoint>> monthly_trend(domain::CalendarDate today,
                                                               std::vector<NetWorthHistoryRow> rows);

// The sum of the account balances of the section's currency on `as_of` that are
// above zero: what the accounts hold before overdrafts are netted.
[[nodiscard]] Result<domain::Money> gross_account_holdings(std::span<const NetWorthHistoryRow> rows,
                                                           const CurrencyNetWorth& section, domain::CalendarDate as_of);

// The open assets of the section's currency valued above zero, by kind, and the
// gross accounts ("Comptes") when above zero. Repository when `gross_accounts`
// is in another currency than the section.
[[nodiscard]] Result<NetWorthComposition> asset_class_groups(const CurrencyNetWorth& section,
                                                             const domain::Money& gross_accounts,
                                                             std::span<const domain::Asset> assets,
                                                             std::span<const domain::AssetValuation> valuations);

// At most five open items of the section's currency that have a valuation,
// largest value first, then smaller id; rows point into the caller's list.
[[nodiscard]] std::vector<NetWorthTopRow<domain::Asset>> top_assets(std::span<const domain::Asset> assets,
                                                                    std::span<const domain::AssetValuation> valuations,
                                                                    const CurrencyNetWorth& section);
[[nodiscard]] std::vector<NetWorthTopRow<domain::Liability>> top_liabilities(
    std::span<const domain::Liability> liabilities, std::span<const domain::LiabilityValuation> valuations,
    const CurrencyNetWorth& section);

}  // namespace net_worth_dashboard
}  // namespace quillmoor::application
