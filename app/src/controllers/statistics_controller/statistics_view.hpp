#pragma once

#include <QtCore/QString>

#include <functional>
#include <utility>
#include <vector>

#include "main_window.hpp"

// The members of the window's interface that the analysis page shares under generic names
// (statistics_choices_b, statistics_breakdown_a_ticks, statistics_mortgage_text_a, ...),
// named once by what they hold, as the page's host does on the QML side
// (ui/main_window/StatisticsPageHost.qml). Of the two trend cards, `income` false is the
// expense card (the window's "a" names), true the income card ("b"). The members whose own
// names say what they hold (statistics_history_status_text, statistics_cash_closing_text,
// ...) are read and written directly.
namespace quillmoor::app::controllers::statistics_controller {

// One share of a category breakdown, as the window's rows hold it: the window's record bears
// an older name, which stops here.
using BreakdownShare = StatisticsMortgageData;

class StatisticsView {
public:
    explicit StatisticsView(MainWindow& window) : window_(window) {}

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
    [[nodiscard]] bool breakdowns_busy() const { return window_.get_statistics_breakdowns_busy(); }
    static constexpr const char* breakdowns_busy_property = "statistics_breakdowns_busy";
    void set_breakdowns_busy(bool busy) const { window_.set_statistics_breakdowns_busy(busy); }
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

    // A trend card's category choices and the chosen one, its sub-category choices (of the
    // chosen category) and the chosen one, and its period choice.
    [[nodiscard]] RecordListModel* trend_categories(bool income) const {
        return income ? window_.get_statistics_choices_d() : window_.get_statistics_choices_b();
    }
    void set_trend_categories(bool income, std::vector<QString> labels) const {
        income ? window_.set_statistics_choices_d(std::move(labels))
               : window_.set_statistics_choices_b(std::move(labels));
    }
    static constexpr const char* expense_trend_category_index_property = "statistics_choice_b_index";
    [[nodiscard]] int trend_category_index(bool income) const {
        return income ? window_.get_statistics_choice_d_index() : window_.get_statistics_choice_b_index();
    }
    void set_trend_category_index(bool income, int index) const {
        income ? window_.set_statistics_choice_d_index(index) : window_.set_statistics_choice_b_index(index);
    }
    static constexpr const char* expense_trend_subcategories_property = "statistics_choices_c";
    [[nodiscard]] RecordListModel* trend_subcategories(bool income) const {
        return income ? window_.get_statistics_choices_e() : window_.get_statistics_choices_c();
    }
    void set_trend_subcategories(bool income, std::vector<QString> labels) const {
        income ? window_.set_statistics_choices_e(std::move(labels))
               : window_.set_statistics_choices_c(std::move(labels));
    }
    [[nodiscard]] int trend_subcategory_index(bool income) const {
        return income ? window_.get_statistics_choice_e_index() : window_.get_statistics_choice_c_index();
    }
    void set_trend_subcategory_index(bool income, int index) const {
        income ? window_.set_statistics_choice_e_index(index) : window_.set_statistics_choice_c_index(index);
    }
    [[nodiscard]] int trend_period_index(bool income) const {
        return income ? window_.get_statistics_breakdown_b_period_index()
                      : window_.get_statistics_breakdown_a_period_index();
    }
    void set_trend_period_index(bool income, int index) const {
        income ? window_.set_statistics_breakdown_b_period_index(index)
               : window_.set_statistics_breakdown_a_period_index(index);
    }

    // A trend card waits for its answer: it says so instead of its chart.
    static constexpr const char* expense_trend_busy_property = "statistics_expense_trend_busy";
    static constexpr const char* income_trend_busy_property = "statistics_income_trend_busy";
    [[nodiscard]] bool trend_busy(bool income) const {
        return income ? window_.get_statistics_income_trend_busy() : window_.get_statistics_expense_trend_busy();
    }
    void set_trend_busy(bool income, bool busy) const {
        income ? window_.set_statistics_income_trend_busy(busy) : window_.set_statistics_expense_trend_busy(busy);
    }

    // A trend card's message, shown instead of its chart.
    static constexpr const char* expense_trend_message_property = "statistics_breakdown_a_status_text";
    static constexpr const char* income_trend_message_property = "statistics_breakdown_b_status_text";
    [[nodiscard]] QString trend_message(bool income) const {
        return income ? window_.get_statistics_breakdown_b_status_text()
                      : window_.get_statistics_breakdown_a_status_text();
    }
    void set_trend_message(bool income, const QString& text) const {
        income ? window_.set_statistics_breakdown_b_status_text(text)
               : window_.set_statistics_breakdown_a_status_text(text);
    }
    // Its chart: a bar per period, the line (one row of path text), the value ticks, the
    // width its axis column wants, the zero amount's y, the period labels, and its legend
    // (whether the note shows, and whether it says "Période en cours." rather than
    // "Historique partiel.").
    static constexpr const char* expense_trend_bars_property = "statistics_breakdown_a_ticks";
    [[nodiscard]] RecordListModel* trend_bars(bool income) const {
        return income ? window_.get_statistics_breakdown_b_ticks() : window_.get_statistics_breakdown_a_ticks();
    }
    void set_trend_bars(bool income, std::vector<ChartTickData> bars) const {
        income ? window_.set_statistics_breakdown_b_ticks(std::move(bars))
               : window_.set_statistics_breakdown_a_ticks(std::move(bars));
    }
    void set_trend_line(bool income, std::vector<ChartBarData> line) const {
        income ? window_.set_statistics_breakdown_b_bars(std::move(line))
               : window_.set_statistics_breakdown_a_bars(std::move(line));
    }
    void set_trend_value_ticks(bool income, std::vector<ChartValueData> ticks) const {
        income ? window_.set_statistics_breakdown_b_labels(std::move(ticks))
               : window_.set_statistics_breakdown_a_labels(std::move(ticks));
    }
    void set_trend_label_width(bool income, int width) const {
        income ? window_.set_statistics_breakdown_b_label_width(width)
               : window_.set_statistics_breakdown_a_label_width(width);
    }
    [[nodiscard]] int trend_zero_y(bool income) const {
        return income ? window_.get_statistics_breakdown_b_extent() : window_.get_statistics_breakdown_a_extent();
    }
    void set_trend_zero_y(bool income, int y) const {
        income ? window_.set_statistics_breakdown_b_extent(y) : window_.set_statistics_breakdown_a_extent(y);
    }
    void set_trend_period_labels(bool income, std::vector<ChartValueData> labels) const {
        income ? window_.set_statistics_breakdown_b_values(std::move(labels))
               : window_.set_statistics_breakdown_a_values(std::move(labels));
    }
    void set_trend_note_shown(bool income, bool shown) const {
        income ? window_.set_statistics_breakdown_b_flag(shown) : window_.set_statistics_breakdown_a_flag(shown);
    }
    void set_trend_current_period(bool income, bool current) const {
        income ? window_.set_statistics_breakdown_b_current_period(current)
               : window_.set_statistics_breakdown_a_current_period(current);
    }

    // What the page raises: the breakdown's period chosen; a trend card's category,
    // sub-category or period chosen. `on_…` installs the handler.
    void breakdown_period_chosen() const { window_.load_mortgage_statistics(); }
    void on_breakdown_period_chosen(std::function<void()> handler) const {
        window_.on_load_mortgage_statistics(std::move(handler));
    }
    void trend_category_chosen(bool income) const {
        income ? window_.statistics_panel_b_choices() : window_.statistics_panel_a_choices();
    }
    void on_trend_category_chosen(bool income, std::function<void()> handler) const {
        income ? window_.on_statistics_panel_b_choices(std::move(handler))
               : window_.on_statistics_panel_a_choices(std::move(handler));
    }
    void trend_subcategory_chosen(bool income) const {
        income ? window_.statistics_panel_b_changed() : window_.statistics_panel_a_changed();
    }
    void on_trend_subcategory_chosen(bool income, std::function<void()> handler) const {
        income ? window_.on_statistics_panel_b_changed(std::move(handler))
               : window_.on_statistics_panel_a_changed(std::move(handler));
    }
    void trend_period_chosen(bool income) const {
        income ? window_.statistics_panel_b_changed_alt() : window_.statistics_panel_a_changed_alt();
    }
    void on_trend_period_chosen(bool income, std::function<void()> handler) const {
        income ? window_.on_statistics_panel_b_changed_alt(std::move(handler))
               : window_.on_statistics_panel_a_changed_alt(std::move(handler));
    }

private:
    MainWindow& window_;
};

[[nodiscard]] inline StatisticsView view(MainWindow& window) { return StatisticsView{window}; }

}  // namespace quillmoor::app::controllers::statistics_controller
