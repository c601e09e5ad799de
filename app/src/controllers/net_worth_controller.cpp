#include "controllers/net_worth_controller.hpp"

#include <memory>
#include <utility>

#include "controllers/net_worth_controller/editor_refusals.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "format.hpp"

namespace quillmoor::app::controllers {

using namespace net_worth_controller;
using domain::CalendarDate;

NetWorthController::NetWorthController(ControllerContext context, storage::Database database,
                                       std::function<CalendarDate()> today)
    : PagePart(std::move(context), std::move(database), std::move(today), std::make_shared<PageState>()) {}

void NetWorthController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const NetWorthController self = *this;
    // The editor's refusals belong to it: closing it takes them away, so they never come
    // back as the page's line above the tables.
    QObject::connect(window, &MainWindow::net_worth_editor_mode_changed, window, [window] {
        if (view(*window).editor_mode() != EditorMode::closed) return;
        common::forget_held_text(*window, net_worth_status);
        window->set_net_worth_status_text(QString());
    });
    // A refusal stands beside the field it is held with; any other line, at the footer. The
    // line written anew for another opening of the editor takes the refusals kept beside it.
    QObject::connect(window, &MainWindow::net_worth_status_text_changed, window, [window, state = state_] {
        common::drop_kept_refusals_of_other_openings(*window, net_worth_status, state->editor_session);
        window->set_net_worth_refused_field(
            static_cast<int>(common::held_field<EditorField>(*window, net_worth_status)));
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
        self.part<LoanEditor>().show_loan_lines(*here);
        self.part<PageLoad>().reword_page(*here);
    });
    // Of the loan's two dates that must keep their order, the one the user typed last.
    for (const auto changed : {&MainWindow::loan_form_date_a_changed, &MainWindow::loan_form_date_b_changed}) {
        QObject::connect(window, changed, window,
                         [state = state_] { state->loan_date_typed_last = EditorField::start_date; });
    }
    QObject::connect(window, &MainWindow::detailed_loan_date_text_a_changed, window,
                     [state = state_] { state->loan_date_typed_last = EditorField::first_installment; });
    // The debit account of a loan is in its currency: the choices follow a change of it, and
    // a refusal of the currency goes once it reads.
    QObject::connect(window, &MainWindow::liability_form_currency_changed, window, [self] {
        MainWindow* const here = self.context_.window_here();
        if (here == nullptr) return;
        self.part<LoanEditor>().offer_loan_accounts(*here, true);
        self.part<LoanEditor>().withdraw_mended_loan_refusal(*here);
        self.part<EditorForms>().withdraw_mended_form_refusal(*here);
    });
    for (const auto changed : {&MainWindow::asset_form_name_changed,
                               &MainWindow::loan_form_text_b_changed,
                               &MainWindow::loan_form_text_a_changed,
                               &MainWindow::asset_form_currency_changed,
                               &MainWindow::asset_form_acquisition_date_changed,
                               &MainWindow::asset_form_acquisition_cost_changed,
                               &MainWindow::asset_form_valuation_date_changed,
                               &MainWindow::asset_form_current_value_changed,
                               &MainWindow::loan_preview_amount_text_changed,
                               &MainWindow::loan_form_date_b_changed,
                               &MainWindow::loan_form_amount_a_changed,
                               &MainWindow::loan_form_date_a_changed,
                               &MainWindow::loan_form_duration_text_changed,
                               &MainWindow::loan_form_amount_b_changed,
                               &MainWindow::loan_form_payment_day_text_changed,
                               &MainWindow::loan_form_rate_text_changed,
                               &MainWindow::loan_preview_choice_a_changed,
                               &MainWindow::outstanding_principal_date_changed,
                               &MainWindow::outstanding_principal_amount_changed,
                               &MainWindow::asset_valuation_date_changed,
                               &MainWindow::asset_valuation_amount_changed}) {
        QObject::connect(window, changed, window,
                         [self, window] { self.part<EditorForms>().withdraw_mended_form_refusal(*window); });
    }
    QObject::connect(window, &MainWindow::detailed_loan_date_text_a_changed, window,
                     [self, window] { self.part<LoanEditor>().follow_first_installment(*window); });
    // A proposal hanging on another field is the user's once typed over; until then it follows
    // that field.
    QObject::connect(
        window, &MainWindow::detailed_loan_first_period_date_text_changed, window, [state = state_, window] {
            state->interest_start_proposal.field_changed(window->get_detailed_loan_first_period_date_text());
        });
    QObject::connect(window, &MainWindow::loan_form_duration_text_changed, window, [state = state_, window] {
        state->remaining_duration.field_changed(window->get_loan_form_duration_text());
    });
    for (const auto changed : {&MainWindow::detailed_loan_first_period_kind_changed,
                               &MainWindow::detailed_loan_first_period_date_text_changed,
                               &MainWindow::detailed_loan_first_period_amount_text_changed}) {
        QObject::connect(window, changed, window,
                         [self, window] { self.part<LoanEditor>().first_period_changed(*window); });
    }
    QObject::connect(window, &MainWindow::detailed_loan_insurance_text_b_changed, window, [state = state_, window] {
        state->insurance_schedule.field_changed(window->get_detailed_loan_insurance_text_b());
    });
    QObject::connect(window, &MainWindow::loan_form_date_b_changed, window,
                     [self, window] { self.part<LoanEditor>().follow_start_date(*window); });
    QObject::connect(window, &MainWindow::detailed_loan_date_text_b_changed, window,
                     [self, window] { self.part<LoanEditor>().follow_change_date(*window); });
    // The detailed form rechecks its rate with its projection; a stored loan's simple terms here.
    QObject::connect(window, &MainWindow::loan_form_rate_text_changed, window,
                     [self, window] { self.part<LoanEditor>().recheck_simple_terms(*window); });
    window->on_load_net_worth([self] { self.part<PageLoad>().load(); });
    window->on_open_net_worth_editor([self] { self.part<EditorForms>().open_editor(); });
    view(*window).on_asset_owner_toggled(
        [self](const QString& id) { self.part<EditorForms>().toggle_owner(id, true); });
    view(*window).on_liability_owner_toggled(
        [self](const QString& id) { self.part<EditorForms>().toggle_owner(id, false); });
    window->on_create_asset([self](const QString& name, int kind, const QString& currency, const QString& acquired,
                                   const QString& cost, const QString& valued, const QString& value) {
        self.part<AssetEditor>().create_asset(name, kind, currency, acquired, cost, valued, value);
    });
    window->on_archive_asset([self](const QString& id) { self.part<AssetEditor>().archive_asset(id); });
    window->on_delete_asset([self](const QString& id) { self.part<AssetEditor>().delete_asset(id); });
    window->on_add_asset_valuation([self](const QString& id, const QString& date, const QString& value) {
        self.part<AssetEditor>().add_asset_valuation(id, date, value);
    });
    window->on_open_financial_asset([self](const QString& id) {
        // Opened by the user (not reopened by a reload): a reversal pressed there is a new one,
        // and the panel starts afresh on today, whatever was typed when it was last open.
        self.state_->reversed_movement.reset();
        self.state_->detail_asset.reset();
        self.part<FinancialAssetDetail>().open_financial_asset(id);
    });
    window->on_open_asset_history([self](const QString& id) { self.part<AssetEditor>().open_asset_history(id); });
    window->on_record_financial_asset_operation(
        [self](const QString& id) { self.part<FinancialAssetDetail>().reverse_movement(id); });
    window->on_create_liability([self](const QString& name, int kind, const QString& currency, const QString& amount,
                                       const QString& start, int linked, const QString&, const QString&, const QString&,
                                       const QString&, const QString&, const QString&, const QString&, int, bool) {
        self.part<DebtEditor>().create_liability(name, kind, currency, amount, start, linked);
    });
    window->on_add_liability_valuation([self](const QString& id, const QString& date, const QString& amount) {
        self.part<DebtEditor>().add_liability_valuation(id, date, amount);
    });
    view(*window).on_archive_liability([self](const QString& id) { self.part<DebtEditor>().archive_liability(id); });
    window->on_delete_liability([self](const QString& id) { self.part<DebtEditor>().delete_liability(id); });
    window->on_mortgage_form_changed([self](const QString& start, const QString& duration) {
        self.part<LoanEditor>().update_loan_end_date(start, duration);
    });
    window->on_load_mortgage([self](const QString& id) { self.part<LoanEditor>().load_mortgage(id); });
    window->on_save_simple_mortgage([self] { self.part<LoanSaves>().save_simple_mortgage(); });
    window->on_save_detailed_mortgage([self] { self.part<LoanSaves>().save_detailed_mortgage(); });
    window->on_preview_mortgage_plan([self] { self.part<LoanProjection>().preview_mortgage_plan(); });
    window->on_preview_amortization_schedule([self] { self.part<LoanProjection>().preview_amortization_schedule(); });
    window->on_create_detailed_mortgage([self] { self.part<LoanSaves>().create_detailed_mortgage(); });
    const QString today = text_of(format::format_date(today_()));
    loan_editor_view(*window).set_valuation_date(today);
    loan_editor_view(*window).set_start_date(today);
}

}  // namespace quillmoor::app::controllers
