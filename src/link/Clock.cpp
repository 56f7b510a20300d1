// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/Clock.h"

#include <thread>

namespace v7 {

// Blocks the calling thread for the full duration.
void SystemClock::SleepFor(std::chrono::milliseconds duration) {
  std::this_thread::sleep_for(duration);
}

SystemClock& SystemClock::Instance() {
  static SystemClock clock;
  return clock;
}

// The unscaled duration is added to the total in a compare-exchange loop, so concurrent sleepers
// never lose a count. Only the sleep itself is scaled: 1500 ms at 0.01 sleeps 15000 µs.
void ScaledClock::SleepFor(std::chrono::milliseconds duration) {
  auto total = requested_.load();
  while (!requested_.compare_exchange_weak(total, total + duration)) {
  }
  std::this_thread::sleep_for(
      std::chrono::duration_cast<std::chrono::microseconds>(duration * factor_));
}

}  // namespace v7
