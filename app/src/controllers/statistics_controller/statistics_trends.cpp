/*
 * Builds what a category-trend card offers and shows, from values alone. The first choice list
 * pairs each label with the filter it stands for. The entry picked there is handed back as
 * `chosen` to build the second list, which goes into detail only for a group. Separately, a
 * computed chart and its facts are turned into the values the card displays.
 */
#include "controllers/statistics_controller/statistics_trends.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "quillmoor/application/category_display.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::statistics_trends {

namespace {

namespace charts = statistics_charts;
namespace display = application::category_display;
using charts::Note;

// The household's categories in display order (group names need the whole list).
std::vector<domain::Category> in_display_order(std::span<const domain::Category> categories, DataLanguage language) {
    std::vector<domain::Category> sorted(categories.begin(), categories.end());
    display::sort_by_shown_names(sorted, language);
    return sorted;
}

}  // namespace

std::vector<Choice> category_choices(std::span<const domain::Category> categories, domain::CategoryKind kind,
                                     DataLanguage language) {
    const bool expenses = kind == domain::CategoryKind::Expense;
    std::vector<Choice> out{{charts::note_text(expenses ? Note::AllExpenses : Note::AllIncome, language),
                             {application::CategorySelection::All{}}}};
    // Group names are looked up in the full list, both kinds included, not just the categories
    // kept by the loop.
    const std::vector<domain::Category> all(categories.begin(), categories.end());
    std::set<std::string> listed_groups;
    // Groups and categories outside any group stand side by side in this list, each under
    // its own name, so they sort together by that name.
    std::vector<std::pair<std::string, Choice>> named;
    for (const auto& category : in_display_order(categories, language)) {
        if (category.kind() != kind) continue;
        std::string name;
        Choice choice;
        if (const auto& group = category.group_name()) {
            // Duplicates are judged by group key, not by shown name: three categories of one group
            // give one entry, while two groups that happen to show the same name both stay.
            if (!listed_groups.insert(*group).second) continue;
            name = display::group_display_name_by_key(*group, all, language);
            choice.filter = {application::CategorySelection::Group{*group}};
        } else {
            name = display::category_display_name(category, language);
            choice.filter = {application::CategorySelection::Category{category.id()}};
        }
        choice.label = text_of(name);
        named.emplace_back(display::display_sort_key(name, language), std::move(choice));
    }
    // Stable, so entries with equal sort keys keep the display order of the loop above. The "all"
    // entry is already in `out` and the uncategorised one comes after, so neither is sorted.
    std::ranges::stable_sort(named, {}, &std::pair<std::string, Choice>::first);
    for (auto& entry : named) out.push_back(std::move(entry.second));
    out.push_back(
        {charts::note_text(Note::Uncategorised, language), {application::CategorySelection::Uncategorised{}}});
    return out;
}

std::vector<Choice> subcategory_choices(std::span<const domain::Category> categories, domain::CategoryKind kind,
                                        const Choice& chosen, DataLanguage language) {
    // The first entry repeats the chosen filter, so picking it keeps the whole selection.
    std::vector<Choice> out{{charts::note_text(Note::AllSubcategories, language), chosen.filter}};
    const auto* group = std::get_if<application::CategorySelection::Group>(&chosen.filter.value);
    if (group == nullptr) return out;
    for (const auto& category : in_display_order(categories, language)) {
        // A category without a group has an empty optional here, which never equals a key, so it
        // is skipped too.
        if (category.kind() != kind || category.group_name() != group->group_key || category.is_group_root()) continue;
        out.push_back({text_of(display::category_display_name(category, language)),
                       {application::CategorySelection::Category{category.id()}}});
    }
    return out;
}

TrendView trend_view(charts::ChartSeries chart, const charts::TrendFacts& facts, DataLanguage language) {
    TrendView view;
    // The note and the axis width read the chart, so they must come before the moves below empty
    // its vectors.
    view.status = charts::trend_note(chart, facts, language);
    view.label_width = charts::axis_width(chart.ticks);
    view.zero_line = chart.zero_y;
    view.note_shown = chart.partial || chart.current_period;
    // Partial history wins: when both flags are set, the note shows but `current_period` stays
    // false, so the legend speaks of the partial history.
    view.current_period = chart.current_period && !chart.partial;
    view.bars = std::move(chart.markers);
    view.value_ticks = std::move(chart.ticks);
    view.period_labels = std::move(chart.time_labels);
    view.line = std::move(chart.line);
    return view;
}

}  // namespace quillmoor::app::controllers::statistics_trends
