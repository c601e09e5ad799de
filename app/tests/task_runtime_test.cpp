/*
 * Runs the job runtime on real threads, then drives ManualRunner, whose jobs and posted results
 * stay queued until the test runs them. The threaded tests hold jobs at a WatchedBool gate and
 * wait on StartCounter, so signals rather than timing fix which job has started when something is
 * checked. Jobs capture the test's locals by reference, so a test waits for its handles, or for
 * the runtime to stop, before those locals go away.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "task_runtime/manual_runner.hpp"
#include "task_runtime/task_runtime.hpp"
#include "task_runtime/watched_bool.hpp"

namespace quillmoor::app::task_runtime {
namespace {

using namespace std::chrono_literals;

// Counts jobs that have started, so a test can wait for a known number of them.
class StartCounter {
public:
    // The count changes under the same mutex that the waiter checks it with, so a start cannot
    // slip in between the check and the sleep and be missed.
    void started() {
        const std::lock_guard lock{mutex_};
        ++count_;
        changed_.notify_all();
    }
    // Returns at once if enough jobs have already started. The test is "at least", since more jobs
    // may start before the waiter wakes.
    void wait_for(int count) {
        std::unique_lock lock{mutex_};
        changed_.wait(lock, [&] { return count_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

TEST(TaskRuntime, SpawnedJobsAllRunOnTheFixedWorkers) {
    TaskRuntime runtime{RuntimeOptions{.worker_threads = 3, .max_blocking_threads = 4}};
    EXPECT_EQ(runtime.worker_count(), 3u);
    EXPECT_FALSE(runtime.on_runtime_thread());
    std::atomic<int> ran{0};
    // Counts the jobs that ran both off the test's thread and on a thread the runtime knows as its
    // own; all 200 must do so.
    std::atomic<int> off_main{0};
    const auto main_thread = std::this_thread::get_id();
    std::vector<TaskHandle> handles;
    for (int i = 0; i < 200; ++i) {
        handles.push_back(runtime.spawn([&] {
            ++ran;
            if (std::this_thread::get_id() != main_thread && runtime.on_runtime_thread()) ++off_main;
        }));
    }
    // The runtime is declared before the counters and so is destroyed after them. Without this
    // wait, a job still running could touch counters that are gone.
    for (const auto& handle : handles) handle.wait();
    EXPECT_EQ(ran.load(), 200);
    EXPECT_EQ(off_main.load(), 200);
}

TEST(TaskRuntime, BlockOnGivesTheResultAndRunsInlineInsideTheRuntime) {
    TaskRuntime runtime{RuntimeOptions{.worker_threads = 1, .max_blocking_threads = 1}};
    EXPECT_EQ(runtime.block_on([] { return std::string{"opened"}; }), "opened");
    bool done = false;
    runtime.block_on([&] { done = true; });
    EXPECT_TRUE(done);
    // With one worker, waiting for another worker from inside a job would never end.
    const int nested = runtime.block_on([&] { return runtime.block_on([] { return 7; }) + 1; });
    // The inner call returns 7 and the outer job adds 1. A nested call that queued its job would
    // hang here, as the only worker is busy with the outer one.
    EXPECT_EQ(nested, 8);
    // Move-only results pass through.
    auto owned = runtime.block_on([] { return std::make_unique<int>(5); });
    EXPECT_EQ(*owned, 5);
}

// Five jobs meet a bound of two: two start and stop at the gate, and three stay queued until it
// opens.
TEST(TaskRuntime, BlockingPoolGrowsOnDemandUpToItsBound) {
    TaskRuntime runtime{RuntimeOptions{.worker_threads = 1, .max_blocking_threads = 2}};
    const auto gate = WatchedBool::create();
    StartCounter started;
    std::atomic<int> finished{0};
    std::vector<TaskHandle> handles;
    for (int i = 0; i < 5; ++i) {
        handles.push_back(runtime.spawn_blocking([&] {
            started.started();
            gate->wait(true);
            ++finished;
        }));
    }
    // Two is the most that can start while the gate is shut, so waiting for a third would hang. A
    // pool that stayed at one thread would hang here too.
    started.wait_for(2);
    EXPECT_EQ(finished.load(), 0);
    // Short jobs still run while the blocking pool is full.
    EXPECT_EQ(runtime.block_on([] { return 1; }), 1);
    gate->set(true);
    for (const auto& handle : handles) handle.wait();
    EXPECT_EQ(finished.load(), 5);
}

TEST(TaskRuntime, JobsNotStartedAtShutdownAreDroppedAndTheirHandlesFinish) {
    auto runtime = std::make_unique<TaskRuntime>(RuntimeOptions{.worker_threads = 1, .max_blocking_threads = 1});
    const auto gate = WatchedBool::create();
    StartCounter started;
    // Shared by the queued job, the late spawn and the late timer, so a single check shows that
    // none of the three ran.
    bool second_ran = false;
    bool late_spawn_dropped = false;
    bool late_timer_refused = false;
    // The job needs a plain pointer: reset() empties the unique_ptr before it destroys the
    // runtime, so the job could not reach the runtime through it.
    TaskRuntime* const stopping = runtime.get();
    const auto first = runtime->spawn([&] {
        started.started();
        gate->wait(true);
        // The runtime is being destroyed around this job: what it asks for now is refused.
        late_spawn_dropped = stopping->spawn([&] { second_ran = true; }).is_finished();
        // cancel() gives false when there is no pending timer to stop, so the negation records a
        // refusal. With a delay of 0 ms, an accepted timer would be due at once.
        late_timer_refused = !stopping->spawn_after(0ms, [&] { second_ran = true; }).cancel();
    });
    const auto second = runtime->spawn([&] { second_ran = true; });
    // The first job must hold the only worker before shutdown begins, or it could be dropped from
    // the queue like the second.
    started.wait_for(1);
    // Destruction waits for the first job, which waits for the gate this thread opens later;
    // resetting here would deadlock.
    std::thread stopper{[&] { runtime.reset(); }};
    // Returns although the job never runs, because dropping it finishes its handle. It also shows
    // that shutdown is under way, so the first job makes its late requests only after that.
    second.wait();
    EXPECT_FALSE(first.is_finished());
    gate->set(true);
    stopper.join();
    EXPECT_TRUE(first.is_finished());
    EXPECT_FALSE(second_ran);
    EXPECT_TRUE(late_spawn_dropped);
    EXPECT_TRUE(late_timer_refused);
}

// A job that holds the runtime (as every controller job does through its context)
// must not end up destroying it on a worker: shutdown by the owner waits for the
// job, after which the job's own reference is dropped on the owner's side.
TEST(TaskRuntime, ShutdownByTheOwnerWaitsForRunningJobsAndLeavesNoWorkerToDestroyIt) {
    auto runtime = std::make_shared<TaskRuntime>(RuntimeOptions{.worker_threads = 1, .max_blocking_threads = 1});
    const auto gate = WatchedBool::create();
    StartCounter started;
    std::atomic<bool> finished{false};
    std::weak_ptr<TaskRuntime> watched = runtime;
    // The copy in `held` is made here, on the owner's thread, and makes the job a second owner of
    // the runtime.
    runtime->spawn([&, held = runtime] {
        started.started();
        gate->wait(true);
        finished = true;
    });
    // A job not yet started would be dropped by shutdown, and `finished` would stay false.
    started.wait_for(1);
    // shutdown() blocks this thread, so another one has to open the gate. The pause lets shutdown
    // start waiting first; the checks hold even if the gate opens sooner.
    std::thread opener{[&] {
        std::this_thread::sleep_for(20ms);
        gate->set(true);
    }};
    runtime->shutdown();
    EXPECT_TRUE(finished.load());
    opener.join();
    runtime->shutdown();  // a second call does nothing
    runtime.reset();
    // reset() gave up only the test's reference, so this also shows that the job's own copy is
    // gone.
    EXPECT_TRUE(watched.expired());
}

TEST(TaskRuntime, TimersFireUnlessCancelledFirst) {
    TaskRuntime runtime{RuntimeOptions{.worker_threads = 2, .max_blocking_threads = 1}};
    const auto fired = WatchedBool::create();
    const auto due = runtime.spawn_after(0ms, [&] { fired->set(true); });
    fired->wait(true);
    // The callback itself sets `fired`, so by now the timer has gone off and there is nothing left
    // to cancel.
    EXPECT_FALSE(due.cancel());

    bool late_ran = false;
    const auto late = runtime.spawn_after(1h, [&] { late_ran = true; });
    // Only the first cancel of a pending timer succeeds; a repeated one and one on an empty handle
    // both give false.
    EXPECT_TRUE(late.cancel());
    EXPECT_FALSE(late.cancel());
    EXPECT_FALSE(TimerHandle{}.cancel());
    EXPECT_FALSE(late_ran);
}

TEST(WatchedBool, AStopSignalEndsAWaitAtOnce) {
    TaskRuntime runtime{RuntimeOptions{.worker_threads = 1, .max_blocking_threads = 1}};
    const auto stop = WatchedBool::create();
    // The value starts as false, so waiting for true runs out at once, while waiting for false
    // succeeds even with no time allowed.
    EXPECT_FALSE(stop->wait_for(true, 0ms));
    EXPECT_TRUE(stop->wait_for(false, 0ms));
    std::atomic<int> rounds{0};
    StartCounter waiting;
    // The shape of a schedule: work, then wait for the next round unless stopped.
    const auto loop = runtime.spawn_blocking([&] {
        do {
            ++rounds;
            waiting.started();
        } while (!stop->wait_for(true, 24h));
    });
    waiting.wait_for(1);
    stop->set(true);
    // Were the wait not woken by the stop, this would block for up to 24 hours.
    loop.wait();
    EXPECT_EQ(rounds.load(), 1);
    EXPECT_TRUE(stop->get());
}

TEST(ManualRunner, JobsRunInTheOrderTheTestChooses) {
    ManualRunner runner;
    std::vector<std::string> order;
    const auto first = runner.spawn([&] { order.push_back("first"); });
    runner.spawn_blocking([&] { order.push_back("hash"); });
    runner.spawn([&] {
        order.push_back("third");
        runner.spawn([&] { order.push_back("queued by third"); });
    });
    // Blocking jobs share the one queue with the others, so the size is 3, while blocking_spawns()
    // counts only the "hash" job.
    EXPECT_EQ(runner.jobs().size(), 3u);
    EXPECT_EQ(runner.blocking_spawns(), 1u);
    EXPECT_FALSE(first.is_finished());

    // Running the last job takes "third" out and queues its follow-up, leaving first, hash,
    // follow-up. Index 1 is then "hash", index 5 is out of range and runs nothing, and run_all()
    // finishes the remaining two in order.
    EXPECT_TRUE(runner.jobs().run_last());
    EXPECT_TRUE(runner.jobs().run(1));
    EXPECT_FALSE(runner.jobs().run(5));
    EXPECT_EQ(runner.jobs().run_all(), 2u);
    EXPECT_TRUE(first.is_finished());
    EXPECT_EQ(order, (std::vector<std::string>{"third", "hash", "first", "queued by third"}));
}

TEST(ManualRunner, PostedResultsWaitForTheTestAndDroppedJobsFinishTheirHandles) {
    ManualRunner runner;
    const PostToUi post = runner.ui_poster();
    std::vector<int> applied;
    for (int request = 1; request <= 2; ++request) {
        // `request` is copied into both lambdas because the loop variable is gone by the time
        // either runs.
        runner.spawn([&, request] { post([&, request] { applied.push_back(request); }); });
    }
    // The newer request answers first; the stale one arrives after it.
    runner.jobs().run_last();
    runner.ui().run_all();
    runner.jobs().run_next();
    // Running the job only queued its result; `applied` still holds just 2 until the UI queue is
    // run.
    EXPECT_EQ(runner.ui().size(), 1u);
    runner.run_until_idle();
    EXPECT_EQ(applied, (std::vector<int>{2, 1}));

    const auto dropped = runner.spawn([] {});
    runner.jobs().drop_all();
    EXPECT_TRUE(dropped.is_finished());
    EXPECT_TRUE(runner.jobs().empty());
}

}  // namespace
}  // namespace quillmoor::app::task_runtime
