#pragma once

// The tests' injector for the file operations outside SQLite: counts each kind of
// operation (file or folder creations, writes, syncs, renames) in the order they happen
// and fails the Nth of a kind with an errno (ENOSPC for a full disk, EIO for an I/O
// error), once or from then on (a disk that stays full).

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>

#include "quillmoor/storage/file_fault_seam.hpp"

namespace quillmoor::testing {

class FailingFileOperations final : public storage::file_fault_seam::Injector {
public:
    using Operation = storage::file_fault_seam::Operation;
    static constexpr std::size_t kinds = 4;

    struct Fault {
        Operation operation = Operation::write;
        // The counted operation of that kind (1 = the first after install) that fails.
        std::uint64_t at = 0;
        int error = 0;
        bool lasting = false;
    };

    // Installs itself; counting starts at zero.
    FailingFileOperations();
    ~FailingFileOperations() override;

    void plan(const Fault& fault);
    // Counts start again at zero, no fault planned.
    void reset();
    [[nodiscard]] std::uint64_t count(Operation operation) const;
    [[nodiscard]] bool fired() const;

    [[nodiscard]] std::error_code before(Operation operation) noexcept override;

private:
    mutable std::mutex mutex_;
    std::array<std::uint64_t, kinds> counts_{};
    std::optional<Fault> fault_;
    bool fired_ = false;
};

}  // namespace quillmoor::testing
