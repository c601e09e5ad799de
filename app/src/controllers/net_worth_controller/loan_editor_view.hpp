#pragma once

#include <QtCore/QString>

#include <utility>
#include <vector>

#include "main_window.hpp"

// The members of the window's interface that the net-worth editor's liability and loan
// forms share under names that do not say what they hold (loan_form_text_b,
// detailed_loan_flag_a, mortgage_text_c, ...), named once by what they hold, as the page's
// host does on the QML side (ui/main_window/NetWorthPageHost.qml). The simple loan form,
// the detailed one and the liability form share the same fields.
namespace quillmoor::app::controllers::net_worth_controller {

class LoanEditorView {
public:
    explicit LoanEditorView(MainWindow& window) : window_(window) {}

    // `…_property` names the window property, for the end-to-end scripts that drive the real
    // window by property name.

    // The linked-asset choices ("Aucun actif lié", then the open assets) and the one chosen
    // (0 none).
    [[nodiscard]] RecordListModel* linked_asset_choices() const { return window_.get_net_worth_choice_a(); }
    void set_linked_asset_choices(std::vector<QString> labels) const {
        window_.set_net_worth_choice_a(std::move(labels));
    }
    [[nodiscard]] int linked_asset_index() const { return window_.get_loan_preview_choice_b(); }
    void set_linked_asset_index(int index) const { window_.set_loan_preview_choice_b(index); }
    // The debit account chosen, an index of `loan_account_choices` (-1 none).
    [[nodiscard]] int account_index() const { return window_.get_loan_preview_choice_a(); }
    void set_account_index(int index) const { window_.set_loan_preview_choice_a(index); }

    // The name of the liability or loan, and its lender (blank for none).
    [[nodiscard]] QString name() const { return window_.get_loan_form_text_b(); }
    void set_name(const QString& text) const { window_.set_loan_form_text_b(text); }
    [[nodiscard]] QString lender() const { return window_.get_loan_form_text_a(); }
    void set_lender(const QString& text) const { window_.set_loan_form_text_a(text); }
    // The borrowed principal (the liability form's optional initial amount) and the start date.
    [[nodiscard]] QString principal() const { return window_.get_loan_preview_amount_text(); }
    void set_principal(const QString& text) const { window_.set_loan_preview_amount_text(text); }
    [[nodiscard]] QString start_date() const { return window_.get_loan_form_date_b(); }
    void set_start_date(const QString& text) const { window_.set_loan_form_date_b(text); }
    // The outstanding principal (zero allowed) and the date it is known on: the reference
    // date of a loan already running.
    [[nodiscard]] QString outstanding() const { return window_.get_loan_form_amount_a(); }
    void set_outstanding(const QString& text) const { window_.set_loan_form_amount_a(text); }
    // The stored mortgage's principal and outstanding principal as the terms form's
    // read-only lines show them, money like every other amount of the editor.
    [[nodiscard]] QString principal_money() const { return window_.get_loan_reference_principal_money(); }
    [[nodiscard]] QString outstanding_money() const { return window_.get_loan_outstanding_money(); }
    void set_stored_principals(const QString& principal, const QString& outstanding) const {
        window_.set_loan_reference_principal_money(principal);
        window_.set_loan_outstanding_money(outstanding);
    }
    // The stored mortgage's next installment to pay, as its read-only line shows it.
    [[nodiscard]] QString next_installment() const { return window_.get_loan_next_installment_text(); }
    void set_next_installment(const QString& text) const { window_.set_loan_next_installment_text(text); }
    [[nodiscard]] QString valuation_date() const { return window_.get_loan_form_date_a(); }
    void set_valuation_date(const QString& text) const { window_.set_loan_form_date_a(text); }
    // The simple form's monthly payment, and its box for the loan's own monthly payment
    // among the scheduled payments.
    [[nodiscard]] QString monthly_payment() const { return window_.get_loan_form_amount_b(); }
    void set_monthly_payment(const QString& text) const { window_.set_loan_form_amount_b(text); }
    [[nodiscard]] bool linked_payment() const { return window_.get_loan_form_flag(); }
    void set_linked_payment(bool linked) const { window_.set_loan_form_flag(linked); }
    // The end date the start and the duration give (empty when they give none).
    [[nodiscard]] QString expected_end() const { return window_.get_loan_form_derived_text(); }
    void set_expected_end(const QString& text) const { window_.set_loan_form_derived_text(text); }

    // The detailed form: its advanced options shown, the unit of its duration (0 months,
    // 1 years), the first installment's date, the date a change of terms runs from, the
    // monthly insurance amounts (";" between them, insurance kind 4), the interest start
    // date (first-period kind 1) and the first installment's interest (first-period kind 2).
    void set_advanced_open(bool open) const { window_.set_loan_form_flag_b(open); }
    [[nodiscard]] int duration_unit() const { return window_.get_detailed_loan_mode(); }
    static constexpr const char* duration_unit_property = "detailed_loan_mode";
    void set_duration_unit(int unit) const { window_.set_detailed_loan_mode(unit); }
    [[nodiscard]] QString first_installment_date() const { return window_.get_detailed_loan_date_text_a(); }
    void set_first_installment_date(const QString& text) const { window_.set_detailed_loan_date_text_a(text); }
    [[nodiscard]] QString change_effective_date() const { return window_.get_detailed_loan_date_text_b(); }
    void set_change_effective_date(const QString& text) const { window_.set_detailed_loan_date_text_b(text); }
    [[nodiscard]] QString insurance_schedule() const { return window_.get_detailed_loan_insurance_text_b(); }
    void set_insurance_schedule(const QString& text) const { window_.set_detailed_loan_insurance_text_b(text); }
    [[nodiscard]] QString interest_start_date() const { return window_.get_detailed_loan_first_period_date_text(); }
    void set_interest_start_date(const QString& text) const { window_.set_detailed_loan_first_period_date_text(text); }
    [[nodiscard]] QString first_period_interest() const { return window_.get_detailed_loan_first_period_amount_text(); }
    void set_first_period_interest(const QString& text) const {
        window_.set_detailed_loan_first_period_amount_text(text);
    }

    // A stored mortgage is in the forms, and it has a detailed plan: together the detailed
    // form enters a change of that plan's terms.
    [[nodiscard]] bool terms_loaded() const { return window_.get_detailed_loan_flag_a(); }
    static constexpr const char* terms_loaded_property = "detailed_loan_flag_a";
    void set_terms_loaded(bool loaded) const { window_.set_detailed_loan_flag_a(loaded); }
    [[nodiscard]] bool terms_detailed() const { return window_.get_detailed_loan_flag_b(); }
    void set_terms_detailed(bool detailed) const { window_.set_detailed_loan_flag_b(detailed); }
    // The loan in the forms is archived.
    [[nodiscard]] bool archived() const { return window_.get_mortgage_flag(); }
    void set_archived(bool archived) const { window_.set_mortgage_flag(archived); }
    // The form's terms cannot be read or projected (shown as a notice).
    [[nodiscard]] bool terms_invalid() const { return window_.get_mortgage_form_mode(); }
    static constexpr const char* terms_invalid_property = "mortgage_form_mode";
    void set_terms_invalid(bool invalid) const { window_.set_mortgage_form_mode(invalid); }

    // The stored loan's lines: the terms of the plan's latest revision (what a change
    // replaces), one line per revision, the status of its monthly payment ("Non créée",
    // "Active", "Terminée") and its outstanding-principal valuations.
    void set_previous_terms(const QString& text) const { window_.set_mortgage_text_a(text); }
    [[nodiscard]] QString terms_history() const { return window_.get_mortgage_text_b(); }
    void set_terms_history(const QString& text) const { window_.set_mortgage_text_b(text); }
    [[nodiscard]] QString payment_status() const { return window_.get_mortgage_text_c(); }
    void set_payment_status(const QString& text) const { window_.set_mortgage_text_c(text); }
    [[nodiscard]] QString valuation_history() const { return window_.get_mortgage_history_text(); }
    void set_valuation_history(const QString& text) const { window_.set_mortgage_history_text(text); }
    [[nodiscard]] QString counted_installments() const { return window_.get_mortgage_counted_text(); }
    void set_counted_installments(const QString& text) const { window_.set_mortgage_counted_text(text); }

    // The projection's summary: the reference principal, the payment without insurance, a
    // regular installment's insurance and total debit, the interest, insurance and total
    // paid over the whole loan, and the last installment's date.
    [[nodiscard]] QString summary_reference_principal() const { return window_.get_loan_projection_amount_a(); }
    void set_summary_reference_principal(const QString& text) const { window_.set_loan_projection_amount_a(text); }
    [[nodiscard]] QString summary_monthly_payment() const { return window_.get_loan_projection_amount_b(); }
    void set_summary_monthly_payment(const QString& text) const { window_.set_loan_projection_amount_b(text); }
    [[nodiscard]] QString summary_installment_insurance() const { return window_.get_loan_projection_amount_c(); }
    void set_summary_installment_insurance(const QString& text) const { window_.set_loan_projection_amount_c(text); }
    void set_summary_installment_total(const QString& text) const { window_.set_loan_projection_amount_d(text); }
    [[nodiscard]] QString summary_total_interest() const { return window_.get_loan_projection_amount_e(); }
    void set_summary_total_interest(const QString& text) const { window_.set_loan_projection_amount_e(text); }
    void set_summary_insurance_cost(const QString& text) const { window_.set_loan_projection_amount_f(text); }
    [[nodiscard]] QString summary_total_paid() const { return window_.get_loan_projection_amount_g(); }
    void set_summary_total_paid(const QString& text) const { window_.set_loan_projection_amount_g(text); }
    [[nodiscard]] QString summary_last_installment() const { return window_.get_loan_projection_date_text(); }
    void set_summary_last_installment(const QString& text) const { window_.set_loan_projection_date_text(text); }

private:
    MainWindow& window_;
};

[[nodiscard]] inline LoanEditorView loan_editor_view(MainWindow& window) { return LoanEditorView{window}; }

}  // namespace quillmoor::app::controllers::net_worth_controller
