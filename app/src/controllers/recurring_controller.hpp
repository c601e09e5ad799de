#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/controller_context.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/recurring_posting_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/cash_flow_forecast.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/storage/database.hpp"

// The scheduled-payments page: the rules and their past and coming occurrences, the rule
// editor (new, edited, prefilled from a transaction), switching a rule on or off,
// deleting it, posting a due occurrence after a preview, and one account's cash-flow
// forecast.
//
// Everything the handlers share lives in one state that only the UI thread touches. One
// rule write (save, switch, delete) runs at a time; loads, forecasts and editor openings
// are numbered, and only the newest of each is shown.
namespace quillmoor::app::controllers {

namespace recurring_controller {

inline constexpr std::string_view load_failed_text = "Impossible de charger les échéances.";
inline constexpr std::string_view toggle_failed_text = "Impossible de modifier cette échéance.";
inline constexpr std::string_view delete_failed_text = "Impossible de supprimer cette règle.";
inline constexpr std::string_view category_kind_text = "La catégorie ne correspond pas au type d'opération.";
inline constexpr std::string_view save_failed_text = "Impossible d’enregistrer cette échéance. Vérifiez ses champs.";
inline constexpr std::string_view mortgage_rule_text =
    "Cette échéance appartient à un crédit : modifiez-la depuis le crédit.";
inline constexpr std::string_view forecast_ambiguous_text =
    "Prévision ambiguë : vérifiez la provenance des opérations prévues dans Transactions.";
inline constexpr std::string_view forecast_failed_text = "Impossible de calculer la prévision pour ce compte.";
inline constexpr std::string_view posting_changed_text =
    "Les données ont changé. Vérifiez les nouveaux montants avant de confirmer.";
inline constexpr std::string_view posting_failed_text = "Impossible de comptabiliser cette échéance. Réessayez.";
inline constexpr std::string_view posting_reconciled_text =
    "Un rapprochement confirmé couvre cette date : l’échéance ne peut pas y être comptabilisée.";
inline constexpr LanguageTable mortgage_notice_texts{
    .fr = "Cette échéance appartient à un crédit : elle a été désactivée et reste gérée depuis le crédit.",
    .en = "This payment belongs to a mortgage: it has been deactivated and remains managed from the mortgage.",
    .es = "Este vencimiento pertenece a un préstamo: se ha desactivado y sigue gestionándose desde el préstamo.",
    .pt = "Este pagamento pertence a um crédito: foi desativado e continua a ser gerido a partir do crédito.",
    .de =
        "Diese Fälligkeit gehört zu einem Kredit: Sie wurde deaktiviert und wird weiterhin über den Kredit verwaltet."};

// The page's line for a refused save.
[[nodiscard]] std::string save_error_text(const application::ApplicationError& error, DataLanguage language);
// The line for a refused preview or posting (the dated refusal of a reconciled period in `language`).
[[nodiscard]] std::string posting_error_text(const application::ApplicationError& error, DataLanguage language);

// What a refused posting does to the dialog.
enum class PostingRoute : std::uint8_t {
    done,        // posted (here or elsewhere): close and reload
    close_with,  // close, the reason on the page's line
    show_again,  // the figures changed: preview again and show them
    stay_with,   // stay open with the generic line in the dialog
};
[[nodiscard]] PostingRoute posting_route(const application::Result<void>& outcome);

// Horizon index to days: 1 60, 2 90, any other 30.
[[nodiscard]] int horizon_days(int horizon_index);

// How far back the payments list offers the occurrences still to post; the forecast
// counts the same ones.
inline constexpr int overdue_days = 90;

// The transaction a rule is prefilled from, as the transactions screen hands it over.
struct Prefill {
    std::string account_id;
    int direction = 0;
    QString amount;
    QString label;
    std::string category_id;
    QString first_date;
};

struct State {
    // The last applied load, in list order: what the editor's indexes stand for.
    std::vector<domain::Account> accounts;
    std::vector<domain::Category> categories;                          // display order
    std::vector<std::optional<domain::EntityId>> category_choice_ids;  // entry 0: no category
    std::vector<domain::Account> destinations;                         // the destination choices offered
    std::vector<domain::RecurringRule> rules;
    // The rules that pay a mortgage.
    std::set<domain::EntityId> mortgage_rules;
    std::vector<domain::RecurringOccurrence> occurrences;
    std::vector<application::recurring_service::PaidOccurrence> paid;
    std::vector<application::recurring_service::PaidOccurrence> planned;
    std::optional<domain::CashFlowForecast> forecast;  // as last shown
    std::uint64_t loads = 0;
    std::uint64_t forecasts = 0;
    std::uint64_t editor_openings = 0;
    bool writing = false;  // a save, switch or deletion runs
    // The last rule deleted: the second click of a double click landing after the first
    // click's result finds it gone, and must not be refused over the first click's success.
    std::optional<domain::EntityId> deleted_rule;
    // The editor's check refusal on view, so that it goes once the value it names is mended.
    std::optional<QString> check_refusal;
    std::optional<Prefill> prefill;
    std::optional<std::string> pending_notice;  // in the language of its moment
    // The line the forecast itself wrote, so that its next success clears only that.
    std::optional<QString> forecast_message;
    std::optional<application::recurring_posting_service::RecurringPostingPreview> pending_preview;
};

struct RuleEditorValues;

}  // namespace recurring_controller

class RecurringController {
public:
    RecurringController(ControllerContext context, storage::Database database,
                        std::function<domain::CalendarDate()> today);

    // Installs the page's handlers and rebuilds its texts when the language changes.
    // Nothing without the window.
    void register_callbacks() const;

    void load_rules() const;
    void new_rule() const;
    void edit_rule(const QString& rule_id) const;
    void open_rule_from_transaction(const QString& account_id, int direction, const QString& amount,
                                    const QString& label, const QString& category_id, const QString& first_date) const;
    void rebuild_destination_choices(int account_index) const;
    void rebuild_category_choices(int direction) const;
    void save_rule(const QString& label, int account_index, int direction, const QString& amount, int category_index,
                   int frequency_index, const QString& start_date, const QString& end_date) const;
    void toggle_rule(const QString& rule_id, bool active) const;
    void delete_rule(const QString& rule_id) const;
    void open_post_occurrence(const QString& rule_id, const QString& date) const;
    void post_occurrence(const QString& rule_id, const QString& date) const;
    void refresh_forecast(int account_index, int horizon_index) const;

private:
    using Preview = application::recurring_posting_service::RecurringPostingPreview;
    void apply_rules(MainWindow& window, application::recurring_service::RulesPage loaded) const;
    void show_lists(MainWindow& window) const;
    // A new opening of the editor, on a rule that pays a mortgage or not: what the last
    // opening showed (its refusal, a rule's notice) goes with it.
    void begin_opening(MainWindow& window, bool pays_loan) const;
    void open_new_editor(MainWindow& window) const;
    void open_pending_prefill(MainWindow& window) const;
    void open_preview(const domain::EntityId& rule_id, domain::CalendarDate date, bool changed) const;
    void apply_preview(MainWindow& window, const application::Result<Preview>& outcome, bool changed) const;
    void apply_posting(MainWindow& window, const application::Result<void>& outcome, const domain::EntityId& rule_id,
                       domain::CalendarDate date) const;
    void apply_forecast(MainWindow& window) const;
    // The editor's values as the window holds them, and the check a save runs on them.
    [[nodiscard]] std::expected<application::recurring_service::RuleEditorInput, std::string> check_editor(
        MainWindow& window, const recurring_controller::RuleEditorValues& values) const;
    void withdraw_mended_refusal() const;
    bool begin_write(MainWindow& window) const;

    ControllerContext context_;
    storage::Database database_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<recurring_controller::State> state_ = std::make_shared<recurring_controller::State>();
};

}  // namespace quillmoor::app::controllers
