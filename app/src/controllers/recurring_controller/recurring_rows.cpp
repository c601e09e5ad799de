/*
 * Turns domain records into the finished strings shown on screen, so a caller only copies them.
 * Name maps come first: they are built once for a language and then handed to the rule and payment
 * builders, which look up each account and category there. Forecast rows and totals need no maps,
 * since their entries carry their own labels. Words follow the language passed in, while money is
 * formatted with the current locale read at each call. Nothing is kept between calls, so a change
 * of language or locale means building the texts again. Only the totals can be refused; the lists
 * always come back, possibly empty.
 */
#include "controllers/recurring_controller/recurring_rows.hpp"

#include "controllers/common/shared_labels.hpp"
#include "format.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/sort_orders.hpp"

namespace quillmoor::app::controllers::recurring_controller {

using domain::CalendarDate;
using domain::EntityId;

namespace {

// An id without an entry gives an empty text rather than an error, so a row still appears when its
// account is not in the maps.
std::string name_of(const std::unordered_map<EntityId, std::string>& names, const EntityId& id) {
    const auto found = names.find(id);
    return found == names.end() ? std::string{} : found->second;
}

// Without a destination this is just the account's name; with one, "Checking" and "Savings" read
// "Checking → Savings".
std::string account_text(const NameMaps& names, const EntityId& account, const std::optional<EntityId>& destination) {
    std::string text = name_of(names.accounts, account);
    if (destination) text += std::string{account_arrow} + name_of(names.accounts, *destination);
    return text;
}

std::string label_text(std::string_view label, bool transfer, DataLanguage language) {
    if (!transfer) return common::shown_rule_label(label, language);
    return std::string{common::transfer_label_start(language)} +
           common::shown_label(label, common::LabelledRecord::transfer, language);
}

// No category and a category id absent from the map both read as uncategorised, so the cell is
// never blank for want of a match.
std::string category_text(const NameMaps& names, const std::optional<EntityId>& category, DataLanguage language) {
    if (category) {
        if (const auto found = names.categories.find(*category); found != names.categories.end()) {
            return found->second;
        }
    }
    return std::string{pick_language(uncategorised_texts, language)};
}

// Takes 128 bits so that wide sums can be passed without a cast.
std::string money_text(domain::int128 minor, std::string_view currency) {
    return format::format_money(minor, currency, format::current_locale());
}

}  // namespace

// Category names are resolved in `language` here, so maps built for one language must not be
// reused with another. If an id appeared twice, emplace would keep the first name.
NameMaps name_maps(std::span<const domain::Account> accounts, std::span<const domain::Category> categories,
                   DataLanguage language) {
    NameMaps names;
    names.accounts.reserve(accounts.size());
    for (const auto& account : accounts) names.accounts.emplace(account.id(), account.name());
    names.categories.reserve(categories.size());
    for (const auto& category : categories) {
        names.categories.emplace(category.id(),
                                 application::category_display::category_display_name(category, language));
    }
    return names;
}

std::string_view frequency_text(domain::RecurringFrequency frequency, DataLanguage language) {
    switch (frequency) {
    case domain::RecurringFrequency::Weekly: return pick_language(weekly_texts, language);
    case domain::RecurringFrequency::Monthly: return pick_language(monthly_texts, language);
    case domain::RecurringFrequency::Yearly: return pick_language(yearly_texts, language);
    }
    // Reached only by a value outside the enumerators, which then reads as monthly. The switch has
    // no default, so a compiler that warns about unhandled enumerators can point here when one is
    // added.
    return pick_language(monthly_texts, language);
}

std::optional<CalendarDate> next_occurrence_from(const domain::RecurringRule& rule, CalendarDate from) {
    // One period ahead answers almost every rule without listing years of dates; a rule
    // that starts later is looked up from its start.
    if (auto next = rule.first_occurrence_from(from)) return next;
    // The second lookup is only for an active rule starting after `from`; for the others the first
    // answer, none, stands.
    if (!rule.active() || rule.start_date() <= from) return std::nullopt;
    // 7300 days is 20 × 365, leap days not counted: from 2024-01-01 it reaches 2043-12-27. A start
    // exactly on that day is still accepted, and a date that cannot be computed gives none.
    const auto end = from.add_days(7300);
    if (!end || rule.start_date() > *end) return std::nullopt;
    return rule.first_occurrence_from(rule.start_date());
}

std::vector<RuleRow> rule_rows(std::span<const domain::RecurringRule> rules, const NameMaps& names, CalendarDate today,
                               DataLanguage language) {
    std::vector<RuleRow> rows;
    rows.reserve(rules.size());
    for (const auto& rule : rules) {
        // A destination account is what makes a rule a transfer: it changes both the label and the
        // account text.
        const auto& destination = rule.rule_kind().destination_account_id();
        const auto next = next_occurrence_from(rule, today);
        // The fields are filled by position and nearly all are strings, so a changed order in
        // RuleRow would still compile and show texts in the wrong columns.
        rows.push_back(RuleRow{rule.id().to_string(), label_text(rule.label(), destination.has_value(), language),
                               account_text(names, rule.account_id(), destination),
                               category_text(names, rule.category_id(), language),
                               money_text(rule.amount().amount_minor, rule.amount().currency.code()),
                               std::string{frequency_text(rule.frequency(), language)},
                               next ? format::format_date(*next) : std::string{no_date}, rule.active()});
    }
    return rows;
}

std::vector<PaymentRow> payment_rows(std::span<const domain::RecurringOccurrence> occurrences,
                                     std::span<const application::recurring_service::PaidOccurrence> paid,
                                     std::span<const application::recurring_service::PaidOccurrence> planned,
                                     const NameMaps& names, CalendarDate today, DataLanguage language,
                                     std::span<const domain::RecurringOccurrence> counted) {
    std::vector<PaymentRow> rows;
    rows.reserve(occurrences.size() + paid.size() + planned.size() + counted.size());
    const std::string due_status{pick_language(forecast_status_texts, language)};
    const std::string paid_status{pick_language(paid_status_texts, language)};
    const std::string planned_status{pick_language(planned_source_texts, language)};
    // The base for every kind of row: it starts as a forecast, neither paid nor counted. Due
    // includes today: with today on 10 May, an occurrence of the 10th is due and one of the 11th
    // is not.
    const auto row_of = [&](const domain::RecurringOccurrence& occurrence) {
        const auto& destination = occurrence.rule_kind.destination_account_id();
        return PaymentRow{occurrence.recurring_rule_id.to_string(),
                          label_text(occurrence.label, destination.has_value(), language),
                          account_text(names, occurrence.account_id, destination),
                          format::format_date(occurrence.occurrence_date),
                          occurrence.occurrence_date.to_iso(),
                          category_text(names, occurrence.category_id, language),
                          money_text(occurrence.amount.amount_minor, occurrence.amount.currency.code()),
                          due_status,
                          occurrence.occurrence_date <= today};
    };
    // A linked transaction's row shows what is or will be paid: its day and its amount, as the
    // forecast and the calendar count it, not the rule's.
    const auto linked_row_of = [&](const application::recurring_service::PaidOccurrence& linked, bool paid) {
        // Only the shown date changes below; date_iso keeps the occurrence's own date, which with
        // the rule id still identifies the occurrence.
        PaymentRow row = row_of(linked.occurrence);
        row.date = format::format_date(linked.transaction_date);
        row.amount = money_text(linked.transaction_amount.amount_minor, linked.transaction_amount.currency.code());
        row.status = paid ? paid_status : planned_status;
        // Cleared even when the date has passed, since a transaction already stands for this
        // occurrence.
        row.due = false;
        row.paid = paid;
        return row;
    };
    // One list by the date each row shows, then rule, whichever way each occurrence stands:
    // a linked transaction's row stands on its own day, which may be far from its occurrence's.
    struct Listed {
        // The sort key, which for a linked row holds the transaction's date instead: an occurrence
        // of 5 May paid on 8 May is listed under the 8th.
        CalendarDate occurrence_date;
        EntityId recurring_rule_id;
        PaymentRow row;
    };
    std::vector<Listed> listed;
    listed.reserve(occurrences.size() + paid.size() + planned.size() + counted.size());
    for (const auto& occurrence : occurrences) {
        listed.push_back(Listed{occurrence.occurrence_date, occurrence.recurring_rule_id, row_of(occurrence)});
    }
    const std::string counted_status{pick_language(counted_status_texts, language)};
    for (const auto& occurrence : counted) {
        // Keeps the due flag from row_of, so a counted installment dated today or earlier remains
        // due.
        PaymentRow row = row_of(occurrence);
        row.status = counted_status;
        row.counted = true;
        listed.push_back(Listed{occurrence.occurrence_date, occurrence.recurring_rule_id, std::move(row)});
    }
    for (const auto& payment : paid) {
        listed.push_back(
            Listed{payment.transaction_date, payment.occurrence.recurring_rule_id, linked_row_of(payment, true)});
    }
    for (const auto& standing : planned) {
        listed.push_back(
            Listed{standing.transaction_date, standing.occurrence.recurring_rule_id, linked_row_of(standing, false)});
    }
    // Sorts on real dates, before the rows are moved out; the formatted texts would not sort by
    // day.
    domain::sort_occurrences_by_date_then_rule(listed);
    for (auto& entry : listed) rows.push_back(std::move(entry.row));
    return rows;
}

std::vector<ForecastRow> forecast_rows(std::span<const domain::ForecastEntry> entries, DataLanguage language) {
    using Source = domain::ForecastEntrySource;
    std::vector<ForecastRow> rows;
    rows.reserve(entries.size());
    for (const auto& entry : entries) {
        std::string_view source;
        // Seven sources collapse into three words: linked, plain and transfer entries differ only
        // in being planned or posted.
        switch (entry.source) {
        case Source::PlannedTransaction:
        case Source::PlannedLinked:
        case Source::PlannedTransfer: source = pick_language(planned_source_texts, language); break;
        case Source::PostedLinked:
        case Source::PostedTransaction:
        case Source::PostedTransfer: source = pick_language(posted_source_texts, language); break;
        case Source::Recurring: source = pick_language(recurring_source_texts, language); break;
        }
        // A transfer is named by its direction and the account it carries; the entry's own label
        // is not used.
        std::string label = entry.transfer
                                ? std::string{common::transfer_direction_start(entry.transfer->arriving, language)} +
                                      entry.transfer->account_name
                                : common::shown_rule_label(entry.label, language);
        rows.push_back(ForecastRow{format::format_date(entry.date), std::move(label), std::string{source},
                                   money_text(entry.amount.amount_minor, entry.amount.currency.code()),
                                   money_text(entry.balance_after.amount_minor, entry.balance_after.currency.code())});
    }
    return rows;
}

application::Result<ForecastTotals> forecast_totals(const domain::CashFlowForecast& forecast) {
    const auto& currency = forecast.opening_balance.currency;
    domain::int128 inflows = 0;
    domain::int128 outflows = 0;
    for (const auto& entry : forecast.entries) {
        // Checked before the entry is added, because minor units of two currencies cannot be
        // summed. One mismatch refuses the whole result, with no partial totals.
        if (entry.amount.currency != currency) {
            return application::fail(
                domain::DomainError::currency_mismatch(currency.code(), entry.amount.currency.code()));
        }
        if (entry.amount.amount_minor > 0) {
            inflows += entry.amount.amount_minor;
        } else {
            // Subtracting a negative amount makes outflows positive: entries of 5000, -1200, 0 and
            // -300 give inflows of 5000 and outflows of 1500.
            outflows -= entry.amount.amount_minor;
        }
    }
    // The range is tested on the final sums, each on its own, so either one too large for 64 bits
    // is enough to refuse.
    if (!domain::narrow_to_i64(inflows) || !domain::narrow_to_i64(outflows)) {
        return application::fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
    }
    // Both balances come from the forecast as they stand; they are not recomputed from the flows.
    // With no entries, both flows are zero.
    return ForecastTotals{
        money_text(forecast.opening_balance.amount_minor, currency.code()), money_text(inflows, currency.code()),
        money_text(outflows, currency.code()),
        money_text(forecast.projected_balance.amount_minor, forecast.projected_balance.currency.code())};
}

// The balances show a dash rather than zero, which would read as a real balance.
ForecastTotals empty_forecast_totals(std::string_view main_currency) {
    return ForecastTotals{std::string{no_date}, money_text(0, main_currency), money_text(0, main_currency),
                          std::string{no_date}};
}

}  // namespace quillmoor::app::controllers::recurring_controller
