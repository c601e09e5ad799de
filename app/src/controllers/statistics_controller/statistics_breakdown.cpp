/*
 * Gathers one period's expense and income rows, the income total and the notes for empty cards
 * into a single view, weighing the period against the day the currency's history starts.
 */
#include "controllers/statistics_controller/statistics_breakdown.hpp"

#include "format.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::statistics_breakdown {

BreakdownView breakdown_view(BreakdownFacts facts, DataLanguage language, std::uint8_t locale) {
    namespace charts = statistics_charts;
    BreakdownView view;
    const auto& start = facts.history_start;
    // With a history start of 15 March, a range of 1 to 31 March is partial but not unknown, while
    // February is both.
    view.partial_history = !start || facts.range.start < *start;
    view.donut_unavailable = facts.income.donut_unavailable;
    view.donut_centre =
        text_of(format::format_money(facts.income_total.amount_minor, facts.income_total.currency.code(), locale));
    // A period wholly before the known history has nothing to say but that.
    const bool unknown = !start || facts.range.end < *start;
    const auto note = [&](bool empty, charts::Note kind) {
        return empty ? charts::note_text(unknown ? charts::Note::NoHistory : kind, language) : QString();
    };
    // The notes test the rows, so they are built before the rows are moved out of facts.
    view.expense_note = note(facts.expenses.rows.empty(), charts::Note::NoExpense);
    view.income_note = note(facts.income.rows.empty(), charts::Note::NoIncome);
    view.expense_rows = std::move(facts.expenses.rows);
    view.income_rows = std::move(facts.income.rows);
    return view;
}

}  // namespace quillmoor::app::controllers::statistics_breakdown
