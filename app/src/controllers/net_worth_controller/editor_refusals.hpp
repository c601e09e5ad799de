#pragma once

#include <QtCore/QString>

#include <algorithm>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "controllers/common/error_fields.hpp"
#include "controllers/common/held_text.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "editor_values.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"

// Which field of the net-worth editor a refusal stands under: the editor shows it in the
// slot under that field, and a refusal of no field above its footer.
namespace quillmoor::app::controllers::net_worth_controller {

// As `MainWindow::net_worth_refused_field` numbers them. One field of a form may stand for
// two rows shown one at a time: the principal is the borrowed or the known initial
// principal (or a debt's initial amount), the start date that of a new loan or the
// reference date of a running one, the first installment the next one of a running loan
// or the effective date of a change of terms.
enum class EditorField : int { QUILLMOOR_NET_WORTH_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

// A refusal of one field of the editor's forms, held as the field it stands under and its
// wording in any language: its mending is judged by that field, never by its words, so a
// wording that carries an example amount still finds it.
using FieldRefusal = common::FieldRefusal<EditorField>;
// The refusal of `field` in the words of one fixed text, which the window translates.
[[nodiscard]] FieldRefusal fixed_refusal(EditorField field, std::string_view text);
// The same for a check of the loan forms that weighs their dates and payment day against
// each other, made again at each edit: that check withdraws it.
[[nodiscard]] FieldRefusal rechecked_refusal(EditorField field, std::string_view text);

// The fields whose refusals the detailed loan form raises again at each edit of its terms,
// before any press (`LoanProjection`): its start or reference date and its first installment
// (or a change's effective date) kept in order, its payment day against the first installment,
// a running loan's outstanding principal against the known principal typed beside it, and its
// rate and insurance rate, which take at most two decimals. Such a refusal comes and goes while
// the user types in that field or another: it stands under its field and leaves the keyboard
// where the user types.
inline constexpr EditorField loan_fields_checked_at_each_edit[] = {
    EditorField::start_date, EditorField::first_installment, EditorField::payment_day, EditorField::outstanding,
    EditorField::rate,       EditorField::insurance};

// The amounts the forms refuse, each naming its field and what it takes.
using common::acquisition_cost_texts;
using common::initial_amount_texts;
using common::initial_value_texts;
using common::outstanding_texts;
using common::valuation_value_texts;

// The checks of the net-worth forms that weigh what one field holds against another field,
// or against a limit the services keep: VALUE(check, the field its refusal stands under). A
// form refuses them at the press, before anything is written, each naming its limit; the
// services keep the same rules, and a write they refuse for one of them is told the same way.
// - name_length: a liability's name, 1 to 100 characters once trimmed;
// - lender_length: a loan's lender, at most 120 bytes of UTF-8 once trimmed (an accented
//   letter takes two);
// - outstanding_above_known_principal: a running loan's confirmed outstanding principal, at
//   most the known initial principal typed beside it;
// - outstanding_above_borrowed_principal: a stored loan's outstanding principal, at most the
//   amount it borrowed.
#define QUILLMOOR_NET_WORTH_LIMIT_CHECKS(VALUE)           \
    VALUE(name_length, name)                              \
    VALUE(lender_length, lender)                          \
    VALUE(outstanding_above_known_principal, outstanding) \
    VALUE(outstanding_above_borrowed_principal, outstanding)

#define QUILLMOOR_LIMIT_CHECK_ENUMERATOR(check, field) check,
enum class LimitCheck : int { QUILLMOOR_NET_WORTH_LIMIT_CHECKS(QUILLMOOR_LIMIT_CHECK_ENUMERATOR) };
#undef QUILLMOOR_LIMIT_CHECK_ENUMERATOR

// What the checks weigh, as the form holds it or a write carries it; a check of a value that
// is none passes.
struct LimitFacts {
    std::optional<QString> name{};
    std::optional<QString> lender{};
    std::optional<domain::Money> outstanding{};
    std::optional<domain::Money> known_principal{};
    std::optional<domain::Money> borrowed_principal{};
};

// The limits' words: "{max}" stands for the longest name, "{limit}" for the amount the field
// may not pass, written as the field reads it.
inline constexpr LanguageTable name_missing_texts{.fr = "Saisissez un nom de 1 à {max} caractères.",
                                                  .en = "Enter a name of 1 to {max} characters.",
                                                  .es = "Introduzca un nombre de 1 a {max} caracteres.",
                                                  .pt = "Introduza um nome de 1 a {max} caracteres.",
                                                  .de = "Geben Sie einen Namen mit 1 bis {max} Zeichen ein."};
inline constexpr LanguageTable name_too_long_texts{
    .fr = "Ce nom est trop long : saisissez au plus {max} caractères.",
    .en = "This name is too long: enter at most {max} characters.",
    .es = "Este nombre es demasiado largo: introduzca como máximo {max} caracteres.",
    .pt = "Este nome é demasiado longo: introduza no máximo {max} caracteres.",
    .de = "Dieser Name ist zu lang: Geben Sie höchstens {max} Zeichen ein."};
inline constexpr LanguageTable lender_too_long_texts{
    .fr = "Ce prêteur est trop long : au plus {max} caractères, une lettre accentuée comptant pour deux.",
    .en = "This lender is too long: at most {max} characters, an accented letter counting as two.",
    .es = "Este prestamista es demasiado largo: como máximo {max} caracteres; una letra acentuada cuenta por dos.",
    .pt = "Este credor é demasiado longo: no máximo {max} caracteres; uma letra acentuada conta como duas.",
    .de = "Dieser Kreditgeber ist zu lang: höchstens {max} Zeichen, ein Buchstabe mit Akzent zählt doppelt."};
inline constexpr LanguageTable outstanding_above_known_texts{
    .fr = "Le capital restant dû dépasse le capital initial connu {limit}.",
    .en = "The outstanding principal is above the known principal {limit}.",
    .es = "El capital pendiente supera el capital inicial conocido {limit}.",
    .pt = "O capital em dívida ultrapassa o capital inicial conhecido {limit}.",
    .de = "Die Restschuld liegt über dem bekannten Ursprungskapital {limit}."};
inline constexpr LanguageTable outstanding_above_borrowed_texts{
    .fr = "Le capital restant dû dépasse le montant emprunté {limit}.",
    .en = "The outstanding principal is above the loan amount {limit}.",
    .es = "El capital pendiente supera el importe del préstamo {limit}.",
    .pt = "O capital em dívida ultrapassa o montante do empréstimo {limit}.",
    .de = "Die Restschuld liegt über dem Darlehensbetrag {limit}."};

// The field the refusal of `check` stands under, as the list names it.
[[nodiscard]] EditorField limit_check_field(LimitCheck check) noexcept;
// The refusal of `check` where `facts` fail it, under its field and naming its limit in the
// regional format; none where they pass it.
[[nodiscard]] std::optional<FieldRefusal> failed_check(LimitCheck check, const LimitFacts& facts);
// The refusal of the first of `checks`, in that order, that `facts` fail.
[[nodiscard]] std::optional<FieldRefusal> first_failed_check(std::span<const LimitCheck> checks,
                                                             const LimitFacts& facts);
// A write the service refused with `error`: the refusal of the first of `checks` that the
// values it was given (`facts`) fail, where `error` is the service's refusal of that check;
// none for any other error, which keeps the screen's own line.
[[nodiscard]] std::optional<FieldRefusal> service_check_refusal(const application::ApplicationError& error,
                                                                std::span<const LimitCheck> checks,
                                                                const LimitFacts& facts);

// The new asset form's texts, and what they read as: the currency, the optional acquisition
// date and cost, the optional initial valuation (a date and a value together).
struct AssetFormTexts {
    QString currency;
    QString acquisition_date;
    QString acquisition_cost;
    QString valuation_date;
    QString initial_value;
};
struct AssetFormValues {
    domain::Currency currency;
    std::optional<domain::CalendarDate> acquired;
    std::optional<domain::Money> cost;
    std::optional<domain::CalendarDate> valued;
    std::optional<domain::Money> value;
};
// Whether `name` is one an asset can take (1 to 100 characters once trimmed).
[[nodiscard]] bool asset_name_reads(const QString& name);

// The values, or the refusal of the first field, in the form's order, that does not read.
[[nodiscard]] std::expected<AssetFormValues, FieldRefusal> read_asset_form(const AssetFormTexts& form);

// A new debt other than a mortgage: its currency, optional start date and optional initial
// amount (never zero).
struct DebtFormTexts {
    QString currency;
    QString start_date;
    QString initial_amount;
};
struct DebtFormValues {
    domain::Currency currency;
    std::optional<domain::CalendarDate> start;
    std::optional<domain::Money> amount;
};
[[nodiscard]] std::expected<DebtFormValues, FieldRefusal> read_debt_form(const DebtFormTexts& form);

// A loan's start (a running loan's reference date) on or after its first installment: refused
// under whichever of the two dates the user typed last (`typed_last`, the start or the first
// installment), naming the other one's date and saying which way to move it. The form checks it
// again at each edit.
inline constexpr LanguageTable start_after_first_installment_texts{
    .fr = "La date de début doit précéder la première échéance du {date} : choisissez une date antérieure.",
    .en = "The start date must come before the first installment on {date}: choose an earlier date.",
    .es = "La fecha de inicio debe ser anterior al primer vencimiento del {date}: elija una fecha anterior.",
    .pt = "A data de início tem de ser anterior à primeira prestação de {date}: escolha uma data anterior.",
    .de = "Das Startdatum muss vor der ersten Rate am {date} liegen: Wählen Sie ein früheres Datum."};
inline constexpr LanguageTable reference_after_first_installment_texts{
    .fr = "La date de référence doit précéder la première échéance du {date} : choisissez une date antérieure.",
    .en = "The reference date must come before the first installment on {date}: choose an earlier date.",
    .es = "La fecha de referencia debe ser anterior al primer vencimiento del {date}: elija una fecha anterior.",
    .pt = "A data de referência tem de ser anterior à primeira prestação de {date}: escolha uma data anterior.",
    .de = "Das Bezugsdatum muss vor der ersten Rate am {date} liegen: Wählen Sie ein früheres Datum."};
inline constexpr LanguageTable first_installment_before_start_texts{
    .fr = "La première échéance doit suivre la date de début du {date} : choisissez une date postérieure.",
    .en = "The first installment must come after the start date of {date}: choose a later date.",
    .es = "El primer vencimiento debe ser posterior a la fecha de inicio del {date}: elija una fecha posterior.",
    .pt = "A primeira prestação tem de ser posterior à data de início de {date}: escolha uma data posterior.",
    .de = "Die erste Rate muss nach dem Startdatum am {date} liegen: Wählen Sie ein späteres Datum."};
inline constexpr LanguageTable first_installment_before_reference_texts{
    .fr = "La première échéance doit suivre la date de référence du {date} : choisissez une date postérieure.",
    .en = "The first installment must come after the reference date of {date}: choose a later date.",
    .es = "El primer vencimiento debe ser posterior a la fecha de referencia del {date}: elija una fecha posterior.",
    .pt = "A primeira prestação tem de ser posterior à data de referência de {date}: escolha uma data posterior.",
    .de = "Die erste Rate muss nach dem Bezugsdatum am {date} liegen: Wählen Sie ein späteres Datum."};
[[nodiscard]] FieldRefusal reference_order_refusal(EditorField typed_last, bool running, domain::CalendarDate reference,
                                                   domain::CalendarDate first_installment);

// The amount typed in a form's `field`, read by the rule of `typed`, or its refusal under that
// field, worded with an example in the currency; the same for a date.
[[nodiscard]] std::expected<domain::Money, FieldRefusal> amount_read(EditorField field, common::AmountField typed,
                                                                     const QString& text,
                                                                     const domain::Currency& currency);
[[nodiscard]] std::expected<domain::CalendarDate, FieldRefusal> date_read(EditorField field, common::DateField typed,
                                                                          const QString& text);

// A refusal of one of a form's `fields` no longer holds once the form reads (`read`) or stops
// at another field.
template <typename Read>
[[nodiscard]] bool mended_by_reading(EditorField field, std::span<const EditorField> fields, const Read& read) {
    if (std::ranges::find(fields, field) == fields.end()) return false;
    return read.has_value() || read.error().field != field;
}

// Whether the refusal of `field` of one of these forms no longer holds: the form now reads,
// or stops at another field. False for a field the form does not read.
[[nodiscard]] bool asset_refusal_mended(EditorField field, const AssetFormTexts& form);
[[nodiscard]] bool debt_refusal_mended(EditorField field, const DebtFormTexts& form);

}  // namespace quillmoor::app::controllers::net_worth_controller
