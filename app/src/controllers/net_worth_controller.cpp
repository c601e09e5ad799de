#include "controllers/net_worth_controller.hpp"

#include <algorithm>
#include <utility>

#include "controllers/error_message.hpp"
#include "controllers/net_worth_controller/controller_support.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/net_worth_service.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::app::controllers {

using namespace net_worth_controller;
using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;

namespace {

void set_owner_lists(MainWindow& window, const std::vector<domain::Person>& persons,
                     const std::vector<EntityId>& asset_owners, const std::vector<EntityId>& liability_owners) {
    window.set_asset_owner_choices(owner_choices(persons, asset_owners));
    window.set_liability_owner_choices(owner_choices(persons, liability_owners));
}

struct Detail {
    std::vector<ValuationData> valuations;
    bool financial = false;
    std::vector<MovementData> movements;
    QString tracked_text;
    QString latest_text;
};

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
    // The debit account of a loan is in its currency: the choices follow a change of it.
    QObject::connect(window, &MainWindow::liability_form_currency_changed, window, [self] {
        if (MainWindow* const here = self.context_.window_here()) self.offer_loan_accounts(*here, true);
    });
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
    const QString today = QString::fromStdString(format::format_date(today_()));
    loan_editor_view(*window).set_valuation_date(today);
    loan_editor_view(*window).set_start_date(today);
}

void NetWorthController::show_busy_here() const {
    if (MainWindow* const window = context_.window_here()) show_busy(*window);
}

void NetWorthController::show_status(std::string_view message) const {
    if (MainWindow* const window = context_.window_here()) window->set_net_worth_status_text(text_of(message));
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
    window->set_net_worth_status_text(QString());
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
                    state.persons = std::move(screen->persons);
                    state.assets = std::move(screen->assets);
                    state.liabilities = std::move(screen->liabilities);
                    // A selection is only kept while its person is still one of the rows shown.
                    state.asset_owners = still_persons(state.asset_owners, state.persons);
                    state.liability_owners = still_persons(state.liability_owners, state.persons);
                    page.set_summaries(std::move(rows->summaries));
                    page.set_chart_cards(std::move(rows->cards));
                    page.set_top_assets(std::move(rows->top_assets));
                    page.set_top_liabilities(std::move(rows->top_liabilities));
                    page.set_loans(std::move(rows->loans));
                    page.set_primary_currency(rows->primary_currency);
                    window.set_net_worth_assets(std::move(rows->assets));
                    window.set_net_worth_liabilities(std::move(rows->liabilities));
                    self.publish_choices(window, std::move(screen->accounts));
                    set_owner_lists(window, state.persons, state.asset_owners, state.liability_owners);
                    window.set_net_worth_status_text(QString());
                    // The open asset follows the reload; one that is gone closes the editor.
                    if (view(window).editor_mode() == EditorMode::asset && !page.editor_asset_id().isEmpty()) {
                        const auto shown = id_of(page.editor_asset_id());
                        if (shown && self.cached_asset(*shown) != nullptr) {
                            self.open_financial_asset(page.editor_asset_id());
                        } else {
                            close_editor_on(window, page.editor_asset_id(), true);
                        }
                    }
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
    const QString today = QString::fromStdString(format::format_date(today_()));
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
    loan.set_previous_terms(QString());
    loan.set_terms_history(QString());
    loan.set_valuation_history(QString());
    loan.set_counted_installments(QString());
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
}

void NetWorthController::create_asset(const QString& name, int kind_index, const QString& currency_code,
                                      const QString& acquisition_date, const QString& acquisition_cost,
                                      const QString& valuation_date, const QString& initial_value) const {
    State& state = *state_;
    if (state.creating_asset || state.created_in_session == state.editor_session) return;
    auto currency = domain::Currency::parse(currency_code.trimmed().toStdString());
    if (!currency) return show_status(invalid_currency_text);
    std::optional<CalendarDate> acquired;
    if (!acquisition_date.trimmed().isEmpty()) {
        acquired = date_of(acquisition_date);
        if (!acquired) return show_status(invalid_acquisition_date_text);
    }
    const auto cost = parse_optional_amount(acquisition_cost.toStdString(), *currency);
    if (!cost.valid) return show_status(invalid_acquisition_cost_text);
    std::optional<CalendarDate> valued;
    std::optional<domain::Money> value;
    if (!valuation_date.trimmed().isEmpty() || !initial_value.trimmed().isEmpty()) {
        valued = date_of(valuation_date);
        if (!valued) return show_status(invalid_valuation_date_text);
        value = parse_required_amount(initial_value.toStdString(), *currency);
        if (!value) return show_status(invalid_initial_value_text);
    }
    application::asset_service::NewAsset request{.name = name.toStdString(),
                                                 .kind = asset_kind_of_index(kind_index),
                                                 .currency = *currency,
                                                 .acquisition_date = acquired,
                                                 .acquisition_cost = cost.amount,
                                                 .valuation_date = valued,
                                                 .initial_value = value,
                                                 .owners = state.asset_owners};
    state.creating_asset = true;
    show_busy_here();
    const std::uint64_t session = state.editor_session;
    context_.runner->spawn([self = *this, request = std::move(request), session] {
        auto created = application::asset_service::create_asset(self.database_, request);
        self.context_.post([self, failure = failure_of(created), session](MainWindow& window) {
            State& state = *self.state_;
            state.creating_asset = false;
            self.show_busy(window);
            if (failure) {
                window.set_net_worth_status_text(text_of(save_failure_text(*failure, create_asset_failed_text)));
                return;
            }
            state.created_in_session = session;
            state.asset_owners.clear();
            window.set_asset_owner_choices(owner_choices(state.persons, state.asset_owners));
            window.set_asset_form_name(QString());
            window.set_asset_form_acquisition_date(QString());
            window.set_asset_form_acquisition_cost(QString());
            window.set_asset_form_valuation_date(QString());
            window.set_asset_form_current_value(QString());
            if (session == state.editor_session && view(window).editor_mode() == EditorMode::new_asset) {
                view(window).set_editor_mode(EditorMode::closed);
            }
            refresh::after_change(window, refresh::Change::net_worth);
        });
    });
}

void NetWorthController::archive_asset(const QString& asset_id) const {
    const auto id = id_of(asset_id);
    if (!id || state_->archiving_asset || state_->archived_asset == *id) return;
    state_->archiving_asset = true;
    show_busy_here();
    const std::uint64_t session = state_->editor_session;
    context_.runner->spawn([self = *this, id = *id, session] {
        auto archived = application::asset_service::archive_asset(self.database_, id);
        self.context_.post([self, failure = failure_of(archived), id, session](MainWindow& window) {
            State& state = *self.state_;
            state.archiving_asset = false;
            self.show_busy(window);
            if (failure) {
                window.set_net_worth_status_text(text_of(save_failure_text(*failure, archive_asset_failed_text)));
                return;
            }
            state.archived_asset = id;
            // An archived asset takes no more valuations: its editor closes.
            if (session == state.editor_session) close_editor_on(window, id_text(id), true);
            refresh::after_change(window, refresh::Change::net_worth);
        });
    });
}

void NetWorthController::delete_asset(const QString& asset_id) const {
    const auto id = id_of(asset_id);
    if (!id || state_->deleting_asset || state_->deleted_asset == *id) return;
    state_->deleting_asset = true;
    show_busy_here();
    context_.runner->spawn([self = *this, id = *id] {
        auto deleted = application::asset_service::delete_asset(self.database_, id);
        const std::optional<ApplicationError> error = failure_of(deleted);
        self.context_.post([self, error, id](MainWindow& window) {
            State& state = *self.state_;
            state.deleting_asset = false;
            self.show_busy(window);
            if (error) {
                window.set_net_worth_status_text(text_of(error->kind() == ApplicationError::Kind::AssetInUse
                                                             ? asset_in_use_text
                                                             : save_failure_text(*error, delete_asset_failed_text)));
                return;
            }
            state.deleted_asset = id;
            // Whatever the editor shows now, it no longer shows this asset.
            close_editor_on(window, id_text(id), true);
            refresh::after_change(window, refresh::Change::net_worth);
        });
    });
}

void NetWorthController::add_asset_valuation(const QString& asset_id, const QString& date, const QString& value) const {
    State& state = *state_;
    if (state.valuing_asset) return;
    // The value the last valuation emptied, not typed again: the same press once more.
    if (state.asset_valued_in_session == state.editor_session && value.trimmed().isEmpty()) return;
    const auto id = id_of(asset_id);
    const auto day = date_of(date);
    if (!id || !day) return show_status(asset_valuation_input_text);
    const domain::Asset* const asset = cached_asset(*id);
    if (asset == nullptr) return show_status(asset_not_found_text);
    const auto amount = parse_required_amount(value.toStdString(), asset->currency());
    if (!amount) return show_status(invalid_valuation_value_text);
    state.valuing_asset = true;
    state.asset_valued_in_session.reset();
    show_busy_here();
    const std::uint64_t session = state.editor_session;
    context_.runner->spawn([self = *this, id = *id, day = *day, amount = *amount, session] {
        auto added = application::asset_service::add_valuation(self.database_, id, day, amount);
        const std::optional<ApplicationError> error = failure_of(added);
        self.context_.post([self, error, session](MainWindow& window) {
            self.state_->valuing_asset = false;
            self.show_busy(window);
            if (error) {
                window.set_net_worth_status_text(text_of(asset_valuation_error_text(*error, window.language())));
                return;
            }
            self.state_->asset_valued_in_session = session;
            window.set_asset_valuation_amount(QString());
            refresh::after_change(window, refresh::Change::net_worth);
        });
    });
}

void NetWorthController::open_financial_asset(const QString& asset_id) const {
    const auto id = id_of(asset_id);
    if (!id) return;
    const domain::Asset* const cached = cached_asset(*id);
    MainWindow* const window = context_.window_here();
    if (cached == nullptr || window == nullptr) return;
    State& state = *state_;
    const std::uint64_t detail = ++state.latest_detail;
    if (state.detail_asset != *id) {
        // Another asset: nothing of the previous one stays under its title.
        state.detail_asset = *id;
        state.shown_movements.clear();
        ++state.editor_session;
        view(*window).set_editor_item_blocked(false);
        window->set_asset_valuations(std::vector<ValuationData>{});
        window->set_financial_asset_movements(std::vector<MovementData>{});
        window->set_financial_asset_tracked_value_text(QString());
        window->set_financial_asset_last_valuation_text(QString());
        window->set_asset_valuation_date(QString::fromStdString(format::format_date(today_())));
        window->set_asset_valuation_amount(QString());
        window->set_net_worth_status_text(QString());
    }
    view(*window).set_editor_asset_id(id_text(*id));
    view(*window).set_editor_item_name(QString::fromStdString(cached->name()));
    view(*window).set_editor_item_is_mortgage(false);
    view(*window).set_asset_is_financial(cached->kind() == domain::AssetKind::FinancialAsset);
    view(*window).set_editor_mode(EditorMode::asset);
    const DataLanguage language = window->language();
    context_.runner->spawn([self = *this, asset = *cached, accounts = state.accounts, detail, language] {
        namespace fas = application::financial_asset_service;
        const CalendarDate today = self.today_();
        application::Result<Detail> result = [&]() -> application::Result<Detail> {
            Detail shown;
            if (asset.kind() != domain::AssetKind::FinancialAsset) {
                auto valuations = application::asset_service::list_valuations(self.database_, asset.id());
                if (!valuations) return std::unexpected(std::move(valuations.error()));
                shown.valuations = valuation_rows(*valuations);
                return shown;
            }
            auto loaded = fas::movement_detail(self.database_, asset.household_id(), asset.id(), today);
            if (!loaded) return std::unexpected(std::move(loaded.error()));
            shown.financial = true;
            shown.valuations = valuation_rows(loaded->events);
            shown.movements = movement_rows(loaded->movements, accounts, language);
            shown.tracked_text = loaded->tracked_value
                                     ? QString::fromStdString(format::format_money(
                                           loaded->tracked_value->amount_minor, loaded->tracked_value->currency.code(),
                                           format::current_locale()))
                                     : QStringLiteral("—");
            shown.latest_text = latest_valuation_text(loaded->events, today);
            return shown;
        }();
        self.context_.post([self, result = std::move(result), detail, id = id_text(asset.id())](MainWindow& window) {
            if (detail != self.state_->latest_detail || view(window).editor_asset_id() != id) return;
            if (!result) {
                window.set_net_worth_status_text(text_of(detail_failed_text));
                return;
            }
            self.state_->shown_movements.clear();
            for (const auto& row : result->movements) self.state_->shown_movements.push_back(row.id);
            window.set_asset_valuations(result->valuations);
            view(window).set_asset_is_financial(result->financial);
            window.set_financial_asset_movements(result->movements);
            // Its movements keep a fund in the data file: the delete question says so beforehand.
            view(window).set_editor_item_blocked(!result->movements.empty());
            window.set_financial_asset_tracked_value_text(result->tracked_text);
            window.set_financial_asset_last_valuation_text(result->latest_text);
        });
    });
}

void NetWorthController::open_asset_history(const QString& asset_id) const {
    const auto id = id_of(asset_id);
    if (!id) return;
    const domain::Asset* const asset = cached_asset(*id);
    MainWindow* const window = context_.window_here();
    if (asset == nullptr || window == nullptr) return;
    const std::uint64_t history = ++state_->latest_history;
    window->set_asset_history_open(true);
    view(*window).set_history_loading(true);
    window->set_asset_history_status_text(QString());
    // The badge of a previous, partial history must not show over this one while it loads.
    view(*window).set_history_partial(false);
    window->set_asset_history_point_count(0);
    window->set_asset_history_asset_name(QString::fromStdString(asset->name()));
    window->set_asset_history_kind_label(text_of(asset_kind_label(asset->kind(), window->language())));
    window->set_asset_history_is_financial(asset->kind() == domain::AssetKind::FinancialAsset);
    view(*window).set_history_currency(QString::fromStdString(asset->currency().code()));
    context_.runner->spawn([self = *this, id = *id, history] {
        auto loaded = application::net_worth_service::asset_history(self.database_, id, self.today_());
        std::optional<AssetHistoryView> view;
        if (loaded) view = asset_history_view(*loaded);
        self.context_.post([self, view = std::move(view), history](MainWindow& window) {
            if (history != self.state_->latest_history || !window.get_asset_history_open()) return;
            const NetWorthView page{window};
            page.set_history_loading(false);
            if (!view) {
                window.set_asset_history_status_text(text_of(history_failed_text));
                return;
            }
            page.set_history_partial(view->partial);
            window.set_asset_history_point_count(view->point_count);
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

void NetWorthController::reverse_movement(const QString& movement_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto asset_id = id_of(view(*window).editor_asset_id());
    const auto movement = id_of(movement_id);
    if (!asset_id || !movement) return;
    const domain::Asset* const asset = cached_asset(*asset_id);
    if (asset == nullptr) return;
    State& state = *state_;
    // Only a movement the open asset's panel lists: a confirmation left over from another
    // asset must not reverse that asset's movement.
    if (state.detail_asset != *asset_id ||
        std::ranges::find(state.shown_movements, id_text(*movement)) == state.shown_movements.end()) {
        return;
    }
    // The same key would answer a second request with the first one's movement; one at a time is enough.
    if (std::ranges::find(state.reversing, *movement) != state.reversing.end()) return;
    if (state.reversed_movement == *movement) return;
    state.reversing.push_back(*movement);
    const EntityId key = reversal_operation_key(state.reversal_keys, *movement);
    context_.runner->spawn(
        [self = *this, household = asset->household_id(), asset = *asset_id, movement = *movement, key] {
            auto reversed =
                application::financial_asset_service::reverse_movement(self.database_, household, asset, movement, key);
            const std::optional<ApplicationError> error = failure_of(reversed);
            self.context_.post([self, error, movement](MainWindow& window) {
                State& state = *self.state_;
                std::erase(state.reversing, movement);
                if (error) {
                    window.set_net_worth_status_text(text_of(reversal_error_text(*error, window.language())));
                    return;
                }
                state.reversal_keys.erase(movement);
                state.reversed_movement = movement;
                // A reversal is a posted transfer on an account: every ledger figure moves, the asset's included.
                refresh::after_change(window, refresh::Change::ledger);
            });
        });
}

void NetWorthController::create_liability(const QString& name, int kind_index, const QString& currency_code,
                                          const QString& initial_amount, const QString& start_date,
                                          int linked_asset_index) const {
    State& state = *state_;
    MainWindow* const window = context_.window_here();
    if (window == nullptr || state.liability_write || state.mortgage_loading) return;
    if (state.created_in_session == state.editor_session) return;
    // A mortgage is stored with the terms of the detailed loan form, the ones its preview
    // showed; the simple fields this callback also carries would drop the unit of the
    // duration, the insurance and the first period.
    if (liability_kind_of_index(kind_index) == domain::LiabilityKind::Mortgage) return create_detailed_mortgage();
    auto currency = domain::Currency::parse(currency_code.trimmed().toStdString());
    if (!currency) return show_status(invalid_currency_text);
    std::optional<CalendarDate> start;
    if (!start_date.trimmed().isEmpty()) {
        start = date_of(start_date);
        if (!start) return show_status(invalid_start_date_text);
    }
    const auto amount = parse_optional_amount(initial_amount.toStdString(), *currency);
    if (!amount.valid || (amount.amount && amount.amount->amount_minor == 0)) {
        return show_status(invalid_initial_amount_text);
    }
    // Only an entry of the list the form shows can be the linked asset.
    const auto linked = linked_choice(state.linked_choices, linked_asset_index);
    if (!linked) return show_status(create_liability_failed_text);
    application::liability_service::NewLiability request{.name = name.toStdString(),
                                                         .kind = liability_kind_of_index(kind_index),
                                                         .currency = *currency,
                                                         .original_amount = amount.amount,
                                                         .start_date = start,
                                                         .linked_asset_id = *linked,
                                                         .owners = state.liability_owners};
    state.liability_write = true;
    show_busy(*window);
    const std::uint64_t session = state.editor_session;
    context_.runner->spawn([self = *this, request = std::move(request), session] {
        auto created = application::liability_service::create_liability(self.database_, request);
        std::optional<QString> id;
        if (created) id = id_text(created->id());
        self.context_.post([self, id, failure = failure_of(created), session](MainWindow& window) {
            State& state = *self.state_;
            state.liability_write = false;
            self.show_busy(window);
            if (failure) {
                window.set_net_worth_status_text(text_of(save_failure_text(*failure, create_liability_failed_text)));
                return;
            }
            state.created_in_session = session;
            state.liability_owners.clear();
            window.set_liability_owner_choices(owner_choices(state.persons, state.liability_owners));
            loan_editor_view(window).set_name(QString());
            loan_editor_view(window).set_principal(QString());
            loan_editor_view(window).set_start_date(QString());
            refresh::after_change(window, refresh::Change::net_worth);
            if (session == state.editor_session && view(window).editor_mode() == EditorMode::new_liability) {
                view(window).set_editor_liability_id(*id);
                view(window).set_editor_mode(EditorMode::closed);
                self.load_mortgage(*id);
            }
        });
    });
}

void NetWorthController::add_liability_valuation(const QString& liability_id, const QString& date,
                                                 const QString& amount) const {
    State& state = *state_;
    if (state.valuing_liability) return;
    if (state.liability_valued_in_session == state.editor_session && amount.trimmed().isEmpty()) return;
    const auto id = id_of(liability_id);
    const auto day = date_of(date);
    if (!id || !day) return show_status(liability_valuation_input_text);
    const domain::Liability* const liability = cached_liability(*id);
    if (liability == nullptr) return show_status(liability_not_found_text);
    const auto outstanding = parse_required_amount(amount.toStdString(), liability->currency());
    if (!outstanding) return show_status(invalid_outstanding_text);
    state.valuing_liability = true;
    state.liability_valued_in_session.reset();
    show_busy_here();
    const std::uint64_t session = state.editor_session;
    context_.runner->spawn([self = *this, id = *id, day = *day, outstanding = *outstanding, session] {
        auto added = application::liability_service::add_valuation(self.database_, id, day, outstanding);
        self.context_.post([self, failure = failure_of(added), id, session](MainWindow& window) {
            State& state = *self.state_;
            state.valuing_liability = false;
            self.show_busy(window);
            if (failure) {
                window.set_net_worth_status_text(text_of(save_failure_text(*failure, add_valuation_failed_text)));
                return;
            }
            state.liability_valued_in_session = session;
            refresh::after_change(window, refresh::Change::net_worth);
            // The editor shows the new valuation only while it still shows this liability.
            if (session == state.editor_session && view(window).editor_liability_id() == id_text(id)) {
                window.set_outstanding_principal_amount(QString());
                self.load_mortgage(id_text(id));
            }
        });
    });
}

void NetWorthController::archive_liability(const QString& liability_id) const {
    const auto id = id_of(liability_id);
    MainWindow* const window = context_.window_here();
    if (!id || window == nullptr || state_->liability_write || state_->mortgage_loading) return;
    if (state_->archived_liability == *id) return;
    state_->liability_write = true;
    show_busy(*window);
    const std::uint64_t session = state_->editor_session;
    context_.runner->spawn([self = *this, id = *id, session] {
        auto archived = application::liability_service::archive_liability(self.database_, id, self.today_());
        const std::optional<ApplicationError> error = failure_of(archived);
        self.context_.post([self, error, id, session](MainWindow& window) {
            if (!error) self.state_->archived_liability = id;
            if (!error && session == self.state_->editor_session) close_editor_on(window, id_text(id), false);
            // An archived mortgage's monthly payment ends with it: the reload covers the schedules.
            self.finish_mortgage_write(window, error, std::nullopt, session);
        });
    });
}

void NetWorthController::delete_liability(const QString& liability_id) const {
    const auto id = id_of(liability_id);
    MainWindow* const window = context_.window_here();
    if (!id || window == nullptr || state_->liability_write || state_->mortgage_loading) return;
    if (state_->deleted_liability == *id) return;
    state_->liability_write = true;
    show_busy(*window);
    context_.runner->spawn([self = *this, id = *id] {
        auto deleted = application::liability_service::delete_liability(self.database_, id, self.today_());
        self.context_.post([self, failure = failure_of(deleted), mortgage = deleted.value_or(false),
                            id](MainWindow& window) {
            self.state_->liability_write = false;
            self.show_busy(window);
            if (failure) {
                window.set_net_worth_status_text(text_of(save_failure_text(*failure, delete_liability_failed_text)));
                return;
            }
            self.state_->deleted_liability = id;
            close_editor_on(window, id_text(id), false);
            if (mortgage) refresh::after_change(window, refresh::Change::schedules);
            refresh::after_change(window, refresh::Change::net_worth);
        });
    });
}

void NetWorthController::update_loan_end_date(const QString& start_date, const QString& duration) const {
    QString text;
    const auto start = date_of(start_date);
    const auto months = parse_count(duration.toStdString(), 65535);
    if (start && months && *months >= 1 && *months <= domain::max_mortgage_duration_months) {
        if (const auto end = start->add_months(*months)) text = QString::fromStdString(format::format_date(*end));
    }
    if (MainWindow* const window = context_.window_here()) loan_editor_view(*window).set_expected_end(text);
}

}  // namespace quillmoor::app::controllers
