#pragma once

// Test-only: the point where the tests make the file operations outside SQLite fail as
// a disk does (a full disk, an I/O error). Every such operation of the program (the lock
// file, the restore journal's files and renames, backup files and their pruning, the
// export file, the state and appearance files) asks the installed injector first, and
// fails with its error instead of acting. The program never installs one: then an
// operation costs one relaxed atomic load.

#include <atomic>
#include <cstdint>
#include <system_error>

namespace quillmoor::storage::file_fault_seam {

enum class Operation : std::uint8_t {
    // A new file or folder (open with O_CREAT, mkdir).
    create,
    // Bytes written to a file.
    write,
    // A file's or a folder's content flushed to the disk.
    sync,
    // A name given to an entry (rename, hard link).
    rename,
};

class Injector {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    virtual ~Injector() = default;
    // The error the operation fails with, or none to let it act.
    [[nodiscard]] virtual std::error_code before(Operation operation) noexcept = 0;
};

// Installs `injector` (null removes it). The injector must outlive its installation.
void install(Injector* injector) noexcept;

extern std::atomic<Injector*> installed_injector;

// The error the operation must fail with (none without an injector).
[[nodiscard]] inline std::error_code before(Operation operation) noexcept {
    if (Injector* const injector = installed_injector.load(std::memory_order_acquire)) {
        return injector->before(operation);
    }
    return {};
}

}  // namespace quillmoor::storage::file_fault_seam
