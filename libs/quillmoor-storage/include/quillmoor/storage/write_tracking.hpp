#pragma once

// Which bytes of the data file SQLite wrote while a copy of it was being read.
//
// The copy of the data file reads its pages while saves go on, so that no save waits for
// it; a page a save wrote after it was read is read again at the end, under one short
// read lock. A thin file layer over SQLite's default one sees every write this process
// makes to a database file (the data file is this process's alone: its lock file keeps
// other instances away) and hands the written ranges to the recorders listening on that
// file. A write to a database file costs one uncontended lock more (SQLite writes the
// data file's pages when a transaction commits, or when a large one spills its cache).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace quillmoor::storage::write_tracking {

// Registers the layer as the process's default one; harmless when already done. Every
// connection the storage library opens calls it first.
void install();

struct Range {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    friend bool operator==(const Range&, const Range&) = default;
};

// While it lives, every write SQLite makes in this process to the database file at
// `canonical_path` is recorded (before the bytes reach the file).
class Recorder {
public:
    explicit Recorder(std::filesystem::path canonical_path);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    // The ranges written since the recorder started or since the last take, sorted and
    // merged, and forgets them.
    [[nodiscard]] std::vector<Range> take();

    struct Listener;

private:
    std::shared_ptr<Listener> listener_;
};

}  // namespace quillmoor::storage::write_tracking
