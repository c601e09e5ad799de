/*
 * Turns a typed valuation into domain values, or into a refusal placed under a field of the panel.
 * read_valuation stops at the first part that does not read; valuation_refusal and
 * valuation_order_refusal place and word what is refused later, and valuation_refusal_mended runs
 * read_valuation again to tell whether a shown refusal still holds. No state is kept between
 * calls: what sets assets apart from debts comes in through the ValuationKind.
 */
#include "controllers/net_worth_controller/valuation_refusals.hpp"

#include <array>
#include <functional>
#include <utility>

#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "format.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

std::expected<ValuationValues, FieldRefusal> read_valuation(const ValuationTexts& form, const ValuationKind& kind) {
    const auto id = id_of(form.item_id);
    if (!id) return std::unexpected(fixed_refusal(EditorField::valuation_date, kind.input_text));
    const auto day = date_read(EditorField::valuation_date, kind.typed_date, form.date);
    if (!day) return std::unexpected(day.error());
    // Checked before the amount, which is read in this currency: the next line dereferences the
    // pointer.
    if (form.currency == nullptr) return std::unexpected(fixed_refusal(EditorField::none, kind.not_found_text));
    auto amount = amount_read(kind.amount_field, kind.typed_amount, form.amount, *form.currency);
    if (!amount) return std::unexpected(std::move(amount.error()));
    return ValuationValues{.item = *id, .date = *day, .amount = std::move(*amount)};
}

namespace {

// `texts` with the day named as the panels show it.
std::function<std::string(DataLanguage)> naming_day(const LanguageTable* texts, domain::CalendarDate day) {
    // Only the pointer is captured, so the table must outlive the refusal, as the header's static
    // tables do; the language is chosen at each call.
    return [texts, day](DataLanguage language) {
        std::string text{pick_language(*texts, language)};
        constexpr std::string_view placeholder = "{date}";
        // The wording must hold {date}: without it find returns npos and replace throws
        // std::out_of_range.
        text.replace(text.find(placeholder), placeholder.size(), format::unbroken(format::format_date(day)));
        return text;
    };
}

}  // namespace

FieldRefusal valuation_refusal(const application::ApplicationError& error, const ValuationKind& kind,
                               domain::CalendarDate day) {
    common::FieldRefusal<ValuationPart> refusal =
        common::service_refusal(error, kind.error_text, valuation_error_fields);
    const ValuationPart part = refusal.field;
    FieldRefusal placed{.field = part == ValuationPart::date     ? EditorField::valuation_date
                                 : part == ValuationPart::amount ? kind.amount_field
                                                                 : EditorField::none,
                        .wording = std::move(refusal.wording),
                        .mending = refusal.mending,
                        .kind = refusal.kind,
                        .cause = refusal.cause};
    if (error.kind() != kind.date_taken) return placed;
    // The day is named as the panel shows it; another day typed mends it (`taken`).
    placed.mending = common::Mending::reading;
    placed.wording = naming_day(kind.date_taken_texts, day);
    return placed;
}

FieldRefusal valuation_order_refusal(const ValuationKind& kind, domain::CalendarDate day, domain::CalendarDate latest) {
    // With the latest on 10 March, 10 March is a day taken and 5 March gets the words naming 10
    // March. A `day` after `latest` is not told apart here, so the caller rules it out first.
    if (day == latest) return valuation_refusal(application::ApplicationError{kind.date_taken}, kind, day);
    return FieldRefusal{
        .field = EditorField::valuation_date,
        .wording = naming_day(kind.before_latest_texts, latest),
        .mending = common::Mending::press,
        .kind = common::ErrorKind{application::ApplicationError::Kind::MortgageValuationDateOutOfOrder}};
}

bool valuation_refusal_mended(EditorField field, const ValuationTexts& form, const ValuationKind& kind,
                              std::optional<domain::CalendarDate> taken) {
    if (field == EditorField::valuation_date && taken) {
        // A date that no longer parses gives nullopt, which differs from the day refused, so it
        // withdraws the refusal too.
        return format::parse_user_date_opt(form.date.trimmed().toStdString()) != taken;
    }
    const std::array fields{EditorField::valuation_date, kind.amount_field};
    return mended_by_reading(field, fields, read_valuation(form, kind));
}

}  // namespace quillmoor::app::controllers::net_worth_controller
