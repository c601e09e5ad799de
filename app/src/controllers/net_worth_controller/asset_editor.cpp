// The editor's assets: creating one, archiving and deleting it, recording a valuation and
// opening its value history.

#include "controllers/net_worth_controller/asset_editor.hpp"

#include <optional>
#include <utility>

#include "controllers/common/held_text.hpp"
#include "controllers/error_message.hpp"
#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "controllers/refresh.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/net_worth_service.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;

// Turns presses in the asset editor into database writes and fills the value history dialog. A
// write checks its input and the busy flag of its own kind, sets the flag, runs the service call
// as a runner task, then posts a callback that clears the flag and either shows the refusal or
// records the success and refreshes the net worth. State is read and changed before the spawn and
// in the posted callback, not in the task itself. The session number taken before a spawn tells a
// late callback whether the editor has moved on since. The history takes no flag: a running number
// lets a newer request overtake an older one.
void AssetEditor::create_asset(const QString& name, int kind_index, const QString& currency_code,
                               const QString& acquisition_date, const QString& acquisition_cost,
                               const QString& valuation_date, const QString& initial_value) const {
    PageState& state = *state_;
    // The flag stops a press while a request runs; the session stops one that lands after the
    // success. If session 4 has created an asset, a further press in 4 returns here, and one in
    // session 5 goes on. DebtEditor::create_liability sets and tests the same field, so a debt
    // stored in a session also ends asset creation in it.
    if (state.creating_asset || state.created_in_session == state.editor_session) return;
    auto read = read_asset_form({.currency = currency_code,
                                 .acquisition_date = acquisition_date,
                                 .acquisition_cost = acquisition_cost,
                                 .valuation_date = valuation_date,
                                 .initial_value = initial_value});
    if (!read) return show_refusal(std::move(read.error()));
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // A name the asset cannot take is said under the name, before anything is written.
    if (!asset_name_reads(name)) return refuse(*window, fixed_refusal(EditorField::name, asset_name_text));
    // Owners are tested after the fields and the name, so a press with several faults reports the
    // form's own first.
    if (refused_without_owner(*window, state.asset_owners)) return;
    application::asset_service::NewAsset request{.name = name.toStdString(),
                                                 .kind = asset_kind_of_index(kind_index),
                                                 .currency = read->currency,
                                                 .acquisition_date = read->acquired,
                                                 .acquisition_cost = read->cost,
                                                 .valuation_date = read->valued,
                                                 .initial_value = read->value,
                                                 .owners = state.asset_owners};
    state.creating_asset = true;
    show_busy_here();
    // Taken before the spawn because the editor can be opened anew while the task runs. A request
    // started in session 4 that ends in session 5 still stores its asset and reloads the lists,
    // but does not close the editor of session 5.
    const std::uint64_t session = state.editor_session;
    context_.runner->spawn([self = *this, request = std::move(request), session] {
        auto created = application::asset_service::create_asset(self.database_, request);
        self.context_.post([self, failure = failure_of(created), session](MainWindow& window) {
            PageState& state = *self.state_;
            // Cleared before the outcome is looked at, so a refused request does not block the
            // next try. created_in_session stays untouched on failure for the same reason.
            state.creating_asset = false;
            self.show_busy(window);
            if (failure) {
                self.refuse(window, save_failure_text(*failure, create_asset_failed_text));
                return;
            }
            // The session the request began in, not the current one: a late success from session 4
            // must not stop session 5 from creating its own asset.
            state.created_in_session = session;
            state.asset_owners.clear();
            // Built again from the emptied owners, so the choices on screen match what the next
            // request would send.
            window.set_asset_owner_choices(owner_choices(state.persons, state.asset_owners));
            window.set_asset_form_name(QString());
            window.set_asset_form_acquisition_date(QString());
            window.set_asset_form_acquisition_cost(QString());
            window.set_asset_form_valuation_date(QString());
            window.set_asset_form_current_value(QString());
            // The session alone is not enough: within it the editor may have left the new-asset
            // form, and another mode must stay open.
            if (session == state.editor_session && view(window).editor_mode() == EditorMode::new_asset) {
                view(window).set_editor_mode(EditorMode::closed);
            }
            self.after_own_write(window, refresh::Change::net_worth);
        });
    });
}

void AssetEditor::archive_asset(const QString& asset_id) const {
    const auto id = id_of(asset_id);
    // Remembers just the last archived asset, set on success. A repeated press for it is dropped,
    // while another asset, or the same one after a failure, goes through.
    if (!id || state_->archiving_asset || state_->archived_asset == *id) return;
    state_->archiving_asset = true;
    show_busy_here();
    const std::uint64_t session = state_->editor_session;
    context_.runner->spawn([self = *this, id = *id, session] {
        auto archived = application::asset_service::archive_asset(self.database_, id);
        self.context_.post([self, failure = failure_of(archived), id, session](MainWindow& window) {
            PageState& state = *self.state_;
            state.archiving_asset = false;
            self.show_busy(window);
            if (failure) {
                self.refuse(window, save_failure_text(*failure, archive_asset_failed_text));
                return;
            }
            state.archived_asset = id;
            // An archived asset takes no more valuations: its editor closes.
            if (session == state.editor_session) close_editor_on(window, id_text(id), true);
            self.after_own_write(window, refresh::Change::net_worth);
        });
    });
}

void AssetEditor::delete_asset(const QString& asset_id) const {
    const auto id = id_of(asset_id);
    if (!id || state_->deleting_asset || state_->deleted_asset == *id) return;
    state_->deleting_asset = true;
    show_busy_here();
    // No session goes along, unlike in archive_asset, because the callback closes the editor on
    // this asset whichever session it is in.
    context_.runner->spawn([self = *this, id = *id] {
        auto deleted = application::asset_service::delete_asset(self.database_, id);
        const std::optional<ApplicationError> error = failure_of(deleted);
        self.context_.post([self, error, id](MainWindow& window) {
            PageState& state = *self.state_;
            state.deleting_asset = false;
            self.show_busy(window);
            if (error) {
                // An asset still in use gets its own line, since that refusal comes from what
                // refers to the asset and not from a failed save.
                self.refuse(window, error->kind() == ApplicationError::Kind::AssetInUse
                                        ? asset_in_use_text
                                        : save_failure_text(*error, delete_asset_failed_text));
                return;
            }
            state.deleted_asset = id;
            // Whatever the editor shows now, it no longer shows this asset.
            close_editor_on(window, id_text(id), true);
            self.after_own_write(window, refresh::Change::net_worth);
        });
    });
}

void AssetEditor::add_asset_valuation(const QString& asset_id, const QString& date, const QString& value) const {
    PageState& state = *state_;
    if (state.valuing_asset) return;
    // The value the last valuation emptied, not typed again: the same press once more.
    if (state.asset_valued_in_session == state.editor_session && value.trimmed().isEmpty()) return;
    auto read = read_valuation(valuation_texts(asset_id, date, value), asset_valuation);
    if (!read) return show_refusal(std::move(read.error()));
    state.valuing_asset = true;
    // Forgotten as soon as a new valuation starts. If this one fails, a later press with an empty
    // amount is read and answered as an entry, not dropped as a repeat of the earlier success.
    state.asset_valued_in_session.reset();
    show_busy_here();
    const std::uint64_t session = state.editor_session;
    context_.runner->spawn([self = *this, read = *read, session] {
        auto added = application::asset_service::add_valuation(self.database_, read.item, read.date, read.amount);
        const std::optional<ApplicationError> error = failure_of(added);
        self.context_.post([self, error, session, day = read.date](MainWindow& window) {
            self.state_->valuing_asset = false;
            self.show_busy(window);
            if (error) return self.refuse_valuation(window, *error, asset_valuation, day);
            // Works together with the emptied amount below: the session kept here plus an empty
            // field is what the check at the top takes for a second press. A newly typed amount
            // gets past it in the same session.
            self.state_->asset_valued_in_session = session;
            window.set_asset_valuation_amount(QString());
            self.after_own_write(window, refresh::Change::net_worth);
        });
    });
}

void AssetEditor::open_asset_history(const QString& asset_id) const {
    const auto id = id_of(asset_id);
    if (!id) return;
    // Used before the spawn only. The task takes the id and the label function copies the kind, so
    // neither relies on this entry outliving a reload of the cache.
    const domain::Asset* const asset = cached_asset(*id);
    MainWindow* const window = context_.window_here();
    if (asset == nullptr || window == nullptr) return;
    // Counted up once the dialog is sure to open, so a request that returns above does not discard
    // one still loading. If one history takes 7 and the next 8, the result carrying 7 is dropped
    // on arrival.
    const std::uint64_t history = ++state_->latest_history;
    window->set_asset_history_open(true);
    view(*window).set_history_busy(true);
    window->set_asset_history_status_text(QString());
    // The badge of a previous, partial history must not show over this one while it loads.
    view(*window).set_history_partial(false);
    window->set_asset_history_point_count(0);
    window->set_asset_history_asset_name(text_of(asset->name()));
    // Handed over as a function of the language and not as a finished string, so the label can be
    // composed for either language from the copied kind.
    common::show_held_text(
        *window, {&MainWindow::get_asset_history_kind_label, &MainWindow::set_asset_history_kind_label},
        [kind = asset->kind()](DataLanguage language) { return std::string{asset_kind_label(kind, language)}; });
    window->set_asset_history_is_financial(asset->kind() == domain::AssetKind::FinancialAsset);
    view(*window).set_history_currency(text_of(asset->currency().code()));
    context_.runner->spawn([self = *this, id = *id, history] {
        auto loaded = application::net_worth_service::asset_history(self.database_, id, self.today_());
        // Composed in the task, leaving the callback to assign finished values. An empty optional
        // means the load failed, which differs from a loaded history with no points.
        std::optional<AssetHistoryView> view;
        if (loaded) view = asset_history_view(*loaded);
        self.context_.post([self, view = std::move(view), history](MainWindow& window) {
            // Must come before the busy mark is cleared: an overtaken result would otherwise end
            // the busy state of the newer history still loading.
            if (history != self.state_->latest_history || !window.get_asset_history_open()) return;
            // The captured optional named view hides the helper function of that name here, hence
            // the directly built NetWorthView.
            const NetWorthView page{window};
            page.set_history_busy(false);
            if (!view) {
                window.set_asset_history_status_text(text_of(history_failed_text));
                return;
            }
            page.set_history_partial(view->partial);
            window.set_asset_history_point_count(view->point_count);
            // Without points the dates, values and axis keep what an earlier history left in them,
            // so the point count is what tells whether they apply.
            if (view->point_count == 0) return;
            window.set_asset_history_first_date(view->first_date);
            window.set_asset_history_last_date(view->last_date);
            window.set_asset_history_first_value(view->first_value);
            window.set_asset_history_last_value(view->last_value);
            window.set_asset_history_change_text(view->change_text);
            page.set_history_change_percent(view->change_percent_text);
            page.set_history_axis(view->axis_top, view->axis_middle, view->axis_bottom);
            window.set_asset_history_axis_width(view->axis_width);
            window.set_asset_history_rows(view->rows);
        });
    });
}

}  // namespace quillmoor::app::controllers::net_worth_controller
