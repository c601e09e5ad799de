#pragma once

#include <QtCore/QString>

#include <optional>
#include <vector>

#include "controllers/statistics_controller/statistics_charts.hpp"
#include "main_window.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"

// What the two category breakdown cards show of one period's rows. Pure.
namespace quillmoor::app::controllers::statistics_breakdown {

struct BreakdownFacts {
    statistics_charts::Breakdown expenses;
    statistics_charts::Breakdown income;
    domain::Money income_total;
    application::StatisticsRange range;
    std::optional<domain::CalendarDate> history_start;
};

struct BreakdownView {
    std::vector<statistics_controller::BreakdownShare> expense_rows;
    std::vector<statistics_controller::BreakdownShare> income_rows;
    QString expense_note;  // empty while the card has rows
    QString income_note;
    QString donut_centre;  // the income total, the sum the ring divides
    bool donut_unavailable = false;
    // The period reaches back before the first day the currency's whole history is
    // known (or none is): its figures may miss what happened before.
    bool partial_history = false;
};

[[nodiscard]] BreakdownView breakdown_view(BreakdownFacts facts, DataLanguage language, std::uint8_t locale);

}  // namespace quillmoor::app::controllers::statistics_breakdown
