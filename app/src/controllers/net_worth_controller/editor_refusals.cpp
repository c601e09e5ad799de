#include "controllers/net_worth_controller/editor_refusals.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "controllers/controller_context.hpp"
#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/household.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

EditorField refused_field(const QString& shown) {
    using enum EditorField;
    static constexpr std::pair<std::string_view, EditorField> named[] = {
        {invalid_currency_text, currency},
        {invalid_initial_amount_text, principal},
        {invalid_start_date_text, start_date},
        {reference_date_order_text, start_date},
        {payment_day_range_text, payment_day},
        {payment_day_mismatch_text, payment_day},
        {payment_day_change_mismatch_text, payment_day},
        {change_not_installment_text, first_installment},
        {change_in_past_text, first_installment},
        {change_before_revision_text, first_installment},
        {change_before_posted_text, first_installment},
        {change_before_debt_text, first_installment},
        {household_account_text, account},
        {account_currency_text, account},
        {liability_owner_text, owners},
        {asset_name_text, name},
        {invalid_acquisition_date_text, acquisition_date},
        {invalid_acquisition_cost_text, acquisition_cost},
        {invalid_valuation_date_text, valuation_date},
        {invalid_initial_value_text, initial_value},
        {liability_valuation_input_text, valuation_date},
        {valuation_date_order_text, valuation_date},
        // An asset's valuation panel: its date and its value, as the asset form's.
        {asset_valuation_input_text, valuation_date},
        {invalid_valuation_value_text, initial_value},
        {invalid_outstanding_text, outstanding},
    };
    for (const auto& [text, field] : named) {
        if (shown == text_of(text)) return field;
    }
    return none;
}

namespace {

// What the new asset and debt forms lead with: their currency, then an optional date and an
// optional amount in it, each refused by its own text; a zero amount is refused where the
// form does not take one.
struct LeadingValues {
    domain::Currency currency;
    std::optional<domain::CalendarDate> date;
    std::optional<domain::Money> amount;
};
struct LeadingTexts {
    const QString& currency;
    const QString& date;
    std::string_view date_refusal;
    const QString& amount;
    std::string_view amount_refusal;
    bool zero_refused = false;
};
std::expected<LeadingValues, std::string_view> read_leading_values(const LeadingTexts& form) {
    auto currency = domain::Currency::parse(form.currency.trimmed().toStdString());
    if (!currency) return std::unexpected(invalid_currency_text);
    std::optional<domain::CalendarDate> date;
    if (!form.date.trimmed().isEmpty()) {
        date = date_of(form.date);
        if (!date) return std::unexpected(form.date_refusal);
    }
    const auto amount = parse_optional_amount(form.amount.toStdString(), *currency);
    if (!amount.valid || (form.zero_refused && amount.amount && amount.amount->amount_minor == 0)) {
        return std::unexpected(form.amount_refusal);
    }
    return LeadingValues{.currency = *currency, .date = date, .amount = amount.amount};
}

}  // namespace

std::expected<AssetFormValues, std::string_view> read_asset_form(const AssetFormTexts& form) {
    const auto lead = read_leading_values({.currency = form.currency,
                                           .date = form.acquisition_date,
                                           .date_refusal = invalid_acquisition_date_text,
                                           .amount = form.acquisition_cost,
                                           .amount_refusal = invalid_acquisition_cost_text});
    if (!lead) return std::unexpected(lead.error());
    std::optional<domain::CalendarDate> valued;
    std::optional<domain::Money> value;
    if (!form.valuation_date.trimmed().isEmpty() || !form.initial_value.trimmed().isEmpty()) {
        valued = date_of(form.valuation_date);
        if (!valued) return std::unexpected(invalid_valuation_date_text);
        value = parse_required_amount(form.initial_value.toStdString(), lead->currency);
        if (!value) return std::unexpected(invalid_initial_value_text);
    }
    return AssetFormValues{
        .currency = lead->currency, .acquired = lead->date, .cost = lead->amount, .valued = valued, .value = value};
}

std::expected<DebtFormValues, std::string_view> read_debt_form(const DebtFormTexts& form) {
    const auto lead = read_leading_values({.currency = form.currency,
                                           .date = form.start_date,
                                           .date_refusal = invalid_start_date_text,
                                           .amount = form.initial_amount,
                                           .amount_refusal = invalid_initial_amount_text,
                                           .zero_refused = true});
    if (!lead) return std::unexpected(lead.error());
    return DebtFormValues{.currency = lead->currency, .start = lead->date, .amount = lead->amount};
}

namespace {

// A refusal among `texts` no longer holds once the form reads or stops at another field.
template <typename Read>
bool mended(const QString& shown, std::span<const std::string_view> texts, const Read& read) {
    if (std::ranges::none_of(texts, [&](std::string_view text) { return shown == text_of(text); })) return false;
    return read.has_value() || shown != text_of(read.error());
}

}  // namespace

bool asset_name_reads(const QString& name) {
    return domain::checked_name(name.toStdString(), domain::DomainError::Kind::InvalidAssetName,
                                domain::max_asset_name_chars)
        .has_value();
}

bool asset_refusal_mended(const QString& shown, const AssetFormTexts& form) {
    static constexpr std::array texts{invalid_currency_text, invalid_acquisition_date_text,
                                      invalid_acquisition_cost_text, invalid_valuation_date_text,
                                      invalid_initial_value_text};
    return mended(shown, texts, read_asset_form(form));
}

bool debt_refusal_mended(const QString& shown, const DebtFormTexts& form) {
    static constexpr std::array texts{invalid_currency_text, invalid_start_date_text, invalid_initial_amount_text};
    return mended(shown, texts, read_debt_form(form));
}

}  // namespace quillmoor::app::controllers::net_worth_controller
