#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/error_message.hpp"
#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "main_window.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/mortgage.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

// The loan forms of the net-worth editor: reading their texts into loan terms, the
// messages of a mortgage action, and the texts a loaded mortgage and a projection
// put back into the forms. Pure; the label tables read French outside 0 to 4.
namespace quillmoor::app::controllers::net_worth_controller {

inline constexpr std::string_view mortgage_failed_text =
    "Impossible d’enregistrer ce crédit. Vérifiez les dates, montants, durée, jour, taux et devise du compte.";
// A rate that does not read (more than two decimals, letters, above 1000 %): what the field
// takes, with a rate written with the decimal mark of the regional format. The form says it
// under the rate's field at each edit and at the press alike; an insurance rate is read by
// the same rule and refused in its own words.
inline constexpr LanguageTable rate_refusal_texts{
    .fr = "Saisissez un taux annuel en pourcentage, avec au plus deux décimales, par exemple {example}.",
    .en = "Enter an annual rate as a percentage, with at most two decimals, for example {example}.",
    .es = "Introduzca un tipo anual en porcentaje, con dos decimales como máximo, por ejemplo {example}.",
    .pt = "Introduza uma taxa anual em percentagem, com duas casas decimais no máximo, por exemplo {example}.",
    .de =
        "Geben Sie einen Jahreszinssatz in Prozent mit höchstens zwei Nachkommastellen ein, zum Beispiel "
        "{example}."};
inline constexpr LanguageTable insurance_rate_texts{
    .fr = "Saisissez un taux d’assurance annuel en pourcentage, avec au plus deux décimales, par exemple {example}.",
    .en = "Enter an annual insurance rate as a percentage, with at most two decimals, for example {example}.",
    .es = "Introduzca un tipo anual de seguro en porcentaje, con dos decimales como máximo, por ejemplo {example}.",
    .pt =
        "Introduza uma taxa anual de seguro em percentagem, com duas casas decimais no máximo, por exemplo "
        "{example}.",
    .de =
        "Geben Sie einen jährlichen Versicherungssatz in Prozent mit höchstens zwei Nachkommastellen ein, zum "
        "Beispiel {example}."};
[[nodiscard]] std::string rate_refusal(DataLanguage language);
[[nodiscard]] std::string insurance_rate_refusal(DataLanguage language);
inline constexpr std::string_view reference_date_order_text =
    "La date de début ou de référence doit précéder la première échéance.";
inline constexpr std::string_view payment_day_range_text = "Saisissez un jour habituel de prélèvement de 1 à 31.";
inline constexpr std::string_view payment_day_mismatch_text =
    "Le jour habituel de prélèvement doit être celui de la première échéance.";
inline constexpr std::string_view payment_day_change_mismatch_text =
    "Le jour habituel de prélèvement doit être celui de la date d’effet de la modification.";
inline constexpr std::string_view household_account_text = "Sélectionnez un compte de prélèvement du foyer.";
inline constexpr std::string_view account_currency_text =
    "Sélectionnez un compte de prélèvement dans la devise du crédit.";
inline constexpr std::string_view liability_owner_text = "Sélectionnez un utilisateur enregistré comme propriétaire.";
inline constexpr std::string_view mortgage_archived_text = "Ce crédit est archivé.";
inline constexpr std::string_view valuation_date_order_text =
    "Choisissez une date de valorisation postérieure à la dernière valorisation enregistrée.";

// The message of a failed mortgage action (load, save, creation, archive).
[[nodiscard]] std::string mortgage_error_message(const application::ApplicationError& error, DataLanguage language);

// A count typed in a form: an optional leading "+", then decimal digits only, at most
// `max`; surrounding blanks are ignored.
[[nodiscard]] std::optional<std::uint32_t> parse_count(std::string_view text, std::uint32_t max);

// Where the detailed loan form's loan stands, as its choice row holds it (LoanStatuses).
enum class LoanStatus : int { QUILLMOOR_LOAN_STATUSES(QUILLMOOR_ENUMERATOR) };
// The insurance and the first period the detailed loan form reads, as its choice rows hold
// them (LoanInsuranceKinds, LoanFirstPeriodKinds).
enum class LoanInsuranceKind : int { QUILLMOOR_LOAN_INSURANCE_KINDS(QUILLMOOR_ENUMERATOR) };
enum class LoanFirstPeriodKind : int { QUILLMOOR_LOAN_FIRST_PERIOD_KINDS(QUILLMOOR_ENUMERATOR) };
// The unit the duration is typed in, as its choice holds it.
enum class LoanDurationUnit : int { QUILLMOOR_LOAN_DURATION_UNITS(QUILLMOOR_ENUMERATOR) };

// The detailed loan form's fields as the window holds them.
struct LoanFormFields {
    std::string currency{};
    // A loaded mortgage's terms are in the form, and that mortgage has a detailed plan:
    // together they mean a change of terms of the existing plan.
    bool terms_loaded = false;
    bool detailed = false;
    // A LoanStatus: a new loan, or one already running.
    int status_index = static_cast<int>(LoanStatus::new_loan);
    std::string borrowed_principal{};
    std::string confirmed_outstanding{};
    std::string start_date{};
    std::string reference_date{};
    std::string duration{};
    // A LoanDurationUnit.
    int duration_unit = static_cast<int>(LoanDurationUnit::months);
    std::string rate{};
    std::string first_payment_date{};
    std::string change_date{};
    std::string payment_day{};
    // A LoanInsuranceKind.
    int insurance_kind = static_cast<int>(LoanInsuranceKind::none);
    std::string insurance_value{};
    std::string insurance_schedule{};
    // A LoanFirstPeriodKind: ordinary, actual days on 365, explicit interest.
    int first_period_kind = static_cast<int>(LoanFirstPeriodKind::normal);
    std::string first_period_date{};
    std::string first_period_amount{};
    // The simple form of a stored loan without a history of terms: its outstanding principal
    // may be zero, and its monthly payment is typed.
    bool simple_terms = false;
    std::string monthly_payment{};
    std::string valuation_date{};

    [[nodiscard]] bool change_of_terms() const noexcept { return terms_loaded && detailed; }
    // A running loan is read from its outstanding principal at a reference date.
    [[nodiscard]] bool under_way() const noexcept { return status_index == static_cast<int>(LoanStatus::under_way); }
    [[nodiscard]] bool insurance_is(LoanInsuranceKind kind) const noexcept {
        return insurance_kind == static_cast<int>(kind);
    }
    [[nodiscard]] bool first_period_is(LoanFirstPeriodKind kind) const noexcept {
        return first_period_kind == static_cast<int>(kind);
    }
};

// The terms the form describes (a change of terms has an anchor principal of 0: the
// plan's own principal at the change is taken), or the first failure: the currency's
// and the amounts' own errors, else InvalidMortgageDetails. An insurance schedule
// longer than the longest loan is refused before its pieces are read.
[[nodiscard]] application::Result<domain::AmortizationTerms> read_detailed_loan_form(const LoanFormFields& form);
// The field the reading of the detailed form stops at, the one its refusal names; none when
// the form reads.
[[nodiscard]] EditorField unreadable_loan_field(const LoanFormFields& form);
// The refusal that says what is wrong with a field of the loan forms, where the reading of
// `form` stopped at `field`: an amount or a date in the one refusal of its field of the lists
// (common::amount_fault_refusal, common::date_fault_refusal), which names what is wrong with
// its writing and gives an example in the regional format (one that reads, refused for what
// it weighs, gets what the field takes); a duration or a day with its range; the rate as
// rate_refusal words it. None for a field the loan forms do not read, and for an amount while
// the currency does not read.
[[nodiscard]] std::optional<std::string> loan_field_refusal(const LoanFormFields& form, EditorField field,
                                                            DataLanguage language);

// A loan's duration typed in months, or in years: 1 to the longest loan's months.
[[nodiscard]] std::optional<std::uint32_t> loan_duration_months(std::string_view text, bool in_years);

// Whether `field` of the detailed form is still empty: a form being filled in, not a wrong one.
[[nodiscard]] bool loan_field_left_blank(const LoanFormFields& form, EditorField field);

// Whether a refusal of `refused`, a field read from the detailed form, no longer holds: the
// reading gets past that field (the known initial principal of a running loan, read on its
// own, reads or is empty; the start or reference date reads). False for the fields read
// elsewhere and while the reading stops at an earlier field.
[[nodiscard]] bool loan_field_mended(const LoanFormFields& form, EditorField refused);
// What the limit checks weigh of a new running loan in the detailed form: its confirmed
// outstanding principal and the known initial principal typed beside it, each where it reads;
// nothing for a new loan or a change of terms.
[[nodiscard]] LimitFacts running_loan_facts(const LoanFormFields& form);
// What is wrong with the terms' payment day, which the schedule would refuse without
// naming it: outside 1 to 31, or another day than the first installment's (a day past
// the end of a short month standing for its last day), which a change of terms types as
// its effective date. None when it is right.
[[nodiscard]] std::optional<std::string_view> payment_day_problem(const domain::AmortizationTerms& terms,
                                                                  bool change_of_terms);
// The same of a payment day and a first installment read on their own.
[[nodiscard]] std::optional<std::string_view> payment_day_problem(domain::CalendarDate first_installment,
                                                                  std::uint32_t payment_day, bool change_of_terms);
// The first installment the form types: a new loan's, or a change's effective date.
[[nodiscard]] application::Result<domain::CalendarDate> read_loan_first_installment(const LoanFormFields& form);
// The date the loan's principal is known from: the start of a new loan, the reference
// date of a running one.
[[nodiscard]] application::Result<domain::CalendarDate> read_loan_reference_date(const LoanFormFields& form);

// Basis points as the forms write a rate, with the regional decimal mark: "3,30" for 330,
// "0.05" for 5 in en-US.
[[nodiscard]] QString rate_text(std::int64_t basis_points);

// The accounts the loan forms offer for the debit of a loan in `currency` (the form's text,
// trimmed, any case): those in that currency, in list order; none for a text that is no
// currency code.
[[nodiscard]] std::vector<domain::Account> accounts_in_currency(std::span<const domain::Account> accounts,
                                                                std::string_view currency);

// The account at `index` of the list the loan forms offered; none outside it.
[[nodiscard]] std::optional<domain::EntityId> account_at(std::span<const domain::Account> accounts, int index);
// The linked asset chosen at `index` of the published choices (none for the first
// entry); refused (outer none) for an index the list does not have.
[[nodiscard]] std::optional<std::optional<domain::EntityId>> linked_choice(
    std::span<const std::optional<domain::EntityId>> choices, int index);

// Where `id` stands in `ids`; none when absent.
[[nodiscard]] std::optional<int> position_of(std::span<const domain::EntityId> ids, const domain::EntityId& id);

}  // namespace quillmoor::app::controllers::net_worth_controller
