/*
 * Creates, changes and deletes accounts, and assembles the account editor's state and an account's
 * balance history. Writes run their checks and their storage calls inside one write_atomically
 * scope, and the two composed reads use one read_consistently scope, so the household, account and
 * opening they combine belong together. Creating and updating share build_account for validation
 * and compare the opening's currency before any scope is opened. Failures are returned at the
 * first step that meets one.
 */
#include <algorithm>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/net_worth_history.hpp"

namespace quillmoor::application::account_service {

using Kind = ApplicationError::Kind;
using domain::EntityId;
namespace accounts = storage::account_repository;

namespace {

// The account as the fields describe it, its owners checked against the
// household's persons and put in their order, so positions and the owners text
// do not depend on the order of the clicks.
Result<domain::Account> build_account(storage::Connection& connection, const domain::Household& household,
                                      const EntityId& id, const AccountFields& fields) {
    // This first build takes the owners as they were given, so a field or IBAN error is reported
    // before the persons are read and before an unknown owner is.
    auto account =
        domain::Account::create(id, household.id(), fields.name, fields.account_type, fields.currency, fields.owners);
    if (!account) return fail(account.error());
    auto with_iban = account->with_iban(fields.iban);
    if (!with_iban) return fail(with_iban.error());
    auto persons = household_service::list_persons(connection);
    if (!persons) return fail(std::move(persons.error()));
    std::vector<EntityId> ordered;
    for (const auto& owner : fields.owners) {
        if (std::ranges::none_of(*persons, [&](const auto& person) { return person.id() == owner; })) {
            return fail(Kind::AccountOwnerNotInHousehold);
        }
    }
    // Walking the persons rather than the request gives the household's order: with persons A, B,
    // C and owners C, A the result is A, C. An owner named twice in the request is added once per
    // matching person.
    for (const auto& person : *persons) {
        if (std::ranges::find(fields.owners, person.id()) != fields.owners.end()) ordered.push_back(person.id());
    }
    // The account is built again because the first one holds the owners in request order; the IBAN
    // has to be applied again too, as this is a new object.
    auto placed = domain::Account::create(id, household.id(), fields.name, fields.account_type, fields.currency,
                                          std::move(ordered));
    if (!placed) return fail(placed.error());
    auto result = placed->with_iban(fields.iban);
    if (!result) return fail(result.error());
    return std::move(*result);
}

// Amounts are stored in minor units of the account's currency, so an opening in another currency
// is refused, not converted. A zero opening has to match as well.
Result<void> same_currency(const domain::Currency& account, const domain::Money& opening) {
    if (opening.currency != account) {
        return fail(domain::DomainError::currency_mismatch(account.code(), opening.currency.code()));
    }
    return {};
}

}  // namespace

Result<domain::Account> create_account(storage::Executor executor, const AccountFields& fields,
                                       const domain::Money& opening, domain::CalendarDate today) {
    if (auto same = same_currency(fields.currency, opening); !same) return fail(std::move(same.error()));
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::Account> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto account = build_account(connection, *household, EntityId::generate(), fields);
        if (!account) return account;
        // Left empty for a zero opening, so the account is inserted without one. Any other amount,
        // negative included, becomes an opening dated today with two fresh ids of its own.
        std::optional<accounts::NewOpening> first;
        if (opening.amount_minor != 0) {
            first = accounts::NewOpening{EntityId::generate(), EntityId::generate(), today, opening.amount_minor};
        }
        if (auto inserted = accounts::insert_account(connection, *account, first); !inserted) {
            return fail(std::move(inserted.error()));
        }
        return account;
    });
}

Result<domain::Account> update_account(storage::Executor executor, const EntityId& account_id,
                                       const AccountFields& fields, const std::optional<domain::Money>& opening,
                                       domain::CalendarDate today) {
    // No opening in the request means the stored one is left as it is. That differs from an
    // opening of zero, which is passed on to set_opening_balance below.
    if (opening) {
        if (auto same = same_currency(fields.currency, *opening); !same) return fail(std::move(same.error()));
    }
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::Account> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        auto stored = household_account(connection, *household, account_id);
        if (!stored) return fail(std::move(stored.error()));
        // Building under the existing id keeps the account's identity; the stored copy read above
        // proves that it belongs to the household and supplies the old currency.
        auto account = build_account(connection, *household, account_id, fields);
        if (!account) return account;
        // The lock is queried only when the currency really changes, so a currency-locked account
        // can still get a new name, type, IBAN or owners.
        if (account->currency() != stored->currency()) {
            auto locked = accounts::currency_locked(connection, account_id);
            if (!locked) return fail(std::move(locked.error()));
            if (*locked) return fail(Kind::AccountCurrencyLocked);
        }
        if (auto updated = accounts::update_account(connection, *account); !updated) {
            return fail(std::move(updated.error()));
        }
        if (opening) {
            if (auto set = accounts::set_opening_balance(connection, *account, opening->amount_minor, today); !set) {
                return fail(std::move(set.error()));
            }
        }
        return account;
    });
}

Result<AccountEditorState> account_editor_state(storage::Executor executor, const EntityId& account_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<AccountEditorState> {
        auto account = get_account(connection, account_id);
        if (!account) return fail(std::move(account.error()));
        auto lock = accounts::currency_lock(connection, account_id);
        if (!lock) return fail(std::move(lock.error()));
        auto opening = accounts::opening_state(connection, account_id);
        if (!opening) return fail(std::move(opening.error()));
        // Made before the account is moved into the state below, because it needs the account's
        // currency. It stays the opening balance when no opening is stored, with the date left
        // empty.
        domain::Money zero{account->currency(), 0};
        AccountEditorState state{.account = std::move(*account),
                                 .currency_locked = *lock != accounts::CurrencyLock::none,
                                 .currency_lock = *lock,
                                 .opening_balance = std::move(zero),
                                 .opening_date = std::nullopt,
                                 .opening_locked = opening->reconciled};
        if (opening->opening) {
            const auto date = domain::CalendarDate::parse_iso(opening->opening->date);
            // A stored date that does not parse fails the whole read as a Repository error, so the
            // editor never shows an opening without its date.
            if (!date) return fail(Kind::Repository);
            state.opening_balance.amount_minor = opening->opening->amount_minor;
            state.opening_date = *date;
        }
        return state;
    });
}

Result<AccountBalanceHistory> balance_history(storage::Executor executor, const EntityId& account_id,
                                              domain::CalendarDate today) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<AccountBalanceHistory> {
        auto account = get_account(connection, account_id);
        if (!account) return fail(std::move(account.error()));
        // Per day: the series closes one point per date with entries.
        auto rows =
            storage::net_worth_history::account_day_rows(connection, account->household_id(), account_id, today);
        if (!rows) return fail(std::move(rows.error()));
        auto opening = accounts::opening_state(connection, account_id);
        if (!opening) return fail(std::move(opening.error()));
        std::optional<domain::CalendarDate> opening_date;
        if (opening->opening) {
            opening_date = domain::CalendarDate::parse_iso(opening->opening->date);
            if (!opening_date) return fail(Kind::Repository);
        }
        // Has to run before the account is moved into the series below; from there on the account
        // is reached through history->account.
        auto later = accounts::has_posted_entries_after(connection, *account, today);
        if (!later) return fail(std::move(later.error()));
        auto history = account_balance_history_series(std::move(*account), std::move(*rows), opening_date, today);
        if (!history) return history;
        // No opening means opened at zero: only entries before the opening make it partial.
        history->partial = opening_date && !history->points.empty() && *opening_date != history->points.front().date;
        // The zero it was opened at is its first known balance, the day before its first entry.
        if (!opening_date && !history->points.empty()) {
            // A first point on the 5th gets a zero point on the 4th put in front of it. When the
            // calendar has no previous day, the series stays as it is.
            if (const auto before = history->points.front().date.add_days(-1)) {
                history->points.insert(history->points.begin(),
                                       AccountBalancePoint{domain::Money{history->account.currency(), 0}, *before});
            }
        }
        history->entries_after = *later;
        return history;
    });
}

Result<void> delete_account(storage::Executor executor, const EntityId& account_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        // The household id goes along with the account id, and the repository's answer is returned
        // unchanged.
        return accounts::delete_account(connection, household->id(), account_id);
    });
}

}  // namespace quillmoor::application::account_service
