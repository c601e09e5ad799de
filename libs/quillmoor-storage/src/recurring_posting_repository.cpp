/*
 * Posts one occurrence of a recurring rule as a bank transaction and, where the rule pays a
 * mortgage, records the new debt, its valuation and the payment breakdown with it. The request is
 * first compared in memory with the preview it came from. Then, within one atomic write, the rule
 * is locked, the stored rule and mortgage are compared with the same preview, and only after that
 * are rows inserted, the link between rule, date and transaction coming last. Keys carries the
 * bound text through these steps, and a failed step ends the posting with its error.
 */
#include "quillmoor/storage/recurring_posting_repository.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::storage::recurring_posting_repository {

using application::ApplicationError;
using domain::AmortizationRow;
using domain::CalendarDate;
using domain::EntityId;
using domain::Money;
using domain::RecurringOccurrence;
using domain::StandardTransaction;
using domain::Transaction;
using domain::TransactionEntry;
using domain::TransactionSplit;
using domain::TransactionStatus;
using domain::Transfer;
using Kind = ApplicationError::Kind;

namespace {

// The write lock comes with this first statement; the update changes no value.
constexpr std::string_view kLockRule = "UPDATE recurring_rules SET active = active WHERE id = ? AND household_id = ?";
// Looks for the exact date only; kMonthPosted below is the wider test used for mortgages.
constexpr std::string_view kOccurrencePosted =
    "SELECT EXISTS(SELECT 1 FROM recurring_postings WHERE recurring_rule_id = ? AND occurrence_date = ?) AS found";
// Beyond the compared values, the schedule columns tell whether the revision
// still yields an occurrence on the date.
constexpr std::string_view kRevisionInForce =
    "SELECT amount_minor, account_id, label, currency_code, category_id, destination_account_id, frequency, "
    "COALESCE(schedule_start_date, effective_from) AS schedule_start, end_date, active "
    "FROM recurring_rule_revisions WHERE recurring_rule_id = ? AND effective_from <= ? "
    "ORDER BY effective_from DESC LIMIT 1";
// No row means that the rule has no detailed plan; post_on then treats the payment as one without
// an installment.
constexpr std::string_view kPlanStart =
    "SELECT first_payment_date FROM mortgage_amortization_terms WHERE recurring_rule_id = ?";
constexpr std::string_view kRulePaysMortgage =
    "SELECT EXISTS(SELECT 1 FROM mortgage_details WHERE recurring_rule_id = ?) AS found";
// The status is a literal, not a bound value, which holds because realises_preview lets through
// only headers whose status is Posted.
constexpr std::string_view kInsertHeader =
    "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
    "VALUES (?, ?, ?, 'posted', ?, ?)";
constexpr std::string_view kInsertEntry =
    "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
    "VALUES (?, ?, ?, ?, ?)";
constexpr std::string_view kInsertSplit =
    "INSERT INTO transaction_splits (id, transaction_entry_id, category_id, amount_minor, currency_code) "
    "VALUES (?, ?, ?, ?, ?)";
// The last column stays NULL for a posting that pays no mortgage.
constexpr std::string_view kInsertPosting =
    "INSERT INTO recurring_postings (recurring_rule_id, occurrence_date, transaction_id, liability_valuation_id) "
    "VALUES (?, ?, ?, ?)";

// The first seven characters of an ISO date are its year and month: '2024-03-15' gives '2024-03',
// so a posting on any day of March takes the month.
constexpr std::string_view kMonthPosted =
    "SELECT EXISTS(SELECT 1 FROM recurring_postings WHERE recurring_rule_id = ? "
    "AND substr(occurrence_date, 1, 7) = ?) AS found";
// Both ids must match, so a mortgage that is tied to a different rule by now gives no row and the
// posting is refused.
constexpr std::string_view kMortgageRow =
    "SELECT m.outstanding_principal_minor, m.monthly_payment_minor, m.payment_account_id, m.currency, l.archived "
    "FROM mortgage_details m JOIN liabilities l ON l.id = m.liability_id "
    "WHERE m.liability_id = ? AND m.recurring_rule_id = ?";
// Compared by month, not by day: a revision effective from 2024-03-20 already decides the account
// for a payment on 2024-03-05, since '2024-03' <= '2024-03'.
constexpr std::string_view kPlanPaymentAccount =
    "SELECT payment_account_id FROM mortgage_plan_revisions WHERE liability_id=? "
    "AND substr(effective_from,1,7)<=substr(?,1,7) ORDER BY effective_from DESC LIMIT 1";
constexpr std::string_view kLatestValuation =
    "SELECT valuation_date, outstanding_minor, currency FROM effective_liability_valuations "
    "WHERE liability_id = ? ORDER BY valuation_date DESC LIMIT 1";
// The old principal is part of the condition. If the stored debt is no longer the expected one, no
// row changes, and write_mortgage sees that in the count.
constexpr std::string_view kUpdateOutstanding =
    "UPDATE mortgage_details SET outstanding_principal_minor = ? "
    "WHERE liability_id = ? AND recurring_rule_id = ? AND outstanding_principal_minor = ?";
constexpr std::string_view kInsertValuation =
    "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
    "VALUES (?, ?, ?, ?, ?)";
constexpr std::string_view kInsertBreakdown =
    "INSERT INTO mortgage_payment_details (transaction_id,liability_id,recurring_rule_id,occurrence_date,"
    "opening_principal_minor,principal_minor,interest_minor,insurance_minor,closing_principal_minor,currency) "
    "VALUES (?,?,?,?,?,?,?,?,?,?)";
constexpr std::string_view kDeactivateRule = "UPDATE recurring_rules SET active = 0 WHERE id = ?";
// A copy of the revision in force, inactive from the next day; a revision that
// already starts that day is made inactive instead.
constexpr std::string_view kCloseRevision =
    "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id, "
    "destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active, "
    "schedule_start_date) SELECT ?, recurring_rule_id, ?, rule_kind, account_id, destination_account_id, label, "
    "amount_minor, currency_code, category_id, frequency, end_date, 0, schedule_start_date "
    "FROM recurring_rule_revisions WHERE recurring_rule_id = ? AND effective_from <= ? "
    "ORDER BY effective_from DESC LIMIT 1 "
    "ON CONFLICT(recurring_rule_id, effective_from) DO UPDATE SET active = 0";
// Must run along with kCloseRevision: a later revision left active would become the one in force
// on its own start date and bring the closed rule back.
constexpr std::string_view kDeactivateLaterRevisions =
    "UPDATE recurring_rule_revisions SET active = 0 WHERE recurring_rule_id = ? AND effective_from > ?";

// Every value bound for one posting, written once.
struct Keys {
    // The dates here are ISO text with a four-digit year, so comparing them as strings, in SQL or
    // in C++, follows calendar order.
    std::string rule;
    std::string date;
    std::string month;  // "%Y-%m"
    std::string household;
};

// Drops the row count for statements where only failure matters. The rule lock and the update of
// the outstanding principal need the count and read the result of execute directly.
Result<void> written(const Result<std::int64_t>& result) {
    if (!result) return fail(result.error());
    return {};
}

// Works for each alternative of the variant that offers header(). The result refers into the
// argument, so it must not outlive the transaction.
const Transaction& header_of(const RecurringPostingTransaction& transaction) {
    return std::visit([](const auto& aggregate) -> const Transaction& { return aggregate.header(); }, transaction);
}

// Two absent values are equal, one absent value differs from a present one, and two present values
// are compared as text. A category that was added to or removed from the rule therefore counts as
// a change.
bool same_text(const std::optional<std::string>& stored, const std::optional<EntityId>& id) {
    if (!stored || !id) return !stored && !id;
    return *stored == id->to_string();
}

// What the caller promises, checked before the data file is touched: the
// transaction and the mortgage posting carry exactly the preview's values.
bool realises_preview(const RecurringPostingPreview& preview, const RecurringPostingTransaction& transaction,
                      const std::optional<MortgagePosting>& mortgage) {
    const RecurringOccurrence& occurrence = preview.occurrence;
    const Transaction& header = header_of(transaction);
    if (header.transaction_date() != occurrence.occurrence_date) return false;
    if (header.status() != TransactionStatus::Posted) return false;
    if (header.label() != occurrence.label) return false;
    // The mortgage part must be on both sides or on neither; otherwise a payment could be booked
    // without moving the debt.
    if (preview.mortgage.has_value() != mortgage.has_value()) return false;
    if (!mortgage) return true;
    // A mortgage is paid from the bank account: never by a transfer.
    if (!std::holds_alternative<StandardTransaction>(transaction)) return false;
    const MortgagePaymentPreview& expected = *preview.mortgage;
    const auto& valuation = mortgage->valuation;
    if (valuation.valuation_date() != occurrence.occurrence_date) return false;
    if (valuation.liability_id() != expected.liability.id()) return false;
    // The valuation carries the debt after the payment, so it is matched with the closing
    // principal; the debt before it is matched on the next line.
    if (valuation.outstanding() != expected.closing_principal) return false;
    if (mortgage->opening_principal != expected.opening_principal) return false;
    if (mortgage->installment != expected.installment) return false;
    if (mortgage->counted.has_value() != expected.counted.has_value()) return false;
    // Installments counted as paid before this one are summed up in one observation. It is dated
    // on the last counted day, shows the debt this payment opens with, and must lie strictly
    // before the payment, whose own valuation takes the occurrence date.
    if (const auto& counted = mortgage->counted) {
        const auto& observed = counted->valuation;
        if (observed.valuation_date() != expected.counted->last_date ||
            observed.liability_id() != expected.liability.id() ||
            observed.outstanding() != expected.opening_principal ||
            counted->recorded_principal != expected.counted->recorded_principal ||
            !(observed.valuation_date() < occurrence.occurrence_date)) {
            return false;
        }
    }
    if (mortgage->late != expected.late) return false;
    if (const auto& late = expected.late) {
        // An opening valuation is present exactly when the preview names a day for it. It shows
        // the opening debt and, like a counted observation, must be dated before the payment.
        const auto& opening = mortgage->late_opening;
        if (opening.has_value() != late->opening_date.has_value()) return false;
        if (opening &&
            (opening->valuation_date() != *late->opening_date || opening->liability_id() != expected.liability.id() ||
             opening->outstanding() != expected.opening_principal ||
             !(opening->valuation_date() < occurrence.occurrence_date))) {
            return false;
        }
        // If the count already left a valuation for this installment, the posting must carry that
        // same id, because write_late_payment looks the row up instead of inserting one.
        if (late->counted_valuation_id && valuation.id() != *late->counted_valuation_id) return false;
        // A late payment needs its plan row, which insert_breakdown dereferences without a check,
        // and it cannot bring further counted installments with it.
        if (!mortgage->installment || mortgage->counted) return false;
    } else if (mortgage->late_opening) {
        return false;
    }
    // A wrong flag would close a rule that still has debt to pay, or keep one open.
    const bool clears = mortgage->installment ? mortgage->installment->remaining_principal.amount_minor == 0
                                              : valuation.outstanding().amount_minor == 0;
    // With an installment, the plan's remaining principal decides, not the valuation. A plan row
    // that leaves 0 requires paid_off to be true even if the valuation still shows 5000; without
    // an installment the valuation itself must be 0.
    return mortgage->paid_off == clears;
}

// The stored side of the comparison in check_revision, kept as raw text and minor units so that it
// can be matched with the occurrence without parsing. Only the schedule fields are parsed, in
// still_due.
struct RevisionRow {
    std::int64_t amount_minor = 0;
    std::string account_id;
    std::string label;
    std::string currency_code;
    std::optional<std::string> category_id;
    std::optional<std::string> destination_account_id;
    std::string frequency;
    // Filled from effective_from when the revision has no schedule start of its own, so it is
    // required although the stored column may be NULL.
    std::string schedule_start;
    std::optional<std::string> end_date;
    bool active = false;
};

// Category, destination and end date may be NULL and are read as optionals; a NULL there is a
// normal value, while a failed read of any column ends the decoding.
Result<RevisionRow> revision_from_row(const Row& row) {
    RevisionRow out;
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto account = row.text("account_id");
    if (!account) return fail(repository_error(account.error()));
    auto label = row.text("label");
    if (!label) return fail(repository_error(label.error()));
    auto currency = row.text("currency_code");
    if (!currency) return fail(repository_error(currency.error()));
    auto category = row.optional_text("category_id");
    if (!category) return fail(repository_error(category.error()));
    auto destination = row.optional_text("destination_account_id");
    if (!destination) return fail(repository_error(destination.error()));
    auto frequency = row.text("frequency");
    if (!frequency) return fail(repository_error(frequency.error()));
    auto start = row.text("schedule_start");
    if (!start) return fail(repository_error(start.error()));
    auto end = row.optional_text("end_date");
    if (!end) return fail(repository_error(end.error()));
    auto active = decode_flag_column(row, "active");
    if (!active) return fail(std::move(active.error()));
    return RevisionRow{*amount,           std::move(*account),
                       std::move(*label), std::move(*currency),
                       *category,         std::move(*destination),
                       *frequency,        std::move(*start),
                       std::move(*end),   *active};
}

// The revision still yields this occurrence: active, not ended, and the date on
// its schedule. The compared values are the occurrence's own.
Result<bool> still_due(const RevisionRow& revision, const RecurringOccurrence& occurrence,
                       const EntityId& household_id) {
    // Stored text that cannot be parsed is a Repository error. It is kept apart from the answer
    // false, which means that the data is readable but yields no such occurrence.
    const auto frequency = domain::RecurringFrequency::parse(revision.frequency);
    if (!frequency) return fail(ApplicationError::Kind::Repository);
    auto start = parse_stored_date(revision.schedule_start);
    if (!start) return fail(std::move(start.error()));
    std::optional<CalendarDate> end;
    if (revision.end_date) {
        auto parsed = parse_stored_date(*revision.end_date);
        if (!parsed) return fail(std::move(parsed.error()));
        end = *parsed;
    }
    auto rule = domain::RecurringRule::from_row(occurrence.recurring_rule_id, household_id, occurrence.account_id,
                                                occurrence.label, occurrence.amount, occurrence.category_id, *frequency,
                                                *start, end, revision.active);
    // Values that no longer form a valid rule count as not due, so the caller reports a changed
    // posting instead of a storage failure.
    if (!rule) return false;
    // The window starts and ends on the same day, so a non-empty result means that the schedule
    // falls on exactly this date.
    return !rule->occurrences_between(occurrence.occurrence_date, occurrence.occurrence_date).empty();
}

// The revision in force agrees with the occurrence. With a detailed plan in
// force the amount, account and category come from the plan, which the mortgage
// checks compare instead.
Result<void> check_revision(Connection& connection, const Keys& keys, const RecurringOccurrence& occurrence,
                            const EntityId& household_id, bool plan_in_force) {
    // Takes the newest revision that starts on or before the occurrence. With revisions from
    // 2024-01-01 and 2024-06-01, a posting for 2024-05-31 is compared with the first one.
    auto row = query_optional(connection, kRevisionInForce, revision_from_row, keys.rule, keys.date);
    if (!row) return fail(std::move(row.error()));
    if (!*row) return fail(Kind::RecurringPostingChanged);
    const RevisionRow& revision = **row;
    // Switched off: the plan's installments are no longer expected from that day.
    if (plan_in_force && !revision.active) return fail(Kind::RecurringPostingChanged);
    if (!plan_in_force && (revision.amount_minor != occurrence.amount.amount_minor ||
                           revision.account_id != occurrence.account_id.to_string())) {
        return fail(Kind::RecurringPostingChanged);
    }
    // Label, currency and destination are compared in both cases, because the plan does not
    // replace them.
    if (revision.label != occurrence.label || revision.currency_code != occurrence.amount.currency.code()) {
        return fail(Kind::RecurringPostingChanged);
    }
    if (!plan_in_force && !same_text(revision.category_id, occurrence.category_id))
        return fail(Kind::RecurringPostingChanged);
    if (!same_text(revision.destination_account_id, occurrence.rule_kind.destination_account_id())) {
        return fail(Kind::RecurringPostingChanged);
    }
    // Runs after the value comparisons on purpose: still_due builds its rule from the occurrence's
    // own amount, account and category, which are known by now to equal the stored ones.
    if (!plan_in_force) {
        auto due = still_due(revision, occurrence, household_id);
        if (!due) return fail(std::move(due.error()));
        if (!*due) return fail(Kind::RecurringPostingChanged);
    }
    return {};
}

// Here the monthly payment is a positive figure, whereas the occurrence books it as a negative
// amount on the account. check_mortgage negates the occurrence before comparing: -120000 is
// matched with 120000.
struct MortgageRow {
    std::int64_t outstanding_minor = 0;
    std::int64_t monthly_payment_minor = 0;
    std::string payment_account_id;
    std::string currency;
    bool archived = false;
};

Result<MortgageRow> mortgage_from_row(const Row& row) {
    auto outstanding = row.int64("outstanding_principal_minor");
    if (!outstanding) return fail(repository_error(outstanding.error()));
    auto monthly = row.int64("monthly_payment_minor");
    if (!monthly) return fail(repository_error(monthly.error()));
    auto account = row.text("payment_account_id");
    if (!account) return fail(repository_error(account.error()));
    auto currency = row.text("currency");
    if (!currency) return fail(repository_error(currency.error()));
    auto archived = decode_flag_column(row, "archived");
    if (!archived) return fail(std::move(archived.error()));
    return MortgageRow{*outstanding, *monthly, std::move(*account), std::move(*currency), *archived};
}

// Decodes the single column of kPlanPaymentAccount, where no row at all means that no plan
// revision applies yet.
Result<std::string> payment_account_from_row(const Row& row) {
    auto account = row.text("payment_account_id");
    if (!account) return fail(repository_error(account.error()));
    return std::move(*account);
}

// The installment is the plan's row for this date, adds up, and moves the debt
// from the opening principal to the new valuation.
Result<void> check_installment(const AmortizationRow& installment, const RecurringOccurrence& occurrence,
                               const MortgagePosting& mortgage, const Money& total) {
    // The plan row must belong to this very date; a row for a neighbouring month could add up just
    // as well and would still book the wrong interest share.
    if (installment.date != occurrence.occurrence_date) return fail(Kind::RecurringPostingChanged);
    // Without this bound a principal of 60000 on a debt of 50000 would give a negative closing
    // debt.
    if (installment.principal.amount_minor > mortgage.opening_principal.amount_minor)
        return fail(Kind::RecurringPostingChanged);
    auto closing = Money::checked_sub(mortgage.opening_principal, installment.principal);
    if (!closing) return fail(closing.error());
    if (*closing != mortgage.valuation.outstanding()) return fail(Kind::RecurringPostingChanged);
    if (installment.payment != total) return fail(Kind::RecurringPostingChanged);
    // The plan's own balance is checked apart from the real debt, since the two may differ. With a
    // principal of 400 the debt may go from 10000 to 9600 while the plan goes from 9900 to 9500;
    // both subtractions must hold.
    auto planned_closing = Money::checked_sub(installment.opening_principal, installment.principal);
    if (!planned_closing) return fail(planned_closing.error());
    if (*planned_closing != installment.remaining_principal) return fail(Kind::RecurringPostingChanged);
    // Principal, interest and insurance must make up the whole payment: 400 + 250 + 50 has to
    // equal a payment of 700. The checked additions turn an overflow into an error.
    auto with_interest = Money::checked_add(installment.principal, installment.interest);
    if (!with_interest) return fail(with_interest.error());
    auto sum = Money::checked_add(*with_interest, installment.insurance);
    if (!sum) return fail(sum.error());
    if (*sum != installment.payment) return fail(Kind::RecurringPostingChanged);
    // Each installment must reduce the debt, so a principal of zero is refused, while interest and
    // insurance may be zero.
    if (installment.principal.amount_minor <= 0 || installment.interest.amount_minor < 0 ||
        installment.insurance.amount_minor < 0) {
        return fail(Kind::RecurringPostingChanged);
    }
    // The breakdown already says what the money was for, so a payment under a plan carries no
    // category.
    if (occurrence.category_id) return fail(Kind::RecurringPostingChanged);
    return {};
}

// Before the bank transaction is written: the month is free and the mortgage
// is as the preview saw it.
Result<void> check_mortgage(Connection& connection, const Keys& keys, const RecurringOccurrence& occurrence,
                            const MortgagePosting& mortgage) {
    // Stricter than the test for the exact date in post_on: once 2024-03-05 is posted, a payment
    // for 2024-03-28 is refused as well.
    auto month_taken = query_exists(connection, kMonthPosted, keys.rule, keys.month);
    if (!month_taken) return fail(std::move(month_taken.error()));
    if (*month_taken) return fail(Kind::MortgageMonthAlreadyPosted);

    const std::string liability = mortgage.valuation.liability_id().to_string();
    auto row = query_optional(connection, kMortgageRow, mortgage_from_row, liability, keys.rule);
    if (!row) return fail(std::move(row.error()));
    // The payment leaves the account as a negative amount; negated, it can be compared with
    // payments and subtracted from the debt. The checked form reports a value whose negation does
    // not fit.
    auto total = Money::checked_neg(occurrence.amount);
    if (!total) return fail(total.error());

    const bool simplified = !mortgage.installment;
    const std::string account = occurrence.account_id.to_string();
    if (!*row) return fail(Kind::RecurringPostingChanged);
    const MortgageRow& stored = **row;
    // The stored principal is matched with recorded_principal(), not with the opening principal,
    // because installments counted in between have not been written to the mortgage row yet.
    // write_mortgage relies on the same value in its update.
    if (stored.outstanding_minor != mortgage.recorded_principal().amount_minor)
        return fail(Kind::RecurringPostingChanged);
    // Only a payment without an installment is matched with the amount and account on the mortgage
    // row; a planned one gets both from the plan below.
    if (simplified && (stored.monthly_payment_minor != total->amount_minor || stored.payment_account_id != account)) {
        return fail(Kind::RecurringPostingChanged);
    }
    if (stored.currency != total->currency.code() || stored.archived) return fail(Kind::RecurringPostingChanged);

    if (!simplified) {
        auto revised = query_optional(connection, kPlanPaymentAccount, payment_account_from_row, liability, keys.date);
        if (!revised) return fail(std::move(revised.error()));
        // The newest plan revision for the month names the account; without any, the one on the
        // mortgage row applies.
        const std::string& in_force = *revised ? **revised : stored.payment_account_id;
        if (in_force != account) return fail(Kind::RecurringPostingChanged);
        return check_installment(*mortgage.installment, occurrence, mortgage, *total);
    }
    // The whole payment is principal: the new debt must be the old one minus it,
    // or the stored debt would drift from the payments.
    auto closing = Money::checked_sub(mortgage.opening_principal, *total);
    if (!closing) return fail(closing.error());
    // For example, a debt of 100000 and a payment of 1200 must give a valuation of 98800.
    if (*closing != mortgage.valuation.outstanding()) return fail(Kind::RecurringPostingChanged);
    return {};
}

// The date stays text because it is only compared with Keys::date and other stored dates, which
// have the same form.
struct ValuationRow {
    std::string valuation_date;
    std::int64_t outstanding_minor = 0;
    std::string currency;
};

Result<ValuationRow> valuation_from_row(const Row& row) {
    auto date = row.text("valuation_date");
    if (!date) return fail(repository_error(date.error()));
    auto outstanding = row.int64("outstanding_minor");
    if (!outstanding) return fail(repository_error(outstanding.error()));
    auto currency = row.text("currency");
    if (!currency) return fail(repository_error(currency.error()));
    return ValuationRow{std::move(*date), *outstanding, std::move(*currency)};
}

// The rule yields nothing after its last payment; its history stays linked.
Result<void> close_rule(Connection& connection, const Keys& keys, CalendarDate date) {
    // The closing starts one day later so that the day of the last payment keeps its active
    // revision. After a last payment on 2030-06-15 the rule is inactive from 2030-06-16.
    const auto next_day = date.add_days(1);
    // The data file holds no date past 9999-12-31.
    if (!next_day || next_day->year() > 9999) return fail(Kind::MortgagePaymentConflict);
    if (auto done = written(execute(connection, kDeactivateRule, keys.rule)); !done) return done;
    // The values are bound in the order of the statement: the new revision's id, its first day,
    // then the rule and the payment date that select the revision to copy.
    if (auto done = written(execute(connection, kCloseRevision, EntityId::generate().to_string(),
                                    stored_date_text(*next_day), keys.rule, keys.date));
        !done) {
        return done;
    }
    // The condition also matches the copy just written for the next day, which is inactive
    // already, so the overlap changes nothing.
    return written(execute(connection, kDeactivateLaterRevisions, keys.rule, keys.date));
}

// Finds the valuation only if its id, liability, date and debt are unchanged and no posting is
// linked to it yet, so two payments cannot claim the same row.
constexpr std::string_view kCountedValuation =
    "SELECT EXISTS(SELECT 1 FROM liability_valuations v WHERE v.id = ? AND v.liability_id = ? "
    "AND v.valuation_date = ? AND v.outstanding_minor = ? "
    "AND NOT EXISTS (SELECT 1 FROM recurring_postings p WHERE p.liability_valuation_id = v.id)) AS found";
// Reads from the same source as kLatestValuation, not from the table the rows are inserted into,
// so the check sees the figure that the rest of the history is read by.
constexpr std::string_view kEffectiveValuation =
    "SELECT outstanding_minor FROM effective_liability_valuations WHERE id = ?";

// The caller must make sure that there is an installment. Opening and closing principal are the
// real debt around the payment, while principal, interest and insurance come from the plan row.
Result<void> insert_breakdown(Connection& connection, const Keys& keys, const EntityId& transaction_id,
                              const MortgagePosting& mortgage, const std::string& liability) {
    const auto& installment = *mortgage.installment;
    return written(execute(connection, kInsertBreakdown, transaction_id.to_string(), liability, keys.rule, keys.date,
                           mortgage.opening_principal.amount_minor, installment.principal.amount_minor,
                           installment.interest.amount_minor, installment.insurance.amount_minor,
                           mortgage.valuation.outstanding().amount_minor,
                           installment.opening_principal.currency.code()));
}

// An installment counted as paid as planned: its debt before (when the preview gives
// its day) and after go into the history where the count put them; the debt today,
// and the mortgage's stored principal, stay as they are.
Result<void> write_late_payment(Connection& connection, const Keys& keys, const EntityId& transaction_id,
                                const MortgagePosting& mortgage, const LatePayment& late) {
    const auto& valuation = mortgage.valuation;
    const std::string liability = valuation.liability_id().to_string();
    auto latest = query_optional(connection, kLatestValuation, valuation_from_row, liability);
    if (!latest) return fail(std::move(latest.error()));
    // A late payment lies behind the newest valuation: for a payment on 2024-03-05 the latest row
    // must be dated 2024-03-06 or later and show the debt the preview called current. A latest row
    // on the same day or earlier means that the history has changed since.
    if (!*latest || (*latest)->valuation_date <= keys.date ||
        (*latest)->outstanding_minor != late.current_principal.amount_minor) {
        return fail(Kind::RecurringPostingChanged);
    }
    if (const auto& opening = mortgage.late_opening) {
        if (auto done = written(execute(connection, kInsertValuation, opening->id().to_string(), liability,
                                        stored_date_text(opening->valuation_date()),
                                        opening->outstanding().amount_minor, opening->outstanding().currency.code()));
            !done) {
            return done;
        }
    }
    // If the count left a valuation, it is only confirmed here, and post_on links it to the
    // posting. Inserting it again would put the same id into the table twice.
    if (late.counted_valuation_id) {
        auto found = query_exists(connection, kCountedValuation, valuation.id().to_string(), liability, keys.date,
                                  valuation.outstanding().amount_minor);
        if (!found) return fail(std::move(found.error()));
        if (!*found) return fail(Kind::RecurringPostingChanged);
    } else if (auto done =
                   written(execute(connection, kInsertValuation, valuation.id().to_string(), liability, keys.date,
                                   valuation.outstanding().amount_minor, valuation.outstanding().currency.code()));
               !done) {
        return done;
    }
    return insert_breakdown(connection, keys, transaction_id, mortgage, liability);
}

// Once linked, the late payment's debt is the one it was posted with and today's debt
// has not moved: any other history is left unwritten.
Result<void> check_late_history(Connection& connection, const MortgagePosting& mortgage) {
    const auto& valuation = mortgage.valuation;
    auto own = query_optional(connection, kEffectiveValuation, single_column<std::int64_t>, valuation.id().to_string());
    if (!own) return fail(std::move(own.error()));
    // An empty optional differs from any number, so a valuation that can no longer be found is
    // refused just like one with another debt.
    if (*own != valuation.outstanding().amount_minor) return fail(Kind::RecurringPostingChanged);
    auto latest =
        query_optional(connection, kLatestValuation, valuation_from_row, valuation.liability_id().to_string());
    if (!latest) return fail(std::move(latest.error()));
    // The late part is dereferenced without a test here; post_on calls this function only when it
    // is present.
    if (!*latest || (*latest)->outstanding_minor != mortgage.late->current_principal.amount_minor) {
        return fail(Kind::RecurringPostingChanged);
    }
    return {};
}

// After the bank entries: the new debt, its valuation, the breakdown and, after
// the last payment, the closed rule.
Result<void> write_mortgage(Connection& connection, const Keys& keys, const EntityId& transaction_id,
                            const MortgagePosting& mortgage) {
    // Leaves before any of the steps below, because the update would overwrite today's debt with
    // the older debt of the late installment.
    if (const auto& late = mortgage.late) return write_late_payment(connection, keys, transaction_id, mortgage, *late);
    const auto& valuation = mortgage.valuation;
    const std::string liability = valuation.liability_id().to_string();
    auto latest = query_optional(connection, kLatestValuation, valuation_from_row, liability);
    if (!latest) return fail(std::move(latest.error()));
    // The installments counted as paid as planned are recorded before the payment.
    const std::string first_new_date =
        mortgage.counted ? stored_date_text(mortgage.counted->valuation.valuation_date()) : keys.date;
    // Rows are only appended to the history, so the latest one must lie strictly before the first
    // new one. With installments counted up to 2024-02-05 and a payment on 2024-03-05, a latest
    // valuation of 2024-01-05 passes and one of 2024-02-05 is a conflict. A liability without any
    // valuation is refused too.
    if (!*latest || (*latest)->valuation_date >= first_new_date) return fail(Kind::MortgageValuationHistoryConflict);
    const Money& recorded = mortgage.recorded_principal();
    // The history and the mortgage row must show the same debt before the payment; check_mortgage
    // has compared the row, this compares the history.
    if ((*latest)->outstanding_minor != recorded.amount_minor || (*latest)->currency != recorded.currency.code()) {
        return fail(Kind::RecurringPostingChanged);
    }

    // Goes from the recorded debt straight to the closing one. With 100000 recorded, 99000 after
    // the counted installments and 98500 after the payment, the row changes from 100000 to 98500,
    // while the history receives both 99000 and 98500.
    auto updated = execute(connection, kUpdateOutstanding, valuation.outstanding().amount_minor, liability, keys.rule,
                           recorded.amount_minor);
    if (!updated) return fail(std::move(updated.error()));
    // A count of zero means that the row no longer held the recorded principal, so the payment
    // must not go on.
    if (*updated != 1) return fail(Kind::MortgagePaymentConflict);

    if (const auto& counted = mortgage.counted) {
        const auto& observed = counted->valuation;
        if (auto done =
                written(execute(connection, kInsertValuation, observed.id().to_string(), liability, first_new_date,
                                observed.outstanding().amount_minor, observed.outstanding().currency.code()));
            !done) {
            return done;
        }
    }

    if (auto done = written(execute(connection, kInsertValuation, valuation.id().to_string(), liability, keys.date,
                                    valuation.outstanding().amount_minor, valuation.outstanding().currency.code()));
        !done) {
        return done;
    }
    // A payment without an installment has no interest or insurance share to record, so it leaves
    // no breakdown row.
    if (mortgage.installment) {
        if (auto done = insert_breakdown(connection, keys, transaction_id, mortgage, liability); !done) return done;
    }
    // The valuation date equals the occurrence date, as realises_preview has checked, so the rule
    // closes on the day after this payment.
    if (mortgage.paid_off) return close_rule(connection, keys, valuation.valuation_date());
    return {};
}

// The split names its entry by id, which is why write_lines inserts the entry first.
Result<void> insert_split(Connection& connection, const TransactionSplit& split) {
    return written(execute(connection, kInsertSplit, split.id.to_string(), split.transaction_entry_id.to_string(),
                           split.category_id.to_string(), split.amount.amount_minor, split.amount.currency.code()));
}

// The entries book exactly the occurrence: its account and amount, and for a
// transfer its destination.
Result<void> write_lines(Connection& connection, const RecurringOccurrence& occurrence,
                         const RecurringPostingTransaction& transaction) {
    const auto& destination = occurrence.rule_kind.destination_account_id();
    if (const auto* standard = std::get_if<StandardTransaction>(&transaction)) {
        const TransactionEntry& entry = standard->entry();
        // A transfer rule booked on one account alone would lose the money's other side.
        if (destination || entry.account_id != occurrence.account_id || entry.amount != occurrence.amount) {
            // A mismatch here lies between the caller's own arguments, not in stored data that
            // moved on, so it is a Repository error and not a changed posting.
            return fail(ApplicationError::Kind::Repository);
        }
        if (auto done = insert_entry(connection, entry); !done) return done;
        for (const TransactionSplit& split : standard->splits()) {
            if (auto done = insert_split(connection, split); !done) return done;
        }
        return {};
    }
    const Transfer& transfer = std::get<Transfer>(transaction);
    // The occurrence's amount is matched with the destination entry, the side that receives the
    // money, and the rule must name that destination account.
    if (transfer.source_entry().account_id != occurrence.account_id || !destination ||
        transfer.destination_entry().account_id != *destination ||
        transfer.destination_entry().amount != occurrence.amount) {
        return fail(ApplicationError::Kind::Repository);
    }
    // Both sides are inserted or the posting fails: an error on the second entry is returned and
    // ends the atomic write around it.
    if (auto done = insert_entry(connection, transfer.source_entry()); !done) return done;
    return insert_entry(connection, transfer.destination_entry());
}

// Expects to run inside a write transaction. The checks all come before the first insert, except
// those that need the valuation history, which the mortgage steps make themselves.
Result<void> post_on(Connection& connection, const RecurringPostingPreview& preview,
                     const RecurringPostingTransaction& transaction, const std::optional<MortgagePosting>& mortgage) {
    const RecurringOccurrence& occurrence = preview.occurrence;
    const Transaction& header = header_of(transaction);
    std::string date = stored_date_text(occurrence.occurrence_date);
    // Cutting the last three characters turns the ten of '2024-03-15' into the seven of '2024-03',
    // the form that kMonthPosted compares with.
    Keys keys{occurrence.recurring_rule_id.to_string(), date, date.substr(0, date.size() - 3),
              header.household_id().to_string()};

    auto locked = execute(connection, kLockRule, keys.rule, keys.household);
    if (!locked) return fail(std::move(locked.error()));
    // The household comes from the transaction header, so a rule of another household matches no
    // row and is reported as not found, just like an unknown id.
    if (*locked != 1) return fail(Kind::RecurringRuleNotFound);

    // Asked only after the lock is held. Asked before it, two postings of the same occurrence
    // could both read that none exists and both go on.
    auto posted = query_exists(connection, kOccurrencePosted, keys.rule, keys.date);
    if (!posted) return fail(std::move(posted.error()));
    if (*posted) return fail(Kind::RecurringOccurrenceAlreadyPosted);

    auto plan_start = query_optional(
        connection, kPlanStart,
        [](const Row& row) -> Result<std::string> {
            auto text = row.text("first_payment_date");
            if (!text) return fail(repository_error(text.error()));
            return std::move(*text);
        },
        keys.rule);
    if (!plan_start) return fail(std::move(plan_start.error()));
    // The plan applies from its first payment date on, that day included: with a start of
    // 2024-03-05 a posting for that day needs an installment and one for 2024-02-05 must not have
    // one.
    const bool plan_in_force = *plan_start && **plan_start <= keys.date;
    const bool has_installment = mortgage && mortgage->installment;
    // The preview may be older than the plan or than its removal; in either case amount and debt
    // were worked out on the wrong basis.
    if (plan_in_force != has_installment) return fail(Kind::RecurringPostingChanged);

    if (auto agreed = check_revision(connection, keys, occurrence, header.household_id(), plan_in_force); !agreed) {
        return agreed;
    }

    auto pays_mortgage = query_exists(connection, kRulePaysMortgage, keys.rule);
    if (!pays_mortgage) return fail(std::move(pays_mortgage.error()));
    // Holds in both directions: a rule that pays a mortgage cannot be posted as an ordinary
    // expense, and an ordinary rule cannot move a debt.
    if (*pays_mortgage != mortgage.has_value()) return fail(Kind::MortgagePaymentConflict);
    if (mortgage) {
        if (auto checked = check_mortgage(connection, keys, occurrence, *mortgage); !checked) return checked;
    }

    // The header goes in before the lines and the breakdown, since they refer to its id.
    if (auto done = written(execute(connection, kInsertHeader, header.id().to_string(), keys.household, keys.date,
                                    header.label(), header.kind().as_str()));
        !done) {
        return done;
    }
    if (auto done = write_lines(connection, occurrence, transaction); !done) return done;
    if (mortgage) {
        if (auto done = write_mortgage(connection, keys, header.id(), *mortgage); !done) return done;
    }
    // Last: once the link exists the schema refuses any further entry or split.
    std::optional<std::string> valuation_id;
    // Stays empty for an ordinary rule, and the link is then stored without a valuation.
    if (mortgage) valuation_id = mortgage->valuation.id().to_string();
    // Three cases end here with the result of the insert: it failed, no mortgage is involved, or
    // the payment is not late. Only a late payment goes on to the check below.
    if (auto done =
            written(execute(connection, kInsertPosting, keys.rule, keys.date, header.id().to_string(), valuation_id));
        !done || !mortgage || !mortgage->late) {
        return done;
    }
    // Has to follow the link, because it tests the history as it reads once the valuation belongs
    // to a posting. A failure here still fails the whole posting.
    return check_late_history(connection, *mortgage);
}

}  // namespace

// Can be called from outside this posting path, so it tests for an open transaction itself instead
// of relying on post_occurrence.
Result<void> insert_entry(Connection& transaction, const TransactionEntry& entry) {
    // Alone the row could be committed without its transaction's other lines.
    if (transaction.in_autocommit()) return fail(ApplicationError::Kind::Repository);
    return written(execute(transaction, kInsertEntry, entry.id.to_string(), entry.transaction_id.to_string(),
                           entry.account_id.to_string(), entry.amount.amount_minor, entry.amount.currency.code()));
}

// The preview is what the user of the posting agreed to. Anything stored that differs from it by
// now makes the call fail, and a new preview is needed.
Result<void> post_occurrence(Executor executor, const RecurringPostingPreview& preview,
                             const RecurringPostingTransaction& transaction,
                             const std::optional<MortgagePosting>& mortgage) {
    // Arguments that contradict each other are refused before the executor is used, so they never
    // take the write lock.
    if (!realises_preview(preview, transaction, mortgage)) return fail(ApplicationError::Kind::Repository);
    // One BEGIN IMMEDIATE transaction for the whole posting, or a savepoint in
    // the caller's, whose checks then stand under the same write lock.
    return executor.write_atomically(
        [&](Connection& connection) { return post_on(connection, preview, transaction, mortgage); });
}

}  // namespace quillmoor::storage::recurring_posting_repository
