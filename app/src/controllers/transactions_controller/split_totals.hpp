#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format.hpp"
#include "language_table.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

// The split lines of the transaction editor as plain values: their summary, shown under
// the lines and checked by the save, and the category shares the save stores.
namespace quillmoor::app::controllers::transactions_controller {

// `total` + `value` in the total's currency: CurrencyMismatch (the total's code on the
// left) for another currency, MoneyOverflow outside 64 bits; never a partial total.
[[nodiscard]] std::expected<domain::Money, domain::DomainError> add_to_total(const domain::Money& value,
                                                                             domain::Money total);

inline constexpr std::string_view amount_invalid_text = "Montant invalide.";
inline constexpr std::string_view split_overflow_text = "Dépassement de montant ventilé.";
inline constexpr std::string_view split_category_required_text =
    "Une catégorie est requise pour chaque ligne ventilée.";
inline constexpr std::string_view category_choice_invalid_text = "Catégorie invalide.";
// A line's amount that does not read: shown as what is wrong with it (split_refusal_words).
inline constexpr std::string_view split_amount_invalid_text = "Montant ventilé invalide.";
inline constexpr std::string_view split_mismatch_text = "La ventilation doit correspondre au montant total.";
// The ledger keeps one share per category in a transaction.
inline constexpr std::string_view split_category_repeated_text =
    "Chaque ligne ventilée doit avoir une catégorie différente.";

// One split line: its amount as typed (no sign) and its category choice (0 none, n the
// editor's category n - 1). Any choice is kept; only the save judges it.
struct SplitLine {
    QString amount;
    int category = 0;

    friend bool operator==(const SplitLine&, const SplitLine&) = default;
};

// A refusal of the split lines: one of the texts above (French, for the window to translate),
// or for an amount that does not read, the total's (amount_invalid_text) or a line's
// (split_amount_invalid_text), what is wrong with it.
struct SplitRefusal {
    std::string_view text;
    std::optional<format::AmountFault> amount_fault;
    // The line refused, none for the split as a whole (its lines do not add up).
    std::optional<std::size_t> line = {};
    // The line is refused for its category, which mends it, not for its amount.
    bool category = false;

    friend bool operator==(const SplitRefusal&, const SplitRefusal&) = default;
};
// The words of `refusal`: an amount refused for its fault in `language`, with an example in
// `currency_code`, in the one refusal of its field of the lists (the transaction's amount for
// the total); any other its French text.
[[nodiscard]] std::string split_refusal_words(const SplitRefusal& refusal, DataLanguage language,
                                              std::string_view currency_code);

// What the lines allocate of the total. Every parsed amount is positive, so the
// summary compares magnitudes whatever the direction.
struct SplitSummary {
    std::optional<std::int64_t> total;      // none when the total text does not parse
    std::optional<std::int64_t> remaining;  // total - allocated; negative when the lines exceed it
    std::int64_t allocated = 0;             // the parsed amounts of the non-blank lines
    std::optional<std::string_view> message;
    // What is wrong with the total, or the first line whose amount does not read, when that is
    // the message.
    std::optional<format::AmountFault> amount_fault;
    // The line whose amount does not read, when that is the message.
    std::optional<std::size_t> line;
    bool complete = false;  // a total, no message, nothing left

    friend bool operator==(const SplitSummary&, const SplitSummary&) = default;
};

// The typed amount in minor units of `currency`, or "Montant invalide.".
[[nodiscard]] std::expected<std::int64_t, std::string_view> parse_split_amount(std::string_view text,
                                                                               const domain::Currency& currency);

// The amount as money, like every amount beside it in the editor: grouped in the regional
// format with its currency, no decimals for JPY, a negative amount with the minus sign U+2212.
[[nodiscard]] std::string format_split_amount(std::int64_t amount_minor, const domain::Currency& currency);

// The summary of `lines` against `total_text`. Its message is the first problem: the
// total's ("Montant invalide."), else the first failing line's ("Montant ventilé
// invalide."), else an allocated sum beyond 64 bits. A blank total or line counts for
// nothing and is no problem here: lines just added before anything is typed are not wrong,
// and the save refuses a blank amount under its own field.
[[nodiscard]] SplitSummary compute_split_summary(std::string_view total_text, const std::vector<SplitLine>& lines,
                                                 const domain::Currency& currency);

// One share per line, in order, signed for the direction (0 expense, negative), the
// category looked up in `category_ids`; or the refusal of the first line refused.
[[nodiscard]] std::expected<std::vector<application::transaction_service::SplitRequest>, SplitRefusal> build_splits(
    const domain::Currency& currency, const std::vector<SplitLine>& lines,
    const std::vector<domain::EntityId>& category_ids, int direction);

// The lines with each category choice moved from `old_ids` to the same category in
// `new_ids`; a category no longer offered, or a choice outside `old_ids`, becomes 0.
[[nodiscard]] std::vector<SplitLine> remap_split_categories(std::vector<SplitLine> lines,
                                                            const std::vector<domain::EntityId>& old_ids,
                                                            const std::vector<domain::EntityId>& new_ids);

}  // namespace quillmoor::app::controllers::transactions_controller
