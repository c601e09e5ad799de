#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace quillmoor::app::task_runtime {

// A boolean shared between threads whose changes can be waited for: the stop signal of
// long-running tasks (the automatic backup schedule waits on it between runs, so a stop
// ends its wait at once instead of at the next tick). Shared through std::shared_ptr.
class WatchedBool {
public:
    explicit WatchedBool(bool initial = false) : value_(initial) {}

    [[nodiscard]] static std::shared_ptr<WatchedBool> create(bool initial = false) {
        return std::make_shared<WatchedBool>(initial);
    }

    void set(bool value);
    [[nodiscard]] bool get() const;

    // Waits until the value is `wanted` or the time is up; true when the value is `wanted`.
    bool wait_for(bool wanted, std::chrono::steady_clock::duration timeout) const;
    bool wait_until(bool wanted, std::chrono::steady_clock::time_point deadline) const;
    // Waits without a deadline.
    void wait(bool wanted) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool value_;
};

}  // namespace quillmoor::app::task_runtime
