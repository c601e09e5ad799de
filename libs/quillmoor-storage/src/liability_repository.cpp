/*
 * Stores liabilities with their ordered owners and dated valuations, and rebuilds them from rows
 * through the domain's `create` functions, so a row the domain refuses makes the read fail. Owners
 * live in their own table, which is why a liability is put together from two queries. A valuation
 * can only be rebuilt against its liability, so those reads first load the liabilities, or take
 * them from the caller, and then match rows by id. Reads that need several statements run inside
 * `read_consistently`, and saving or deleting a liability runs inside `write_atomically`.
 */
#include "quillmoor/storage/liability_repository.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/holding_columns.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

namespace quillmoor::storage::liability_repository {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
using domain::Liability;
using domain::LiabilityKind;
using domain::LiabilityValuation;
using domain::Money;

namespace {

constexpr std::string_view kInsertLiabilitySql =
    "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
    "linked_asset_id, archived) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The household is part of the condition, so an id that belongs to another household changes no
// row. `save_liability` relies on that count.
constexpr std::string_view kUpdateLiabilitySql =
    "UPDATE liabilities SET name = ?, kind = ?, currency = ?, original_amount_minor = ?, start_date = ?, "
    "linked_asset_id = ?, archived = ? WHERE id = ? AND household_id = ?";
constexpr std::string_view kDeleteOwnersSql = "DELETE FROM liability_owners WHERE liability_id = ?";
constexpr std::string_view kInsertOwnerSql =
    "INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (?, ?, ?)";

constexpr std::string_view kGetLiabilitySql =
    "SELECT id, household_id, name, kind, currency, original_amount_minor, start_date, linked_asset_id, archived "
    "FROM liabilities WHERE id = ? AND household_id = ?";
constexpr std::string_view kLiabilityOwnersSql =
    "SELECT person_id FROM liability_owners WHERE liability_id = ? ORDER BY owner_position";
constexpr std::string_view kListLiabilitiesSql =
    "SELECT id, household_id, name, kind, currency, original_amount_minor, start_date, linked_asset_id, archived "
    "FROM liabilities WHERE household_id = ? ORDER BY archived, name, id";
// Sorting by position within each liability lets `list_liabilities` append the people as they come
// and still get every owner list in its saved order.
constexpr std::string_view kListOwnersSql =
    "SELECT lo.liability_id, lo.person_id FROM liability_owners lo JOIN liabilities l ON l.id = lo.liability_id "
    "WHERE l.household_id = ? ORDER BY lo.liability_id, lo.owner_position";

constexpr std::string_view kLiabilityHouseholdSql = "SELECT household_id FROM liabilities WHERE id = ?";
constexpr std::string_view kValuationsSql =
    "SELECT id, valuation_date, outstanding_minor, currency FROM effective_liability_valuations "
    "WHERE liability_id = ? ORDER BY valuation_date, id";
// The sort by liability, then date, is needed by `household_plans_in_force`, which cuts the result
// into one run per liability and walks each run forward in time.
constexpr std::string_view kHouseholdValuationsSql =
    "SELECT v.id, v.liability_id, v.valuation_date, v.outstanding_minor, v.currency "
    "FROM effective_liability_valuations v "
    "WHERE v.liability_id IN (SELECT id FROM liabilities WHERE household_id = ?) "
    "ORDER BY v.liability_id, v.valuation_date, v.id";
// Picks the valuations on the latest date of each liability. The `? IS NULL OR` tests turn the
// date limit off when no date is given. With valuations on 31 January and 29 February, a limit of
// 15 February selects the January one. A liability with nothing up to the limit yields no row,
// because the maximum is then null.
constexpr std::string_view kLatestValuationsSql =
    "SELECT v.id, v.liability_id, v.valuation_date, v.outstanding_minor, v.currency "
    "FROM effective_liability_valuations v "
    "WHERE v.liability_id IN (SELECT id FROM liabilities WHERE household_id = ?) "
    "AND (? IS NULL OR v.valuation_date <= ?) "
    "AND v.valuation_date = (SELECT MAX(v2.valuation_date) FROM liability_valuations v2 "
    "WHERE v2.liability_id = v.liability_id AND (? IS NULL OR v2.valuation_date <= ?))";

// The left join keeps a liability that has no mortgage details, giving a row with a null rule.
// `delete_liability` can thus tell "no linked rule" (a row with null) from "no such liability" (no
// row).
constexpr std::string_view kDeletionLinkSql =
    "SELECT m.recurring_rule_id FROM liabilities l LEFT JOIN mortgage_details m ON m.liability_id=l.id "
    "WHERE l.id=? AND l.household_id=?";
constexpr std::string_view kDeleteOwnersOfSql = "DELETE FROM liability_owners WHERE liability_id=?";
constexpr std::string_view kDeleteValuationsSql = "DELETE FROM liability_valuations WHERE liability_id=?";
constexpr std::string_view kDeleteDetailsSql = "DELETE FROM mortgage_details WHERE liability_id=?";
constexpr std::string_view kDeleteLiabilitySql = "DELETE FROM liabilities WHERE id=? AND household_id=?";

std::optional<std::string> optional_date_text(const std::optional<CalendarDate>& date) {
    return date ? std::optional<std::string>{stored_date_text(*date)} : std::nullopt;
}

Result<holding_columns::OwnerRow> owner_row_from_row(const Row& row) {
    return holding_columns::read_owner(row, "liability_id");
}

Result<Liability> liability_with_owners_from_row(const Row& row,
                                                 std::unordered_map<EntityId, std::vector<EntityId>>& owners) {
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    // A liability without owner rows gets an empty list, which its constructor
    // refuses: the whole list fails rather than show it.
    std::vector<EntityId> list;
    // `extract` takes the entry out of the map so that the list can be moved instead of copied.
    // Each id can therefore be used once per map; a second row with the same id would get an empty
    // list.
    if (auto node = owners.extract(*id)) list = std::move(node.mapped());
    return liability_from_row(row, std::move(list));
}

// The valuation's own columns, rebuilt against its liability.
Result<LiabilityValuation> valuation_columns(const Row& row, const Liability& liability) {
    auto date = decode_date_column(row, "valuation_date");
    if (!date) return fail(std::move(date.error()));
    auto outstanding = row.int64("outstanding_minor");
    if (!outstanding) return fail(ApplicationError::Kind::Repository);
    auto currency = decode_currency_column(row, "currency");
    if (!currency) return fail(std::move(currency.error()));
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    // The amount is paired with the currency stored on the valuation itself, not with the
    // liability's. `create` receives both the liability and this money and may refuse them, which
    // fails the read.
    auto valuation = LiabilityValuation::create(*id, liability, *date, Money{std::move(*currency), *outstanding});
    if (!valuation) return fail(std::move(valuation.error()));
    return std::move(*valuation);
}

// Runs two queries, so its callers wrap it in `read_consistently` to have the row and its owners
// come from the same state. A liability that is not in the household is a success with an empty
// optional; the caller decides whether that is an error.
Result<std::optional<Liability>> get_on(Connection& connection, const std::string& household,
                                        const std::string& liability) {
    // The row stays undecoded until the owners are read: its reader needs them.
    auto statement = connection.prepare(kGetLiabilitySql);
    if (!statement) return fail(repository_error(statement.error()));
    statement->bind_all(liability, household);
    auto found = statement->step();
    if (!found) return fail(repository_error(found.error()));
    if (!*found) return std::optional<Liability>{};
    // The first statement is still standing on its row while this query runs. It must not be
    // stepped or reset before `liability_from_row` has read that row below.
    auto owners = query_all(connection, kLiabilityOwnersSql, holding_columns::read_owner_person, liability);
    if (!owners) return fail(std::move(owners.error()));
    auto decoded = liability_from_row(statement->row(), std::move(*owners));
    if (!decoded) return fail(std::move(decoded.error()));
    return std::optional<Liability>{std::move(*decoded)};
}

// The stored payment-rule link of a mortgage about to be deleted: none when the
// liability has no details or they link no rule.
struct DeletionLink {
    std::optional<std::string> recurring_rule_id;
};

Result<DeletionLink> deletion_link_from_row(const Row& row) {
    auto rule = row.optional_text("recurring_rule_id");
    if (!rule) return fail(ApplicationError::Kind::Repository);
    return DeletionLink{std::move(*rule)};
}

// Tells whether the caller's closing rule matches the stored link. Without a stored rule, none may
// be given. With one, the closing rule must be given, carry the same id, belong to the household
// and already be inactive. A stored link and no closing rule therefore does not fit, nor does a
// closing rule that is still active.
bool closing_rule_fits(const std::optional<std::string>& stored_rule, const std::optional<ClosingRule>& closing,
                       const EntityId& household) {
    if (!stored_rule) return !closing.has_value();
    return closing && closing->rule.id().to_string() == *stored_rule && closing->rule.household_id() == household &&
           !closing->rule.active();
}

}  // namespace

// Expects the owners from the caller, since they are not columns of the row. Unreadable columns,
// an unknown kind and values refused by `Liability::create` each fail the call, so no half-filled
// liability is returned.
Result<Liability> liability_from_row(const Row& row, std::vector<EntityId> owners) {
    auto columns = holding_columns::read(row);
    if (!columns) return fail(std::move(columns.error()));
    const auto kind = LiabilityKind::parse(columns->kind);
    if (!kind) return fail(ApplicationError::Kind::Repository);
    auto start_date = decode_optional_date_column(row, "start_date");
    if (!start_date) return fail(std::move(start_date.error()));
    auto original_amount = row.optional_int64("original_amount_minor");
    if (!original_amount) return fail(ApplicationError::Kind::Repository);
    auto linked_asset = decode_optional_id_column(row, "linked_asset_id");
    if (!linked_asset) return fail(std::move(linked_asset.error()));

    std::optional<Money> original;
    // The original amount has no currency column of its own and takes the liability's. This copy
    // has to be made before the currency is moved into `create` below. A null amount stays absent
    // rather than becoming zero.
    if (*original_amount) original = Money{columns->currency, **original_amount};
    auto liability =
        Liability::create(columns->id, columns->household, columns->name, *kind, std::move(columns->currency),
                          std::move(original), *start_date, columns->archived, std::move(owners), *linked_asset);
    if (!liability) return fail(std::move(liability.error()));
    return std::move(*liability);
}

Result<LiabilityValuation> liability_valuation_from_row(const Row& row, const Liability& liability) {
    return valuation_columns(row, liability);
}

// Finds the valuation's liability in the caller's map. The map holds plain pointers, so the
// liabilities must stay alive and in place until the query has finished. A row whose liability is
// not in the map fails the whole read.
Result<LiabilityValuation> latest_valuation_from_row(
    const Row& row, const std::unordered_map<EntityId, const Liability*>& liabilities) {
    auto liability_id = decode_id_column(row, "liability_id");
    if (!liability_id) return fail(std::move(liability_id.error()));
    const auto found = liabilities.find(*liability_id);
    if (found == liabilities.end()) return fail(ApplicationError::Kind::Repository);
    return valuation_columns(row, *found->second);
}

// Inserts or updates the liability and writes its owners in one atomic write. The flag decides
// which statement runs: an insert does not fall back to an update, and an update that finds no row
// does not insert.
Result<void> save_liability(Executor executor, const Liability& liability, bool insert) {
    const std::string id = liability.id().to_string();
    const std::string household = liability.household_id().to_string();
    const std::string kind{liability.kind().as_str()};
    const std::string currency{liability.currency().code()};
    const std::optional<std::int64_t> original_amount =
        liability.original_amount() ? std::optional<std::int64_t>{liability.original_amount()->amount_minor}
                                    : std::nullopt;
    const std::optional<std::string> start_date = optional_date_text(liability.start_date());
    const std::optional<std::string> linked_asset = optional_id_text(liability.linked_asset_id());
    const bool archived = liability.archived();

    return executor.run([&](Connection& connection) {
        return write_atomically(connection, [&](Connection& c) -> Result<void> {
            if (insert) {
                auto inserted = execute(c, kInsertLiabilitySql, id, household, liability.name(), kind, currency,
                                        original_amount, start_date, linked_asset, archived);
                if (!inserted) return fail(std::move(inserted.error()));
            } else {
                auto updated = execute(c, kUpdateLiabilitySql, liability.name(), kind, currency, original_amount,
                                       start_date, linked_asset, archived, id, household);
                if (!updated) return fail(std::move(updated.error()));
                // This check must come before the owners are cleared. The delete below goes by
                // liability id alone, so the count of the update is what keeps a call with the
                // wrong household from removing another household's owners.
                if (*updated != 1) return fail(ApplicationError::Kind::LiabilityNotFound);
                auto cleared = execute(c, kDeleteOwnersSql, id);
                if (!cleared) return fail(std::move(cleared.error()));
            }
            // Owners are replaced as a whole, with positions counted again from 0: the list B, A
            // is stored as B at 0 and A at 1. The readers sort by this position, so the order
            // given by the liability survives a save.
            std::int64_t position = 0;
            for (const EntityId& owner : liability.owners()) {
                auto inserted = execute(c, kInsertOwnerSql, id, owner.to_string(), position++);
                if (!inserted) return fail(std::move(inserted.error()));
            }
            return {};
        });
    });
}

Result<std::optional<Liability>> get_liability(Executor executor, const EntityId& household,
                                               const EntityId& liability) {
    const std::string household_id = household.to_string();
    const std::string liability_id = liability.to_string();
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) { return get_on(c, household_id, liability_id); });
    });
}

Result<std::vector<Liability>> list_liabilities(Executor executor, const EntityId& household) {
    const std::string household_id = household.to_string();
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) -> Result<std::vector<Liability>> {
            // All owners of the household are read in one query and grouped before the liabilities
            // are read. The list therefore takes two queries whatever its length, and each row
            // finds its owners ready in the map.
            auto owner_rows = query_all(c, kListOwnersSql, owner_row_from_row, household_id);
            if (!owner_rows) return fail(std::move(owner_rows.error()));
            std::unordered_map<EntityId, std::vector<EntityId>> owners;
            for (const auto& [liability, person] : *owner_rows) owners[liability].push_back(person);
            return query_all(
                c, kListLiabilitiesSql, [&](const Row& row) { return liability_with_owners_from_row(row, owners); },
                household_id);
        });
    });
}

Result<std::vector<LiabilityValuation>> list_valuations(Executor executor, const EntityId& liability) {
    const std::string liability_id = liability.to_string();
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) -> Result<std::vector<LiabilityValuation>> {
            // The caller gives only the liability, while `get_on` also wants the household, so
            // that is looked up first. Both lookups and the valuation query share one consistent
            // read, and a liability that is absent is an error here, not an empty list.
            auto household = query_optional(
                c, kLiabilityHouseholdSql, [](const Row& row) { return decode_id_column(row, "household_id"); },
                liability_id);
            if (!household) return fail(std::move(household.error()));
            if (!*household) return fail(ApplicationError::Kind::LiabilityNotFound);
            auto found = get_on(c, (*household)->to_string(), liability_id);
            if (!found) return fail(std::move(found.error()));
            if (!*found) return fail(ApplicationError::Kind::LiabilityNotFound);
            const Liability& owner = **found;
            return query_all(
                c, kValuationsSql, [&](const Row& row) { return liability_valuation_from_row(row, owner); },
                liability_id);
        });
    });
}

Result<std::vector<LiabilityValuation>> household_valuations(Executor executor, const EntityId& household) {
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) -> Result<std::vector<LiabilityValuation>> {
            // Passing `c` runs the nested call on the connection already in use, inside this
            // consistent read, so the valuations queried below match the liabilities just loaded.
            auto liabilities = list_liabilities(c, household);
            if (!liabilities) return fail(std::move(liabilities.error()));
            std::unordered_map<EntityId, const Liability*> by_id;
            by_id.reserve(liabilities->size());
            // The map points into the vector, so `liabilities` must not be changed or moved before
            // the query below is done.
            for (const Liability& liability : *liabilities) by_id.emplace(liability.id(), &liability);
            return query_all(
                c, kHouseholdValuationsSql, [&](const Row& row) { return latest_valuation_from_row(row, by_id); },
                household.to_string());
        });
    });
}

// Reads the latest valuation up to `as_of`, or the latest of all without a date. The query covers
// the whole household while the map holds only the given liabilities. The span must therefore
// include every liability of the household that the query can return a valuation for; one left out
// makes the call fail instead of being skipped.
Result<std::vector<LiabilityValuation>> latest_valuation(Executor executor, std::span<const Liability> liabilities,
                                                         std::optional<CalendarDate> as_of) {
    // An empty span has no first element to take the household from, so it is answered without a
    // query.
    if (liabilities.empty()) return std::vector<LiabilityValuation>{};
    const std::string household = liabilities.front().household_id().to_string();
    const std::optional<std::string> date = optional_date_text(as_of);
    std::unordered_map<EntityId, const Liability*> by_id;
    by_id.reserve(liabilities.size());
    for (const Liability& liability : liabilities) by_id.emplace(liability.id(), &liability);
    return executor.run([&](Connection& connection) {
        return query_all(
            connection, kLatestValuationsSql, [&](const Row& row) { return latest_valuation_from_row(row, by_id); },
            household, date, date, date, date);
    });
}

// Deletes the liability with its owners, valuations and mortgage details in one atomic write. When
// the details link a payment rule, the caller must pass that rule already deactivated, and it is
// saved in the same write.
Result<void> delete_liability(Executor executor, const EntityId& household, const EntityId& liability,
                              const std::optional<ClosingRule>& closing_rule) {
    const std::string household_id = household.to_string();
    const std::string liability_id = liability.to_string();
    return executor.run([&](Connection& connection) {
        return write_atomically(connection, [&](Connection& c) -> Result<void> {
            auto link = query_optional(c, kDeletionLinkSql, deletion_link_from_row, liability_id, household_id);
            if (!link) return fail(std::move(link.error()));
            if (!*link) return fail(ApplicationError::Kind::LiabilityNotFound);
            const auto& stored_rule = (*link)->recurring_rule_id;
            // The link is read again inside the write and compared with the caller's rule, so a
            // rule linked or unlinked since the caller prepared the deletion is refused before
            // anything is changed.
            if (!closing_rule_fits(stored_rule, closing_rule, household)) {
                return fail(ApplicationError::Kind::InvalidMortgageDeletion);
            }
            if (stored_rule) {
                // The rule stays, inactive: its revisions and postings are history.
                auto closed =
                    recurring_rule_repository::update_rule(Executor{c}, closing_rule->rule, closing_rule->change_date);
                if (!closed) return closed;
            }
            // Dependent rows go before the liability they refer to. These statements filter by
            // liability id alone; the household was already confirmed by the link query, which
            // returns no row for another household.
            for (const std::string_view sql : {kDeleteOwnersOfSql, kDeleteValuationsSql, kDeleteDetailsSql}) {
                auto deleted = execute(c, sql, liability_id);
                if (!deleted) return fail(std::move(deleted.error()));
            }
            auto deleted = execute(c, kDeleteLiabilitySql, liability_id, household_id);
            if (!deleted) return fail(std::move(deleted.error()));
            // Anything but exactly one deleted row is an error, so the call cannot report success
            // when the liability itself was not removed.
            if (*deleted != 1) return fail(ApplicationError::Kind::LiabilityNotFound);
            return {};
        });
    });
}

// Adds one valuation and refuses a second one for the same liability and day. The date is looked
// up before the insert, so the caller gets a distinct error kind for a taken date rather than a
// general database failure. An existing valuation is never overwritten here.
Result<void> insert_valuation(Executor executor, const domain::LiabilityValuation& valuation) {
    constexpr std::string_view sql =
        "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
        "VALUES (?1, ?2, ?3, ?4, ?5)";
    // One outstanding amount a day: the editor sends the user to another date.
    constexpr std::string_view taken_sql =
        "SELECT EXISTS (SELECT 1 FROM liability_valuations WHERE liability_id = ?1 AND valuation_date = ?2)";
    return executor.run([&](Connection& connection) -> Result<void> {
        auto taken = query_exists(connection, taken_sql, valuation.liability_id().to_string(),
                                  stored_date_text(valuation.valuation_date()));
        if (!taken) return fail(std::move(taken.error()));
        if (*taken) return fail(ApplicationError::Kind::LiabilityValuationDateTaken);
        auto inserted = execute(connection, sql, valuation.id().to_string(), valuation.liability_id().to_string(),
                                stored_date_text(valuation.valuation_date()), valuation.outstanding().amount_minor,
                                valuation.outstanding().currency.code());
        if (!inserted) return fail(std::move(inserted.error()));
        return {};
    });
}

}  // namespace quillmoor::storage::liability_repository
