#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/application/history_series.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/net_worth_dashboard.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/storage/executor.hpp"

// The net-worth and history figures read from the data file: each service reads
// what its computation needs in one consistent read, then folds it.
namespace quillmoor::application::net_worth_service {

// The current household's twelve-point trend ending today, from the account
// entries added up per trend date in 128 bits: only a published figure beyond
// 64 bits fails.
[[nodiscard]] Result<std::vector<NetWorthPoint>> trend(storage::Executor executor, domain::CalendarDate today);

// One asset of the current household (AssetNotFound otherwise) and its value history up to `as_of`.
[[nodiscard]] Result<AssetHistory> asset_history(storage::Executor executor, const domain::EntityId& asset_id,
                                                 domain::CalendarDate as_of);

// One account of the current household (AccountNotInHousehold otherwise) and
// its balance at the end of each date with entries up to `as_of`.
[[nodiscard]] Result<AccountBalanceHistory> account_history(storage::Executor executor,
                                                            const domain::EntityId& account_id,
                                                            domain::CalendarDate as_of);

// How many accounts, assets and liabilities one currency's figures add up.
struct ItemCounts {
    std::size_t accounts = 0;
    std::size_t assets = 0;
    std::size_t liabilities = 0;

    friend bool operator==(const ItemCounts&, const ItemCounts&) = default;
};

struct NetWorthTotals {
    // One record per currency met, ascending code; every account's currency has one.
    std::vector<CurrencyNetWorth> totals;
    // By currency code, the items each record of `totals` sums: an item left out of
    // the figures (archived, not yet acquired, never valued) is not counted.
    std::map<std::string, ItemCounts, std::less<>> counts;
    // Financial assets whose history does not replay: left out of the figures
    // rather than failing them, so the rest of the page still shows.
    std::vector<domain::EntityId> unreadable_assets;

    friend bool operator==(const NetWorthTotals&, const NetWorthTotals&) = default;
};

// The figures on `date` from history rows read up to at least that date (rows
// after it are ignored): each account's entries, each asset's latest valuation
// (a financial asset's replayed value), each liability's latest outstanding
// amount, summed per currency in 128 bits. An asset acquired after `date` or a
// liability starting after it does not count; neither do archived ones with
// `exclude_archived`. Only a figure beyond 64 bits fails (MoneyOverflow).
[[nodiscard]] Result<NetWorthTotals> totals_from_rows(std::span<const NetWorthHistoryRow> rows,
                                                      std::span<const domain::Asset> assets,
                                                      std::span<const domain::Liability> liabilities,
                                                      domain::CalendarDate date, bool exclude_archived);

// The current household's figures on `date`, the account balances from the
// sums the writes keep (added up in 128 bits, so no sum of entries overflows on
// the way).
[[nodiscard]] Result<NetWorthTotals> totals_at(storage::Executor executor, domain::CalendarDate date,
                                               bool exclude_archived);

// totals_at on `today`, archived items left out: the headline figures.
[[nodiscard]] Result<NetWorthTotals> current_totals(storage::Executor executor, domain::CalendarDate today);

// Everything the net-worth page shows, read in one consistent read with one
// pass over the kept day sums.
struct NetWorthScreen {
    domain::CalendarDate today;
    std::vector<domain::Person> persons{};
    std::vector<domain::Account> accounts{};
    std::vector<domain::Asset> assets{};           // active first, then by name
    std::vector<domain::Liability> liabilities{};  // active first, then by name
    // What each asset is worth today: its latest valuation, for a financial
    // asset its replayed value (absent when unknown or unreadable).
    std::vector<domain::AssetValuation> asset_values{};
    std::vector<domain::LiabilityValuation> liability_values{};
    // What a debt of any kind with no valuation on or before today will owe when the figures
    // first count it: at its start, its latest valuation up to that day or else its initial
    // amount; otherwise its first valuation. Its rows and cards show it; no figure of today
    // counts it.
    std::vector<domain::LiabilityValuation> coming_debt_values{};
    NetWorthTotals totals{};
    // The twelve points ending today; the unreadable assets left out.
    std::vector<NetWorthPoint> trend{};
    // The rows at the trend dates, for the gross account figures.
    std::vector<NetWorthHistoryRow> rows{};
    mortgage_service::MortgageOverview mortgages{};
};

[[nodiscard]] Result<NetWorthScreen> screen(storage::Executor executor, domain::CalendarDate today);

}  // namespace quillmoor::application::net_worth_service
