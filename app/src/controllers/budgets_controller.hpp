#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/common/error_fields.hpp"
#include "controllers/common/held_text.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/error_message.hpp"
#include "editor_values.hpp"
#include "quillmoor/application/budget_service.hpp"
#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/budget_repository.hpp"
#include "quillmoor/storage/database.hpp"

// The budgets page: the displayed month, its load, the line dialog, saving and deleting a
// line, and copying the month to the next one. The rows on screen belong to the month of
// the last applied load, and every action works on that month; the open dialog owns the
// choices it opened with, so a reload under it never changes what it saves.
namespace quillmoor::app::controllers {

namespace budgets_controller {

inline constexpr std::string_view load_failed_text = "Impossible de charger les budgets. Réessayez.";
inline constexpr std::string_view nothing_left_text =
    "Toutes les catégories de dépenses ont déjà un budget pour ce mois.";
inline constexpr std::string_view no_choice_text = "Choisissez une catégorie de dépense.";
// "{example}" stands for an amount the field takes, in the regional format.
inline constexpr LanguageTable amount_texts = common::nonnegative_amount_texts;
inline constexpr std::string_view save_refused_text =
    "Supprimez d'abord les anciens budgets de sous-catégorie de ce groupe pour ce mois.";
inline constexpr std::string_view save_failed_text =
    "Impossible d'enregistrer ce budget. Vérifiez la catégorie et le montant.";
inline constexpr std::string_view delete_failed_text = "Impossible de supprimer cette ligne de budget.";
inline constexpr std::string_view nothing_to_copy_text = "Aucun budget à dupliquer pour ce mois.";
inline constexpr std::string_view next_month_budgeted_text =
    "Un budget existe déjà pour le mois suivant. Aucune ligne n'a été modifiée.";
inline constexpr std::string_view copy_failed_text = "Impossible de dupliquer ce budget.";
inline constexpr std::string_view line_gone_text = "Cette ligne de budget a été supprimée entre-temps.";

// The refusal of a planned amount the line's field does not take, in `language`, with an
// example in `currency` that reads back in the regional format.
[[nodiscard]] std::string amount_refusal_text(const domain::Currency& currency, DataLanguage language);

// The page's lines for failed writes.
[[nodiscard]] std::string save_error_text(const application::ApplicationError& error, DataLanguage language);
[[nodiscard]] std::string copy_error_text(const application::ApplicationError& error, DataLanguage language);

// The field of the budget line dialog its status line refuses, or the page's button, as QML
// reads it (BudgetLineRefusedFields).
enum class RefusedLineField : int { QUILLMOOR_BUDGET_LINE_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

// The line dialog's table of the save's refusals: a historical budget of the group stands
// under the category chosen; the rest under the amount, the dialog's one other field.
inline constexpr common::ErrorField<RefusedLineField> line_error_fields[] = {
    {application::ApplicationError::Kind::ConflictingHistoricalBudget, RefusedLineField::category},
    {application::ApplicationError::Kind::DiskFull, RefusedLineField::none},
    {application::ApplicationError::Kind::DiskFailure, RefusedLineField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, RefusedLineField::none},
    {application::ApplicationError::Kind::Repository, RefusedLineField::none},
};
// The copy's refusals stand beside its button.
inline constexpr common::ErrorField<RefusedLineField> copy_error_fields[] = {
    {application::ApplicationError::Kind::EmptySourceBudget, RefusedLineField::copy},
    {application::ApplicationError::Kind::TargetBudgetExists, RefusedLineField::copy},
    {application::ApplicationError::Kind::DiskFull, RefusedLineField::copy},
    {application::ApplicationError::Kind::DiskFailure, RefusedLineField::copy},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, RefusedLineField::copy},
    {application::ApplicationError::Kind::Repository, RefusedLineField::copy},
};

// The month whose rows are on screen, with what its actions need.
struct ShownMonth {
    domain::BudgetMonth month;
    domain::Currency currency;
    std::vector<domain::Category> categories;
    std::vector<domain::BudgetLine> legacy_lines;
    std::vector<storage::BudgetGroupLine> group_lines;
};

// The open line dialog: the month and currency it saves into and what its choices stand
// for (choice i is entry i − 1).
struct LineDialog {
    std::uint64_t opening = 0;
    domain::BudgetMonth month;
    domain::Currency currency;
    std::vector<std::string> group_keys;          // a new or edited group line
    std::optional<domain::EntityId> category_id;  // an edited per-category line
    std::optional<domain::EntityId> line_id;      // the stored line being edited; none for a new one
};

// Touched on the UI thread only: by the handlers and by the posted results.
struct State {
    domain::BudgetMonth displayed;
    // Whether the user went to another month than the current one: the page then keeps it.
    bool month_chosen = false;
    // Whether the page is on screen since its last load: a page that opens again reads the
    // current month anew, one already on screen keeps what the user looks at.
    bool on_screen = false;
    std::optional<ShownMonth> shown{};
    std::optional<LineDialog> dialog{};
    std::uint64_t load_requests = 0;
    std::uint64_t openings = 0;
    bool loading = false;
    bool saving = false;
    bool deleting = false;
    bool copying = false;
    // What the last successful deletion removed. The second click of a double click can land
    // after the first click's result: a line already deleted is then left alone, instead of
    // being refused over the first click's success. (The copy button takes no second click
    // of a double click: a press after its copy landed is refused.)
    std::optional<domain::EntityId> deleted_line{};
    // Shown by the next applied load instead of an empty line (a load clears the line).
    std::string_view notice_after_load{};
    // The month whose rows are on screen as it was read: its rows are composed again from it
    // at a change of language.
    std::optional<application::BudgetMonthView> rows_read{};
};

}  // namespace budgets_controller

class BudgetsController {
public:
    BudgetsController(ControllerContext context, storage::Database database,
                      std::function<domain::CalendarDate()> today);

    // Installs the nine handlers of the budgets page. Call on the UI thread while the window exists.
    void register_callbacks() const;

    void load_month() const;
    void step_month(int delta) const;
    void show_current_month() const;
    void new_line() const;
    void edit_line(const QString& line_id) const;
    void save_line(int choice, const QString& amount) const;
    void delete_line(const QString& line_id) const;
    void copy_month() const;

private:
    [[nodiscard]] domain::BudgetMonth current_month() const;
    // After an edit in the line dialog: a refusal it mends goes (no category chosen, an
    // amount refused), and so does the copy's, which the user has left behind.
    void withdraw_mended_refusal() const;

    ControllerContext context_;
    storage::Database database_;
    std::function<domain::CalendarDate()> today_;
    std::shared_ptr<budgets_controller::State> state_;
};

}  // namespace quillmoor::app::controllers
