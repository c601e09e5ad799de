/*
 * Builds application errors and renders them as text: a kind plus, for some kinds, a payload with
 * the details. The constructors tie a payload to its kind, and accessors that return null for a
 * payload not held let message() and debug() choose what to print. Wrapped domain and amortization
 * errors supply their own message, while the other kinds read theirs from a constant table indexed
 * by the kind's number.
 */
#include "quillmoor/application/error.hpp"

#include <array>
#include <cassert>
#include <utility>

namespace quillmoor::application {

namespace {

struct Entry {
    std::string_view name;
    std::string_view message;
};

// The position in this table is the numeric value of the kind: Domain is 0, Amortization is 1 and
// the first entry of the macro list is 2. A change of order here or in the enumeration gives kinds
// the wrong name and message without a compile error.
constexpr std::array entries{Entry{"Domain", ""}, Entry{"Amortization", ""},
#define QUILLMOOR_X(name, message) Entry{#name, message},
                             QUILLMOOR_APPLICATION_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
};

}  // namespace

ApplicationError::ApplicationError(Kind kind) noexcept : kind_(kind) {
    // These two kinds wrap another error, so they must come through the constructors that take it;
    // built from the kind alone, message() would have no wrapped error to ask.
    assert(kind != Kind::Domain && kind != Kind::Amortization);
    // Without its counts (none known) the refusal still has a well-formed debug form.
    if (kind == Kind::AccountInUse) payload_ = AccountUsage{};
}

ApplicationError::ApplicationError(domain::DomainError error) noexcept
    : kind_(Kind::Domain), payload_(std::move(error)) {}

ApplicationError::ApplicationError(domain::AmortizationError error) noexcept
    : kind_(Kind::Amortization), payload_(error) {}

ApplicationError::ApplicationError(AccountUsage usage) noexcept : kind_(Kind::AccountInUse), payload_(usage) {}

ApplicationError::ApplicationError(UnresolvedPlannedTransaction unresolved) noexcept
    : kind_(Kind::AmbiguousForecast), payload_(std::move(unresolved)) {}

// Three kinds share this payload, so the caller passes the kind too; it can't be derived from the
// limit.
ApplicationError::ApplicationError(Kind kind, DateLimit limit) noexcept : kind_(kind), payload_(std::move(limit)) {
    assert(kind == Kind::EntryInReconciledPeriod || kind == Kind::EntryBeforeReconciledOpening ||
           kind == Kind::StatementDateInFuture);
}

std::string DateLimit::debug() const {
    return "DateLimit { account_id: \"" + account_id.to_string() + "\", date: " + date.to_iso() + " }";
}

ApplicationError::ApplicationError(MalformedCsvLine malformed) noexcept
    : kind_(Kind::InvalidCsvImport), payload_(malformed) {}

std::string MalformedCsvLine::debug() const { return "MalformedCsvLine { line: " + std::to_string(line) + " }"; }

ApplicationError::ApplicationError(SharedCsvColumn shared) noexcept : kind_(Kind::InvalidCsvImport), payload_(shared) {}

std::string SharedCsvColumn::debug() const {
    // Indexed by the column role's numeric value without a bounds check, so the order and length
    // must follow that enumeration: value 0 prints Date.
    static constexpr std::array<std::string_view, 6> roles{"Date", "Label", "Amount", "Debit", "Credit", "Category"};
    return "SharedCsvColumn { first: " + std::string{roles[static_cast<std::size_t>(first)]} +
           ", second: " + std::string{roles[static_cast<std::size_t>(second)]} + " }";
}

ApplicationError::ApplicationError(LabelColumnOfDates dates) noexcept
    : kind_(Kind::InvalidCsvImport), payload_(dates) {}

std::string LabelColumnOfDates::debug() const {
    return "LabelColumnOfDates { column: " + std::to_string(column) + " }";
}

ApplicationError::ApplicationError(CsvWithoutLines without) noexcept
    : kind_(Kind::InvalidCsvImport), payload_(without) {}

std::string CsvWithoutLines::debug() const {
    return std::string{"CsvWithoutLines { what: "} + (what == What::EmptyFile ? "EmptyFile" : "HeaderOnly") + " }";
}

std::string UnresolvedPlannedTransaction::debug() const {
    // The labels are the user's words: the ids and dates name the rows well enough in a log.
    std::string listed;
    for (const PlannedToReview& planned : transactions) {
        // The separator goes before every row but the first, so an empty list prints as [].
        if (!listed.empty()) listed += ", ";
        listed += "\"" + planned.transaction_id.to_string() + "\" " + planned.date.to_iso();
    }
    return "UnresolvedPlannedTransaction { account_id: \"" + account_id.to_string() + "\", transactions: [" + listed +
           "] }";
}

std::string AccountUsage::debug() const {
    return "AccountUsage { transaction_entries: " + std::to_string(transaction_entries) +
           ", recurring_rules: " + std::to_string(recurring_rules) +
           ", reconciliations: " + std::to_string(reconciliations) +
           ", import_batches: " + std::to_string(import_batches) + " }";
}

std::string_view ApplicationError::name(Kind kind) noexcept { return entries[static_cast<std::size_t>(kind)].name; }

// Payloads other than the two wrapped errors don't alter the message: an account in use gives the
// same sentence whatever its counts, which appear in debug() alone.
std::string ApplicationError::message() const {
    if (const auto* d = domain_error()) return d->message();
    if (const auto* a = amortization_error()) return a->message();
    return std::string{entries[static_cast<std::size_t>(kind_)].message};
}

std::string ApplicationError::debug() const {
    if (const auto* d = domain_error()) return "Domain(" + d->debug() + ")";
    if (const auto* a = amortization_error()) return "Amortization(" + a->debug() + ")";
    if (const auto* u = account_usage()) return "AccountInUse(" + u->debug() + ")";
    if (const auto* p = unresolved_planned()) return "AmbiguousForecast(" + p->debug() + ")";
    // The kind is looked up here because a date limit can belong to any of three kinds; the other
    // branches can spell theirs out.
    if (const auto* l = date_limit()) return std::string{name(kind_)} + "(" + l->debug() + ")";
    if (const auto* m = malformed_csv_line()) return "InvalidCsvImport(" + m->debug() + ")";
    if (const auto* c = shared_csv_column()) return "InvalidCsvImport(" + c->debug() + ")";
    if (const auto* d = label_column_of_dates()) return "InvalidCsvImport(" + d->debug() + ")";
    if (const auto* w = csv_without_lines()) return "InvalidCsvImport(" + w->debug() + ")";
    // Reached by kinds without details, and by kinds whose details are optional: an
    // AmbiguousForecast built from its kind alone prints just that name.
    return std::string{name(kind_)};
}

}  // namespace quillmoor::application
