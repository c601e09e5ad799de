#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"

// The category proposed for a label: the household's rules first, then the
// category used most often in the past for exactly that label. The index is
// built once (when an editor opens or a file is analysed) and then answers
// every label in memory.
namespace quillmoor::application::category_suggestion {

// Lets the history be searched with a string_view.
using domain::TextHash;

struct CategorySuggestionIndex {
    struct KindedRule {
        domain::CategoryRule rule;
        domain::CategoryKind kind;
    };
    // Usable rules in matching order: longest pattern (in bytes) first, then by pattern bytes.
    std::vector<KindedRule> rules;
    // Per kind (indexed by CategoryKind's value): normalised label -> winning category.
    std::array<std::unordered_map<std::string, domain::EntityId, TextHash, std::equal_to<>>, 2> history;
};

struct SuggestedCategory {
    enum class Source : std::uint8_t { Rule = 0, History = 1, None = 2 };
    Source source = Source::None;
    // Present unless the source is None.
    std::optional<domain::EntityId> category_id;

    friend bool operator==(const SuggestedCategory&, const SuggestedCategory&) = default;
};

// Learns from one transaction at a time, so that a caller reading a long
// history need not keep it all; rank_category_suggestions is this over a list.
class CategorySuggestionBuilder {
public:
    CategorySuggestionBuilder(std::span<const domain::Category> categories, std::vector<domain::CategoryRule> rules);

    // Counts a posted transaction whose splits all carry one known category of
    // the kind its sign asks for (expense for zero or less) and whose label
    // normalises to a non-empty text; ignores any other.
    void learn(const domain::StandardTransaction& transaction);
    // Counts `count` posted uses of one category for a label, the entry amounts
    // of the sign `positive` gives, the last on `last_date`; ignores them, as
    // learn does, for an unknown category, the wrong kind or an empty label.
    void learn_uses(std::string_view label, const domain::EntityId& category_id, bool positive, std::uint64_t count,
                    domain::CalendarDate last_date);

    [[nodiscard]] CategorySuggestionIndex finish() &&;

private:
    struct Tally {
        domain::EntityId category_id;
        std::uint64_t count = 0;
        std::optional<domain::CalendarDate> last_date;
    };

    std::unordered_map<domain::EntityId, domain::CategoryKind> kinds_;
    std::vector<CategorySuggestionIndex::KindedRule> rules_;
    // Per kind: normalised label -> the categories seen with it (usually one).
    std::array<std::unordered_map<std::string, std::vector<Tally>, TextHash, std::equal_to<>>, 2> tally_;
    // The label learnt last and its normalised text.
    std::string last_label_;
    std::string last_normalised_;
};

// Rules whose category is missing are dropped; the history learns from the
// transactions (any order gives the same index; callers pass them newest first).
[[nodiscard]] CategorySuggestionIndex rank_category_suggestions(
    std::span<const domain::Category> categories, std::vector<domain::CategoryRule> rules,
    std::span<const domain::StandardTransaction> transactions);

// The first rule of the wanted kind whose pattern occurs in the normalised label
// as whole words, else the label's winning category for that kind, else none.
// A label that normalises to nothing gets none.
[[nodiscard]] SuggestedCategory find_category_by_name_and_kind(const CategorySuggestionIndex& index,
                                                               std::string_view label, domain::CategoryKind kind);

// The editor's guarded look-up: `lock` holds the mutex of `index`; it is
// released before the answer is returned. None while no index is loaded.
[[nodiscard]] std::optional<SuggestedCategory> suggestion_index_lookup(
    std::unique_lock<std::mutex> lock, const std::optional<CategorySuggestionIndex>& index, std::string_view label,
    domain::CategoryKind kind);

// Reads the current household's categories and rules in one read, then its standard
// transactions (posted and planned, cancelled ones left out) in chunks, each its own
// read, and ranks them. HouseholdNotFound without a household; a row that does not
// load fails the whole. The history is read as counts per label (every row still
// checked); only when a transaction would not load is it rebuilt in full, to report
// the failure. A chunk holds the file's shared lock, which a write's commit waits for,
// for a fraction of a second; once `stop` is requested the read gives up within a few
// statements' steps (Repository).
[[nodiscard]] Result<CategorySuggestionIndex> load_suggestions(storage::Executor executor, std::stop_token stop = {});

}  // namespace quillmoor::application::category_suggestion
