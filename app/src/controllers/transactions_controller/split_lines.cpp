/*
 * Keeps the editor's split lines in the page state and mirrors them into the window. A handler
 * changes the stored lines or total text first, then shows the rows if a window exists, then has
 * the summary computed again from the stored values. That refresh is also where refusals held from
 * an earlier save are withdrawn, each under its own condition. Amounts stay as typed text and are
 * read only during the refresh, in the currency of the account chosen at that moment. Category
 * choices are positions in the editor's list, so they have to be remapped when that list is
 * rebuilt.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "controllers/common/typed_refusal.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "format.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

namespace {

ChoiceData line_data(const SplitLine& line) { return ChoiceData{line.amount, line.category, false}; }

}  // namespace

// Replaces the whole row model, which suits a change in the number of lines. An edit inside one
// line goes through update_split_line first, to keep the focus.
void SplitLines::publish_split_lines(MainWindow& window, const std::vector<SplitLine>& lines) {
    std::vector<ChoiceData> rows;
    rows.reserve(lines.size());
    for (const SplitLine& line : lines) rows.push_back(line_data(line));
    view(window).set_split_line_rows(std::move(rows));
}

void SplitLines::add_split_line() const {
    // The new line has a blank amount and category 0. The summary skips blank amounts, so the
    // allocated sum stays as it was.
    page_->split_lines.push_back(SplitLine{});
    if (MainWindow* const window = context_.window_here()) publish_split_lines(*window, page_->split_lines);
    refresh_split_summary();
}

void SplitLines::remove_split_line(int row) const {
    auto& lines = page_->split_lines;
    // With three lines, row 2 erases the last one, while rows 3 and -1 leave the lines as they
    // are. The sign is tested before the cast to an unsigned index.
    if (row >= 0 && static_cast<std::size_t>(row) < lines.size()) {
        lines.erase(lines.begin() + row);
        if (MainWindow* const window = context_.window_here()) publish_split_lines(*window, lines);
    }
    refresh_split_summary();
}

void SplitLines::update_split_line(int row, int category_choice, const QString& amount) const {
    auto& lines = page_->split_lines;
    if (row >= 0 && static_cast<std::size_t>(row) < lines.size()) {
        SplitLine& line = lines[static_cast<std::size_t>(row)];
        line = SplitLine{.amount = amount, .category = category_choice};
        if (MainWindow* const window = context_.window_here()) {
            // The row changes in its slot, so the amount field being typed in keeps
            // the focus; a model that does not show these lines is replaced.
            RecordListModel* const shown = view(*window).split_line_rows();
            // The order of the tests matters: the null test guards count(), and the row is updated
            // in place only when the model has as many rows as there are lines. A failed update
            // also ends in a full publish.
            if (shown == nullptr || static_cast<std::size_t>(shown->count()) != lines.size() ||
                !update_model_row(*shown, row, line_data(line))) {
                publish_split_lines(*window, lines);
            }
        }
    }
    refresh_split_summary();
}

void SplitLines::set_split_total_text(const QString& amount) const {
    // Kept unparsed, so a later refresh can read the same text in another currency if the account
    // changes.
    page_->split_total_text = amount;
    refresh_split_summary();
}

void SplitLines::reset_splits() const {
    page_->split_lines.clear();
    if (MainWindow* const window = context_.window_here()) publish_split_lines(*window, page_->split_lines);
    // Cleared before the refresh, which then finds neither total nor lines: total and remaining
    // show the dash, allocated shows zero, and the refusals about splits are withdrawn.
    page_->split_total_text.clear();
    refresh_split_summary();
}

void SplitLines::refresh_split_summary() const {
    QString total_text;
    total_text = page_->split_total_text;
    std::vector<SplitLine> lines;
    lines = page_->split_lines;
    MainWindow* const window = context_.window_here();
    // Everything below writes to the window, so without one the stored lines and total simply wait
    // for the next refresh.
    if (window == nullptr) return;
    domain::Currency currency = domain::Currency::default_currency();
    const int index = window->get_editor_account_index();
    // An index outside the loaded accounts leaves the default currency in place.
    if (index >= 0 && static_cast<std::size_t>(index) < page_->accounts.size()) {
        currency = page_->accounts[static_cast<std::size_t>(index)].currency();
    }
    // In EUR, a total of 100.00 with lines of 60.00 and 30.00 gives allocated 9000, remaining 1000
    // and complete false.
    const SplitSummary summary = compute_split_summary(total_text.toStdString(), lines, currency);
    const QString none = QStringLiteral("\u2014");
    view(*window).set_split_total(summary.total ? text_of(format_split_amount(*summary.total, currency)) : none);
    view(*window).set_split_allocated(text_of(format_split_amount(summary.allocated, currency)));
    view(*window).set_split_remaining(summary.remaining ? text_of(format_split_amount(*summary.remaining, currency))
                                                        : none);
    view(*window).set_split_complete(summary.complete);
    // Without a message an empty text is written, which clears the problem shown by an earlier
    // refresh.
    view(*window).set_split_problem(summary.message
                                        ? text_of(split_refusal_words({*summary.message, summary.amount_fault},
                                                                      window->language(), currency.code()))
                                        : QString());
    // A save refused for the lines: the refusal goes once the lines are what the save asks
    // for (or gone), and stays while they are not.
    if (lines.empty() || summary.complete) withdraw_refusal(*window, RefusedField::splits, {split_sum_kind});
    // A line's amount refused goes once every line's amount reads, whatever else the save asks.
    const bool amounts_read = std::ranges::all_of(lines, [&currency](const SplitLine& line) {
        return common::read_amount_field(common::AmountField::split_line_amount, line.amount.toStdString(), currency)
            .has_value();
    });
    // Blank lines are not skipped in this test, unlike in the summary. With no lines at all it
    // holds, so removing the last line withdraws the refusal too.
    if (amounts_read) {
        withdraw_mended(*window, [](const common::HeldText& held) {
            return static_cast<RefusedField>(held.field) == RefusedField::splits && held.cause.empty() &&
                   held.mending == common::Mending::reading;
        });
    }
    // A complete summary is not enough, because it skips blank lines: 60.00, 40.00 and a blank
    // line add up to 100.00, yet build_splits still asks the third for a category and an amount.
    // Only its success is used, so the direction passed does not matter.
    if (lines.empty() || (summary.complete && build_splits(currency, lines, page_->editor_category_ids, 0))) {
        // Every line reads and has a category of its own choice: the form's checks of them pass.
        withdraw_refusal(*window, RefusedField::splits, {own_check});
        std::vector<int> categories;
        for (const SplitLine& line : lines) categories.push_back(line.category);
        // Sorting a copy puts equal choices side by side: 3, 1, 3 becomes 1, 3, 3, and the refusal
        // for a repeated category stays.
        std::ranges::sort(categories);
        if (std::ranges::adjacent_find(categories) == categories.end()) {
            withdraw_refusal(*window, RefusedField::splits,
                             {common::ErrorKind{domain::DomainError::Kind::DuplicateTransactionCategory}});
        }
    }
}

void SplitLines::load_split_lines(const domain::StandardTransaction& row, const std::vector<domain::EntityId>& ids,
                                  const QString& amount_text) const {
    auto& lines = page_->split_lines;
    // Cleared even when nothing is loaded below, so a transaction with one split does not inherit
    // the lines of the one shown before.
    lines.clear();
    // One split is the transaction's single category, not a split of its amount.
    if (row.splits().size() >= 2) {
        for (const domain::TransactionSplit& split : row.splits()) {
            // Choices count from 1: a category at position 2 of `ids` becomes choice 3, and one
            // that is not offered becomes 0.
            const auto at = std::ranges::find(ids, split.category_id);
            lines.push_back(SplitLine{.amount = text_of(format::format_amount_for_field(split.amount.amount_minor,
                                                                                        split.amount.currency.code())),
                                      .category = at == ids.end() ? 0 : 1 + static_cast<int>(at - ids.begin())});
        }
    }
    if (MainWindow* const window = context_.window_here()) publish_split_lines(*window, lines);
    // Must be set before the refresh, which reads the total from the page state.
    page_->split_total_text = amount_text;
    refresh_split_summary();
}

void SplitLines::remap_split_lines(const std::vector<domain::EntityId>& old_ids,
                                   const std::vector<domain::EntityId>& new_ids) const {
    // The lines are passed by value, so the stored ones are still unchanged for the comparison
    // below.
    std::vector<SplitLine> remapped = remap_split_categories(page_->split_lines, old_ids, new_ids);
    // Every list load rebuilds the categories: lines that keep their choices keep their
    // rows, so a reload does not take the focus from an amount being typed.
    if (remapped == page_->split_lines) return;
    page_->split_lines = std::move(remapped);
    if (MainWindow* const window = context_.window_here()) publish_split_lines(*window, page_->split_lines);
}

// A line just added counts even while it is blank.
bool SplitLines::has_split_lines() const { return !page_->split_lines.empty(); }

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
