/*
 * Validates recurring rules and expands them into dated occurrences. The creating and checking
 * methods return a new rule or an error and leave the rule they are called on unchanged. The
 * calendar work sits in dates_between, on which the occurrence list and the search for the first
 * date both rest. For a rule with revisions, the asked range is cut into one stretch per revision,
 * and the occurrences of the stretches are merged and sorted.
 */
#include "quillmoor/domain/recurring.hpp"

#include <algorithm>
#include <array>

#include "quillmoor/domain/collection_routines.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/transaction.hpp"

namespace quillmoor::domain {

namespace {

// The position of a text is its enumerator value: parse casts the index to Value and as_str
// indexes with it. Reordering only the list or only the enum would give the texts another meaning.
constexpr std::array<std::string_view, 3> frequency_texts{"weekly", "monthly", "yearly"};
constexpr std::array<std::string_view, 2> rule_kind_texts{"standard", "transfer"};
constexpr int last_schedule_year = 9999;

std::unexpected<DomainError> fail(DomainError::Kind kind) { return std::unexpected(DomainError{kind}); }

// Rounds towards minus infinity, where C++ division rounds towards zero. For -1 and 12 the
// quotient 0 becomes -1, so month index -1 reads as month 12 of year -1 rather than month 0 of
// year 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    const auto q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::expected<std::string, DomainError> checked_label(std::string_view label) {
    return checked_name(label, DomainError::Kind::InvalidTransactionLabel, max_label_chars);
}

}  // namespace

std::optional<RecurringFrequency> RecurringFrequency::parse(std::string_view text) noexcept {
    for (std::size_t i = 0; i < frequency_texts.size(); ++i)
        if (frequency_texts[i] == text) return RecurringFrequency{static_cast<Value>(i)};
    return std::nullopt;
}

std::string_view RecurringFrequency::as_str() const noexcept { return frequency_texts[value_]; }

std::optional<RecurringRuleKind::Value> RecurringRuleKind::parse(std::string_view text) noexcept {
    for (std::size_t i = 0; i < rule_kind_texts.size(); ++i)
        if (rule_kind_texts[i] == text) return static_cast<Value>(i);
    return std::nullopt;
}

std::string_view RecurringRuleKind::as_str() const noexcept { return rule_kind_texts[value()]; }

// Gives the effect of the occurrence on one account, or an empty optional when that account takes
// no part. A transfer of 5000 yields 5000 for the destination and -5000 for the source. A standard
// occurrence yields its amount with the sign it carries.
std::expected<std::optional<Money>, DomainError> RecurringOccurrence::signed_amount_for_account(
    const EntityId& account) const {
    if (rule_kind.is_transfer()) {
        if (account == *rule_kind.destination_account_id()) return amount;
        if (account == account_id) {
            auto out = Money::checked_neg(amount);
            if (!out) return std::unexpected(std::move(out.error()));
            return std::optional<Money>{std::move(*out)};
        }
        return std::optional<Money>{};
    }
    if (account == account_id) return amount;
    return std::optional<Money>{};
}

// The first failing check decides the error, in the order household, zero amount, currency, label,
// date range, category. An end date equal to the start date is accepted.
std::expected<RecurringRule, DomainError> RecurringRule::create(EntityId id, EntityId household_id,
                                                                const Account& account, std::string_view label,
                                                                Money amount, const std::optional<Category>& category,
                                                                RecurringFrequency frequency, CalendarDate start_date,
                                                                std::optional<CalendarDate> end_date, bool active) {
    if (account.household_id() != household_id) return fail(DomainError::Kind::RecurringAccountHouseholdMismatch);
    if (amount.amount_minor == 0) return fail(DomainError::Kind::InvalidRecurringAmount);
    if (account.currency() != amount.currency)
        return std::unexpected(DomainError::currency_mismatch(account.currency().code(), amount.currency.code()));
    auto trimmed = checked_label(label);
    if (!trimmed) return std::unexpected(std::move(trimmed.error()));
    if (end_date && *end_date < start_date) return fail(DomainError::Kind::InvalidRecurringDateRange);
    std::optional<EntityId> category_id;
    if (category) {
        if (category->household_id() != account.household_id())
            return fail(DomainError::Kind::RecurringCategoryHouseholdMismatch);
        // Zero was refused above, so the second branch means a strictly positive amount: -1200
        // needs an expense category, 1200 an income one.
        const bool fits = amount.amount_minor < 0 ? category->kind() == CategoryKind::Expense
                                                  : category->kind() == CategoryKind::Income;
        if (!fits) return fail(DomainError::Kind::RecurringCategoryKindMismatch);
        category_id = category->id();
    }
    return RecurringRule{
        id,         household_id, account.id(), std::move(*trimmed), std::move(amount), category_id, frequency,
        start_date, end_date,     active};
}

// Repeats the checks that need only the row's own values. The account and the category arrive as
// bare ids, so their household, currency and kind cannot be compared here as create does.
std::expected<RecurringRule, DomainError> RecurringRule::from_row(EntityId id, EntityId household_id,
                                                                  EntityId account_id, std::string_view label,
                                                                  Money amount, std::optional<EntityId> category_id,
                                                                  RecurringFrequency frequency, CalendarDate start_date,
                                                                  std::optional<CalendarDate> end_date, bool active) {
    if (amount.amount_minor == 0) return fail(DomainError::Kind::InvalidRecurringAmount);
    auto trimmed = checked_label(label);
    if (!trimmed) return std::unexpected(std::move(trimmed.error()));
    if (end_date && *end_date < start_date) return fail(DomainError::Kind::InvalidRecurringDateRange);
    return RecurringRule{
        id,         household_id, account_id, std::move(*trimmed), std::move(amount), category_id, frequency,
        start_date, end_date,     active};
}

// Sets the kind without any check; check_transfer is the way that compares the destination with
// the rule first.
RecurringRule RecurringRule::with_stored_kind(RecurringRuleKind kind) const {
    RecurringRule result = *this;
    result.rule_kind_ = kind;
    return result;
}

// Takes the rule's own account as the source and returns a copy turned into a transfer. The amount
// has to be positive, since signed_amount_for_account derives the source's side by negating it,
// and a rule with a category is refused.
std::expected<RecurringRule, DomainError> RecurringRule::check_transfer(const Account& destination) const {
    if (destination.household_id() != household_id_) return fail(DomainError::Kind::RecurringAccountHouseholdMismatch);
    if (destination.currency() != amount_.currency)
        return std::unexpected(DomainError::currency_mismatch(amount_.currency.code(), destination.currency().code()));
    if (destination.id() == account_id_) return fail(DomainError::Kind::SameTransferAccount);
    if (amount_.amount_minor < 1) return fail(DomainError::Kind::InvalidTransferAmount);
    if (category_id_) return fail(DomainError::Kind::TransactionKindMismatch);
    RecurringRule result = *this;
    result.rule_kind_ = RecurringRuleKind::transfer(destination.id());
    return result;
}

// The payment has to be strictly negative and in the rule's currency. The copy takes it as its
// amount and loses its category, while the label, frequency and dates stay.
std::expected<RecurringRule, DomainError> RecurringRule::check_mortgage_terms(const Money& payment) const {
    if (payment.currency != amount_.currency) return fail(DomainError::Kind::MortgageCurrencyMismatch);
    if (payment.amount_minor >= 0 || rule_kind_.is_transfer()) return fail(DomainError::Kind::InvalidMortgageDetails);
    RecurringRule result = *this;
    result.amount_ = payment;
    result.category_id_.reset();
    return result;
}

std::expected<RecurringRule, DomainError> RecurringRule::with_start_date(CalendarDate start_date) const {
    if (end_date_ && *end_date_ < start_date) return fail(DomainError::Kind::InvalidRecurringDateRange);
    RecurringRule result = *this;
    result.start_date_ = start_date;
    return result;
}

// Both bounds are inclusive and the dates come out in ascending order. An inactive rule, a
// reversed range or a range wholly outside the rule's own dates gives an empty list.
std::vector<CalendarDate> RecurringRule::dates_between(CalendarDate from, CalendarDate to) const {
    std::vector<CalendarDate> dates;
    if (from > to || !active_ || to < start_date_) return dates;
    const CalendarDate upper = (end_date_ && *end_date_ < to) ? *end_date_ : to;
    if (upper < from) return dates;

    switch (frequency_) {
    case RecurringFrequency::Weekly: {
        const std::int64_t days = from > start_date_ ? CalendarDate::days_between(start_date_, from) : 0;
        // Rounds the elapsed days up to whole weeks to land on the first date not before from.
        // With a start on 1 January and from on 10 January, days is 9, k begins at 15 / 7 = 2 and
        // the first date is 15 January.
        for (std::int64_t k = (days + 6) / 7;; ++k) {
            const auto date = start_date_.add_days(7 * k);
            if (!date || *date > upper) break;
            dates.push_back(*date);
        }
        break;
    }
    case RecurringFrequency::Monthly: {
        // Counting months on one line lets the loop step over a year's end without a special case:
        // December 2024 is 24299, and 24300 divides into year 2025, month 1.
        const auto month_index = [](CalendarDate d) {
            return static_cast<std::int64_t>(d.year()) * 12 + static_cast<std::int64_t>(d.month()) - 1;
        };
        for (auto m = std::max(month_index(start_date_), month_index(from));; ++m) {
            const auto year = floor_div(m, 12);
            if (year > last_schedule_year) break;
            const auto month = static_cast<unsigned>(m - year * 12 + 1);
            const auto y = static_cast<int>(year);
            // The day comes from the start date each time, not from the previous date, so a short
            // month does not shift the later ones: a start on 31 January 2024 gives 29 February,
            // then 31 March.
            const auto day = std::min(start_date_.day(), CalendarDate::days_in_month(y, month));
            const auto date = CalendarDate::from_ymd(y, month, day);
            if (!date || *date > upper) break;
            // The first month tried can hold a date before from: a rule on the 5th, asked from 20
            // March, skips 5 March and goes on to 5 April.
            if (*date < from) continue;
            dates.push_back(*date);
        }
        break;
    }
    case RecurringFrequency::Yearly: {
        const unsigned month = start_date_.month();
        for (int y = std::max(start_date_.year(), from.year()); y <= last_schedule_year; ++y) {
            // A start on 29 February falls on the 28th in common years and returns to the 29th in
            // leap years.
            const auto day = std::min(start_date_.day(), CalendarDate::days_in_month(y, month));
            const auto date = CalendarDate::from_ymd(y, month, day);
            if (!date || *date > upper) break;
            if (*date < from) continue;
            dates.push_back(*date);
        }
        break;
    }
    }
    return dates;
}

std::vector<RecurringOccurrence> RecurringRule::occurrences_between(CalendarDate from, CalendarDate to) const {
    return occurrences_on_dates(*this, dates_between(from, to));
}

std::optional<CalendarDate> RecurringRule::first_occurrence_from(CalendarDate date) const {
    if (!active_) return std::nullopt;
    // The window is longer than the widest gap between two dates of the frequency, which is 7, 31
    // or 366 days.
    const std::int64_t window = frequency_ == RecurringFrequency::Weekly    ? 8
                                : frequency_ == RecurringFrequency::Monthly ? 40
                                                                            : 370;
    const auto end = date.add_days(window);
    if (!end) return std::nullopt;
    const auto dates = dates_between(date, *end);
    if (dates.empty()) return std::nullopt;
    return dates.front();
}

std::vector<RecurringOccurrence> recurring_occurrences_between(std::vector<RecurringRuleRevision> revisions,
                                                               CalendarDate from, CalendarDate to) {
    // The end of a stretch is read from the next element, so the list must be in date order before
    // the loop. It was taken by value, which leaves the caller's list as it was.
    sort_revisions_by_effective_date(revisions);
    std::vector<RecurringOccurrence> occurrences;
    for (std::size_t i = 0; i < revisions.size(); ++i) {
        const auto& revision = revisions[i];
        // A revision holds from its effective date to the day before the next one. With revisions
        // of 1 January and 15 March, the first covers dates up to 14 March and the second those
        // from the 15th; the last revision runs to the end of the range.
        const CalendarDate first = std::max(from, revision.effective_from);
        CalendarDate last = to;
        if (i + 1 < revisions.size()) {
            // Of two revisions taking effect the same day, the later one in the list wins.
            const auto day_before_next = revisions[i + 1].effective_from.add_days(-1);
            if (!day_before_next) continue;
            last = std::min(last, *day_before_next);
        }
        // Drops stretches outside the range, and also the earlier of two revisions of one day: if
        // both start on 1 March 2025, the first would end on 28 February.
        if (last < first) continue;
        auto part = revision.rule.occurrences_between(first, last);
        occurrences.insert(occurrences.end(), std::make_move_iterator(part.begin()),
                           std::make_move_iterator(part.end()));
    }
    sort_occurrences_by_date_then_rule(occurrences);
    return occurrences;
}

}  // namespace quillmoor::domain
