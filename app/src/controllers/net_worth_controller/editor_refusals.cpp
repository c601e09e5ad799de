/*
 * Turns the texts typed in the new asset and new debt forms into domain values, and turns what
 * stops them into a FieldRefusal tied to one field. A refusal carries a wording function instead
 * of a finished sentence, so the same refusal can be worded in the language asked for when it is
 * shown. The form readers stop at the first fault and hand it back as the unexpected value, while
 * the limit checks hand back a refusal only when a limit is broken. An error of the service is
 * matched to those same limit checks, so both routes end in the same words. Wordings can run after
 * the function that built them has returned: they copy dates and amounts but refer to the text
 * tables, which have to outlive them.
 */
#include "controllers/net_worth_controller/editor_refusals.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "controllers/controller_context.hpp"
#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_plan_dates.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "format.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/mortgage.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

// The view itself is captured, not its characters, so `text` must outlive the refusal, as a
// constant does. The wording ignores the language it is given: the text is the same in all of
// them.
FieldRefusal fixed_refusal(EditorField field, std::string_view text) {
    return {.field = field, .wording = [text](DataLanguage) { return std::string{text}; }};
}

// Same words as `fixed_refusal`, which leaves the mending at its default; only that member changes
// here.
FieldRefusal rechecked_refusal(EditorField field, std::string_view text) {
    FieldRefusal refusal = fixed_refusal(field, text);
    refusal.mending = common::Mending::recheck;
    return refusal;
}

// Compares nothing itself: the caller has already found the two dates in the wrong order.
// `typed_last` decides which field bears the refusal, and `running` picks between the wording
// about a reference date and the one about a start.
FieldRefusal reference_order_refusal(EditorField typed_last, bool running, domain::CalendarDate reference,
                                     domain::CalendarDate first_installment) {
    // Any field but the first installment counts as the start date here.
    const bool first = typed_last == EditorField::first_installment;
    const LanguageTable& texts =
        first ? (running ? first_installment_before_reference_texts : first_installment_before_start_texts)
              : (running ? reference_after_first_installment_texts : start_after_first_installment_texts);
    // The sentence names the other date, the one the user did not just type. With a reference of
    // 10 March and a first installment of 1 March typed last, the refusal sits on the first
    // installment and names 10 March; had the start been typed last, it would sit there and name 1
    // March.
    const domain::CalendarDate named = first ? reference : first_installment;
    return {.field = first ? EditorField::first_installment : EditorField::start_date,
            .wording =
                [&texts, named](DataLanguage language) {
                    std::string text{pick_language(texts, language)};
                    constexpr std::string_view placeholder = "{date}";
                    // All four texts must contain the placeholder: without it `find` gives npos
                    // and `replace` throws std::out_of_range.
                    text.replace(text.find(placeholder), placeholder.size(),
                                 format::unbroken(format::format_date(named)));
                    return text;
                },
            .mending = common::Mending::recheck};
}

// The fault, not a sentence, is kept in the refusal, with the currency code beside it, so the
// words are made once a language is known. The text is trimmed here, so callers can pass it as
// typed.
std::expected<domain::Money, FieldRefusal> amount_read(EditorField field, common::AmountField typed,
                                                       const QString& text, const domain::Currency& currency) {
    auto read = common::read_amount_field(typed, text.trimmed().toStdString(), currency);
    if (read) return std::move(*read);
    return std::unexpected(FieldRefusal{
        .field = field, .wording = [typed, fault = read.error(), code = currency.code()](DataLanguage language) {
            return common::amount_fault_refusal(typed, fault, language, code);
        }});
}

std::expected<domain::CalendarDate, FieldRefusal> date_read(EditorField field, common::DateField typed,
                                                            const QString& text) {
    auto read = common::read_date_field(typed, text.trimmed().toStdString());
    if (read) return *read;
    return std::unexpected(
        FieldRefusal{.field = field, .wording = [typed, fault = read.error()](DataLanguage language) {
                         return common::date_fault_refusal(typed, fault, language);
                     }});
}

namespace {

// What the new asset and debt forms lead with: their currency, then an optional date and an
// optional amount in it, each refused under its own field; a zero amount is refused where
// the form does not take one.
struct LeadingValues {
    domain::Currency currency;
    std::optional<domain::CalendarDate> date;
    std::optional<domain::Money> amount;
};
// Holds references to the form's texts, so it is good only while those strings live; it is built
// in place for a single call of `read_leading_values`.
struct LeadingTexts {
    const QString& currency;
    const QString& date;
    EditorField date_field;
    common::DateField typed_date;
    const QString& amount;
    EditorField amount_field;
    common::AmountField typed_amount;
};
// The currency comes first because the amount can't be read without it. Only the first fault is
// reported: with a bad currency and a bad date, the date's refusal appears once the currency
// reads.
std::expected<LeadingValues, FieldRefusal> read_leading_values(const LeadingTexts& form) {
    auto currency = domain::Currency::parse(form.currency.trimmed().toStdString());
    if (!currency) return std::unexpected(fixed_refusal(EditorField::currency, invalid_currency_text));
    std::optional<domain::CalendarDate> date;
    // Blank or only spaces means not given: the value stays empty and nothing is refused.
    if (!form.date.trimmed().isEmpty()) {
        auto read = date_read(form.date_field, form.typed_date, form.date);
        if (!read) return std::unexpected(std::move(read.error()));
        date = *read;
    }
    std::optional<domain::Money> amount;
    if (!form.amount.trimmed().isEmpty()) {
        auto read = amount_read(form.amount_field, form.typed_amount, form.amount, *currency);
        if (!read) return std::unexpected(std::move(read.error()));
        amount = std::move(*read);
    }
    return LeadingValues{.currency = *currency, .date = date, .amount = amount};
}

}  // namespace

std::expected<AssetFormValues, FieldRefusal> read_asset_form(const AssetFormTexts& form) {
    auto lead = read_leading_values({.currency = form.currency,
                                     .date = form.acquisition_date,
                                     .date_field = EditorField::acquisition_date,
                                     .typed_date = common::DateField::asset_acquisition_date,
                                     .amount = form.acquisition_cost,
                                     .amount_field = EditorField::acquisition_cost,
                                     .typed_amount = common::AmountField::asset_acquisition_cost});
    if (!lead) return std::unexpected(std::move(lead.error()));
    std::optional<domain::CalendarDate> valued;
    std::optional<domain::Money> value;
    // The valuation is a pair: typing either half makes both be read, so on success `valued` and
    // `value` are both set or both empty. With a value typed and the date left blank, the blank
    // date is read first, and a fault in it is reported before the value is looked at.
    if (!form.valuation_date.trimmed().isEmpty() || !form.initial_value.trimmed().isEmpty()) {
        auto day = date_read(EditorField::valuation_date, common::DateField::asset_valuation_date, form.valuation_date);
        if (!day) return std::unexpected(std::move(day.error()));
        valued = *day;
        auto read = amount_read(EditorField::initial_value, common::AmountField::asset_initial_value,
                                form.initial_value, lead->currency);
        if (!read) return std::unexpected(std::move(read.error()));
        value = std::move(*read);
    }
    return AssetFormValues{
        .currency = lead->currency, .acquired = lead->date, .cost = lead->amount, .valued = valued, .value = value};
}

std::expected<DebtFormValues, FieldRefusal> read_debt_form(const DebtFormTexts& form) {
    auto lead = read_leading_values({.currency = form.currency,
                                     .date = form.start_date,
                                     .date_field = EditorField::start_date,
                                     .typed_date = common::DateField::debt_start_date,
                                     .amount = form.initial_amount,
                                     .amount_field = EditorField::principal,
                                     .typed_amount = common::AmountField::debt_initial_amount});
    if (!lead) return std::unexpected(std::move(lead.error()));
    return DebtFormValues{.currency = lead->currency, .start = lead->date, .amount = lead->amount};
}

bool asset_name_reads(const QString& name) {
    return domain::checked_name(name.toStdString(), domain::DomainError::Kind::InvalidAssetName,
                                domain::max_asset_name_chars)
        .has_value();
}

// Gives the field that bears a check's refusal, so every refusal built from a check lands on the
// field the table names.
EditorField limit_check_field(LimitCheck check) noexcept {
    switch (check) {
// The cases are generated from the list of checks, one for each pair of check and field, so a pair
// added there needs no edit here.
#define QUILLMOOR_LIMIT_CHECK_FIELD(check, field) \
    case LimitCheck::check: return EditorField::field;
        QUILLMOOR_NET_WORTH_LIMIT_CHECKS(QUILLMOOR_LIMIT_CHECK_FIELD)
#undef QUILLMOOR_LIMIT_CHECK_FIELD
    }
    return EditorField::none;
}

namespace {

// `texts` in `language`, its `placeholder` replaced by `value`.
std::string with_value(const LanguageTable& texts, DataLanguage language, std::string_view placeholder,
                       std::string_view value) {
    std::string text{pick_language(texts, language)};
    // Replaces the first occurrence only, and a text without the placeholder is returned as it is,
    // so a wording need not mention its limit.
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

// The refusal of `check` naming `limit`, an amount written as the field reads one, held together.
FieldRefusal amount_limit_refused(LimitCheck check, const LanguageTable& texts, const domain::Money& limit) {
    // The limit is copied, since the facts it came from may be gone when the wording runs; the
    // table is held by reference.
    return {.field = limit_check_field(check), .wording = [&texts, limit](DataLanguage language) {
                const std::string amount =
                    format::unbroken(format::format_amount_for_field(limit.amount_minor, limit.currency.code()));
                return with_value(texts, language, "{limit}", amount);
            }};
}

// The service's own refusal of what `check` weighs.
bool refused_for(LimitCheck check, const application::ApplicationError& error) {
    const domain::DomainError* const domain_error = error.domain_error();
    if (error.kind() != application::ApplicationError::Kind::Domain || domain_error == nullptr) return false;
    switch (check) {
    case LimitCheck::name_length: return domain_error->kind() == domain::DomainError::Kind::InvalidLiabilityName;
    case LimitCheck::lender_length:
    case LimitCheck::outstanding_above_known_principal:
    case LimitCheck::outstanding_above_borrowed_principal:
        return domain_error->kind() == domain::DomainError::Kind::InvalidMortgageDetails;
    }
    return false;
}

}  // namespace

// An empty result means the limit holds or the fact it needs was not given, so a caller fills in
// only the facts it has.
std::optional<FieldRefusal> failed_check(LimitCheck check, const LimitFacts& facts) {
    // Strictly above, and only within one currency: against a limit of 100000 minor units, 100000
    // passes and 100001 is refused. A missing amount or limit, or two different currencies, never
    // counts as above.
    const auto above = [&](const std::optional<domain::Money>& limit) {
        return facts.outstanding && limit && facts.outstanding->currency == limit->currency &&
               facts.outstanding->amount_minor > limit->amount_minor;
    };
    switch (check) {
    case LimitCheck::name_length: {
        if (!facts.name) return std::nullopt;
        const std::string name = facts.name->toStdString();
        if (domain::checked_name(name, domain::DomainError::Kind::InvalidLiabilityName,
                                 domain::max_liability_name_chars)) {
            return std::nullopt;
        }
        // A name of nothing but spaces gets the wording for a missing name; any other refused name
        // gets the one about length.
        const LanguageTable& texts = facts.name->trimmed().isEmpty() ? name_missing_texts : name_too_long_texts;
        return FieldRefusal{.field = limit_check_field(check), .wording = [&texts](DataLanguage language) {
                                return with_value(texts, language, "{max}",
                                                  std::to_string(domain::max_liability_name_chars));
                            }};
    }
    case LimitCheck::lender_length: {
        if (!facts.lender) return std::nullopt;
        const std::string lender = facts.lender->toStdString();
        // The limit counts bytes of UTF-8 after trimming, not characters: an accented letter such
        // as "é" takes two. A lender of exactly the maximum passes.
        if (domain::trim_whitespace(lender).size() <= domain::max_mortgage_lender_bytes) return std::nullopt;
        return FieldRefusal{.field = limit_check_field(check), .wording = [](DataLanguage language) {
                                return with_value(lender_too_long_texts, language, "{max}",
                                                  std::to_string(domain::max_mortgage_lender_bytes));
                            }};
    }
    case LimitCheck::outstanding_above_known_principal:
        if (!above(facts.known_principal)) return std::nullopt;
        // Reading the optional is sound here, because `above` is true only when the limit is
        // present.
        return amount_limit_refused(check, outstanding_above_known_texts, *facts.known_principal);
    case LimitCheck::outstanding_above_borrowed_principal:
        if (!above(facts.borrowed_principal)) return std::nullopt;
        return amount_limit_refused(check, outstanding_above_borrowed_texts, *facts.borrowed_principal);
    }
    return std::nullopt;
}

// The order of `checks` is the order of priority: the first one broken is the one reported.
std::optional<FieldRefusal> first_failed_check(std::span<const LimitCheck> checks, const LimitFacts& facts) {
    for (const LimitCheck check : checks) {
        if (auto refusal = failed_check(check, facts)) return refusal;
    }
    return std::nullopt;
}

// Finds which check explains an error of the service by asking both for the matching kind and for
// facts that break the limit. For an InvalidMortgageDetails error with a lender that fits, the
// lender check gives nothing and the loop moves on to the outstanding amount. An empty result
// means that none of `checks` explains the error, and the caller still has to report it.
std::optional<FieldRefusal> service_check_refusal(const application::ApplicationError& error,
                                                  std::span<const LimitCheck> checks, const LimitFacts& facts) {
    for (const LimitCheck check : checks) {
        if (!refused_for(check, error)) continue;
        if (auto refusal = failed_check(check, facts)) return refusal;
    }
    return std::nullopt;
}

bool asset_refusal_mended(EditorField field, const AssetFormTexts& form) {
    using enum EditorField;
    // Listed in the order `read_asset_form` reads them, and the two must stay in step. As reading
    // stops at the first fault, a fault on the acquisition cost shows that the currency and
    // acquisition date read, but says nothing about the valuation.
    static constexpr std::array fields{currency, acquisition_date, acquisition_cost, valuation_date, initial_value};
    return mended_by_reading(field, fields, read_asset_form(form));
}

bool debt_refusal_mended(EditorField field, const DebtFormTexts& form) {
    using enum EditorField;
    // Same order as `read_debt_form`: the currency, the start date, then the amount, whose faults
    // are reported on the principal field.
    static constexpr std::array fields{currency, start_date, principal};
    return mended_by_reading(field, fields, read_debt_form(form));
}

}  // namespace quillmoor::app::controllers::net_worth_controller
