/*
 * Reads mortgage payments from the database, and corrects or cancels a posted one while keeping
 * the debt figures in step. Reads turn joined rows into records that carry one currency for all
 * their amounts. Both writes run atomically in the same order: lock the payment's recurring rule,
 * re-read the payment and compare it with what the caller expected, check what the change does to
 * later debts, then write. The row of old figures goes in first, and an adjustment context row is
 * present while the posted figures are changed. A stale or inconsistent request ends in an error
 * before the first data change.
 */
#include "quillmoor/storage/mortgage_payment_repository.hpp"
#include "quillmoor/storage/id_json.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmoor/domain/mortgage.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage {

using application::ApplicationError;
using domain::EntityId;
using domain::Money;
using Kind = ApplicationError::Kind;

namespace {

// Amounts are stored as whole minor units without a currency, so the caller supplies the one
// decoded from the same row.
Result<Money> money_column(const Row& row, std::string_view column, const domain::Currency& currency) {
    auto amount = row.int64(column);
    if (!amount) return fail(repository_error(amount.error()));
    return Money{currency, *amount};
}

}  // namespace

// Decodes column by column and returns the first error, so a record is either complete or not made
// at all.
Result<MortgagePaymentRecord> MortgagePaymentRecord::from_row(const Row& row) {
    // Comes first because each of the six money columns below needs it.
    auto currency = decode_currency_column(row, "currency");
    if (!currency) return fail(std::move(currency.error()));
    auto occurrence_date = decode_date_column(row, "occurrence_date");
    if (!occurrence_date) return fail(std::move(occurrence_date.error()));
    auto transaction_id = decode_id_column(row, "transaction_id");
    if (!transaction_id) return fail(std::move(transaction_id.error()));
    auto liability_id = decode_id_column(row, "liability_id");
    if (!liability_id) return fail(std::move(liability_id.error()));
    auto valuation_id = decode_id_column(row, "liability_valuation_id");
    if (!valuation_id) return fail(std::move(valuation_id.error()));
    auto rule_id = decode_id_column(row, "recurring_rule_id");
    if (!rule_id) return fail(std::move(rule_id.error()));
    auto account_id = decode_id_column(row, "account_id");
    if (!account_id) return fail(std::move(account_id.error()));
    auto liability_name = row.text("liability_name");
    if (!liability_name) return fail(repository_error(liability_name.error()));
    auto label = row.text("label");
    if (!label) return fail(repository_error(label.error()));
    auto opening = money_column(row, "opening_principal_minor", *currency);
    if (!opening) return fail(std::move(opening.error()));
    auto principal = money_column(row, "principal_minor", *currency);
    if (!principal) return fail(std::move(principal.error()));
    auto interest = money_column(row, "interest_minor", *currency);
    if (!interest) return fail(std::move(interest.error()));
    auto insurance = money_column(row, "insurance_minor", *currency);
    if (!insurance) return fail(std::move(insurance.error()));
    auto total = money_column(row, "total_minor", *currency);
    if (!total) return fail(std::move(total.error()));
    auto closing = money_column(row, "closing_principal_minor", *currency);
    if (!closing) return fail(std::move(closing.error()));
    auto version = row.int64("version");
    if (!version) return fail(repository_error(version.error()));
    // The LEFT JOIN gives NULL for a payment that was never classified, hence the optional
    // decoder.
    auto category_id = decode_optional_id_column(row, "category_id");
    if (!category_id) return fail(std::move(category_id.error()));
    return MortgagePaymentRecord{.transaction_id = *transaction_id,
                                 .liability_id = *liability_id,
                                 .liability_valuation_id = *valuation_id,
                                 .recurring_rule_id = *rule_id,
                                 .account_id = *account_id,
                                 .occurrence_date = *occurrence_date,
                                 .liability_name = std::move(*liability_name),
                                 .label = std::move(*label),
                                 .opening_principal = std::move(*opening),
                                 .principal = std::move(*principal),
                                 .interest = std::move(*interest),
                                 .insurance = std::move(*insurance),
                                 .total = std::move(*total),
                                 .closing_principal = std::move(*closing),
                                 .version = *version,
                                 .category_id = *category_id};
}

namespace mortgage_payment_repository {
namespace {

// The payments as the payments view gives them, with what the screens show beside them.
constexpr std::string_view kPaymentColumns =
    "SELECT p.transaction_id,p.liability_id,p.recurring_rule_id,p.occurrence_date,p.opening_principal_minor,"
    "p.principal_minor,p.interest_minor,p.insurance_minor,p.total_minor,p.closing_principal_minor,p.currency,"
    "p.version,r.liability_valuation_id,e.account_id,t.label,l.name AS liability_name,mc.category_id "
    "FROM effective_mortgage_payments p JOIN recurring_postings r ON r.transaction_id=p.transaction_id "
    "JOIN transactions t ON t.id=p.transaction_id JOIN transaction_entries e ON e.transaction_id=t.id "
    "JOIN liabilities l ON l.id=p.liability_id "
    "LEFT JOIN mortgage_payment_categories mc ON mc.transaction_id=p.transaction_id ";
// The shared column text ends in a space, so a WHERE clause can follow directly. The household is
// tested on the transaction row, so the id of another household's payment finds nothing. The
// household is bound before the payment id.
const std::string kPaymentQuery = std::string{kPaymentColumns} + "WHERE t.household_id=? AND p.transaction_id=?";
const std::string kLiabilityPayments =
    std::string{kPaymentColumns} + "WHERE t.household_id=? AND p.liability_id=? ORDER BY p.occurrence_date";
// Sorting by debt first keeps each debt's payments together, oldest first within it.
const std::string kHouseholdPayments =
    std::string{kPaymentColumns} + "WHERE t.household_id=? ORDER BY p.liability_id, p.occurrence_date";
// Asks the cancellations table rather than the payments view, with the household again taken from
// the transaction.
constexpr std::string_view kIsCancelled =
    "SELECT EXISTS(SELECT 1 FROM mortgage_payment_cancellations c JOIN transactions t ON t.id=c.transaction_id "
    "WHERE t.household_id=? AND c.transaction_id=?)";
// The payments among the postings, as the payments view has them (a posting linked to a debt
// valuation, of an effective posted standard transaction with its entry), read straight
// from its tables: the view's chain works out every debt's whole history of valuations,
// which the category needs none of, and each page of a long list would pay for it. The
// postings lead (CROSS JOIN keeps the order): most ids have none, and stop at one look-up.
std::string categories_query(std::string_view postings) {
    // The text passed in must name its postings table r and leave ?2 to the household. The LEFT
    // JOIN keeps payments without a category as rows with NULL, so they can be told from
    // transactions that are no payments, which give no row.
    return "SELECT r.transaction_id,mc.category_id FROM " + std::string{postings} +
           " CROSS JOIN effective_transactions t ON t.id=r.transaction_id "
           "JOIN liability_valuations v ON v.id=r.liability_valuation_id "
           "LEFT JOIN mortgage_payment_categories mc ON mc.transaction_id=r.transaction_id "
           "WHERE r.liability_valuation_id IS NOT NULL AND t.household_id=?2 AND t.status='posted' "
           "AND t.transaction_kind='standard' "
           "AND EXISTS(SELECT 1 FROM transaction_entries e WHERE e.transaction_id=r.transaction_id)";
}
// The ids travel as one JSON array in ?1, so the statement text stays the same however many there
// are.
const std::string kCategories =
    categories_query("json_each(?1) j CROSS JOIN recurring_postings r ON r.transaction_id=j.value");
// Every payment of the household: the postings are few beside the transactions, so a walk
// over the whole list reads them all once per chunk rather than look up each of its rows.
const std::string kEveryCategory = categories_query("recurring_postings r");

// Setting active to itself changes no value, but it is a write, so SQLite gives this transaction
// the write lock before the payment is read. The number of matched rows also tells whether the
// rule exists in this household.
constexpr std::string_view kLockRule =
    "UPDATE recurring_rules SET active=active WHERE id=(SELECT recurring_rule_id FROM recurring_postings "
    "WHERE transaction_id=?) AND household_id=?";
// Lists the debt's valuations from a date onwards, oldest first. A valuation without a posting has
// a NULL transaction_id, which marks it as not made by a payment, and COALESCE gives it a
// principal of 0.
constexpr std::string_view kDebtHistory =
    "SELECT v.id,v.outstanding_minor,p.transaction_id,COALESCE(mp.principal_minor,0) AS principal_minor "
    "FROM effective_liability_valuations v LEFT JOIN recurring_postings p ON p.liability_valuation_id=v.id "
    "LEFT JOIN effective_mortgage_payments mp ON mp.transaction_id=p.transaction_id "
    "WHERE v.liability_id=? AND v.valuation_date>=? ORDER BY v.valuation_date";
constexpr std::string_view kStoredOutstanding =
    "SELECT outstanding_principal_minor FROM mortgage_details WHERE liability_id=? AND recurring_rule_id=?";
// The inner join leaves out valuations without a posting, so this can differ from kLatestDebt when
// a debt was observed after the last payment.
constexpr std::string_view kDebtAfterLatestPayment =
    "SELECT v.outstanding_minor FROM effective_liability_valuations v "
    "JOIN recurring_postings p ON p.liability_valuation_id=v.id WHERE v.liability_id=? "
    "ORDER BY v.valuation_date DESC LIMIT 1";
constexpr std::string_view kLatestDebt =
    "SELECT outstanding_minor FROM effective_liability_valuations WHERE liability_id=? "
    "ORDER BY valuation_date DESC LIMIT 1";
// The old amount is part of the condition, so a row that no longer holds the value just read is
// left alone and counts as no change.
constexpr std::string_view kUpdateOutstanding =
    "UPDATE mortgage_details SET outstanding_principal_minor=? WHERE liability_id=? AND recurring_rule_id=? "
    "AND outstanding_principal_minor=?";

// Existence, household and kind are tested in one query, so a failure of any of them looks the
// same to the caller.
constexpr std::string_view kExpenseCategoryOfHousehold =
    "SELECT EXISTS(SELECT 1 FROM categories WHERE id=? AND household_id=? AND kind='expense')";
constexpr std::string_view kInsertCategoryChange =
    "INSERT INTO mortgage_payment_category_changes(id,transaction_id,old_category_id,new_category_id,changed_at) "
    "VALUES(?,?,?,?,CURRENT_TIMESTAMP)";
// Handles a first classification and a later one alike: the conflict on transaction_id turns the
// insert into an update, so a payment has one current category.
constexpr std::string_view kSetCategory =
    "INSERT INTO mortgage_payment_categories(transaction_id,category_id) VALUES(?,?) "
    "ON CONFLICT(transaction_id) DO UPDATE SET category_id=excluded.category_id";
// Holds the old and new figures side by side, but the opening principal once, because
// check_records refuses a correction that changes it.
constexpr std::string_view kInsertCorrection =
    "INSERT INTO mortgage_payment_corrections (id,transaction_id,version,opening_principal_minor,"
    "old_principal_minor,old_interest_minor,old_insurance_minor,old_total_minor,old_closing_principal_minor,"
    "new_principal_minor,new_interest_minor,new_insurance_minor,new_total_minor,new_closing_principal_minor,"
    "currency_code,corrected_at) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,CURRENT_TIMESTAMP)";
constexpr std::string_view kInsertCancellation =
    "INSERT INTO mortgage_payment_cancellations (id,transaction_id,recurring_rule_id,occurrence_date,liability_id,"
    "opening_principal_minor,principal_minor,interest_minor,insurance_minor,total_minor,closing_principal_minor,"
    "currency_code,cancelled_at) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,CURRENT_TIMESTAMP)";
// This row marks the payment as being adjusted; kCloseAdjustment removes it again at the end of
// the same piece of work.
constexpr std::string_view kOpenAdjustment =
    "INSERT INTO mortgage_payment_adjustment_context(transaction_id) VALUES(?)";
constexpr std::string_view kCloseAdjustment = "DELETE FROM mortgage_payment_adjustment_context WHERE transaction_id=?";
// Naming the old amount makes the update match nothing if the entry does not hold the expected
// total.
constexpr std::string_view kUpdateEntry =
    "UPDATE transaction_entries SET amount_minor=? WHERE transaction_id=? AND account_id=? AND amount_minor=?";

// Shared by the plain read and by both writes, so a caller's record and the one it is compared
// with are built from the same query and decoder. An empty optional means the view has no such
// payment in this household.
Result<std::optional<MortgagePaymentRecord>> read_payment(Connection& connection, const EntityId& household_id,
                                                          const EntityId& transaction_id) {
    return query_optional(connection, kPaymentQuery, MortgagePaymentRecord::from_row, household_id.to_string(),
                          transaction_id.to_string());
}

// The steps that share the caller's transaction make no sense without one.
Result<void> require_transaction(const Connection& connection) {
    // SQLite is in autocommit mode exactly when no explicit transaction is open.
    if (connection.in_autocommit()) return fail(Kind::Repository);
    return {};
}

// Compares what identifies a payment. Amounts, version, category and the two display texts are
// left out, since the first three may change in a correction.
bool same_payment(const MortgagePaymentRecord& a, const MortgagePaymentRecord& b) {
    return a.transaction_id == b.transaction_id && a.liability_id == b.liability_id &&
           a.liability_valuation_id == b.liability_valuation_id && a.recurring_rule_id == b.recurring_rule_id &&
           a.occurrence_date == b.occurrence_date && a.account_id == b.account_id;
}

// The checks on the two records alone, before any statement runs.
Result<void> check_records(const MortgagePaymentRecord& expected, const MortgagePaymentRecord& replacement) {
    if (!same_payment(expected, replacement)) return fail(Kind::MortgagePaymentConflict);
    // Guards the + 1 on the next line, which would overflow a signed integer at the maximum.
    if (expected.version == std::numeric_limits<std::int64_t>::max()) return fail(Kind::MortgagePaymentConflict);
    if (replacement.version != expected.version && replacement.version != expected.version + 1) {
        return fail(Kind::MortgagePaymentConflict);
    }
    const bool amounts_change = replacement.principal != expected.principal ||
                                replacement.interest != expected.interest ||
                                replacement.insurance != expected.insurance;
    // The version must rise exactly when principal, interest or insurance changes. At version 3,
    // interest going from 25000 to 26000 needs version 4, while a change of category alone must
    // stay at 3. save_correction later relies on this and looks at the version alone.
    if (amounts_change != (replacement.version != expected.version)) return fail(Kind::MortgagePaymentConflict);
    if (replacement.opening_principal != expected.opening_principal) return fail(Kind::MortgagePaymentConflict);
    if (replacement.total.currency != expected.total.currency) return fail(Kind::MortgagePaymentConflict);

    // The total has to be the sum of its parts: 60000 principal, 25000 interest and 3000 insurance
    // need a total of 88000. An addition that fails returns its own error before the comparison.
    auto sum = Money::checked_add(replacement.principal, replacement.interest);
    if (sum) sum = Money::checked_add(*sum, replacement.insurance);
    if (!sum) return fail(sum.error());
    if (*sum != replacement.total) return fail(Kind::MortgagePaymentConflict);

    // The closing principal is worked out by the domain type and compared, so the caller's own
    // figure is not taken on its word.
    auto breakdown =
        domain::MortgagePaymentBreakdown::create(replacement.total, replacement.opening_principal, replacement.interest,
                                                 replacement.principal, replacement.insurance);
    if (!breakdown) return fail(breakdown.error());
    if (breakdown->closing_principal() != replacement.closing_principal) return fail(Kind::MortgagePaymentConflict);
    return {};
}

// Checks the new category, writes the change to the history, then replaces the current value. It
// relies on save_correction having compared expected with the stored payment, because the old
// category in the history row is taken from expected.
Result<void> change_category(Connection& connection, const EntityId& household_id,
                             const MortgagePaymentRecord& expected, const MortgagePaymentRecord& replacement) {
    // A stored classification can be replaced, never removed.
    if (!replacement.category_id) return fail(Kind::MortgagePaymentConflict);
    const std::string category = replacement.category_id->to_string();
    const std::string transaction = expected.transaction_id.to_string();
    // Checked before the first insert, so a category of another household, or one that is not an
    // expense, leaves no history row.
    auto allowed = query_exists(connection, kExpenseCategoryOfHousehold, category, household_id.to_string());
    if (!allowed) return fail(std::move(allowed.error()));
    if (!*allowed) return fail(Kind::CategoryNotInHousehold);
    auto audit = execute(connection, kInsertCategoryChange, EntityId::generate().to_string(), transaction,
                         optional_id_text(expected.category_id), category);
    if (!audit) return fail(std::move(audit.error()));
    auto set = execute(connection, kSetCategory, transaction, category);
    if (!set) return fail(std::move(set.error()));
    return {};
}

// The guards of the posted rows check in this order: the correction row names the
// new total, the context row opens the window, then the debit may follow.
Result<void> change_amounts(Connection& connection, const MortgagePaymentRecord& expected,
                            const MortgagePaymentRecord& replacement) {
    const std::string transaction = expected.transaction_id.to_string();
    auto correction = execute(
        connection, kInsertCorrection, EntityId::generate().to_string(), transaction, replacement.version,
        expected.opening_principal.amount_minor, expected.principal.amount_minor, expected.interest.amount_minor,
        expected.insurance.amount_minor, expected.total.amount_minor, expected.closing_principal.amount_minor,
        replacement.principal.amount_minor, replacement.interest.amount_minor, replacement.insurance.amount_minor,
        replacement.total.amount_minor, replacement.closing_principal.amount_minor, replacement.total.currency.code());
    if (!correction) return fail(std::move(correction.error()));
    auto opened = execute(connection, kOpenAdjustment, transaction);
    if (!opened) return fail(std::move(opened.error()));

    // The account entry holds the payment as a debit with a negative sign: a total of 88000 is
    // stored as -88000. Both the new and the old total are negated, the old one to find the entry.
    auto new_amount = Money::checked_neg(replacement.total);
    if (!new_amount) return fail(new_amount.error());
    auto old_amount = Money::checked_neg(expected.total);
    if (!old_amount) return fail(old_amount.error());
    auto entry = execute(connection, kUpdateEntry, new_amount->amount_minor, transaction,
                         expected.account_id.to_string(), old_amount->amount_minor);
    if (!entry) return fail(std::move(entry.error()));
    // Zero rows means the account or the old amount did not match; more than one means the entry
    // was not unique. Neither may pass as a correction.
    if (*entry != 1) return fail(Kind::MortgagePaymentConflict);

    // Interest and insurance alone leave the debt as it was.
    if (replacement.principal != expected.principal) {
        // Reads the effective debt again from the database, so it runs after the correction row is
        // written and sees whatever that row changes in the view.
        if (auto debt = update_outstanding_principal(connection, expected); !debt) return debt;
    }
    // Error returns above skip this delete, so the context row is then left to the surrounding
    // transaction.
    auto closed = execute(connection, kCloseAdjustment, transaction);
    if (!closed) return fail(std::move(closed.error()));
    return {};
}

// One valuation of a debt as load_payment_debt_state walks through it.
struct HistoryRow {
    EntityId id;
    std::int64_t outstanding_minor = 0;
    // True when a posting is linked to the valuation. False means the debt was observed, which
    // ends the effect of earlier payments.
    bool produced_by_payment = false;
    // Stays 0 for an observed valuation, and also when the linked posting is not among the
    // effective payments.
    std::int64_t principal_minor = 0;
};

Result<HistoryRow> read_history_row(const Row& row) {
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    auto outstanding = row.int64("outstanding_minor");
    if (!outstanding) return fail(repository_error(outstanding.error()));
    auto transaction = row.optional_text("transaction_id");
    if (!transaction) return fail(repository_error(transaction.error()));
    auto principal = row.int64("principal_minor");
    if (!principal) return fail(repository_error(principal.error()));
    return HistoryRow{*id, *outstanding, transaction->has_value(), *principal};
}

}  // namespace

// A payment that does not exist, or belongs to another household, comes back as an empty optional
// and not as an error.
Result<std::optional<MortgagePaymentRecord>> load_payment(Executor executor, const EntityId& household_id,
                                                          const EntityId& transaction_id) {
    return executor.run([&](Connection& connection) { return read_payment(connection, household_id, transaction_id); });
}

Result<std::vector<MortgagePaymentRecord>> liability_payments(Executor executor, const EntityId& household_id,
                                                              const EntityId& liability_id) {
    return executor.run([&](Connection& connection) {
        return query_all(connection, kLiabilityPayments, MortgagePaymentRecord::from_row, household_id.to_string(),
                         liability_id.to_string());
    });
}

Result<std::vector<MortgagePaymentRecord>> household_payments(Executor executor, const EntityId& household_id) {
    return executor.run([&](Connection& connection) {
        return query_all(connection, kHouseholdPayments, MortgagePaymentRecord::from_row, household_id.to_string());
    });
}

Result<bool> is_cancelled(Executor executor, const EntityId& household_id, const EntityId& transaction_id) {
    return executor.run([&](Connection& connection) {
        return query_exists(connection, kIsCancelled, household_id.to_string(), transaction_id.to_string());
    });
}

namespace {

using CategoryMap = std::unordered_map<EntityId, std::optional<EntityId>>;

// The payments' categories of `sql` (?1 the ids as a JSON array, ?2 the household).
Result<CategoryMap> categories_of(Executor executor, std::string_view sql, const EntityId& household_id,
                                  const std::string& ids) {
    return executor.run([&](Connection& connection) -> Result<CategoryMap> {
        CategoryMap out;
        auto statement = connection.prepare(sql);
        if (!statement) return fail(repository_error(statement.error()));
        // Both values are bound for both queries. kEveryCategory mentions ?2 alone, but the number
        // makes it the second parameter, so the ids still have to take the first place.
        statement->bind_all(ids, household_id.to_string());
        while (true) {
            auto has_row = statement->step();
            if (!has_row) return fail(repository_error(has_row.error()));
            if (!*has_row) break;
            const Row row = statement->row();
            auto transaction = decode_id_column(row, "transaction_id");
            if (!transaction) return fail(std::move(transaction.error()));
            auto category = decode_optional_id_column(row, "category_id");
            if (!category) return fail(std::move(category.error()));
            // An id given twice yields two equal rows, and the second simply overwrites the first.
            out.insert_or_assign(*transaction, *category);
        }
        return out;
    });
}

}  // namespace

Result<std::unordered_map<EntityId, std::optional<EntityId>>> payment_categories(
    Executor executor, const EntityId& household_id, std::span<const EntityId> transaction_ids) {
    // With no ids there is nothing to look up, so no statement is prepared.
    if (transaction_ids.empty()) return CategoryMap{};
    return categories_of(executor, kCategories, household_id,
                         id_json_array(transaction_ids, [](const EntityId& id) -> const EntityId& { return id; }));
}

Result<std::unordered_map<EntityId, std::optional<EntityId>>> every_payment_category(Executor executor,
                                                                                     const EntityId& household_id) {
    // The query has no use for the ids, so an empty array fills the first parameter.
    return categories_of(executor, kEveryCategory, household_id, std::string{"[]"});
}

// To be called before the payment is read: a comparison made before the lock could be outdated by
// another writer before the change is written.
Result<void> lock_recurring_rule(Connection& transaction, const EntityId& household_id,
                                 const EntityId& transaction_id) {
    if (auto open = require_transaction(transaction); !open) return open;
    auto changed = execute(transaction, kLockRule, transaction_id.to_string(), household_id.to_string());
    if (!changed) return fail(std::move(changed.error()));
    // SQLite counts a matched row as changed even when its value stays the same, so 1 means the
    // rule was found. An unknown id, one of another household and a transaction without a posting
    // all end here.
    if (*changed != 1) return fail(Kind::TransactionNotFound);
    return {};
}

// Writes nothing and hands back no figures: success means the principal may become
// new_principal_minor without breaking the debt's later history. save_correction passes the
// corrected principal, cancel_payment passes 0.
Result<void> load_payment_debt_state(Connection& transaction, const MortgagePaymentRecord& payment,
                                     std::int64_t new_principal_minor) {
    if (auto open = require_transaction(transaction); !open) return open;
    const std::string occurrence = stored_date_text(payment.occurrence_date);
    const std::string liability = payment.liability_id.to_string();
    const std::string rule = payment.recurring_rule_id.to_string();

    // Even a change that keeps the principal must not touch a reconciled statement.
    auto reconciled = query_exists(transaction, transaction_repository::RECONCILED_SINCE_SQL,
                                   payment.account_id.to_string(), occurrence);
    if (!reconciled) return fail(std::move(reconciled.error()));
    if (*reconciled) return fail(Kind::RecurringTransactionReconciled);
    // With the same principal no debt moves, so the history and the stored outstanding amount need
    // no check. Changes of category, interest or insurance alone stop here.
    if (new_principal_minor == payment.principal.amount_minor) return {};

    std::int64_t delta = 0;
    // Old minus new, because paying off less leaves more debt: 60000 lowered to 50000 gives
    // +10000. A cancellation gives the full old principal.
    if (__builtin_sub_overflow(payment.principal.amount_minor, new_principal_minor, &delta)) {
        return fail(Kind::MortgagePaymentHistoryConflict);
    }

    // The new principal shifts this payment's debt and every later payment's, up
    // to the next observed valuation, which restarts the chain.
    auto history = query_all(transaction, kDebtHistory, read_history_row, liability, occurrence);
    if (!history) return fail(std::move(history.error()));
    bool seen_own = false;
    // Suppose the debt is 940000 after this payment and 880000 after the next, and the principal
    // falls from 60000 to 50000. The two become 950000 and 890000, and both are accepted.
    for (const HistoryRow& row : *history) {
        std::int64_t principal = row.principal_minor;
        // Tested before the kind of valuation, so the payment's own row is never taken for the end
        // of the chain. It is judged by its new principal, later rows by their stored one.
        if (row.id == payment.liability_valuation_id) {
            seen_own = true;
            principal = new_principal_minor;
        } else if (!row.produced_by_payment) {
            break;
        }
        std::int64_t shifted = 0;
        if (__builtin_add_overflow(row.outstanding_minor, delta, &shifted)) {
            return fail(Kind::MortgagePaymentHistoryConflict);
        }
        // A debt may not fall below zero: raising the principal by 10000 turns a later debt of
        // 5000 into -5000. Reaching exactly zero is accepted when that row's payment repays some
        // principal, and refused for a row that repays none.
        if (shifted < 0 || (shifted == 0 && principal == 0)) return fail(Kind::MortgagePaymentHistoryConflict);
    }
    // Covers an empty history, and an observed valuation that comes before the payment's own row
    // and ends the loop early.
    if (!seen_own) return fail(Kind::MortgagePaymentHistoryConflict);

    auto stored = query_optional(transaction, kStoredOutstanding, single_column<std::int64_t>, liability, rule);
    if (!stored) return fail(std::move(stored.error()));
    auto after_latest_payment =
        query_optional(transaction, kDebtAfterLatestPayment, single_column<std::int64_t>, liability);
    if (!after_latest_payment) return fail(std::move(after_latest_payment.error()));
    auto latest = query_optional(transaction, kLatestDebt, single_column<std::int64_t>, liability);
    if (!latest) return fail(std::move(latest.error()));

    // The stored outstanding principal must still follow the effective debt.
    if (*stored) {
        // Either figure will do, since an observed valuation may have followed the last payment.
        // An empty optional never equals a number, so a missing figure simply does not match.
        if (**stored == *after_latest_payment || **stored == *latest) return {};
        return fail(Kind::MortgagePaymentConflict);
    }
    // Without a stored amount for this rule there is nothing to keep in step, which is accepted
    // only if no posting has produced a valuation of the debt.
    if (*after_latest_payment) return fail(Kind::MortgagePaymentConflict);
    return {};
}

// Copies the latest effective debt into the mortgage's stored outstanding principal. The payment
// supplies just the two ids; its amounts play no part, so the caller must first write whatever
// changes the debt.
Result<void> update_outstanding_principal(Connection& transaction, const MortgagePaymentRecord& payment) {
    if (auto open = require_transaction(transaction); !open) return open;
    const std::string liability = payment.liability_id.to_string();
    const std::string rule = payment.recurring_rule_id.to_string();
    auto latest = query_optional(transaction, kLatestDebt, single_column<std::int64_t>, liability);
    if (!latest) return fail(std::move(latest.error()));
    // A missing valuation, like a missing mortgage row below, is reported as a storage error and
    // not as a conflict, because there is nothing to copy or no place to put it.
    if (!*latest) return fail(Kind::Repository);
    auto current = query_optional(transaction, kStoredOutstanding, single_column<std::int64_t>, liability, rule);
    if (!current) return fail(std::move(current.error()));
    if (!*current) return fail(Kind::Repository);
    auto changed = execute(transaction, kUpdateOutstanding, **latest, liability, rule, **current);
    if (!changed) return fail(std::move(changed.error()));
    if (*changed != 1) return fail(Kind::MortgagePaymentConflict);
    return {};
}

// Changes the category, the amounts or both. The expected record is what the caller last saw, and
// the correction goes through only while the database still holds exactly that.
Result<void> save_correction(Executor executor, const EntityId& household_id, const MortgagePaymentRecord& expected,
                             const MortgagePaymentRecord& replacement) {
    // Needs no database, so an inconsistent request is refused before a transaction is opened.
    if (auto consistent = check_records(expected, replacement); !consistent) return consistent;
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        if (auto locked = lock_recurring_rule(connection, household_id, expected.transaction_id); !locked) {
            return locked;
        }
        auto stored = read_payment(connection, household_id, expected.transaction_id);
        if (!stored) return fail(std::move(stored.error()));
        // The comparison runs under the lock taken above, so no other writer can change the
        // payment between here and the commit. A payment that has vanished counts as a conflict
        // too.
        if (!*stored || **stored != expected) return fail(Kind::MortgagePaymentConflict);
        // Also runs for a change of category alone, since the check for a reconciled statement
        // applies to that as well.
        if (auto debt = load_payment_debt_state(connection, expected, replacement.principal.amount_minor); !debt) {
            return debt;
        }
        if (replacement.category_id != expected.category_id) {
            if (auto category = change_category(connection, household_id, expected, replacement); !category) {
                return category;
            }
        }
        // check_records has tied the version to the amounts, so an equal version means there are
        // no amounts to write. A replacement equal to the expected record ends here without a
        // history row.
        if (replacement.version == expected.version) return {};
        return change_amounts(connection, expected, replacement);
    });
}

// Keeps the payment's figures in a cancellation row and brings the stored outstanding principal
// back in line. Unlike a correction, it leaves the account entry as it is.
Result<void> cancel_payment(Executor executor, const EntityId& household_id, const MortgagePaymentRecord& expected) {
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        if (auto locked = lock_recurring_rule(connection, household_id, expected.transaction_id); !locked) {
            return locked;
        }
        auto stored = read_payment(connection, household_id, expected.transaction_id);
        if (!stored) return fail(std::move(stored.error()));
        // The lock has just shown that the posting exists in this household, so its absence from
        // the payments view is reported as an earlier cancellation.
        if (!*stored) return fail(Kind::RecurringTransactionAlreadyCancelled);
        if (**stored != expected) return fail(Kind::MortgagePaymentConflict);
        // A new principal of 0 adds the whole old principal back to the later debts: with 60000
        // repaid, 940000 is checked as 1000000.
        if (auto debt = load_payment_debt_state(connection, expected, 0); !debt) return debt;

        const std::string transaction = expected.transaction_id.to_string();
        // Written before the outstanding principal is updated, because that step reads the
        // effective debt again and has to see the cancellation.
        auto cancelled = execute(connection, kInsertCancellation, EntityId::generate().to_string(), transaction,
                                 expected.recurring_rule_id.to_string(), stored_date_text(expected.occurrence_date),
                                 expected.liability_id.to_string(), expected.opening_principal.amount_minor,
                                 expected.principal.amount_minor, expected.interest.amount_minor,
                                 expected.insurance.amount_minor, expected.total.amount_minor,
                                 expected.closing_principal.amount_minor, expected.total.currency.code());
        if (!cancelled) return fail(std::move(cancelled.error()));
        auto opened = execute(connection, kOpenAdjustment, transaction);
        if (!opened) return fail(std::move(opened.error()));
        if (auto debt = update_outstanding_principal(connection, expected); !debt) return debt;
        auto closed = execute(connection, kCloseAdjustment, transaction);
        if (!closed) return fail(std::move(closed.error()));
        return {};
    });
}

}  // namespace mortgage_payment_repository
}  // namespace quillmoor::storage
