#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "format.hpp"
#include "language_table.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "ui_bridge/editor_values.hpp"

// The one refusal of a typed amount or date: what is wrong with the writing, in the words of
// its kind, with an amount or a date written as the regional format writes them. Every field
// of the program that reads an amount or a date is named in one of the two lists below, with
// the rule it reads by, and refuses through here.
namespace quillmoor::app::controllers::common {

// The fields that read an amount: VALUE(id, form, sign, zero refused, typed sign). `sign` is
// what the field takes (format::AmountSign); a field of `any` sign that ignores the typed sign
// still reads it. Zero is refused wherever the sign is `positive`. `typed sign`
// (format::TypedSign) is `refused` only where another field gives the amount's sign (a
// transaction's, a transfer's or a split line's "Type" or accounts): every other field reads a
// leading "+". The loan's borrowed principal stands for a running loan's known initial
// principal too; its outstanding principal is the confirmed one of a running loan, or the
// simple form's, which may be zero; an insurance schedule reads each of its pieces by its rule.
#define QUILLMOOR_TYPED_AMOUNT_FIELDS(VALUE)                              \
    VALUE(transaction_amount, "transaction", positive, true, refused)     \
    VALUE(transfer_amount, "transaction", positive, true, refused)        \
    VALUE(account_opening_balance, "account", any, false, read)           \
    VALUE(statement_balance, "reconciliation", any, false, read)          \
    VALUE(rule_amount, "rule", any, true, read)                           \
    VALUE(budget_line_amount, "budget line", zero_or_more, false, read)   \
    VALUE(asset_acquisition_cost, "net worth", zero_or_more, false, read) \
    VALUE(asset_initial_value, "net worth", zero_or_more, false, read)    \
    VALUE(debt_initial_amount, "net worth", positive, true, read)         \
    VALUE(asset_valuation_value, "net worth", positive, true, read)       \
    VALUE(debt_valuation_amount, "net worth", zero_or_more, false, read)  \
    VALUE(payment_principal, "transaction", zero_or_more, false, read)    \
    VALUE(payment_interest, "transaction", zero_or_more, false, read)     \
    VALUE(payment_insurance, "transaction", zero_or_more, false, read)    \
    VALUE(loan_borrowed_principal, "loan", positive, true, read)          \
    VALUE(loan_confirmed_outstanding, "loan", positive, true, read)       \
    VALUE(loan_simple_outstanding, "loan", zero_or_more, false, read)     \
    VALUE(loan_monthly_payment, "loan", positive, true, read)             \
    VALUE(loan_insurance_amount, "loan", zero_or_more, false, read)       \
    VALUE(loan_insurance_schedule, "loan", zero_or_more, false, read)     \
    VALUE(loan_first_interest, "loan", zero_or_more, false, read)         \
    VALUE(split_line_amount, "transaction", positive, true, refused)

// The fields that read a date: VALUE(id, form).
#define QUILLMOOR_TYPED_DATE_FIELDS(VALUE)       \
    VALUE(transaction_date, "transaction")       \
    VALUE(transfer_date, "transaction")          \
    VALUE(statement_date, "reconciliation")      \
    VALUE(rule_start_date, "rule")               \
    VALUE(rule_end_date, "rule")                 \
    VALUE(asset_acquisition_date, "net worth")   \
    VALUE(asset_valuation_date, "net worth")     \
    VALUE(debt_start_date, "net worth")          \
    VALUE(asset_new_valuation_date, "net worth") \
    VALUE(debt_valuation_date, "net worth")      \
    VALUE(loan_start_date, "loan")               \
    VALUE(loan_reference_date, "loan")           \
    VALUE(loan_first_installment, "loan")        \
    VALUE(loan_change_date, "loan")              \
    VALUE(loan_valuation_date, "loan")           \
    VALUE(loan_interest_start, "loan")           \
    VALUE(occurrence_due_date, "transaction")

#define QUILLMOOR_TYPED_FIELD_ENUMERATOR(name, ...) name,
enum class AmountField : std::uint8_t { QUILLMOOR_TYPED_AMOUNT_FIELDS(QUILLMOOR_TYPED_FIELD_ENUMERATOR) };
enum class DateField : std::uint8_t { QUILLMOOR_TYPED_DATE_FIELDS(QUILLMOOR_TYPED_FIELD_ENUMERATOR) };

// A field of the lists as tests and the readers see it.
struct AmountFieldRule {
    AmountField field;
    std::string_view id;
    std::string_view form;
    format::AmountSign sign;
    bool zero_refused;
    format::TypedSign typed_sign;
};
struct DateFieldRule {
    DateField field;
    std::string_view id;
    std::string_view form;
};
#define QUILLMOOR_AMOUNT_FIELD_RULE(name, form, sign, zero, typed) \
    AmountFieldRule{AmountField::name, #name, form, format::AmountSign::sign, zero, format::TypedSign::typed},
#define QUILLMOOR_DATE_FIELD_RULE(name, form) DateFieldRule{DateField::name, #name, form},
inline constexpr std::array amount_field_rules{QUILLMOOR_TYPED_AMOUNT_FIELDS(QUILLMOOR_AMOUNT_FIELD_RULE)};
inline constexpr std::array date_field_rules{QUILLMOOR_TYPED_DATE_FIELDS(QUILLMOOR_DATE_FIELD_RULE)};
#undef QUILLMOOR_AMOUNT_FIELD_RULE
#undef QUILLMOOR_DATE_FIELD_RULE

[[nodiscard]] constexpr const AmountFieldRule& rule_of(AmountField field) {
    return amount_field_rules[static_cast<std::size_t>(field)];
}
[[nodiscard]] constexpr const DateFieldRule& rule_of(DateField field) {
    return date_field_rules[static_cast<std::size_t>(field)];
}

// The kinds of wrong writing, as lists a test walks.
#define QUILLMOOR_FAULT_OF(name, value) format::AmountFault::name,
inline constexpr std::array amount_faults{QUILLMOOR_AMOUNT_FAULTS(QUILLMOOR_FAULT_OF)};
#undef QUILLMOOR_FAULT_OF
#define QUILLMOOR_FAULT_OF(name, value) format::DateFault::name,
inline constexpr std::array date_faults{QUILLMOOR_DATE_FAULTS(QUILLMOOR_FAULT_OF)};
#undef QUILLMOOR_FAULT_OF

// The fields' own sentences, each exact for the kinds it is used for (typed_refusal.cpp
// says which); "{example}" stands for the example amount or date.
inline constexpr LanguageTable opening_balance_texts{
    .fr = "Saisissez un solde de départ valide, par exemple {example}.",
    .en = "Enter a valid opening balance, for example {example}.",
    .es = "Introduzca un saldo inicial válido, por ejemplo {example}.",
    .pt = "Introduza um saldo inicial válido, por exemplo {example}.",
    .de = "Geben Sie einen gültigen Anfangssaldo ein, zum Beispiel {example}."};
inline constexpr LanguageTable statement_balance_texts{
    .fr = "Saisissez un solde bancaire valide, par exemple {example}.",
    .en = "Enter a valid bank balance, for example {example}.",
    .es = "Introduzca un saldo bancario válido, por ejemplo {example}.",
    .pt = "Introduza um saldo bancário válido, por exemplo {example}.",
    .de = "Geben Sie einen gültigen Banksaldo ein, zum Beispiel {example}."};
inline constexpr LanguageTable nonnegative_amount_texts{
    .fr = "Saisissez un montant positif ou nul, par exemple {example}.",
    .en = "Enter a nonnegative amount, for example {example}.",
    .es = "Introduzca un importe positivo o cero, por ejemplo {example}.",
    .pt = "Introduza um valor positivo ou zero, por exemplo {example}.",
    .de = "Geben Sie einen positiven Betrag oder null ein, zum Beispiel {example}."};
inline constexpr LanguageTable transaction_sign_texts{
    .fr = "Saisissez le montant sans signe : le champ « Type » indique s’il s’agit d’une dépense ou d’un revenu.",
    .en = "Enter the amount without a sign: the “Type” field says whether it is an expense or income.",
    .es = "Introduzca el importe sin signo: el campo «Tipo» indica si es un gasto o un ingreso.",
    .pt = "Introduza o montante sem sinal: o campo «Tipo» indica se é uma despesa ou uma receita.",
    // Short enough for the slot under the amount at display scale 1.5.
    .de = "Geben Sie den Betrag ohne Vorzeichen ein: „Typ“ sagt, ob Ausgabe oder Einnahme."};
inline constexpr LanguageTable initial_amount_texts{
    .fr = "Saisissez un montant initial supérieur à zéro, par exemple {example}.",
    .en = "Enter an initial amount greater than zero, for example {example}.",
    .es = "Introduzca un importe inicial mayor que cero, por ejemplo {example}.",
    .pt = "Introduza um montante inicial superior a zero, por exemplo {example}.",
    .de = "Geben Sie einen Anfangsbetrag größer als null ein, zum Beispiel {example}."};
inline constexpr LanguageTable acquisition_cost_texts{
    .fr = "Saisissez un coût d’acquisition positif ou nul, par exemple {example}.",
    .en = "Enter an acquisition cost of zero or more, for example {example}.",
    .es = "Introduzca un coste de adquisición igual o mayor que cero, por ejemplo {example}.",
    .pt = "Introduza um custo de aquisição igual ou superior a zero, por exemplo {example}.",
    .de = "Geben Sie Anschaffungskosten von null oder mehr ein, zum Beispiel {example}."};
inline constexpr LanguageTable initial_value_texts{
    .fr = "Saisissez une valeur initiale positive ou nulle, par exemple {example}.",
    .en = "Enter an initial value of zero or more, for example {example}.",
    .es = "Introduzca un valor inicial igual o mayor que cero, por ejemplo {example}.",
    .pt = "Introduza um valor inicial igual ou superior a zero, por exemplo {example}.",
    .de = "Geben Sie einen Anfangswert von null oder mehr ein, zum Beispiel {example}."};
inline constexpr LanguageTable outstanding_texts{
    .fr = "Saisissez un capital restant dû positif ou nul, par exemple {example}.",
    .en = "Enter an outstanding principal of zero or more, for example {example}.",
    .es = "Introduzca un capital pendiente igual o mayor que cero, por ejemplo {example}.",
    .pt = "Introduza um capital em dívida igual ou superior a zero, por exemplo {example}.",
    .de = "Geben Sie eine Restschuld von null oder mehr ein, zum Beispiel {example}."};
inline constexpr LanguageTable valuation_value_texts{
    .fr = "Saisissez une valeur de valorisation supérieure à zéro, par exemple {example}.",
    .en = "Enter a valuation value greater than zero, for example {example}.",
    .es = "Introduzca un valor de valoración mayor que cero, por ejemplo {example}.",
    .pt = "Introduza um valor de avaliação superior a zero, por exemplo {example}.",
    .de = "Geben Sie einen Bewertungswert größer als null ein, zum Beispiel {example}."};

// `text` read by the one reader with the rule of `field`.
[[nodiscard]] std::expected<domain::Money, format::AmountFault> read_amount_field(AmountField field,
                                                                                  std::string_view text,
                                                                                  const domain::Currency& currency);
[[nodiscard]] std::expected<domain::CalendarDate, format::DateFault> read_date_field(DateField field,
                                                                                     std::string_view text);

// The refusal of an amount of `currency_code` typed in `field`, for `fault`, in `language`:
// the field's own sentence where it has one for that kind, else the kind's, each with an
// amount written as the current regional format writes it ("1 234,56", "1,234.56" in en-US,
// "1.234,56" in de-DE); beyond the largest amount, that amount. A split line's amount, whose
// refusal stands with the transaction's amount in one status line, leads with its name.
[[nodiscard]] std::string amount_fault_refusal(AmountField field, format::AmountFault fault, DataLanguage language,
                                               std::string_view currency_code);
// The refusal of a date typed in `field`, for `fault`, in `language`, with the regional
// format's date ("31/12/2026", "12/31/2026" in en-US, "31.12.2026" in de-DE). The dates of
// one form that a text names apart (a rule's start and end, a transaction's date and the due
// date of its occurrence search) lead with the field's name.
[[nodiscard]] std::string date_fault_refusal(DateField field, format::DateFault fault, DataLanguage language);

}  // namespace quillmoor::app::controllers::common
