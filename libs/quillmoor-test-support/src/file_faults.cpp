/*
 * Counts file operations by kind and makes a planned one fail with a chosen error code, from
 * construction, when the object installs itself by address as the hook, until its destructor takes
 * it out.
 */
#include "quillmoor/testing/file_faults.hpp"

namespace quillmoor::testing {

FailingFileOperations::FailingFileOperations() { storage::file_fault_seam::install(this); }

FailingFileOperations::~FailingFileOperations() { storage::file_fault_seam::install(nullptr); }

void FailingFileOperations::plan(const Fault& fault) {
    const std::lock_guard lock{mutex_};
    fault_ = fault;
    fired_ = false;
}

void FailingFileOperations::reset() {
    const std::lock_guard lock{mutex_};
    counts_ = {};
    fault_.reset();
    fired_ = false;
}

std::uint64_t FailingFileOperations::count(Operation operation) const {
    const std::lock_guard lock{mutex_};
    return counts_[static_cast<std::size_t>(operation)];
}

bool FailingFileOperations::fired() const {
    const std::lock_guard lock{mutex_};
    return fired_;
}

// With `at` 2, the second call of the planned operation fails, and with `lasting` the later ones
// too. Counts run from the last reset(), since plan() leaves them.
std::error_code FailingFileOperations::before(Operation operation) noexcept {
    const std::lock_guard lock{mutex_};
    const std::uint64_t n = ++counts_[static_cast<std::size_t>(operation)];
    if (!fault_ || fault_->operation != operation || fault_->at == 0) return {};
    if (n != fault_->at && !(fault_->lasting && n > fault_->at)) return {};
    fired_ = true;
    return {fault_->error, std::generic_category()};
}

}  // namespace quillmoor::testing
