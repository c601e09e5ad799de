#include "controllers/recurring_controller.hpp"

#include <QtCore/QObject>

#include <algorithm>
#include <utility>

#include "controllers/common/category_choices.hpp"
#include "controllers/common/shared_labels.hpp"
#include "controllers/date_limit_text.hpp"
#include "controllers/error_message.hpp"
#include "controllers/recurring_controller/recurring_rows.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "controllers/recurring_controller/rule_editor_input.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "quillmoor/application/forecast_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::app::controllers {

namespace recurring_controller {

using Kind = application::ApplicationError::Kind;

std::string save_error_text(const application::ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    if (error.kind() == Kind::RecurringRuleManagedByMortgage) return std::string{mortgage_rule_text};
    if (const auto* domain_error = error.domain_error(); error.kind() == Kind::Domain && domain_error != nullptr) {
        switch (domain_error->kind()) {
        case domain::DomainError::Kind::RecurringCategoryKindMismatch: return std::string{category_kind_text};
        case domain::DomainError::Kind::InvalidRecurringDateRange: return std::string{end_before_start_text};
        default: break;
        }
    }
    return std::string{save_failed_text};
}

namespace {

std::string_view fixed_posting_error_text(const application::ApplicationError& error) {
    if (const auto shared = shared_save_failure_text(error)) return *shared;
    switch (error.kind()) {
    case Kind::DetailedMortgageConflict:
    case Kind::MortgagePaymentConflict:
    case Kind::MortgagePaymentHistoryConflict:
    case Kind::RecurringPostingChanged: return posting_changed_text;
    case Kind::RecurringOccurrenceNotDue: return "Cette échéance n'est pas encore échue ou n'existe plus.";
    case Kind::RecurringOccurrenceAlreadyPosted: return "Cette échéance est déjà comptabilisée.";
    case Kind::MortgagePaymentExceedsOutstanding:
        return "La mensualité dépasse le capital restant dû. La comptabilisation simplifiée est impossible.";
    case Kind::MortgageValuationHistoryConflict:
        return "Une valorisation existe à la date de l’échéance ou après. L’historique doit être vérifié avant de "
               "comptabiliser.";
    case Kind::MortgageOutstandingMismatch:
        return "Le capital du crédit ne correspond pas à sa dernière valorisation. Vérifiez l’historique du crédit.";
    case Kind::MortgageScheduleMismatch:
        return "Cette échéance appartient à une ancienne version du crédit. Vérifiez la mensualité actuelle.";
    case Kind::MortgageMonthAlreadyPosted: return "Une mensualité de ce crédit est déjà comptabilisée pour ce mois.";
    case Kind::RecurringTransactionReconciled: return posting_reconciled_text;
    default: return posting_failed_text;
    }
}

}  // namespace

std::string posting_error_text(const application::ApplicationError& error, DataLanguage language) {
    if (auto dated = date_limit_text(error, language)) return std::move(*dated);
    return std::string{fixed_posting_error_text(error)};
}

PostingRoute posting_route(const application::Result<void>& outcome) {
    if (outcome) return PostingRoute::done;
    switch (outcome.error().kind()) {
    case Kind::RecurringOccurrenceAlreadyPosted: return PostingRoute::done;
    case Kind::RecurringOccurrenceNotDue:
    case Kind::MortgagePaymentExceedsOutstanding:
    case Kind::MortgageValuationHistoryConflict:
    case Kind::MortgageOutstandingMismatch:
    case Kind::MortgageScheduleMismatch:
    case Kind::MortgageMonthAlreadyPosted:
    case Kind::EntryInReconciledPeriod:
    case Kind::EntryBeforeReconciledOpening:
    case Kind::RecurringTransactionReconciled: return PostingRoute::close_with;
    case Kind::DetailedMortgageConflict:
    case Kind::MortgagePaymentConflict:
    case Kind::MortgagePaymentHistoryConflict:
    case Kind::RecurringPostingChanged: return PostingRoute::show_again;
    default: return PostingRoute::stay_with;
    }
}

int horizon_days(int horizon_index) {
    switch (horizon_index) {
    case 1: return 60;
    case 2: return 90;
    default: return 30;
    }
}

namespace {

QString qtext(std::string_view text) { return text_of(text); }

DataLanguage language_of(const MainWindow& window) { return window.language(); }

template <typename Record>
int index_of_id(const std::vector<Record>& records, const domain::EntityId& id) {
    const auto found = std::ranges::find_if(records, [&](const Record& record) { return record.id() == id; });
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

const domain::Account* account_at(const State& state, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= state.accounts.size()) return nullptr;
    return &state.accounts[static_cast<std::size_t>(index)];
}

std::string money_text(const domain::Money& money) {
    return format::format_money(money.amount_minor, money.currency.code(), format::current_locale());
}

std::string absolute_money_text(const domain::Money& money) {
    const auto positive = money.amount_minor < 0 ? domain::Money::checked_neg(money) : money;
    return money_text(positive.value_or(money));
}

void reset_forecast_panel(MainWindow& window) {
    const auto totals = empty_forecast_totals(window.get_main_currency().toStdString());
    view(window).set_forecast_totals(qtext(totals.current), qtext(totals.inflows), qtext(totals.outflows),
                                     qtext(totals.projected));
    window.set_forecast_entries(std::vector<ForecastEntryData>{});
    window.set_forecast_state(false);
}

}  // namespace
}  // namespace recurring_controller

using namespace recurring_controller;
using application::Result;
using domain::CalendarDate;
using domain::EntityId;

RecurringController::RecurringController(ControllerContext context, storage::Database database,
                                         std::function<CalendarDate()> today)
    : context_(std::move(context)), database_(std::move(database)), today_(std::move(today)) {}

void RecurringController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const RecurringController self = *this;
    // The editor's refusals belong to it: closing it, by any button, takes them away, so
    // they never come back as the page's line above the tables.
    QObject::connect(window, &MainWindow::rule_editor_mode_changed, window, [window] {
        if (!view(*window).editor_open()) window->set_recurring_status_text(QString());
    });
    for (const auto changed :
         {&MainWindow::rule_editor_label_changed, &MainWindow::recurring_editor_choice_changed,
          &MainWindow::rule_editor_direction_changed, &MainWindow::rule_editor_amount_text_changed,
          &MainWindow::rule_editor_category_index_changed, &MainWindow::rule_editor_frequency_index_changed,
          &MainWindow::rule_editor_start_date_changed, &MainWindow::rule_editor_end_date_changed,
          &MainWindow::rule_editor_kind_changed, &MainWindow::rule_editor_destination_index_changed}) {
        QObject::connect(window, changed, window, [self] { self.withdraw_mended_refusal(); });
    }
    window->on_recurring_account_selected([self](int index) { self.rebuild_destination_choices(index); });
    window->on_load_recurring_rules([self] { self.load_rules(); });
    window->on_open_rule_from_transaction([self](const QString& account, int direction, const QString& amount,
                                                 const QString& label, const QString& category, const QString& date) {
        self.open_rule_from_transaction(account, direction, amount, label, category, date);
    });
    window->on_recurring_kind_selected([self](int direction) { self.rebuild_category_choices(direction); });
    window->on_refresh_forecast([self](int account, int horizon) { self.refresh_forecast(account, horizon); });
    window->on_new_recurring_rule([self] { self.new_rule(); });
    window->on_edit_recurring_rule([self](const QString& id) { self.edit_rule(id); });
    window->on_toggle_recurring_rule([self](const QString& id, bool active) { self.toggle_rule(id, active); });
    window->on_save_recurring_rule([self](const QString& label, int account, int direction, const QString& amount,
                                          int category, int frequency, const QString& start, const QString& end) {
        self.save_rule(label, account, direction, amount, category, frequency, start, end);
    });
    window->on_delete_recurring_rule([self](const QString& id) { self.delete_rule(id); });
    window->on_open_post_occurrence(
        [self](const QString& id, const QString& date) { self.open_post_occurrence(id, date); });
    window->on_post_occurrence([self](const QString& id, const QString& date) { self.post_occurrence(id, date); });
    // The rows' texts are built in the page's language: rebuild them from the last load.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self] {
        if (MainWindow* const here = self.context_.window_here()) {
            self.show_lists(*here);
            self.rebuild_category_choices(here->get_rule_editor_direction());
            self.apply_forecast(*here);
        }
    });
}

// ---- Loading the rules --------------------------------------------------------------

void RecurringController::load_rules() const {
    const std::uint64_t load = ++state_->loads;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->set_recurring_state(true);
    window->set_recurring_status_text(QString());
    const CalendarDate today = today_();
    context_.runner->spawn([self = *this, load, today] {
        auto loaded = application::recurring_service::rules_page(
            self.database_, today.add_days(-overdue_days).value_or(today), today.add_days(90).value_or(today));
        self.context_.post([self, load, loaded = std::move(loaded)](MainWindow& window) mutable {
            if (self.state_->loads != load) return;
            if (!loaded) {
                self.state_->prefill.reset();
                window.set_recurring_state(false);
                window.set_recurring_status_text(qtext(load_failed_text));
                return;
            }
            self.apply_rules(window, std::move(*loaded));
        });
    });
}

void RecurringController::apply_rules(MainWindow& window, application::recurring_service::RulesPage loaded) const {
    State& state = *state_;
    // The editor's and the forecast's choices stand for accounts, not positions: remember which ones.
    const domain::Account* forecast_chosen = account_at(state, view(window).forecast_account_index());
    const std::optional<EntityId> forecast_account =
        forecast_chosen ? std::optional{forecast_chosen->id()} : std::nullopt;
    const domain::Account* chosen = account_at(state, window.get_recurring_editor_choice());
    const std::optional<EntityId> chosen_account = chosen ? std::optional{chosen->id()} : std::nullopt;
    const int destination = window.get_rule_editor_destination_index();
    const std::optional<EntityId> chosen_destination =
        destination >= 0 && static_cast<std::size_t>(destination) < state.destinations.size()
            ? std::optional{state.destinations[static_cast<std::size_t>(destination)].id()}
            : std::nullopt;

    state.accounts = std::move(loaded.accounts);
    state.categories = std::move(loaded.categories);
    state.rules = std::move(loaded.rules);
    state.mortgage_rules = std::move(loaded.mortgage_rules);
    state.occurrences = std::move(loaded.occurrences);
    state.paid = std::move(loaded.paid);
    state.planned = std::move(loaded.planned);

    window.set_recurring_labels(common::account_choice_labels(state.accounts));
    rebuild_category_choices(window.get_rule_editor_direction());
    show_lists(window);
    window.set_recurring_state(false);
    window.set_recurring_status_text(state.pending_notice ? qtext(*state.pending_notice) : QString());
    state.pending_notice.reset();

    if (view(window).editor_open()) {
        const int account_index = chosen_account ? index_of_id(state.accounts, *chosen_account) : -1;
        window.set_recurring_editor_choice(std::max(account_index, 0));
        rebuild_destination_choices(window.get_recurring_editor_choice());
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
    }

    // The forecast stays on its account wherever it now sorts; an account gone leaves the
    // position, held within the new list.
    const int last = static_cast<int>(state.accounts.size()) - 1;
    const int kept = forecast_account ? index_of_id(state.accounts, *forecast_account) : -1;
    view(window).set_forecast_account_index(
        kept >= 0 ? kept : std::clamp(view(window).forecast_account_index(), 0, std::max(last, 0)));
    // A hidden page computes nothing: showing it loads it again, forecast included.
    if (window.get_current_page() == MainWindow::Page::scheduled_payments) {
        refresh_forecast(view(window).forecast_account_index(), view(window).forecast_horizon_index());
    }
    open_pending_prefill(window);
}

void RecurringController::show_lists(MainWindow& window) const {
    const State& state = *state_;
    const DataLanguage language = language_of(window);
    const NameMaps names = name_maps(state.accounts, state.categories, window.language());
    const CalendarDate today = today_();
    std::vector<RecurringRuleData> rules;
    for (auto& row : rule_rows(state.rules, names, today, language)) {
        rules.push_back(RecurringRuleData{qtext(row.account), qtext(row.amount), qtext(row.category),
                                          qtext(row.frequency), qtext(row.id), qtext(row.label), qtext(row.next_date),
                                          row.active});
    }
    std::vector<RecurringPaymentData> payments;
    for (auto& row : payment_rows(state.occurrences, state.paid, state.planned, names, today, language)) {
        payments.push_back(RecurringPaymentData{qtext(row.account), qtext(row.amount), qtext(row.category),
                                                qtext(row.date), qtext(row.date_iso), qtext(row.label),
                                                qtext(row.rule_id), qtext(row.status), row.due, row.paid});
    }
    window.set_recurring_rules(std::move(rules));
    window.set_recurring_upcoming(std::move(payments));
}

// ---- The editor's openings and choices ---------------------------------------------

void RecurringController::begin_opening(MainWindow& window, bool pays_loan) const {
    ++state_->editor_openings;
    state_->check_refusal.reset();
    window.set_recurring_status_text(QString());
    window.set_rule_editor_pays_loan(pays_loan);
}

void RecurringController::open_new_editor(MainWindow& window) const {
    begin_opening(window, false);
    window.set_rule_editor_id(QString());
    window.set_rule_editor_kind(0);
    view(window).set_rule_active(true);
    rebuild_destination_choices(0);
    window.set_rule_editor_label(QString());
    window.set_rule_editor_amount_text(QString());
    window.set_recurring_editor_choice(0);
    window.set_rule_editor_category_index(0);
    window.set_rule_editor_direction(0);
    rebuild_category_choices(0);
    window.set_rule_editor_frequency_index(1);
    window.set_rule_editor_start_date(qtext(format::format_date(today_())));
    window.set_rule_editor_end_date(QString());
    view(window).set_editor_open(true);
}

void RecurringController::new_rule() const {
    if (MainWindow* const window = context_.window_here()) open_new_editor(*window);
}

void RecurringController::edit_rule(const QString& rule_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    if (!id) return;
    const State& state = *state_;
    const auto found = std::ranges::find_if(state.rules, [&](const domain::RecurringRule& r) { return r.id() == *id; });
    if (found == state.rules.end()) return;
    const domain::RecurringRule rule = *found;
    begin_opening(*window, state.mortgage_rules.contains(rule.id()));
    window->set_rule_editor_id(qtext(rule.id().to_string()));
    window->set_rule_editor_label(qtext(rule.label()));
    window->set_recurring_editor_choice(std::max(index_of_id(state.accounts, rule.account_id()), 0));
    // The category is chosen below, once its kind's choices are offered.
    window->set_rule_editor_category_index(0);
    window->set_rule_editor_direction(rule.amount().amount_minor > 0 ? 1 : 0);
    rebuild_category_choices(window->get_rule_editor_direction());
    const auto& destination = rule.rule_kind().destination_account_id();
    window->set_rule_editor_kind(destination ? 1 : 0);
    view(*window).set_rule_active(rule.active());
    rebuild_destination_choices(window->get_recurring_editor_choice());
    if (destination) window->set_rule_editor_destination_index(index_of_id(state_->destinations, *destination));
    window->set_rule_editor_amount_text(qtext(format::format_amount_plain(
        rule.amount().amount_minor < 0 ? -rule.amount().amount_minor : rule.amount().amount_minor,
        rule.amount().currency.code())));
    if (rule.category_id()) {
        const auto& ids = state_->category_choice_ids;
        const auto at = std::ranges::find(ids, std::optional{*rule.category_id()});
        window->set_rule_editor_category_index(at == ids.end() ? 0 : static_cast<int>(at - ids.begin()));
    }
    window->set_rule_editor_frequency_index(static_cast<int>(rule.frequency()));
    window->set_rule_editor_start_date(qtext(format::format_date(rule.start_date())));
    window->set_rule_editor_end_date(rule.end_date() ? qtext(format::format_date(*rule.end_date())) : QString());
    view(*window).set_editor_open(true);
}

void RecurringController::rebuild_destination_choices(int account_index) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    state_->destinations = destination_candidates(state_->accounts, account_index);
    std::vector<QString> names;
    for (const auto& account : state_->destinations) names.push_back(qtext(account.name()));
    window->set_rule_editor_destination_index(state_->destinations.empty() ? -1 : 0);
    window->set_rule_destination_accounts(std::move(names));
}

void RecurringController::rebuild_category_choices(int direction) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    State& state = *state_;
    const int index = window->get_rule_editor_category_index();
    const std::optional<EntityId> kept = index > 0 && static_cast<std::size_t>(index) < state.category_choice_ids.size()
                                             ? state.category_choice_ids[static_cast<std::size_t>(index)]
                                             : std::nullopt;
    const DataLanguage language = window->language();
    const bool expense = direction != 1;
    const auto items = common::category_choice_items(state.categories, expense, language);
    std::vector<QString> labels{qtext(common::no_category_label(language))};
    for (const auto& label : items.labels) labels.push_back(qtext(label));
    state.category_choice_ids.assign(1, std::nullopt);
    for (const auto& id : items.ids) state.category_choice_ids.emplace_back(id);
    int chosen = 0;
    if (kept) {
        const auto at = std::ranges::find(items.ids, *kept);
        if (at != items.ids.end()) chosen = 1 + static_cast<int>(at - items.ids.begin());
    }
    window->set_rule_category_labels(std::move(labels));
    window->set_rule_category_items(common::category_choice_labels(state.categories, expense, language));
    window->set_rule_editor_category_index(chosen);
}

void RecurringController::open_rule_from_transaction(const QString& account_id, int direction, const QString& amount,
                                                     const QString& label, const QString& category_id,
                                                     const QString& first_date) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    state_->prefill =
        Prefill{account_id.toStdString(), direction, amount, label, category_id.toStdString(), first_date};
    view(*window).set_editor_open(false);
    window->set_recurring_status_text(QString());
    window->set_scheduled_payments_view(MainWindow::ScheduledPaymentsView::list);
    // Showing the page loads it; the load opens the editor from the prefill.
    refresh::show_page(*window, MainWindow::Page::scheduled_payments);
}

void RecurringController::open_pending_prefill(MainWindow& window) const {
    if (!state_->prefill) return;
    const Prefill prefill = std::move(*state_->prefill);
    state_->prefill.reset();
    open_new_editor(window);
    const auto account = std::ranges::find_if(
        state_->accounts, [&](const domain::Account& a) { return a.id().to_string() == prefill.account_id; });
    window.set_recurring_editor_choice(
        account == state_->accounts.end() ? 0 : static_cast<int>(account - state_->accounts.begin()));
    rebuild_destination_choices(window.get_recurring_editor_choice());
    window.set_rule_editor_direction(prefill.direction > 0 ? 1 : 0);
    rebuild_category_choices(window.get_rule_editor_direction());
    int category = 0;
    for (std::size_t i = 1; i < state_->category_choice_ids.size(); ++i) {
        if (!prefill.category_id.empty() && state_->category_choice_ids[i]->to_string() == prefill.category_id) {
            category = static_cast<int>(i);
        }
    }
    window.set_rule_editor_category_index(category);
    window.set_rule_editor_label(prefill.label);
    window.set_rule_editor_amount_text(prefill.amount);
    window.set_rule_editor_start_date(prefill.first_date);
}

// ---- Rule writes ----------------------------------------------------------------------

bool RecurringController::begin_write(MainWindow& window) const {
    if (state_->writing) return false;
    state_->writing = true;
    window.set_recurring_state(true);
    window.set_recurring_status_text(QString());
    return true;
}

std::expected<application::recurring_service::RuleEditorInput, std::string> RecurringController::check_editor(
    MainWindow& window, const RuleEditorValues& values) const {
    std::optional<CalendarDate> stored_start;
    for (const auto& rule : state_->rules) {
        if (rule.id().to_string() == values.rule_id) stored_start = rule.start_date();
    }
    return check_rule_editor(values, RuleEditorContext{state_->accounts, state_->category_choice_ids, stored_start,
                                                       today_(), language_of(window)});
}

// After an edit of the open editor: its check refusal goes once the check no longer finds
// that fault (the next press says what else is wrong, if anything).
void RecurringController::withdraw_mended_refusal() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || !state_->check_refusal) return;
    if (window->get_recurring_status_text() != *state_->check_refusal || !view(*window).editor_open()) {
        state_->check_refusal.reset();
        return;
    }
    const RuleEditorValues values{window->get_rule_editor_label().toStdString(),
                                  window->get_recurring_editor_choice(),
                                  window->get_rule_editor_direction(),
                                  window->get_rule_editor_amount_text().toStdString(),
                                  window->get_rule_editor_category_index(),
                                  window->get_rule_editor_frequency_index(),
                                  window->get_rule_editor_start_date().toStdString(),
                                  window->get_rule_editor_end_date().toStdString(),
                                  window->get_rule_editor_kind(),
                                  window->get_rule_editor_destination_index(),
                                  view(*window).rule_active(),
                                  window->get_rule_editor_id().toStdString()};
    const auto checked = check_editor(*window, values);
    if (checked || qtext(checked.error()) != *state_->check_refusal) {
        state_->check_refusal.reset();
        window->set_recurring_status_text(QString());
    }
}

void RecurringController::save_rule(const QString& label, int account_index, int direction, const QString& amount,
                                    int category_index, int frequency_index, const QString& start_date,
                                    const QString& end_date) const {
    MainWindow* const window = context_.window_here();
    // A closed editor saves nothing: the first click's result may have closed it.
    if (window == nullptr || state_->writing || !view(*window).editor_open()) return;
    const RuleEditorValues values{label.toStdString(),
                                  account_index,
                                  direction,
                                  amount.toStdString(),
                                  category_index,
                                  frequency_index,
                                  start_date.toStdString(),
                                  end_date.toStdString(),
                                  window->get_rule_editor_kind(),
                                  window->get_rule_editor_destination_index(),
                                  view(*window).rule_active(),
                                  window->get_rule_editor_id().toStdString()};
    const CalendarDate today = today_();
    auto input = check_editor(*window, values);
    if (!input) {
        state_->check_refusal = qtext(input.error());
        window->set_recurring_status_text(*state_->check_refusal);
        return;
    }
    state_->check_refusal.reset();
    if (!begin_write(*window)) return;
    const std::uint64_t opening = state_->editor_openings;
    context_.runner->spawn([self = *this, input = std::move(*input), today, opening] {
        namespace service = application::recurring_service;
        const bool transfer = input.destination_account_id.has_value();
        Result<domain::RecurringRule> saved =
            !input.rule_id ? (transfer ? service::create_transfer_rule(self.database_, input)
                                       : service::create_rule(self.database_, input))
                           : (transfer ? service::update_transfer_rule(self.database_, input, today)
                                       : service::update_rule(self.database_, input, today));
        self.context_.post([self, saved = std::move(saved), opening](MainWindow& window) {
            self.state_->writing = false;
            window.set_recurring_state(false);
            if (!saved) {
                // A refusal belongs to the opening it was pressed in, not to a rule opened since.
                if (self.state_->editor_openings == opening) {
                    window.set_recurring_status_text(qtext(save_error_text(saved.error(), language_of(window))));
                }
                return;
            }
            // A newer opening of the editor keeps what the user is typing there.
            if (self.state_->editor_openings == opening) {
                view(window).set_editor_open(false);
                window.set_rule_editor_id(QString());
            }
            refresh::after_change(window, refresh::Change::schedules);
        });
    });
}

void RecurringController::toggle_rule(const QString& rule_id, bool active) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    if (!id || !begin_write(*window)) return;
    context_.runner->spawn([self = *this, id = *id, active, today = today_()] {
        auto switched = application::recurring_service::set_rule_active(self.database_, id, active, today);
        self.context_.post([self, switched = std::move(switched)](MainWindow& window) {
            self.state_->writing = false;
            window.set_recurring_state(false);
            if (!switched) {
                window.set_recurring_status_text(qtext(save_failure_text(switched.error(), toggle_failed_text)));
                return;
            }
            refresh::after_change(window, refresh::Change::schedules);
        });
    });
}

void RecurringController::delete_rule(const QString& rule_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    if (!id || state_->deleted_rule == *id || !begin_write(*window)) return;
    const std::uint64_t opening = state_->editor_openings;
    context_.runner->spawn([self = *this, id = *id, today = today_(), opening] {
        auto removed = application::recurring_service::delete_rule(self.database_, id, today);
        self.context_.post([self, removed = std::move(removed), opening, id](MainWindow& window) {
            self.state_->writing = false;
            window.set_recurring_state(false);
            const bool same_opening = self.state_->editor_openings == opening;
            if (!removed) {
                if (same_opening) {
                    window.set_recurring_status_text(qtext(save_failure_text(removed.error(), delete_failed_text)));
                }
                return;
            }
            self.state_->deleted_rule = id;
            if (same_opening) {
                view(window).set_editor_open(false);
                window.set_rule_editor_id(QString());
            }
            // The loan's notice is about the rule this editor showed: another rule opened since
            // would show it as its own.
            if (same_opening && *removed == application::recurring_service::RuleRemovalOutcome::Deactivated) {
                self.state_->pending_notice = std::string{pick_language(mortgage_notice_texts, language_of(window))};
            }
            refresh::after_change(window, refresh::Change::schedules);
        });
    });
}

// ---- Posting an occurrence ------------------------------------------------------------

void RecurringController::open_post_occurrence(const QString& rule_id, const QString& date) const {
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    const auto day = CalendarDate::parse_iso(date.toStdString());
    if (!id || !day) return;
    open_preview(*id, *day, false);
}

void RecurringController::open_preview(const EntityId& rule_id, CalendarDate date, bool changed) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_post_dialog_state()) return;
    window->set_post_dialog_state(true);
    window->set_post_dialog_error(QString());
    window->set_recurring_status_text(QString());
    context_.runner->spawn([self = *this, rule_id, date, changed, today = today_()] {
        auto preview =
            application::recurring_posting_service::preview_occurrence(self.database_, {rule_id, date, today});
        self.context_.post([self, preview = std::move(preview), changed](MainWindow& window) {
            self.apply_preview(window, preview, changed);
        });
    });
}

void RecurringController::apply_preview(MainWindow& window, const Result<Preview>& outcome, bool changed) const {
    window.set_post_dialog_state(false);
    if (!outcome) {
        view(window).set_post_dialog_open(false);
        state_->pending_preview.reset();
        window.set_recurring_status_text(qtext(posting_error_text(outcome.error(), window.language())));
        return;
    }
    const domain::RecurringOccurrence& occurrence = outcome->occurrence;
    const NameMaps names = name_maps(state_->accounts, {}, window.language());
    const auto name = [&](const EntityId& id) {
        const auto found = names.accounts.find(id);
        return found == names.accounts.end() ? std::string{} : found->second;
    };
    const auto& destination = occurrence.rule_kind.destination_account_id();
    window.set_post_dialog_rule_id(qtext(occurrence.recurring_rule_id.to_string()));
    window.set_post_dialog_due_date_value(qtext(occurrence.occurrence_date.to_iso()));
    window.set_post_dialog_due_date(qtext(format::format_date(occurrence.occurrence_date)));
    window.set_post_dialog_label(qtext(common::shown_rule_label(occurrence.label, language_of(window))));
    view(window).set_post_account(
        qtext(name(occurrence.account_id) + (destination ? std::string{account_arrow} + name(*destination) : "")));
    window.set_post_dialog_amount(qtext(absolute_money_text(occurrence.amount)));
    const auto& mortgage = outcome->mortgage;
    window.set_post_dialog_kind_text(mortgage      ? QStringLiteral("Crédit immobilier")
                                     : destination ? QStringLiteral("Virement")
                                                   : QStringLiteral("Opération"));
    window.set_post_dialog_direction(destination ? 2 : occurrence.amount.amount_minor > 0 ? 1 : 0);
    window.set_post_dialog_is_loan_payment(mortgage.has_value());
    const bool split = mortgage && mortgage->installment;
    window.set_post_dialog_has_split(split);
    const QString none = qtext(no_date);
    if (split) {
        const auto& installment = *mortgage->installment;
        view(window).set_post_split(qtext(money_text(installment.principal)), qtext(money_text(installment.interest)),
                                    qtext(money_text(installment.insurance)));
    } else {
        view(window).set_post_split(none, none, none);
    }
    if (mortgage) {
        view(window).set_post_outstanding(qtext(money_text(mortgage->opening_principal)),
                                          qtext(money_text(mortgage->closing_principal)));
    } else {
        view(window).set_post_outstanding(none, none);
    }
    state_->pending_preview = *outcome;
    if (changed) window.set_post_dialog_error(qtext(posting_changed_text));
    view(window).set_post_dialog_open(true);
}

void RecurringController::post_occurrence(const QString& rule_id, const QString& date) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_post_dialog_state() || !view(*window).post_dialog_open()) return;
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    const auto day = CalendarDate::parse_iso(date.toStdString());
    if (!id || !day || !state_->pending_preview) return;
    const Preview shown = *state_->pending_preview;
    if (shown.occurrence.recurring_rule_id != *id || shown.occurrence.occurrence_date != *day) return;
    window->set_post_dialog_state(true);
    window->set_post_dialog_error(QString());
    context_.runner->spawn([self = *this, shown, today = today_()] {
        auto posted = application::recurring_posting_service::confirm_posting(self.database_, {shown, today});
        self.context_.post([self, posted = std::move(posted), shown](MainWindow& window) {
            self.apply_posting(window, posted, shown.occurrence.recurring_rule_id, shown.occurrence.occurrence_date);
        });
    });
}

void RecurringController::apply_posting(MainWindow& window, const Result<void>& outcome, const EntityId& rule_id,
                                        CalendarDate date) const {
    window.set_post_dialog_state(false);
    switch (posting_route(outcome)) {
    case PostingRoute::done:
        view(window).set_post_dialog_open(false);
        state_->pending_preview.reset();
        refresh::after_change(window, refresh::Change::ledger);
        return;
    case PostingRoute::close_with:
        view(window).set_post_dialog_open(false);
        state_->pending_preview.reset();
        window.set_recurring_status_text(qtext(posting_error_text(outcome.error(), window.language())));
        return;
    case PostingRoute::show_again: open_preview(rule_id, date, true); return;
    case PostingRoute::stay_with: window.set_post_dialog_error(qtext(posting_failed_text)); return;
    }
}

// ---- The forecast ----------------------------------------------------------------------

void RecurringController::refresh_forecast(int account_index, int horizon_index) const {
    const std::uint64_t request = ++state_->forecasts;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const domain::Account* account = account_at(*state_, std::max(account_index, 0));
    if (account == nullptr) {
        state_->forecast.reset();
        reset_forecast_panel(*window);
        return;
    }
    const CalendarDate today = today_();
    const auto end = today.add_days(horizon_days(horizon_index));
    if (!end) return;
    window->set_forecast_state(true);
    context_.runner->spawn([self = *this, request, account = account->id(), today, end = *end] {
        // From the oldest occurrence the payments list still offers: one due and not yet
        // posted is money still to go out (or come in), so it counts from today on.
        const CalendarDate first = today.add_days(-overdue_days).value_or(today);
        auto forecast = application::forecast_service::forecast_account(self.database_, {account, today, first, end});
        Result<ForecastTotals> totals =
            forecast ? forecast_totals(*forecast) : Result<ForecastTotals>{std::unexpect, forecast.error()};
        self.context_.post([self, request, forecast = std::move(forecast),
                            failed = totals ? std::nullopt : std::optional{totals.error()}](MainWindow& window) {
            State& state = *self.state_;
            if (state.forecasts != request) return;
            if (failed) {
                state.forecast.reset();
                window.set_forecast_state(false);
                window.set_forecast_entries(std::vector<ForecastEntryData>{});
                const QString none = qtext(no_date);
                view(window).set_forecast_totals(none, none, none, none);
                const QString message =
                    qtext(failed->kind() == Kind::AmbiguousForecast ? forecast_ambiguous_text : forecast_failed_text);
                state.forecast_message = message;
                window.set_recurring_status_text(message);
                return;
            }
            state.forecast = *forecast;
            // Clears the line only when it is this panel's own earlier failure.
            if (state.forecast_message && window.get_recurring_status_text() == *state.forecast_message) {
                window.set_recurring_status_text(QString());
            }
            state.forecast_message.reset();
            self.apply_forecast(window);
        });
    });
}

void RecurringController::apply_forecast(MainWindow& window) const {
    const auto& forecast = state_->forecast;
    if (!forecast) return;
    const auto totals = forecast_totals(*forecast);
    if (!totals) return;
    view(window).set_forecast_totals(qtext(totals->current), qtext(totals->inflows), qtext(totals->outflows),
                                     qtext(totals->projected));
    std::vector<ForecastEntryData> rows;
    for (auto& row : forecast_rows(forecast->entries, language_of(window))) {
        rows.push_back(ForecastEntryData{qtext(row.amount), qtext(row.balance_after), qtext(row.date), qtext(row.label),
                                         qtext(row.source)});
    }
    window.set_forecast_entries(std::move(rows));
    window.set_forecast_state(false);
}

}  // namespace quillmoor::app::controllers
