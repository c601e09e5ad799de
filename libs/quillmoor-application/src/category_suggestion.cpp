/*
 * Proposes a category for a transaction label, from the household's rules first and from past use
 * second. A builder takes the categories and rules, is fed past uses, and is then consumed by
 * finish, which yields an index that lookups read without touching the database. Learning and
 * lookup pass labels through the same normalisation, which both must keep sharing or past labels
 * would no longer be found. Expense and income are kept apart throughout, so one label can lead to
 * a different category for each.
 */
#include "quillmoor/application/category_suggestion.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <stop_token>
#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/matching.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/category_rule_repository.hpp"
#include "quillmoor/storage/sqlite.hpp"
#include "quillmoor/storage/transaction_history.hpp"

namespace quillmoor::application::category_suggestion {

using domain::CategoryKind;
using domain::EntityId;

namespace {

// Position of a kind in the per-kind arrays of both the builder and the index; finish copies
// position by position, so both must use this same mapping.
std::size_t slot(CategoryKind kind) noexcept { return static_cast<std::size_t>(CategoryKind::Value{kind}); }

// While it lives, the connection's statements end (SQLITE_INTERRUPT) once `stop` is
// requested; the connection goes back to the pool without it.
class StopWhenAsked {
public:
    StopWhenAsked(storage::Connection& connection, std::stop_token stop)
        : handle_(connection.handle()), stop_(std::move(stop)) {
        // A token without a stop source can never be triggered, so no handler is installed and
        // queries run without the extra checks.
        if (stop_.stop_possible()) {
            installed_ = true;
            // Checked every 1000 virtual-machine steps: a few microseconds apart.
            sqlite3_progress_handler(handle_, 1000, &stopped, &stop_);
        }
    }
    // SQLite holds a pointer to the stop_ member, so a copy would leave two objects clearing one
    // handler. The object has to stay in place until it is destroyed.
    StopWhenAsked(const StopWhenAsked&) = delete;
    StopWhenAsked& operator=(const StopWhenAsked&) = delete;
    ~StopWhenAsked() {
        // Must run before stop_ is gone, or the connection would call back into freed memory.
        // Nothing is cleared if nothing was installed here.
        if (installed_) sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
    }

private:
    static int stopped(void* stop) { return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0; }

    // Borrowed from the connection, which must outlive this object.
    sqlite3* handle_;
    std::stop_token stop_;
    bool installed_ = false;
};

}  // namespace

// Fills the kinds first, because each rule takes its kind from its category. A rule whose category
// is not in the list is dropped, since its kind is unknown.
CategorySuggestionBuilder::CategorySuggestionBuilder(std::span<const domain::Category> categories,
                                                     std::vector<domain::CategoryRule> rules) {
    kinds_.reserve(categories.size());
    for (const domain::Category& category : categories) kinds_.emplace(category.id(), category.kind());
    for (domain::CategoryRule& rule : rules) {
        const auto kind = kinds_.find(rule.category_id());
        if (kind == kinds_.end()) continue;
        rules_.push_back({std::move(rule), kind->second});
    }
    // Lookup takes the first rule that matches, so longer patterns go first: "location voiture"
    // (16 bytes) is tried before "location" (8). Equal lengths are ordered by text, which makes
    // the result independent of the order the rules came in.
    std::ranges::stable_sort(rules_, [](const auto& a, const auto& b) {
        const std::string& left = a.rule.pattern();
        const std::string& right = b.rule.pattern();
        if (left.size() != right.size()) return left.size() > right.size();
        return left < right;
    });
}

// Learns one use from a posted transaction whose splits all share one category. A transaction
// split over several categories is left out, because its label points to no single one.
void CategorySuggestionBuilder::learn(const domain::StandardTransaction& transaction) {
    const domain::Transaction& header = transaction.header();
    if (header.status() != domain::TransactionStatus::Posted) return;
    const auto& splits = transaction.splits();
    if (splits.empty()) return;
    const EntityId& category_id = splits.front().category_id;
    for (const auto& split : splits)
        if (split.category_id != category_id) return;
    // An amount of zero counts as not positive and is therefore treated as an expense.
    learn_uses(header.label(), category_id, transaction.entry().amount.amount_minor > 0, 1, header.transaction_date());
}

void CategorySuggestionBuilder::learn_uses(std::string_view label, const EntityId& category_id, bool positive,
                                           std::uint64_t count, domain::CalendarDate last_date) {
    const auto kind = kinds_.find(category_id);
    if (kind == kinds_.end()) return;
    // The sign must agree with the category's kind. A refund of 20.00 booked on an expense
    // category teaches nothing, neither for expenses nor for income.
    if (kind->second != (positive ? CategoryKind::Income : CategoryKind::Expense)) return;
    // Callers mostly hand over the uses of one label together: it is normalised once.
    if (label != last_label_) {
        last_label_.assign(label);
        last_normalised_ = domain::normalize_match_text(label);
    }
    // A label with nothing left after normalisation would lump unrelated transactions together,
    // and lookup ignores such labels too.
    if (last_normalised_.empty()) return;

    auto& by_label = tally_[slot(kind->second)];
    auto known = by_label.find(std::string_view{last_normalised_});
    if (known == by_label.end()) known = by_label.emplace(last_normalised_, std::vector<Tally>{}).first;
    std::vector<Tally>& seen = known->second;
    auto found = std::ranges::find(seen, category_id, &Tally::category_id);
    // Inserting may move the vector's storage, so found is taken again from insert's return value.
    if (found == seen.end()) found = seen.insert(seen.end(), Tally{category_id, 0, std::nullopt});
    found->count += count;
    // Counts add up and the latest date wins, so the uses may arrive in any order.
    if (!found->last_date || found->last_date->sys_days() < last_date.sys_days()) found->last_date = last_date;
}

// Callable only on a builder being given up, as the rules are moved out of it.
CategorySuggestionIndex CategorySuggestionBuilder::finish() && {
    CategorySuggestionIndex index;
    index.rules = std::move(rules_);
    // Most uses first, then the later last use (a known date beats none), then the smaller id.
    const auto beats = [](const Tally& a, const Tally& b) {
        if (a.count != b.count) return a.count > b.count;
        if (a.last_date.has_value() != b.last_date.has_value()) return a.last_date.has_value();
        if (a.last_date && a.last_date->sys_days() != b.last_date->sys_days())
            return a.last_date->sys_days() > b.last_date->sys_days();
        return a.category_id < b.category_id;
    };
    for (std::size_t kind = 0; kind < tally_.size(); ++kind) {
        auto& history = index.history[kind];
        history.reserve(tally_[kind].size());
        for (auto& [label, seen] : tally_[kind]) {
            // The list has at least one element, because learn_uses adds a tally right after
            // creating it. With 3 uses last seen in January against 3 last seen in March, March
            // wins; 4 uses beat both, whatever their date.
            const Tally* best = &seen.front();
            for (const Tally& candidate : seen)
                if (beats(candidate, *best)) best = &candidate;
            history.emplace(label, best->category_id);
        }
    }
    return index;
}

// Builds the index from whole transactions in one go; load_suggestions uses it when ready-made
// counts are not available.
CategorySuggestionIndex rank_category_suggestions(std::span<const domain::Category> categories,
                                                  std::vector<domain::CategoryRule> rules,
                                                  std::span<const domain::StandardTransaction> transactions) {
    CategorySuggestionBuilder builder{categories, std::move(rules)};
    for (const auto& transaction : transactions) builder.learn(transaction);
    return std::move(builder).finish();
}

SuggestedCategory find_category_by_name_and_kind(const CategorySuggestionIndex& index, std::string_view label,
                                                 CategoryKind kind) {
    const std::string normalised = domain::normalize_match_text(label);
    if (normalised.empty()) return {};
    // A rule needs its pattern's words to occur in the label, whereas history below needs the
    // whole normalised label to be equal. A matching rule wins however often the label was filed
    // elsewhere.
    for (const auto& [rule, rule_kind] : index.rules) {
        if (rule_kind == kind && domain::contains_words(rule.pattern(), normalised))
            return {SuggestedCategory::Source::Rule, rule.category_id()};
    }
    const auto& history = index.history[slot(kind)];
    if (const auto found = history.find(std::string_view{normalised}); found != history.end())
        return {SuggestedCategory::Source::History, found->second};
    return {};
}

// Takes over a lock the caller already holds on the mutex guarding the index; calling it without
// owning the lock makes unlock throw. An empty optional means there is no index yet, while a
// default SuggestedCategory means the index has no proposal.
std::optional<SuggestedCategory> suggestion_index_lookup(std::unique_lock<std::mutex> lock,
                                                         const std::optional<CategorySuggestionIndex>& index,
                                                         std::string_view label, CategoryKind kind) {
    std::optional<SuggestedCategory> answer;
    if (index) answer = find_category_by_name_and_kind(*index, label, kind);
    lock.unlock();
    return answer;
}

Result<CategorySuggestionIndex> load_suggestions(storage::Executor executor, std::stop_token stop) {
    // A stop requested early ends here, before a connection is taken. It is reported as a
    // repository error, so callers cannot tell it from a storage failure by the kind alone.
    if (stop.stop_requested()) return fail(ApplicationError::Kind::Repository);
    return executor.run([&](storage::Connection& connection) -> Result<CategorySuggestionIndex> {
        // Covers all the reads below, and is destroyed when the lambda returns, while the
        // connection is still held.
        const StopWhenAsked stopping{connection, stop};
        struct Names {
            domain::Household household;
            std::vector<domain::Category> categories;
            std::vector<domain::CategoryRule> rules;
        };
        // The categories and rules as one state has them. The history is read after, in
        // chunks of its own (transaction_history): suggestions can bear a save made
        // meanwhile, which a category unknown here at worst leaves unlearnt.
        auto names = storage::read_consistently(connection, [&](storage::Connection& c) -> Result<Names> {
            auto household = household_service::current_household(c);
            if (!household) return fail(std::move(household.error()));
            auto categories = storage::category_repository::list_categories(c, *household);
            if (!categories) return fail(std::move(categories.error()));
            auto rules = storage::category_rule_repository::list_rules(c, household->id());
            if (!rules) return fail(std::move(rules.error()));
            return Names{std::move(*household), std::move(*categories), std::move(*rules)};
        });
        if (!names) return fail(std::move(names.error()));
        auto uses = storage::transaction_history::posted_label_uses(connection, names->household);
        if (!uses) return fail(std::move(uses.error()));
        // An empty optional is not an error: it selects the slower path below, which reads every
        // transaction.
        if (*uses) {
            CategorySuggestionBuilder builder{names->categories, std::move(names->rules)};
            for (const auto& use : **uses)
                builder.learn_uses(use.label, use.category_id, use.positive, use.count, use.last_date);
            return std::move(builder).finish();
        }
        // Some transaction would not load: the full reading finds it and says why.
        auto history = storage::transaction_history::standard_transactions_newest_first(connection, names->household);
        if (!history) return fail(std::move(history.error()));
        return rank_category_suggestions(names->categories, std::move(names->rules), *history);
    });
}

}  // namespace quillmoor::application::category_suggestion
