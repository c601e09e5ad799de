#pragma once

#include <QtCore/QString>

#include "controllers/budgets_controller/budget_rows.hpp"
#include "main_window.hpp"

// The members of the window's interface that the budgets page shares under generic names,
// named once by what they hold, as the page's host does on the QML side
// (ui/main_window/BudgetsPageHost.qml).
namespace quillmoor::app::controllers::budgets_controller {

class BudgetsView {
public:
    explicit BudgetsView(MainWindow& window) : window_(window) {}

    // `…_property` names the window property, for the end-to-end scripts that drive the real
    // window by property name.

    // The month is being loaded: the row actions wait for it.
    [[nodiscard]] bool busy() const { return window_.get_budgets_busy(); }
    void set_busy(bool busy) const { window_.set_budgets_busy(busy); }

    // The month's planned, spent and remaining totals, as money text.
    [[nodiscard]] QString planned_text() const { return window_.get_budget_amount_text_a(); }
    static constexpr const char* planned_text_property = "budget_amount_text_a";
    [[nodiscard]] QString spent_text() const { return window_.get_budget_amount_text_b(); }
    static constexpr const char* spent_text_property = "budget_amount_text_b";
    [[nodiscard]] QString remaining_text() const { return window_.get_budget_amount_text_c(); }
    static constexpr const char* remaining_text_property = "budget_amount_text_c";
    void set_totals(const QString& planned, const QString& spent, const QString& remaining) const {
        window_.set_budget_amount_text_a(planned);
        window_.set_budget_amount_text_b(spent);
        window_.set_budget_amount_text_c(remaining);
    }
    // The month's remaining amount is negative.
    [[nodiscard]] bool over_budget() const { return window_.get_budget_month_flag(); }
    void set_over_budget(bool over) const { window_.set_budget_month_flag(over); }

    // The month has no line, and the page shows its empty state. The window's name speaks
    // of a running copy; it holds nothing of the kind.
    [[nodiscard]] bool no_lines() const { return window_.get_budget_copy_running(); }
    void set_no_lines(bool none) const { window_.set_budget_copy_running(none); }

    // The notice after a copy ("Budget dupliqué vers Février 2025."), empty otherwise; the
    // window's name calls it the month's title, which it is not (that is budget_month_label).
    [[nodiscard]] QString copy_notice() const { return window_.get_budget_month_title(); }
    static constexpr const char* copy_notice_property = "budget_month_title";
    void set_copy_notice(const QString& text) const { window_.set_budget_month_title(text); }

    // How many lines stand in each status: over budget, at 100 % of the planned amount or
    // more, at 80 % to 99 %, and the rest.
    static constexpr const char* exceeded_count_property = "budget_status_count_a";
    static constexpr const char* limit_reached_count_property = "budget_status_count_b";
    static constexpr const char* to_watch_count_property = "budget_status_count_c";
    static constexpr const char* within_limits_count_property = "budget_status_count_d";
    [[nodiscard]] StatusCounts status_counts() const {
        return StatusCounts{.exceeded = window_.get_budget_status_count_a(),
                            .limit_reached = window_.get_budget_status_count_b(),
                            .to_watch = window_.get_budget_status_count_c(),
                            .within_limits = window_.get_budget_status_count_d()};
    }
    void set_status_counts(const StatusCounts& counts) const {
        window_.set_budget_status_count_a(counts.exceeded);
        window_.set_budget_status_count_b(counts.limit_reached);
        window_.set_budget_status_count_c(counts.to_watch);
        window_.set_budget_status_count_d(counts.within_limits);
    }

private:
    MainWindow& window_;
};

[[nodiscard]] inline BudgetsView view(MainWindow& window) { return BudgetsView{window}; }

}  // namespace quillmoor::app::controllers::budgets_controller
