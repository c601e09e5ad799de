/*
 * Turns a month's budget view into sorted table rows, and supplies the month stepping and
 * localized texts that go with them. month_rows builds each row through row_of, which takes its
 * shares from percent_figures, and hands the list to order_rows. The sort and count_statuses both
 * rank a row through line_status, so the table's order and the counts agree. No function here
 * keeps state: language and regional format come in as arguments.
 */
#include "controllers/budgets_controller/budget_rows.hpp"

#include <QtCore/QString>

#include <algorithm>
#include <array>
#include <utility>

#include "calendar.hpp"
#include "controllers/controller_context.hpp"
#include "format.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/application/category_service.hpp"

namespace quillmoor::app::controllers::budgets_controller {

namespace {

constexpr LanguageTable legacy_suffix{.fr = "Ancien budget de sous-catégorie",
                                      .en = "Legacy subcategory budget",
                                      .es = "Presupuesto antiguo de subcategoría",
                                      .pt = "Orçamento antigo de subcategoria",
                                      .de = "Altes Unterkategoriebudget"};
constexpr LanguageTable placeholder{.fr = "Choisir une catégorie",
                                    .en = "Choose a category",
                                    .es = "Elegir una categoría",
                                    .pt = "Escolher uma categoria",
                                    .de = "Kategorie auswählen"};
// Each text ends with a space because copy_notice appends the month directly after it.
constexpr LanguageTable copied_to{.fr = "Budget dupliqué vers ",
                                  .en = "Budget copied to ",
                                  .es = "Presupuesto duplicado en ",
                                  .pt = "Orçamento duplicado para ",
                                  .de = "Budget kopiert nach "};

// S × scale / P truncated, kept within 0..cap; the cap when nothing is planned but
// something spent.
int share(domain::int128 spent, domain::int128 planned, domain::int128 scale, int cap) {
    // Also keeps the division below from dividing by zero.
    if (planned == 0) return spent != 0 ? cap : 0;
    // Multiplying first keeps the fraction: 1 spent of 3 at scale 100 gives 100 / 3 = 33, where
    // dividing first would give 0.
    const domain::int128 value = spent * scale / planned;
    // The clamp comes before the narrowing, so a huge ratio cannot overflow int; a negative share
    // becomes 0.
    return static_cast<int>(std::clamp<domain::int128>(value, 0, cap));
}

// Amounts follow the regional format and their own currency, while the percent text follows the
// language. That text is made from the tenths, not from the whole percent: 855 spent of 1000 shows
// "85,5 %" in French while row.percent is 85.
BudgetLineData row_of(QString name, QString key, QString id, const domain::Money& planned, const domain::Money& spent,
                      const domain::Money& remaining, bool overspent, DataLanguage language, std::uint8_t locale) {
    const PercentFigures figures = percent_figures(spent.amount_minor, planned.amount_minor);
    BudgetLineData row;
    row.name = std::move(name);
    row.key = std::move(key);
    row.id = std::move(id);
    row.planned = text_of(format::format_money(planned.amount_minor, planned.currency.code(), locale));
    row.spent = text_of(format::format_money(spent.amount_minor, spent.currency.code(), locale));
    row.remaining = text_of(format::format_money(remaining.amount_minor, remaining.currency.code(), locale));
    row.percent_text = text_of(percent_text(figures.tenths, language));
    row.percent = figures.percent;
    row.progress = figures.progress;
    row.overspent = overspent;
    return row;
}

}  // namespace

PercentFigures percent_figures(domain::int128 spent, domain::int128 planned) {
    const int percent = share(spent, planned, 100, 999);
    // The tenths are computed again from the amounts, since the truncated percent has already lost
    // them: 1 of 3 gives percent 33 but tenths 333. For 5 of 2, percent is 250, progress stops at
    // 100 and tenths is 2500.
    return PercentFigures{percent, std::min(percent, 100), share(spent, planned, 1000, 9999)};
}

std::string percent_text(int tenths, DataLanguage language) {
    std::string text = std::to_string(tenths / 10);
    // A zero tenth is left out: 1000 gives "100 %", 855 gives "85,5 %".
    if (tenths % 10 != 0) {
        text += language == DataLanguage::English ? '.' : ',';
        text += static_cast<char>('0' + tenths % 10);
    }
    return text + " %";
}

LineStatus line_status(const BudgetLineData& row) {
    // The flag must be tested before the percent, which truncates: 1001 spent of 1000 is still 100
    // percent, so the next test alone would call an overspent row limit_reached.
    if (row.overspent) return LineStatus::exceeded;
    if (row.percent >= 100) return LineStatus::limit_reached;
    // Truncation also decides this edge: 79.9 % arrives as 79 and stays within_limits.
    if (row.percent >= 80) return LineStatus::to_watch;
    return LineStatus::within_limits;
}

StatusCounts count_statuses(const std::vector<BudgetLineData>& rows) {
    StatusCounts counts;
    for (const auto& row : rows) {
        switch (line_status(row)) {
        case LineStatus::exceeded: ++counts.exceeded; break;
        case LineStatus::limit_reached: ++counts.limit_reached; break;
        case LineStatus::to_watch: ++counts.to_watch; break;
        case LineStatus::within_limits: ++counts.within_limits; break;
        }
    }
    return counts;
}

void order_rows(std::vector<BudgetLineData>& rows) {
    // The sort keys are computed once per row, so that comparisons do not lower-case and convert
    // the names again. Names compare as UTF-8 bytes, which puts "école" after "zoo".
    struct Keyed {
        LineStatus status;
        int percent;
        QByteArray name;
        BudgetLineData row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (auto& row : rows) {
        // The braces evaluate left to right, so the row must stay the last member: status, percent
        // and name are read before it is moved away.
        keyed.push_back(Keyed{line_status(row), row.percent, row.name.toLower().toUtf8(), std::move(row)});
    }
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
        // Relies on the declaration order of LineStatus, from exceeded down to within_limits;
        // reordering the enum reorders the table.
        if (a.status != b.status) return a.status < b.status;
        if (a.percent != b.percent) return a.percent > b.percent;
        return a.name < b.name;
    });
    // The elements left here are moved-from, so they are dropped before the sorted rows go back
    // in.
    rows.clear();
    for (auto& entry : keyed) rows.push_back(std::move(entry.row));
}

std::vector<BudgetLineData> month_rows(const application::BudgetMonthView& view, DataLanguage language,
                                       std::uint8_t locale) {
    std::vector<BudgetLineData> rows;
    if (view.budget) {
        for (const auto& line : view.budget->lines()) {
            const auto category = std::ranges::find_if(
                view.categories, [&](const domain::Category& c) { return c.id() == line.category_id; });
            const auto progress = std::ranges::find_if(
                view.category_progress, [&](const auto& p) { return p.category_id() == line.category_id; });
            // Both iterators are dereferenced below, so a line lacking either its category or its
            // progress gets no row.
            if (category == view.categories.end() || progress == view.category_progress.end()) continue;
            const std::string name = application::category_display::category_display_name(*category, language) + " · " +
                                     std::string{pick_language(legacy_suffix, language)};
            rows.push_back(row_of(text_of(name), text_of(line.category_id.to_string()), text_of(line.id.to_string()),
                                  progress->planned(), progress->spent(), progress->remaining(), progress->overspent(),
                                  language, locale));
        }
    }
    // Group rows are appended after the per-category ones, so on a full tie the stable sort leaves
    // the per-category row first. Their key is the group key, where a per-category row carries its
    // category id.
    for (const auto& group : view.group_progress) {
        const std::string name =
            application::category_display::group_display_name_by_key(group.group_key, view.categories, language);
        rows.push_back(row_of(text_of(name), text_of(group.group_key), text_of(group.group_line_id.to_string()),
                              group.planned, group.spent, group.remaining, group.overspent, language, locale));
    }
    order_rows(rows);
    return rows;
}

std::vector<GroupChoice> new_line_choices(const std::vector<domain::Category>& categories,
                                          const std::vector<std::string>& budgeted_keys, DataLanguage language) {
    auto groups = application::category_service::group_categories(categories);
    // The caller gets the same empty list here as when every expense group already has a line.
    if (!groups) return {};
    struct Keyed {
        std::string sort_key;
        GroupChoice choice;
    };
    std::vector<Keyed> kept;
    for (const auto& group : *groups) {
        if (group.kind != domain::CategoryKind::Expense) continue;
        // group_name serves as the group's key, and is what budgeted_keys holds; the translated
        // name is only for display and sorting.
        if (std::ranges::find(budgeted_keys, group.group_name) != budgeted_keys.end()) continue;
        std::string name =
            application::category_display::group_display_name_by_key(group.group_name, categories, language);
        // The sort key is taken from the name before the name is moved into the choice.
        kept.push_back(Keyed{application::category_display::display_sort_key(name, language),
                             GroupChoice{group.group_name, std::move(name)}});
    }
    std::ranges::stable_sort(kept, [](const Keyed& a, const Keyed& b) {
        // Two groups whose names share a sort key fall back to their keys, so the order does not
        // depend on the input's.
        if (a.sort_key != b.sort_key) return a.sort_key < b.sort_key;
        return a.choice.key < b.choice.key;
    });
    std::vector<GroupChoice> choices;
    choices.reserve(kept.size());
    for (auto& entry : kept) choices.push_back(std::move(entry.choice));
    return choices;
}

std::string_view choice_placeholder(DataLanguage language) { return pick_language(placeholder, language); }

std::string month_title(domain::BudgetMonth month, DataLanguage language) {
    return calendar::month_view(month.year(), month.month(), language).title;
}

std::string month_in_phrase(domain::BudgetMonth month, DataLanguage language) {
    return calendar::month_in_phrase(month.year(), month.month(), language);
}

std::optional<domain::BudgetMonth> month_after(domain::BudgetMonth month) {
    auto next = month.next();
    if (!next) return std::nullopt;
    return *next;
}

// Only the sign of delta counts: -5 goes back one month, and 0 goes forward like 1. January 2025
// stepped back makes number 0, which becomes month 12 of 2024.
domain::BudgetMonth stepped(domain::BudgetMonth month, int delta) {
    std::int64_t year = month.year();
    int number = month.month();
    if (delta < 0) {
        if (--number == 0) {
            number = 12;
            --year;
        }
    } else if (++number == 13) {
        number = 1;
        ++year;
    }
    auto candidate = domain::BudgetMonth::create(static_cast<std::int32_t>(year), static_cast<std::uint8_t>(number));
    // A month that create refuses, such as January 10000 after December 9999, leaves the caller on
    // the month it had.
    return candidate ? *candidate : month;
}

// The results of create are dereferenced unchecked, so year and month must be brought into range
// first. The year tests also come before the narrowing to 32 bits. Year 0 gives January of year 1
// whatever the month, and month 13 of 2025 gives December 2025.
domain::BudgetMonth clamped_month(std::int64_t year, unsigned month) {
    if (year < 1) return *domain::BudgetMonth::create(1, 1);
    if (year > 9999) return *domain::BudgetMonth::create(9999, 12);
    return *domain::BudgetMonth::create(static_cast<std::int32_t>(year),
                                        static_cast<std::uint8_t>(std::clamp(month, 1U, 12U)));
}

std::string copy_notice(domain::BudgetMonth target, DataLanguage language) {
    return std::string{pick_language(copied_to, language)} + month_in_phrase(target, language) + ".";
}

}  // namespace quillmoor::app::controllers::budgets_controller
