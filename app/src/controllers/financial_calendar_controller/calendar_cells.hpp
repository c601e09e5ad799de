#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor_values.hpp"
#include "language_table.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/calendar_events.hpp"
#include "quillmoor/domain/checked.hpp"

// What the financial calendar shows of one month, as plain texts: the 42 day cells of
// the grid with their amount lines, the selected day's event rows, the titles. Nothing
// here knows the window.
namespace quillmoor::app::controllers::financial_calendar_controller {

// What a day's amount line sums, one value per event kind.
enum class MarkerKind : int { QUILLMOOR_CALENDAR_MARKER_KINDS(QUILLMOOR_ENUMERATOR) };

// One amount line of a day: the sum of one (kind, currency, sign) group.
struct CellMarker {
    std::string short_text;  // "≈+1,3M¥" from a thousand units on, else the full text
    std::string full_text;   // "◆ −1 016,00 €"
    std::string least_text;  // "≈+1,3M¥", "◆ ≈−846 €": whole units below a thousand, for a narrow cell
    int kind = 0;            // what it sums, a MarkerKind (QML reads the same list as CalendarMarkerKinds)

    friend bool operator==(const CellMarker&, const CellMarker&) = default;
};

struct DayCell {
    std::vector<CellMarker> markers;  // at most three
    int hidden_count = 0;             // the lines beyond the three shown
    std::string date_key;             // "%Y-%m-%d"
    int day_number = 0;
    int event_count = 0;
    int cancelled_count = 0;
    int income_count = 0;
    int expense_count = 0;
    int mortgage_count = 0;
    int transfer_count = 0;
    bool in_month = false;
    bool multi_currency = false;
    bool selected = false;
    bool today = false;
    // A source to verify that day, or an amount group whose sum failed.
    bool needs_source_check = false;
    bool weekend = false;

    friend bool operator==(const DayCell&, const DayCell&) = default;
};

// "≈+1k €", "≈−2,5M $"-like form of a sum of a thousand units or more ("≈−$2.5M" under
// en-US: the currency placed as in every money text), the full money text below; rounded
// to the nearest tenth, halves up.
[[nodiscard]] std::string compact_amount_text(domain::int128 minor, std::string_view currency,
                                              std::string_view full_text);

// The shortest form of a sum: as compact_amount_text's, keeping its tenth ("≈−987,7M €"),
// and below a thousand units whole units of the currency ("≈−847 €", "−800 €" when whole).
[[nodiscard]] std::string least_amount_text(domain::int128 minor, std::string_view currency);

// The six weeks from the Monday on or before the month's first day: 42 cells.
[[nodiscard]] std::vector<DayCell> calendar_cells(domain::CalendarDate displayed_month, domain::CalendarDate selected,
                                                  domain::CalendarDate today,
                                                  std::span<const domain::CalendarEvent> events);

struct EventRow {
    std::string title;
    std::string accounts_text;
    std::string amount_text;
    std::string split_text;
    std::string date_text;
    std::string second_date_text;
    std::string reference_text;
    std::string kind_label;
    std::string status_label;
    std::string source_label;
    int sign = 0;
    bool verify = false;
    bool cancelled = false;

    friend bool operator==(const EventRow&, const EventRow&) = default;
};

[[nodiscard]] EventRow event_row(const domain::CalendarEvent& event,
                                 const std::unordered_map<domain::EntityId, std::string>& account_names,
                                 DataLanguage language);

// What a screen reader hears of each event on `day`, in the order the day's card lists them:
// its title and amount, and its state where the cell flags it ("Loyer −950,00 €",
// "Loyer −950,00 € (Annulé)").
[[nodiscard]] std::vector<std::string> heard_events(
    domain::CalendarDate day, std::span<const domain::CalendarEvent> events,
    const std::unordered_map<domain::EntityId, std::string>& account_names, DataLanguage language);

// "Mars 2026"; "Mardi 10 Mars 2026".
[[nodiscard]] std::string month_title(domain::CalendarDate month, DataLanguage language);
[[nodiscard]] std::string long_date(domain::CalendarDate date, DataLanguage language);

// The calendar's account and currency choices: "Tous les comptes" then "Courant (EUR)"
// per account in the list's order; "Toutes les devises" then each account currency once,
// by code. The first entry of each stands for no filter.
struct FilterChoices {
    std::vector<std::string> accounts;
    std::vector<std::string> currencies;

    friend bool operator==(const FilterChoices&, const FilterChoices&) = default;
};
[[nodiscard]] FilterChoices filter_choices(const std::vector<domain::Account>& accounts, DataLanguage language);

}  // namespace quillmoor::app::controllers::financial_calendar_controller
