/*
 * Turns one read of the dashboard figures, plus a UI language and a regional format, into the
 * strings, rows, bar percentages and ring slices the page shows. dashboard_texts is the entry
 * point: it orders the per-currency periods once, hands pieces of the figures to the row builders,
 * then counts what the cards leave out. empty_dashboard builds the page for when there are no
 * figures. The builders keep no state between calls and share the small helpers at the top for
 * money text, percentages and labels. Amounts stay in 128-bit minor units until they are formatted
 * or turned into a percentage or an angle.
 */
#include "controllers/dashboard_controller/dashboard_rows.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "controllers/common/amount_sign.hpp"
#include "controllers/common/donut_segment.hpp"
#include "controllers/common/shared_labels.hpp"
#include "controllers/controller_context.hpp"
#include "format.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/domain/currency_order.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::dashboard_rows {

using application::dashboard_analysis::CategoryTotal;
using application::dashboard_analysis::DashboardAnalysis;
using domain::int128;

namespace {

// One of three status lines for a budget row; budget_status shows exactly one of them. The
// translations are picked at run time, so a change of language needs the rows built again.
constexpr LanguageTable exceeded_text{
    .fr = "Dépassé", .en = "Exceeded", .es = "Superado", .pt = "Excedido", .de = "Überschritten"};
constexpr LanguageTable near_limit_text{.fr = "Proche de la limite",
                                        .en = "Near limit",
                                        .es = "Cerca del límite",
                                        .pt = "Perto do limite",
                                        .de = "Nahe am Limit"};
constexpr LanguageTable monthly_budget_text{.fr = "Budget mensuel",
                                            .en = "Monthly budget",
                                            .es = "Presupuesto mensual",
                                            .pt = "Orçamento mensal",
                                            .de = "Monatsbudget"};
// Label of a budget line whose category is not in the list handed to budget_rows.
constexpr LanguageTable category_text{
    .fr = "Catégorie", .en = "Category", .es = "Categoría", .pt = "Categoria", .de = "Kategorie"};
constexpr LanguageTable other_categories_text{.fr = "Autres catégories",
                                              .en = "Other categories",
                                              .es = "Otras categorías",
                                              .pt = "Outras categorias",
                                              .de = "Weitere Kategorien"};
// Serves two cases of distribution_panel: no distribution at all, and a distribution whose
// absolute total is 0.
constexpr LanguageTable no_balance_text{.fr = "Aucun solde à répartir.",
                                        .en = "No balance to distribute.",
                                        .es = "No hay saldo que distribuir.",
                                        .pt = "Não há saldo a distribuir.",
                                        .de = "Kein Saldo zur Aufteilung vorhanden."};
// Added when a balance is negative: a slice cannot have a negative size, so the ring is sized on
// absolute values while the slice texts keep the sign.
constexpr LanguageTable absolute_balances_text{.fr = "Répartition calculée sur la valeur absolue des soldes.",
                                               .en = "Distribution uses absolute balances.",
                                               .es = "La distribución utiliza los saldos absolutos.",
                                               .pt = "A distribuição usa os saldos absolutos.",
                                               .de = "Die Verteilung basiert auf den absoluten Kontosalden."};
// %1 the currency, which each language places where it says "only".
constexpr LanguageTable other_currencies_text{.fr = "%1 uniquement ; autres devises exclues.",
                                              .en = "%1 only; other currencies excluded.",
                                              .es = "Solo %1; se excluyen otras monedas.",
                                              .pt = "Apenas %1; outras moedas excluídas.",
                                              .de = "Nur %1; andere Währungen ausgeschlossen."};
// The remainder slice of the 31-day analysis, named in French by the service.
constexpr std::string_view other_categories_name = "Autres catégories";
// Stands where there is no figure to format, so that the page does not show a 0 that was never
// read.
const QString no_figure = QStringLiteral("—");
// Separates the currencies in the period texts, and the word for a transfer from its label in the
// upcoming rows.
const QString joiner = QStringLiteral(" · ");

QString pick(const LanguageTable& table, DataLanguage language) { return text_of(pick_language(table, language)); }

QString money_text(int128 amount, std::string_view currency, std::uint8_t locale) {
    return text_of(format::format_money(amount, currency, locale));
}

// Whole percent of a bar, truncated and held between 0 and 100. A negative amount counts as 0, and
// a reference below 1 is raised to 1 so the division cannot be by zero. 250 of 1000 gives 25; 1999
// of 1000 gives 199, shown as 100. The cap is applied in 128 bits, before the cast, so the
// narrowing to int loses nothing.
int capped_percent(int128 amount, int128 reference) {
    const int128 percent = std::max<int128>(amount, 0) * 100 / std::max<int128>(reference, 1);
    return static_cast<int>(std::min<int128>(percent, 100));
}

// The overspent flag is tested first because the percentage is capped: 100 can mean exactly used
// up or far beyond. As the percentage is also truncated, a line used at 79.9 % arrives as 79 and
// still shows the plain budget text; the warning starts at a full 80.
QString budget_status(bool overspent, int percent, DataLanguage language) {
    if (overspent) return pick(exceeded_text, language);
    if (percent >= 80) return pick(near_limit_text, language);
    return pick(monthly_budget_text, language);
}

// Shared by category lines and group lines, so both are measured and worded alike and can be
// sorted in one list. Spent and planned are each formatted with their own currency code.
CompositionData budget_row(QString label, const domain::Money& planned, const domain::Money& spent, bool overspent,
                           DataLanguage language, std::uint8_t locale) {
    const int percent = budget_percent(spent.amount_minor, planned.amount_minor);
    return CompositionData{
        .text = unsigned_money_text(spent.amount_minor, spent.currency.code(), locale) + QStringLiteral(" / ") +
                unsigned_money_text(planned.amount_minor, planned.currency.code(), locale),
        .detail = budget_status(overspent, percent, language),
        .label = std::move(label),
        .percent = percent,
        .flag = overspent,
    };
}

QString account_name(const domain::EntityId& id, std::span<const domain::Account> accounts, DataLanguage language) {
    return text_of(common::account_name_or_unknown(id, accounts, language));
}

// Chooses between translating a slice that stands for no category and showing a category's name.
// The key and the id are checked before the name, since the name alone cannot tell the two apart.
QString category_total_label(const CategoryTotal& total, DataLanguage language) {
    // Neither slice names a category: a category the user called so has its id.
    if (!total.preset_key && !total.category_id) {
        // The comparison is made on the name the service gives, which does not depend on the UI
        // language; the text returned does.
        if (total.name == other_categories_name) return pick(other_categories_text, language);
        if (total.name == application::category_display::uncategorised_name)
            return pick(common::uncategorised_label, language);
    }
    return text_of(application::category_display::shown_category_name(total.preset_key, total.name, language));
}

// How many of `found` a card was not given, as the count it shows under its lines.
int beyond(std::size_t found, std::size_t given) {
    // Comparing first keeps the unsigned subtraction from wrapping round when fewer were found
    // than given. The cap of a million keeps the result within int. 12 found and 4 given show 8.
    return found > given ? static_cast<int>(std::min<std::size_t>(found - given, 1'000'000)) : 0;
}

}  // namespace

QString signed_money_text(const domain::Money& amount, std::uint8_t locale) {
    const QString text = money_text(amount.amount_minor, amount.currency.code(), locale);
    // The test is on minor units, not on the formatted text, so the smallest positive amount
    // already gets its plus.
    return amount.amount_minor >= 1 ? QStringLiteral("+") + text : text;
}

QString unsigned_money_text(int128 amount_minor, std::string_view currency, std::uint8_t locale) {
    QString text = money_text(amount_minor, currency, locale);
    // U+2212 is the typographic minus, not the ASCII hyphen; this must stay the character
    // format_money writes, or the sign would remain. Working on the text avoids negating the
    // amount.
    text.remove(QChar(0x2212));
    return text;
}

// Aims at about five steps, then rounds the step up to a round number. For 1234: a fifth rounded
// up is 247, the power of ten is 100, the leading digit rounds up to 3 and then to 5, so the step
// is 500, with three ticks and a top of 1500. The step is at least a fifth of the largest bar, so
// the top is not below that bar.
AxisScale chart_axis_scale(int128 largest) {
    // With nothing to draw, a fixed axis of 0 to 100 minor units is used; the computation below
    // would give one of 0 to 3.
    if (largest < 1) return AxisScale{100, 20, 5};
    // Rounds up for a positive divisor and an amount of zero or more, which the early return above
    // ensures.
    const auto ceil_div = [](int128 a, int128 b) { return (a + b - 1) / b; };
    const int128 raw = ceil_div(largest, 5);
    int128 power = 1;
    while (power * 10 <= raw) power *= 10;
    // The power is the greatest power of ten not above raw, so this digit lies between 1 and 10.
    // Digits 3 and 4 become 5, and 6 to 9 become 10, which is 1 times the next power.
    const int128 digit = ceil_div(raw, power);
    const int128 base = digit <= 1 ? 1 : digit == 2 ? 2 : digit <= 5 ? 5 : 10;
    const int128 step = base * power;
    // The lower bound matters for tiny amounts: a largest bar of 1 needs a single step of 1 but
    // gets three, for a top of 3.
    const int ticks = static_cast<int>(std::clamp<int128>(ceil_div(largest, step), 3, 6));
    return AxisScale{ticks * step, step, ticks};
}

// The zero plan is handled first because it would be a division by zero. 333 spent of 400 gives
// 83, and 450 of 400 gives 112, returned as 100. The cap hides how far a line is exceeded, so
// callers carry the overspent flag beside it.
int budget_percent(int128 spent, int128 planned) {
    if (planned == 0) return spent != 0 ? 100 : 0;
    return static_cast<int>(std::min<int128>(spent * 100 / planned, 100));
}

std::vector<CompositionData> budget_rows(const application::dashboard_service::MonthBudgets& budgets,
                                         const std::vector<domain::Category>& categories, DataLanguage language,
                                         std::uint8_t locale) {
    std::vector<CompositionData> rows;
    for (const domain::BudgetLineProgress& line : budgets.lines) {
        const auto category =
            std::ranges::find_if(categories, [&](const domain::Category& c) { return c.id() == line.category_id(); });
        // A line can refer to a category that is not in the list; it keeps its row, with a generic
        // label, so its amounts are still shown.
        QString label = category == categories.end()
                            ? pick(category_text, language)
                            : text_of(application::category_display::category_display_name(*category, language));
        rows.push_back(budget_row(std::move(label), line.planned(), line.spent(), line.overspent(), language, locale));
    }
    // Groups are appended after the lines, and the stable sort below keeps that order between rows
    // that compare equal.
    for (const application::BudgetGroupProgress& group : budgets.groups) {
        QString label =
            text_of(application::category_display::group_display_name_by_key(group.group_key, categories, language));
        rows.push_back(budget_row(std::move(label), group.planned, group.spent, group.overspent, language, locale));
    }
    // The flag must come before the percentage, because a line used exactly and one overspent can
    // both stand at 100. Labels are compared as UTF-8 bytes, which gives the same order on every
    // system but places accented capitals after Z.
    std::ranges::stable_sort(rows, [](const CompositionData& a, const CompositionData& b) {
        if (a.flag != b.flag) return a.flag;
        if (a.percent != b.percent) return a.percent > b.percent;
        return a.label.toUtf8() < b.label.toUtf8();
    });
    // The cut comes after the sort, so the rows dropped are the least pressing ones. The size test
    // matters: resize alone would pad a short list with empty rows.
    if (rows.size() > application::dashboard_budget_rows) rows.resize(application::dashboard_budget_rows);
    return rows;
}

// The visitor does two things for each kind of item: it fills the row's label and text in place,
// and returns the amount and date from which the detail and the flag are set afterwards.
std::vector<CompositionData> upcoming_rows(std::span<const domain::UpcomingItem> items, DataLanguage language,
                                           std::uint8_t locale) {
    std::vector<CompositionData> rows;
    const auto transfer_label = [&](const std::string& label) {
        return pick(common::transfer_label, language) + joiner +
               text_of(common::shown_label(label, common::LabelledRecord::transfer, language));
    };
    for (const domain::UpcomingItem& item : items) {
        // A payment has no share used, so percent is -1 rather than the 0 of an untouched budget
        // line.
        CompositionData row{.percent = -1};
        // The return type is spelled out because the branches return braced lists, from which none
        // can be deduced. The pair holds copies of the amount and the date.
        const auto [amount, date] = std::visit(
            [&](const auto& entry) -> std::pair<domain::Money, domain::CalendarDate> {
                using Entry = std::decay_t<decltype(entry)>;
                // A recurring rule can itself be a transfer, so this one kind of item needs both
                // forms: a transfer is labelled as such and shown without sign, another payment
                // keeps its sign.
                if constexpr (std::is_same_v<Entry, domain::UpcomingOccurrence>) {
                    const domain::RecurringOccurrence& o = entry.occurrence;
                    const bool transfer = o.rule_kind.is_transfer();
                    row.label =
                        transfer ? transfer_label(o.label) : text_of(common::shown_rule_label(o.label, language));
                    row.text = transfer ? unsigned_money_text(o.amount.amount_minor, o.amount.currency.code(), locale)
                                        : signed_money_text(o.amount, locale);
                    return {o.amount, o.occurrence_date};
                } else if constexpr (std::is_same_v<Entry, domain::UpcomingPlannedTransaction>) {
                    const domain::Money& money = entry.transaction.entry().amount;
                    row.label = text_of(common::shown_rule_label(entry.transaction.header().label(), language));
                    row.text = signed_money_text(money, locale);
                    return {money, entry.transaction.header().transaction_date()};
                } else {
                    // What arrives on the destination: a transfer moves a positive amount.
                    const domain::Money& money = entry.transfer.destination_entry().amount;
                    row.label = transfer_label(entry.transfer.header().label());
                    row.text = unsigned_money_text(money.amount_minor, money.currency.code(), locale);
                    return {money, entry.transfer.header().transaction_date()};
                }
            },
            item);
        row.detail = text_of(format::format_day_month(date));
        row.flag = amount.amount_minor < 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

DistributionPanel distribution_panel(const std::optional<application::BalanceDistribution>& distribution,
                                     DataLanguage language, std::uint8_t locale) {
    DistributionPanel panel;
    // Without a distribution the panel has no slices and no currency, just the note and a dash for
    // the total. This differs from a distribution totalling 0, which still lists its shares below.
    if (!distribution) {
        panel.note = pick(no_balance_text, language);
        panel.total = no_figure;
        return panel;
    }
    const std::string& currency = distribution->currency;
    // Angles are in degrees, and each slice starts where the one before ended. Absolute balances
    // of 300 and 100 sweep 270 and 90 degrees, so the slices start at -90 and 180.
    double start = -90.0;
    int index = 0;
    for (const application::BalanceShare& share : distribution->shares) {
        // A zero total would divide by zero, so each sweep is then 0. The casts come before the
        // division, because an integer quotient would be cut to 0 for nearly every share.
        const double sweep = distribution->absolute_total == 0
                                 ? 0.0
                                 : static_cast<double>(share.absolute_balance) /
                                       static_cast<double>(distribution->absolute_total) * 360.0;
        // The amount text uses the signed balance while the sweep uses the absolute one;
        // highlighted marks the negative balances that the slice size cannot reveal. A slice
        // without sweep gets an empty path but stays in the list. Twelve colour indexes repeat, so
        // the thirteenth slice takes index 0 again.
        panel.slices.push_back(RingSlice{
            .amount_text = money_text(share.balance, currency, locale),
            .label = text_of(share.name),
            .path = sweep == 0.0 ? QString() : text_of(common::donut_segment_path(start, sweep)),
            .percent_text = QString::number(share.share) + QStringLiteral(" %"),
            .color_index = index % 12,
            .start_angle = static_cast<float>(start),
            .sweep = static_cast<float>(sweep),
            .highlighted = share.balance < 0,
        });
        // The running angle is kept in double; just the values stored in the slice are narrowed to
        // float, so rounding does not build up round the ring.
        start += sweep;
        ++index;
    }
    // Several notes can apply at once, for example a zero total with other currencies left out;
    // they are joined in the order tested here.
    QStringList notes;
    if (distribution->has_negative) notes.push_back(pick(absolute_balances_text, language));
    if (distribution->has_other_currency) {
        notes.push_back(pick(other_currencies_text, language).arg(text_of(currency)));
    }
    if (distribution->absolute_total == 0) notes.push_back(pick(no_balance_text, language));
    panel.note = notes.join(QLatin1Char(' '));
    panel.currency = text_of(currency);
    // The total shown is the net amount, not the absolute total that sizes the slices.
    panel.total = money_text(distribution->net.amount_minor, currency, locale);
    return panel;
}

// Rows keep the order of the operations given; nothing is sorted here. The fields common to all
// kinds are set first, then the branch for the operation's kind fills in account, label, amount
// and tone.
std::vector<DashboardRecentData> recent_rows(std::span<const storage::transaction_page::PagedTransaction> operations,
                                             std::span<const domain::Account> accounts, DataLanguage language,
                                             std::uint8_t locale) {
    std::vector<DashboardRecentData> rows;
    rows.reserve(operations.size());
    for (const auto& operation : operations) {
        const domain::Transaction& header = operation.header();
        DashboardRecentData row{
            .date = text_of(format::format_date(header.transaction_date())),
            .status = pick(header.status() == domain::TransactionStatus::Planned ? common::planned_status_label
                                                                                 : common::posted_status_label,
                           language),
            .planned = header.status() == domain::TransactionStatus::Planned,
            .transaction_id = text_of(header.id().to_string()),
        };
        if (const auto* standard = operation.standard()) {
            const domain::Money& amount = standard->entry().amount;
            row.account = account_name(standard->entry().account_id, accounts, language);
            row.label = text_of(common::shown_rule_label(header.label(), language));
            row.amount = signed_money_text(amount, locale);
            row.tone = common::sign_shown(amount.amount_minor);
        } else if (const auto* transfer = operation.transfer()) {
            // A transfer is described by its source entry, shown without sign or tone because it
            // moves money between two accounts. The account column holds the word for a transfer,
            // and the label names both accounts.
            const domain::Money& amount = transfer->source_entry().amount;
            row.account = pick(common::transfer_label, language);
            row.label = account_name(transfer->source_entry().account_id, accounts, language) + QStringLiteral(" → ") +
                        account_name(transfer->destination_entry().account_id, accounts, language);
            row.amount = unsigned_money_text(amount.amount_minor, amount.currency.code(), locale);
            row.tone = static_cast<int>(common::AmountSign::none);
        } else if (const auto* asset = operation.asset_transfer()) {
            // The sign of the amount decides both the default label, through asset_movement, and
            // the tone. Zero takes the positive tone.
            const domain::Money& amount = asset->entry.amount;
            row.account = account_name(asset->entry.account_id, accounts, language);
            row.label =
                text_of(common::shown_label(header.label(), common::asset_movement(amount.amount_minor), language));
            row.amount = signed_money_text(amount, locale);
            row.tone =
                static_cast<int>(amount.amount_minor < 0 ? common::AmountSign::negative : common::AmountSign::positive);
            // Replaces the value set from the status above, so an asset movement is not marked
            // planned; its status text is left as it was.
            row.planned = false;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Takes the periods by value and sorts that copy, which leaves the caller's figures in the order
// they were read.
std::vector<DashboardAnalysis> main_currency_first(std::vector<DashboardAnalysis> periods,
                                                   std::string_view main_currency) {
    domain::sort_main_currency_first(periods, main_currency, [](const DashboardAnalysis& period) -> std::string_view {
        return period.currency.code();
    });
    return periods;
}

std::vector<CashFlowChart> cash_flow_rows(std::span<const DashboardAnalysis> periods, std::uint8_t locale) {
    std::vector<CashFlowChart> rows;
    for (const DashboardAnalysis& period : periods) {
        const std::string& currency = period.currency.code();
        const int128 income = period.income.amount_minor;
        const int128 expense = period.expense.amount_minor;
        // Both bars share the axis of the larger amount, so their lengths can be compared. An
        // income of 1000 and an expense of 250 give a top of 1000 and bars of 100 and 25.
        const AxisScale scale = chart_axis_scale(std::max(income, expense));
        CashFlowChart row{
            .currency = text_of(currency),
            .expenses_text = unsigned_money_text(expense, currency, locale),
            .income_text = unsigned_money_text(income, currency, locale),
            .expenses_percent = capped_percent(expense, scale.top),
            .income_percent = capped_percent(income, scale.top),
        };
        // Counts down to 0 inclusive, so there is one more label than there are ticks. Three ticks
        // are placed at 100, 66, 33 and 0 percent. chart_axis_scale returns at least three ticks,
        // so the division is sound.
        for (int i = scale.ticks; i >= 0; --i) {
            row.scale.push_back(QVariant::fromValue(ChartValueData{
                unsigned_money_text(scale.step * i, currency, locale), std::max(i * 100 / scale.ticks, 0)}));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CategorySpendingChart> category_rows(std::span<const DashboardAnalysis> periods, DataLanguage language,
                                                 std::uint8_t locale) {
    std::vector<CategorySpendingChart> rows;
    for (const DashboardAnalysis& period : periods) {
        CategorySpendingChart row{.currency = text_of(period.currency.code())};
        // The service's list is not sorted again here: its first entry is taken as the full bar,
        // so totals of 800 and 200 give 100 and 25. The empty test is needed because front() on an
        // empty vector is undefined; such a period still gets a row, without shares.
        const int128 first = period.categories.empty() ? 0 : period.categories.front().total.amount_minor;
        for (const CategoryTotal& total : period.categories) {
            row.shares.push_back(QVariant::fromValue(DashboardCategoryShareData{
                unsigned_money_text(total.total.amount_minor, total.total.currency.code(), locale),
                category_total_label(total, language), capped_percent(total.total.amount_minor, first)}));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The three lists are filled in the same pass, so a currency holds the same position in income,
// expenses and net. The order is that of the periods given.
PeriodTexts period_texts(std::span<const DashboardAnalysis> periods, std::uint8_t locale) {
    if (periods.empty()) return PeriodTexts{no_figure, no_figure, no_figure};
    QStringList income;
    QStringList expenses;
    QStringList net;
    for (const DashboardAnalysis& period : periods) {
        income.push_back(signed_money_text(period.income, locale));
        expenses.push_back(unsigned_money_text(period.expense.amount_minor, period.expense.currency.code(), locale));
        net.push_back(signed_money_text(period.net, locale));
    }
    return PeriodTexts{income.join(joiner), expenses.join(joiner), net.join(joiner)};
}

DashboardTexts dashboard_texts(const application::dashboard_service::DashboardFigures& figures,
                               std::string_view main_currency, DataLanguage language, std::uint8_t locale) {
    // Sorted once and used for the period texts, the cash flow and the categories, so all three
    // list the currencies in the same order.
    const auto periods = main_currency_first(figures.periods, main_currency);
    // The planned count is the number of payments found, which can exceed the number of rows
    // listed on the card.
    DashboardTexts texts{
        .planned_count = QString::number(figures.upcoming.found),
        .period = period_texts(periods, locale),
        .distribution = distribution_panel(figures.distribution, language, locale),
        .cash_flow = cash_flow_rows(periods, locale),
        .categories = category_rows(periods, language, locale),
        .recent = recent_rows(figures.recent, figures.accounts, language, locale),
        .upcoming = upcoming_rows(figures.upcoming.items, language, locale),
    };
    // Computed after the rows exist, because it compares the number found with the rows really
    // built.
    texts.upcoming_more = beyond(figures.upcoming.found, texts.upcoming.size());
    // Without a budget the rows stay empty and the count beyond them stays 0, which is how the
    // page receives a budget that could not be read.
    if (figures.budgets) {
        // The cut to the first rows happens inside budget_rows, so the count that follows compares
        // against what is left: 6 lines and 2 groups with 4 rows shown leave 4 more.
        texts.budgets = budget_rows(*figures.budgets, figures.categories, language, locale);
        // Figures read without the count of their lines count the lines they hold.
        texts.budgets_more = beyond(
            std::max(figures.budgets->lines_found, figures.budgets->lines.size()) + figures.budgets->groups.size(),
            texts.budgets.size());
    }
    return texts;
}

DashboardTexts empty_dashboard(DataLanguage language) {
    // Members not named here keep their empty defaults. The locale passed is 0 because no amount
    // is formatted when there is no distribution.
    return DashboardTexts{
        .planned_count = QStringLiteral("0"),
        .period = PeriodTexts{no_figure, no_figure, no_figure},
        .distribution = distribution_panel(std::nullopt, language, 0),
    };
}

}  // namespace quillmoor::app::controllers::dashboard_rows
