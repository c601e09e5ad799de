/*
 * Turns dated net worth rows into one record per currency at a series of dates, and breaks one
 * currency's record down into asset classes and top lists. For a trend, trend_dates supplies the
 * dates, then compute sorts the rows, feeds them once through a sweep that carries its state from
 * date to date, and takes totals at each date. Amounts are summed in 128-bit integers before they
 * become Money, and the first failing step ends the computation with its error.
 */
#include "quillmoor/application/net_worth_dashboard.hpp"

#include <map>
#include <unordered_map>
#include <utility>

#include "quillmoor/application/checked_sums.hpp"

#include "quillmoor/domain/collection_routines.hpp"

namespace quillmoor::application {

using domain::CalendarDate;
using domain::Currency;
using domain::EntityId;
using domain::int128;
using domain::Money;
using storage::NetWorthComponent;
using storage::NetWorthHistoryRow;
using storage::NetWorthPart;
using Kind = ApplicationError::Kind;

using checked_sums::add;
using checked_sums::published;

namespace {

// Per-entity tables are keyed by the entity together with its kind.
struct EntityKey {
    NetWorthComponent component;
    EntityId entity;

    friend bool operator==(const EntityKey&, const EntityKey&) = default;
};

struct EntityKeyHash {
    std::size_t operator()(const EntityKey& key) const noexcept {
        // Mixing in the component gives one id different hashes under two kinds: an id hash of 10
        // gives 31 with component value 1 and 32 with value 2.
        return std::hash<EntityId>{}(key.entity) * 3 + static_cast<std::size_t>(key.component);
    }
};

template <typename Value>
using EntityTable = std::unordered_map<EntityKey, Value, EntityKeyHash>;

// Account rows carry changes, so the balance is a running sum; asset and liability rows carry a
// full amount and need no accumulator.
struct AccountBalance {
    Currency currency;
    int128 balance = 0;
};

struct FinancialAssetState {
    Currency currency;
    domain::TrackedValue value;
    bool archived = false;
};

struct CurrencySums {
    int128 accounts = 0;
    int128 assets = 0;
    int128 liabilities = 0;
};

// The sweep's state between two points: every row dated up to the last point applied.
class NetWorthSweep {
public:
    // Rows must arrive oldest first, because account amounts add up while an asset or liability
    // row replaces the one before. Liability rows of 900 and then 850 leave 850 owed; account rows
    // of 900 and then -50 leave a balance of 850.
    Result<void> apply(const NetWorthHistoryRow& row) {
        const EntityKey key{row.component, row.entity};
        switch (row.part) {
        case NetWorthPart::Accounts: {
            auto [entry, added] = accounts_.try_emplace(key, AccountBalance{row.currency, 0});
            return add(entry->second.balance, row.amount);
        }
        // Only the row's address is kept, so the rows must outlive the sweep and must not move
        // once the first one is applied.
        case NetWorthPart::Assets: assets_.insert_or_assign(key, &row); return {};
        case NetWorthPart::Liabilities: liabilities_.insert_or_assign(key, &row); return {};
        case NetWorthPart::FinancialValuation:
        case NetWorthPart::FinancialMovement: {
            auto [entry, added] = financial_.try_emplace(key, FinancialAssetState{row.currency, {}, false});
            FinancialAssetState& state = entry->second;
            state.archived = row.archived;
            const Money amount{row.currency, row.amount};
            auto applied = row.part == NetWorthPart::FinancialValuation ? state.value.apply_valuation(amount)
                                                                        : state.value.apply_movement(amount);
            // A row that cannot be applied ends compute with an error, and the points already
            // built are not returned.
            if (!applied) return fail(std::move(applied.error()));
            return {};
        }
        }
        return {};
    }

    // An archived item is left out of the point dated today, and of every point on
    // or after the day it was archived when that day is known; an item not yet
    // acquired or started is left out too.
    Result<std::vector<CurrencyNetWorth>> totals(CalendarDate date, bool today,
                                                 const net_worth_dashboard::ArchiveDates& archived_on,
                                                 const net_worth_dashboard::StartDates& starts_on) const {
        // With a start on 10 March, a point on 29 February leaves the item out and one on 10 March
        // counts it. With an archive date of 15 April, 31 March still counts it and 30 April does
        // not. An archived item with no known date is missing only from today's point.
        const auto left_out = [&](const EntityKey& key, bool archived) {
            if (const auto start = starts_on.find(key.entity); start != starts_on.end() && date < start->second) {
                return true;
            }
            if (!archived) return false;
            if (today) return true;
            const auto found = archived_on.find(key.entity);
            return found != archived_on.end() && found->second <= date;
        };
        std::map<Currency, CurrencySums> sums;
        // Accounts go through no archive or start test. The lookup also creates the currency's
        // entry, so a currency whose balance is zero still gets a record.
        for (const auto& [key, account] : accounts_) {
            if (auto added = add(sums[account.currency].accounts, account.balance); !added) return fail(added.error());
        }
        for (const auto& [key, row] : assets_) {
            if (left_out(key, row->archived)) continue;
            if (auto added = add(sums[row->currency].assets, row->amount); !added) return fail(added.error());
        }
        for (const auto& [key, row] : liabilities_) {
            if (left_out(key, row->archived)) continue;
            if (auto added = add(sums[row->currency].liabilities, row->amount); !added) return fail(added.error());
        }
        for (const auto& [key, state] : financial_) {
            // An unknown value adds nothing, not even an entry for its currency, and the test has
            // to come before value() is dereferenced.
            if (!state.value.is_known() || left_out(key, state.archived)) continue;
            if (auto added = add(sums[state.currency].assets, state.value.value()->amount_minor); !added) {
                return fail(added.error());
            }
        }
        std::vector<CurrencyNetWorth> records;
        records.reserve(sums.size());
        for (const auto& [currency, sum] : sums) {
            auto record = CurrencyNetWorth::from_sums(currency, sum.accounts, sum.assets, sum.liabilities);
            if (!record) return fail(std::move(record.error()));
            records.push_back(std::move(*record));
        }
        return records;
    }

private:
    EntityTable<AccountBalance> accounts_;
    EntityTable<const NetWorthHistoryRow*> assets_;
    EntityTable<const NetWorthHistoryRow*> liabilities_;
    EntityTable<FinancialAssetState> financial_;
};

// The last valuation in the span wins, whatever its date, so a caller passing several for one
// asset has to put the newest last.
std::unordered_map<EntityId, Money> latest_values(std::span<const domain::AssetValuation> valuations) {
    std::unordered_map<EntityId, Money> latest;
    for (const auto& valuation : valuations) latest.insert_or_assign(valuation.asset_id(), valuation.value());
    return latest;
}

std::unordered_map<EntityId, Money> latest_values(std::span<const domain::LiabilityValuation> valuations) {
    std::unordered_map<EntityId, Money> latest;
    for (const auto& valuation : valuations) latest.insert_or_assign(valuation.liability_id(), valuation.outstanding());
    return latest;
}

template <typename Entity, typename Valuation>
std::vector<NetWorthTopRow<Entity>> top_rows(std::span<const Entity> entities, std::span<const Valuation> valuations,
                                             const CurrencyNetWorth& section) {
    auto rows = domain::net_worth_rows(entities, section.currency.code(), latest_values(valuations));
    // Sorting comes before the cut so that the head of the sorted order is what remains; of seven
    // rows, those at positions 5 and 6 are dropped.
    domain::sort_by_amount_desc_then_id(rows);
    constexpr std::size_t shown = 5;
    if (rows.size() > shown) rows.erase(rows.begin() + shown, rows.end());
    return rows;
}

// The names serve as map keys in asset_class_groups, so kinds that share a name share a group.
// Financial assets fall under the default.
std::string_view composition_group_name(domain::AssetKind kind) {
    switch (kind) {
    case domain::AssetKind::RealEstate: return "Immobilier";
    case domain::AssetKind::Vehicle: return "Véhicules";
    default: return "Autres actifs";
    }
}

}  // namespace

// Liabilities come in as a positive debt and are subtracted here: accounts of 500, assets of 2000
// and liabilities of 800 give 500 + 2000 - 800 = 1700. Every conversion and step is checked, so no
// record is returned with an amount missing.
Result<CurrencyNetWorth> CurrencyNetWorth::from_sums(const Currency& currency, int128 accounts, int128 assets,
                                                     int128 liabilities) {
    auto accounts_money = published(currency, accounts);
    if (!accounts_money) return fail(std::move(accounts_money.error()));
    auto assets_money = published(currency, assets);
    if (!assets_money) return fail(std::move(assets_money.error()));
    auto liabilities_money = published(currency, liabilities);
    if (!liabilities_money) return fail(std::move(liabilities_money.error()));
    auto gross = Money::checked_add(*accounts_money, *assets_money);
    if (!gross) return fail(std::move(gross.error()));
    auto net = Money::checked_sub(*gross, *liabilities_money);
    if (!net) return fail(std::move(net.error()));
    return CurrencyNetWorth{currency, std::move(*accounts_money), std::move(*assets_money),
                            std::move(*liabilities_money), std::move(*net)};
}

namespace net_worth_service {

// Appends a record of zeros when the currency is not found. The append can reallocate the vector,
// which invalidates references returned by earlier calls.
CurrencyNetWorth& totals_for_currency(std::vector<CurrencyNetWorth>& totals, const Currency& currency) {
    for (auto& record : totals) {
        if (record.currency.code() == currency.code()) return record;
    }
    const Money zero{currency, 0};
    return totals.emplace_back(CurrencyNetWorth{currency, zero, zero, zero, zero});
}

}  // namespace net_worth_service

namespace net_worth_dashboard {

// Gives twelve ascending dates: the ends of the eleven months before the current one, then today.
// For 15 March 2024, the first is 1 March back ten months to 1 May 2023, less a day, so 30 April
// 2023; the last month end is 29 February 2024.
Result<std::vector<CalendarDate>> trend_dates(CalendarDate today) {
    const auto first = CalendarDate::from_ymd(today.year(), today.month(), 1);
    std::vector<CalendarDate> dates;
    dates.reserve(12);
    for (int back = 10; back >= 0; --back) {
        const auto month_start = first ? first->add_months(-back) : std::nullopt;
        const auto month_end = month_start ? month_start->add_days(-1) : std::nullopt;
        if (!month_end) return fail(Kind::DashboardDateRangeOutOfBounds);
        dates.push_back(*month_end);
    }
    dates.push_back(today);
    return dates;
}

// Dates must be strictly ascending with none after today; an empty list of dates gives no points.
// The rows are taken by value because they are reordered here.
Result<std::vector<NetWorthPoint>> compute(std::span<const CalendarDate> dates, CalendarDate today,
                                           std::vector<NetWorthHistoryRow> rows, const ArchiveDates& archived_on,
                                           const StartDates& starts_on) {
    for (std::size_t i = 0; i < dates.size(); ++i) {
        if (dates[i] > today || (i > 0 && dates[i] <= dates[i - 1])) return fail(Kind::DashboardDateRangeOutOfBounds);
    }
    // The sort has to finish before the sweep starts, since the sweep relies on date order and
    // keeps pointers into this vector.
    domain::sort_history_by_date_entity_order(rows);
    NetWorthSweep sweep;
    std::vector<NetWorthPoint> points;
    points.reserve(dates.size());
    std::size_t next = 0;
    for (const CalendarDate date : dates) {
        // The index is not reset between dates, so no row is applied twice: with rows on 5
        // January, 20 January and 3 February, a 31 January point applies two and a 29 February
        // point only the third.
        for (; next < rows.size() && rows[next].date <= date; ++next) {
            if (auto applied = sweep.apply(rows[next]); !applied) return fail(std::move(applied.error()));
        }
        auto totals = sweep.totals(date, date == today, archived_on, starts_on);
        if (!totals) return fail(std::move(totals.error()));
        points.push_back(NetWorthPoint{date, std::move(*totals)});
    }
    return points;
}

Result<std::vector<NetWorthPoint>> monthly_trend(CalendarDate today, std::vector<NetWorthHistoryRow> rows) {
    auto dates = trend_dates(today);
    if (!dates) return fail(std::move(dates.error()));
    // With no archive dates given, archived items remain in the month-end points and drop out only
    // of today's.
    return compute(*dates, today, std::move(rows), {});
}

Result<Money> gross_account_holdings(std::span<const NetWorthHistoryRow> rows, const CurrencyNetWorth& section,
                                     CalendarDate as_of) {
    std::unordered_map<EntityId, int128> balances;
    for (const auto& row : rows) {
        if (row.part != NetWorthPart::Accounts || row.currency.code() != section.currency.code() || row.date > as_of) {
            continue;
        }
        if (auto added = add(balances[row.entity], row.amount); !added) return fail(std::move(added.error()));
    }
    int128 total = 0;
    // Only finished balances are tested for their sign, so +100 followed by -150 is an overdrawn
    // account and adds nothing. Balances of 300 and -120 give 300 here, where netting them would
    // give 180.
    for (const auto& [account, balance] : balances) {
        if (balance <= 0) continue;
        if (auto added = add(total, balance); !added) return fail(added.error());
    }
    return published(section.currency, total);
}

// Each positive valuation that matches an open asset is added, so the list should hold one per
// asset; two for the same asset would both count.
Result<NetWorthComposition> asset_class_groups(const CurrencyNetWorth& section, const Money& gross_accounts,
                                               std::span<const domain::Asset> assets,
                                               std::span<const domain::AssetValuation> valuations) {
    const Currency& currency = section.currency;
    if (gross_accounts.currency.code() != currency.code()) return fail(Kind::Repository);
    std::unordered_map<EntityId, const domain::Asset*> open_assets;
    for (const auto& asset : assets) {
        if (!asset.archived() && asset.currency().code() == currency.code())
            open_assets.insert_or_assign(asset.id(), &asset);
    }
    // The map returns groups in byte order of their names, and a group exists only once a positive
    // amount has been put in it.
    std::map<std::string, std::vector<Money>> members;
    if (gross_accounts.amount_minor > 0) members["Comptes"].push_back(gross_accounts);
    for (const auto& valuation : valuations) {
        const auto found = open_assets.find(valuation.asset_id());
        if (valuation.value().amount_minor <= 0 || found == open_assets.end()) continue;
        members[std::string{composition_group_name(found->second->kind())}].push_back(valuation.value());
    }
    // The zero stands in until the groups are summed. The flag is true when gross accounts differ
    // from the section's amount, as 300 does from 180; gross assets minus liabilities then need
    // not equal the net worth shown.
    NetWorthComposition composition{
        {}, Money{currency, 0}, section.liabilities, section.net_worth, !(gross_accounts == section.accounts)};
    for (auto& [name, values] : members) {
        auto total = domain::sum_money_in_currency(0, values, currency);
        if (!total) return fail(std::move(total.error()));
        auto money = published(currency, *total);
        if (!money) return fail(std::move(money.error()));
        composition.groups.push_back(CompositionGroup{name, std::move(*money)});
    }
    auto gross = domain::sum_category_rows(composition.groups, currency);
    if (!gross) return fail(std::move(gross.error()));
    composition.gross_assets = std::move(*gross);
    return composition;
}

std::vector<NetWorthTopRow<domain::Asset>> top_assets(std::span<const domain::Asset> assets,
                                                      std::span<const domain::AssetValuation> valuations,
                                                      const CurrencyNetWorth& section) {
    return top_rows(assets, valuations, section);
}

std::vector<NetWorthTopRow<domain::Liability>> top_liabilities(std::span<const domain::Liability> liabilities,
                                                               std::span<const domain::LiabilityValuation> valuations,
                                                               const CurrencyNetWorth& section) {
    return top_rows(liabilities, valuations, section);
}

}  // namespace net_worth_dashboard
}  // namespace quillmoor::application
