/*
 * Corrects or cancels a standard transaction that was posted from a recurring rule, and answers
 * the questions asked before doing so. A correction starts from a version, which is the number of
 * corrections already recorded, and is refused if that number or the stored values have moved
 * since the caller loaded them. It writes an audit trail and then updates the splits, the entry
 * and the date. A cancellation only adds a row and leaves the transaction as it is. Both writers
 * take the write lock before their checks and rely on the surrounding transaction to undo a
 * partial write.
 */
#include "quillmoor/storage/transaction_repository_recurring.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::transaction_repository {

using application::ApplicationError;
using domain::EntityId;
using domain::StandardTransaction;
using Kind = ApplicationError::Kind;

namespace {

// Changes no value. SQLite takes the write lock for an UPDATE even when no row matches, so what
// the following checks read cannot be changed by another connection before this transaction ends.
constexpr std::string_view kTakeWriteLock =
    "UPDATE recurring_standard_correction_context SET transaction_id=transaction_id WHERE transaction_id=?";
constexpr std::string_view kCancellationExists =
    "SELECT EXISTS(SELECT 1 FROM recurring_standard_cancellations WHERE transaction_id=?)";
// A second sign of a mortgage payment beside liability_valuation_id. Both writers test the two
// separately.
constexpr std::string_view kMortgageDetailsExist =
    "SELECT EXISTS(SELECT 1 FROM mortgage_payment_details WHERE transaction_id=?)";

// The posting, header and entry of a transaction as the correction reads them,
// each column kept with its own decoding outcome so that the checks run in
// their fixed order.
struct CorrectionRow {
    DecodeResult<std::string> household_id;
    DecodeResult<std::string> transaction_date;
    DecodeResult<std::string> status;
    DecodeResult<std::string> label;
    DecodeResult<std::string> transaction_kind;
    DecodeResult<std::string> entry_id;
    DecodeResult<std::string> account_id;
    DecodeResult<std::int64_t> amount_minor;
    DecodeResult<std::string> currency_code;
    // Two layers: the outer one tells whether the column could be read, the inner one whether it
    // was NULL. A correction needs a successful read of NULL.
    DecodeResult<std::optional<std::string>> liability_valuation_id;
    DecodeResult<std::optional<std::string>> recurring_rule_id;
    DecodeResult<std::optional<std::string>> occurrence_date;
};

// Does not itself fail on a bad column; the error stays in its field. write_correction can then
// report an unreadable compared column as a conflict, and an unreadable rule or occurrence date
// later as a storage error.
Result<CorrectionRow> read_correction_row(const Row& row) {
    return CorrectionRow{
        row.text("household_id"),
        row.text("transaction_date"),
        row.text("status"),
        row.text("label"),
        row.text("transaction_kind"),
        row.text("entry_id"),
        row.text("account_id"),
        row.int64("amount_minor"),
        row.text("currency_code"),
        row.optional_text("liability_valuation_id"),
        row.optional_text("recurring_rule_id"),
        row.optional_text("occurrence_date"),
    };
}

// The same for the cancellation, whose rows are counted before any is decoded.
struct CancellationRow {
    DecodeResult<std::string> recurring_rule_id;
    DecodeResult<std::string> occurrence_date;
    DecodeResult<std::string> transaction_date;
    DecodeResult<std::string> status;
    DecodeResult<std::string> transaction_kind;
    DecodeResult<std::optional<std::string>> liability_valuation_id;
    DecodeResult<std::string> account_id;
    DecodeResult<std::int64_t> amount_minor;
    DecodeResult<std::string> currency_code;
};

// Like read_correction_row, it leaves decoding errors in the fields, so one bad value cannot hide
// how many rows matched.
Result<CancellationRow> read_cancellation_row(const Row& row) {
    return CancellationRow{
        row.text("recurring_rule_id"), row.text("occurrence_date"),
        row.text("transaction_date"),  row.text("status"),
        row.text("transaction_kind"),  row.optional_text("liability_valuation_id"),
        row.text("account_id"),        row.int64("amount_minor"),
        row.text("currency_code"),
    };
}

// An unreadable value counts as different, so callers need no separate error branch.
bool holds(const DecodeResult<std::string>& value, std::string_view expected) {
    return value.has_value() && *value == expected;
}

// The text of a value that must be present; a NULL or unreadable one is Repository.
Result<std::string> required_text(const DecodeResult<std::optional<std::string>>& value) {
    if (!value || !*value) return fail(Kind::Repository);
    return **value;
}

// The field order matters: posted_occurrence_context unpacks this struct by position, and three of
// the fields share a type, so swapping them would still compile.
struct ContextRow {
    DecodeResult<std::string> transaction_kind;
    DecodeResult<std::string> transaction_date;
    DecodeResult<std::optional<std::string>> liability_valuation_id;
    DecodeResult<std::string> account_id;
};

// A split as it stands in the database, with ids left as text. write_correction compares them with
// the text form of the loaded ids.
struct StoredSplit {
    std::string id;
    std::string category_id;
    std::int64_t amount_minor = 0;
    std::string currency_code;
};

// Unlike the two row readers above, this stops at the first unreadable column, because a
// correction cannot go on without every split value.
Result<StoredSplit> read_stored_split(const Row& row) {
    auto id = row.text("id");
    if (!id) return fail(repository_error(id.error()));
    auto category_id = row.text("category_id");
    if (!category_id) return fail(repository_error(category_id.error()));
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto currency = row.text("currency_code");
    if (!currency) return fail(repository_error(currency.error()));
    return StoredSplit{std::move(*id), std::move(*category_id), *amount, std::move(*currency)};
}

// Only amounts and the date may differ between what was loaded and what is written.
bool same_identity(const StandardTransaction& loaded, const StandardTransaction& corrected) {
    // Both sides must be posted. Splits are compared by number alone here; write_correction pairs
    // them one by one once it has the stored rows.
    const auto& l = loaded.header();
    const auto& c = corrected.header();
    return l.id() == c.id() && l.household_id() == c.household_id() &&
           l.status() == domain::TransactionStatus::Posted && c.status() == domain::TransactionStatus::Posted &&
           l.label() == c.label() && loaded.entry().id == corrected.entry().id &&
           loaded.entry().account_id == corrected.entry().account_id &&
           loaded.entry().amount.currency == corrected.entry().amount.currency &&
           loaded.splits().size() == corrected.splits().size();
}

// Checks come first and writes second, in an order that decides which error the caller sees when
// several apply. A failure after the audit insert leaves rows behind on the connection, so this
// must run inside a transaction that is dropped on error.
Result<void> write_correction(Connection& connection, std::int64_t expected_version, const StandardTransaction& loaded,
                              const StandardTransaction& corrected) {
    const std::string transaction_id = loaded.header().id().to_string();
    const std::string entry_id = loaded.entry().id.to_string();
    const std::string account_id = loaded.entry().account_id.to_string();
    const std::string& currency = loaded.entry().amount.currency.code();
    const std::int64_t old_amount = loaded.entry().amount.amount_minor;
    const std::int64_t new_amount = corrected.entry().amount.amount_minor;
    const std::string old_date = stored_date_text(loaded.header().transaction_date());
    const std::string new_date = stored_date_text(corrected.header().transaction_date());

    if (auto locked = execute(connection, kTakeWriteLock, transaction_id); !locked) {
        return fail(std::move(locked.error()));
    }

    // The number of recorded corrections serves as the version, so no separate counter has to be
    // kept in step.
    auto count = query_scalar<std::int64_t>(
        connection, "SELECT COUNT(*) FROM recurring_standard_corrections WHERE transaction_id=?", transaction_id);
    if (!count) return fail(std::move(count.error()));
    // If two editors both loaded version 2, the first writes version 3 and the second finds a
    // count of 3 against its expected 2 and is refused.
    if (*count != expected_version) return fail(Kind::RecurringTransactionConflict);

    auto cancelled = query_exists(connection, kCancellationExists, transaction_id);
    if (!cancelled) return fail(std::move(cancelled.error()));
    if (*cancelled) return fail(Kind::RecurringTransactionAlreadyCancelled);

    auto posted =
        query_optional(connection,
                       "SELECT t.household_id,t.transaction_date,t.status,t.label,t.transaction_kind,e.id AS entry_id,"
                       "e.account_id,e.amount_minor,e.currency_code,p.liability_valuation_id,p.recurring_rule_id,"
                       "p.occurrence_date FROM recurring_postings p JOIN transactions t ON t.id=p.transaction_id "
                       "JOIN transaction_entries e ON e.transaction_id=t.id WHERE t.id=?",
                       read_correction_row, transaction_id);
    if (!posted) return fail(std::move(posted.error()));
    // No row means the transaction does not come from a recurring rule, or lacks its header or
    // entry.
    if (!*posted) return fail(Kind::RecurringTransactionLocked);
    const CorrectionRow& stored = **posted;
    // Compares the stored row with what the caller loaded, which catches edits that did not go
    // through a correction and so did not raise the version. A row that has gained a valuation id
    // counts as changed too.
    const bool unchanged = holds(stored.household_id, loaded.header().household_id().to_string()) &&
                           holds(stored.transaction_date, old_date) && holds(stored.status, "posted") &&
                           holds(stored.label, loaded.header().label()) && holds(stored.transaction_kind, "standard") &&
                           holds(stored.entry_id, entry_id) && holds(stored.account_id, account_id) &&
                           stored.amount_minor.has_value() && *stored.amount_minor == old_amount &&
                           holds(stored.currency_code, currency) && stored.liability_valuation_id.has_value() &&
                           !*stored.liability_valuation_id;
    if (!unchanged) return fail(Kind::RecurringTransactionConflict);

    auto mortgage = query_exists(connection, kMortgageDetailsExist, transaction_id);
    if (!mortgage) return fail(std::move(mortgage.error()));
    if (*mortgage) return fail(Kind::RecurringTransactionLocked);

    // Both the old and the new position matter, so the earlier date is used. Moving from 10 to 5
    // March checks with the 5th, moving from 10 to 20 March checks with the 10th.
    const std::string earlier_date =
        stored_date_text(std::min(loaded.header().transaction_date(), corrected.header().transaction_date()));
    auto reconciled = query_exists(connection, transaction_repository::RECONCILED_SINCE_SQL, account_id, earlier_date);
    if (!reconciled) return fail(std::move(reconciled.error()));
    if (*reconciled) return fail(Kind::RecurringTransactionReconciled);

    auto splits = query_all(
        connection,
        "SELECT id,category_id,amount_minor,currency_code FROM transaction_splits WHERE transaction_entry_id=? "
        "ORDER BY id",
        read_stored_split, entry_id);
    if (!splits) return fail(std::move(splits.error()));
    // Together with the lookup by id in the loop below, equal counts rule out a split added or
    // removed since loading.
    if (splits->size() != loaded.splits().size()) return fail(Kind::RecurringTransactionLocked);

    // Generated once and kept, because the audit row and each of its split rows carry it.
    const std::string correction_id = EntityId::generate().to_string();
    // The first correction finds a count of 0 and is stored as version 1. An overflow is reported
    // as a storage error instead of wrapping.
    const auto version = domain::checked_add<std::int64_t>(*count, 1);
    if (!version) return fail(Kind::Repository);
    // Rule and occurrence date come from the stored posting, not from the caller's objects, and
    // the audit row needs both.
    auto rule_id = required_text(stored.recurring_rule_id);
    if (!rule_id) return fail(std::move(rule_id.error()));
    auto occurrence_date = required_text(stored.occurrence_date);
    if (!occurrence_date) return fail(std::move(occurrence_date.error()));
    // Written before the split audit rows that name its id. Old and new values are both recorded,
    // even when only the amount or only the date changes.
    auto audit = execute(connection,
                         "INSERT INTO recurring_standard_corrections (id,transaction_id,old_amount_minor,"
                         "new_amount_minor,currency_code,corrected_at,old_transaction_date,new_transaction_date,"
                         "recurring_rule_id,occurrence_date,version) VALUES (?,?,?,?,?,CURRENT_TIMESTAMP,?,?,?,?,?)",
                         correction_id, transaction_id, old_amount, new_amount, currency, old_date, new_date, *rule_id,
                         *occurrence_date, *version);
    if (!audit) return fail(std::move(audit.error()));

    // This row is present while the splits, the entry and the date are updated, and the last
    // statement of the function removes it. Updates added to a correction belong between the two.
    auto marker = execute(connection, "INSERT INTO recurring_standard_correction_context (transaction_id) VALUES (?)",
                          transaction_id);
    if (!marker) return fail(std::move(marker.error()));

    // Splits before the entry: the schema checks each split's sign against the
    // entry's stored amount, whose sign the correction keeps.
    for (const StoredSplit& row : *splits) {
        const auto loaded_split = std::ranges::find_if(
            loaded.splits(), [&](const domain::TransactionSplit& split) { return split.id.to_string() == row.id; });
        // A stored split the caller did not load means the caller's picture is out of date, even
        // if the counts agree.
        if (loaded_split == loaded.splits().end()) return fail(Kind::RecurringTransactionLocked);
        if (loaded_split->category_id.to_string() != row.category_id ||
            loaded_split->amount.amount_minor != row.amount_minor ||
            loaded_split->amount.currency.code() != row.currency_code) {
            return fail(Kind::RecurringTransactionLocked);
        }
        // Paired by category and not by id, so the corrected transaction may carry splits with
        // fresh ids. A changed category finds no partner and is refused.
        const auto corrected_split = std::ranges::find_if(
            corrected.splits(),
            [&](const domain::TransactionSplit& split) { return split.category_id == loaded_split->category_id; });
        if (corrected_split == corrected.splits().end()) return fail(Kind::RecurringTransactionLocked);
        const std::int64_t new_split_amount = corrected_split->amount.amount_minor;

        auto split_audit = execute(connection,
                                   "INSERT INTO recurring_standard_correction_splits (correction_id,split_id,"
                                   "old_amount_minor,new_amount_minor) VALUES (?,?,?,?)",
                                   correction_id, row.id, row.amount_minor, new_split_amount);
        if (!split_audit) return fail(std::move(split_audit.error()));
        // The old amount in the condition makes the update apply only to the value just audited.
        // SQLite counts matched rows, so writing the same amount again still gives 1 and a
        // correction of the date alone passes.
        auto split_update =
            execute(connection, "UPDATE transaction_splits SET amount_minor=? WHERE id=? AND amount_minor=?",
                    new_split_amount, row.id, row.amount_minor);
        if (!split_update) return fail(std::move(split_update.error()));
        if (*split_update != 1) return fail(Kind::RecurringTransactionLocked);
    }

    auto entry_update =
        execute(connection, "UPDATE transaction_entries SET amount_minor=? WHERE id=? AND amount_minor=?", new_amount,
                entry_id, old_amount);
    if (!entry_update) return fail(std::move(entry_update.error()));
    // Anything but one updated row means the entry no longer holds the old amount, and the whole
    // correction is refused.
    if (*entry_update != 1) return fail(Kind::RecurringTransactionLocked);

    // Runs even if the date stays the same, and then still matches one row. A miss here is
    // reported as a conflict, whereas the amount updates report locked.
    auto date_update =
        execute(connection, "UPDATE transactions SET transaction_date=? WHERE id=? AND transaction_date=?", new_date,
                transaction_id, old_date);
    if (!date_update) return fail(std::move(date_update.error()));
    if (*date_update != 1) return fail(Kind::RecurringTransactionConflict);

    // Ends the span opened by the marker insert, so a successful correction leaves no context row
    // behind.
    auto closed =
        execute(connection, "DELETE FROM recurring_standard_correction_context WHERE transaction_id=?", transaction_id);
    if (!closed) return fail(std::move(closed.error()));
    return {};
}

// Takes no version and no loaded copy: everything it judges and records is read here, after the
// lock. Entries, splits and the transaction header are not touched, so code that needs to know of
// a cancellation has to look at the cancellation table.
Result<void> write_cancellation(Connection& connection, const std::string& household_id,
                                const std::string& transaction_id) {
    if (auto locked = execute(connection, kTakeWriteLock, transaction_id); !locked) {
        return fail(std::move(locked.error()));
    }

    auto cancelled = query_exists(connection, kCancellationExists, transaction_id);
    if (!cancelled) return fail(std::move(cancelled.error()));
    // Makes a repeated cancellation a distinct error instead of adding a second row.
    if (*cancelled) return fail(Kind::RecurringTransactionAlreadyCancelled);

    // The row count is judged before any column is decoded: a transfer's two
    // entries make it ineligible whatever their values.
    auto rows =
        query_all(connection,
                  "SELECT p.recurring_rule_id,p.occurrence_date,p.liability_valuation_id,t.transaction_date,t.status,"
                  "t.transaction_kind,e.account_id,e.amount_minor,e.currency_code FROM recurring_postings p "
                  "JOIN transactions t ON t.id=p.transaction_id JOIN transaction_entries e ON e.transaction_id=t.id "
                  "WHERE t.id=? AND t.household_id=?",
                  read_cancellation_row, transaction_id, household_id);
    if (!rows) return fail(std::move(rows.error()));
    // No rows ends here as well: the transaction is not a recurring posting, or it belongs to
    // another household.
    if (rows->size() != 1) return fail(Kind::RecurringTransactionLocked);
    const CancellationRow& row = rows->front();
    // Tests only whether the columns could be read. A NULL valuation id is a successful read and
    // passes; whether one is present is judged in the next step.
    if (!row.recurring_rule_id || !row.occurrence_date || !row.transaction_date || !row.status ||
        !row.transaction_kind || !row.liability_valuation_id || !row.account_id || !row.amount_minor ||
        !row.currency_code) {
        return fail(Kind::Repository);
    }
    // The last operand is true when a valuation id is stored, which marks the posting as something
    // other than a plain standard one.
    if (*row.status != "posted" || *row.transaction_kind != "standard" || *row.liability_valuation_id) {
        return fail(Kind::RecurringTransactionLocked);
    }

    auto mortgage = query_exists(connection, kMortgageDetailsExist, transaction_id);
    if (!mortgage) return fail(std::move(mortgage.error()));
    if (*mortgage) return fail(Kind::RecurringTransactionLocked);

    // The date does not move in a cancellation, so the stored date alone is enough, unlike the
    // earlier of two dates in a correction.
    auto reconciled =
        query_exists(connection, transaction_repository::RECONCILED_SINCE_SQL, *row.account_id, *row.transaction_date);
    if (!reconciled) return fail(std::move(reconciled.error()));
    if (*reconciled) return fail(Kind::RecurringTransactionReconciled);

    // Amount and currency are copied from the stored entry, so after a correction the cancellation
    // records the corrected amount and not the one first posted.
    auto inserted = execute(connection,
                            "INSERT INTO recurring_standard_cancellations (id,transaction_id,recurring_rule_id,"
                            "occurrence_date,cancelled_amount_minor,currency_code,cancelled_at) VALUES "
                            "(?,?,?,?,?,?,CURRENT_TIMESTAMP)",
                            EntityId::generate().to_string(), transaction_id, *row.recurring_rule_id,
                            *row.occurrence_date, *row.amount_minor, *row.currency_code);
    if (!inserted) return fail(std::move(inserted.error()));
    return {};
}

}  // namespace

// Looks up the transaction alone, without a household, so a caller that must keep households apart
// has to check that itself.
Result<bool> is_recurring_posting(Executor executor, const EntityId& transaction_id) {
    const std::string id = transaction_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_exists(connection, "SELECT EXISTS(SELECT 1 FROM recurring_postings WHERE transaction_id = ?)", id);
    });
}

// The join limits the answer to the given household: a cancelled transaction of another household
// gives false, the same as one that is not cancelled.
Result<bool> is_cancelled_occurrence(Executor executor, const EntityId& household_id, const EntityId& transaction_id) {
    const std::string household = household_id.to_string();
    const std::string id = transaction_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_exists(connection,
                            "SELECT EXISTS(SELECT 1 FROM recurring_standard_cancellations c JOIN transactions t ON "
                            "t.id=c.transaction_id WHERE c.transaction_id=? AND t.household_id=?)",
                            id, household);
    });
}

// Returns the first state that applies, in a fixed order, so a reconciled mortgage payment is
// reported as Reconciled and not as Mortgage. It only reads, and the writers repeat their own
// checks under the lock.
Result<PostedOccurrenceState> posted_occurrence_context(Executor executor, const EntityId& household_id,
                                                        const EntityId& transaction_id) {
    const std::string household = household_id.to_string();
    const std::string id = transaction_id.to_string();
    return executor.run([&](Connection& connection) -> Result<PostedOccurrenceState> {
        // The join gives one row per entry, and LIMIT 1 keeps the result to a single row.
        auto found = query_optional(
            connection,
            "SELECT t.transaction_kind,t.transaction_date,p.liability_valuation_id,e.account_id FROM "
            "recurring_postings p JOIN transactions t ON t.id=p.transaction_id JOIN transaction_entries e ON "
            "e.transaction_id=t.id WHERE t.household_id=? AND t.id=? LIMIT 1",
            [](const Row& row) -> Result<ContextRow> {
                return ContextRow{row.text("transaction_kind"), row.text("transaction_date"),
                                  row.optional_text("liability_valuation_id"), row.text("account_id")};
            },
            household, id);
        if (!found) return fail(std::move(found.error()));
        // Covers an unknown id and another household's transaction as well as one that no rule
        // posted.
        if (!*found) return PostedOccurrenceState::NotPosted;
        // Bound by position, so the names must follow the field order of ContextRow.
        const auto& [kind, date, valuation, account] = **found;
        if (!kind || !date || !account || !valuation) return fail(Kind::Repository);
        auto reconciled = query_exists(connection, transaction_repository::RECONCILED_SINCE_SQL, *account, *date);
        if (!reconciled) return fail(std::move(reconciled.error()));
        if (*reconciled) return PostedOccurrenceState::Reconciled;
        if (*valuation) return PostedOccurrenceState::Mortgage;
        // Reached only when the account is not reconciled and no valuation id is stored, which
        // leaves the kind to decide.
        return *kind == "standard" ? PostedOccurrenceState::Standard : PostedOccurrenceState::OtherKind;
    });
}

// Supplies the version that correct_recurring_standard expects back. The count is 0 before any
// correction and 2 after two, matching what write_correction counts. Cancellation and
// reconciliation are not tested here, so a version may be returned for a transaction whose
// correction is then refused.
Result<CorrectionVersion> correction_version(Executor executor, const EntityId& household_id,
                                             const EntityId& transaction_id) {
    const std::string household = household_id.to_string();
    const std::string id = transaction_id.to_string();
    auto found = executor.run([&](Connection& connection) {
        return query_optional(
            connection,
            "SELECT p.recurring_rule_id,p.occurrence_date,(SELECT COUNT(*) FROM recurring_standard_corrections c "
            "WHERE c.transaction_id=t.id) AS version FROM recurring_postings p JOIN transactions t ON "
            "t.id=p.transaction_id WHERE t.id=? AND t.household_id=? AND t.status='posted' AND "
            "t.transaction_kind='standard' AND p.liability_valuation_id IS NULL AND NOT EXISTS(SELECT 1 FROM "
            "mortgage_payment_details m WHERE m.transaction_id=t.id)",
            [](const Row& row) -> Result<CorrectionVersion> {
                auto rule = decode_id_column(row, "recurring_rule_id");
                if (!rule) return fail(std::move(rule.error()));
                auto occurrence = decode_date_column(row, "occurrence_date");
                if (!occurrence) return fail(std::move(occurrence.error()));
                auto version = row.int64("version");
                if (!version) return fail(repository_error(version.error()));
                return CorrectionVersion{*rule, *occurrence, *version};
            },
            id, household);
    });
    if (!found) return fail(std::move(found.error()));
    // The query's conditions hold the eligibility rules, so a wrong status, kind or household and
    // a mortgage payment all show up as no row and share this error.
    if (!*found) return fail(Kind::RecurringTransactionLocked);
    return **found;
}

// The caller passes the transaction as it was loaded together with the changed copy; the first is
// the yardstick for spotting edits made in between.
Result<void> correct_recurring_standard(Executor executor, std::int64_t expected_version,
                                        const StandardTransaction& loaded, const StandardTransaction& corrected) {
    // Needs no database access, so it is settled before a write transaction is opened.
    if (!same_identity(loaded, corrected)) return fail(Kind::RecurringTransactionLocked);
    return executor.write_atomically(
        [&](Connection& connection) { return write_correction(connection, expected_version, loaded, corrected); });
}

// The household is part of the lookup inside write_cancellation, so a transaction of another
// household is refused as locked.
Result<void> cancel_recurring_standard(Executor executor, const EntityId& household_id,
                                       const EntityId& transaction_id) {
    const std::string household = household_id.to_string();
    const std::string id = transaction_id.to_string();
    return executor.write_atomically(
        [&](Connection& connection) { return write_cancellation(connection, household, id); });
}

}  // namespace quillmoor::storage::transaction_repository
