// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/DelayedTasks.h"

#include <algorithm>

namespace v7 {

// The stop flag is set and the queue emptied under the lock, so the worker sees both once it
// wakes. The join waits for any task already running to return.
DelayedTasks::~DelayedTasks() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

int DelayedTasks::Schedule(std::chrono::milliseconds delay, std::function<void()> task) {
  int id;
  {
    std::lock_guard lock(mutex_);
    id = nextId_++;
    tasks_[id] = {std::chrono::steady_clock::now() + delay, std::move(task)};
    // The worker starts on the first Schedule, under the lock, so only one thread is ever created.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  // Wakes the worker so it looks again for the earliest due time, which the new task may have
  // moved.
  changed_.notify_all();
  return id;
}

void DelayedTasks::Cancel(int id) {
  std::lock_guard lock(mutex_);
  // An unknown id, or one whose task has already been taken to run, is a no-op.
  tasks_.erase(id);
}

void DelayedTasks::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (tasks_.empty()) {
      changed_.wait(lock);
      continue;
    }
    // The map is ordered by id, not by time, so each pass scans for the earliest due time.
    const auto next =
        std::min_element(tasks_.begin(), tasks_.end(),
                         [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
    // A copy: a cancel or the destructor may free the task while this waits for it.
    const TimePoint due = next->second.due;
    if (due > std::chrono::steady_clock::now()) {
      // Waking for any reason leads to a fresh scan, because tasks may have been added or
      // cancelled meanwhile.
      changed_.wait_until(lock, due);
      continue;
    }
    // The task is moved out and erased before unlocking, so a task may itself call Schedule or
    // Cancel without deadlock.
    std::function<void()> run = std::move(next->second.run);
    tasks_.erase(next);
    lock.unlock();
    run();
    lock.lock();
  }
}

}  // namespace v7
