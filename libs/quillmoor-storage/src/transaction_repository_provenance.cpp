/*
 * Keeps one row per transaction saying whether a planned transaction stands alone or is linked to
 * an occurrence of a recurring rule. Both write paths turn the domain value into its column texts,
 * write the row and then add an audit entry on the same connection, so the two commit together.
 * One path runs inside a transaction the caller already holds, the other opens its own and also
 * replaces earlier answers. Unknown has no stored form: writers refuse it, and on the reading side
 * a missing row stands for it.
 */
#include "quillmoor/storage/transaction_repository_provenance.hpp"

#include <string>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::storage::transaction_repository {

using application::ApplicationError;
using domain::EntityId;

namespace {

// The values a known provenance is stored with: its text, then the rule and the
// date, both absent for an independent one.
struct StoredProvenance {
    // These texts are shared with stored_text, planned_provenance_from_row and the 'linked'
    // literal in occurrence_linked_elsewhere, so a new or renamed value has to change in all of
    // them.
    std::string provenance;
    std::optional<std::string> recurring_rule_id;
    std::optional<std::string> occurrence_date;

    // Memberwise equality lets set_on recognise a repeated request. Two independent values are
    // equal because both of their optionals are empty.
    friend bool operator==(const StoredProvenance&, const StoredProvenance&) = default;
};

// Needs a known provenance, because the text is dereferenced unchecked. Both public writers turn
// unknown away before they call this.
StoredProvenance stored_form(const PlannedProvenance& provenance) {
    StoredProvenance out{std::string{*provenance.stored_text()}, std::nullopt, std::nullopt};
    if (const auto* link = provenance.linked_occurrence()) {
        out.recurring_rule_id = link->recurring_rule_id.to_string();
        out.occurrence_date = stored_date_text(link->occurrence_date);
    }
    return out;
}

// Has no conflict clause. The upsert below needs transaction_id to be unique, so a second insert
// for the same transaction fails here instead of overwriting the first.
constexpr std::string_view kInsertProvenance =
    "INSERT INTO planned_provenance (transaction_id,provenance,recurring_rule_id,occurrence_date) VALUES (?,?,?,?)";
// Replacing a row also renews resolved_at. The first insert does not name that column and leaves
// its value to the schema.
constexpr std::string_view kUpsertProvenance =
    "INSERT INTO planned_provenance (transaction_id,provenance,recurring_rule_id,occurrence_date) VALUES (?,?,?,?) "
    "ON CONFLICT(transaction_id) DO UPDATE SET provenance=excluded.provenance, "
    "recurring_rule_id=excluded.recurring_rule_id, occurrence_date=excluded.occurrence_date, "
    "resolved_at=CURRENT_TIMESTAMP";
// The rule and date are those of the new provenance. Of the old one only the text is kept, so
// moving a link from one rule to another is recorded as "linked" to "linked" with the new rule's
// id.
constexpr std::string_view kInsertAudit =
    "INSERT INTO planned_provenance_audit "
    "(id,transaction_id,old_provenance,new_provenance,recurring_rule_id,occurrence_date) VALUES (?,?,?,?,?,?)";

// A provenance row the schema refuses conflicts with another resolution; the disk's own
// refusals stay what they are, so the screen can say so.
ApplicationError provenance_refusal(const ApplicationError& error) {
    using Kind = ApplicationError::Kind;
    if (error.kind() == Kind::DiskFull || error.kind() == Kind::DiskFailure) return error;
    return Kind::InvalidPlannedProvenance;
}

// Must run in the transaction that wrote the provenance row, or one could be kept without the
// other. Errors pass through as they are, without provenance_refusal.
Result<void> insert_audit(Connection& connection, const std::string& transaction_id, std::string_view old_provenance,
                          const StoredProvenance& stored) {
    auto inserted = execute(connection, kInsertAudit, EntityId::generate().to_string(), transaction_id, old_provenance,
                            stored.provenance, stored.recurring_rule_id, stored.occurrence_date);
    if (!inserted) return fail(inserted.error());
    return {};
}

Result<std::string> read_status(const Row& row) {
    auto status = row.text("status");
    if (!status) return fail(repository_error(status.error()));
    return std::move(*status);
}

Result<StoredProvenance> read_stored_provenance(const Row& row) {
    auto provenance = row.text("provenance");
    if (!provenance) return fail(repository_error(provenance.error()));
    // Rule and date are read as optional because NULL is the normal value for an independent row.
    // Only a failed read is an error.
    auto rule = row.optional_text("recurring_rule_id");
    if (!rule) return fail(repository_error(rule.error()));
    auto date = row.optional_text("occurrence_date");
    if (!date) return fail(repository_error(date.error()));
    return StoredProvenance{std::move(*provenance), std::move(*rule), std::move(*date)};
}

// The steps after BEGIN, on the connection that holds the write transaction.
Result<void> set_on(Connection& connection, const std::string& household, const std::string& transaction,
                    const StoredProvenance& wanted) {
    // Household and kind are filtered in the query, so a missing transaction, one of another
    // household and one of another kind all come back as no row and get the same refusal.
    auto status = query_optional(connection,
                                 "SELECT status FROM transactions WHERE id=? AND household_id=? "
                                 "AND transaction_kind IN ('standard','transfer')",
                                 read_status, transaction, household);
    if (!status) return fail(std::move(status.error()));
    // The first test guards the dereference in the second. A transaction that has left "planned"
    // can no longer change its provenance here.
    if (!*status || **status != "planned") return fail(ApplicationError::Kind::InvalidPlannedProvenance);

    // Read before the upsert, which would overwrite the old text that the audit needs.
    auto current = query_optional(connection,
                                  "SELECT provenance, recurring_rule_id, occurrence_date FROM planned_provenance "
                                  "WHERE transaction_id=?",
                                  read_stored_provenance, transaction);
    if (!current) return fail(std::move(current.error()));
    // An unchanged provenance leaves the row, its time and the audit as they are.
    if (*current && **current == wanted) return {};

    auto upserted = execute(connection, kUpsertProvenance, transaction, wanted.provenance, wanted.recurring_rule_id,
                            wanted.occurrence_date);
    if (!upserted) return fail(provenance_refusal(upserted.error()));
    // The view points into current, which outlives the call. Going from independent to linked
    // audits "independent" then "linked"; with no earlier row the old value is "unknown".
    return insert_audit(connection, transaction, *current ? std::string_view{(*current)->provenance} : "unknown",
                        wanted);
}

}  // namespace

std::optional<std::string_view> PlannedProvenance::stored_text() const noexcept {
    if (is_independent()) return "independent";
    if (linked_occurrence() != nullptr) return "linked";
    return std::nullopt;
}

// For a transaction that has no provenance row yet. It neither begins nor commits, so after a
// failure the caller must roll back, because the provenance row may already be written when the
// audit fails.
Result<void> record_planned_provenance(Connection& transaction, const EntityId& transaction_id,
                                       const PlannedProvenance& provenance) {
    if (provenance.is_unknown()) return fail(ApplicationError::Kind::InvalidPlannedProvenance);
    // Outside a transaction each row would commit on its own.
    if (transaction.in_autocommit()) return fail(ApplicationError::Kind::Repository);
    const StoredProvenance stored = stored_form(provenance);
    const std::string id = transaction_id.to_string();
    auto inserted = execute(transaction, kInsertProvenance, id, stored.provenance, stored.recurring_rule_id,
                            stored.occurrence_date);
    if (!inserted) return fail(provenance_refusal(inserted.error()));
    // The plain insert succeeded, so no row existed before and the old value can be given as
    // "unknown" without a query.
    return insert_audit(transaction, id, "unknown", stored);
}

// Unknown is refused here too, so a provenance once recorded can be switched between independent
// and linked but not withdrawn.
Result<void> set_planned_provenance(Executor executor, const EntityId& household_id, const EntityId& transaction_id,
                                    const PlannedProvenance& provenance) {
    if (provenance.is_unknown()) return fail(ApplicationError::Kind::InvalidPlannedProvenance);
    const StoredProvenance wanted = stored_form(provenance);
    const std::string household = household_id.to_string();
    const std::string transaction = transaction_id.to_string();
    return executor.write_atomically(
        [&](Connection& connection) { return set_on(connection, household, transaction, wanted); });
}

// Returns the transaction id with its provenance, so the query has to select all four columns
// under these names.
Result<std::pair<EntityId, PlannedProvenance>> planned_provenance_from_row(const Row& row) {
    auto transaction_id = decode_id_column(row, "transaction_id");
    if (!transaction_id) return fail(std::move(transaction_id.error()));
    auto provenance = row.text("provenance");
    if (!provenance) return fail(repository_error(provenance.error()));
    // Returns before the rule and date are looked at, since they are NULL for an independent row
    // and the required decoders below are meant for linked ones.
    if (*provenance == "independent") return std::pair{*transaction_id, PlannedProvenance::independent()};
    // Any other text is a storage error rather than being read as unknown.
    if (*provenance != "linked") return fail(ApplicationError::Kind::Repository);
    auto rule = decode_id_column(row, "recurring_rule_id");
    if (!rule) return fail(std::move(rule.error()));
    auto date = decode_date_column(row, "occurrence_date");
    if (!date) return fail(std::move(date.error()));
    return std::pair{*transaction_id, PlannedProvenance::linked(*rule, *date)};
}

// Transactions without a provenance row have no entry in the map, and callers must take a missing
// key as unknown.
Result<PlannedProvenanceMap> list_planned_provenance(Executor executor, const EntityId& household_id) {
    const std::string household = household_id.to_string();
    auto rows = executor.run([&](Connection& connection) {
        return query_all(connection,
                         // The provenance rows first, each transaction looked up: the other order
                         // visits every transaction of the household.
                         "SELECT p.transaction_id, p.provenance, p.recurring_rule_id, p.occurrence_date "
                         "FROM planned_provenance p CROSS JOIN effective_transactions t ON t.id=p.transaction_id "
                         "WHERE t.household_id=?",
                         planned_provenance_from_row, household);
    });
    if (!rows) return fail(std::move(rows.error()));
    PlannedProvenanceMap out;
    for (auto& [id, provenance] : *rows) out.insert_or_assign(id, provenance);
    return out;
}

// Tells whether a transaction of the household, other than the excluded one, is already linked to
// this occurrence. If only T1 is linked to it, excluding T1 gives false, while excluding nothing
// gives true.
Result<bool> occurrence_linked_elsewhere(Executor executor, const EntityId& household_id,
                                         const EntityId& recurring_rule_id, domain::CalendarDate occurrence_date,
                                         const std::optional<EntityId>& excluded_transaction_id) {
    const std::string household = household_id.to_string();
    const std::string rule = recurring_rule_id.to_string();
    const std::string date = stored_date_text(occurrence_date);
    const std::optional<std::string> excluded = optional_id_text(excluded_transaction_id);
    return executor.run([&](Connection& connection) {
        // The excluded id is bound twice. Without the IS NULL arm an empty exclusion would compare
        // against NULL, which is never true in SQL, and no link would be found.
        return query_exists(
            connection,
            "SELECT EXISTS(SELECT 1 FROM planned_provenance p JOIN transactions t ON t.id=p.transaction_id "
            "WHERE t.household_id=? AND p.provenance='linked' AND p.recurring_rule_id=? AND p.occurrence_date=? "
            "AND (? IS NULL OR p.transaction_id<>?)) AS linked",
            household, rule, date, excluded, excluded);
    });
}

}  // namespace quillmoor::storage::transaction_repository
