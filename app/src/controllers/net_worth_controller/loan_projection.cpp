// The projection of the detailed loan form's terms: its summary and schedule, and the
// amortization schedule opened on it.

#include "controllers/net_worth_controller/loan_projection.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_editor.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_plan_dates.hpp"
#include "controllers/net_worth_controller/loan_plan_texts.hpp"
#include "controllers/net_worth_controller/loan_rechecks.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "quillmoor/application/mortgage_service.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using application::Result;
using domain::CalendarDate;
using domain::EntityId;
namespace mortgage_service = application::mortgage_service;

bool LoanProjection::plan_untouched(const domain::AmortizationTerms& terms,
                                    const std::optional<EntityId>& account) const {
    const PageState& state = *state_;
    return state.loaded_terms && *state.loaded_terms == terms && state.loaded_account == account;
}

void LoanProjection::preview_mortgage_plan() const { project_loan_form(false); }

void LoanProjection::preview_amortization_schedule() const {
    const PageState& state = *state_;
    // The forms are disabled while one of these runs; a second press waits for the first.
    if (state.liability_write || state.mortgage_read_busy || state.schedule_session) return;
    project_loan_form(true);
}

void LoanProjection::finish_schedule(MainWindow& window, bool projected) const {
    PageState& state = *state_;
    if (!state.schedule_session) return;
    const bool open = projected && *state.schedule_session == state.editor_session;
    state.schedule_session.reset();
    show_busy(window);
    if (open) window.set_amortization_schedule_open(true);
}

void LoanProjection::refuse_projection(MainWindow& window, ProjectionRows rows) const {
    window.set_loan_projection_valid(false);
    loan_editor_view(window).set_terms_invalid(true);
    if (rows == ProjectionRows::cleared) window.set_amortization_rows(std::vector<AmortizationData>{});
    finish_schedule(window, false);
}

void LoanProjection::project_loan_form(bool open_schedule) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const LoanEditorView loan{*window};
    PageState& state = *state_;
    const std::uint64_t generation = ++state.latest_projection;
    if (open_schedule) {
        state.schedule_session = state.editor_session;
        show_busy(*window);
    }
    part<LoanEditor>().withdraw_mended_loan_refusal(*window);
    const LoanFormFields form = loan_form_fields(*window);
    auto terms = read_detailed_loan_form(form);
    const bool change = form.change_of_terms();
    const auto id = id_of(view(*window).editor_liability_id());
    const auto account = account_at(state.loan_accounts, loan.account_index());
    // Until a term changes, a stored loan shows the plan in force.
    const bool in_force = change && terms && plan_untouched(*terms, account);
    // Each check made at each edit is judged from its own fields, whatever else the form
    // holds: its refusal goes as soon as they agree, and stays while they disagree. A form
    // still being filled in is not wrong: the refusals come once its terms read, every check
    // that fails then under its own field, the first of the table said on the line.
    std::vector<FieldRefusal> failed = failed_rechecks(
        {.form = form, .limits = state.loaded_limits, .in_force = in_force, .typed_last = state.loan_date_typed_last});
    std::vector<EditorField> mended;
    for (const common::HeldText* const held : held_refusals(*window)) {
        const auto field = static_cast<EditorField>(held->field);
        const bool still_refused =
            std::ranges::any_of(failed, [&](const FieldRefusal& refusal) { return refusal.field == field; });
        // A refusal of the debit account goes once an account is chosen. A refusal only the
        // save judges (any other line) stays until the next press of the button: a refusal
        // goes once its cause is mended, not before.
        if ((held->mending == common::Mending::recheck && !still_refused) || (account && field == EditorField::account))
            mended.push_back(field);
    }
    for (const EditorField field : mended) withdraw_refusal(*window, field);
    // Raised last to first, the first of the table is the one the line says.
    const auto say = [&](std::vector<FieldRefusal>& refusals) {
        for (auto refusal = refusals.rbegin(); refusal != refusals.rend(); ++refusal)
            refuse(*window, std::move(*refusal));
    };
    if (!terms) {
        refuse_projection(*window, ProjectionRows::cleared);
        // A field that cannot take what it holds is refused under it as it is typed, whatever
        // else the form holds: that refusal says why the terms do not read.
        std::erase_if(failed, [](const FieldRefusal& refusal) { return !refused_for_own_writing(refusal.field); });
        const bool said = !failed.empty();
        say(failed);
        // While it is typed, the notice waits until the field the reading stops at holds
        // something. Asked for the schedule, it says why none opens.
        if (said || (!open_schedule && loan_field_left_blank(form, unreadable_loan_field(form))))
            loan.set_terms_invalid(false);
        return;
    }
    const bool refused = !failed.empty();
    say(failed);
    if (refused) {
        // Terms the save would refuse show no figures: the refusal says why, under its field.
        window->set_loan_projection_valid(false);
        loan.set_terms_invalid(false);
        window->set_amortization_rows(std::vector<AmortizationData>{});
        return finish_schedule(*window, false);
    }
    if (!change && !read_loan_reference_date(form)) return refuse_projection(*window, ProjectionRows::cleared);
    if (change && (!id || (!in_force && !account))) {
        return refuse_projection(*window, ProjectionRows::kept_for_unanchored_change);
    }
    loan.set_terms_invalid(false);
    window->set_loan_projection_valid(false);
    context_.runner->spawn([self = *this, terms = std::move(*terms), change, in_force, id, account, generation] {
        Result<ProjectionTexts> texts = [&]() -> Result<ProjectionTexts> {
            const CalendarDate today = self.today_();
            const auto overflow = [] {
                return application::fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
            };
            if (!change) {
                auto schedule = domain::amortization_schedule(terms);
                if (!schedule) return application::fail(schedule.error());
                return projection_texts(terms, *schedule);
            }
            // A stored loan's table is its own: its installments as its statement shows
            // them, numbered in the loan, and the summary is of that table.
            auto stored = mortgage_service::editor_view(self.database_, *id, today);
            if (!stored) return application::fail(std::move(stored.error()));
            if (in_force) {
                auto table = mortgage_service::loan_table(stored->installments, stored->payments, stored->valuations);
                if (!table) return application::fail(std::move(table.error()));
                const auto payment = payment_in_force(stored->installments, *table);
                auto shown = payment ? loan_table_texts(*table, *payment) : std::nullopt;
                if (!shown) return overflow();
                shown->payment_runs = payment_runs(stored->installments, *table);
                return std::move(*shown);
            }
            // The plan's own outstanding principal at the change is the new terms' anchor.
            auto revision = mortgage_service::prepare_plan_revision(
                self.database_, {.liability_id = *id, .payment_account_id = *account, .terms = terms, .today = today});
            if (!revision) return application::fail(std::move(revision.error()));
            const domain::AmortizationTerms projected = revision->terms.schedule_terms();
            auto schedule = domain::amortization_schedule(projected);
            if (!schedule) return application::fail(schedule.error());
            const std::uint32_t first_changed = revision->first_installment_number;
            auto behind =
                mortgage_service::loan_table(stored->installments, stored->payments, stored->valuations, first_changed);
            if (!behind) return application::fail(std::move(behind.error()));
            auto shown = stored_plan_table(*behind, first_changed, *schedule, today);
            if (!shown) return overflow();
            return std::move(*shown);
        }();
        self.context_.post([self, texts = std::move(texts), generation](MainWindow& window) mutable {
            // A newer projection answers a schedule asked for meanwhile.
            if (generation != self.state_->latest_projection) return;
            if (!texts) return self.refuse_projection(window, ProjectionRows::cleared);
            const LoanEditorView loan{window};
            loan.set_summary_reference_principal(texts->reference_principal);
            loan.set_summary_monthly_payment(texts->payment);
            if (texts->installment_insurance) loan.set_summary_installment_insurance(*texts->installment_insurance);
            if (texts->installment_total) loan.set_summary_installment_total(*texts->installment_total);
            loan.set_summary_total_interest(texts->total_interest);
            loan.set_summary_insurance_cost(texts->insurance_cost);
            loan.set_summary_total_paid(texts->total_paid);
            loan.set_summary_last_installment(texts->last_installment);
            window.set_loan_projection_summary_text(texts->line);
            if (texts->counted) self.state_->loan_lines.counted = std::move(*texts->counted);
            self.state_->loan_lines.payment_runs = std::move(texts->payment_runs);
            if (texts->counted || self.state_->loan_lines.payment_runs.size() >= 2) {
                self.part<LoanEditor>().show_loan_lines(window);
            }
            window.set_amortization_rows(std::move(texts->rows));
            window.set_loan_projection_valid(true);
            loan.set_terms_invalid(false);
            self.finish_schedule(window, true);
        });
    });
}

}  // namespace quillmoor::app::controllers::net_worth_controller
