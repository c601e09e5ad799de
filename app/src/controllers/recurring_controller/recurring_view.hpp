#pragma once

#include <QtCore/QString>

#include "main_window.hpp"

// The members of the window's interface that the scheduled-payments page shares under
// generic names, named once by what they hold, as the page's host does on the QML side
// (ui/main_window/ScheduledPaymentsPageHost.qml).
namespace quillmoor::app::controllers::recurring_controller {

class RecurringView {
public:
    explicit RecurringView(MainWindow& window) : window_(window) {}

    // `…_property` names the window property, for the end-to-end scripts that drive the real
    // window by property name.

    // The forecast panel's account (index in the account list) and horizon (0 30 days,
    // 1 60, 2 90).
    [[nodiscard]] int forecast_account_index() const { return window_.get_recurring_list_choice_a(); }
    void set_forecast_account_index(int index) const { window_.set_recurring_list_choice_a(index); }
    [[nodiscard]] int forecast_horizon_index() const { return window_.get_recurring_list_choice_b(); }
    // The four key figures: balance today, inflows, outflows, balance at the end.
    static constexpr const char* forecast_current_property = "forecast_total_a";
    void set_forecast_totals(const QString& current, const QString& inflows, const QString& outflows,
                             const QString& projected) const {
        window_.set_forecast_total_a(current);
        window_.set_forecast_total_b(inflows);
        window_.set_forecast_total_c(outflows);
        window_.set_forecast_total_d(projected);
    }
    [[nodiscard]] QString forecast_current() const { return window_.get_forecast_total_a(); }
    [[nodiscard]] QString forecast_inflows() const { return window_.get_forecast_total_b(); }
    [[nodiscard]] QString forecast_outflows() const { return window_.get_forecast_total_c(); }
    [[nodiscard]] QString forecast_projected() const { return window_.get_forecast_total_d(); }

    // The rule editor's "Active" box.
    [[nodiscard]] bool rule_active() const { return window_.get_rule_editor_flag(); }
    void set_rule_active(bool active) const { window_.set_rule_editor_flag(active); }
    // The rule editor is open (for a new rule or an existing one).
    [[nodiscard]] bool editor_open() const { return window_.get_rule_editor_mode(); }
    void set_editor_open(bool open) const { window_.set_rule_editor_mode(open); }

    // The posting dialog is shown with its preview.
    [[nodiscard]] bool post_dialog_open() const { return window_.get_post_dialog_flag_a(); }
    static constexpr const char* post_dialog_open_property = "post_dialog_flag_a";
    void set_post_dialog_open(bool open) const { window_.set_post_dialog_flag_a(open); }
    // Its account line ("Courant", or "Courant → Livret" for a transfer).
    [[nodiscard]] QString post_account() const { return window_.get_post_dialog_text_a(); }
    void set_post_account(const QString& text) const { window_.set_post_dialog_text_a(text); }
    static constexpr const char* post_account_property = "post_dialog_text_a";
    // A loan payment's split (principal, interest, insurance) and the debt before and after.
    static constexpr const char* post_principal_property = "post_dialog_split_a";
    static constexpr const char* post_interest_property = "post_dialog_split_b";
    static constexpr const char* post_insurance_property = "post_dialog_split_c";
    [[nodiscard]] QString post_principal() const { return window_.get_post_dialog_split_a(); }
    void set_post_split(const QString& principal, const QString& interest, const QString& insurance) const {
        window_.set_post_dialog_split_a(principal);
        window_.set_post_dialog_split_b(interest);
        window_.set_post_dialog_split_c(insurance);
    }
    static constexpr const char* post_outstanding_before_property = "post_dialog_loan_figure_a";
    static constexpr const char* post_outstanding_after_property = "post_dialog_loan_figure_b";
    void set_post_outstanding(const QString& before, const QString& after) const {
        window_.set_post_dialog_loan_figure_a(before);
        window_.set_post_dialog_loan_figure_b(after);
    }

private:
    MainWindow& window_;
};

[[nodiscard]] inline RecurringView view(MainWindow& window) { return RecurringView{window}; }

}  // namespace quillmoor::app::controllers::recurring_controller
