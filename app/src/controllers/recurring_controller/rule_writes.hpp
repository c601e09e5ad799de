#pragma once

#include <QtCore/QString>

#include <expected>
#include <string>
#include <string_view>

#include "controllers/recurring_controller/page_state.hpp"
#include "controllers/recurring_controller/rule_editor_input.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/recurring_service.hpp"

// The rule writes: the editor's save after its checks, switching a rule on or off and
// deleting it, one at a time.
namespace quillmoor::app::controllers::recurring_controller {

inline constexpr std::string_view toggle_failed_text = "Impossible de modifier cette échéance.";
inline constexpr std::string_view delete_failed_text = "Impossible de supprimer cette règle.";
inline constexpr std::string_view category_kind_text = "La catégorie ne correspond pas au type d'opération.";
inline constexpr std::string_view save_failed_text = "Impossible d’enregistrer cette échéance. Vérifiez ses champs.";
inline constexpr std::string_view mortgage_rule_text =
    "Cette échéance appartient à un crédit : modifiez-la depuis le crédit.";
inline constexpr LanguageTable mortgage_notice_texts{
    .fr = "Cette échéance appartient à un crédit : elle a été désactivée et reste gérée depuis le crédit.",
    .en = "This payment belongs to a mortgage: it has been deactivated and remains managed from the mortgage.",
    .es = "Este vencimiento pertenece a un préstamo: se ha desactivado y sigue gestionándose desde el préstamo.",
    .pt = "Este pagamento pertence a um crédito: foi desativado e continua a ser gerido a partir do crédito.",
    .de =
        "Diese Fälligkeit gehört zu einem Kredit: Sie wurde deaktiviert und wird weiterhin über den Kredit verwaltet."};

// The page's line for a refused save.
[[nodiscard]] std::string save_error_text(const application::ApplicationError& error, DataLanguage language);

class RuleWrites : public PagePart {
public:
    using PagePart::PagePart;

    // Saves the open editor: none while a write runs or once the editor closed; a check
    // refusal is the page's line until its cause is mended.
    void save_rule(const QString& label, int account_index, int direction, const QString& amount, int category_index,
                   int frequency_index, const QString& start_date, const QString& end_date) const;
    void toggle_rule(const QString& rule_id, bool active) const;
    void delete_rule(const QString& rule_id) const;
    // After an edit of the open editor: each check refusal goes once the check no longer
    // finds that fault in its field (the next press says what else is wrong, if anything).
    void withdraw_mended_refusal() const;
    // The check's refusal said again, in the window's language, over the lists now loaded,
    // while the editor that caused it stays open: a reload or a change of language keeps it.
    void restate_refusal(MainWindow& window) const;

private:
    // Starts a write: false while another one runs.
    bool begin_write(MainWindow& window) const;
    // What the check reads beside `values`: the lists last loaded, the stored rule, today.
    [[nodiscard]] RuleEditorContext editor_context(const RuleEditorValues& values, DataLanguage language) const;
    // The check a save runs on the editor's values, its refusal in `language`.
    [[nodiscard]] std::expected<application::recurring_service::RuleEditorInput, RuleRefusal> check_editor(
        const RuleEditorValues& values, DataLanguage language) const;
    // Shows the check's refusal of `values`, held with its field: a change of language words
    // it again from the same values.
    void refuse_check(MainWindow& window, const RuleEditorValues& values, const RuleRefusal& refusal) const;
    // The check's verdict on `field` of `values` alone, in `language`.
    [[nodiscard]] RuleFieldVerdict check_field(const RuleEditorValues& values, DataLanguage language,
                                               RefusedRuleField field) const;
};

// Whether the rule editor holds a refusal of its own check, on its line or beside it.
[[nodiscard]] bool holds_check_refusal(const MainWindow& window);

}  // namespace quillmoor::app::controllers::recurring_controller
