#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"

// Where a planned transaction comes from: one occurrence of a recurring rule
// ("linked") or entered on its own ("independent"). A planned transaction without
// a `planned_provenance` row has an unknown provenance; every write records an
// audit row in `planned_provenance_audit`.
namespace quillmoor::storage::transaction_repository {

class PlannedProvenance {
public:
    // Nothing is known; never written.
    struct Unknown {
        friend bool operator==(const Unknown&, const Unknown&) = default;
    };
    // Stored "independent", with no rule and no date.
    struct Independent {
        friend bool operator==(const Independent&, const Independent&) = default;
    };
    // Stored "linked" with the rule and the occurrence date.
    struct Linked {
        domain::EntityId recurring_rule_id;
        domain::CalendarDate occurrence_date;
        friend bool operator==(const Linked&, const Linked&) = default;
    };
    using Value = std::variant<Unknown, Independent, Linked>;

    PlannedProvenance() noexcept = default;
    PlannedProvenance(Unknown) noexcept {}                            // NOLINT: implicit on purpose
    PlannedProvenance(Independent value) noexcept : value_(value) {}  // NOLINT: implicit on purpose
    PlannedProvenance(Linked value) noexcept : value_(value) {}       // NOLINT: implicit on purpose

    [[nodiscard]] static PlannedProvenance unknown() noexcept { return Unknown{}; }
    [[nodiscard]] static PlannedProvenance independent() noexcept { return Independent{}; }
    [[nodiscard]] static PlannedProvenance linked(domain::EntityId recurring_rule_id,
                                                  domain::CalendarDate occurrence_date) noexcept {
        return Linked{recurring_rule_id, occurrence_date};
    }

    [[nodiscard]] bool is_unknown() const noexcept { return std::holds_alternative<Unknown>(value_); }
    [[nodiscard]] bool is_independent() const noexcept { return std::holds_alternative<Independent>(value_); }
    // The rule and date when linked, else null.
    [[nodiscard]] const Linked* linked_occurrence() const noexcept { return std::get_if<Linked>(&value_); }
    [[nodiscard]] const Value& value() const noexcept { return value_; }

    // "independent" or "linked"; none for unknown, which has no stored form.
    [[nodiscard]] std::optional<std::string_view> stored_text() const noexcept;

    friend bool operator==(const PlannedProvenance&, const PlannedProvenance&) = default;

private:
    Value value_{Unknown{}};
};

using PlannedProvenanceMap = std::map<domain::EntityId, PlannedProvenance>;

// First provenance of a planned transaction that has no row yet, written on the
// caller's open transaction, which the caller commits or abandons; this never
// begins, commits or rolls back. Unknown is InvalidPlannedProvenance before any
// statement; a refused provenance row (schema rule, existing row, any failure) is
// InvalidPlannedProvenance; a refused audit row is Repository. A connection that
// is not inside a transaction is Repository: the two rows must share one commit.
[[nodiscard]] Result<void> record_planned_provenance(Connection& transaction, const domain::EntityId& transaction_id,
                                                     const PlannedProvenance& provenance);
[[nodiscard]] inline Result<void> record_planned_provenance(const TransactionGuard& transaction,
                                                            const domain::EntityId& transaction_id,
                                                            const PlannedProvenance& provenance) {
    return record_planned_provenance(transaction.connection(), transaction_id, provenance);
}

// Sets or replaces the provenance of a stored planned standard transaction or
// transfer of the household, with one audit row per effective change; the same
// provenance again writes nothing. Runs in its own write transaction, or in the
// caller's when the executor's connection is already inside one.
// InvalidPlannedProvenance: unknown, no such planned transaction in the household,
// or a refused upsert (occurrence taken or posted, rule of another household).
[[nodiscard]] Result<void> set_planned_provenance(Executor executor, const domain::EntityId& household_id,
                                                  const domain::EntityId& transaction_id,
                                                  const PlannedProvenance& provenance);

// The provenance rows of the household's transactions that are not cancelled.
// Transactions without a row are absent. One row that does not decode fails the
// whole read with Repository.
[[nodiscard]] Result<PlannedProvenanceMap> list_planned_provenance(Executor executor,
                                                                   const domain::EntityId& household_id);

// True when a transaction of the household (cancelled ones included) other than
// `excluded_transaction_id` is linked to the rule's occurrence on that date.
[[nodiscard]] Result<bool> occurrence_linked_elsewhere(Executor executor, const domain::EntityId& household_id,
                                                       const domain::EntityId& recurring_rule_id,
                                                       domain::CalendarDate occurrence_date,
                                                       const std::optional<domain::EntityId>& excluded_transaction_id);

// Decodes the columns transaction_id, provenance and, for "linked",
// recurring_rule_id and occurrence_date (both required then). Any other
// provenance text or an undecodable column is Repository.
[[nodiscard]] Result<std::pair<domain::EntityId, PlannedProvenance>> planned_provenance_from_row(const Row& row);

}  // namespace quillmoor::storage::transaction_repository
