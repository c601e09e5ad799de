/*
 * Holds the arithmetic and checks of the split lines, working on plain values without a window.
 * The summary is lenient: it skips blank lines, keeps adding after a bad one and reports the first
 * problem. build_splits is strict: it stops at the first line it refuses and otherwise yields
 * signed shares. Both read a line's amount with the same field reader, and category choices count
 * from 1, with 0 for none.
 */
#include "controllers/transactions_controller/split_totals.hpp"

#include <algorithm>
#include <utility>

#include "controllers/common/typed_refusal.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "format.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::app::controllers::transactions_controller {

std::expected<domain::Money, domain::DomainError> add_to_total(const domain::Money& value, domain::Money total) {
    return domain::Money::checked_add(total, value);
}

std::expected<std::int64_t, std::string_view> parse_split_amount(std::string_view text,
                                                                 const domain::Currency& currency) {
    auto parsed = common::read_amount_field(common::AmountField::transaction_amount, text, currency);
    // Whatever the fault, the caller gets the one text; compute_split_summary is the function that
    // keeps the fault itself.
    if (!parsed) return std::unexpected(amount_invalid_text);
    return parsed->amount_minor;
}

std::string split_refusal_words(const SplitRefusal& refusal, DataLanguage language, std::string_view currency_code) {
    if (!refusal.amount_fault) return std::string{refusal.text};
    // The text tells which field was refused, so a refusal carrying a fault must use
    // amount_invalid_text for the total; any other text is worded as a line's amount.
    const common::AmountField field = refusal.text == amount_invalid_text ? common::AmountField::transaction_amount
                                                                          : common::AmountField::split_line_amount;
    return common::amount_fault_refusal(field, *refusal.amount_fault, language, currency_code);
}

std::string format_split_amount(std::int64_t amount_minor, const domain::Currency& currency) {
    return format::format_money(amount_minor, currency.code(), format::current_locale());
}

SplitSummary compute_split_summary(std::string_view total_text, const std::vector<SplitLine>& lines,
                                   const domain::Currency& currency) {
    SplitSummary summary;
    const auto total = common::read_amount_field(common::AmountField::transaction_amount, total_text, currency);
    if (total) {
        summary.total = total->amount_minor;
    } else if (total.error() != format::AmountFault::missing) {
        // Reached only for a total that is typed but does not read. A missing one leaves both
        // total and message empty, so remaining is empty and complete stays false.
        summary.message = amount_invalid_text;
        summary.amount_fault = total.error();
    }
    domain::Money allocated{currency, 0};
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const SplitLine& line = lines[at];
        const std::string text = line.amount.toStdString();
        if (domain::trim_whitespace(text).empty()) continue;
        const auto amount = common::read_amount_field(common::AmountField::split_line_amount, text, currency);
        if (!amount) {
            // Named as the line's own amount, so that it does not read as the total's refusal.
            if (!summary.message) {
                summary.message = split_amount_invalid_text;
                summary.amount_fault = amount.error();
                summary.line = at;
            }
            // The remaining lines are still added, so the allocated amount covers all that could
            // be read.
            continue;
        }
        // `allocated` is passed by value, so a failed addition leaves the sum of the earlier lines
        // intact.
        auto sum = add_to_total(*amount, allocated);
        if (!sum) {
            if (!summary.message) summary.message = split_overflow_text;
            continue;
        }
        allocated = std::move(*sum);
    }
    summary.allocated = allocated.amount_minor;
    // Both sides are never negative, so the difference always fits.
    if (summary.total) summary.remaining = *summary.total - summary.allocated;
    // The message test matters even at zero: a total of 10000 with lines of 6000 and 4000 leaves
    // nothing, but a third line that does not read keeps the split incomplete.
    summary.complete = summary.remaining && !summary.message && *summary.remaining == 0;
    return summary;
}

std::expected<std::vector<application::transaction_service::SplitRequest>, SplitRefusal> build_splits(
    const domain::Currency& currency, const std::vector<SplitLine>& lines,
    const std::vector<domain::EntityId>& category_ids, int direction) {
    std::vector<application::transaction_service::SplitRequest> splits;
    splits.reserve(lines.size());
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const SplitLine& line = lines[at];
        // The category is judged before the amount, so a line with both wrong is refused for its
        // category.
        if (line.category == 0)
            return std::unexpected(SplitRefusal{split_category_required_text, std::nullopt, at, true});
        // With four categories, choice 4 is the last valid one and 5 is refused. This check is
        // what makes the `category - 1` lookup below stay in range.
        if (line.category < 0 || static_cast<std::size_t>(line.category) > category_ids.size()) {
            return std::unexpected(SplitRefusal{category_choice_invalid_text, std::nullopt, at, true});
        }
        auto amount =
            common::read_amount_field(common::AmountField::split_line_amount, line.amount.toStdString(), currency);
        if (!amount) return std::unexpected(SplitRefusal{split_amount_invalid_text, amount.error(), at});
        // A parsed amount is positive, so its negation always fits.
        if (direction == static_cast<int>(EditorDirection::expense)) amount->amount_minor = -amount->amount_minor;
        splits.push_back(
            {.amount = std::move(*amount), .category_id = category_ids[static_cast<std::size_t>(line.category - 1)]});
    }
    // Neither the sum of the shares nor a repeated category is checked here; callers compare those
    // themselves.
    return splits;
}

std::vector<SplitLine> remap_split_categories(std::vector<SplitLine> lines,
                                              const std::vector<domain::EntityId>& old_ids,
                                              const std::vector<domain::EntityId>& new_ids) {
    for (SplitLine& line : lines) {
        // Rejected before the lookup, which would otherwise index outside `old_ids`.
        if (line.category < 1 || static_cast<std::size_t>(line.category) > old_ids.size()) {
            line.category = 0;
            continue;
        }
        // Matching is by id, not by position: from A, B, C to C, A, choice 3 becomes 1 and choice
        // 2 becomes 0.
        const auto found = std::ranges::find(new_ids, old_ids[static_cast<std::size_t>(line.category - 1)]);
        line.category = found == new_ids.end() ? 0 : 1 + static_cast<int>(found - new_ids.begin());
    }
    return lines;
}

}  // namespace quillmoor::app::controllers::transactions_controller
