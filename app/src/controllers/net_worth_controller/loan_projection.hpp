#pragma once

#include <cstdint>
#include <optional>

#include "controllers/net_worth_controller/page_state.hpp"
#include "main_window.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

// The projection of the detailed loan form's terms: its summary and schedule, a new loan's
// or a stored loan's own table (the plan in force, or a change of it), and the amortization
// schedule opened on it.
namespace quillmoor::app::controllers::net_worth_controller {

class LoanProjection : public PagePart {
public:
    using PagePart::PagePart;

    // The summary and schedule of the detailed loan form's terms; the newest request wins.
    void preview_mortgage_plan() const;
    // The same projection, then the amortization schedule opened on it. The loan forms wait
    // meanwhile; a form that cannot be read opens nothing.
    void preview_amortization_schedule() const;
    // Ends the wait of a schedule asked for: opened when its projection landed in the editor
    // session it was asked in.
    void finish_schedule(MainWindow& window, bool projected) const;
    // The form reads the terms and debit account of the plan loaded into it: no term was changed.
    [[nodiscard]] bool plan_untouched(const domain::AmortizationTerms& terms,
                                      const std::optional<domain::EntityId>& account) const;

private:
    // The projection of the detailed loan form, opening the schedule once it lands when asked.
    void project_loan_form(bool open_schedule) const;
    // What a form that projects nothing leaves of the last projection's schedule: its rows
    // stay on view only for a change of terms without the loan or the debit account to
    // start from; every other failure empties them.
    enum class ProjectionRows : std::uint8_t { cleared, kept_for_unanchored_change };
    // No projection of the detailed loan form: the summary is withdrawn, the form says its
    // terms do not hold, and a schedule waiting for the projection does not open.
    void refuse_projection(MainWindow& window, ProjectionRows rows) const;
};

}  // namespace quillmoor::app::controllers::net_worth_controller
