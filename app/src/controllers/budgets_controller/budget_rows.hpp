#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language_table.hpp"
#include "main_window.hpp"
#include "quillmoor/application/budget_service.hpp"
#include "quillmoor/domain/budget.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/checked.hpp"

// What the budgets page shows of a month, built from the month's view without the window:
// the rows of the table with their figures, their order and counts, the percent texts,
// the month titles and the groups a new line may take.
namespace quillmoor::app::controllers::budgets_controller {

// The share of a planned amount P that an amount S spent: whole percent (0..999),
// progress (the percent capped at 100) and tenths for the texts (0..9999). Nothing
// planned with something spent counts as the cap.
struct PercentFigures {
    int percent = 0;
    int progress = 0;
    int tenths = 0;

    friend bool operator==(const PercentFigures&, const PercentFigures&) = default;
};
[[nodiscard]] PercentFigures percent_figures(domain::int128 spent, domain::int128 planned);

// "85,5 %", "100 %", "85.5 %" in English: a share is a word of the page's language, so its
// decimal mark is the language's (a point in English, a comma in the others), whatever the
// regional format writes the amounts beside it with.
[[nodiscard]] std::string percent_text(int tenths, DataLanguage language);

// A row's one status, in the order the table and the legend rank them.
enum class LineStatus : std::uint8_t { exceeded, limit_reached, to_watch, within_limits };
[[nodiscard]] LineStatus line_status(const BudgetLineData& row);

struct StatusCounts {
    int exceeded = 0;
    int limit_reached = 0;
    int to_watch = 0;
    int within_limits = 0;

    friend bool operator==(const StatusCounts&, const StatusCounts&) = default;
};
[[nodiscard]] StatusCounts count_statuses(const std::vector<BudgetLineData>& rows);

// By status, then percent (highest first), then lower-cased name; ties keep their order.
void order_rows(std::vector<BudgetLineData>& rows);

// The month's rows in display order: one per per-category line whose category and
// progress are known ("Courses · Ancien budget de sous-catégorie"), then one per group
// line, named in `language` and with amounts in the regional format `locale`.
[[nodiscard]] std::vector<BudgetLineData> month_rows(const application::BudgetMonthView& view, DataLanguage language,
                                                     std::uint8_t locale);

// An expense group a new line may take: its key and its name in the UI language.
struct GroupChoice {
    std::string key;
    std::string name;

    friend bool operator==(const GroupChoice&, const GroupChoice&) = default;
};
// The expense groups of `categories` that have no line among `budgeted_keys`, by their
// names' sort key, then key. None when the categories cannot be grouped.
[[nodiscard]] std::vector<GroupChoice> new_line_choices(const std::vector<domain::Category>& categories,
                                                        const std::vector<std::string>& budgeted_keys,
                                                        DataLanguage language);

// The choices' first entry, standing for nothing: "Choisir une catégorie".
[[nodiscard]] std::string_view choice_placeholder(DataLanguage language);

// "Janvier 2025", "Mars 999".
[[nodiscard]] std::string month_title(domain::BudgetMonth month, DataLanguage language);
// The same inside a sentence: "Dupliquer vers Janvier 2025", "Duplicar en enero 2025".
[[nodiscard]] std::string month_in_phrase(domain::BudgetMonth month, DataLanguage language);
// The month after, none after December 9999.
[[nodiscard]] std::optional<domain::BudgetMonth> month_after(domain::BudgetMonth month);
// One month back (delta < 0) or forward; the same month at either end of the calendar.
[[nodiscard]] domain::BudgetMonth stepped(domain::BudgetMonth month, int delta);
// The month of a clock's date; a clock outside years 1..9999 gives the nearest month.
[[nodiscard]] domain::BudgetMonth clamped_month(std::int64_t year, unsigned month);

// The line after a copy: "Budget dupliqué vers Février 2025."
[[nodiscard]] std::string copy_notice(domain::BudgetMonth target, DataLanguage language);

}  // namespace quillmoor::app::controllers::budgets_controller
