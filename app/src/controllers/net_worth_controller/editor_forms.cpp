#include "controllers/net_worth_controller/editor_forms.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_editor.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_plan_dates.hpp"
#include "controllers/net_worth_controller/loan_projection.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "format.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

void EditorForms::open_editor() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    ++state_->editor_session;
    const domain::CalendarDate today_date = today_();
    const QString today = text_of(format::format_date(today_date));
    const LoanEditorView loan{*window};
    window->set_net_worth_status_text(QString());
    view(*window).set_editor_asset_id(QString());
    view(*window).set_editor_asset_linked_by(QString());
    view(*window).set_editor_liability_id(QString());
    view(*window).set_editor_item_blocked(false);
    state_->detail_asset.reset();
    state_->shown_movements.clear();
    window->set_amortization_schedule_open(false);
    // A new asset or liability starts from a form as the window first shows it: what was typed
    // in an editor closed without saving stays behind, its kind and its currency too.
    window->set_asset_form_kind_index(static_cast<int>(AssetKindChoice::real_estate));
    window->set_asset_form_currency(QUILLMOOR_NEW_ITEM_FORM_CURRENCY);
    window->set_liability_form_kind_index(static_cast<int>(LiabilityKindChoice::mortgage));
    window->set_liability_form_currency(QUILLMOOR_NEW_ITEM_FORM_CURRENCY);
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
    state_->proposed_payment_day = QStringLiteral("5");
    window->set_loan_form_payment_day_text(state_->proposed_payment_day);
    // The first account in the loan's currency, or none when it has none.
    loan.set_account_index(state_->loan_accounts.empty() ? -1 : 0);
    loan.set_linked_asset_index(0);
    loan.set_linked_payment(true);
    window->set_loan_status_index(static_cast<int>(LoanStatus::new_loan));
    // Nothing of a mortgage loaded before stays in the detailed form of a new one.
    loan.set_duration_unit(static_cast<int>(LoanDurationUnit::months));
    // A new loan is dated from today: its interest runs from today and its first
    // installment falls on the fifth of next month, both ready to be changed.
    // It follows the start typed while nobody types over it.
    state_->shown_first_installment = text_of(format::format_date(new_loan_first_installment(today_date)));
    state_->first_installment_proposal.propose(state_->shown_first_installment);
    loan.set_first_installment_date(state_->shown_first_installment);
    state_->remaining_duration.drop();
    state_->plan_dates.clear();
    loan.set_change_effective_date(QString());
    window->set_detailed_loan_insurance_kind(static_cast<int>(LoanInsuranceKind::none));
    window->set_detailed_loan_insurance_value_text(QString());
    loan.set_insurance_schedule(QString());
    window->set_detailed_loan_first_period_kind(static_cast<int>(LoanFirstPeriodKind::normal));
    // The interest runs from the start: it follows the start typed while nobody types over it.
    state_->interest_start_proposal.propose(today);
    loan.set_interest_start_date(today);
    loan.set_first_period_interest(QString());
    loan.set_advanced_open(false);
    state_->loan_lines = {};
    part<LoanEditor>().show_loan_lines(*window);
    loan.set_valuation_history(QString());
    window->set_loan_projection_valid(false);
    loan.set_terms_invalid(false);
    window->set_amortization_rows(std::vector<AmortizationData>{});
    // A preview still running belongs to the editor that was open, and so does a schedule
    // waiting for it: the forms stop waiting.
    ++state_->latest_projection;
    part<LoanProjection>().finish_schedule(*window, false);
    window->set_outstanding_principal_date(today);
    window->set_outstanding_principal_amount(QString());
    part<LoanEditor>().update_loan_end_date(today, QStringLiteral("240"));
}

void EditorForms::toggle_owner(const QString& person_id, bool asset_form) const {
    const auto person = id_of(person_id);
    if (!person) return;
    PageState& state = *state_;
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
    // The refusal of an item without an owner goes once one is ticked.
    if (!selection.empty()) withdraw_refusal(*window, EditorField::owners);
}

void EditorForms::withdraw_mended_form_refusal(MainWindow& window) const {
    // Each refusal the editor holds goes by its own field, the others stay.
    std::vector<EditorField> mended;
    for (const common::HeldText* const held : held_refusals(window)) {
        if (form_refusal_mended(window, *held)) mended.push_back(static_cast<EditorField>(held->field));
    }
    for (const EditorField field : mended) withdraw_refusal(window, field);
}

bool EditorForms::form_refusal_mended(MainWindow& window, const common::HeldText& refusal) const {
    // A refusal held with its field goes by that field; one of the service about what a field
    // holds (a date before the last valuation) goes at the next press, not once the field
    // merely reads.
    const common::HeldText* const held = &refusal;
    const auto field = static_cast<EditorField>(held->field);
    bool mended = false;
    const EditorMode mode = view(window).editor_mode();
    const bool simple_loan = simple_terms_shown(window);
    // A refusal of the service about what a field holds goes at the next press, but the debit
    // account's and the payment day's of a simple loan, which its own checks judge.
    if (held->mending == common::Mending::press && !simple_loan) return false;
    const bool liability = mode == EditorMode::new_liability || mode == EditorMode::liability;
    if (liability && field == EditorField::name) {
        mended = !failed_check(LimitCheck::name_length, {.name = loan_editor_view(window).name()});
    } else if (liability && field == EditorField::lender) {
        mended = !failed_check(LimitCheck::lender_length, {.lender = loan_editor_view(window).lender()});
    } else if (mode == EditorMode::new_asset && field == EditorField::name) {
        mended = asset_name_reads(window.get_asset_form_name());
    } else if (mode == EditorMode::new_asset) {
        mended = asset_refusal_mended(field, {.currency = window.get_asset_form_currency(),
                                              .acquisition_date = window.get_asset_form_acquisition_date(),
                                              .acquisition_cost = window.get_asset_form_acquisition_cost(),
                                              .valuation_date = window.get_asset_form_valuation_date(),
                                              .initial_value = window.get_asset_form_current_value()});
    } else if (mode == EditorMode::asset) {
        // A stored asset's valuation: its date, then its value in the asset's currency; a day
        // that already has a valuation until the date typed is another.
        mended =
            valuation_refusal_mended(field,
                                     valuation_texts(view(window).editor_asset_id(), window.get_asset_valuation_date(),
                                                     window.get_asset_valuation_amount()),
                                     asset_valuation, state_->taken_valuation_date);
    } else if (mode == EditorMode::new_liability &&
               liability_kind_of_index(window.get_liability_form_kind_index()) != domain::LiabilityKind::Mortgage) {
        const LoanEditorView loan{window};
        mended = debt_refusal_mended(field, {.currency = window.get_liability_form_currency(),
                                             .start_date = loan.start_date(),
                                             .initial_amount = loan.principal()});
    } else if (simple_loan && field == EditorField::valuation_date && state_->taken_valuation_date) {
        // A day that has its valuation already, until another day is typed.
        mended = format::parse_user_date_opt(loan_editor_view(window).valuation_date().trimmed().toStdString()) !=
                 state_->taken_valuation_date;
    } else if (simple_loan) {
        // The day's range, and the debit account, are this form's own checks of the field.
        mended = (held->mending == common::Mending::reading || field == EditorField::account ||
                  field == EditorField::payment_day) &&
                 part<LoanEditor>().simple_field_reads(window, field);
    } else if (mode == EditorMode::liability && !loan_editor_view(window).terms_loaded()) {
        // The update of a debt's outstanding amount: its date, then its amount.
        mended = valuation_refusal_mended(
            field,
            valuation_texts(view(window).editor_liability_id(), window.get_outstanding_principal_date(),
                            window.get_outstanding_principal_amount(), false),
            liability_valuation, state_->taken_valuation_date);
    }
    return mended;
}

}  // namespace quillmoor::app::controllers::net_worth_controller
