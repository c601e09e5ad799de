/*
 * Guards one boolean with a mutex and wakes waiting threads when it changes; each wait tests the
 * value under the lock, so it returns at once if the wanted value is already there.
 */
#include "task_runtime/watched_bool.hpp"

namespace quillmoor::app::task_runtime {

void WatchedBool::set(bool value) {
    const std::lock_guard lock{mutex_};
    if (value_ == value) return;
    value_ = value;
    // All waiters wake because some may want true and others false; each rechecks for its own
    // value.
    changed_.notify_all();
}

bool WatchedBool::get() const {
    const std::lock_guard lock{mutex_};
    return value_;
}

bool WatchedBool::wait_for(bool wanted, std::chrono::steady_clock::duration timeout) const {
    return wait_until(wanted, std::chrono::steady_clock::now() + timeout);
}

bool WatchedBool::wait_until(bool wanted, std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock{mutex_};
    return changed_.wait_until(lock, deadline, [&] { return value_ == wanted; });
}

void WatchedBool::wait(bool wanted) const {
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [&] { return value_ == wanted; });
}

}  // namespace quillmoor::app::task_runtime
