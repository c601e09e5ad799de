// The editor's debts: creating a debt other than a mortgage, recording an outstanding
// amount, archiving and deleting a liability.

#include "controllers/net_worth_controller/debt_editor.hpp"

#include <array>
#include <optional>
#include <utility>

#include "controllers/error_message.hpp"
#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_editor.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_saves.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "controllers/net_worth_controller/valuation_refusals.hpp"
#include "controllers/refresh.hpp"
#include "quillmoor/application/liability_service.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;

// Stores debts, their outstanding amounts, and their archiving and deletion, with the database
// work in runner tasks and the state changes in posted callbacks. Creating, archiving and deleting
// share the flag liability_write and also hold back while mortgage_read_busy is set, so one of
// them excludes the others; a valuation has its own flag and may run beside them. Mortgages leave
// this path for LoanSaves at creation, and archiving ends in LoanSaves too. After a creation or a
// valuation, LoanEditor loads the liability again if the editor is still in the session that asked
// for it.
void DebtEditor::create_liability(const QString& name, int kind_index, const QString& currency_code,
                                  const QString& initial_amount, const QString& start_date,
                                  int linked_asset_index) const {
    PageState& state = *state_;
    MainWindow* const window = context_.window_here();
    if (window == nullptr || state.liability_write || state.mortgage_read_busy) return;
    // Shared with AssetEditor::create_asset, so an editor session that has stored an asset or a
    // debt here creates no second item. It stands before the branch for mortgages and therefore
    // holds for them as well.
    if (state.created_in_session == state.editor_session) return;
    // A mortgage is stored with the terms of the detailed loan form, the ones its preview
    // showed; the simple fields this callback also carries would drop the unit of the
    // duration, the insurance and the first period.
    if (liability_kind_of_index(kind_index) == domain::LiabilityKind::Mortgage)
        return part<LoanSaves>().create_detailed_mortgage();
    // The checks run in the order name, form fields, linked asset, owners, and the first to fail
    // is the one reported. Nothing is marked busy until all have passed, so these returns have no
    // flag to undo.
    if (auto refusal = failed_check(LimitCheck::name_length, {.name = name})) {
        return refuse(*window, std::move(*refusal));
    }
    auto read = read_debt_form({.currency = currency_code, .start_date = start_date, .initial_amount = initial_amount});
    if (!read) return refuse(*window, std::move(read.error()));
    // Only an entry of the list the form shows can be the linked asset.
    const auto linked = linked_choice(state.linked_choices, linked_asset_index);
    if (!linked) return refuse(*window, fixed_refusal(EditorField::linked_asset, create_liability_failed_text));
    if (refused_without_owner(*window, state.liability_owners)) return;
    application::liability_service::NewLiability request{.name = name.toStdString(),
                                                         .kind = liability_kind_of_index(kind_index),
                                                         .currency = read->currency,
                                                         .original_amount = read->amount,
                                                         .start_date = read->start,
                                                         .linked_asset_id = *linked,
                                                         .owners = state.liability_owners};
    state.liability_write = true;
    show_busy(*window);
    // Compared again in the callback: with a start in session 4 and the editor now in 5, the debt
    // is stored and the lists reload, but the editor is not turned to the new debt.
    const std::uint64_t session = state.editor_session;
    context_.runner->spawn([self = *this, request = std::move(request), session] {
        auto created = application::liability_service::create_liability(self.database_, request);
        // Filled only when the creation succeeded. The callback returns on failure before it reads
        // *id, and that order has to stay.
        std::optional<QString> id;
        if (created) id = id_text(created->id());
        const std::optional<ApplicationError> failure = failure_of(created);
        // The name length was tested before the spawn, but the service can refuse it too. Matching
        // its failure against the same check gives a refusal tied to that limit instead of the
        // general failure line. The name comes from the request, which the task owns, because the
        // caller's string may be gone by now.
        static constexpr std::array checks{LimitCheck::name_length};
        auto checked =
            failure ? service_check_refusal(*failure, checks, {.name = text_of(request.name)}) : std::nullopt;
        self.context_.post([self, id, failure, checked = std::move(checked), session](MainWindow& window) mutable {
            PageState& state = *self.state_;
            state.liability_write = false;
            self.show_busy(window);
            // The refusal of a known limit goes first; the general text below is for failures that
            // match none. The callback is mutable so that this refusal can be moved out.
            if (failure && checked) return self.refuse(window, std::move(*checked));
            if (failure) {
                self.refuse(window, save_failure_text(*failure, create_liability_failed_text));
                return;
            }
            state.created_in_session = session;
            state.liability_owners.clear();
            window.set_liability_owner_choices(owner_choices(state.persons, state.liability_owners));
            loan_editor_view(window).set_name(QString());
            loan_editor_view(window).set_principal(QString());
            loan_editor_view(window).set_start_date(QString());
            self.after_own_write(window, refresh::Change::net_worth);
            // Where a new asset just closes the editor, a new debt is opened as a stored one: its
            // id is set and the new-debt form closed before load_mortgage runs. The mode is tested
            // because the user may have switched forms within the session.
            if (session == state.editor_session && view(window).editor_mode() == EditorMode::new_liability) {
                view(window).set_editor_liability_id(*id);
                view(window).set_editor_mode(EditorMode::closed);
                self.part<LoanEditor>().load_mortgage(*id);
            }
        });
    });
}

void DebtEditor::add_liability_valuation(const QString& liability_id, const QString& date,
                                         const QString& amount) const {
    PageState& state = *state_;
    if (state.valuing_liability) return;
    // An amount of blanks counts as empty. After a success in session 4, an empty press in 4 is
    // taken for the same press once more and dropped without a refusal; in session 5 it is read
    // like any entry.
    if (state.liability_valued_in_session == state.editor_session && amount.trimmed().isEmpty()) return;
    auto read = read_valuation(valuation_texts(liability_id, date, amount, false), liability_valuation);
    if (!read) return show_refusal(std::move(read.error()));
    state.valuing_liability = true;
    // Dropped at the start, so that after a failure an empty amount is no longer taken for a
    // repeat.
    state.liability_valued_in_session.reset();
    show_busy_here();
    const std::uint64_t session = state.editor_session;
    context_.runner->spawn([self = *this, read = *read, session] {
        auto added = application::liability_service::add_valuation(self.database_, read.item, read.date, read.amount);
        self.context_.post(
            [self, failure = failure_of(added), id = read.item, day = read.date, session](MainWindow& window) {
                PageState& state = *self.state_;
                state.valuing_liability = false;
                self.show_busy(window);
                if (failure) return self.refuse_valuation(window, *failure, liability_valuation, day);
                // The session of the request, not the current one, so a late result does not make
                // session 5 ignore an empty press of its own.
                state.liability_valued_in_session = session;
                self.after_own_write(window, refresh::Change::net_worth);
                // The editor shows the new valuation only while it still shows this liability.
                if (session == state.editor_session && view(window).editor_liability_id() == id_text(id)) {
                    // Emptied inside the test, so an amount being typed for another liability, or
                    // in a later session, is not wiped by this late result.
                    window.set_outstanding_principal_amount(QString());
                    self.part<LoanEditor>().load_mortgage(id_text(id), true);
                }
            });
    });
}

void DebtEditor::archive_liability(const QString& liability_id) const {
    const auto id = id_of(liability_id);
    MainWindow* const window = context_.window_here();
    if (!id || window == nullptr || state_->liability_write || state_->mortgage_read_busy) return;
    // Holds the last archived id alone and is set on success, so a failed archiving can be pressed
    // again.
    if (state_->archived_liability == *id) return;
    state_->liability_write = true;
    show_busy(*window);
    const std::uint64_t session = state_->editor_session;
    context_.runner->spawn([self = *this, id = *id, session] {
        // The day is asked for when the task runs, not at the press, so a task that starts after
        // midnight uses the new day.
        auto archived = application::liability_service::archive_liability(self.database_, id, self.today_());
        const std::optional<ApplicationError> error = failure_of(archived);
        self.context_.post([self, error, id, session](MainWindow& window) {
            // Both outcomes go on to finish_mortgage_write below. This callback neither clears
            // liability_write nor reports the error itself, so that call must be reached on
            // failure too.
            if (!error) self.state_->archived_liability = id;
            if (!error && session == self.state_->editor_session) close_editor_on(window, id_text(id), false);
            // An archived mortgage's monthly payment ends with it: the reload covers the schedules.
            self.part<LoanSaves>().finish_mortgage_write(window, error, std::nullopt, session);
        });
    });
}

void DebtEditor::delete_liability(const QString& liability_id) const {
    const auto id = id_of(liability_id);
    MainWindow* const window = context_.window_here();
    if (!id || window == nullptr || state_->liability_write || state_->mortgage_read_busy) return;
    if (state_->deleted_liability == *id) return;
    state_->liability_write = true;
    show_busy(*window);
    context_.runner->spawn([self = *this, id = *id] {
        auto deleted = application::liability_service::delete_liability(self.database_, id, self.today_());
        // On success the service's bool tells whether the deleted liability was a mortgage; on
        // failure value_or makes it false, and the callback returns before using it.
        self.context_.post(
            [self, failure = failure_of(deleted), mortgage = deleted.value_or(false), id](MainWindow& window) {
                self.state_->liability_write = false;
                self.show_busy(window);
                if (failure) {
                    self.refuse(window, save_failure_text(*failure, delete_liability_failed_text));
                    return;
                }
                self.state_->deleted_liability = id;
                // Not tied to a session, unlike in archive_liability: a deleted liability must not
                // stay in the editor even if it was opened anew meanwhile.
                close_editor_on(window, id_text(id), false);
                // Only a mortgage touches the schedules, so deleting another debt refreshes the
                // net worth alone.
                if (mortgage) refresh::after_change(window, refresh::Change::schedules);
                self.after_own_write(window, refresh::Change::net_worth);
            });
    });
}

}  // namespace quillmoor::app::controllers::net_worth_controller
