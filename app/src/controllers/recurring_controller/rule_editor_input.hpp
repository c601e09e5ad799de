#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/common/error_fields.hpp"
#include "editor_values.hpp"
#include "language_table.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"

// The rule editor's checks before a save: its values as the window holds them, checked
// in a fixed order, the first failure giving the line the page shows.
namespace quillmoor::app::controllers::recurring_controller {

inline constexpr std::string_view choose_destination_text = "Choisissez un compte destination de même devise.";
inline constexpr std::string_view choose_account_text = "Choisissez un compte.";
inline constexpr std::string_view end_before_start_text = "La date de fin ne peut pas précéder la date de début.";
inline constexpr std::string_view valid_frequency_text = "Choisissez une fréquence valide.";
inline constexpr std::string_view invalid_rule_id_text = "Identifiant de règle invalide.";
// Worded per language by the controller: the window shows it as it is.
// The label the payments it posts take: 1 to 200 characters, as every transaction's.
inline constexpr LanguageTable rule_label_texts{.fr = "Saisissez un libellé de 1 à 200 caractères.",
                                                .en = "Enter a description of 1 to 200 characters.",
                                                .es = "Introduzca un concepto de 1 a 200 caracteres.",
                                                .pt = "Introduza uma descrição de 1 a 200 caracteres.",
                                                .de = "Geben Sie eine Bezeichnung mit 1 bis 200 Zeichen ein."};
inline constexpr LanguageTable start_in_past_texts{
    .fr = "Une échéance existante ne peut commencer qu’aujourd’hui ou plus tard.",
    .en = "An existing scheduled payment can only start today or later.",
    .es = "Un vencimiento existente solo puede empezar hoy o más tarde.",
    .pt = "Um pagamento agendado existente só pode começar hoje ou mais tarde.",
    .de = "Eine bestehende Fälligkeit kann erst heute oder später beginnen."};

// The field of the rule editor that the status line `shown` refuses; `none` stands above
// the footer.
enum class RefusedRuleField : std::uint8_t { QUILLMOOR_RULE_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

// What the rule editor writes, as the window's `rule_editor_kind` holds it (QML reads the
// same list as RuleKinds).
enum class RuleKind : int { QUILLMOOR_RULE_KINDS(QUILLMOOR_ENUMERATOR) };

// The accounts other than the one at `account_index` with its currency, in list order;
// none for an index outside the list.
[[nodiscard]] std::vector<domain::Account> destination_candidates(std::span<const domain::Account> accounts,
                                                                  int account_index);

// The editor as the save callback and the window hand it over.
struct RuleEditorValues {
    std::string label;
    int account_index = 0;
    int direction = 0;  // 0 expense, any other value income
    std::string amount;
    int category_index = 0;   // 0 no category
    int frequency_index = 1;  // the frequency chosen, in the order the editor offers them (weekly, monthly, yearly)
    std::string start_date;
    std::string end_date;
    int kind = static_cast<int>(RuleKind::payment);
    int destination_index = 0;
    bool active = true;
    std::string rule_id;  // empty for a new rule
};

// What the checks read besides the values: the lists the editor offered, the stored
// start date and label of the rule being edited (from the last load) and today.
struct RuleEditorContext {
    std::span<const domain::Account> accounts;
    std::span<const std::optional<domain::EntityId>> category_choice_ids;
    std::optional<domain::CalendarDate> stored_start;
    domain::CalendarDate today;
    DataLanguage language = DataLanguage::French;
    std::optional<std::string> stored_label;
};

// What refuses the editor's values before anything is written: the field it stands under and
// its line in the context's language.
struct RuleRefusal {
    RefusedRuleField field = RefusedRuleField::none;
    std::string text;
};

// Checks in this order: label, destination (transfer only), account, amount (re-read in the
// account's currency; the sign follows the kind and direction), category (out of range:
// none), start date, end date (and that it does not precede the start), frequency, rule
// id, then a moved start date of an edit before today. The failure is the page's line.
// An edited rule's label left as the editor showed it keeps its stored text.
[[nodiscard]] std::expected<application::recurring_service::RuleEditorInput, RuleRefusal> check_rule_editor(
    const RuleEditorValues& values, const RuleEditorContext& context);

// The check's verdict on one field alone, every field judged in the same order without
// stopping at the first failure: its refusal, none where it passes; unjudged while a field it
// is read with fails (the amount beside no account, the end beside a start that does not read).
struct RuleFieldVerdict {
    bool judged = true;
    std::optional<RuleRefusal> refusal{};
};
[[nodiscard]] RuleFieldVerdict rule_field_verdict(const RuleEditorValues& values, const RuleEditorContext& context,
                                                  RefusedRuleField field);

// The rule editor's table of the services' refusals of a save: the field each kind stands
// under; none above the footer.
inline constexpr common::ErrorField<RefusedRuleField> rule_save_error_fields[] = {
    {application::ApplicationError::Kind::RecurringRuleManagedByMortgage, RefusedRuleField::none},
    {application::ApplicationError::Kind::RecurringRuleNotFound, RefusedRuleField::none},
    {application::ApplicationError::Kind::RecurringChangeInPast, RefusedRuleField::start},
    {application::ApplicationError::Kind::AccountNotInHousehold, RefusedRuleField::account},
    {domain::DomainError::Kind::RecurringCategoryKindMismatch, RefusedRuleField::amount},
    {domain::DomainError::Kind::InvalidRecurringDateRange, RefusedRuleField::end},
    {domain::DomainError::Kind::InvalidTransactionLabel, RefusedRuleField::label},
    {domain::DomainError::Kind::InvalidRecurringAmount, RefusedRuleField::amount},
    {domain::DomainError::Kind::SameTransferAccount, RefusedRuleField::destination},
    {domain::DomainError::Kind::RecurringAccountHouseholdMismatch, RefusedRuleField::account},
    {application::ApplicationError::Kind::DiskFull, RefusedRuleField::none},
    {application::ApplicationError::Kind::DiskFailure, RefusedRuleField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, RefusedRuleField::none},
    {application::ApplicationError::Kind::Repository, RefusedRuleField::none},
};

}  // namespace quillmoor::app::controllers::recurring_controller
