#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <vector>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/write_tracking.hpp"

// Every split of the data file, read once in stored order for a walk over the whole list
// (the export). A chunk of the walk otherwise looks up each entry's splits in the splits'
// index by a 36-character key, which costs several times the reading of the rows
// themselves; here the chunks find them in memory.
//
// The snapshot is read in slices (SPLIT_SLICE_ROWS rows, some tens of milliseconds each),
// each in a read transaction of its own, so no save waits for more than one slice. The
// data file is this process's alone (its lock file keeps other instances away), and every
// write this process makes to it is seen by a write_tracking recorder started before the
// first slice: while that recorder has seen none, every slice and every later read
// transaction see one and the same state, and the snapshot's splits are exactly those a
// chunk's own read transaction would read. After the first write the snapshot is dropped
// and chunks read their splits again. It holds about 60 bytes per split.
namespace quillmoor::storage::transaction_page {

inline constexpr std::int64_t SPLIT_SLICE_ROWS = 100000;

class SplitSnapshot {
public:
    // Starts watching this process's writes to the data file; read() then fills it.
    [[nodiscard]] static std::unique_ptr<SplitSnapshot> watch(const Database& database);

    SplitSnapshot(const SplitSnapshot&) = delete;
    SplitSnapshot& operator=(const SplitSnapshot&) = delete;

    // Reads every split, `slice_rows` at a time, on any one thread, while the walk goes on
    // without it. A stop or a write seen between two slices ends it early with Repository,
    // and the snapshot never becomes ready.
    [[nodiscard]] Result<void> read(const Database& database, const std::stop_token& stop = {},
                                    std::int64_t slice_rows = SPLIT_SLICE_ROWS);
    // Whether read() has ended with every split.
    [[nodiscard]] bool ready() const noexcept { return ready_.load(std::memory_order_acquire); }

    // Called inside a read transaction that has already read from the file: whether no
    // write has reached the file since watch(), so that the snapshot (once ready) holds
    // that transaction's splits. Once false, always false. Any thread.
    [[nodiscard]] bool current();

    // Appends the splits of each entry, in the entries' order and, within an entry, in
    // split id order. Only while ready() and current() hold.
    void append_splits_of(std::span<const domain::TransactionEntry> entries,
                          std::vector<domain::TransactionSplit>& out) const;

    // The splits held; only once ready().
    [[nodiscard]] std::size_t size() const noexcept { return splits_.size(); }

private:
    explicit SplitSnapshot(const std::filesystem::path& canonical_path) : recorder_(canonical_path) {}

    // A split with its category and currency as positions in the two small lists below.
    struct Stored {
        domain::EntityId id;
        std::int64_t amount_minor = 0;
        std::uint32_t category = 0;
        std::uint32_t currency = 0;
    };
    // The splits of one entry: splits_[first, first + count), in split id order.
    struct Group {
        domain::EntityId entry_id;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    [[nodiscard]] const Group* find_group(const domain::EntityId& entry_id) const;
    // Counts one split more in the group of `entry_id` (a new group when none); its position.
    std::uint32_t add_to_group(const domain::EntityId& entry_id);

    std::mutex mutex_;  // over the recorder and stale_
    write_tracking::Recorder recorder_;
    bool stale_ = false;
    std::atomic<bool> ready_{false};
    std::vector<Group> groups_;
    // An open-addressing table of group positions plus one (0 empty), by the entry id's hash.
    std::vector<std::uint32_t> slots_;
    std::vector<Stored> splits_;
    std::vector<domain::EntityId> categories_;
    std::vector<domain::Currency> currencies_;
};

}  // namespace quillmoor::storage::transaction_page
