#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "controllers/common/shared_labels.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/cash_flow_forecast.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/recurring.hpp"

// What the scheduled-payments page lists, as plain texts built from the records of a
// load: the rules, their past and coming occurrences, and the forecast's rows and
// totals. Nothing here knows the window; the controller copies the texts into its rows.
namespace quillmoor::app::controllers::recurring_controller {

inline constexpr const LanguageTable& uncategorised_texts = common::uncategorised_label;
inline constexpr LanguageTable forecast_status_texts{
    .fr = "Prévision", .en = "Forecast", .es = "Previsión", .pt = "Previsão", .de = "Prognose"};
inline constexpr LanguageTable counted_status_texts{.fr = "Comptée comme payée",
                                                    .en = "Counted as paid",
                                                    .es = "Contada como pagada",
                                                    .pt = "Contada como paga",
                                                    .de = "Als bezahlt gezählt"};
inline constexpr LanguageTable paid_status_texts{
    .fr = "Payée", .en = "Paid", .es = "Pagada", .pt = "Paga", .de = "Bezahlt"};
inline constexpr LanguageTable weekly_texts{
    .fr = "Hebdomadaire", .en = "Weekly", .es = "Semanal", .pt = "Semanal", .de = "Wöchentlich"};
inline constexpr LanguageTable monthly_texts{
    .fr = "Mensuelle", .en = "Monthly", .es = "Mensual", .pt = "Mensal", .de = "Monatlich"};
inline constexpr LanguageTable yearly_texts{
    .fr = "Annuelle", .en = "Yearly", .es = "Anual", .pt = "Anual", .de = "Jährlich"};
inline constexpr LanguageTable planned_source_texts{
    .fr = "Planifiée", .en = "Planned", .es = "Planificada", .pt = "Planeada", .de = "Geplant"};
inline constexpr const LanguageTable& posted_source_texts = common::posted_status_label;
inline constexpr LanguageTable recurring_source_texts{
    .fr = "Récurrente", .en = "Recurring", .es = "Recurrente", .pt = "Recorrente", .de = "Wiederkehrend"};

inline constexpr std::string_view account_arrow = " → ";
inline constexpr std::string_view no_date = "—";

// The names the rows show, by id: accounts by name, categories in the page's language.
struct NameMaps {
    std::unordered_map<domain::EntityId, std::string> accounts;
    std::unordered_map<domain::EntityId, std::string> categories;
};
[[nodiscard]] NameMaps name_maps(std::span<const domain::Account> accounts,
                                 std::span<const domain::Category> categories, DataLanguage language);

[[nodiscard]] std::string_view frequency_text(domain::RecurringFrequency frequency, DataLanguage language);

struct RuleRow {
    std::string id;
    std::string label;
    std::string account;
    std::string category;
    std::string amount;
    std::string frequency;
    std::string next_date;
    bool active = false;

    friend bool operator==(const RuleRow&, const RuleRow&) = default;
};

struct PaymentRow {
    std::string rule_id;
    std::string label;
    std::string account;
    std::string date;
    std::string date_iso;
    std::string category;
    std::string amount;
    std::string status;
    bool due = false;
    bool paid = false;     // by a linked transaction: dated by it, never offered for posting
    bool counted = false;  // a loan installment counted as paid as planned, offered for posting

    friend bool operator==(const PaymentRow&, const PaymentRow&) = default;
};

// The rule's first occurrence on or after `from` with its current values, within
// twenty years; none for an inactive or ended rule.
[[nodiscard]] std::optional<domain::CalendarDate> next_occurrence_from(const domain::RecurringRule& rule,
                                                                       domain::CalendarDate from);

[[nodiscard]] std::vector<RuleRow> rule_rows(std::span<const domain::RecurringRule> rules, const NameMaps& names,
                                             domain::CalendarDate today, DataLanguage language);
// The occurrences still to post, those a linked transaction paid, those a linked planned
// transaction stands for and the loan installments counted as paid as planned, by date then
// rule, as one list in that order; a paid or planned one shows the day its transaction is
// dated and is never offered for posting; a counted one has its own state and can be posted.
[[nodiscard]] std::vector<PaymentRow> payment_rows(
    std::span<const domain::RecurringOccurrence> occurrences,
    std::span<const application::recurring_service::PaidOccurrence> paid,
    std::span<const application::recurring_service::PaidOccurrence> planned, const NameMaps& names,
    domain::CalendarDate today, DataLanguage language, std::span<const domain::RecurringOccurrence> counted = {});

struct ForecastRow {
    std::string date;
    std::string label;
    std::string source;
    std::string amount;
    std::string balance_after;

    friend bool operator==(const ForecastRow&, const ForecastRow&) = default;
};
[[nodiscard]] std::vector<ForecastRow> forecast_rows(std::span<const domain::ForecastEntry> entries,
                                                     DataLanguage language);

// The four key figures of a forecast: the balance today, what comes in, what goes
// out (as a positive amount; an entry of zero counts there) and the balance at the end.
struct ForecastTotals {
    std::string current;
    std::string inflows;
    std::string outflows;
    std::string projected;

    friend bool operator==(const ForecastTotals&, const ForecastTotals&) = default;
};
// Sums in 128 bits, so no early overflow; an entry in another currency than the
// opening balance is CurrencyMismatch, a total beyond 64 bits MoneyOverflow.
[[nodiscard]] application::Result<ForecastTotals> forecast_totals(const domain::CashFlowForecast& forecast);
// The panel with no account to forecast: zero flows in the main currency.
[[nodiscard]] ForecastTotals empty_forecast_totals(std::string_view main_currency);

}  // namespace quillmoor::app::controllers::recurring_controller
