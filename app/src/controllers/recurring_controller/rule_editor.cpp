/*
 * Fills the window's rule editor for a new rule, a listed rule or a transaction, and rebuilds the
 * choices it offers. Names go to the window while the matching accounts and category ids stay in
 * the shared page state in the same order, so an index chosen in the window can be resolved there.
 * The account is therefore set before the destinations, the direction before the categories, and a
 * particular choice after its list. An opening from a transaction takes two steps: the prefill is
 * stored and the page shown, then open_pending_prefill takes it up.
 */
#include "controllers/recurring_controller/rule_editor.hpp"

#include <algorithm>
#include <utility>

#include "controllers/common/amount_sign.hpp"
#include "controllers/common/category_choices.hpp"
#include "controllers/common/shared_labels.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "controllers/recurring_controller/rule_editor_input.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::recurring_controller {

using domain::EntityId;

// Runs before the fields are filled. The counter rises on every opening, even when the same rule
// is opened twice in a row, so its value tells one opening from the next.
void RuleEditor::begin_opening(MainWindow& window, bool pays_loan) const {
    ++page_->editor_openings;
    common::clear_held_line(window, recurring_status);
    window.set_rule_editor_pays_loan(pays_loan);
}

// Sets the fields one by one because the window still holds the values of the last opening. The
// empty id marks a new rule: judge_fields then skips the id and the test for a moved start.
void RuleEditor::open_new_editor(MainWindow& window) const {
    begin_opening(window, false);
    window.set_rule_editor_id(QString());
    window.set_rule_editor_kind(static_cast<int>(RuleKind::payment));
    view(window).set_rule_active(true);
    // Built for account 0, the one chosen three lines below.
    rebuild_destination_choices(0);
    window.set_rule_editor_label(QString());
    window.set_rule_editor_amount_text(QString());
    window.set_recurring_editor_choice(0);
    // Reset before the rebuild, which would otherwise carry over the category of the last opening.
    window.set_rule_editor_category_index(0);
    window.set_rule_editor_direction(static_cast<int>(common::EditorDirection::expense));
    rebuild_category_choices(0);
    // 1 is monthly in the offered order weekly, monthly, yearly.
    window.set_rule_editor_frequency_index(1);
    window.set_rule_editor_start_date(text_of(format::format_date(today_())));
    window.set_rule_editor_end_date(QString());
    view(window).set_editor_open(true);
}

void RuleEditor::new_rule() const {
    if (MainWindow* const window = context_.window_here()) open_new_editor(*window);
}

// Works from the rules in the page state. An id that does not parse, or that is no longer in the
// list, leaves the editor as it was.
void RuleEditor::edit_rule(const QString& rule_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    if (!id) return;
    const PageState& state = *page_;
    const auto found = std::ranges::find_if(state.rules, [&](const domain::RecurringRule& r) { return r.id() == *id; });
    if (found == state.rules.end()) return;
    // A copy, so the steps below do not depend on the list staying unchanged while the window's
    // properties are set.
    const domain::RecurringRule rule = *found;
    begin_opening(*window, state.mortgage_rules.contains(rule.id()));
    window->set_rule_editor_id(text_of(rule.id().to_string()));
    window->set_rule_editor_label(text_of(common::shown_rule_label(rule.label(), window->language())));
    // A negative index becomes 0, which selects the first account.
    window->set_recurring_editor_choice(std::max(index_of_id(state.accounts, rule.account_id()), 0));
    // The category is chosen below, once its kind's choices are offered.
    window->set_rule_editor_category_index(0);
    // The sign of the stored amount gives the direction: above zero 1 (income), otherwise 0
    // (expense).
    window->set_rule_editor_direction(rule.amount().amount_minor > 0 ? 1 : 0);
    rebuild_category_choices(window->get_rule_editor_direction());
    const auto& destination = rule.rule_kind().destination_account_id();
    window->set_rule_editor_kind(static_cast<int>(destination ? RuleKind::transfer : RuleKind::payment));
    view(*window).set_rule_active(rule.active());
    rebuild_destination_choices(window->get_recurring_editor_choice());
    // Must follow the rebuild, which puts the index back on the first destination.
    if (destination) window->set_rule_editor_destination_index(index_of_id(page_->destinations, *destination));
    // The field gets the amount without its sign: -85050 minor units go in as 85050, and the kind
    // and direction give the sign back at the check.
    window->set_rule_editor_amount_text(text_of(format::format_amount_for_field(
        rule.amount().amount_minor < 0 ? -rule.amount().amount_minor : rule.amount().amount_minor,
        rule.amount().currency.code())));
    // The ids already hold the empty "no category" entry at 0, so the position found is the
    // window's index as it stands. A category that this direction does not offer falls back to 0.
    if (rule.category_id()) {
        const auto& ids = page_->category_choice_ids;
        const auto at = std::ranges::find(ids, std::optional{*rule.category_id()});
        window->set_rule_editor_category_index(at == ids.end() ? 0 : static_cast<int>(at - ids.begin()));
    }
    window->set_rule_editor_frequency_index(static_cast<int>(rule.frequency()));
    window->set_rule_editor_start_date(text_of(format::format_date(rule.start_date())));
    window->set_rule_editor_end_date(rule.end_date() ? text_of(format::format_date(*rule.end_date())) : QString());
    view(*window).set_editor_open(true);
}

// With no candidate the index is -1, which the check refuses for a transfer.
void RuleEditor::rebuild_destination_choices(int account_index) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    page_->destinations = destination_candidates(page_->accounts, account_index);
    std::vector<QString> names;
    for (const auto& account : page_->destinations) names.push_back(text_of(account.name()));
    window->set_rule_editor_destination_index(page_->destinations.empty() ? -1 : 0);
    window->set_rule_destination_accounts(std::move(names));
}

void RuleEditor::rebuild_category_choices(int direction) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    PageState& state = *page_;
    const int index = window->get_rule_editor_category_index();
    // The chosen id is read before the list is replaced, since the index only has a meaning in the
    // old list. Index 0 or one out of range keeps nothing.
    const std::optional<EntityId> kept = index > 0 && static_cast<std::size_t>(index) < state.category_choice_ids.size()
                                             ? state.category_choice_ids[static_cast<std::size_t>(index)]
                                             : std::nullopt;
    const DataLanguage language = window->language();
    const bool expense = direction != static_cast<int>(common::EditorDirection::income);
    const auto items = common::category_choice_items(state.categories, expense, language);
    std::vector<QString> labels{text_of(common::no_category_label(language))};
    for (const auto& label : items.labels) labels.push_back(text_of(label));
    // Labels and ids both start with "no category", so the same index fits both lists.
    state.category_choice_ids.assign(1, std::nullopt);
    for (const auto& id : items.ids) state.category_choice_ids.emplace_back(id);
    int chosen = 0;
    if (kept) {
        const auto at = std::ranges::find(items.ids, *kept);
        // One is added for that first entry: a category at position 2 of the items gets index 3.
        // One missing from the new direction leaves 0.
        if (at != items.ids.end()) chosen = 1 + static_cast<int>(at - items.ids.begin());
    }
    window->set_rule_category_labels(std::move(labels));
    window->set_rule_category_items(common::category_choice_labels(state.categories, expense, language));
    window->set_rule_editor_category_index(chosen);
}

void RuleEditor::open_rule_from_transaction(const QString& account_id, int direction, const QString& amount,
                                            const QString& label, const QString& category_id,
                                            const QString& first_date) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Stored before the page is shown, because the load reads it. A prefill still waiting is
    // replaced.
    page_->prefill = Prefill{account_id.toStdString(), direction, amount, label, category_id.toStdString(), first_date};
    view(*window).set_editor_open(false);
    common::clear_held_line(*window, recurring_status);
    window->set_scheduled_payments_view(MainWindow::ScheduledPaymentsView::list);
    // Showing the page loads it; the load opens the editor from the prefill.
    refresh::show_page(*window, MainWindow::Page::scheduled_payments);
}

void RuleEditor::open_pending_prefill(MainWindow& window) const {
    if (!page_->prefill) return;
    // Taken out and cleared before the editor opens, so a later load does not open it again with
    // the same values.
    const Prefill prefill = std::move(*page_->prefill);
    page_->prefill.reset();
    // Sets the defaults first. What the prefill does not carry keeps them: payment, active,
    // monthly, no end date.
    open_new_editor(window);
    const auto account = std::ranges::find_if(
        page_->accounts, [&](const domain::Account& a) { return a.id().to_string() == prefill.account_id; });
    // An account that is not in the list gives way to the first one.
    window.set_recurring_editor_choice(
        account == page_->accounts.end() ? 0 : static_cast<int>(account - page_->accounts.begin()));
    rebuild_destination_choices(window.get_recurring_editor_choice());
    window.set_rule_editor_direction(prefill.direction > 0 ? 1 : 0);
    rebuild_category_choices(window.get_rule_editor_direction());
    int category = 0;
    // Starts at 1 because entry 0 holds no id and must not be dereferenced. An empty or unknown
    // category id leaves "no category".
    for (std::size_t i = 1; i < page_->category_choice_ids.size(); ++i) {
        if (!prefill.category_id.empty() && page_->category_choice_ids[i]->to_string() == prefill.category_id) {
            category = static_cast<int>(i);
        }
    }
    window.set_rule_editor_category_index(category);
    window.set_rule_editor_label(prefill.label);
    window.set_rule_editor_amount_text(prefill.amount);
    window.set_rule_editor_start_date(prefill.first_date);
}

}  // namespace quillmoor::app::controllers::recurring_controller
