/*
 * Keeps a copy of the transaction_splits table in memory, so that the splits of an entry are found
 * without a query. read walks the table in slices and notes a group per entry, then lays the
 * splits out so that a group is one run of splits_, sorted by id. append_splits_of finds the run
 * through slots_, a hash table from entry id to group, and needs a finished read, because the runs
 * are set at its end. current turns false for good once a change has been recorded, and read gives
 * up when it sees that between slices.
 */
#include "quillmoor/storage/transaction_page_splits.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::transaction_page {
namespace {

// In stored order from a rowid on: the order the table keeps, so a slice reads its pages
// one after the other.
constexpr std::string_view kSlice =
    "SELECT rowid AS position, transaction_entry_id, id, category_id, amount_minor, currency_code "
    "FROM transaction_splits WHERE rowid > ? ORDER BY rowid LIMIT ?";

// is_transparent, together with equal_to<>, lets find take a string_view without building a string
// for it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};
using Positions = std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>>;

// The position of the value stored as `text` in `values`, decoded and added when new: a
// file has few categories and currencies, and each is decoded and kept once.
template <typename Value, typename Decode>
Result<std::uint32_t> position_of(Positions& positions, std::vector<Value>& values, std::string_view text,
                                  Decode&& decode) {
    if (const auto found = positions.find(text); found != positions.end()) return found->second;
    // A failed decode adds nothing to either container, so positions and values stay in step.
    auto value = decode();
    if (!value) return fail(std::move(value.error()));
    const auto position = static_cast<std::uint32_t>(values.size());
    values.push_back(std::move(*value));
    positions.emplace(std::string{text}, position);
    return position;
}

std::uint64_t hash_of(const domain::EntityId& id) {
    // Both halves: a time-ordered id (an import's) shares its leading bytes with its
    // neighbours, a random one has none in common.
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    // Copies the first sixteen bytes of the id as two halves. The result depends on the machine's
    // byte order, which does no harm as the hash is used in memory only.
    std::memcpy(&high, id.bytes().data(), sizeof high);
    std::memcpy(&low, id.bytes().data() + sizeof high, sizeof low);
    return (high ^ (low * 0x9E3779B97F4A7C15ULL)) * 0xC2B2AE3D27D4EB4FULL;
}

}  // namespace

const SplitSnapshot::Group* SplitSnapshot::find_group(const domain::EntityId& entry_id) const {
    // With no slots the mask below would wrap to the largest size_t and the probe would read past
    // the vector.
    if (slots_.empty()) return nullptr;
    // Works as a modulo because the slot count is a power of two: add_to_group starts at 1024 and
    // doubles.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash_of(entry_id) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = slots_[slot];
        // Slots hold the group's position plus one, so 0 means empty. Groups are not removed, so
        // an empty slot proves the id absent.
        if (held == 0) return nullptr;
        if (groups_[held - 1].entry_id == entry_id) return &groups_[held - 1];
    }
}

std::uint32_t SplitSnapshot::add_to_group(const domain::EntityId& entry_id) {
    // At most half full, so that a probe ends within a few slots.
    if ((groups_.size() + 1) * 2 > slots_.size()) {
        // The first call makes 1024 slots; the 513th group finds 513 * 2 = 1026 above that and
        // doubles them to 2048. Slots depend on the mask, so the groups are all placed again.
        std::vector<std::uint32_t> grown(std::max<std::size_t>(1024, slots_.size() * 2), 0);
        const std::size_t mask = grown.size() - 1;
        for (std::uint32_t position = 0; position < groups_.size(); ++position) {
            std::size_t slot = hash_of(groups_[position].entry_id) & mask;
            while (grown[slot] != 0) slot = (slot + 1) & mask;
            grown[slot] = position + 1;
        }
        slots_ = std::move(grown);
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash_of(entry_id) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = slots_[slot];
        if (held == 0) {
            groups_.push_back(Group{entry_id, 0, 1});
            slots_[slot] = static_cast<std::uint32_t>(groups_.size());
            return static_cast<std::uint32_t>(groups_.size() - 1);
        }
        if (groups_[held - 1].entry_id == entry_id) {
            ++groups_[held - 1].count;
            return held - 1;
        }
    }
}

std::unique_ptr<SplitSnapshot> SplitSnapshot::watch(const Database& database) {
    return std::unique_ptr<SplitSnapshot>{new SplitSnapshot{database.path()}};
}

// Call it once on a snapshot: it appends to the members, and read_order would not line up with
// splits of an earlier call. A failure returns before ready_ is set and leaves the members partly
// filled.
Result<void> SplitSnapshot::read(const Database& database, const std::stop_token& stop, std::int64_t slice_rows) {
    Positions categories;
    Positions currencies;
    // The group of each split as read; the splits are put in group order at the end.
    std::vector<std::uint32_t> read_order;
    std::int64_t after = 0;
    for (bool more = true; more;) {
        // A write meanwhile: the walk will not use the snapshot, reading on is wasted.
        if (stop.stop_requested() || !current()) return fail(application::ApplicationError::Kind::Repository);
        auto read = Executor{database}.read_consistently([&](Connection& connection) -> Result<bool> {
            auto statement = connection.prepare(kSlice);
            if (!statement) return fail(repository_error(statement.error()));
            statement->bind_all(after, slice_rows);
            std::int64_t rows = 0;
            while (true) {
                auto has_row = statement->step();
                if (!has_row) return fail(repository_error(has_row.error()));
                if (!*has_row) break;
                ++rows;
                const Row row = statement->row();
                auto position = row.int64("position");
                if (!position) return fail(repository_error(position.error()));
                after = *position;
                auto entry_id = decode_id_column(row, "transaction_entry_id");
                if (!entry_id) return fail(std::move(entry_id.error()));
                auto id = decode_id_column(row, "id");
                if (!id) return fail(std::move(id.error()));
                auto amount = row.int64("amount_minor");
                if (!amount) return fail(repository_error(amount.error()));
                auto category_text = row.optional_text_view("category_id");
                if (!category_text || !*category_text) return fail(application::ApplicationError::Kind::Repository);
                auto category = position_of(categories, categories_, **category_text,
                                            [&] { return parse_entity_id(**category_text); });
                if (!category) return fail(std::move(category.error()));
                auto currency_text = row.optional_text_view("currency_code");
                if (!currency_text || !*currency_text) return fail(application::ApplicationError::Kind::Repository);
                auto currency = position_of(currencies, currencies_, **currency_text,
                                            [&] { return decode_currency_column(row, "currency_code"); });
                if (!currency) return fail(std::move(currency.error()));
                read_order.push_back(add_to_group(*entry_id));
                splits_.push_back(Stored{*id, *amount, *category, *currency});
            }
            // A full slice may have more behind it. With slices of 1000, a table of 2000 rows
            // takes a third, empty slice to end. slice_rows must be above 0, as 0 rows read would
            // equal it without end.
            return rows == slice_rows;
        });
        if (!read) return fail(std::move(read.error()));
        more = *read;
    }
    // Turns counts into starts: counts 2, 1, 3 give first 0, 2, 3. count goes back to 0 to serve
    // as the write position in the loop below, which brings it to its old value again.
    std::uint32_t next = 0;
    for (Group& group : groups_) {
        group.first = next;
        next += group.count;
        group.count = 0;
    }
    std::vector<Stored> ordered = splits_;  // every place is written below
    for (std::size_t i = 0; i < read_order.size(); ++i) {
        Group& group = groups_[read_order[i]];
        ordered[group.first + group.count++] = splits_[i];
    }
    for (const Group& group : groups_) {
        const auto first = ordered.begin() + group.first;
        std::ranges::sort(first, first + group.count, {}, &Stored::id);
    }
    splits_ = std::move(ordered);
    // Last, with release order: a thread that reads true with acquire order also sees the vectors
    // filled above.
    ready_.store(true, std::memory_order_release);
    return {};
}

bool SplitSnapshot::current() {
    const std::lock_guard lock{mutex_};
    // stale_ remembers a change that take has handed over, so a later empty take does not make the
    // snapshot current again.
    if (!stale_ && !recorder_.take().empty()) stale_ = true;
    return !stale_;
}

void SplitSnapshot::append_splits_of(std::span<const domain::TransactionEntry> entries,
                                     std::vector<domain::TransactionSplit>& out) const {
    for (const auto& entry : entries) {
        const Group* group = find_group(entry.id);
        // An entry without splits has no group and adds nothing; out keeps the order of entries.
        if (group == nullptr) continue;
        for (std::uint32_t i = group->first; i < group->first + group->count; ++i) {
            const Stored& split = splits_[i];
            out.push_back(domain::TransactionSplit{split.id, entry.id, categories_[split.category],
                                                   domain::Money{currencies_[split.currency], split.amount_minor}});
        }
    }
}

}  // namespace quillmoor::storage::transaction_page
