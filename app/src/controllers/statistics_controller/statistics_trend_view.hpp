#pragma once

#include <QtCore/QString>

#include <functional>
#include <utility>
#include <vector>

#include "main_window.hpp"

// The window's members that the analysis page's two trend cards share under generic names
// (statistics_choices_b, statistics_breakdown_a_ticks, ...), named by what they hold: part of
// StatisticsView (statistics_view.hpp), the rest of the page's. `income` false is the expense
// card (the window's "a" names), true the income card ("b").
namespace quillmoor::app::controllers::statistics_controller {

class TrendCardsView {
public:
    explicit TrendCardsView(MainWindow& window) : window_(window) {}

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
    static constexpr const char* expense_trend_busy_property = "statistics_breakdown_a_busy";
    static constexpr const char* income_trend_busy_property = "statistics_breakdown_b_busy";
    [[nodiscard]] bool trend_busy(bool income) const {
        return income ? window_.get_statistics_breakdown_b_busy() : window_.get_statistics_breakdown_a_busy();
    }
    void set_trend_busy(bool income, bool busy) const {
        income ? window_.set_statistics_breakdown_b_busy(busy) : window_.set_statistics_breakdown_a_busy(busy);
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

    // What a trend card raises: its category, sub-category or period chosen. `on_…` installs
    // the handler.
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

protected:
    MainWindow& window_;
};

}  // namespace quillmoor::app::controllers::statistics_controller
