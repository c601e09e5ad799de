/*
 * Turns one month's calendar events into display text and counts. calendar_cells lays out the
 * grid, keeps the events in its range and passes them to day_cell, which groups amounts by kind,
 * currency and sign and words each sum in three lengths through compact_amount_text and
 * least_amount_text. event_row words a single event, and heard_events builds on it so that the
 * spoken text uses the same title and amount. Nothing is kept between calls: the language comes in
 * as an argument, while number formats follow format::current_locale() at the moment of the call.
 */
#include "controllers/financial_calendar_controller/calendar_cells.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "calendar.hpp"
#include "controllers/common/shared_labels.hpp"
#include "format.hpp"
#include "labelled_text.hpp"
#include "quillmoor/domain/transaction.hpp"

namespace quillmoor::app::controllers::financial_calendar_controller {

using domain::CalendarDate;
using domain::CalendarEvent;
using domain::CalendarEventKind;
using domain::CalendarEventStatus;
using domain::int128;

namespace {

// Monday comes first because long_date indexes this table with iso_weekday() - 1.
constexpr std::array<LanguageTable, 7> weekday_names{{
    {.fr = "Lundi", .en = "Monday", .es = "Lunes", .pt = "Segunda-feira", .de = "Montag"},
    {.fr = "Mardi", .en = "Tuesday", .es = "Martes", .pt = "Terça-feira", .de = "Dienstag"},
    {.fr = "Mercredi", .en = "Wednesday", .es = "Miércoles", .pt = "Quarta-feira", .de = "Mittwoch"},
    {.fr = "Jeudi", .en = "Thursday", .es = "Jueves", .pt = "Quinta-feira", .de = "Donnerstag"},
    {.fr = "Vendredi", .en = "Friday", .es = "Viernes", .pt = "Sexta-feira", .de = "Freitag"},
    {.fr = "Samedi", .en = "Saturday", .es = "Sábado", .pt = "Sábado", .de = "Samstag"},
    {.fr = "Dimanche", .en = "Sunday", .es = "Domingo", .pt = "Domingo", .de = "Sonntag"},
}};
// event_row indexes this table with the numeric value of CalendarEventKind and no bounds check, so
// the entries must follow the enum's order and a new kind needs its entry here.
constexpr std::array<LanguageTable, 5> kind_labels{{
    {.fr = "Recette", .en = "Income", .es = "Ingreso", .pt = "Receita", .de = "Einnahme"},
    {.fr = "Dépense", .en = "Expense", .es = "Gasto", .pt = "Despesa", .de = "Ausgabe"},
    {.fr = "Crédit", .en = "Mortgage", .es = "Hipoteca", .pt = "Crédito", .de = "Darlehen"},
    common::transfer_label,
    {.fr = "Autre mouvement bancaire",
     .en = "Other bank movement",
     .es = "Otro movimiento bancario",
     .pt = "Outro movimento bancário",
     .de = "Sonstige Bankbewegung"},
}};
// Indexed by the numeric value of CalendarEventStatus in event_row, under the same rule: same
// order as the enum, one entry per value.
constexpr std::array<LanguageTable, 6> status_labels{{
    {.fr = "Comptabilisé", .en = "Posted", .es = "Contabilizado", .pt = "Lançado", .de = "Gebucht"},
    {.fr = "Comptabilisé à date future",
     .en = "Future dated posting",
     .es = "Contabilizado con fecha futura",
     .pt = "Lançamento futuro",
     .de = "Zukünftig gebucht"},
    {.fr = "Planifié", .en = "Planned", .es = "Planificado", .pt = "Planejado", .de = "Geplant"},
    {.fr = "Prévu par une règle",
     .en = "Scheduled by rule",
     .es = "Previsto por regla",
     .pt = "Previsto por regra",
     .de = "Laut Regel geplant"},
    {.fr = "Annulé", .en = "Cancelled", .es = "Cancelado", .pt = "Cancelado", .de = "Storniert"},
    {.fr = "Provenance à vérifier",
     .en = "Source to verify",
     .es = "Origen por verificar",
     .pt = "Origem a verificar",
     .de = "Herkunft prüfen"},
}};
constexpr LanguageTable transaction_source{
    .fr = "Transaction", .en = "Transaction", .es = "Movimiento", .pt = "Operação", .de = "Buchung"};
constexpr LanguageTable rule_source{.fr = "Règle", .en = "Rule", .es = "Regla", .pt = "Regra", .de = "Regel"};
constexpr LanguageTable principal_label{
    .fr = "Capital", .en = "Principal", .es = "Capital", .pt = "Capital", .de = "Tilgung"};
constexpr LanguageTable interest_label{
    .fr = "Intérêts", .en = "Interest", .es = "Intereses", .pt = "Juros", .de = "Zinsen"};
constexpr LanguageTable insurance_label{
    .fr = "Assurance", .en = "Insurance", .es = "Seguro", .pt = "Seguro", .de = "Versicherung"};

std::string money_text(int128 minor, std::string_view currency) {
    return format::format_money(minor, currency, format::current_locale());
}

// The limit is applied before the cast, so a count too large for an int becomes the largest int
// instead of a wrapped, possibly negative number.
int clamped(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

// What the amount line of an event kind sums.
MarkerKind marker_kind(CalendarEventKind kind) {
    switch (kind) {
    case CalendarEventKind::Income: return MarkerKind::income;
    case CalendarEventKind::Expense: return MarkerKind::expense;
    case CalendarEventKind::Mortgage: return MarkerKind::loan_payment;
    case CalendarEventKind::Transfer: return MarkerKind::transfer;
    case CalendarEventKind::OtherBankMovement: return MarkerKind::other_movement;
    }
    // Reached only when the value matches none of the enumerators above; such a kind is treated as
    // another bank movement.
    return MarkerKind::other_movement;
}

// The record an event's label is stored on: a transfer with one account line is a financial
// asset movement.
common::LabelledRecord labelled_record(const CalendarEvent& event) {
    switch (event.kind) {
    case CalendarEventKind::OtherBankMovement: return common::LabelledRecord::account_opening;
    case CalendarEventKind::Transfer:
        if (event.entries.size() == 1) return common::asset_movement(event.entries.front().amount.amount_minor);
        return common::LabelledRecord::transfer;
    case CalendarEventKind::Income:
    case CalendarEventKind::Expense:
    case CalendarEventKind::Mortgage: break;
    }
    return common::LabelledRecord::standard;
}

// Kind number, currency, positive: the order the lines of a day come out in.
using GroupKey = std::tuple<int, std::string, bool>;

// Works in two passes. The first counts the day's events and sorts their amounts into groups; the
// second turns each group into one line. They must stay apart because an event to verify may come
// after others in the same currency and still suppresses their lines.
DayCell day_cell(CalendarDate day, CalendarDate displayed_month, CalendarDate selected, CalendarDate today,
                 std::span<const CalendarEvent> events) {
    DayCell cell;
    // Currencies touched by an event whose source is to be verified. Their sums would rest on
    // unconfirmed figures, so none of their lines is shown that day.
    std::set<std::string> to_verify;
    // The map's key order is the order of the lines. As false sorts before true, the negative line
    // of a kind and currency comes before its positive one.
    std::map<GroupKey, std::vector<int128>> groups;
    std::size_t count = 0;
    std::size_t cancelled = 0;
    // One counter for each of the first four kinds, matching the four count fields of the cell;
    // other bank movements have none.
    std::array<std::size_t, 4> kinds{};
    for (const auto& event : events) {
        if (event.date != day) continue;
        ++count;
        // A cancelled event is in the total and in the cancelled count, but adds nothing to the
        // counts per kind or to the amounts.
        if (event.status == CalendarEventStatus::Cancelled) {
            ++cancelled;
            continue;
        }
        const auto kind = static_cast<std::size_t>(event.kind);
        // The check keeps a kind numbered 4 or more from writing past the array. Such an event
        // still counts in the total and can still have an amount line.
        if (kind < kinds.size()) ++kinds[kind];
        if (event.status == CalendarEventStatus::SourceToVerify) {
            cell.needs_source_check = true;
            // Every entry is taken here, not just the first, so a transfer between two currencies
            // holds back the lines of both.
            for (const auto& entry : event.entries) to_verify.insert(entry.amount.currency.code());
            continue;
        }
        // Every event the day's detail lists counts, an account's opening balance among them.
        if (event.entries.empty()) continue;
        // A transfer contributes each of its entries, any other kind only its first. A transfer of
        // −100 € and +100 € thus gives two lines, one per sign, instead of a single sum of zero.
        const std::size_t contributions = event.kind == CalendarEventKind::Transfer ? event.entries.size() : 1;
        for (std::size_t i = 0; i < contributions; ++i) {
            const auto& amount = event.entries[i].amount;
            // The sign is part of the key, so incoming and outgoing amounts never offset each
            // other within a line. A zero amount falls in the group of the negative ones.
            groups[{static_cast<int>(kind), amount.currency.code(), amount.amount_minor > 0}].push_back(
                amount.amount_minor);
        }
    }
    // Starts from the currencies to verify, so that a day with one hidden currency and one shown
    // still counts as having several.
    std::set<std::string> currencies = to_verify;
    std::vector<CellMarker> lines;
    for (const auto& [key, amounts] : groups) {
        const auto& [kind, currency, positive] = key;
        currencies.insert(currency);
        if (to_verify.contains(currency)) continue;
        int128 sum = 0;
        for (const int128 amount : amounts) sum += amount;
        // The sum is made in 128 bits and must fit in 64 to be shown. A larger one yields no line
        // and flags the cell, so the day does not look complete.
        if (!domain::narrow_to_i64(sum)) {
            cell.needs_source_check = true;
            continue;
        }
        const std::string marker = kind == static_cast<int>(CalendarEventKind::Mortgage)   ? "◆ "
                                   : kind == static_cast<int>(CalendarEventKind::Transfer) ? "↔ "
                                                                                           : "";
        // The plus sign is added here because money_text is only relied on for the minus. The
        // marker is joined first and cut off again for the short form below; its size is counted
        // in bytes, which fits since these symbols take several bytes each.
        const std::string full = marker + (sum > 0 ? "+" : "") + money_text(sum, currency);
        lines.push_back(CellMarker{marker + compact_amount_text(sum, currency, full.substr(marker.size())), full,
                                   marker + least_amount_text(sum, currency),
                                   static_cast<int>(marker_kind(static_cast<CalendarEventKind>(kind)))});
    }
    // Must be computed before the lines are cut to three: five lines give 2 here, but would give 0
    // after the resize.
    cell.hidden_count = lines.size() > 3 ? static_cast<int>(lines.size() - 3) : 0;
    if (lines.size() > 3) lines.resize(3);
    cell.markers = std::move(lines);
    cell.multi_currency = currencies.size() > 1;
    cell.date_key = day.to_iso();
    cell.day_number = static_cast<int>(day.day());
    cell.event_count = clamped(count);
    cell.cancelled_count = clamped(cancelled);
    cell.income_count = clamped(kinds[0]);
    cell.expense_count = clamped(kinds[1]);
    cell.mortgage_count = clamped(kinds[2]);
    cell.transfer_count = clamped(kinds[3]);
    cell.in_month = day.year() == displayed_month.year() && day.month() == displayed_month.month();
    cell.selected = day == selected;
    cell.today = day == today;
    // ISO weekdays run from 1 for Monday to 7 for Sunday, so 6 and 7 are the weekend.
    cell.weekend = day.iso_weekday() >= 6;
    return cell;
}

// The sum in `unit`s of its currency with `letter` after it ("≈−1,3k €"), to the nearest tenth
// or, without `tenths`, the nearest whole; halves up. A sum in thousands and more is always
// marked approximate, a smaller one unless it is whole.
std::string rounded_amount_text(int128 minor, std::string_view currency, std::int64_t unit, std::string_view letter,
                                bool tenths) {
    // Rounding is done on the magnitude, so halves move away from zero for both signs: +846,50 and
    // −846,50 become 847 and −847.
    const int128 magnitude = minor < 0 ? -minor : minor;
    // Minor units in one `unit`: the yen has no minor unit, other currencies are taken to have
    // 100. For euros in thousands the scale is 100 000.
    const int128 scale = (currency == "JPY" ? 1 : 100) * static_cast<int128>(unit);
    const int128 steps = tenths ? 10 : 1;
    // Integer rounding in tenths or wholes. For 1 345,67 € in thousands: (134567 × 10 + 50000) /
    // 100000 = 13, written as 1 and a tenth of 3, so "+≈"-style signs aside the figure is "1,3k".
    const int128 rounded = (magnitude * steps + scale / 2) / scale;
    std::string figure = minor < 0 ? "−" : minor > 0 ? "+" : "";
    figure += std::to_string(static_cast<long long>(rounded / steps));
    // A zero tenth is left out: exactly 2 000 € gives "2k", not "2,0k".
    if (rounded % steps != 0) {
        figure += format::decimal_mark(format::current_locale());
        figure += std::to_string(static_cast<int>(rounded % steps));
    }
    figure += letter;
    // Compares by multiplication, so no remainder is lost: 800,00 € in whole units gives 800 × 100
    // = 80000 and is exact, while 846,50 € gives 84700 against 84650 and gets the sign.
    const bool exact = rounded * scale == magnitude * steps;
    return (letter.empty() && exact ? "" : "≈") + format::with_currency(figure, currency, format::current_locale());
}

// Largest first, because the loops below stop at the first unit the amount reaches.
constexpr std::array<std::pair<std::int64_t, std::string_view>, 5> kUnits{
    {{1000000000000000, "P"}, {1000000000000, "T"}, {1000000000, "G"}, {1000000, "M"}, {1000, "k"}}};

}  // namespace

// The unit is chosen from the major amount with its cents dropped, so 999,99 € is still below a
// thousand and keeps its full text, while 1 000,00 € is already shortened.
std::string compact_amount_text(int128 minor, std::string_view currency, std::string_view full_text) {
    // Negating in 128 bits also works for the smallest 64-bit amount, whose magnitude does not fit
    // in 64.
    const int128 magnitude = minor < 0 ? -minor : minor;
    const int128 major = magnitude / (currency == "JPY" ? 1 : 100);
    for (const auto& [unit, letter] : kUnits) {
        if (major >= unit) return rounded_amount_text(minor, currency, unit, letter, true);
    }
    return std::string{full_text};
}

// Unlike compact_amount_text, this rounds to whole units before choosing the letter, so an amount
// that would round up to a thousand already moves to "k".
std::string least_amount_text(int128 minor, std::string_view currency) {
    const int128 magnitude = minor < 0 ? -minor : minor;
    const int128 divisor = currency == "JPY" ? 1 : 100;
    // 999,60 is "≈1k", not an ungrouped "≈1000".
    const int128 major = (magnitude + divisor / 2) / divisor;
    // From a thousand units on the tenth stays: "≈−2M" would read as a quite other sum
    // than −2 345 678,90 beside a neighbour's "≈+1,9k".
    for (const auto& [unit, letter] : kUnits) {
        if (major >= unit) return rounded_amount_text(minor, currency, unit, letter, true);
    }
    // Below a thousand, a unit of 1 with no letter and no tenths: −846,50 € gives "≈−847 €", and
    // −800,00 € gives "−800 €" with no sign of approximation.
    return rounded_amount_text(minor, currency, 1, "", false);
}

// Returns an empty list when the first of the month or the Monday before it cannot be formed, so
// callers must not count on 42 cells.
std::vector<DayCell> calendar_cells(CalendarDate displayed_month, CalendarDate selected, CalendarDate today,
                                    std::span<const CalendarEvent> events) {
    std::vector<DayCell> cells;
    const auto first = CalendarDate::from_ymd(displayed_month.year(), displayed_month.month(), 1);
    if (!first) return cells;
    // Steps back by the weekday's distance from Monday. March 2026 starts on a Sunday, weekday 7,
    // so the grid begins six days earlier, on 23 February, and ends on 5 April.
    const auto start = first->add_days(-static_cast<std::int64_t>(first->iso_weekday() - 1));
    if (!start) return cells;
    // Each cell scans only the events of the shown days.
    const CalendarDate last = start->add_days(41).value_or(*start);
    std::vector<CalendarEvent> shown;
    for (const auto& event : events) {
        if (event.date >= *start && event.date <= last) shown.push_back(event);
    }
    cells.reserve(42);
    for (int offset = 0; offset < 42; ++offset) {
        const auto day = start->add_days(offset);
        // A day outside the range of CalendarDate is skipped, which leaves fewer cells at the very
        // end of that range.
        if (!day) continue;
        cells.push_back(day_cell(*day, displayed_month, selected, today, shown));
    }
    return cells;
}

// The labels of kind, status and source follow `language`, while amounts and dates are formatted
// by the format helpers. Fields that do not apply to the event stay empty.
EventRow event_row(const CalendarEvent& event, const std::unordered_map<domain::EntityId, std::string>& account_names,
                   DataLanguage language) {
    EventRow row;
    // The labels the program wrote (an account's opening, a mortgage's payment) in the
    // page's language; the others as the user typed them.
    row.title = common::shown_label(event.label, labelled_record(event), language);
    for (const auto& entry : event.entries) {
        if (!row.accounts_text.empty()) row.accounts_text += " → ";
        const auto found = account_names.find(entry.account_id);
        // An account id absent from the map adds an empty name; find is used so that a lookup
        // neither throws nor inserts.
        row.accounts_text += found == account_names.end() ? std::string{} : found->second;
    }
    // Only a transfer with exactly two entries shows both amounts. With one entry it is worded,
    // and signed, like any other event.
    const bool two_way_transfer = event.kind == CalendarEventKind::Transfer && event.entries.size() == 2;
    if (two_way_transfer) {
        row.amount_text = money_text(event.entries[0].amount.amount_minor, event.entries[0].amount.currency.code()) +
                          " / " +
                          money_text(event.entries[1].amount.amount_minor, event.entries[1].amount.currency.code());
    } else if (!event.entries.empty()) {
        row.amount_text = money_text(event.entries[0].amount.amount_minor, event.entries[0].amount.currency.code());
    }
    if (event.split) {
        const auto part = [&](const LanguageTable& label, const domain::Money& money) {
            return labelled_text(pick_language(label, language), money_text(money.amount_minor, money.currency.code()),
                                 language);
        };
        row.split_text = part(principal_label, event.split->principal) + " · " +
                         part(interest_label, event.split->interest) + " · " +
                         part(insurance_label, event.split->insurance);
    }
    row.date_text = format::format_date(event.date);
    // The second date appears only when the occurrence was due on another day than the event's
    // own, so the same date is never shown twice.
    if (event.occurrence_date && *event.occurrence_date != event.date) {
        row.second_date_text = format::format_date(*event.occurrence_date);
    }
    row.reference_text = event.source.id.to_string();
    // The occurrence date is appended to the source's id, so that occurrences sharing one id still
    // have different references.
    if (event.source.occurrence_date) row.reference_text += ":" + event.source.occurrence_date->to_iso();
    row.kind_label = std::string{pick_language(kind_labels[static_cast<std::size_t>(event.kind)], language)};
    row.status_label = std::string{pick_language(status_labels[static_cast<std::size_t>(event.status)], language)};
    row.source_label = std::string{pick_language(event.source.is_rule() ? rule_source : transaction_source, language)};
    row.cancelled = event.status == CalendarEventStatus::Cancelled;
    // The sign stays 0 for a cancelled event, for one without entries, and for a two-way transfer,
    // whose two amounts have no single direction.
    if (!row.cancelled && !two_way_transfer && !event.entries.empty()) {
        const auto amount = event.entries[0].amount.amount_minor;
        row.sign = amount > 0 ? 1 : amount < 0 ? -1 : 0;
    }
    // A rule's event is never marked here, even with the status to verify; its status label still
    // says so.
    row.verify = event.status == CalendarEventStatus::SourceToVerify && !event.source.is_rule();
    return row;
}

std::vector<std::string> heard_events(CalendarDate day, std::span<const CalendarEvent> events,
                                      const std::unordered_map<domain::EntityId, std::string>& account_names,
                                      DataLanguage language) {
    std::vector<std::string> heard;
    for (const auto& event : events) {
        if (event.date != day) continue;
        const EventRow row = event_row(event, account_names, language);
        std::string text = row.title;
        // The space is added only after a title, so an untitled event is heard as its amount
        // alone.
        if (!row.amount_text.empty()) text += (text.empty() ? "" : " ") + row.amount_text;
        // Tests the status itself instead of row.verify, which leaves out rules; the spoken state
        // thus covers each event that flags the cell.
        const bool flagged = row.cancelled || event.status == CalendarEventStatus::SourceToVerify;
        if (flagged) text += " (" + row.status_label + ")";
        heard.push_back(std::move(text));
    }
    return heard;
}

std::string month_title(CalendarDate month, DataLanguage language) {
    return calendar::month_view(month.year(), static_cast<std::int32_t>(month.month()), language).title;
}

// `date` picks the weekday from its own calendar value, and the rest of the phrase comes from
// calendar::day_in_phrase in the same language.
std::string long_date(CalendarDate date, DataLanguage language) {
    // German sets the weekday apart with a comma ("Dienstag, 29. Dezember 2026").
    return std::string{pick_language(weekday_names[date.iso_weekday() - 1], language)} +
           (language == DataLanguage::German ? ", " : " ") +
           calendar::day_in_phrase(date.year(), static_cast<std::int32_t>(date.month()),
                                   static_cast<std::int32_t>(date.day()), language);
}

FilterChoices filter_choices(const std::vector<domain::Account>& accounts, DataLanguage language) {
    static constexpr LanguageTable all_accounts{.fr = "Tous les comptes",
                                                .en = "All accounts",
                                                .es = "Todas las cuentas",
                                                .pt = "Todas as contas",
                                                .de = "Alle Konten"};
    static constexpr LanguageTable all_currencies{.fr = "Toutes les devises",
                                                  .en = "All currencies",
                                                  .es = "Todas las monedas",
                                                  .pt = "Todas as moedas",
                                                  .de = "Alle Währungen"};
    FilterChoices choices;
    // The entry for no filter goes in first, which moves the accounts up by one: position 1 is the
    // first account.
    choices.accounts.emplace_back(pick_language(all_accounts, language));
    for (auto& label : common::account_choice_label_strings(accounts)) {
        choices.accounts.push_back(std::move(label));
    }
    // The set removes duplicates and sorts by code: accounts in EUR, CHF and EUR give the general
    // entry, then CHF, then EUR.
    std::set<std::string> codes;
    for (const auto& account : accounts) codes.insert(account.currency().code());
    choices.currencies.emplace_back(pick_language(all_currencies, language));
    choices.currencies.insert(choices.currencies.end(), codes.begin(), codes.end());
    return choices;
}

}  // namespace quillmoor::app::controllers::financial_calendar_controller
