/*
 * Runs submitted jobs on threads that sleep on one condition variable until there is work or the
 * pool stops. The queue, thread list, idle count and stop flag are shared under one mutex. It is
 * released while a job runs, so a job may submit more jobs.
 */
#include "task_runtime/thread_pool.hpp"

#include <algorithm>

namespace quillmoor::app::task_runtime {

namespace {
thread_local const ThreadPool* current_pool = nullptr;
}

// The limit is at least min_threads and at least 1, so a (0, 0) pool still starts a thread for its
// first job.
ThreadPool::ThreadPool(std::size_t min_threads, std::size_t max_threads)
    : max_threads_(std::max<std::size_t>({max_threads, min_threads, 1})) {
    const std::lock_guard lock{mutex_};
    for (std::size_t i = 0; i < min_threads; ++i) threads_.emplace_back([this] { work(); });
}

void ThreadPool::stop() {
    std::deque<Job> dropped;
    {
        const std::lock_guard lock{mutex_};
        stopping_ = true;
        dropped.swap(queue_);
    }
    wake_.notify_all();
    // Dropped outside the lock: a job's captures may do anything when destroyed.
    dropped.clear();
    // No thread is added once stopping_ is set, so the list is stable here.
    for (auto& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

bool ThreadPool::submit(Job job) {
    {
        std::lock_guard lock{mutex_};
        if (stopping_) return false;
        queue_.push_back(std::move(job));
        // A woken thread stays counted in idle_ until it holds the lock again, so the queue length
        // is compared: with one idle thread, a quick second job makes 2 > 1 and starts another.
        if (queue_.size() > idle_ && threads_.size() < max_threads_) {
            threads_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_one();
    return true;
}

bool ThreadPool::on_pool_thread() const noexcept { return current_pool == this; }

std::size_t ThreadPool::thread_count() const {
    const std::lock_guard lock{mutex_};
    return threads_.size();
}

void ThreadPool::work() {
    current_pool = this;
    std::unique_lock lock{mutex_};
    while (true) {
        ++idle_;
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        job();
        // Captures are destroyed before relocking, since their destructors may call back into the
        // pool and mutex_ is not recursive.
        job = nullptr;
        lock.lock();
    }
}

}  // namespace quillmoor::app::task_runtime
