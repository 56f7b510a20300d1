// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/SendToken.h"

namespace v7 {

bool SendToken::Take(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Counting itself in waiting_ for the whole wait lets Waiting() report the callers blocked now;
  // the predicate also stops a spurious wake-up from taking the token.
  ++waiting_;
  const bool taken =
      signalled_.wait_for(lock, timeout, [this] { return available_ || releasedForGood_; });
  --waiting_;
  // After ReleaseForGood the flag stays set, so every later Take passes at once; otherwise taking
  // clears it, which makes the event auto-reset.
  if (taken && !releasedForGood_) available_ = false;
  return taken;
}

int SendToken::Waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_;
}

void SendToken::Give() {
  {
    std::lock_guard lock(mutex_);
    available_ = true;
  }
  // notify_one is used because one Give lets only one waiter through.
  signalled_.notify_one();
}

void SendToken::ReleaseForGood() {
  {
    std::lock_guard lock(mutex_);
    releasedForGood_ = true;
  }
  signalled_.notify_all();
}

}  // namespace v7
