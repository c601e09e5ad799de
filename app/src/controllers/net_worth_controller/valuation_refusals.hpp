#pragma once

#include <QtCore/QString>

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "controllers/common/error_fields.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"

// A valuation of a stored item: an asset's value or a debt's outstanding amount on a date. The
// two panels read, refuse and withdraw it the same way, through here; what they differ in is a
// `ValuationKind`.
namespace quillmoor::app::controllers::net_worth_controller {

// The item's id, the date and the amount typed, and the item's currency (none where the page
// does not list it).
struct ValuationTexts {
    QString item_id;
    QString date;
    QString amount;
    const domain::Currency* currency = nullptr;
};

// The part of the panel a refusal of the services stands under: the date, the amount (the
// kind's field), or none above the footer for what no field causes.
enum class ValuationPart : std::uint8_t { none, date, amount };

// The one table of the services' refusals of a valuation, asset's and debt's alike: a day
// that has one already stands under the date, a value the history cannot take under the
// amount.
inline constexpr common::ErrorField<ValuationPart> valuation_error_fields[] = {
    {application::ApplicationError::Kind::AssetValuationDateTaken, ValuationPart::date},
    {application::ApplicationError::Kind::LiabilityValuationDateTaken, ValuationPart::date},
    {domain::DomainError::Kind::NegativeFinancialAssetValue, ValuationPart::amount},
    {application::ApplicationError::Kind::AssetNotFound, ValuationPart::none},
    {application::ApplicationError::Kind::LiabilityNotFound, ValuationPart::none},
    {application::ApplicationError::Kind::DiskFull, ValuationPart::none},
    {application::ApplicationError::Kind::DiskFailure, ValuationPart::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, ValuationPart::none},
    {application::ApplicationError::Kind::Repository, ValuationPart::none},
};

// A day that has a valuation already, named with that day, asking for another date.
inline constexpr LanguageTable asset_valuation_date_taken_texts{
    .fr = "Cet actif a déjà une valorisation au {date} : choisissez une autre date.",
    .en = "This asset already has a valuation on {date}: choose another date.",
    .es = "Este activo ya tiene una valoración el {date}: elija otra fecha.",
    .pt = "Este ativo já tem uma avaliação em {date}: escolha outra data.",
    .de = "Dieses Vermögen hat am {date} bereits eine Bewertung: Wählen Sie ein anderes Datum."};
inline constexpr LanguageTable debt_valuation_date_taken_texts{
    .fr = "Cette dette a déjà un capital restant dû au {date} : choisissez une autre date.",
    .en = "This debt already has an outstanding amount on {date}: choose another date.",
    .es = "Esta deuda ya tiene un capital pendiente el {date}: elija otra fecha.",
    .pt = "Esta dívida já tem um capital em dívida em {date}: escolha outra data.",
    .de = "Diese Schuld hat am {date} bereits eine Restschuld: Wählen Sie ein anderes Datum."};
// A valuation that must follow the latest one recorded, typed before it: that day named.
inline constexpr LanguageTable asset_valuation_before_latest_texts{
    .fr = "Cet actif a déjà une valorisation au {date} : choisissez une date postérieure.",
    .en = "This asset already has a valuation on {date}: choose a later date.",
    .es = "Este activo ya tiene una valoración el {date}: elija una fecha posterior.",
    .pt = "Este ativo já tem uma avaliação em {date}: escolha uma data posterior.",
    .de = "Dieses Vermögen hat am {date} bereits eine Bewertung: Wählen Sie ein späteres Datum."};
inline constexpr LanguageTable debt_valuation_before_latest_texts{
    .fr = "Cette dette a déjà un capital restant dû au {date} : choisissez une date postérieure.",
    .en = "This debt already has an outstanding amount on {date}: choose a later date.",
    .es = "Esta deuda ya tiene un capital pendiente el {date}: elija una fecha posterior.",
    .pt = "Esta dívida já tem um capital em dívida em {date}: escolha uma data posterior.",
    .de = "Diese Schuld hat am {date} bereits eine Restschuld: Wählen Sie ein späteres Datum."};

struct ValuationKind {
    // An item or a date that is none, and an item the page does not list.
    std::string_view input_text;
    std::string_view not_found_text;
    // The date's and the amount's rules of reading (an asset observed worth nothing is no
    // observation: a debt may well be paid off).
    common::DateField typed_date;
    common::AmountField typed_amount;
    EditorField amount_field;
    // The services' kind of a day that has a valuation already, and its words.
    application::ApplicationError::Kind date_taken;
    const LanguageTable* date_taken_texts;
    // The words of a day before the latest valuation, where a form's valuation must follow it.
    const LanguageTable* before_latest_texts;
    // The panel's words for any other refusal of the services.
    std::string (*error_text)(const application::ApplicationError&, DataLanguage);
};

inline constexpr ValuationKind asset_valuation{
    .input_text = asset_valuation_input_text,
    .not_found_text = asset_not_found_text,
    .typed_date = common::DateField::asset_new_valuation_date,
    .typed_amount = common::AmountField::asset_valuation_value,
    .amount_field = EditorField::initial_value,
    .date_taken = application::ApplicationError::Kind::AssetValuationDateTaken,
    .date_taken_texts = &asset_valuation_date_taken_texts,
    .before_latest_texts = &asset_valuation_before_latest_texts,
    .error_text = asset_valuation_error_text};
inline constexpr ValuationKind liability_valuation{
    .input_text = liability_valuation_input_text,
    .not_found_text = liability_not_found_text,
    .typed_date = common::DateField::debt_valuation_date,
    .typed_amount = common::AmountField::debt_valuation_amount,
    .amount_field = EditorField::outstanding,
    .date_taken = application::ApplicationError::Kind::LiabilityValuationDateTaken,
    .date_taken_texts = &debt_valuation_date_taken_texts,
    .before_latest_texts = &debt_valuation_before_latest_texts,
    .error_text = debt_valuation_error_text};
// Both kinds, for what is said of every valuation.
inline constexpr const ValuationKind* valuation_kinds[] = {&asset_valuation, &liability_valuation};

struct ValuationValues {
    domain::EntityId item;
    domain::CalendarDate date;
    domain::Money amount;
};
// The id and the date, then the item's currency, then the amount (more than zero where the
// kind refuses zero, else zero or more), in that order; the refusal of the first that does not read.
[[nodiscard]] std::expected<ValuationValues, FieldRefusal> read_valuation(const ValuationTexts& form,
                                                                          const ValuationKind& kind);

// The refusal of the services' `error` to a valuation of `kind` on `day`, under the part
// `valuation_error_fields` gives it: a day taken names that day.
[[nodiscard]] FieldRefusal valuation_refusal(const application::ApplicationError& error, const ValuationKind& kind,
                                             domain::CalendarDate day);
// The refusal of a valuation of `kind` on `day` that must follow the latest one recorded, on
// `latest`, and does not: on that very day the refusal of a day taken, the same as every
// valuation's (withdrawn once another day is typed); before it, naming it (withdrawn at the next
// press, as the services judge it).
[[nodiscard]] FieldRefusal valuation_order_refusal(const ValuationKind& kind, domain::CalendarDate day,
                                                   domain::CalendarDate latest);
// Whether a refusal of `field` no longer holds: the panel now reads, or stops at another
// field; a refused day once another day is typed (`taken`, the day refused). False for a field
// the panel does not read.
[[nodiscard]] bool valuation_refusal_mended(EditorField field, const ValuationTexts& form, const ValuationKind& kind,
                                            std::optional<domain::CalendarDate> taken = std::nullopt);

}  // namespace quillmoor::app::controllers::net_worth_controller
