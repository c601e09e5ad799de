#include "controllers/net_worth_controller.hpp"

#include <algorithm>
#include <utility>

#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "format.hpp"
#include "quillmoor/application/net_worth_service.hpp"

namespace quillmoor::app::controllers {

using namespace net_worth_controller;
using domain::CalendarDate;
using domain::EntityId;

namespace {

void set_owner_lists(MainWindow& window, const std::vector<domain::Person>& persons,
                     const std::vector<EntityId>& asset_owners, const std::vector<EntityId>& liability_owners) {
    window.set_asset_owner_choices(owner_choices(persons, asset_owners));
    window.set_liability_owner_choices(owner_choices(persons, liability_owners));
}

constexpr common::StatusLine net_worth_status{&MainWindow::get_net_worth_status_text,
                                              &MainWindow::set_net_worth_status_text};

// Whether the refusal `shown` of a dated amount (a stored asset's valuation, a debt's
// outstanding amount) is mended: its date reads, or its amount reads in `currency` (none where
// the item is no longer known).
bool dated_amount_mended(const QString& shown, const QString& date, std::string_view date_refusal,
                         const QString& amount, std::string_view amount_refusal, const domain::Currency* currency) {
    if (shown == text_of(date_refusal)) return date_of(date).has_value();
    return shown == text_of(amount_refusal) && currency != nullptr &&
           parse_required_amount(amount.toStdString(), *currency).has_value();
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

NetWorthController::NetWorthController(ControllerContext context, storage::Database database,
                                       std::function<CalendarDate()> today)
    : context_(std::move(context)), database_(std::move(database)), today_(std::move(today)) {}

void NetWorthController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const NetWorthController self = *this;
    // The editor's refusals belong to it: closing it takes them away, so they never come
    // back as the page's line above the tables.
    QObject::connect(window, &MainWindow::net_worth_editor_mode_changed, window, [window] {
        if (view(*window).editor_mode() == EditorMode::closed) window->set_net_worth_status_text(QString());
    });
    // A refusal stands beside the field it names: its text names it, or the handler that
    // refused names it right after.
    QObject::connect(window, &MainWindow::net_worth_status_text_changed, window, [window, state = state_] {
        common::forget_replaced_refusal(*window, net_worth_status, state->refusal);
        const bool named = state->refusal && state->refusal_field != EditorField::none;
        window->set_net_worth_refused_field(
            static_cast<int>(named ? state->refusal_field : refused_field(window->get_net_worth_status_text())));
    });
    // The value history is a dialog of the page: another page shown closes it, so it never
    // comes back over the net worth page the next time that page is shown.
    QObject::connect(window, &MainWindow::current_page_changed, window, [window] {
        if (window->get_current_page() != MainWindow::Page::net_worth) window->set_asset_history_open(false);
    });
    // The lines composed here, the page's and the loan editor's, follow a live change of
    // language.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self] {
        MainWindow* const here = self.context_.window_here();
        if (here == nullptr) return;
        self.show_loan_lines(*here);
        self.reword_page(*here);
        self.restate_refusal(*here);
    });
    // The debit account of a loan is in its currency: the choices follow a change of it, and
    // a refusal of the currency goes once it reads.
    QObject::connect(window, &MainWindow::liability_form_currency_changed, window, [self] {
        MainWindow* const here = self.context_.window_here();
        if (here == nullptr) return;
        self.offer_loan_accounts(*here, true);
        self.withdraw_mended_loan_refusal(*here);
        self.withdraw_mended_form_refusal(*here);
    });
    for (const auto changed :
         {&MainWindow::asset_form_currency_changed, &MainWindow::asset_form_acquisition_date_changed,
          &MainWindow::asset_form_acquisition_cost_changed, &MainWindow::asset_form_valuation_date_changed,
          &MainWindow::asset_form_current_value_changed, &MainWindow::loan_preview_amount_text_changed,
          &MainWindow::loan_form_date_b_changed, &MainWindow::loan_form_amount_a_changed,
          &MainWindow::loan_form_date_a_changed, &MainWindow::loan_form_duration_text_changed,
          &MainWindow::loan_form_amount_b_changed, &MainWindow::loan_form_payment_day_text_changed,
          &MainWindow::loan_form_rate_text_changed, &MainWindow::loan_preview_choice_a_changed,
          &MainWindow::outstanding_principal_date_changed, &MainWindow::outstanding_principal_amount_changed,
          &MainWindow::asset_valuation_date_changed, &MainWindow::asset_valuation_amount_changed}) {
        QObject::connect(window, changed, window, [self, window] { self.withdraw_mended_form_refusal(*window); });
    }
    window->on_load_net_worth([self] { self.load(); });
    window->on_open_net_worth_editor([self] { self.open_editor(); });
    view(*window).on_asset_owner_toggled([self](const QString& id) { self.toggle_owner(id, true); });
    view(*window).on_liability_owner_toggled([self](const QString& id) { self.toggle_owner(id, false); });
    window->on_create_asset([self](const QString& name, int kind, const QString& currency, const QString& acquired,
                                   const QString& cost, const QString& valued, const QString& value) {
        self.create_asset(name, kind, currency, acquired, cost, valued, value);
    });
    window->on_archive_asset([self](const QString& id) { self.archive_asset(id); });
    window->on_delete_asset([self](const QString& id) { self.delete_asset(id); });
    window->on_add_asset_valuation([self](const QString& id, const QString& date, const QString& value) {
        self.add_asset_valuation(id, date, value);
    });
    window->on_open_financial_asset([self](const QString& id) {
        // Opened by the user (not reopened by a reload): a reversal pressed there is a new one,
        // and the panel starts afresh on today, whatever was typed when it was last open.
        self.state_->reversed_movement.reset();
        self.state_->detail_asset.reset();
        self.open_financial_asset(id);
    });
    window->on_open_asset_history([self](const QString& id) { self.open_asset_history(id); });
    window->on_record_financial_asset_operation([self](const QString& id) { self.reverse_movement(id); });
    window->on_create_liability([self](const QString& name, int kind, const QString& currency, const QString& amount,
                                       const QString& start, int linked, const QString&, const QString&, const QString&,
                                       const QString&, const QString&, const QString&, const QString&, int,
                                       bool) { self.create_liability(name, kind, currency, amount, start, linked); });
    window->on_add_liability_valuation([self](const QString& id, const QString& date, const QString& amount) {
        self.add_liability_valuation(id, date, amount);
    });
    view(*window).on_archive_liability([self](const QString& id) { self.archive_liability(id); });
    window->on_delete_liability([self](const QString& id) { self.delete_liability(id); });
    window->on_mortgage_form_changed(
        [self](const QString& start, const QString& duration) { self.update_loan_end_date(start, duration); });
    window->on_load_mortgage([self](const QString& id) { self.load_mortgage(id); });
    window->on_save_simple_mortgage([self] { self.save_simple_mortgage(); });
    window->on_save_detailed_mortgage([self] { self.save_detailed_mortgage(); });
    window->on_preview_mortgage_plan([self] { self.preview_mortgage_plan(); });
    window->on_preview_amortization_schedule([self] { self.preview_amortization_schedule(); });
    window->on_create_detailed_mortgage([self] { self.create_detailed_mortgage(); });
    const QString today = text_of(format::format_date(today_()));
    loan_editor_view(*window).set_valuation_date(today);
    loan_editor_view(*window).set_start_date(today);
}

void NetWorthController::show_busy_here() const {
    if (MainWindow* const window = context_.window_here()) show_busy(*window);
}

void NetWorthController::show_status(std::string_view message) const {
    if (MainWindow* const window = context_.window_here()) refuse(*window, message);
}

void NetWorthController::refuse(MainWindow& window, std::function<std::string(DataLanguage)> wording,
                                EditorField field) const {
    State& state = *state_;
    state.refusal_field = field;
    common::show_held_refusal(window, net_worth_status, state.refusal, std::move(wording), state.editor_session);
    // The same text again, now under another field, changes no line.
    if (field != EditorField::none) window.set_net_worth_refused_field(static_cast<int>(field));
}

void NetWorthController::refuse(MainWindow& window, const application::ApplicationError& error,
                                std::string (*words)(const application::ApplicationError&, DataLanguage),
                                EditorField field) const {
    refuse(
        window, [error, words](DataLanguage language) { return words(error, language); }, field);
}

void NetWorthController::refuse(MainWindow& window, std::string_view text) const {
    refuse(window, [text = std::string(text)](DataLanguage) { return text; });
}

void NetWorthController::restate_refusal(MainWindow& window) const {
    const State& state = *state_;
    const bool open = view(window).editor_mode() != EditorMode::closed && state.refusal &&
                      state.refusal->opening == state.editor_session;
    common::restate_held_refusal(window, net_worth_status, state_->refusal, open);
}

void NetWorthController::after_own_write(MainWindow& window, refresh::Change change) const {
    state_->refusal.reset();
    refresh::after_change(window, change);
}

void NetWorthController::withdraw_mended_form_refusal(MainWindow& window) const {
    const QString shown = window.get_net_worth_status_text();
    if (shown.isEmpty()) return;
    bool mended = false;
    const EditorMode mode = view(window).editor_mode();
    if (mode == EditorMode::new_asset) {
        mended = asset_refusal_mended(shown, {.currency = window.get_asset_form_currency(),
                                              .acquisition_date = window.get_asset_form_acquisition_date(),
                                              .acquisition_cost = window.get_asset_form_acquisition_cost(),
                                              .valuation_date = window.get_asset_form_valuation_date(),
                                              .initial_value = window.get_asset_form_current_value()});
    } else if (mode == EditorMode::asset) {
        // A stored asset's valuation: its date, then its value in the asset's currency.
        const auto id = id_of(view(window).editor_asset_id());
        const domain::Asset* const asset = id ? cached_asset(*id) : nullptr;
        mended = dated_amount_mended(shown, window.get_asset_valuation_date(), asset_valuation_input_text,
                                     window.get_asset_valuation_amount(), invalid_valuation_value_text,
                                     asset != nullptr ? &asset->currency() : nullptr);
    } else if (mode == EditorMode::new_liability &&
               liability_kind_of_index(window.get_liability_form_kind_index()) != domain::LiabilityKind::Mortgage) {
        const LoanEditorView loan{window};
        mended = debt_refusal_mended(shown, {.currency = window.get_liability_form_currency(),
                                             .start_date = loan.start_date(),
                                             .initial_amount = loan.principal()});
    } else if (mode == EditorMode::liability && loan_editor_view(window).terms_loaded() &&
               !loan_editor_view(window).terms_detailed()) {
        // A refusal of the service about what a field holds (a date before the last valuation)
        // goes at the next press, not once the field merely reads.
        const auto field = static_cast<EditorField>(window.get_net_worth_refused_field());
        mended = (refused_field(shown) == EditorField::none || field == EditorField::account) &&
                 simple_field_reads(window, field);
    } else if (mode == EditorMode::liability && !loan_editor_view(window).terms_loaded()) {
        // The update of a debt's outstanding amount: its date, then its amount.
        const auto id = id_of(view(window).editor_liability_id());
        const domain::Liability* const liability = id ? cached_liability(*id) : nullptr;
        mended = dated_amount_mended(shown, window.get_outstanding_principal_date(), liability_valuation_input_text,
                                     window.get_outstanding_principal_amount(), invalid_outstanding_text,
                                     liability != nullptr ? &liability->currency() : nullptr);
    }
    if (mended) window.set_net_worth_status_text(QString());
}

const domain::Asset* NetWorthController::cached_asset(const EntityId& id) const {
    const auto found = std::ranges::find_if(state_->assets, [&](const auto& asset) { return asset.id() == id; });
    return found == state_->assets.end() ? nullptr : &*found;
}

const domain::Liability* NetWorthController::cached_liability(const EntityId& id) const {
    const auto found =
        std::ranges::find_if(state_->liabilities, [&](const auto& liability) { return liability.id() == id; });
    return found == state_->liabilities.end() ? nullptr : &*found;
}

void NetWorthController::reword_page(MainWindow& window) const {
    if (!state_->screen) return;
    auto rows = build_screen_rows(*state_->screen, window.get_main_currency().toStdString(), window.language());
    if (!rows) return;
    show_rows(window, std::move(*rows));
    publish_choices(window, state_->accounts);
}

void NetWorthController::load() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    if (state_->loading) {
        // The running load may have read before the change that asks for this one.
        state_->load_queued = true;
        return;
    }
    start_load();
}

void NetWorthController::start_load() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const std::uint64_t load = ++state_->latest_load;
    state_->loading = true;
    view(*window).set_page_loading(true);
    if (!state_->refusal) window->set_net_worth_status_text(QString());
    const std::string main_currency = window->get_main_currency().toStdString();
    const DataLanguage language = window->language();
    context_.runner->spawn([self = *this, load, main_currency, language] {
        auto screen = application::net_worth_service::screen(self.database_, self.today_());
        application::Result<ScreenRows> rows = screen ? build_screen_rows(*screen, main_currency, language)
                                                      : application::Result<ScreenRows>{std::unexpect, screen.error()};
        self.context_.post(
            [self, load, screen = std::move(screen), rows = std::move(rows)](MainWindow& window) mutable {
                State& state = *self.state_;
                if (load != state.latest_load) return;
                const NetWorthView page{window};
                state.loading = false;
                page.set_page_loading(false);
                if (!rows) {
                    window.set_net_worth_status_text(text_of(load_error_text(rows.error(), window.language())));
                } else {
                    state.screen = *screen;
                    state.persons = std::move(screen->persons);
                    state.assets = std::move(screen->assets);
                    state.liabilities = std::move(screen->liabilities);
                    // A selection is only kept while its person is still one of the rows shown.
                    state.asset_owners = still_persons(state.asset_owners, state.persons);
                    state.liability_owners = still_persons(state.liability_owners, state.persons);
                    show_rows(window, std::move(*rows));
                    self.publish_choices(window, std::move(screen->accounts));
                    set_owner_lists(window, state.persons, state.asset_owners, state.liability_owners);
                    if (!state.refusal) window.set_net_worth_status_text(QString());
                    // The open asset follows the reload; one that is gone closes the editor.
                    if (view(window).editor_mode() == EditorMode::asset && !page.editor_asset_id().isEmpty()) {
                        const auto shown = id_of(page.editor_asset_id());
                        if (shown && self.cached_asset(*shown) != nullptr) {
                            self.open_financial_asset(page.editor_asset_id());
                        } else {
                            close_editor_on(window, page.editor_asset_id(), true);
                        }
                    }
                    self.restate_refusal(window);
                }
                if (state.load_queued) {
                    state.load_queued = false;
                    self.start_load();
                }
            });
    });
}

void NetWorthController::open_editor() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    ++state_->editor_session;
    const QString today = text_of(format::format_date(today_()));
    const LoanEditorView loan{*window};
    window->set_net_worth_status_text(QString());
    view(*window).set_editor_asset_id(QString());
    view(*window).set_editor_liability_id(QString());
    view(*window).set_editor_item_blocked(false);
    state_->detail_asset.reset();
    state_->shown_movements.clear();
    window->set_amortization_schedule_open(false);
    // A new asset or liability starts from an empty form, as after a creation (the kind and
    // the currency stay): what was typed in an editor closed without saving stays behind.
    window->set_asset_form_name(QString());
    window->set_asset_form_acquisition_date(QString());
    window->set_asset_form_acquisition_cost(QString());
    window->set_asset_form_valuation_date(QString());
    window->set_asset_form_current_value(QString());
    state_->asset_owners.clear();
    state_->liability_owners.clear();
    window->set_asset_owner_choices(owner_choices(state_->persons, state_->asset_owners));
    window->set_liability_owner_choices(owner_choices(state_->persons, state_->liability_owners));
    loan.set_archived(false);
    loan.set_terms_loaded(false);
    loan.set_terms_detailed(false);
    loan.set_name(QString());
    loan.set_principal(QString());
    loan.set_start_date(today);
    loan.set_valuation_date(today);
    loan.set_outstanding(QString());
    loan.set_monthly_payment(QString());
    window->set_loan_form_rate_text(QString());
    loan.set_lender(QString());
    window->set_loan_form_duration_text(QStringLiteral("240"));
    window->set_loan_form_payment_day_text(QStringLiteral("5"));
    // The first account in the loan's currency, or none when it has none.
    loan.set_account_index(state_->loan_accounts.empty() ? -1 : 0);
    loan.set_linked_asset_index(0);
    loan.set_linked_payment(true);
    window->set_loan_status_index(0);
    // Nothing of a mortgage loaded before stays in the detailed form of a new one.
    loan.set_duration_unit(0);
    loan.set_first_installment_date(QString());
    loan.set_change_effective_date(QString());
    window->set_detailed_loan_insurance_kind(0);
    window->set_detailed_loan_insurance_value_text(QString());
    loan.set_insurance_schedule(QString());
    window->set_detailed_loan_first_period_kind(0);
    loan.set_interest_start_date(QString());
    loan.set_first_period_interest(QString());
    loan.set_advanced_open(false);
    state_->loan_lines = {};
    show_loan_lines(*window);
    loan.set_valuation_history(QString());
    window->set_loan_projection_valid(false);
    loan.set_terms_invalid(false);
    window->set_amortization_rows(std::vector<AmortizationData>{});
    // A preview still running belongs to the editor that was open, and so does a schedule
    // waiting for it: the forms stop waiting.
    ++state_->latest_projection;
    finish_schedule(*window, false);
    window->set_outstanding_principal_date(today);
    window->set_outstanding_principal_amount(QString());
    update_loan_end_date(today, QStringLiteral("240"));
}

void NetWorthController::toggle_owner(const QString& person_id, bool asset_form) const {
    const auto person = id_of(person_id);
    if (!person) return;
    State& state = *state_;
    const auto found = std::ranges::find_if(state.persons, [&](const auto& item) { return item.id() == *person; });
    // Only a person the form shows can become an owner.
    if (found == state.persons.end()) return;
    auto& selection = asset_form ? state.asset_owners : state.liability_owners;
    selection = toggled(std::move(selection), *person);
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const int row = static_cast<int>(found - state.persons.begin());
    const auto rows = owner_choices(state.persons, selection);
    RecordListModel* const model =
        asset_form ? window->get_asset_owner_choices() : window->get_liability_owner_choices();
    // In place, so the check box keeps the keyboard focus.
    if (model == nullptr || !update_model_row(*model, row, rows[static_cast<std::size_t>(row)])) {
        if (asset_form) {
            window->set_asset_owner_choices(rows);
        } else {
            window->set_liability_owner_choices(rows);
        }
    }
    // The refusal of a debt without an owner goes once one is ticked.
    if (!asset_form && !selection.empty() && window->get_net_worth_status_text() == text_of(liability_owner_text)) {
        window->set_net_worth_status_text(QString());
    }
}

}  // namespace quillmoor::app::controllers
