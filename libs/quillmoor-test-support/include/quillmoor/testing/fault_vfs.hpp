#pragma once

// A test-only SQLite file layer over the default one that does to the data file
// what a machine's disk can do: fail one read, write, sync or truncation with an
// I/O error, refuse writes past a quota as a full disk, and lose power — every
// write since the file's last sync dropped (all of them, or a random part), every
// file created and never synced gone, every file deleted without a sync of its
// folder back.
//
// install() registers it as the process's default file layer, so every connection
// the storage library opens goes through it. Disarmed, it only forwards. It is
// never registered by the program.

#include <cstdint>
#include <functional>
#include <string>

namespace quillmoor::testing::fault_vfs {

// The calls a fault can hit, counted in the order they happen.
enum class Call : std::uint8_t { read, write, sync, truncate, remove };

struct Fault {
    Call call = Call::write;
    // The counted call of that kind (1 = the first after arm()) that fails.
    std::uint64_t at = 0;
    // The result it fails with: an SQLITE_IOERR_* code, or SQLITE_FULL.
    int code = 0;
    // Every later call of that kind fails too (a disk that stays full or broken).
    bool lasting = false;
};

// Registers the layer as the default one; harmless when already done.
void install();

// Starts counting calls from zero with no fault planned, and keeps track of what
// has reached the disk (a power cut drops the rest).
void arm();
// Plans one fault (replacing an earlier one) for the calls from now on.
void plan(const Fault& fault);
// Stops every fault and forgets what was tracked: the files stay as they are. The
// counts and whether the fault fired stay readable until the next arm().
void disarm();

// Runs `action` (on the calling thread, before the call goes on) when the `at`-th call
// of `call` since arm() is counted: a test stops an operation in the middle of one of
// SQLite's statements this way. arm() and disarm() forget it.
void on_call(Call call, std::uint64_t at, std::function<void()> action);

// How many calls of `call` were counted between arm() and disarm() (or now).
[[nodiscard]] std::uint64_t count(Call call);
// Whether the planned fault fired.
[[nodiscard]] bool fired();

// From the `at`-th sync on (that sync included), the machine is off: every call
// fails with SQLITE_IOERR and nothing more reaches the disk. 0 plans none.
void plan_power_cut_at_sync(std::uint64_t at);
// The machine is off from now on (as plan_power_cut_at_sync, now).
void cut_power_now();
// Whether the machine is off.
[[nodiscard]] bool powered_off();

// Puts every tracked file back as the disk holds it after the cut: writes since
// each file's last sync undone (with `seed` 0 all of them; otherwise a part chosen
// from the seed, as a disk that wrote some of its cache in any order), files
// created and never synced removed, files deleted since their folder's last sync
// restored. Only once every connection on the files is closed. Disarms.
void restore_disk(std::uint32_t seed = 0);

}  // namespace quillmoor::testing::fault_vfs
