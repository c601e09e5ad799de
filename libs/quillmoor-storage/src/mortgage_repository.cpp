/*
 * Stores a mortgage across several tables (liability, owners, valuation, details, rate revisions,
 * an optional recurring rule and optional amortization terms) and reads its details back. Creation
 * writes the parts in one atomic write, with rows that others refer to going first. An update
 * receives both the state the caller read and the new state; its UPDATE statements match on the
 * old values, and a row count other than one becomes MortgageChanged. Reads turn a details row
 * into MortgageDetails through one shared decoder, which needs the matching Liability, so the
 * liability must be at hand before the row is decoded. Failures travel as Result values, and the
 * first one ends the operation.
 */
#include "quillmoor/storage/mortgage_repository.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

namespace quillmoor::storage::mortgage_repository {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
using domain::Liability;
using domain::LiabilityValuation;
using domain::Money;
using domain::MortgageDetails;
using domain::RecurringRule;

namespace {

// The eleven placeholders are bound by position in write_rule, so a change in column order must be
// made in both places. The kind and the destination account are fixed here: rules written with a
// new mortgage are 'standard' and have no destination.
constexpr std::string_view kInsertRuleSql =
    "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id, "
    "frequency, start_date, end_date, active, rule_kind, destination_account_id) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'standard', NULL)";
// The first revision's schedule anchor stays NULL: readers take its
// effective_from, the rule's start date, in its place.
constexpr std::string_view kInsertRevisionSql =
    "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id, "
    "destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active) "
    "VALUES (?, ?, ?, 'standard', ?, NULL, ?, ?, ?, ?, ?, ?, ?)";
constexpr std::string_view kInsertLiabilitySql =
    "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
    "linked_asset_id, archived) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
// owner_position records the order of the owners, which the rows alone would not keep.
constexpr std::string_view kInsertOwnerSql =
    "INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (?, ?, ?)";
constexpr std::string_view kInsertValuationSql =
    "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
    "VALUES (?, ?, ?, ?, ?)";
constexpr std::string_view kInsertDetailsSql =
    "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency, "
    "start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id, annual_interest_rate_bps, "
    "lender, recurring_rule_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The rate may be NULL, so a mortgage without a known rate still gets a revision row for its start
// date.
constexpr std::string_view kInsertRateRevisionSql =
    "INSERT INTO mortgage_rate_revisions (liability_id, effective_from, annual_interest_rate_bps) VALUES (?, ?, ?)";

// The join limits the rows to one household. There is no ORDER BY, so callers of list_mortgages
// must not rely on the order of the result. m.* also supplies liability_id, which is needed to
// pair a row with its liability.
constexpr std::string_view kListSql =
    "SELECT m.* FROM mortgage_details m JOIN liabilities l ON l.id=m.liability_id WHERE l.household_id=?";
// Names the columns that mortgage_details_from_row looks up; a column added to that reader must be
// added here too. liability_id is left out because the caller already has it.
constexpr std::string_view kGetSql =
    "SELECT original_principal_minor, outstanding_principal_minor, currency, start_date, duration_months, "
    "monthly_payment_minor, payment_day, payment_account_id, annual_interest_rate_bps, lender, recurring_rule_id "
    "FROM mortgage_details WHERE liability_id = ?";
constexpr std::string_view kLiabilityHouseholdSql = "SELECT household_id FROM liabilities WHERE id = ?";
// The last three conditions hold the values the caller read, so the row matches only while they
// are unchanged. start_date is compared with IS because it can be NULL, and = never matches NULL.
// Kind, currency, original amount and linked asset are not rewritten.
constexpr std::string_view kUpdateLiabilitySql =
    "UPDATE liabilities SET name = ?, start_date = ?, archived = ? WHERE id = ? AND household_id = ? AND name = ? "
    "AND archived = ? AND start_date IS ?";
// Twenty placeholders: nine new values, then the liability id, then ten old values. The old values
// make the update miss if the row has changed since it was read. Rate, lender and rule link are
// nullable and so use IS; with = a mortgage lacking a lender could never be updated.
constexpr std::string_view kUpdateDetailsSql =
    "UPDATE mortgage_details SET outstanding_principal_minor=?, start_date=?, duration_months=?, "
    "monthly_payment_minor=?, payment_day=?, payment_account_id=?, annual_interest_rate_bps=?, lender=?, "
    "recurring_rule_id=? WHERE liability_id=? AND original_principal_minor=? AND outstanding_principal_minor=? "
    "AND start_date=? AND duration_months=? AND monthly_payment_minor=? AND payment_day=? AND payment_account_id=? "
    "AND annual_interest_rate_bps IS ? AND lender IS ? AND recurring_rule_id IS ?";
// Keeps one rate per liability and date. If the rate goes from 350 to 375 and then to 400 with the
// same change date, the single row for that date ends at 400. A change dated on the mortgage's
// start date likewise replaces the row written at creation.
constexpr std::string_view kUpsertRateRevisionSql =
    "INSERT INTO mortgage_rate_revisions (liability_id, effective_from, annual_interest_rate_bps) VALUES (?, ?, ?) "
    "ON CONFLICT(liability_id, effective_from) DO UPDATE SET annual_interest_rate_bps = "
    "excluded.annual_interest_rate_bps";
// True when the valuation belongs to the liability, comes from a recurring posting, and has a
// corrected or cancelled payment's valuation on or before its date with no valuation lacking a
// posting in between. With posted valuations on 1 March (corrected), 1 April and 1 May, asking
// about May gives true; a valuation without a posting on 15 April makes it false, because that one
// resets the balance. The valuation may itself be the adjusted one, since the anchor test is <=.
constexpr std::string_view kAdjustedPaymentSql =
    "SELECT EXISTS(SELECT 1 FROM recurring_postings p JOIN liability_valuations v ON v.id=p.liability_valuation_id "
    "WHERE v.liability_id=? AND v.id=? AND EXISTS(SELECT 1 FROM recurring_postings adjusted JOIN liability_valuations "
    "anchor ON anchor.id=adjusted.liability_valuation_id WHERE anchor.liability_id=v.liability_id AND "
    "anchor.valuation_date<=v.valuation_date AND (EXISTS(SELECT 1 FROM mortgage_payment_corrections c WHERE "
    "c.transaction_id=adjusted.transaction_id) OR EXISTS(SELECT 1 FROM mortgage_payment_cancellations c WHERE "
    "c.transaction_id=adjusted.transaction_id)) AND NOT EXISTS(SELECT 1 FROM liability_valuations intervening WHERE "
    "intervening.liability_id=v.liability_id AND intervening.valuation_date>anchor.valuation_date AND "
    "intervening.valuation_date<=v.valuation_date AND NOT EXISTS(SELECT 1 FROM recurring_postings linked WHERE "
    "linked.liability_valuation_id=intervening.id))))";

std::optional<std::string> optional_date_text(const std::optional<CalendarDate>& date) {
    return date ? std::optional<std::string>{stored_date_text(*date)} : std::nullopt;
}

// An integer column narrowed to an unsigned type; a value it cannot hold is
// Repository, checked before the domain's own limits.
template <typename Unsigned>
Result<Unsigned> unsigned_column(const Row& row, std::string_view column) {
    auto value = row.int64(column);
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number. For an 8-bit target 255 passes and 256 fails, so nothing wraps silently.
    if (!value || *value < 0 || static_cast<std::uint64_t>(*value) > std::numeric_limits<Unsigned>::max()) {
        return fail(ApplicationError::Kind::Repository);
    }
    return static_cast<Unsigned>(*value);
}

// Writes the rule and its first revision with the same values. The rule row goes first because the
// revision refers to its id, and the rule's start date doubles as the revision's effective_from.
Result<void> write_rule(Connection& connection, const RecurringRule& rule) {
    const std::string rule_id = rule.id().to_string();
    const std::string account = rule.account_id().to_string();
    const std::optional<std::string> category = optional_id_text(rule.category_id());
    const std::string frequency{rule.frequency().as_str()};
    const std::string start = stored_date_text(rule.start_date());
    const std::optional<std::string> end = optional_date_text(rule.end_date());
    const std::string currency{rule.amount().currency.code()};
    auto inserted = execute(connection, kInsertRuleSql, rule_id, rule.household_id().to_string(), account, rule.label(),
                            rule.amount().amount_minor, currency, category, frequency, start, end, rule.active());
    if (!inserted) return fail(std::move(inserted.error()));
    // The revision has an id of its own, generated here, so the caller never learns it.
    auto revision =
        execute(connection, kInsertRevisionSql, EntityId::generate().to_string(), rule_id, start, account, rule.label(),
                rule.amount().amount_minor, currency, category, frequency, end, rule.active());
    if (!revision) return fail(std::move(revision.error()));
    return {};
}

// Inserts the liability row before its owner rows, which refer to it. A failure on any owner is
// returned at once, leaving the enclosing atomic write to undo the rows already inserted.
Result<void> write_liability(Connection& connection, const Liability& liability) {
    const std::string id = liability.id().to_string();
    // Only the minor units are taken, because the row has a single currency column, filled from
    // the liability. No original amount stays an empty optional rather than becoming zero.
    const std::optional<std::int64_t> original_amount =
        liability.original_amount() ? std::optional<std::int64_t>{liability.original_amount()->amount_minor}
                                    : std::nullopt;
    auto inserted = execute(connection, kInsertLiabilitySql, id, liability.household_id().to_string(), liability.name(),
                            liability.kind().as_str(), liability.currency().code(), original_amount,
                            optional_date_text(liability.start_date()), optional_id_text(liability.linked_asset_id()),
                            liability.archived());
    if (!inserted) return fail(std::move(inserted.error()));
    // Positions count from zero in the order of owners(): three owners get 0, 1 and 2.
    std::int64_t position = 0;
    for (const EntityId& owner : liability.owners()) {
        auto owned = execute(connection, kInsertOwnerSql, id, owner.to_string(), position++);
        if (!owned) return fail(std::move(owned.error()));
    }
    return {};
}

// Widens the rate to the integer type used for binding and keeps a missing rate missing. Using it
// for both new and old values means the comparison in kUpdateDetailsSql sees the same form that
// was stored.
std::optional<std::int64_t> rate_column(const MortgageDetails& details) {
    const auto rate = details.annual_interest_rate_bps();
    return rate ? std::optional<std::int64_t>{*rate} : std::nullopt;
}

// Shared by creation and update. The liability row must already exist, as the valuation points at
// it.
Result<void> write_valuation(Connection& connection, const LiabilityValuation& valuation) {
    auto valued = execute(connection, kInsertValuationSql, valuation.id().to_string(),
                          valuation.liability_id().to_string(), stored_date_text(valuation.valuation_date()),
                          valuation.outstanding().amount_minor, valuation.outstanding().currency.code());
    if (!valued) return fail(std::move(valued.error()));
    return {};
}

// Writes the details row and then the first rate revision, effective from the mortgage's start
// date. Any linked rule must have been written earlier, because the row stores its id.
Result<void> write_details(Connection& connection, const MortgageDetails& details) {
    const std::string liability = details.liability_id().to_string();
    const std::string start = stored_date_text(details.start_date());
    const std::optional<std::int64_t> rate = rate_column(details);
    // The table has one currency column for all three amounts; it is taken from the original
    // principal, and the reader applies it to each of them.
    auto inserted =
        execute(connection, kInsertDetailsSql, liability, details.original_principal().amount_minor,
                details.outstanding_principal().amount_minor, details.original_principal().currency.code(), start,
                static_cast<std::int64_t>(details.duration_months()), details.monthly_payment().amount_minor,
                static_cast<std::int64_t>(details.payment_day()), details.payment_account_id().to_string(), rate,
                details.lender(), optional_id_text(details.recurring_rule_id()));
    if (!inserted) return fail(std::move(inserted.error()));
    auto revised = execute(connection, kInsertRateRevisionSql, liability, start, rate);
    if (!revised) return fail(std::move(revised.error()));
    return {};
}

// The update changes the mortgage it was read from, never its identity.
bool keeps_identity(const MortgageUpdateWrite& update) {
    // Ties both liabilities and both detail records to one id, so an update cannot mix two
    // mortgages. The original principal is compared as well because kUpdateDetailsSql uses it only
    // to find the row: a new value would otherwise be dropped without an error.
    const Liability& stored = update.stored_liability;
    return update.liability.id() == stored.id() && update.liability.household_id() == stored.household_id() &&
           update.liability.currency() == stored.currency() && update.stored_details.liability_id() == stored.id() &&
           update.details.liability_id() == stored.id() &&
           update.details.original_principal() == update.stored_details.original_principal();
}

// Finds the row by the stored id, household and old values, then writes the new name, start date
// and archived flag.
Result<void> rewrite_liability(Connection& connection, const Liability& stored, const Liability& liability) {
    auto changed =
        execute(connection, kUpdateLiabilitySql, liability.name(), optional_date_text(liability.start_date()),
                liability.archived(), stored.id().to_string(), stored.household_id().to_string(), stored.name(),
                stored.archived(), optional_date_text(stored.start_date()));
    if (!changed) return fail(std::move(changed.error()));
    // Zero rows means the liability was deleted or one of the compared values differs from what
    // the caller read. If the caller saw the name "Home" and it has since become "Flat", nothing
    // matches and the caller is told to start from fresh data.
    if (*changed != 1) return fail(ApplicationError::Kind::MortgageChanged);
    return {};
}

// Carries out the rule part of an update after checking that the plan agrees with the link the
// caller read. It must run before rewrite_details, which stores the link to a newly inserted rule.
Result<void> apply_rule_plan(Connection& connection, const MortgageUpdateWrite& update) {
    const auto& stored_link = update.stored_details.recurring_rule_id();
    if (const auto* insert = std::get_if<RuleInsert>(&update.rule_plan)) {
        // An insert is accepted only if the mortgage had no rule before and the new details point
        // at the rule being inserted. Otherwise an existing link would be replaced, or the new
        // rule would be left unlinked.
        if (stored_link || update.details.recurring_rule_id() != insert->rule.id()) {
            return fail(ApplicationError::Kind::MortgageChanged);
        }
        return recurring_rule_repository::insert_rule(connection, insert->rule, insert->effective_from);
    }
    if (const auto* revised = std::get_if<RuleUpdate>(&update.rule_plan)) {
        // An empty link never equals an id, so this also refuses to revise a rule for a mortgage
        // that had none.
        if (stored_link != revised->rule.id()) return fail(ApplicationError::Kind::MortgageChanged);
        return recurring_rule_repository::update_rule(connection, revised->rule, revised->change_date);
    }
    // Any other plan leaves the rule tables alone; the link itself is still written by
    // rewrite_details.
    return {};
}

// The arguments follow the placeholders of kUpdateDetailsSql: new values first, then the stored id
// and the stored values. Several neighbours share a type, so a swapped pair would compile and
// write to the wrong column.
Result<void> rewrite_details(Connection& connection, const MortgageDetails& stored, const MortgageDetails& details) {
    const auto changed =
        execute(connection, kUpdateDetailsSql, details.outstanding_principal().amount_minor,
                stored_date_text(details.start_date()), static_cast<std::int64_t>(details.duration_months()),
                details.monthly_payment().amount_minor, static_cast<std::int64_t>(details.payment_day()),
                details.payment_account_id().to_string(), rate_column(details), details.lender(),
                optional_id_text(details.recurring_rule_id()), stored.liability_id().to_string(),
                stored.original_principal().amount_minor, stored.outstanding_principal().amount_minor,
                stored_date_text(stored.start_date()), static_cast<std::int64_t>(stored.duration_months()),
                stored.monthly_payment().amount_minor, static_cast<std::int64_t>(stored.payment_day()),
                stored.payment_account_id().to_string(), rate_column(stored), stored.lender(),
                optional_id_text(stored.recurring_rule_id()));
    if (!changed) return fail(std::move(changed.error()));
    if (*changed != 1) return fail(ApplicationError::Kind::MortgageChanged);
    return {};
}

}  // namespace

// Checks identity before opening the write, then changes liability, valuation, rule, details and
// rate history in one atomic write. A stale details row is noticed only near the end, so the
// earlier steps depend on that atomicity to be undone.
Result<void> update_mortgage(Executor executor, const MortgageUpdateWrite& update) {
    if (!keeps_identity(update)) return fail(ApplicationError::Kind::Repository);
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        if (auto done = rewrite_liability(connection, update.stored_liability, update.liability); !done) return done;
        if (update.valuation) {
            if (auto done = write_valuation(connection, *update.valuation); !done) return done;
        }
        if (auto done = apply_rule_plan(connection, update); !done) return done;
        if (auto done = rewrite_details(connection, update.stored_details, update.details); !done) return done;
        // Rate history grows only when the rate really differs: 350 to 350 adds nothing, 350 to
        // 375 adds a row from change_date, and 350 to no rate adds a row holding NULL.
        if (update.details.annual_interest_rate_bps() != update.stored_details.annual_interest_rate_bps()) {
            auto revised = execute(connection, kUpsertRateRevisionSql, update.details.liability_id().to_string(),
                                   stored_date_text(update.change_date), rate_column(update.details));
            if (!revised) return fail(std::move(revised.error()));
        }
        return {};
    });
}

// Both ids have to match, so a valuation that belongs to another liability gives false rather than
// an error.
Result<bool> valuation_follows_adjusted_payment(Executor executor, const EntityId& liability_id,
                                                const EntityId& valuation_id) {
    return executor.run([&](Connection& connection) {
        return query_exists(connection, kAdjustedPaymentSql, liability_id.to_string(), valuation_id.to_string());
    });
}

// A cancellation counts as well as a payment, so a mortgage whose only trace of payment is a
// cancellation still gives true. ?1 is used twice and therefore bound once.
Result<bool> has_posted_payments(Executor executor, const EntityId& liability_id) {
    return executor.run([&](Connection& connection) {
        return query_exists(connection,
                            "SELECT EXISTS(SELECT 1 FROM mortgage_payment_details WHERE liability_id = ?1) OR "
                            "EXISTS(SELECT 1 FROM mortgage_payment_cancellations WHERE liability_id = ?1)",
                            liability_id.to_string());
    });
}

// Decodes columns by name, so it serves both the list and the single query. Unreadable or
// out-of-range columns fail here, before MortgageDetails::create applies the domain's rules to the
// values together. The liability passed in must be the one the row belongs to.
Result<MortgageDetails> mortgage_details_from_row(const Row& row, const Liability& liability) {
    auto currency = decode_currency_column(row, "currency");
    if (!currency) return fail(std::move(currency.error()));
    auto start_date = decode_date_column(row, "start_date");
    if (!start_date) return fail(std::move(start_date.error()));
    // Two levels of emptiness: the outer result fails if the column cannot be read, while the
    // inner optional is empty for NULL, which is valid for rule, lender and rate.
    auto rule_text = row.optional_text("recurring_rule_id");
    if (!rule_text) return fail(ApplicationError::Kind::Repository);
    auto lender = row.optional_text("lender");
    if (!lender) return fail(ApplicationError::Kind::Repository);
    auto rate = row.optional_int64("annual_interest_rate_bps");
    if (!rate) return fail(ApplicationError::Kind::Repository);
    // NULL passes, but a stored rate must fit 32 unsigned bits before the cast below: 4294967295
    // is accepted, while -1 and 4294967296 are refused.
    if (*rate && (**rate < 0 || **rate > std::numeric_limits<std::uint32_t>::max()))
        return fail(ApplicationError::Kind::Repository);
    auto original = row.int64("original_principal_minor");
    if (!original) return fail(ApplicationError::Kind::Repository);
    auto outstanding = row.int64("outstanding_principal_minor");
    if (!outstanding) return fail(ApplicationError::Kind::Repository);
    auto duration = unsigned_column<std::uint16_t>(row, "duration_months");
    if (!duration) return fail(std::move(duration.error()));
    auto payment = row.int64("monthly_payment_minor");
    if (!payment) return fail(ApplicationError::Kind::Repository);
    // Without the range check a stored 300 would wrap to 44 in eight bits. Values that fit but are
    // no valid payment day are left to MortgageDetails::create.
    auto payment_day = unsigned_column<std::uint8_t>(row, "payment_day");
    if (!payment_day) return fail(std::move(payment_day.error()));
    auto account = decode_id_column(row, "payment_account_id");
    if (!account) return fail(std::move(account.error()));
    std::optional<EntityId> rule;
    if (*rule_text) {
        auto parsed = parse_entity_id(std::move(**rule_text));
        if (!parsed) return fail(std::move(parsed.error()));
        rule = *parsed;
    }

    const std::optional<std::uint32_t> rate_bps =
        *rate ? std::optional<std::uint32_t>{static_cast<std::uint32_t>(**rate)} : std::nullopt;
    // This view points into the text held by lender, which has to stay alive until create has
    // returned.
    const std::optional<std::string_view> lender_text =
        *lender ? std::optional<std::string_view>{**lender} : std::nullopt;
    auto details = MortgageDetails::create(liability, Money{*currency, *original}, Money{*currency, *outstanding},
                                           *start_date, *duration, Money{*currency, *payment}, *payment_day, *account,
                                           rate_bps, lender_text, rule);
    if (!details) return fail(std::move(details.error()));
    return std::move(*details);
}

// Writes the rule before the details that link to it, and the liability before its valuation and
// details. Rule and terms are optional; the caller must pass objects that already refer to each
// other by id, since the ids are not compared here.
Result<void> create_mortgage(Executor executor, const std::optional<RecurringRule>& rule,
                             const std::optional<detailed_mortgage::AmortizationTerms>& terms,
                             const Liability& liability, const MortgageDetails& details,
                             const LiabilityValuation& valuation) {
    return executor.run([&](Connection& connection) {
        return write_atomically(connection, [&](Connection& c) -> Result<void> {
            if (rule) {
                if (auto written = write_rule(c, *rule); !written) return written;
            }
            if (auto written = write_liability(c, liability); !written) return written;
            if (auto written = write_valuation(c, valuation); !written) return written;
            if (auto written = write_details(c, details); !written) return written;
            // Wrapping the current connection in an Executor keeps the terms inside the same
            // atomic write, so failed terms also undo the mortgage.
            if (terms) return detailed_mortgage::insert_amortization_terms(Executor{c}, *terms);
            return {};
        });
    });
}

// Returns details for those of the given liabilities that have a mortgage row; the others are
// simply absent from the result. All liabilities must share one household, which is checked before
// any query runs.
Result<std::vector<MortgageDetails>> list_mortgages(Executor executor, std::span<const Liability> liabilities) {
    // This must come first: front() on an empty span is undefined.
    if (liabilities.empty()) return std::vector<MortgageDetails>{};
    const EntityId& household = liabilities.front().household_id();
    // Holds pointers into the caller's span, which must outlive the call. emplace ignores a
    // repeated id, so a liability passed twice still yields one mortgage.
    std::unordered_map<EntityId, const Liability*> by_id;
    by_id.reserve(liabilities.size());
    for (const Liability& liability : liabilities) {
        if (liability.household_id() != household) return fail(ApplicationError::Kind::HouseholdNotCurrent);
        by_id.emplace(liability.id(), &liability);
    }
    const std::string household_id = household.to_string();
    return executor.run([&](Connection& connection) -> Result<std::vector<MortgageDetails>> {
        auto statement = connection.prepare(kListSql);
        if (!statement) return fail(repository_error(statement.error()));
        statement->bind_all(household_id);
        std::vector<MortgageDetails> out;
        while (true) {
            auto has_row = statement->step();
            if (!has_row) return fail(repository_error(has_row.error()));
            if (!*has_row) break;
            auto liability_id = decode_id_column(statement->row(), "liability_id");
            if (!liability_id) return fail(std::move(liability_id.error()));
            const auto found = by_id.find(*liability_id);
            // A household may have mortgages the caller did not ask for. They are skipped before
            // decoding, so a damaged row among them does not fail the list, whereas a damaged row
            // that was asked for does.
            if (found == by_id.end()) continue;
            auto details = mortgage_details_from_row(statement->row(), *found->second);
            if (!details) return fail(std::move(details.error()));
            out.push_back(std::move(*details));
        }
        return out;
    });
}

// Gives an empty optional when the liability has no mortgage row, and an error when the row exists
// but cannot be turned into details.
Result<std::optional<MortgageDetails>> get_mortgage(Executor executor, const EntityId& liability_id) {
    const std::string id = liability_id.to_string();
    return executor.run([&](Connection& connection) {
        // Details, household and liability come from separate queries; the consistent read keeps a
        // write between them from pairing an old row with a new liability.
        return read_consistently(connection, [&](Connection& c) -> Result<std::optional<MortgageDetails>> {
            // The row stays undecoded until the liability is read: its reader needs it.
            auto statement = c.prepare(kGetSql);
            if (!statement) return fail(repository_error(statement.error()));
            statement->bind_all(id);
            auto found = statement->step();
            if (!found) return fail(repository_error(found.error()));
            if (!*found) return std::optional<MortgageDetails>{};
            // get_liability needs a household id, which the caller does not supply, so it is
            // looked up from the liability itself.
            auto household = query_optional(
                c, kLiabilityHouseholdSql, [](const Row& row) { return decode_id_column(row, "household_id"); }, id);
            if (!household) return fail(std::move(household.error()));
            if (!*household)
                return fail(ApplicationError::Kind::Repository);  // the details' foreign key makes this a damaged file
            auto liability = liability_repository::get_liability(Executor{c}, **household, liability_id);
            if (!liability) return fail(std::move(liability.error()));
            if (!*liability) return fail(ApplicationError::Kind::LiabilityNotFound);
            // The statement has not been stepped since the row was found, so row() still refers to
            // that same mortgage.
            auto details = mortgage_details_from_row(statement->row(), **liability);
            if (!details) return fail(std::move(details.error()));
            return std::optional<MortgageDetails>{std::move(*details)};
        });
    });
}

}  // namespace quillmoor::storage::mortgage_repository
