#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <vector>

#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/page_state.hpp"
#include "main_window.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"

// The loan editor's forms: a liability loaded into them (its valuations, and for a mortgage
// its terms, payment status and plan), the lines composed from it, the debit-account and
// linked-asset choices, and what the fields read. The projection of the detailed form is
// LoanProjection's, the saves LoanSaves'.
namespace quillmoor::app::controllers::net_worth_controller {

// What the loan forms hold, as their readers take it.
[[nodiscard]] LoanFormFields loan_form_fields(MainWindow& window);
// Whether the editor shows a stored loan's simple terms (a loan of no detailed plan).
[[nodiscard]] bool simple_terms_shown(MainWindow& window);

class LoanEditor : public PagePart {
public:
    using PagePart::PagePart;

    // The liability into the loan forms. Only the newest load of the liability open applies;
    // another liability starts a new editor session. The date of the outstanding amount's
    // update starts at today, unless the load follows that update's own save
    // (`keeps_typed_date`): the next one is then typed from the day the user chose, as in the
    // asset's panel.
    void load_mortgage(const QString& liability_id, bool keeps_typed_date = false) const;
    // The loan editor's lines of `PageState::loan_lines`, in the window's language; each
    // empty when it has nothing to say.
    void show_loan_lines(MainWindow& window) const;
    // The account and linked-asset choices, each kept on the item it named before.
    void publish_choices(MainWindow& window, std::vector<domain::Account> accounts) const;
    // The debit-account choices of the loan forms, the accounts in the loan's currency. The
    // account chosen stays chosen while it is offered; gone from a reload, none is chosen. A
    // change of the loan's currency, or a list that offered nothing before, opens on the
    // first account offered.
    void offer_loan_accounts(MainWindow& window, bool currency_changed) const;
    // The end date the start and the duration give (empty when they give none).
    void update_loan_end_date(const QString& start_date, const QString& duration) const;
    // Whether a field of a stored loan's simple terms reads as their save reads it.
    [[nodiscard]] bool simple_field_reads(MainWindow& window, EditorField field) const;
    // Takes away a refusal of a field the detailed loan form reads once that field reads.
    void withdraw_mended_loan_refusal(MainWindow& window) const;
    // A stored loan's simple terms checked again at each edit, as the detailed form checks its
    // own: a field that cannot take what it holds (a rate of three decimals) is refused under
    // it as it is typed, and the refusal goes once it reads.
    void recheck_simple_terms(MainWindow& window) const;
    // The first installment typed anew: a pay day the user has not typed takes its day. It also
    // tells whether the installment is still the proposal that follows the start.
    void follow_first_installment(MainWindow& window) const;
    // The change's effective date typed anew: a remaining duration the user has not typed is
    // counted again from it on the plan in force, so that the loan still ends where it did.
    void follow_change_date(MainWindow& window) const;
    // A field of the first period edited: once the user changes it, it no longer follows the date.
    void first_period_changed(MainWindow& window) const;
    // The start date typed anew: a new loan's first installment (the fifth of the next month)
    // and interest start (the start itself) that the user has not typed are derived again from
    // it, so that the form never refuses an installment it proposed as before the start.
    void follow_start_date(MainWindow& window) const;

private:
    // The job of a mortgage load: reads the liability's loan view and posts it to
    // `show_mortgage`, which fills the loan forms while the editor still shows `shown_id`
    // and the load is the newest.
    void read_mortgage(const domain::EntityId& id, const QString& shown_id, std::uint64_t load) const;
    void show_mortgage(MainWindow& window, application::Result<application::mortgage_service::EditorView> view,
                       const QString& shown_id, std::uint64_t load, domain::CalendarDate today) const;
};

}  // namespace quillmoor::app::controllers::net_worth_controller
