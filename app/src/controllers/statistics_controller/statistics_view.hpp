#pragma once

#include <QtCore/QString>

#include <functional>
#include <utility>
#include <vector>

#include "controllers/statistics_controller/statistics_trend_view.hpp"
#include "main_window.hpp"

// The members of the window's interface that the analysis page shares under generic names
// (statistics_choices_a, statistics_history_series_a, statistics_mortgage_text_a, ...),
// named once by what they hold, as the page's host does on the QML side
// (ui/main_window/StatisticsPageHost.qml); the two trend cards' are named in
// statistics_trend_view.hpp. The members whose own names say what they hold
// (statistics_history_status_text, statistics_cash_closing_text, ...) are read and written
// directly.
namespace quillmoor::app::controllers::statistics_controller {

// One share of a category breakdown, as the window's rows hold it: the window's record bears
// an older name, which stops here.
using BreakdownShare = StatisticsMortgageData;

class StatisticsView : public TrendCardsView {
public:
    explicit StatisticsView(MainWindow& window) : TrendCardsView(window) {}

    // `…_property` names the window property, for the end-to-end scripts that drive the real
    // window by property name.

    // The currency chooser: the codes the accounts use, and the chosen one.
    [[nodiscard]] RecordListModel* currencies() const { return window_.get_statistics_choices_a(); }
    static constexpr const char* currencies_property = "statistics_choices_a";
    void set_currencies(std::vector<QString> codes) const { window_.set_statistics_choices_a(std::move(codes)); }
    [[nodiscard]] int currency_index() const { return window_.get_statistics_choice_a_index(); }
    void set_currency_index(int index) const { window_.set_statistics_choice_a_index(index); }

    // The cash-balance card: busy while a refresh runs; its history is partial.
    [[nodiscard]] bool cash_busy() const { return window_.get_statistics_analysis_busy(); }
    void set_cash_busy(bool busy) const { window_.set_statistics_analysis_busy(busy); }
    [[nodiscard]] bool cash_partial() const { return window_.get_statistics_cash_flag(); }
    void set_cash_partial(bool partial) const { window_.set_statistics_cash_flag(partial); }
    void set_cash_opened(const QString& accounts) const { window_.set_statistics_cash_opened_text(accounts); }
    // Its chart: the balance line (one row of path text), a marker per balance point, the
    // value axis (bottom, middle, top), the date axis and the zero amount's y.
    [[nodiscard]] RecordListModel* cash_line() const { return window_.get_statistics_analysis_series_b(); }
    void set_cash_line(std::vector<ChartBarData> line) const {
        window_.set_statistics_analysis_series_b(std::move(line));
    }
    [[nodiscard]] RecordListModel* cash_markers() const { return window_.get_statistics_analysis_series_c(); }
    void set_cash_markers(std::vector<ChartTickData> markers) const {
        window_.set_statistics_analysis_series_c(std::move(markers));
    }
    [[nodiscard]] RecordListModel* cash_value_axis() const { return window_.get_statistics_analysis_series_d(); }
    void set_cash_value_axis(std::vector<ChartValueData> ticks) const {
        window_.set_statistics_analysis_series_d(std::move(ticks));
    }
    void set_cash_date_axis(std::vector<ChartValueData> labels) const {
        window_.set_statistics_analysis_series_a(std::move(labels));
    }
    [[nodiscard]] int cash_zero_y() const { return window_.get_statistics_analysis_value_a(); }
    static constexpr const char* cash_zero_y_property = "statistics_analysis_value_a";
    void set_cash_zero_y(int y) const { window_.set_statistics_analysis_value_a(y); }

    // The income-expense history card: its month bars, month labels, value ticks, the zero
    // balance's y, and whether its legend's note shows.
    [[nodiscard]] RecordListModel* history_bars() const { return window_.get_statistics_history_series_a(); }
    static constexpr const char* history_bars_property = "statistics_history_series_a";
    void set_history_bars(std::vector<StatisticsMonthData> bars) const {
        window_.set_statistics_history_series_a(std::move(bars));
    }
    void set_history_month_labels(std::vector<ChartValueData> labels) const {
        window_.set_statistics_history_series_b(std::move(labels));
    }
    void set_history_value_ticks(std::vector<ChartValueData> ticks) const {
        window_.set_statistics_history_series_c(std::move(ticks));
    }
    [[nodiscard]] int history_zero_y() const { return window_.get_statistics_history_extent(); }
    void set_history_zero_y(int y) const { window_.set_statistics_history_extent(y); }
    [[nodiscard]] bool history_note_shown() const { return window_.get_statistics_history_flag(); }
    void set_history_note_shown(bool shown) const { window_.set_statistics_history_flag(shown); }

    // The category breakdown: its period choice, the expense and income rows, the note each
    // card shows instead of its rows, the income total in the ring's centre, and whether the
    // income ring cannot be drawn.
    [[nodiscard]] int breakdown_period_index() const { return window_.get_statistics_mortgage_period_index(); }
    void set_breakdown_period_index(int index) const { window_.set_statistics_mortgage_period_index(index); }
    [[nodiscard]] RecordListModel* expense_breakdown_rows() const { return window_.get_statistics_mortgage_rows_a(); }
    static constexpr const char* expense_breakdown_rows_property = "statistics_mortgage_rows_a";
    void set_expense_breakdown_rows(std::vector<BreakdownShare> rows) const {
        window_.set_statistics_mortgage_rows_a(std::move(rows));
    }
    [[nodiscard]] RecordListModel* income_breakdown_rows() const { return window_.get_statistics_mortgage_rows_b(); }
    static constexpr const char* income_breakdown_rows_property = "statistics_mortgage_rows_b";
    void set_income_breakdown_rows(std::vector<BreakdownShare> rows) const {
        window_.set_statistics_mortgage_rows_b(std::move(rows));
    }
    // The two breakdown cards wait for their answer: they say so instead of their rows.
    [[nodiscard]] bool breakdowns_busy() const { return window_.get_statistics_mortgage_busy(); }
    static constexpr const char* breakdowns_busy_property = "statistics_mortgage_busy";
    void set_breakdowns_busy(bool busy) const { window_.set_statistics_mortgage_busy(busy); }
    [[nodiscard]] QString expense_breakdown_note() const { return window_.get_statistics_mortgage_text_a(); }
    static constexpr const char* expense_breakdown_note_property = "statistics_mortgage_text_a";
    void set_expense_breakdown_note(const QString& text) const { window_.set_statistics_mortgage_text_a(text); }
    [[nodiscard]] QString income_breakdown_note() const { return window_.get_statistics_mortgage_text_b(); }
    void set_income_breakdown_note(const QString& text) const { window_.set_statistics_mortgage_text_b(text); }
    [[nodiscard]] QString breakdown_income_total() const { return window_.get_statistics_mortgage_text_c(); }
    void set_breakdown_income_total(const QString& text) const { window_.set_statistics_mortgage_text_c(text); }
    [[nodiscard]] bool income_ring_unavailable() const { return window_.get_statistics_mortgage_flag_a(); }
    void set_income_ring_unavailable(bool unavailable) const { window_.set_statistics_mortgage_flag_a(unavailable); }
    // The page's "Historique partiel" badge: the breakdown's period starts before the known
    // history.
    [[nodiscard]] bool partial_history() const { return window_.get_statistics_mortgage_flag_b(); }
    static constexpr const char* partial_history_property = "statistics_mortgage_flag_b";
    void set_partial_history(bool partial) const { window_.set_statistics_mortgage_flag_b(partial); }

    // What the page raises: the breakdown's period chosen. `on_…` installs the handler.
    void breakdown_period_chosen() const { window_.load_mortgage_statistics(); }
    void on_breakdown_period_chosen(std::function<void()> handler) const {
        window_.on_load_mortgage_statistics(std::move(handler));
    }
};

[[nodiscard]] inline StatisticsView view(MainWindow& window) { return StatisticsView{window}; }

}  // namespace quillmoor::app::controllers::statistics_controller
