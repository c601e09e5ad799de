#pragma once

#include <QtCore/QString>

#include <utility>
#include <vector>

#include "controllers/common/donut_segment.hpp"
#include "main_window.hpp"

// The members of the window's interface that the dashboard shares under generic or
// misleading names, named once by what they hold, as the page's host does on the QML side
// (ui/main_window/DashboardPageHost.qml). The header's account count and balances belong to
// the accounts page (accounts_controller/accounts_view.hpp).
namespace quillmoor::app::controllers::dashboard_controller {

// The rows of the two 31-day cards as the window holds them, one per currency: the window's
// records bear older names, which stop here. The income and expense bars of the card
// "Revenus et dépenses", and the expense bars by category of the card "Dépenses par catégorie".
using CashFlowChart = DashboardUpcomingData;
using CategorySpendingChart = DashboardKpiData;

class DashboardView {
public:
    explicit DashboardView(MainWindow& window) : window_(window) {}

    // `…_property` names the window property, for the end-to-end scripts that drive the real
    // window by property name.

    // The period's income, expenses and net, each a money text (a plus sign before a
    // positive amount).
    [[nodiscard]] QString income() const { return window_.get_dashboard_text_f(); }
    [[nodiscard]] QString expenses() const { return window_.get_dashboard_text_e(); }
    static constexpr const char* expenses_property = "dashboard_text_e";
    [[nodiscard]] QString net() const { return window_.get_dashboard_text_d(); }
    void set_period(const QString& income, const QString& expenses, const QString& net) const {
        window_.set_dashboard_text_f(income);
        window_.set_dashboard_text_e(expenses);
        window_.set_dashboard_text_d(net);
    }

    // The account distribution ring: its slices (`dashboard_budgets`, despite the name), its
    // currency code and its total.
    [[nodiscard]] RecordListModel* distribution_slices() const { return window_.get_dashboard_budgets(); }
    [[nodiscard]] QString distribution_currency() const { return window_.get_dashboard_text_a(); }
    static constexpr const char* distribution_currency_property = "dashboard_text_a";
    [[nodiscard]] QString distribution_total() const { return window_.get_dashboard_text_c(); }
    void set_distribution(std::vector<common::RingSlice> slices, const QString& currency, const QString& total) const {
        window_.set_dashboard_budgets(std::move(slices));
        window_.set_dashboard_text_a(currency);
        window_.set_dashboard_text_c(total);
    }

    // The card "Revenus et dépenses" (`dashboard_upcoming`, despite the name) and the card of
    // expenses by category (`dashboard_kpis`).
    [[nodiscard]] RecordListModel* cash_flow_series() const { return window_.get_dashboard_upcoming(); }
    void set_cash_flow_series(std::vector<CashFlowChart> rows) const {
        window_.set_dashboard_upcoming(std::move(rows));
    }
    [[nodiscard]] RecordListModel* category_series() const { return window_.get_dashboard_kpis(); }
    void set_category_series(std::vector<CategorySpendingChart> rows) const {
        window_.set_dashboard_kpis(std::move(rows));
    }

    // The rows of the card "À venir" (the upcoming scheduled payments) and of the card
    // "Budgets du mois" (`dashboard_distribution`, despite the name).
    [[nodiscard]] RecordListModel* upcoming_payments() const { return window_.get_dashboard_list_a(); }
    void set_upcoming_payments(std::vector<CompositionData> rows) const {
        window_.set_dashboard_list_a(std::move(rows));
    }
    [[nodiscard]] RecordListModel* budget_lines() const { return window_.get_dashboard_distribution(); }
    void set_budget_lines(std::vector<CompositionData> rows) const {
        window_.set_dashboard_distribution(std::move(rows));
    }

private:
    MainWindow& window_;
};

[[nodiscard]] inline DashboardView view(MainWindow& window) { return DashboardView{window}; }

}  // namespace quillmoor::app::controllers::dashboard_controller
