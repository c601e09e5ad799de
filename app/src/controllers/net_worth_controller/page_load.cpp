/*
 * Reads the net-worth screen in a background job and brings the result back to the window. A
 * request either starts a read or is queued behind the running one; the closure the job posts
 * stores the lists in the shared PageState, shows the rows, then brings the editor and its held
 * refusal in line with them. A change of language skips the read and composes the rows from the
 * screen kept by the last successful load.
 */
#include "controllers/net_worth_controller/page_load.hpp"

#include <string>
#include <utility>
#include <vector>

#include "controllers/net_worth_controller/financial_asset_detail.hpp"
#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_editor.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "quillmoor/application/net_worth_service.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using domain::EntityId;

namespace {

void set_owner_lists(MainWindow& window, const std::vector<domain::Person>& persons,
                     const std::vector<EntityId>& asset_owners, const std::vector<EntityId>& liability_owners) {
    window.set_asset_owner_choices(owner_choices(persons, asset_owners));
    window.set_liability_owner_choices(owner_choices(persons, liability_owners));
}

// The page's tables, cards and summaries of one load.
void show_rows(MainWindow& window, ScreenRows rows) {
    const NetWorthView page{window};
    page.set_summaries(std::move(rows.summaries));
    page.set_chart_cards(std::move(rows.cards));
    page.set_top_assets(std::move(rows.top_assets));
    page.set_top_liabilities(std::move(rows.top_liabilities));
    page.set_loans(std::move(rows.loans));
    page.set_primary_currency(rows.primary_currency);
    window.set_net_worth_assets(std::move(rows.assets));
    window.set_net_worth_liabilities(std::move(rows.liabilities));
}

}  // namespace

void PageLoad::reword_page(MainWindow& window) const {
    // Until a load has succeeded there is no kept screen, and a failed composition below leaves
    // the rows already on display.
    if (!state_->screen) return;
    auto rows = build_screen_rows(*state_->screen, window.get_main_currency().toStdString(), window.language());
    if (!rows) return;
    show_rows(window, std::move(*rows));
    part<LoanEditor>().publish_choices(window, state_->accounts);
}

void PageLoad::load() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    if (state_->loading) {
        // The running load may have read before the change that asks for this one.
        state_->load_queued = true;
        return;
    }
    start_load();
}

void PageLoad::start_load() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // The job carries this number back; a result whose number is no longer the newest is dropped
    // before it touches the flags or the lists.
    const std::uint64_t load = ++state_->latest_load;
    state_->loading = true;
    view(*window).set_page_busy(true);
    // A refusal held by the editor outlives the reload; only other status text is cleared.
    if (held_refusal(*window) == nullptr) window->set_net_worth_status_text(QString());
    // The job must not touch the window, so what it needs from it is read here and captured by
    // value.
    const std::string main_currency = window->get_main_currency().toStdString();
    const DataLanguage language = window->language();
    context_.runner->spawn([self = *this, load, main_currency, language] {
        auto screen = application::net_worth_service::screen(self.database_, self.today_());
        // A failed read passes its error on to rows, so the closure tests rows alone: when rows
        // has a value, screen has one too.
        application::Result<ScreenRows> rows = screen ? build_screen_rows(*screen, main_currency, language)
                                                      : application::Result<ScreenRows>{std::unexpect, screen.error()};
        self.context_.post(
            [self, load, screen = std::move(screen), rows = std::move(rows)](MainWindow& window) mutable {
                PageState& state = *self.state_;
                if (load != state.latest_load) return;
                const NetWorthView page{window};
                state.loading = false;
                page.set_page_busy(false);
                // On failure the lists, the kept screen and the open editor stay as they were
                // before this load.
                if (!rows) {
                    common::show_held_text(window, net_worth_status, [error = rows.error()](DataLanguage language) {
                        return load_error_text(error, language);
                    });
                } else {
                    // This copy must come before the moves below, which take the lists out of
                    // screen; reword_page() needs them complete.
                    state.screen = *screen;
                    state.persons = std::move(screen->persons);
                    state.assets = std::move(screen->assets);
                    state.liabilities = std::move(screen->liabilities);
                    // A selection is only kept while its person is still one of the rows shown.
                    state.asset_owners = still_persons(state.asset_owners, state.persons);
                    state.liability_owners = still_persons(state.liability_owners, state.persons);
                    show_rows(window, std::move(*rows));
                    self.part<LoanEditor>().publish_choices(window, std::move(screen->accounts));
                    set_owner_lists(window, state.persons, state.asset_owners, state.liability_owners);
                    if (self.held_refusal(window) == nullptr) window.set_net_worth_status_text(QString());
                    // The open asset follows the reload; one that is gone closes the editor.
                    if (view(window).editor_mode() == EditorMode::asset && !page.editor_asset_id().isEmpty()) {
                        const auto shown = id_of(page.editor_asset_id());
                        // The lookup reads state.assets, so it has to follow the replacement of
                        // that list above.
                        if (shown && self.cached_asset(*shown) != nullptr) {
                            self.part<FinancialAssetDetail>().open_financial_asset(page.editor_asset_id());
                        } else {
                            close_editor_on(window, page.editor_asset_id(), true);
                        }
                    }
                    // Comes after the editor was reopened or closed, because the refusal is kept
                    // or dropped by the editor's mode and session at this point.
                    self.restate_refusal(window);
                }
                // Runs after a failed load too. Requests made during one load share this flag: if
                // load 5 is running and load() is called three times, only load 6 follows. The
                // flag is cleared first, so a request arriving during load 6 can queue another.
                if (state.load_queued) {
                    state.load_queued = false;
                    self.start_load();
                }
            });
    });
}

}  // namespace quillmoor::app::controllers::net_worth_controller
