#include "controllers/net_worth_controller/loan_forms.hpp"

#include <QtCore/QStringList>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "controllers/common/amount_example.hpp"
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

ApplicationError invalid_details() { return domain::DomainError{domain::DomainError::Kind::InvalidMortgageDetails}; }

std::string trimmed(std::string_view text) { return text_of(text).trimmed().toStdString(); }

Result<CalendarDate> date_of(std::string_view text) {
    auto date = format::parse_user_date_opt(trimmed(text));
    if (!date) return application::fail(invalid_details());
    return *date;
}

Result<std::uint32_t> rate_of(std::string_view text) {
    const auto rate = parse_percent(text);
    if (!rate.valid || !rate.basis_points) return application::fail(invalid_details());
    return *rate.basis_points;
}

// An amount as every screen shows money: these lines and tables only show it.
QString money(const Money& amount) {
    return text_of(format::format_money(amount.amount_minor, amount.currency.code(), format::current_locale()));
}

QString date_text(CalendarDate date) { return text_of(format::format_date(date)); }

QString revision_payment(const MortgagePlanRevision& revision, bool zero_when_refused) {
    auto schedule = domain::amortization_schedule(revision.terms.schedule_terms());
    if (schedule) return money(schedule->monthly_payment);
    return zero_when_refused ? money(Money{revision.terms.anchor_principal.currency, 0}) : QString();
}

// `texts` in `language`, its "{example}" replaced by `example`.
std::string with_example(const LanguageTable& texts, DataLanguage language, std::string_view example) {
    constexpr std::string_view placeholder = "{example}";
    std::string text{pick_language(texts, language)};
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), example);
    return text;
}

// The longest loan has this many installments: a longer insurance schedule cannot be
// right, and reading it piece by piece at every key would only slow the form down.
constexpr std::size_t max_schedule_pieces = domain::max_mortgage_duration_months;

}  // namespace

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

std::optional<std::uint32_t> parse_count(std::string_view text, std::uint32_t max) {
    std::string value = trimmed(text);
    if (!value.empty() && value.front() == '+') value.erase(0, 1);
    if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    std::uint64_t number = 0;
    for (const char c : value) {
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        if (number > max) return std::nullopt;
    }
    return static_cast<std::uint32_t>(number);
}

namespace {

// The reading of the detailed form, `at` naming the field being read: where it stops, the
// field its refusal names.
Result<domain::AmortizationTerms> read_form(const LoanFormFields& form, EditorField& at) {
    at = EditorField::currency;
    auto currency = domain::Currency::parse(trimmed(form.currency));
    if (!currency) return application::fail(currency.error());
    std::optional<Money> principal;
    at = form.under_way() ? EditorField::outstanding : EditorField::principal;
    if (form.change_of_terms()) {
        principal = Money{*currency, 0};
    } else {
        auto parsed = format::parse_user_amount(form.under_way() ? form.confirmed_outstanding : form.borrowed_principal,
                                                *currency, format::AmountSign::positive);
        if (!parsed) return application::fail(std::move(parsed.error()));
        principal = *parsed;
    }
    at = EditorField::duration;
    const auto months = loan_duration_months(form.duration, form.duration_unit == 1);
    if (!months) return application::fail(invalid_details());
    at = EditorField::rate;
    auto rate = rate_of(form.rate);
    if (!rate) return application::fail(std::move(rate.error()));
    at = EditorField::first_installment;
    auto first = date_of(form.change_of_terms() ? form.change_date : form.first_payment_date);
    if (!first) return application::fail(std::move(first.error()));
    at = EditorField::payment_day;
    const auto day = parse_count(form.payment_day, 255);
    if (!day) return application::fail(invalid_details());
    at = EditorField::insurance;
    domain::InsuranceTerms insurance = domain::NoInsurance{};
    switch (static_cast<LoanInsuranceKind>(form.insurance_kind)) {
    case LoanInsuranceKind::none: break;
    case LoanInsuranceKind::monthly_amount: {
        auto amount = format::parse_user_amount(form.insurance_value, *currency, format::AmountSign::zero_or_more);
        if (!amount) return application::fail(std::move(amount.error()));
        insurance = domain::FixedInsurance{*amount};
        break;
    }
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
        const QStringList pieces = text_of(form.insurance_schedule).split(QLatin1Char(';'));
        if (static_cast<std::size_t>(pieces.size()) > max_schedule_pieces) {
            return application::fail(invalid_details());
        }
        domain::ScheduleInsurance schedule;
        schedule.amounts.reserve(static_cast<std::size_t>(pieces.size()));
        for (const QString& piece : pieces) {
            auto amount = format::parse_user_amount(piece.toStdString(), *currency, format::AmountSign::zero_or_more);
            if (!amount) return application::fail(std::move(amount.error()));
            schedule.amounts.push_back(*amount);
        }
        insurance = std::move(schedule);
        break;
    }
    default: return application::fail(invalid_details());
    }
    at = EditorField::first_period;
    domain::FirstPeriod first_period = domain::OrdinaryFirstPeriod{};
    switch (static_cast<LoanFirstPeriodKind>(form.first_period_kind)) {
    case LoanFirstPeriodKind::normal: break;
    case LoanFirstPeriodKind::prorata: {
        auto since = date_of(form.first_period_date);
        if (!since) return application::fail(std::move(since.error()));
        first_period = domain::Actual365FirstPeriod{*since};
        break;
    }
    case LoanFirstPeriodKind::explicit_interest: {
        auto interest =
            format::parse_user_amount(form.first_period_amount, *currency, format::AmountSign::zero_or_more);
        if (!interest) return application::fail(std::move(interest.error()));
        first_period = domain::ExplicitFirstPeriod{*interest};
        break;
    }
    default: return application::fail(invalid_details());
    }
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

Result<domain::AmortizationTerms> read_detailed_loan_form(const LoanFormFields& form) {
    EditorField at = EditorField::none;
    return read_form(form, at);
}

EditorField unreadable_loan_field(const LoanFormFields& form) {
    EditorField at = EditorField::none;
    return read_form(form, at) ? EditorField::none : at;
}

std::string rate_refusal(DataLanguage language) {
    return with_example(rate_refusal_texts, language, rate_text(330).toStdString());
}

std::optional<std::uint32_t> loan_duration_months(std::string_view text, bool in_years) {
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
constexpr LanguageTable first_installment_texts{
    .fr = "Saisissez la date de la première échéance, par exemple {example}.",
    .en = "Enter the date of the first installment, for example {example}.",
    .es = "Introduzca la fecha de la primera cuota, por ejemplo {example}.",
    .pt = "Introduza a data da primeira prestação, por exemplo {example}.",
    .de = "Geben Sie das Datum der ersten Rate ein, zum Beispiel {example}."};
constexpr LanguageTable change_date_texts{
    .fr = "Saisissez la date d’effet de la modification, par exemple {example}.",
    .en = "Enter the date the change takes effect, for example {example}.",
    .es = "Introduzca la fecha de efecto del cambio, por ejemplo {example}.",
    .pt = "Introduza a data de efeito da alteração, por exemplo {example}.",
    .de = "Geben Sie das Datum ein, ab dem die Änderung gilt, zum Beispiel {example}."};
constexpr LanguageTable start_date_texts{.fr = "Saisissez la date de début du crédit, par exemple {example}.",
                                         .en = "Enter the loan’s start date, for example {example}.",
                                         .es = "Introduzca la fecha de inicio del préstamo, por ejemplo {example}.",
                                         .pt = "Introduza a data de início do crédito, por exemplo {example}.",
                                         .de = "Geben Sie das Anfangsdatum des Kredits ein, zum Beispiel {example}."};
constexpr LanguageTable reference_date_texts{
    .fr = "Saisissez la date du capital restant dû, par exemple {example}.",
    .en = "Enter the date of the outstanding principal, for example {example}.",
    .es = "Introduzca la fecha del capital pendiente, por ejemplo {example}.",
    .pt = "Introduza a data do capital em dívida, por exemplo {example}.",
    .de = "Geben Sie das Datum der Restschuld ein, zum Beispiel {example}."};
constexpr LanguageTable valuation_date_texts{.fr = "Saisissez la date de valorisation, par exemple {example}.",
                                             .en = "Enter the valuation date, for example {example}.",
                                             .es = "Introduzca la fecha de valoración, por ejemplo {example}.",
                                             .pt = "Introduza a data de avaliação, por exemplo {example}.",
                                             .de = "Geben Sie das Bewertungsdatum ein, zum Beispiel {example}."};
constexpr LanguageTable interest_start_texts{
    .fr = "Saisissez la date de début des intérêts, par exemple {example}.",
    .en = "Enter the date interest starts, for example {example}.",
    .es = "Introduzca la fecha de inicio de los intereses, por ejemplo {example}.",
    .pt = "Introduza a data de início dos juros, por exemplo {example}.",
    .de = "Geben Sie das Datum des Zinsbeginns ein, zum Beispiel {example}."};
constexpr LanguageTable insurance_amount_texts{
    .fr = "Saisissez un montant d’assurance positif ou nul, par exemple {example}.",
    .en = "Enter an insurance amount of zero or more, for example {example}.",
    .es = "Introduzca un importe de seguro igual o mayor que cero, por ejemplo {example}.",
    .pt = "Introduza um montante de seguro igual ou superior a zero, por exemplo {example}.",
    .de = "Geben Sie einen Versicherungsbetrag von null oder mehr ein, zum Beispiel {example}."};
constexpr LanguageTable insurance_rate_texts{
    .fr = "Saisissez un taux d’assurance annuel en pourcentage, par exemple {example}.",
    .en = "Enter an annual insurance rate as a percentage, for example {example}.",
    .es = "Introduzca un tipo anual de seguro en porcentaje, por ejemplo {example}.",
    .pt = "Introduza uma taxa anual de seguro em percentagem, por exemplo {example}.",
    .de = "Geben Sie einen jährlichen Versicherungssatz in Prozent ein, zum Beispiel {example}."};
constexpr LanguageTable insurance_schedule_texts{
    .fr = "Saisissez un montant d’assurance par échéance, séparés par « ; », par exemple {example}.",
    .en = "Enter one insurance amount per installment, separated by “;”, for example {example}.",
    .es = "Introduzca un importe de seguro por cuota, separados por «;», por ejemplo {example}.",
    .pt = "Introduza um montante de seguro por prestação, separados por «;», por exemplo {example}.",
    .de = "Geben Sie einen Versicherungsbetrag je Rate ein, getrennt durch „;“, zum Beispiel {example}."};
constexpr LanguageTable first_interest_texts{
    .fr = "Saisissez les intérêts de la première échéance, positifs ou nuls, par exemple {example}.",
    .en = "Enter the first installment’s interest, zero or more, for example {example}.",
    .es = "Introduzca los intereses de la primera cuota, iguales o mayores que cero, por ejemplo {example}.",
    .pt = "Introduza os juros da primeira prestação, iguais ou superiores a zero, por exemplo {example}.",
    .de = "Geben Sie die Zinsen der ersten Rate ein, null oder mehr, zum Beispiel {example}."};

std::string date_refusal(const LanguageTable& texts, DataLanguage language) {
    // A day past the twelfth shows which of day and month comes first.
    const auto example = CalendarDate::from_ymd(2026, 3, 15);
    return with_example(texts, language, format::unbroken(format::format_date(*example)));
}

}  // namespace

std::optional<std::string> loan_field_refusal(const LoanFormFields& form, EditorField field, DataLanguage language) {
    using enum EditorField;
    const auto currency_read = domain::Currency::parse(trimmed(form.currency));
    // An amount of the form is read in its currency: with none that reads, the currency is refused first.
    const auto amount = [&](const LanguageTable& texts, const std::string& typed) -> std::optional<std::string> {
        if (!currency_read) return std::nullopt;
        return amount_field_refusal(texts, typed, *currency_read, language);
    };
    switch (field) {
    case currency: return std::string{pick_language(currency_refusal_texts, language)};
    case principal: return amount(common::positive_amount_texts, form.borrowed_principal);
    case outstanding:
        return amount(form.simple_terms ? outstanding_texts : common::positive_amount_texts,
                      form.confirmed_outstanding);
    case monthly_payment: return amount(common::positive_amount_texts, form.monthly_payment);
    case duration:
        return std::string{
            pick_language(form.duration_unit == 1 ? duration_years_texts : duration_months_texts, language)};
    case rate: return rate_refusal(language);
    case first_installment:
        return date_refusal(form.change_of_terms() ? change_date_texts : first_installment_texts, language);
    // The day's own line, which the check of a day that reads also gives.
    case payment_day: return std::string{payment_day_range_text};
    case start_date: return date_refusal(form.under_way() ? reference_date_texts : start_date_texts, language);
    case valuation_date: return date_refusal(valuation_date_texts, language);
    case insurance:
        switch (static_cast<LoanInsuranceKind>(form.insurance_kind)) {
        case LoanInsuranceKind::monthly_amount: return amount(insurance_amount_texts, form.insurance_value);
        case LoanInsuranceKind::initial_rate:
        case LoanInsuranceKind::outstanding_rate:
            return with_example(insurance_rate_texts, language, rate_text(30).toStdString());
        case LoanInsuranceKind::schedule: {
            if (!currency_read) return std::nullopt;
            constexpr LanguageTable alone{
                .fr = "{example}", .en = "{example}", .es = "{example}", .pt = "{example}", .de = "{example}"};
            const std::string piece = common::with_amount_example(alone, language, 2500, currency_read->code());
            return with_example(insurance_schedule_texts, language, piece + ";" + piece);
        }
        default: return std::nullopt;
        }
    case first_period:
        if (form.first_period_is(LoanFirstPeriodKind::prorata)) return date_refusal(interest_start_texts, language);
        if (form.first_period_is(LoanFirstPeriodKind::explicit_interest)) {
            return amount(first_interest_texts, form.first_period_amount);
        }
        return std::nullopt;
    default: return std::nullopt;
    }
}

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
        return blank(form.insurance_is(LoanInsuranceKind::schedule) ? form.insurance_schedule : form.insurance_value);
    case first_period:
        return blank(form.first_period_is(LoanFirstPeriodKind::explicit_interest) ? form.first_period_amount
                                                                                  : form.first_period_date);
    default: return false;
    }
}

bool loan_field_mended(const LoanFormFields& form, EditorField refused) {
    // A running loan's known initial principal is read on its own, and may stay empty.
    if (refused == EditorField::principal && form.under_way() && !form.change_of_terms()) {
        const std::string known = trimmed(form.borrowed_principal);
        const auto currency = domain::Currency::parse(trimmed(form.currency));
        return known.empty() ||
               (currency && format::parse_user_amount(known, *currency, format::AmountSign::positive).has_value());
    }
    if (refused == EditorField::start_date) return read_loan_reference_date(form).has_value();
    const auto rank = reading_rank(refused);
    if (!rank) return false;
    EditorField at = EditorField::none;
    if (read_form(form, at)) return true;
    // Stopped at an earlier field, the reading says nothing of this one yet.
    return reading_rank(at) > rank;
}

std::optional<std::string_view> payment_day_problem(const domain::AmortizationTerms& terms, bool change_of_terms) {
    if (terms.payment_day < 1 || terms.payment_day > 31) return payment_day_range_text;
    const auto first = domain::amortization::installment_date(terms.first_payment_date, terms.payment_day, 0);
    if (first && *first != terms.first_payment_date) {
        return change_of_terms ? payment_day_change_mismatch_text : payment_day_mismatch_text;
    }
    return std::nullopt;
}

Result<CalendarDate> read_loan_reference_date(const LoanFormFields& form) {
    return date_of(form.under_way() ? form.reference_date : form.start_date);
}

QString rate_text(std::int64_t basis_points) {
    const std::int64_t value = basis_points < 0 ? -basis_points : basis_points;
    return QStringLiteral("%1%2%3%4")
        .arg(basis_points < 0 ? QStringLiteral("-") : QString())
        .arg(value / 100)
        .arg(QLatin1Char(format::decimal_mark(format::current_locale())))
        .arg(value % 100, 2, 10, QLatin1Char('0'));
}

namespace {

// A piece of a line that must never break.
QString unbroken(const QString& text) { return text_of(format::unbroken(text.toStdString())); }

// The schedule's totals (principal, interest, insurance, all paid), joined as the schedule
// names them: the line wraps between them, never inside an amount.
QString totals_line(const Money& principal, const Money& interest, const Money& insurance, const Money& paid) {
    return QStringList{unbroken(money(principal)), unbroken(money(interest)), unbroken(money(insurance)),
                       unbroken(money(paid))}
        .join(QStringLiteral(" · "));
}

}  // namespace

QString valuation_history_text(std::span<const domain::LiabilityValuation> valuations, DataLanguage /*language*/) {
    QStringList parts;
    for (const auto& valuation : valuations) {
        // The line breaks between valuations only: an amount keeps its digits and its date.
        parts << unbroken(money(valuation.outstanding()) + QStringLiteral(" (") +
                          date_text(valuation.valuation_date()) + QLatin1Char(')'));
    }
    return parts.join(QStringLiteral(" · "));
}

QString counted_installments_text(const std::optional<application::mortgage_service::CountedRange>& counted,
                                  DataLanguage language) {
    if (!counted) return {};
    // %1 the first number, %2 the last, %3 the first date, %4 the last.
    static constexpr LanguageTable many{
        .fr =
            "Échéances n° %1 à %2 (%3 – %4) comptées comme payées selon le plan : aucun paiement n’a été "
            "comptabilisé pour elles.",
        .en = "Installments no. %1 to %2 (%3 – %4) counted as paid as planned: no payment was posted for them.",
        .es =
            "Cuotas n.º %1 a %2 (%3 – %4) contadas como pagadas según el plan: no se contabilizó ningún pago "
            "para ellas.",
        .pt =
            "Prestações n.º %1 a %2 (%3 – %4) contadas como pagas conforme o plano: nenhum pagamento foi "
            "contabilizado para elas.",
        .de = "Raten Nr. %1 bis %2 (%3 – %4) als planmäßig bezahlt gezählt: Für sie wurde keine Zahlung gebucht."};
    // %1 the number, %3 the date.
    static constexpr LanguageTable one{
        .fr = "Échéance n° %1 (%3) comptée comme payée selon le plan : aucun paiement n’a été comptabilisé pour elle.",
        .en = "Installment no. %1 (%3) counted as paid as planned: no payment was posted for it.",
        .es = "Cuota n.º %1 (%3) contada como pagada según el plan: no se contabilizó ningún pago para ella.",
        .pt = "Prestação n.º %1 (%3) contada como paga conforme o plano: nenhum pagamento foi contabilizado para ela.",
        .de = "Rate Nr. %1 (%3) als planmäßig bezahlt gezählt: Für sie wurde keine Zahlung gebucht."};
    QString text = text_of(pick_language(counted->count == 1 ? one : many, language));
    return text.replace(QStringLiteral("%1"), QString::number(counted->first_number))
        .replace(QStringLiteral("%2"), QString::number(counted->last_number))
        .replace(QStringLiteral("%3"), date_text(counted->first_date))
        .replace(QStringLiteral("%4"), date_text(counted->last_date));
}

QString counted_installments_text(std::span<const application::mortgage_service::CountedRange> runs,
                                  DataLanguage language) {
    if (runs.empty()) return {};
    if (runs.size() == 1) return counted_installments_text(runs.front(), language);
    static constexpr LanguageTable head{
        .fr = "Échéances ", .en = "Installments ", .es = "Cuotas ", .pt = "Prestações ", .de = "Raten "};
    // %1 the first number, %2 the last, %3 the first date, %4 the last.
    static constexpr LanguageTable many{.fr = "n° %1 à %2 (%3 – %4)",
                                        .en = "no. %1 to %2 (%3 – %4)",
                                        .es = "n.º %1 a %2 (%3 – %4)",
                                        .pt = "n.º %1 a %2 (%3 – %4)",
                                        .de = "Nr. %1 bis %2 (%3 – %4)"};
    static constexpr LanguageTable one{
        .fr = "n° %1 (%3)", .en = "no. %1 (%3)", .es = "n.º %1 (%3)", .pt = "n.º %1 (%3)", .de = "Nr. %1 (%3)"};
    static constexpr LanguageTable last_join{.fr = " et ", .en = " and ", .es = " y ", .pt = " e ", .de = " und "};
    static constexpr LanguageTable tail{
        .fr = " comptées comme payées selon le plan : aucun paiement n’a été comptabilisé pour elles.",
        .en = " counted as paid as planned: no payment was posted for them.",
        .es = " contadas como pagadas según el plan: no se contabilizó ningún pago para ellas.",
        .pt = " contadas como pagas conforme o plano: nenhum pagamento foi contabilizado para elas.",
        .de = " als planmäßig bezahlt gezählt: Für sie wurde keine Zahlung gebucht."};
    QString text = text_of(pick_language(head, language));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& run = runs[i];
        if (i > 0) text += i + 1 == runs.size() ? text_of(pick_language(last_join, language)) : QStringLiteral(", ");
        QString piece = text_of(pick_language(run.count == 1 ? one : many, language));
        text += unbroken(piece.replace(QStringLiteral("%1"), QString::number(run.first_number))
                             .replace(QStringLiteral("%2"), QString::number(run.last_number))
                             .replace(QStringLiteral("%3"), date_text(run.first_date))
                             .replace(QStringLiteral("%4"), date_text(run.last_date)));
    }
    return text + text_of(pick_language(tail, language));
}

QString payment_status_text(application::mortgage_service::PaymentStatus status, bool paid_off, DataLanguage language) {
    static constexpr LanguageTable paid{
        .fr = "Soldé", .en = "Paid off", .es = "Liquidado", .pt = "Liquidado", .de = "Abbezahlt"};
    const QString label = text_of(payment_status_label(status, language));
    if (!paid_off) return label;
    return text_of(pick_language(paid, language)) + QStringLiteral(" · ") + label;
}

namespace {

int month_of(CalendarDate date) { return date.year() * 12 + static_cast<int>(date.month()); }

}  // namespace

std::optional<CalendarDate> next_installment_date(
    std::span<const storage::mortgage_schedule::ScheduleInstallment> installments, CalendarDate today) {
    for (const auto& installment : installments) {
        if (installment.row.date >= today) return installment.row.date;
    }
    return std::nullopt;
}

CalendarDate new_loan_first_installment(CalendarDate today) {
    // A month ahead lowers the day to the next month's last (31 January gives the end of
    // February), so it lands in the next month even from a month's end.
    const auto month_ahead = today.add_months(1);
    if (!month_ahead) return today;
    return CalendarDate::from_ymd(month_ahead->year(), month_ahead->month(), 5).value_or(today);
}

std::optional<std::string_view> change_date_problem(const ChangeLimits& limits, CalendarDate change) {
    // A change replaces the installment of its month, whatever its day.
    const auto in_month = std::ranges::find_if(limits.installments,
                                               [&](CalendarDate date) { return month_of(date) == month_of(change); });
    if (in_month == limits.installments.end()) return change_not_installment_text;
    if (change < limits.today) return change_in_past_text;
    const bool corrects_start = limits.starting_terms_open && month_of(change) == month_of(limits.last_revision);
    if (!corrects_start && month_of(change) <= month_of(limits.last_revision)) return change_before_revision_text;
    if (limits.last_posted && month_of(change) <= month_of(*limits.last_posted)) return change_before_posted_text;
    // The debt recorded would already count the principal the month's installment repays.
    if (limits.last_recorded_debt &&
        (*limits.last_recorded_debt >= change || *limits.last_recorded_debt >= *in_month)) {
        return change_before_debt_text;
    }
    return std::nullopt;
}

std::optional<CalendarDate> proposed_change_date(const ChangeLimits& limits) {
    for (const CalendarDate date : limits.installments) {
        if (!change_date_problem(limits, date)) return date;
    }
    return std::nullopt;
}

std::size_t installments_from(std::span<const storage::mortgage_schedule::ScheduleInstallment> installments,
                              CalendarDate from) {
    return static_cast<std::size_t>(std::ranges::count_if(
        installments,
        [&](const storage::mortgage_schedule::ScheduleInstallment& item) { return item.row.date >= from; }));
}

QString months_text(std::uint32_t months, DataLanguage language) {
    static constexpr LanguageTable one{
        .fr = "%1 mois", .en = "%1 month", .es = "%1 mes", .pt = "%1 mês", .de = "%1 Monat"};
    static constexpr LanguageTable many{
        .fr = "%1 mois", .en = "%1 months", .es = "%1 meses", .pt = "%1 meses", .de = "%1 Monate"};
    return text_of(pick_language(months == 1 ? one : many, language)).arg(months);
}

QString terms_summary_text(const MortgagePlanRevision& revision, DataLanguage language) {
    return rate_text(revision.terms.annual_rate_bps) + QStringLiteral(" % · ") +
           months_text(revision.terms.duration_months, language) + QStringLiteral(" · ") +
           revision_payment(revision, true);
}

QString terms_history_text(std::span<const MortgagePlanRevision> revisions, CalendarDate today, DataLanguage language) {
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < revisions.size(); ++i) {
        if (revisions[i].effective_from <= today) current = i;
    }
    QStringList lines;
    for (std::size_t i = 0; i < revisions.size(); ++i) {
        const auto& revision = revisions[i];
        lines << (current == i ? QStringLiteral("●") : QStringLiteral("○")) + QStringLiteral(" #") +
                     QString::number(revision.revision_number) + QStringLiteral(" · ") +
                     date_text(revision.effective_from) + QStringLiteral(" · ") +
                     rate_text(revision.terms.annual_rate_bps) + QStringLiteral(" % · ") +
                     months_text(revision.terms.duration_months, language) + QStringLiteral(" · ") +
                     revision_payment(revision, false);
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

AmortizationData amortization_row(const domain::AmortizationRow& row, std::uint64_t number,
                                  AmortizationRowState state = AmortizationRowState::none) {
    return AmortizationData{.closing = money(row.remaining_principal),
                            .date = date_text(row.date),
                            .insurance = money(row.insurance),
                            .interest = money(row.interest),
                            .number = QString::number(number),
                            .opening = money(row.opening_principal),
                            .principal = money(row.principal),
                            .state = static_cast<int>(state),
                            .total = money(row.payment)};
}

AmortizationRowState state_of(application::mortgage_service::LoanTableRow::State state) {
    using State = application::mortgage_service::LoanTableRow::State;
    switch (state) {
    case State::Posted: return AmortizationRowState::posted;
    case State::CountedAsPlanned: return AmortizationRowState::counted;
    case State::Expected: break;
    }
    return AmortizationRowState::expected;
}

}  // namespace

std::vector<AmortizationData> amortization_rows(const domain::AmortizationSchedule& schedule) {
    std::vector<AmortizationData> rows;
    rows.reserve(schedule.rows.size());
    for (const auto& row : schedule.rows) rows.push_back(amortization_row(row, row.number));
    return rows;
}

std::optional<ProjectionTexts> loan_table_texts(std::span<const application::mortgage_service::LoanTableRow> table,
                                                const Money& payment) {
    using State = application::mortgage_service::LoanTableRow::State;
    if (table.empty()) return std::nullopt;
    const domain::Currency& currency = payment.currency;
    Money principal{currency, 0};
    Money interest{currency, 0};
    Money insurance{currency, 0};
    Money paid{currency, 0};
    ProjectionTexts texts;
    texts.rows.reserve(table.size());
    for (const auto& entry : table) {
        const auto& row = entry.row;
        auto p = Money::checked_add(principal, row.principal);
        auto i = Money::checked_add(interest, row.interest);
        auto s = Money::checked_add(insurance, row.insurance);
        auto t = Money::checked_add(paid, row.payment);
        if (!p || !i || !s || !t) return std::nullopt;
        principal = *p;
        interest = *i;
        insurance = *s;
        paid = *t;
        texts.rows.push_back(amortization_row(row, entry.installment_number, state_of(entry.state)));
    }
    // A regular installment of what is still to pay: the second expected (the first may
    // carry a first period's own interest), the only one, else one of the whole table.
    std::vector<const domain::AmortizationRow*> coming;
    for (const auto& entry : table) {
        if (entry.state == State::Expected) coming.push_back(&entry.row);
    }
    if (coming.empty()) {
        for (const auto& entry : table) coming.push_back(&entry.row);
    }
    const domain::AmortizationRow& regular = *coming[coming.size() >= 2 ? 1 : 0];
    texts.reference_principal = money(table.front().row.opening_principal);
    texts.payment = money(payment);
    texts.installment_insurance = money(regular.insurance);
    texts.installment_total = money(regular.payment);
    texts.total_interest = money(interest);
    texts.insurance_cost = money(insurance);
    texts.total_paid = money(paid);
    texts.last_installment = date_text(table.back().row.date);
    texts.line = totals_line(principal, interest, insurance, paid);
    texts.counted = application::mortgage_service::counted_runs(table);
    return texts;
}

std::optional<ProjectionTexts> stored_plan_table(std::span<const application::mortgage_service::LoanTableRow> stored,
                                                 std::uint32_t first_changed,
                                                 const domain::AmortizationSchedule& change, CalendarDate today) {
    using application::mortgage_service::LoanTableRow;
    std::vector<LoanTableRow> table;
    table.reserve(stored.size() + change.rows.size());
    for (const auto& entry : stored) {
        if (entry.installment_number >= first_changed) break;
        LoanTableRow shown = entry;
        // The change starts from the debt they would have left.
        if (shown.state == LoanTableRow::State::Expected && shown.row.date < today) {
            shown.state = LoanTableRow::State::CountedAsPlanned;
        }
        table.push_back(std::move(shown));
    }
    for (const auto& row : change.rows) {
        table.push_back(LoanTableRow{row, row.number + first_changed - 1, LoanTableRow::State::Expected});
    }
    return loan_table_texts(table, change.monthly_payment);
}

std::optional<Money> payment_in_force(std::span<const storage::mortgage_schedule::ScheduleInstallment> installments,
                                      std::span<const application::mortgage_service::LoanTableRow> table) {
    if (installments.empty()) return std::nullopt;
    const auto next = std::ranges::find(table, application::mortgage_service::LoanTableRow::State::Expected,
                                        &application::mortgage_service::LoanTableRow::state);
    const auto* chosen = &installments.back();
    if (next != table.end()) {
        const auto found = std::ranges::find(installments, next->installment_number,
                                             &storage::mortgage_schedule::ScheduleInstallment::installment_number);
        if (found != installments.end()) chosen = &*found;
    }
    return Money{chosen->row.payment.currency, chosen->level_payment_minor};
}

ProjectionTexts projection_texts(const domain::AmortizationTerms& terms, const domain::AmortizationSchedule& schedule) {
    ProjectionTexts texts{
        .reference_principal = money(terms.principal),
        .payment = money(schedule.monthly_payment),
        .total_interest = money(schedule.total_interest),
        .insurance_cost = money(schedule.total_insurance),
        .total_paid = money(schedule.total_paid),
        .last_installment = date_text(schedule.last_payment_date),
        .line = totals_line(schedule.principal, schedule.total_interest, schedule.total_insurance, schedule.total_paid),
        .rows = amortization_rows(schedule)};
    if (!schedule.rows.empty()) {
        const auto& regular = schedule.rows.size() >= 2 ? schedule.rows[1] : schedule.rows.front();
        texts.installment_insurance = money(regular.insurance);
        texts.installment_total = money(regular.payment);
    }
    return texts;
}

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
    if (index < 0 || static_cast<std::size_t>(index) >= accounts.size()) return std::nullopt;
    return accounts[static_cast<std::size_t>(index)].id();
}

std::optional<std::optional<domain::EntityId>> linked_choice(std::span<const std::optional<domain::EntityId>> choices,
                                                             int index) {
    if (index == 0) return std::optional<domain::EntityId>{};
    if (index < 0 || static_cast<std::size_t>(index) >= choices.size()) return std::nullopt;
    return choices[static_cast<std::size_t>(index)];
}

std::optional<int> position_of(std::span<const domain::EntityId> ids, const domain::EntityId& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return std::nullopt;
    return static_cast<int>(found - ids.begin());
}

}  // namespace quillmoor::app::controllers::net_worth_controller
