/*
 * Loads the recurring page's data through the runner into the shared PageState, then rebuilds the
 * rows, the editor's choices and the forecast from it. load_rules numbers each load and posts its
 * result back to the window, where apply_rules replaces the state and calls show_lists. The window
 * holds choices as positions while the state holds the accounts, so apply_rules turns positions
 * into ids before the swap and back into positions after it. show_lists reads only the state
 * already held, so it needs no load of its own.
 */
#include "controllers/recurring_controller/rule_lists.hpp"

#include "controllers/recurring_controller/occurrence_posting.hpp"

#include <algorithm>
#include <utility>

#include "controllers/common/shared_labels.hpp"
#include "controllers/recurring_controller/forecast_panel.hpp"
#include "controllers/recurring_controller/recurring_rows.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "controllers/recurring_controller/rule_editor.hpp"
#include "controllers/recurring_controller/rule_writes.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::recurring_controller {

using domain::CalendarDate;
using domain::EntityId;

void RuleLists::load_rules() const {
    // The counter moves before the window check, so any call makes the loads before it stale. With
    // loads 4 and 5 both running the counter stands at 5, and the result of 4 is dropped whichever
    // ends first.
    const std::uint64_t load = ++page_->loads;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->set_recurring_busy(true);
    // The open editor's refusals stay: the new lists say them again.
    if (!holds_check_refusal(*window) || !view(*window).editor_open()) window->set_recurring_status_text(QString());
    const CalendarDate today = today_();
    // The task outlives this call, so it holds a copy of the part, and the `today` read once above
    // fixes both ends of the range.
    context_.runner->spawn([self = *this, load, today] {
        // The range runs from overdue_days before today to 90 days after it; an end that add_days
        // cannot give falls back to today.
        auto loaded = application::recurring_service::rules_page(
            self.database_, today.add_days(-overdue_days).value_or(today), today.add_days(90).value_or(today));
        self.context_.post([self, load, loaded = std::move(loaded)](MainWindow& window) mutable {
            // A stale result touches nothing, the busy flag included: the newest load clears it,
            // whether it fails or not.
            if (self.page_->loads != load) return;
            if (!loaded) {
                // A prefill waiting on this load is dropped with it, or a later load would open it
                // unasked. The lists of the last good load stay as they are.
                self.page_->prefill.reset();
                window.set_recurring_busy(false);
                window.set_recurring_status_text(text_of(load_failed_text));
                return;
            }
            self.apply_rules(window, std::move(*loaded));
        });
    });
}

void RuleLists::apply_rules(MainWindow& window, application::recurring_service::RulesPage loaded) const {
    PageState& state = *page_;
    // The editor's and the forecast's choices stand for accounts, not positions: remember which ones.
    const domain::Account* forecast_chosen = account_at(state, view(window).forecast_account_index());
    const std::optional<EntityId> forecast_account =
        forecast_chosen ? std::optional{forecast_chosen->id()} : std::nullopt;
    const domain::Account* chosen = account_at(state, window.get_recurring_editor_choice());
    const std::optional<EntityId> chosen_account = chosen ? std::optional{chosen->id()} : std::nullopt;
    const int destination = window.get_rule_editor_destination_index();
    // A position outside the list, such as -1, gives no id instead of a read past its end.
    const std::optional<EntityId> chosen_destination =
        destination >= 0 && static_cast<std::size_t>(destination) < state.destinations.size()
            ? std::optional{state.destinations[static_cast<std::size_t>(destination)].id()}
            : std::nullopt;

    // The pointers found above lead into the old lists: from here on only the ids copied from them
    // may be used.
    state.accounts = std::move(loaded.accounts);
    state.categories = std::move(loaded.categories);
    state.rules = std::move(loaded.rules);
    state.mortgage_rules = std::move(loaded.mortgage_rules);
    state.occurrences = std::move(loaded.occurrences);
    state.paid = std::move(loaded.paid);
    state.planned = std::move(loaded.planned);
    state.counted = std::move(loaded.counted);
    // A new list answers for itself: a refusal given on the one before no longer stands.
    clear_posting_refusal(window);

    const RuleEditor editor = part<RuleEditor>();
    window.set_recurring_labels(common::account_choice_labels(state.accounts));
    editor.rebuild_category_choices(window.get_rule_editor_direction());
    show_lists(window);
    window.set_recurring_busy(false);
    const bool noticed = state.pending_notice.has_value();
    // The open editor's check refusal is said again below, from the values it holds then.
    const bool checked = holds_check_refusal(window) && view(window).editor_open();
    // A notice left by delete_rule is shown here and not earlier because load_rules may blank the
    // line when it starts. `noticed` keeps the answer after the reset, for the test further down.
    if (noticed || !checked) window.set_recurring_status_text(noticed ? text_of(*state.pending_notice) : QString());
    state.pending_notice.reset();

    if (view(window).editor_open()) {
        const int account_index = chosen_account ? index_of_id(state.accounts, *chosen_account) : -1;
        // With B chosen in A, B, C, a new account sorting first moves it from position 1 to 2. If
        // B is gone, the -1 becomes 0, the first account.
        window.set_recurring_editor_choice(std::max(account_index, 0));
        // Destinations follow from the account just set, and the lookup below searches
        // state.destinations: the rebuild has to come between the two.
        editor.rebuild_destination_choices(window.get_recurring_editor_choice());
        if (chosen_destination)
            window.set_rule_editor_destination_index(index_of_id(state.destinations, *chosen_destination));
        if (const QString id = window.get_rule_editor_id(); !id.isEmpty()) {
            const auto rule = std::ranges::find_if(
                state.rules, [&](const domain::RecurringRule& r) { return r.id().to_string() == id.toStdString(); });
            if (rule == state.rules.end()) {
                // Deleted or archived elsewhere: nothing is left to edit.
                view(window).set_editor_open(false);
                window.set_rule_editor_id(QString());
            } else {
                view(window).set_rule_active(rule->active());
                window.set_rule_editor_pays_loan(state.mortgage_rules.contains(rule->id()));
            }
        }
        // Runs once the choices are back in place, since it reads the window's fields again. After
        // a notice it is skipped, or the refusal would take the notice's line.
        if (!noticed) part<RuleWrites>().restate_refusal(window);
    }

    // The forecast stays on its account wherever it now sorts; an account gone leaves the
    // position, held within the new list.
    const int last = static_cast<int>(state.accounts.size()) - 1;
    const int kept = forecast_account ? index_of_id(state.accounts, *forecast_account) : -1;
    // With the account gone, position 4 in a list of three becomes 2. An empty list makes `last`
    // -1; the inner max lifts it to 0, because clamp needs an upper bound no lower than its lower
    // one.
    view(window).set_forecast_account_index(
        kept >= 0 ? kept : std::clamp(view(window).forecast_account_index(), 0, std::max(last, 0)));
    // A hidden page computes nothing: showing it loads it again, forecast included.
    if (window.get_current_page() == MainWindow::Page::scheduled_payments) {
        part<ForecastPanel>().refresh_forecast(view(window).forecast_account_index(),
                                               view(window).forecast_horizon_index());
    }
    // Comes last, so that the prefill opens over the lists and choices of this load.
    editor.open_pending_prefill(window);
}

void RuleLists::show_lists(MainWindow& window) const {
    const PageState& state = *page_;
    const DataLanguage language = window.language();
    const NameMaps names = name_maps(state.accounts, state.categories, language);
    const CalendarDate today = today_();
    std::vector<RecurringRuleData> rules;
    for (auto& row : rule_rows(state.rules, names, today, language)) {
        // The values are matched to the row's fields by place, not by name: this order has to
        // follow the declaration of RecurringRuleData. The payments below depend on theirs in the
        // same way.
        rules.push_back(RecurringRuleData{text_of(row.account), text_of(row.amount), text_of(row.category),
                                          text_of(row.frequency), text_of(row.id), text_of(row.label),
                                          text_of(row.next_date), row.active});
    }
    std::vector<RecurringPaymentData> payments;
    for (auto& row :
         payment_rows(state.occurrences, state.paid, state.planned, names, today, language, state.counted)) {
        payments.push_back(RecurringPaymentData{
            text_of(row.account), text_of(row.amount), text_of(row.category), text_of(row.date), text_of(row.date_iso),
            text_of(row.label), text_of(row.rule_id), text_of(row.status), row.due, row.paid, row.counted});
    }
    window.set_recurring_rules(std::move(rules));
    window.set_recurring_upcoming(std::move(payments));
}

}  // namespace quillmoor::app::controllers::recurring_controller
