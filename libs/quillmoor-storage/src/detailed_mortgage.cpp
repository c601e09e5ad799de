/*
 * Stores and reloads the amortization terms of a mortgage and the later revisions of its plan. The
 * starting terms have a table of their own and are presented as revision 1; later revisions are
 * rows numbered from 2, and load_plan joins both into one list. Variant fields are flattened into
 * a kind column plus nullable value columns, while insurance amounts per installment go to child
 * tables. Terms must give a schedule before they are stored or returned, and writers check again
 * inside their atomic write that the state they were prepared against still holds, answering
 * DetailedMortgageConflict if not.
 */
#include "quillmoor/storage/detailed_mortgage.hpp"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"

namespace quillmoor::storage::detailed_mortgage {

using application::ApplicationError;
using domain::CalendarDate;
using domain::Currency;
using domain::EntityId;
using domain::Money;
using Kind = ApplicationError::Kind;

// Leaves out the liability and rule ids, which play no part in the calculation. The anchor
// principal becomes the principal; initial_principal travels separately, and decode_terms leaves
// it at its default.
domain::AmortizationTerms AmortizationTerms::schedule_terms() const {
    return domain::AmortizationTerms{.principal = anchor_principal,
                                     .annual_rate_bps = annual_rate_bps,
                                     .duration_months = duration_months,
                                     .first_payment_date = first_payment_date,
                                     .payment_day = payment_day,
                                     .first_period = first_period,
                                     .insurance = insurance,
                                     .initial_principal = initial_principal};
}

namespace {

// The columns here and the values bound in insert_amortization_terms must keep the same order,
// since the placeholders are matched by position alone.
constexpr std::string_view kInsertTerms =
    "INSERT INTO mortgage_amortization_terms (liability_id,recurring_rule_id,anchor_principal_minor,currency,"
    "annual_rate_bps,duration_months,first_payment_date,payment_day,first_period_kind,interest_start_date,"
    "first_interest_minor,insurance_kind,insurance_fixed_minor,insurance_rate_bps) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
constexpr std::string_view kInsertInsurance =
    "INSERT INTO mortgage_amortization_insurance (liability_id,installment_number,amount_minor) VALUES (?,?,?)";
// Principal and currency stand in the WHERE clause, not in the SET list: a correction cannot
// change them, and a row that differs matches nothing, which the caller sees as a count other than
// 1.
constexpr std::string_view kCorrectTerms =
    "UPDATE mortgage_amortization_terms SET annual_rate_bps=?,duration_months=?,first_payment_date=?,payment_day=?,"
    "first_period_kind=?,interest_start_date=?,first_interest_minor=?,insurance_kind=?,insurance_fixed_minor=?,"
    "insurance_rate_bps=? WHERE liability_id=? AND anchor_principal_minor=? AND currency=?";
constexpr std::string_view kClearTermsInsurance = "DELETE FROM mortgage_amortization_insurance WHERE liability_id=?";
constexpr std::string_view kCorrectDetails =
    "UPDATE mortgage_details SET duration_months=?,monthly_payment_minor=?,payment_day=?,payment_account_id=?,"
    "annual_interest_rate_bps=? WHERE liability_id=?";
// The rate is filed under the loan's own start_date, taken from mortgage_details. If a rate is
// already stored for that date it is overwritten, otherwise a row is added. The rate is bound
// before the liability id.
constexpr std::string_view kCorrectStartingRate =
    "INSERT INTO mortgage_rate_revisions (liability_id, effective_from, annual_interest_rate_bps) "
    "SELECT liability_id, start_date, ? FROM mortgage_details WHERE liability_id=? "
    "ON CONFLICT(liability_id, effective_from) DO UPDATE SET annual_interest_rate_bps = "
    "excluded.annual_interest_rate_bps";
// True as soon as one plan revision, payment or cancellation exists for the loan. The numbered
// placeholder ?1 lets a single bound id serve all three subqueries.
constexpr std::string_view kLoanTouched =
    "SELECT EXISTS(SELECT 1 FROM mortgage_plan_revisions WHERE liability_id = ?1) OR "
    "EXISTS(SELECT 1 FROM mortgage_payment_details WHERE liability_id = ?1) OR "
    "EXISTS(SELECT 1 FROM mortgage_payment_cancellations WHERE liability_id = ?1)";
constexpr std::string_view kSelectTerms = "SELECT * FROM mortgage_amortization_terms WHERE liability_id = ?";
// The installment number is not selected, so the sort order is all that ties an amount to its
// installment.
constexpr std::string_view kSelectTermsInsurance =
    "SELECT amount_minor FROM mortgage_amortization_insurance WHERE liability_id = ? ORDER BY installment_number";
constexpr std::string_view kSelectRevisionInsurance =
    "SELECT amount_minor FROM mortgage_plan_revision_insurance WHERE revision_id=? ORDER BY installment_number";
// The terms table is filtered by household through liabilities. There is no ORDER BY, so callers
// must not rely on the order of the loans.
constexpr std::string_view kSelectHouseholdTerms =
    "SELECT d.liability_id FROM mortgage_amortization_terms d JOIN liabilities l ON l.id=d.liability_id "
    "WHERE l.household_id = ?";
constexpr std::string_view kSelectPaymentAccount =
    "SELECT payment_account_id FROM mortgage_details WHERE liability_id=?";
constexpr std::string_view kInsertRevision =
    "INSERT INTO mortgage_plan_revisions (id,liability_id,revision_number,effective_from,first_installment_number,"
    "payment_account_id,reference_valuation_id,anchor_principal_minor,currency,annual_rate_bps,duration_months,"
    "first_payment_date,payment_day,first_period_kind,interest_start_date,first_interest_minor,insurance_kind,"
    "insurance_fixed_minor,insurance_rate_bps) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
constexpr std::string_view kInsertRevisionInsurance =
    "INSERT INTO mortgage_plan_revision_insurance (revision_id,installment_number,amount_minor) VALUES (?,?,?)";
// Sorted so that the rows can be appended to revision 1 in chain order.
constexpr std::string_view kSelectRevisions =
    "SELECT * FROM mortgage_plan_revisions WHERE liability_id=? ORDER BY revision_number";

// Both bounds are inclusive. Callers narrow the result right after, so the check has to come
// first: a duration of 70000 fails here, where a bare cast to 16 bits would turn it into 4464.
Result<std::int64_t> int_in_range(const Row& row, std::string_view column, std::int64_t low, std::int64_t high) {
    auto value = row.int64(column);
    if (!value) return fail(repository_error(value.error()));
    if (*value < low || *value > high) return fail(Kind::Repository);
    return *value;
}

// A value the kind needs: NULL is a decoding failure.
Result<std::int64_t> required_int64(const Row& row, std::string_view column) {
    // Read as optional to keep two cases apart: a failed read keeps its own error through
    // repository_error, while a NULL becomes a plain Repository failure.
    auto value = row.optional_int64(column);
    if (!value) return fail(repository_error(value.error()));
    if (!*value) return fail(Kind::Repository);
    return **value;
}

Result<Currency> decode_currency(const Row& row) {
    auto text = row.text("currency");
    if (!text) return fail(repository_error(text.error()));
    // A stored code that the domain refuses is a damaged row, not a user error.
    auto currency = Currency::parse(*text);
    if (!currency) return fail(Kind::Repository);
    return std::move(*currency);
}

// The kind column decides which value column is read; the other one is ignored even if it holds
// something. An unknown kind is an error, so a new kind has to be added here as well as in
// first_period_columns.
Result<FirstPeriod> decode_first_period(const Row& row, const Currency& currency) {
    auto kind = row.text("first_period_kind");
    if (!kind) return fail(repository_error(kind.error()));
    if (*kind == "ordinary") return domain::OrdinaryFirstPeriod{};
    if (*kind == "explicit") {
        auto interest = required_int64(row, "first_interest_minor");
        if (!interest) return fail(std::move(interest.error()));
        // The stored amount has no currency of its own and takes that of the terms row.
        return domain::ExplicitFirstPeriod{Money{currency, *interest}};
    }
    if (*kind == "actual_365") {
        auto text = row.optional_text("interest_start_date");
        if (!text) return fail(repository_error(text.error()));
        // The column may be NULL for the other kinds, but this one cannot be computed without its
        // start date.
        if (!*text) return fail(Kind::Repository);
        auto date = parse_stored_date(std::move(**text));
        if (!date) return fail(std::move(date.error()));
        return domain::Actual365FirstPeriod{*date};
    }
    return fail(Kind::Repository);
}

// Works like decode_first_period, except that the "schedule" kind needs a second query. The caller
// passes the SQL and key for it, because the amounts of the starting terms are keyed by liability
// id and those of a revision by revision id.
Result<MortgageInsurance> decode_insurance(Connection& connection, const Row& row, const Currency& currency,
                                           std::string_view schedule_sql, const std::string& schedule_key) {
    auto kind = row.text("insurance_kind");
    if (!kind) return fail(repository_error(kind.error()));
    if (*kind == "none") return domain::NoInsurance{};
    if (*kind == "fixed") {
        auto amount = required_int64(row, "insurance_fixed_minor");
        if (!amount) return fail(std::move(amount.error()));
        return domain::FixedInsurance{Money{currency, *amount}};
    }
    if (*kind == "initial_rate" || *kind == "outstanding_rate") {
        auto rate = required_int64(row, "insurance_rate_bps");
        if (!rate) return fail(std::move(rate.error()));
        // Checked before the cast, which would otherwise turn a stored -1 into 4294967295.
        if (*rate < 0 || *rate > std::numeric_limits<std::uint32_t>::max()) return fail(Kind::Repository);
        const auto bps = static_cast<std::uint32_t>(*rate);
        // Both rate kinds share one column, so only the kind tells whether the rate applies to the
        // initial or the outstanding principal.
        if (*kind == "initial_rate") return domain::InitialRateInsurance{bps};
        return domain::OutstandingRateInsurance{bps};
    }
    if (*kind == "schedule") {
        // This query runs on the same connection while the outer row is still being decoded. Its
        // rows hold a single column, the amount, already in installment order.
        auto amounts = query_all(
            connection, schedule_sql,
            [&](const Row& amount_row) -> Result<Money> {
                auto amount = single_column<std::int64_t>(amount_row);
                if (!amount) return fail(std::move(amount.error()));
                return Money{currency, *amount};
            },
            schedule_key);
        if (!amounts) return fail(std::move(amounts.error()));
        return domain::ScheduleInsurance{std::move(*amounts)};
    }
    return fail(Kind::Repository);
}

// The terms columns shared by the terms row and a revision row, read in a fixed
// order; the ids are given by the caller.
Result<AmortizationTerms> decode_terms(Connection& connection, const Row& row, const EntityId& liability_id,
                                       const EntityId& recurring_rule_id, std::string_view schedule_sql,
                                       const std::string& schedule_key) {
    // The currency comes first because the first period, the insurance and the anchor principal
    // all build their Money from it.
    auto currency = decode_currency(row);
    if (!currency) return fail(std::move(currency.error()));
    auto first_payment_date = decode_date_column(row, "first_payment_date");
    if (!first_payment_date) return fail(std::move(first_payment_date.error()));
    auto first_period = decode_first_period(row, *currency);
    if (!first_period) return fail(std::move(first_period.error()));
    auto insurance = decode_insurance(connection, row, *currency, schedule_sql, schedule_key);
    if (!insurance) return fail(std::move(insurance.error()));
    auto anchor = row.int64("anchor_principal_minor");
    if (!anchor) return fail(repository_error(anchor.error()));
    auto rate = row.int64("annual_rate_bps");
    if (!rate) return fail(repository_error(rate.error()));
    // These bounds only make the value fit its field. A payment_day of 40 passes here, so whether
    // the terms make sense is left to the schedule calculation that callers run afterwards.
    auto duration = int_in_range(row, "duration_months", 0, std::numeric_limits<std::uint16_t>::max());
    if (!duration) return fail(std::move(duration.error()));
    auto payment_day = int_in_range(row, "payment_day", 0, std::numeric_limits<std::uint8_t>::max());
    if (!payment_day) return fail(std::move(payment_day.error()));
    return AmortizationTerms{.liability_id = liability_id,
                             .recurring_rule_id = recurring_rule_id,
                             .anchor_principal = Money{*currency, *anchor},
                             .annual_rate_bps = *rate,
                             .duration_months = static_cast<std::uint16_t>(*duration),
                             .first_payment_date = *first_payment_date,
                             .payment_day = static_cast<std::uint8_t>(*payment_day),
                             .first_period = std::move(*first_period),
                             .insurance = std::move(*insurance)};
}

// The terms only have to give a schedule; the schedule itself is not kept.
Result<void> check_schedule(const AmortizationTerms& terms) {
    auto schedule = domain::amortization_schedule(terms.schedule_terms());
    if (!schedule) return fail(schedule.error());
    return {};
}

// Shared by the loaders and by correct_starting_terms. It takes a connection, not an executor, so
// that it joins whatever read or write its caller has already opened.
Result<std::optional<AmortizationTerms>> read_terms(Connection& connection, const EntityId& liability_id) {
    const std::string liability_text = liability_id.to_string();
    // Carries the rule id as raw text next to the decoded terms, so that it can be parsed after
    // the schedule check. When both are bad, the schedule error is the one reported.
    struct Stored {
        AmortizationTerms terms;
        std::string recurring_rule_id;
    };
    auto stored = query_optional(
        connection, kSelectTerms,
        [&](const Row& row) -> Result<Stored> {
            // The rule id passed here is a placeholder, replaced below by the parsed one before
            // the terms are returned.
            auto terms = decode_terms(connection, row, liability_id, EntityId::from_bytes({}), kSelectTermsInsurance,
                                      liability_text);
            if (!terms) return fail(std::move(terms.error()));
            auto rule = row.text("recurring_rule_id");
            if (!rule) return fail(repository_error(rule.error()));
            return Stored{std::move(*terms), std::move(*rule)};
        },
        liability_text);
    if (!stored) return fail(std::move(stored.error()));
    // Having no terms row is a normal answer, meaning the loan has no amortization terms, and is
    // kept apart from a failed read.
    if (!*stored) return std::optional<AmortizationTerms>{};
    // Stored terms that decode but give no schedule are refused here, so callers never receive
    // terms they cannot compute with.
    if (auto usable = check_schedule((*stored)->terms); !usable) return fail(std::move(usable.error()));
    auto rule = parse_entity_id(std::move((*stored)->recurring_rule_id));
    if (!rule) return fail(std::move(rule.error()));
    (*stored)->terms.recurring_rule_id = *rule;
    return std::optional<AmortizationTerms>{std::move((*stored)->terms)};
}

Result<std::uint32_t> decode_u32(const Row& row, std::string_view column) {
    auto value = int_in_range(row, column, 0, std::numeric_limits<std::uint32_t>::max());
    if (!value) return fail(std::move(value.error()));
    return static_cast<std::uint32_t>(*value);
}

// Builds one later revision from its row. The liability and rule ids are taken from the first
// revision, so the whole plan shares them; everything else, including the payment account, is the
// revision's own.
Result<MortgagePlanRevision> decode_revision(Connection& connection, const Row& row,
                                             const MortgagePlanRevision& first) {
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    auto number = decode_u32(row, "revision_number");
    if (!number) return fail(std::move(number.error()));
    auto first_installment = decode_u32(row, "first_installment_number");
    if (!first_installment) return fail(std::move(first_installment.error()));
    auto effective_from = decode_date_column(row, "effective_from");
    if (!effective_from) return fail(std::move(effective_from.error()));
    auto account = decode_id_column(row, "payment_account_id");
    if (!account) return fail(std::move(account.error()));
    // Decoded as a required id although the field is optional: only revision 1, which has no row
    // here, may lack a reference valuation.
    auto reference = decode_id_column(row, "reference_valuation_id");
    if (!reference) return fail(std::move(reference.error()));
    // The revision's own id is the key for its insurance amounts, unlike the starting terms, which
    // use the liability id.
    auto terms = decode_terms(connection, row, first.liability_id, first.recurring_rule_id, kSelectRevisionInsurance,
                              id->to_string());
    if (!terms) return fail(std::move(terms.error()));
    return MortgagePlanRevision{.id = *id,
                                .liability_id = first.liability_id,
                                .recurring_rule_id = first.recurring_rule_id,
                                .payment_account_id = *account,
                                .effective_from = *effective_from,
                                .revision_number = *number,
                                .first_installment_number = *first_installment,
                                .reference_valuation_id = *reference,
                                .terms = std::move(*terms)};
}

// A first period flattened for binding. The kind is set for each variant and at most one of the
// two values is present, the other staying empty.
struct FirstPeriodColumns {
    std::string_view kind;
    std::optional<std::string> interest_start_date;
    std::optional<std::int64_t> first_interest_minor;
};

// The inverse of decode_first_period, which must recognise the words that
// domain::first_period_kind returns. An explicit first interest of 12345 minor units fills
// first_interest_minor with 12345 and leaves the date empty; an ordinary period leaves both empty.
FirstPeriodColumns first_period_columns(const FirstPeriod& period) {
    FirstPeriodColumns columns{domain::first_period_kind(period), std::nullopt, std::nullopt};
    if (const auto* actual = std::get_if<domain::Actual365FirstPeriod>(&period)) {
        columns.interest_start_date = stored_date_text(actual->interest_start_date);
    } else if (const auto* given = std::get_if<domain::ExplicitFirstPeriod>(&period)) {
        columns.first_interest_minor = given->first_interest.amount_minor;
    }
    return columns;
}

// An insurance flattened in the same way. Both values stay empty for no insurance and also for a
// schedule, whose amounts write_insurance_schedule stores as rows of their own.
struct InsuranceColumns {
    std::string_view kind;
    std::optional<std::int64_t> fixed_minor;
    std::optional<std::int64_t> rate_bps;
};

// The inverse of decode_insurance. A variant added without a branch here would be stored with its
// kind but without its value.
InsuranceColumns insurance_columns(const MortgageInsurance& insurance) {
    InsuranceColumns columns{domain::insurance_kind(insurance), std::nullopt, std::nullopt};
    if (const auto* fixed = std::get_if<domain::FixedInsurance>(&insurance)) {
        columns.fixed_minor = fixed->amount.amount_minor;
    } else if (const auto* initial = std::get_if<domain::InitialRateInsurance>(&insurance)) {
        columns.rate_bps = static_cast<std::int64_t>(initial->rate_bps);
    } else if (const auto* outstanding = std::get_if<domain::OutstandingRateInsurance>(&insurance)) {
        columns.rate_bps = static_cast<std::int64_t>(outstanding->rate_bps);
    }
    return columns;
}

// One row per amount of a schedule insurance, numbered from 1; nothing for the other kinds.
Result<void> write_insurance_schedule(Connection& connection, std::string_view sql, const std::string& key,
                                      const MortgageInsurance& insurance) {
    const auto* schedule = std::get_if<domain::ScheduleInsurance>(&insurance);
    if (schedule == nullptr) return {};
    std::int64_t number = 0;
    for (const Money& amount : schedule->amounts) {
        // Incremented before use, so amounts of 500 and 480 are stored as installments 1 and 2. If
        // a row fails, the earlier ones are already written, so this must run inside the caller's
        // atomic write.
        auto row = execute(connection, sql, key, ++number, amount.amount_minor);
        if (!row) return fail(std::move(row.error()));
    }
    return {};
}

}  // namespace

// The schedule check and the flattening need no database, so they come before the write is opened
// and unusable terms never start one.
Result<void> insert_amortization_terms(Executor executor, const AmortizationTerms& terms) {
    if (auto usable = check_schedule(terms); !usable) return usable;
    const std::string liability_id = terms.liability_id.to_string();
    const FirstPeriodColumns period = first_period_columns(terms.first_period);
    const InsuranceColumns insurance = insurance_columns(terms.insurance);
    // The terms row and its insurance amounts belong together: a "schedule" row without its
    // amounts would read back as a different insurance.
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto inserted =
            execute(connection, kInsertTerms, liability_id, terms.recurring_rule_id.to_string(),
                    terms.anchor_principal.amount_minor, terms.anchor_principal.currency.code(), terms.annual_rate_bps,
                    static_cast<std::int64_t>(terms.duration_months), stored_date_text(terms.first_payment_date),
                    static_cast<std::int64_t>(terms.payment_day), period.kind, period.interest_start_date,
                    period.first_interest_minor, insurance.kind, insurance.fixed_minor, insurance.rate_bps);
        if (!inserted) return fail(std::move(inserted.error()));
        return write_insurance_schedule(connection, kInsertInsurance, liability_id, terms.insurance);
    });
}

// The terms and their insurance amounts come from separate queries, so both run within one
// consistent read.
Result<std::optional<AmortizationTerms>> load_amortization_terms(Executor executor, const EntityId& liability_id) {
    return executor.read_consistently([&](Connection& connection) { return read_terms(connection, liability_id); });
}

// Collects the ids first, then reads each loan's terms in full. One loan that cannot be decoded or
// gives no schedule fails the whole list; it is not skipped.
Result<std::vector<AmortizationTerms>> liabilities_with_terms(Executor executor, const EntityId& household_id) {
    return executor.read_consistently([&](Connection& connection) -> Result<std::vector<AmortizationTerms>> {
        auto ids = query_all(connection, kSelectHouseholdTerms, single_column<std::string>, household_id.to_string());
        if (!ids) return fail(std::move(ids.error()));
        std::vector<AmortizationTerms> out;
        out.reserve(ids->size());
        for (auto& text : *ids) {
            auto id = parse_entity_id(std::move(text));
            if (!id) return fail(std::move(id.error()));
            auto terms = read_terms(connection, *id);
            if (!terms) return fail(std::move(terms.error()));
            // Listed a moment ago, so a missing row means the file changed under us.
            if (!*terms) return fail(Kind::Repository);
            out.push_back(std::move(**terms));
        }
        return out;
    });
}

// Returns the plan in revision order, with the starting terms at the front. An empty list means
// the loan has no amortization terms; with terms there is at least one entry.
Result<std::vector<MortgagePlanRevision>> load_plan(Executor executor, const EntityId& liability_id) {
    return executor.read_consistently([&](Connection& connection) -> Result<std::vector<MortgagePlanRevision>> {
        auto terms = read_terms(connection, liability_id);
        if (!terms) return fail(std::move(terms.error()));
        if (!*terms) return std::vector<MortgagePlanRevision>{};
        const std::string liability_text = liability_id.to_string();

        // The payment account of revision 1 is kept in mortgage_details, not with the terms. Terms
        // without a details row are treated as damaged data.
        auto account_text =
            query_optional(connection, kSelectPaymentAccount, single_column<std::string>, liability_text);
        if (!account_text) return fail(std::move(account_text.error()));
        if (!*account_text) return fail(Kind::Repository);
        auto account = parse_entity_id(std::move(**account_text));
        if (!account) return fail(std::move(account.error()));

        std::vector<MortgagePlanRevision> plan;
        // Copied out first, because the terms are moved into the plan entry that also needs these
        // two values.
        const EntityId rule_id = (*terms)->recurring_rule_id;
        const CalendarDate first_payment_date = (*terms)->first_payment_date;
        // Revision 1 has no row in mortgage_plan_revisions, so it is put together here: it borrows
        // the liability id as its own id, takes effect on the first payment date and has no
        // reference valuation.
        plan.push_back(MortgagePlanRevision{.id = liability_id,
                                            .liability_id = liability_id,
                                            .recurring_rule_id = rule_id,
                                            .payment_account_id = *account,
                                            .effective_from = first_payment_date,
                                            .revision_number = 1,
                                            .first_installment_number = 1,
                                            .reference_valuation_id = std::nullopt,
                                            .terms = std::move(**terms)});

        // Must come after the push above, since each decoded row takes its shared ids from
        // plan.front(), which needs a non-empty list.
        auto later = query_all(
            connection, kSelectRevisions,
            [&](const Row& row) { return decode_revision(connection, row, plan.front()); }, liability_text);
        if (!later) return fail(std::move(later.error()));
        for (auto& revision : *later) plan.push_back(std::move(revision));

        // The revisions must chain into one schedule; the schedule itself is not kept.
        if (auto chained = mortgage_schedule::build_schedule_from_revisions(plan); !chained) {
            // Rows that are each readable can still fail to fit together, and such a plan is
            // refused as a whole.
            return fail(std::move(chained.error()));
        }
        return plan;
    });
}

// Appends a revision to a plan that already has its starting terms. All the checks against stored
// data happen inside the write, so nothing can change between checking and inserting.
Result<void> insert_plan_revision(Executor executor, const MortgagePlanRevision& revision) {
    // Number 1 is reserved for the starting terms, which correct_starting_terms handles. The
    // valuation is also dereferenced further down, so it has to be present from here on.
    if (revision.revision_number < 2 || !revision.reference_valuation_id) return fail(Kind::DetailedMortgageConflict);
    const auto& terms = revision.terms;
    const FirstPeriodColumns period = first_period_columns(terms.first_period);
    const InsuranceColumns insurance = insurance_columns(terms.insurance);
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        // The revision was prepared against a plan and a valuation that may have moved on since.
        auto plan = load_plan(connection, revision.liability_id);
        if (!plan) return fail(std::move(plan.error()));
        // Only the next number in line is accepted. If the plan ends at 3, a revision numbered 4
        // passes; once it is stored, a second one also prepared as 4 gets a conflict. An empty
        // plan has no terms to revise.
        if (plan->empty() || plan->back().revision_number + 1 != revision.revision_number) {
            return fail(Kind::DetailedMortgageConflict);
        }
        auto valuations = liability_repository::list_valuations(connection, revision.liability_id);
        if (!valuations) return fail(std::move(valuations.error()));
        // The revision must rest on the last valuation in the list. If another has been added
        // since, its figures are out of date and the caller has to prepare it again.
        if (valuations->empty() || valuations->back().id() != *revision.reference_valuation_id) {
            return fail(Kind::DetailedMortgageConflict);
        }
        // Added to the local copy of the plan only, to try whether the whole chain still builds
        // before anything is stored.
        plan->push_back(revision);
        if (auto chained = mortgage_schedule::build_schedule_from_revisions(*plan); !chained) {
            return fail(std::move(chained.error()));
        }

        const std::string id = revision.id.to_string();
        // The values follow the column order of kInsertRevision. The rule id is not among them, as
        // decode_revision takes it from revision 1.
        auto inserted =
            execute(connection, kInsertRevision, id, revision.liability_id.to_string(),
                    static_cast<std::int64_t>(revision.revision_number), stored_date_text(revision.effective_from),
                    static_cast<std::int64_t>(revision.first_installment_number),
                    revision.payment_account_id.to_string(), revision.reference_valuation_id->to_string(),
                    terms.anchor_principal.amount_minor, terms.anchor_principal.currency.code(), terms.annual_rate_bps,
                    static_cast<std::int64_t>(terms.duration_months), stored_date_text(terms.first_payment_date),
                    static_cast<std::int64_t>(terms.payment_day), period.kind, period.interest_start_date,
                    period.first_interest_minor, insurance.kind, insurance.fixed_minor, insurance.rate_bps);
        if (!inserted) return fail(std::move(inserted.error()));
        // Keyed by the revision id, matching the lookup in decode_revision.
        return write_insurance_schedule(connection, kInsertRevisionInsurance, id, terms.insurance);
    });
}

// Rewrites revision 1 in place, for a loan on which nothing has happened yet. It updates the
// terms, their insurance amounts, the mortgage details and the starting rate in one atomic write,
// because these repeat some of the same figures and must agree.
Result<void> correct_starting_terms(Executor executor, const MortgagePlanRevision& corrected) {
    // Revision 1 as load_plan returns it has no reference valuation, so the caller has to fill one
    // in before passing it here.
    if (corrected.revision_number != 1 || corrected.first_installment_number != 1 ||
        !corrected.reference_valuation_id) {
        return fail(Kind::DetailedMortgageConflict);
    }
    const auto& terms = corrected.terms;
    // Calculated directly and not through check_schedule, because the monthly payment it yields is
    // stored in mortgage_details below.
    auto schedule = domain::amortization_schedule(terms.schedule_terms());
    if (!schedule) return fail(schedule.error());
    const FirstPeriodColumns period = first_period_columns(terms.first_period);
    const InsuranceColumns insurance = insurance_columns(terms.insurance);
    const std::string liability_id = corrected.liability_id.to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        // Prepared against a loan that may have been posted, revised or valued since.
        auto touched = query_exists(connection, kLoanTouched, liability_id);
        if (!touched) return fail(std::move(touched.error()));
        // Once payments, cancellations or later revisions exist, they build on the starting terms,
        // which may then no longer be changed underneath them.
        if (*touched) return fail(Kind::DetailedMortgageConflict);
        auto stored = read_terms(connection, corrected.liability_id);
        if (!stored) return fail(std::move(stored.error()));
        // The recurring rule and the anchor principal identify what is being corrected and must
        // equal the stored ones. The correction covers rate, duration, dates, first period,
        // insurance and payment account.
        if (!*stored || (*stored)->recurring_rule_id != terms.recurring_rule_id ||
            (*stored)->anchor_principal != terms.anchor_principal) {
            return fail(Kind::DetailedMortgageConflict);
        }
        auto valuations = liability_repository::list_valuations(connection, corrected.liability_id);
        if (!valuations) return fail(std::move(valuations.error()));
        // The last valuation must be the one the correction was prepared with, and must lie
        // strictly before effective_from: with a valuation on 1 March, an effective date of 1
        // March is a conflict and 2 March is accepted. The effective date is only compared, not
        // stored; load_plan takes it from the first payment date.
        if (valuations->empty() || valuations->back().id() != *corrected.reference_valuation_id ||
            !(valuations->back().valuation_date() < corrected.effective_from)) {
            return fail(Kind::DetailedMortgageConflict);
        }

        auto updated =
            execute(connection, kCorrectTerms, terms.annual_rate_bps, static_cast<std::int64_t>(terms.duration_months),
                    stored_date_text(terms.first_payment_date), static_cast<std::int64_t>(terms.payment_day),
                    period.kind, period.interest_start_date, period.first_interest_minor, insurance.kind,
                    insurance.fixed_minor, insurance.rate_bps, liability_id, terms.anchor_principal.amount_minor,
                    terms.anchor_principal.currency.code());
        if (!updated) return fail(std::move(updated.error()));
        // The count is the real test, as an UPDATE that matches no row still succeeds.
        if (*updated != 1) return fail(Kind::DetailedMortgageConflict);
        // Done for every insurance kind and before the new amounts are written. Otherwise a change
        // from a schedule to a fixed amount would leave the old rows behind, and a new schedule
        // would meet installment numbers already in use.
        if (auto cleared = execute(connection, kClearTermsInsurance, liability_id); !cleared) {
            return fail(std::move(cleared.error()));
        }
        if (auto written = write_insurance_schedule(connection, kInsertInsurance, liability_id, terms.insurance);
            !written) {
            return written;
        }
        // The details row holds its own copy of duration, payment, payment day, account and rate,
        // and would contradict the terms if it were not updated along with them.
        auto details = execute(connection, kCorrectDetails, static_cast<std::int64_t>(terms.duration_months),
                               schedule->monthly_payment.amount_minor, static_cast<std::int64_t>(terms.payment_day),
                               corrected.payment_account_id.to_string(), terms.annual_rate_bps, liability_id);
        if (!details) return fail(std::move(details.error()));
        if (*details != 1) return fail(Kind::DetailedMortgageConflict);
        // Brings the rate history into line too, so that the rate on the start date equals the
        // corrected one.
        if (auto rate = execute(connection, kCorrectStartingRate, terms.annual_rate_bps, liability_id); !rate) {
            return fail(std::move(rate.error()));
        }
        // The corrected terms read back as one plan.
        auto plan = load_plan(connection, corrected.liability_id);
        if (!plan) return fail(std::move(plan.error()));
        return {};
    });
}

}  // namespace quillmoor::storage::detailed_mortgage
