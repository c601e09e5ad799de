#pragma once

#include <QtCore/QString>

#include <span>
#include <vector>

#include "controllers/statistics_controller/statistics_charts.hpp"
#include "main_window.hpp"
#include "quillmoor/application/historical_statistics.hpp"
#include "quillmoor/domain/category.hpp"

// The two category-trend cards (expenses, income): their category and sub-category
// choices, in the order every other category list of the program shows, and what a card
// shows of one chart. Pure: no storage, no window.
namespace quillmoor::app::controllers::statistics_trends {

using statistics_charts::Choice;

// "Toutes les dépenses" / "Tous les revenus", then the groups and the categories outside
// any group of the kind, in display order (a group where its first category stands), then
// "Non catégorisé".
[[nodiscard]] std::vector<Choice> category_choices(std::span<const domain::Category> categories,
                                                   domain::CategoryKind kind, DataLanguage language);
// "Toutes les sous-catégories" with the chosen filter; for a group, then its categories
// other than its main one, in display order.
[[nodiscard]] std::vector<Choice> subcategory_choices(std::span<const domain::Category> categories,
                                                      domain::CategoryKind kind, const Choice& chosen,
                                                      DataLanguage language);

// What one card shows of its chart, in the page's thousandths: a bar per drawn period
// (the chart's markers, reaching from the zero line to the period's value).
struct TrendView {
    std::vector<ChartTickData> bars;
    std::vector<ChartValueData> value_ticks;
    std::vector<ChartValueData> period_labels;
    std::vector<ChartBarData> line;
    int zero_line = 920;
    int label_width = 80;
    bool note_shown = false;
    bool current_period = false;
    QString status;
};
[[nodiscard]] TrendView trend_view(statistics_charts::ChartSeries chart, const statistics_charts::TrendFacts& facts,
                                   DataLanguage language);

}  // namespace quillmoor::app::controllers::statistics_trends
