/*
 * Writes recurring rules and turns their stored rows back into domain objects. A rule is stored
 * twice: its current values in recurring_rules and its dated revisions in
 * recurring_rule_revisions. Creating one inserts the rule row and a first revision, a change
 * replaces the revisions from its day on and then updates the rule row, and a removal deletes,
 * deactivates or archives depending on what refers to the rule. Writes of several statements run
 * inside write_atomically, so a failed step leaves nothing half written. The row decoders also
 * serve the queries that list rules, revisions and postings.
 */
#include "quillmoor/storage/recurring_rule_repository.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::storage::recurring_rule_repository {

using application::ApplicationError;
using domain::CalendarDate;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using domain::RecurringFrequency;
using domain::RecurringRule;
using domain::RecurringRuleKind;

namespace {

// An empty date stays empty, so the column is stored without a value; decode_rule reads end_date
// back as optional in the same way.
std::optional<std::string> optional_date_text(const std::optional<CalendarDate>& date) {
    if (!date) return std::nullopt;
    return stored_date_text(*date);
}

// A rule row or a revision row: the same columns, but the rule's id is read
// from `id_column`.
Result<RecurringRule> decode_rule(const Row& row, std::string_view id_column) {
    // Every column is read and parsed before the domain sees any value, so an
    // unreadable column is Repository whatever the others hold.
    auto id = decode_id_column(row, id_column);
    if (!id) return fail(id.error());
    auto household_id = decode_id_column(row, "household_id");
    if (!household_id) return fail(household_id.error());
    auto account_id = decode_id_column(row, "account_id");
    if (!account_id) return fail(account_id.error());
    auto label = row.text("label");
    if (!label) return fail(repository_error(label.error()));
    auto amount_minor = row.int64("amount_minor");
    if (!amount_minor) return fail(repository_error(amount_minor.error()));
    auto currency_text = row.text("currency_code");
    if (!currency_text) return fail(repository_error(currency_text.error()));
    auto category_text = row.optional_text("category_id");
    if (!category_text) return fail(repository_error(category_text.error()));
    auto frequency_text = row.text("frequency");
    if (!frequency_text) return fail(repository_error(frequency_text.error()));
    auto start_text = row.text("start_date");
    if (!start_text) return fail(repository_error(start_text.error()));
    auto end_text = row.optional_text("end_date");
    if (!end_text) return fail(repository_error(end_text.error()));
    auto active = decode_flag_column(row, "active");
    if (!active) return fail(std::move(active.error()));

    std::optional<EntityId> category_id;
    // Two layers: the outer result is known to hold by now, the inner optional says whether the
    // column had a value, hence the double dereference.
    if (*category_text) {
        auto parsed = parse_entity_id(std::move(**category_text));
        if (!parsed) return fail(parsed.error());
        category_id = *parsed;
    }
    auto start_date = parse_stored_date(std::move(*start_text));
    if (!start_date) return fail(start_date.error());
    std::optional<CalendarDate> end_date;
    if (*end_text) {
        auto parsed = parse_stored_date(std::move(**end_text));
        if (!parsed) return fail(parsed.error());
        end_date = *parsed;
    }
    const auto frequency = RecurringFrequency::parse(*frequency_text);
    if (!frequency) return fail(ApplicationError::Kind::Repository);
    // A stored code that is no currency is unreadable data, not a user's input.
    auto currency = domain::Currency::parse(*currency_text);
    if (!currency) return fail(ApplicationError::Kind::Repository);

    // from_row takes no kind, so a transfer is first built like a standard rule and gets its kind
    // and destination at the very end, once the conditions below hold. A combination of values
    // that from_row refuses comes back with its own error, unlike an unreadable code, which is
    // Repository.
    auto rule =
        RecurringRule::from_row(*id, *household_id, *account_id, *label, Money{std::move(*currency), *amount_minor},
                                category_id, *frequency, *start_date, end_date, *active);
    if (!rule) return fail(rule.error());

    auto kind_text = row.text("rule_kind");
    if (!kind_text) return fail(repository_error(kind_text.error()));
    auto destination_text = row.optional_text("destination_account_id");
    if (!destination_text) return fail(repository_error(destination_text.error()));
    const auto kind = RecurringRuleKind::parse(*kind_text);
    if (!kind) return fail(ApplicationError::Kind::Repository);
    // Kind and destination must agree in both directions: a standard rule with a destination
    // account is as unreadable as a transfer without one.
    if (*kind == RecurringRuleKind::Standard) {
        if (*destination_text) return fail(ApplicationError::Kind::Repository);
        return std::move(*rule);
    }
    if (!*destination_text) return fail(ApplicationError::Kind::Repository);
    auto destination = parse_entity_id(std::move(**destination_text));
    if (!destination) return fail(destination.error());
    // The remaining conditions of a transfer, each with its own domain error: the two accounts
    // differ, the amount is not negative, and no category is set. An amount of -500 gives
    // InvalidTransferAmount, while 0 passes this check.
    if (*destination == rule->account_id()) return fail(DomainError{DomainError::Kind::SameTransferAccount});
    if (rule->amount().amount_minor < 0) return fail(DomainError{DomainError::Kind::InvalidTransferAmount});
    if (rule->category_id()) return fail(DomainError{DomainError::Kind::TransactionKindMismatch});
    return rule->with_stored_kind(RecurringRuleKind::transfer(*destination));
}

// `active` is passed apart from the rule so that a removal can store the
// rule's values as inactive whatever flag it was handed.
Result<void> write_revision(Connection& connection, const RecurringRule& rule, CalendarDate effective_from,
                            bool active) {
    // The revision gets a fresh id on each call, so writing one for a day that already has a
    // revision does not overwrite the older row; write_change deletes first for that reason. The
    // household is not stored here: readers reach it by joining recurring_rules.
    const auto& kind = rule.rule_kind();
    // Values are bound by position and must follow the column list. schedule_start_date keeps the
    // rule's own start beside effective_from: a rule that starts on 31 January and is changed from
    // 1 March stores 1 March as effective_from and 31 January as its schedule start, so the change
    // does not move the start.
    auto written = execute(
        connection,
        "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id, "
        "destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active, "
        "schedule_start_date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        EntityId::generate().to_string(), rule.id().to_string(), stored_date_text(effective_from), kind.as_str(),
        rule.account_id().to_string(), optional_id_text(kind.destination_account_id()), rule.label(),
        rule.amount().amount_minor, rule.amount().currency.code(), optional_id_text(rule.category_id()),
        rule.frequency().as_str(), optional_date_text(rule.end_date()), active, stored_date_text(rule.start_date()));
    if (!written) return fail(written.error());
    return {};
}

// Call it inside a transaction: it writes two tables, and a failure on the second must undo the
// first. The rule row goes in first because the revision refers to it by recurring_rule_id.
Result<void> write_rule(Connection& connection, const RecurringRule& rule, CalendarDate effective_from) {
    const auto& kind = rule.rule_kind();
    auto written =
        execute(connection,
                "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
                "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                rule.id().to_string(), rule.household_id().to_string(), rule.account_id().to_string(), rule.label(),
                rule.amount().amount_minor, rule.amount().currency.code(), optional_id_text(rule.category_id()),
                rule.frequency().as_str(), stored_date_text(rule.start_date()), optional_date_text(rule.end_date()),
                rule.active(), kind.as_str(), optional_id_text(kind.destination_account_id()));
    if (!written) return fail(written.error());
    return write_revision(connection, rule, effective_from, rule.active());
}

// Makes the handed values hold from change_day on, while earlier revisions stay as history. With
// revisions from 1 January, 1 March and 1 June, a change on 1 March leaves 1 January and one new 1
// March row. A change day before all of them leaves just the new row.
Result<void> write_change(Connection& connection, const RecurringRule& rule, CalendarDate change_day, bool active) {
    const std::string rule_id = rule.id().to_string();
    // Not limited to the household: the UPDATE below is, and its failure rolls
    // these back with the transaction.
    auto cleared =
        execute(connection, "DELETE FROM recurring_rule_revisions WHERE recurring_rule_id = ? AND effective_from >= ?",
                rule_id, stored_date_text(change_day));
    if (!cleared) return fail(cleared.error());
    // Has to follow the delete, whose >= would otherwise take the new row as well.
    if (auto revision = write_revision(connection, rule, change_day, active); !revision) return revision;

    const auto& kind = rule.rule_kind();
    auto updated = execute(
        connection,
        "UPDATE recurring_rules SET rule_kind=?, destination_account_id=?, account_id=?, label=?, amount_minor=?, "
        "currency_code=?, category_id=?, frequency=?, start_date=?, end_date=?, active=? "
        "WHERE id=? AND household_id=?",
        kind.as_str(), optional_id_text(kind.destination_account_id()), rule.account_id().to_string(), rule.label(),
        rule.amount().amount_minor, rule.amount().currency.code(), optional_id_text(rule.category_id()),
        rule.frequency().as_str(), stored_date_text(rule.start_date()), optional_date_text(rule.end_date()), active,
        rule_id, rule.household_id().to_string());
    if (!updated) return fail(updated.error());
    // The statement itself succeeds when it matches no row, so the count is what reveals an
    // unknown id or another household's rule.
    if (*updated != 1) return fail(ApplicationError::Kind::RecurringRuleNotFound);
    return {};
}

// Picks the outcome from two facts: whether a mortgage uses the rule and whether recorded history
// refers to it. Neither gives Deleted, a mortgage gives Deactivated with or without history, and
// history alone gives Archived. A rule with one row in recurring_postings is archived, for
// example, but the same rule with a mortgage_details row as well is deactivated.
Result<RuleRemovalOutcome> remove(Connection& connection, const RecurringRule& rule,
                                  std::optional<CalendarDate> deactivation_day) {
    const std::string rule_id = rule.id().to_string();
    const std::string household_id = rule.household_id().to_string();

    // The household is checked before anything else because the mortgage and history lookups go by
    // rule id alone, and the DELETE and the flag updates below do not look at how many rows they
    // touched.
    auto count = query_scalar<std::int64_t>(
        connection, "SELECT COUNT(*) AS n FROM recurring_rules WHERE id = ? AND household_id = ?", rule_id,
        household_id);
    if (!count) return fail(count.error());
    if (*count != 1) return fail(ApplicationError::Kind::RecurringRuleNotFound);

    auto mortgage = query_exists(
        connection, "SELECT EXISTS (SELECT 1 FROM mortgage_details WHERE recurring_rule_id = ?) AS found", rule_id);
    if (!mortgage) return fail(mortgage.error());
    // One argument serves all three lookups through ?1. A single row in one of these tables is
    // enough to keep the rule from being deleted.
    auto history = query_exists(connection,
                                "SELECT EXISTS (SELECT 1 FROM recurring_postings WHERE recurring_rule_id = ?1)\n"
                                "OR EXISTS (SELECT 1 FROM planned_provenance WHERE recurring_rule_id = ?1)\n"
                                "OR EXISTS (SELECT 1 FROM recurring_standard_corrections WHERE recurring_rule_id = ?1) "
                                "AS found",
                                rule_id);
    if (!history) return fail(history.error());

    if (!*mortgage && !*history) {
        // The revisions go with the rule (ON DELETE CASCADE).
        auto deleted =
            execute(connection, "DELETE FROM recurring_rules WHERE id = ? AND household_id = ?", rule_id, household_id);
        if (!deleted) return fail(deleted.error());
        return RuleRemovalOutcome::Deleted;
    }

    // The branches differ in what they write. With a day, write_change stores the handed values
    // and an inactive revision from that day on. Without one, just the active flag of the rule row
    // changes and the revisions stay as they are.
    if (deactivation_day) {
        // Stored inactive whatever the handed rule says: a removed rule must not
        // keep producing occurrences from the new revision on.
        if (auto changed = write_change(connection, rule, *deactivation_day, false); !changed) {
            return fail(changed.error());
        }
    } else {
        auto deactivated =
            execute(connection, "UPDATE recurring_rules SET active = 0 WHERE id = ? AND household_id = ?", rule_id,
                    household_id);
        if (!deactivated) return fail(deactivated.error());
    }
    // A rule tied to a mortgage ends here with its archived flag untouched, so this removal does
    // not hide it from list_rules.
    if (*mortgage) return RuleRemovalOutcome::Deactivated;

    // archived = 1 takes the rule out of list_rules, while its row and revisions remain for the
    // history that refers to them. active = 0 repeats what both branches above already stored.
    auto archived =
        execute(connection, "UPDATE recurring_rules SET archived = 1, active = 0 WHERE id = ? AND household_id = ?",
                rule_id, household_id);
    if (!archived) return fail(archived.error());
    return RuleRemovalOutcome::Archived;
}

}  // namespace

// In recurring_rules the rule's id is in the id column; a revision query has to supply it as
// logical_id instead.
Result<RecurringRule> recurring_rule_from_row(const Row& row) { return decode_rule(row, "id"); }

// Depends on two aliases in the query: revision_effective_from for the day the revision begins,
// which is apart from the rule's start_date, and logical_id for the rule the revision belongs to.
Result<EffectiveRule> effective_rule_from_row(const Row& row) {
    auto effective_from = decode_date_column(row, "revision_effective_from");
    if (!effective_from) return fail(effective_from.error());
    auto rule = decode_rule(row, "logical_id");
    if (!rule) return fail(rule.error());
    return EffectiveRule{std::move(*rule), *effective_from};
}

// Reads nothing but the rule id and the occurrence date, so a statement that selects these two
// under these names can use it whatever else it returns.
Result<PostedOccurrence> posted_occurrence_from_row(const Row& row) {
    auto rule_id = decode_id_column(row, "recurring_rule_id");
    if (!rule_id) return fail(rule_id.error());
    auto occurrence_date = decode_date_column(row, "occurrence_date");
    if (!occurrence_date) return fail(occurrence_date.error());
    return PostedOccurrence{*rule_id, *occurrence_date};
}

// Adds a revision alone: the rule row keeps its values, and revisions from the same day on are not
// removed. It is a single INSERT, so it runs without write_atomically.
Result<void> insert_revision(Executor executor, const RecurringRule& rule, CalendarDate effective_from) {
    return executor.run(
        [&](Connection& connection) { return write_revision(connection, rule, effective_from, rule.active()); });
}

Result<void> insert_rule(Executor executor, const RecurringRule& rule, CalendarDate effective_from) {
    return executor.run([&](Connection& connection) {
        return write_atomically(connection, [&](Connection& open) { return write_rule(open, rule, effective_from); });
    });
}

// Stores the rule's own active flag, unlike a removal, which passes false to write_change.
Result<void> update_rule(Executor executor, const RecurringRule& rule, CalendarDate change_day) {
    return executor.run([&](Connection& connection) {
        return write_atomically(connection,
                                [&](Connection& open) { return write_change(open, rule, change_day, rule.active()); });
    });
}

// The first revision takes effect on the start date, so no day of the schedule lies before it.
Result<void> create_rule(const Database& database, const RecurringRule& rule) {
    return insert_rule(database, rule, rule.start_date());
}

Result<void> save_rule_change(const Database& database, const RecurringRule& rule, CalendarDate change_day) {
    return update_rule(database, rule, change_day);
}

// The lookups and the writes they lead to share one write_atomically call, so a failure after the
// deactivation undoes that too.
Result<RuleRemovalOutcome> delete_or_archive_rule(Executor executor, const RecurringRule& rule,
                                                  std::optional<CalendarDate> deactivation_day) {
    return executor.run([&](Connection& connection) {
        return write_atomically(connection, [&](Connection& open) { return remove(open, rule, deactivation_day); });
    });
}

}  // namespace quillmoor::storage::recurring_rule_repository
