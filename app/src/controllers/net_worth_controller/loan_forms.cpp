/*
 * Turns the typed text of the loan forms into amortization terms, and works out what to tell the
 * user when a field does not read. One ordered pass, read_form, does the detailed reading and
 * stops at the first field that fails; it yields the terms, the name of the stopping field, and
 * the answer to whether a refused field has since been mended. Refusal sentences are built apart,
 * by reading the refused field again to learn its fault. Nothing is kept between calls: each works
 * from the form it is given. The helpers at the end write rates and turn list positions into
 * accounts and links.
 */
#include "controllers/net_worth_controller/loan_forms.hpp"

#include <QtCore/QStringList>

#include <algorithm>
#include <array>
#include <expected>
#include <iterator>
#include <utility>
#include <vector>

#include "controllers/common/typed_refusal.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/error_message.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "format.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using application::ApplicationError;
using application::Result;
using domain::CalendarDate;
using domain::Money;
using Kind = ApplicationError::Kind;
using storage::detailed_mortgage::MortgagePlanRevision;

namespace {

// The one error for a field that does not read, whichever it is; only the currency passes on its
// own parse error. The field's name travels apart, through the `at` of read_form.
ApplicationError invalid_details() { return domain::DomainError{domain::DomainError::Kind::InvalidMortgageDetails}; }

// Trimming goes through QString, so spaces beyond ASCII, such as a no-break space pasted with a
// number, are removed too.
std::string trimmed(std::string_view text) { return text_of(text).trimmed().toStdString(); }

// A date of the form, read by the rule of its field.
Result<CalendarDate> date_of(common::DateField field, std::string_view text) {
    auto date = common::read_date_field(field, trimmed(text));
    // The precise fault is dropped here; date_refusal reads the text again to recover it.
    if (!date) return application::fail(invalid_details());
    return *date;
}

// An amount of the form in its currency, read by the rule of its field.
Result<Money> amount_of(common::AmountField field, std::string_view text, const domain::Currency& currency) {
    auto amount = common::read_amount_field(field, trimmed(text), currency);
    // As with dates, the fault is not carried further: typed_amount_refusal finds it by a second
    // reading.
    if (!amount) return application::fail(invalid_details());
    return std::move(*amount);
}

Result<std::uint32_t> rate_of(std::string_view text) {
    const auto rate = parse_percent(text);
    // The value is an optional, so it is tested along with the flag before being dereferenced.
    // Rates are in basis points: 3.30 % is 330.
    if (!rate.valid || !rate.basis_points) return application::fail(invalid_details());
    return *rate.basis_points;
}

// `texts` in `language`, its "{example}" replaced by `example`.
std::string with_example(const LanguageTable& texts, DataLanguage language, std::string_view example) {
    constexpr std::string_view placeholder = "{example}";
    std::string text{pick_language(texts, language)};
    // Only the first placeholder is replaced. The npos test is needed because std::string::replace
    // throws when its position is past the end; a text without a placeholder comes back unchanged.
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), example);
    return text;
}

// The longest loan has this many installments: a longer insurance schedule cannot be
// right, and reading it piece by piece at every key would only slow the form down.
constexpr std::size_t max_schedule_pieces = domain::max_mortgage_duration_months;

// The insurance schedule's pieces, each read by the schedule's rule; else what is wrong with
// the first that does not read, none for a schedule longer than the longest loan.
std::expected<std::vector<Money>, std::optional<format::AmountFault>> schedule_amounts(
    std::string_view text, const domain::Currency& currency) {
    // Split keeps empty parts: "10;;12" gives three pieces, a trailing semicolon adds an empty
    // one, and an empty text gives one empty piece. Each is left to the schedule's amount rule to
    // judge.
    const QStringList pieces = text_of(text).split(QLatin1Char(';'));
    // Counted before any piece is read, so an overlong text costs no more than the split. The
    // error holds no fault because no single piece is to blame.
    if (static_cast<std::size_t>(pieces.size()) > max_schedule_pieces) return std::unexpected(std::nullopt);
    std::vector<Money> amounts;
    amounts.reserve(static_cast<std::size_t>(pieces.size()));
    for (const QString& piece : pieces) {
        auto amount = common::read_amount_field(common::AmountField::loan_insurance_schedule,
                                                piece.trimmed().toStdString(), currency);
        if (!amount) return std::unexpected(amount.error());
        amounts.push_back(std::move(*amount));
    }
    return amounts;
}

}  // namespace

// The first match wins: a text from shared_save_failure_text, then one for the error's own kind,
// then one for the domain error it carries. Whatever is left gets the general failure text, so a
// new kind needs a case here only if it deserves its own sentence.
std::string mortgage_error_message(const ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    switch (error.kind()) {
    case Kind::DetailedMortgageConflict:
    case Kind::MortgageChanged: return std::string{mortgage_changed_text};
    case Kind::MortgageInitialReferenceDateOutOfOrder: return std::string{reference_date_order_text};
    case Kind::AccountNotInHousehold: return std::string{household_account_text};
    // The service refuses a mortgage without an owner as it refuses one outside the household.
    case Kind::LiabilityOwnerNotInHousehold: return std::string{liability_owner_text};
    case Kind::MortgageArchived: return std::string{mortgage_archived_text};
    case Kind::MortgageValuationDateOutOfOrder: return std::string{valuation_date_order_text};
    default: break;
    }
    if (const auto* domain_error = error.domain_error(); error.kind() == Kind::Domain && domain_error != nullptr) {
        switch (domain_error->kind()) {
        // The forms read every amount in the loan's currency: only the debit account can be in another.
        case domain::DomainError::Kind::MortgageCurrencyMismatch: return std::string{account_currency_text};
        case domain::DomainError::Kind::LiabilityWithoutOwners: return std::string{liability_owner_text};
        default: break;
        }
    }
    return std::string{mortgage_failed_text};
}

// Reads a whole number from 0 to `max`, with one optional leading plus. An empty text, a lone
// sign, a minus, a decimal mark or an inner space gives none; leading zeros are accepted, so "007"
// is 7. Zero reads as well, so a caller whose range starts at 1 must check that itself.
std::optional<std::uint32_t> parse_count(std::string_view text, std::uint32_t max) {
    std::string value = trimmed(text);
    if (!value.empty() && value.front() == '+') value.erase(0, 1);
    if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    std::uint64_t number = 0;
    for (const char c : value) {
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        // Testing after each digit also prevents overflow: before each step the number is at most
        // a 32-bit `max`, so ten times it plus nine fits in 64 bits. With a `max` of 255, "256"
        // goes 2, 25, 256 and stops there, however many digits follow.
        if (number > max) return std::nullopt;
    }
    return static_cast<std::uint32_t>(number);
}

namespace {

// The reading of the detailed form, `at` naming the field being read: where it stops, the
// field its refusal names.
Result<domain::AmortizationTerms> read_form(const LoanFormFields& form, EditorField& at) {
    // `at` is set before each field is read, so that at any return it names the field responsible.
    // The order of these steps is repeated in reading_rank; moving a step here means moving its
    // rank too.
    at = EditorField::currency;
    // The currency comes first because every amount further down is read in it.
    auto currency = domain::Currency::parse(trimmed(form.currency));
    if (!currency) return application::fail(currency.error());
    std::optional<Money> principal;
    at = form.under_way() ? EditorField::outstanding : EditorField::principal;
    if (form.change_of_terms()) {
        // A change of terms takes no principal from the form, so the terms carry zero in the
        // loan's currency. Code that uses these terms must not take that zero for a balance.
        principal = Money{*currency, 0};
    } else {
        // For a loan under way the principal of the terms is the outstanding amount, not the sum
        // first borrowed: with 200000 borrowed and 150000 outstanding, the terms hold 150000. The
        // borrowed sum is not read in this pass, which is why loan_field_mended treats it
        // separately.
        auto parsed =
            form.under_way()
                ? amount_of(common::AmountField::loan_confirmed_outstanding, form.confirmed_outstanding, *currency)
                : amount_of(common::AmountField::loan_borrowed_principal, form.borrowed_principal, *currency);
        if (!parsed) return application::fail(std::move(parsed.error()));
        principal = *parsed;
    }
    at = EditorField::duration;
    const auto months =
        loan_duration_months(form.duration, form.duration_unit == static_cast<int>(LoanDurationUnit::years));
    if (!months) return application::fail(invalid_details());
    at = EditorField::rate;
    auto rate = rate_of(form.rate);
    if (!rate) return application::fail(std::move(rate.error()));
    at = EditorField::first_installment;
    // In a change of terms the change date takes the place of the first installment date, and ends
    // up in first_payment_date.
    auto first = form.change_of_terms() ? date_of(common::DateField::loan_change_date, form.change_date)
                                        : date_of(common::DateField::loan_first_installment, form.first_payment_date);
    if (!first) return application::fail(std::move(first.error()));
    at = EditorField::payment_day;
    // 255 is the most that the std::uint8_t of the terms can hold, not the last valid day. A day
    // of 45 therefore reads here and is left to payment_day_problem, whose range is 1 to 31, while
    // 256 is refused at once.
    const auto day = parse_count(form.payment_day, 255);
    if (!day) return application::fail(invalid_details());
    at = EditorField::insurance;
    domain::InsuranceTerms insurance = domain::NoInsurance{};
    // The kind arrives as a plain integer. A value that matches no kind falls to the default and
    // is refused, rather than passing for a loan without insurance.
    switch (static_cast<LoanInsuranceKind>(form.insurance_kind)) {
    case LoanInsuranceKind::none: break;
    case LoanInsuranceKind::monthly_amount: {
        auto amount = amount_of(common::AmountField::loan_insurance_amount, form.insurance_value, *currency);
        if (!amount) return application::fail(std::move(amount.error()));
        insurance = domain::FixedInsurance{*amount};
        break;
    }
    // Both kinds of rate are read alike from the same box; only the type that wraps the number
    // tells them apart afterwards.
    case LoanInsuranceKind::initial_rate:
    case LoanInsuranceKind::outstanding_rate: {
        auto insurance_rate = rate_of(form.insurance_value);
        if (!insurance_rate) return application::fail(std::move(insurance_rate.error()));
        if (form.insurance_is(LoanInsuranceKind::initial_rate)) {
            insurance = domain::InitialRateInsurance{*insurance_rate};
        } else {
            insurance = domain::OutstandingRateInsurance{*insurance_rate};
        }
        break;
    }
    case LoanInsuranceKind::schedule: {
        auto amounts = schedule_amounts(form.insurance_schedule, *currency);
        // The fault of the failing piece is not kept; loan_field_refusal runs schedule_amounts
        // again to name it.
        if (!amounts) return application::fail(invalid_details());
        insurance = domain::ScheduleInsurance{std::move(*amounts)};
        break;
    }
    default: return application::fail(invalid_details());
    }
    at = EditorField::first_period;
    domain::FirstPeriod first_period = domain::OrdinaryFirstPeriod{};
    // An ordinary first period reads nothing more, so it cannot fail; the other two each read a
    // box of their own.
    switch (static_cast<LoanFirstPeriodKind>(form.first_period_kind)) {
    case LoanFirstPeriodKind::normal: break;
    case LoanFirstPeriodKind::prorata: {
        auto since = date_of(common::DateField::loan_interest_start, form.first_period_date);
        if (!since) return application::fail(std::move(since.error()));
        first_period = domain::Actual365FirstPeriod{*since};
        break;
    }
    case LoanFirstPeriodKind::explicit_interest: {
        auto interest = amount_of(common::AmountField::loan_first_interest, form.first_period_amount, *currency);
        if (!interest) return application::fail(std::move(interest.error()));
        first_period = domain::ExplicitFirstPeriod{*interest};
        break;
    }
    default: return application::fail(invalid_details());
    }
    // The narrowing casts lose nothing: parse_count held the day to 255, and loan_duration_months
    // held the months to the domain's maximum, which must itself fit in 16 bits.
    return domain::AmortizationTerms{.principal = *principal,
                                     .annual_rate_bps = *rate,
                                     .duration_months = static_cast<std::uint16_t>(*months),
                                     .first_payment_date = *first,
                                     .payment_day = static_cast<std::uint8_t>(*day),
                                     .first_period = std::move(first_period),
                                     .insurance = std::move(insurance)};
}

// Where the reading meets each field, in its order; none for a field it does not read.
std::optional<int> reading_rank(EditorField field) {
    using enum EditorField;
    // Principal and outstanding share a rank because one pass reads at most one of them. Fields
    // such as the monthly payment, the start date and the valuation date are not part of the pass
    // and have no rank.
    switch (field) {
    case currency: return 0;
    case principal:
    case outstanding: return 1;
    case duration: return 2;
    case rate: return 3;
    case first_installment: return 4;
    case payment_day: return 5;
    case insurance: return 6;
    case first_period: return 7;
    default: return std::nullopt;
    }
}

}  // namespace

// Gives the terms or the error, without the field's name. unreadable_loan_field runs the same pass
// for the name, so the two agree on the same form.
Result<domain::AmortizationTerms> read_detailed_loan_form(const LoanFormFields& form) {
    EditorField at = EditorField::none;
    return read_form(form, at);
}

EditorField unreadable_loan_field(const LoanFormFields& form) {
    EditorField at = EditorField::none;
    // A form that reads gives `none`, even though `at` then names the last field visited.
    return read_form(form, at) ? EditorField::none : at;
}

std::string rate_refusal(DataLanguage language) {
    // 330 basis points are written 3.30 or 3,30 by the current locale, so the example shows the
    // decimal mark of the regional format and not that of the language.
    return with_example(rate_refusal_texts, language, rate_text(330).toStdString());
}

std::string insurance_rate_refusal(DataLanguage language) {
    return with_example(insurance_rate_texts, language, rate_text(30).toStdString());
}

std::optional<std::uint32_t> loan_duration_months(std::string_view text, bool in_years) {
    // This first bound is on the number as typed, in years or in months, and keeps the
    // multiplication by 12 small. The second bound is on the months: with the 1200 announced in
    // the texts below, 100 years pass as 1200 and 101 are refused as 1212. Zero is caught there
    // too.
    const auto count = parse_count(text, domain::max_mortgage_duration_months);
    if (!count) return std::nullopt;
    const std::uint32_t months = in_years ? *count * 12 : *count;
    if (months < 1 || months > domain::max_mortgage_duration_months) return std::nullopt;
    return months;
}

namespace {

// What each field of the loan forms takes, said with what to type. A date's example is
// written in the regional format, as the field reads it.
constexpr LanguageTable currency_refusal_texts{
    .fr = "Saisissez le code à trois lettres de la devise, par exemple EUR.",
    .en = "Enter the three-letter currency code, for example EUR.",
    .es = "Introduzca el código de tres letras de la divisa, por ejemplo EUR.",
    .pt = "Introduza o código de três letras da moeda, por exemplo EUR.",
    .de = "Geben Sie den dreistelligen Währungscode ein, zum Beispiel EUR."};
// The limits are written out in these sentences and in those for years, not taken from the domain
// constant: a change to domain::max_mortgage_duration_months must be carried into both tables,
// with years being months divided by 12.
constexpr LanguageTable duration_months_texts{.fr = "Saisissez une durée de 1 à 1200 mois.",
                                              .en = "Enter a term of 1 to 1200 months.",
                                              .es = "Introduzca una duración de 1 a 1200 meses.",
                                              .pt = "Introduza uma duração de 1 a 1200 meses.",
                                              .de = "Geben Sie eine Laufzeit von 1 bis 1200 Monaten ein."};
constexpr LanguageTable duration_years_texts{.fr = "Saisissez une durée de 1 à 100 ans.",
                                             .en = "Enter a term of 1 to 100 years.",
                                             .es = "Introduzca una duración de 1 a 100 años.",
                                             .pt = "Introduza uma duração de 1 a 100 anos.",
                                             .de = "Geben Sie eine Laufzeit von 1 bis 100 Jahren ein."};
// What is wrong with `text` in the date `field` of the form, in the one refusal of dates; a
// date that reads, refused for its place among the others, gets its field's own sentence.
std::string date_refusal(common::DateField field, std::string_view text, DataLanguage language) {
    const auto read = common::read_date_field(field, trimmed(text));
    return common::date_fault_refusal(field, read ? format::DateFault::not_a_date : read.error(), language);
}

// What is wrong with an amount of the form in its currency, in the one refusal of amounts; an
// amount that reads, refused for what it weighs, gets what its field takes.
std::string typed_amount_refusal(common::AmountField field, std::optional<format::AmountFault> fault,
                                 const domain::Currency& currency, DataLanguage language) {
    // No fault arrives in two cases: the amount reads and was refused for another reason, or the
    // schedule has too many pieces. Both are worded as a missing amount.
    return common::amount_fault_refusal(field, fault.value_or(format::AmountFault::missing), language, currency.code());
}
std::string typed_amount_refusal(common::AmountField field, std::string_view text, const domain::Currency& currency,
                                 DataLanguage language) {
    // Same field rule and same trimming as amount_of, so the fault found is the one that stopped
    // the reading.
    const auto read = common::read_amount_field(field, trimmed(text), currency);
    return typed_amount_refusal(field, read ? std::nullopt : std::optional{read.error()}, currency, language);
}

}  // namespace

// Meant for a field already refused: it does not decide whether the field is wrong, and a field
// that reads still gets a sentence. None means there is nothing to say of this field, or that the
// currency has to be put right first.
std::optional<std::string> loan_field_refusal(const LoanFormFields& form, EditorField field, DataLanguage language) {
    using enum EditorField;
    using common::AmountField;
    using common::DateField;
    const auto currency_read = domain::Currency::parse(trimmed(form.currency));
    // An amount of the form is read in its currency: with none that reads, the currency is refused first.
    const auto amount = [&](AmountField typed, const std::string& text) -> std::optional<std::string> {
        if (!currency_read) return std::nullopt;
        return typed_amount_refusal(typed, text, *currency_read, language);
    };
    switch (field) {
    case currency: return std::string{pick_language(currency_refusal_texts, language)};
    case principal: return amount(AmountField::loan_borrowed_principal, form.borrowed_principal);
    // The same box follows a different amount rule in the simple form; read_form knows only the
    // confirmed one.
    case outstanding:
        return amount(
            form.simple_terms ? AmountField::loan_simple_outstanding : AmountField::loan_confirmed_outstanding,
            form.confirmed_outstanding);
    case monthly_payment: return amount(AmountField::loan_monthly_payment, form.monthly_payment);
    case duration:
        return std::string{pick_language(form.duration_unit == static_cast<int>(LoanDurationUnit::years)
                                             ? duration_years_texts
                                             : duration_months_texts,
                                         language)};
    case rate: return rate_refusal(language);
    case first_installment:
        return form.change_of_terms()
                   ? date_refusal(DateField::loan_change_date, form.change_date, language)
                   : date_refusal(DateField::loan_first_installment, form.first_payment_date, language);
    // The day's own line, which the check of a day that reads also gives.
    case payment_day: return std::string{payment_day_range_text};
    // The same choice of date as read_loan_reference_date; the two must stay in step, or the
    // sentence would speak of a date that was not the one read.
    case start_date:
        return form.under_way() ? date_refusal(DateField::loan_reference_date, form.reference_date, language)
                                : date_refusal(DateField::loan_start_date, form.start_date, language);
    case valuation_date: return date_refusal(DateField::loan_valuation_date, form.valuation_date, language);
    case insurance:
        switch (static_cast<LoanInsuranceKind>(form.insurance_kind)) {
        case LoanInsuranceKind::monthly_amount: return amount(AmountField::loan_insurance_amount, form.insurance_value);
        case LoanInsuranceKind::initial_rate:
        case LoanInsuranceKind::outstanding_rate: return insurance_rate_refusal(language);
        case LoanInsuranceKind::schedule: {
            if (!currency_read) return std::nullopt;
            const auto read = schedule_amounts(form.insurance_schedule, *currency_read);
            // When the schedule fails, its error is already an optional fault, empty for one that
            // is too long, and passes through as it is.
            return typed_amount_refusal(AmountField::loan_insurance_schedule, read ? std::nullopt : read.error(),
                                        *currency_read, language);
        }
        // Without insurance there is no value to type, so there is no sentence either.
        default: return std::nullopt;
        }
    case first_period:
        if (form.first_period_is(LoanFirstPeriodKind::prorata)) {
            return date_refusal(DateField::loan_interest_start, form.first_period_date, language);
        }
        if (form.first_period_is(LoanFirstPeriodKind::explicit_interest)) {
            return amount(AmountField::loan_first_interest, form.first_period_amount);
        }
        return std::nullopt;
    default: return std::nullopt;
    }
}

// Looks at the box that the form's present choices put to use, and counts spaces alone as blank. A
// field that is not listed is reported as not blank, whatever it holds.
bool loan_field_left_blank(const LoanFormFields& form, EditorField field) {
    using enum EditorField;
    const auto blank = [](std::string_view text) { return trimmed(text).empty(); };
    switch (field) {
    case currency: return blank(form.currency);
    case principal: return blank(form.borrowed_principal);
    case outstanding: return blank(form.confirmed_outstanding);
    case duration: return blank(form.duration);
    case rate: return blank(form.rate);
    case first_installment: return blank(form.change_of_terms() ? form.change_date : form.first_payment_date);
    case payment_day: return blank(form.payment_day);
    case insurance:
        // The amount and both rates share one box; only the schedule has its own.
        return blank(form.insurance_is(LoanInsuranceKind::schedule) ? form.insurance_schedule : form.insurance_value);
    case first_period:
        return blank(form.first_period_is(LoanFirstPeriodKind::explicit_interest) ? form.first_period_amount
                                                                                  : form.first_period_date);
    default: return false;
    }
}

// Gathers the two amounts to compare for a running loan. The facts stay unset for a new loan, a
// change of terms or a currency that does not read, and an amount that does not read leaves just
// its own fact unset.
LimitFacts running_loan_facts(const LoanFormFields& form) {
    LimitFacts facts;
    const auto currency = domain::Currency::parse(trimmed(form.currency));
    if (!form.under_way() || form.change_of_terms() || !currency) return facts;
    const auto read = [&](common::AmountField field, std::string_view text) -> std::optional<Money> {
        auto amount = amount_of(field, text, *currency);
        if (!amount) return std::nullopt;
        return *amount;
    };
    facts.outstanding = read(common::AmountField::loan_confirmed_outstanding, form.confirmed_outstanding);
    // The known principal is optional, so a blank is left out before the amount rule can judge it.
    if (!trimmed(form.borrowed_principal).empty()) {
        facts.known_principal = read(common::AmountField::loan_borrowed_principal, form.borrowed_principal);
    }
    return facts;
}

bool loan_field_mended(const LoanFormFields& form, EditorField refused) {
    // An outstanding principal that reads is still wrong while it is above the known principal.
    if (refused == EditorField::outstanding &&
        failed_check(LimitCheck::outstanding_above_known_principal, running_loan_facts(form))) {
        return false;
    }
    // A running loan's known initial principal is read on its own, and may stay empty.
    if (refused == EditorField::principal && form.under_way() && !form.change_of_terms()) {
        // The rank test below cannot answer for this field: for a running loan, rank 1 stands for
        // the outstanding amount, and the pass never looks at the borrowed one.
        const std::string known = trimmed(form.borrowed_principal);
        const auto currency = domain::Currency::parse(trimmed(form.currency));
        return known.empty() ||
               (currency && amount_of(common::AmountField::loan_borrowed_principal, known, *currency).has_value());
    }
    // The pass does not read this date and it has no rank, so it is read directly.
    if (refused == EditorField::start_date) return read_loan_reference_date(form).has_value();
    const auto rank = reading_rank(refused);
    // A field without a rank that was not handled above is never reported as mended.
    if (!rank) return false;
    EditorField at = EditorField::none;
    // A field counts as mended once the pass gets beyond it. If the rate was refused, rank 3, and
    // the pass now stops at the payment day, rank 5, the rate has been read; if it stops at the
    // rate itself or at the duration, rank 2, it has not.
    if (read_form(form, at)) return true;
    // Stopped at an earlier field, the reading says nothing of this one yet.
    return reading_rank(at) > rank;
}

std::optional<std::string_view> payment_day_problem(const domain::AmortizationTerms& terms, bool change_of_terms) {
    return payment_day_problem(terms.first_payment_date, terms.payment_day, change_of_terms);
}

std::optional<std::string_view> payment_day_problem(CalendarDate first_installment, std::uint32_t payment_day,
                                                    bool change_of_terms) {
    // The range is checked before the cast below, which would otherwise turn 257 into 1 and let it
    // through.
    if (payment_day < 1 || payment_day > 31) return payment_day_range_text;
    // The date worked out for installment 0 from the payment day must be the very date typed as
    // the first installment. If no date can be worked out, no mismatch is reported here.
    const auto first =
        domain::amortization::installment_date(first_installment, static_cast<std::uint8_t>(payment_day), 0);
    if (first && *first != first_installment) {
        return change_of_terms ? payment_day_change_mismatch_text : payment_day_mismatch_text;
    }
    return std::nullopt;
}

// Makes the same choice of date as read_form, but needs no other field to read, so the date is
// available while the rest of the form is incomplete.
Result<CalendarDate> read_loan_first_installment(const LoanFormFields& form) {
    return form.change_of_terms() ? date_of(common::DateField::loan_change_date, form.change_date)
                                  : date_of(common::DateField::loan_first_installment, form.first_payment_date);
}

Result<CalendarDate> read_loan_reference_date(const LoanFormFields& form) {
    return form.under_way() ? date_of(common::DateField::loan_reference_date, form.reference_date)
                            : date_of(common::DateField::loan_start_date, form.start_date);
}

QString rate_text(std::int64_t basis_points) {
    // The sign is set aside and written on its own, since integer division would lose it for small
    // rates: -5 / 100 is 0. Here -5 gives "-", "0", the decimal mark and "05", the remainder being
    // padded to two digits.
    const std::int64_t value = basis_points < 0 ? -basis_points : basis_points;
    return QStringLiteral("%1%2%3%4")
        .arg(basis_points < 0 ? QStringLiteral("-") : QString())
        .arg(value / 100)
        .arg(QLatin1Char(format::decimal_mark(format::current_locale())))
        .arg(value % 100, 2, 10, QLatin1Char('0'));
}

// Copies the matching accounts in their given order; a currency that does not read offers none. A
// position chosen in this shorter list must be looked up in it, not in the full list.
std::vector<domain::Account> accounts_in_currency(std::span<const domain::Account> accounts,
                                                  std::string_view currency) {
    const auto code = domain::Currency::parse(trimmed(currency));
    std::vector<domain::Account> offered;
    if (!code) return offered;
    std::ranges::copy_if(accounts, std::back_inserter(offered),
                         [&](const domain::Account& account) { return account.currency() == *code; });
    return offered;
}

std::optional<domain::EntityId> account_at(std::span<const domain::Account> accounts, int index) {
    // The negative test comes before the cast to an unsigned size. An index of -1, which Qt lists
    // use for no selection, gives none.
    if (index < 0 || static_cast<std::size_t>(index) >= accounts.size()) return std::nullopt;
    return accounts[static_cast<std::size_t>(index)].id();
}

// The two levels of optional differ: an empty outer one means the index is not in the list, while
// an empty inner one is a valid answer, the choice of no link.
std::optional<std::optional<domain::EntityId>> linked_choice(std::span<const std::optional<domain::EntityId>> choices,
                                                             int index) {
    // Position 0 is answered without looking at `choices`, so it means no link even when the list
    // is empty. The list must therefore keep its first entry for that choice, as an identifier
    // placed there would never be returned.
    if (index == 0) return std::optional<domain::EntityId>{};
    if (index < 0 || static_cast<std::size_t>(index) >= choices.size()) return std::nullopt;
    return choices[static_cast<std::size_t>(index)];
}

// The reverse lookup, from an identifier to its place in the list; the first match counts, and an
// absent identifier gives none rather than a position past the end.
std::optional<int> position_of(std::span<const domain::EntityId> ids, const domain::EntityId& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return std::nullopt;
    return static_cast<int>(found - ids.begin());
}

}  // namespace quillmoor::app::controllers::net_worth_controller
