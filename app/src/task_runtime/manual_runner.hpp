#pragma once

#include <cstddef>
#include <deque>
#include <mutex>

#include "task_runtime/runner.hpp"

// For tests: jobs and UI closures wait in queues until the test runs them, one by one in
// any order, so that a stale result arriving after a newer request can be staged.
namespace quillmoor::app::task_runtime {

// Closures in arrival order. Running one takes it out first, so what it queues lands
// behind the others.
class ManualQueue {
public:
    void push(Job job);
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }

    // Runs the closure at `index` (0 is the oldest); false when there is none.
    bool run(std::size_t index);
    bool run_next() { return run(0); }
    bool run_last();
    // Runs closures until none is left, also those queued meanwhile; how many ran.
    std::size_t run_all();
    // Forgets every closure without running it.
    void drop_all();

private:
    mutable std::mutex mutex_;
    std::deque<Job> jobs_;
};

class ManualRunner final : public Runner {
public:
    TaskHandle spawn(Job job) override;
    TaskHandle spawn_blocking(Job job) override;

    // The spawned jobs, of both kinds, in spawn order.
    [[nodiscard]] ManualQueue& jobs() { return jobs_; }
    // Spawns counted by kind, to check that heavy work went to the blocking pool.
    [[nodiscard]] std::size_t blocking_spawns() const;

    // A poster whose closures wait in ui() until the test runs them.
    [[nodiscard]] PostToUi ui_poster();
    [[nodiscard]] ManualQueue& ui() { return ui_; }

    // Runs jobs and posted closures until both queues are empty.
    void run_until_idle();

private:
    ManualQueue jobs_;
    ManualQueue ui_;
    mutable std::mutex count_mutex_;
    std::size_t blocking_spawns_ = 0;
};

}  // namespace quillmoor::app::task_runtime
