// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimulatedHotplugMonitor.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "protocol/Trace.h"
#include "sim/SimulatedMachine.h"

namespace v7 {

SimulatedHotplugMonitor::SimulatedHotplugMonitor(SimulatedMachine& machine) : machine_(machine) {
  // Both ends are non-blocking, so Post never blocks on a full pipe and the drain loop stops when
  // the pipe is empty. If the pipe cannot be made, the descriptors stay at -1 but events still
  // queue.
  if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
    Trace("simulated hot-plug monitor: no pipe");
    pipe_[0] = pipe_[1] = -1;
  }
  // The listener captures this object and is removed in the destructor before the pipe closes.
  listenerId_ = machine_.AddPresenceListener([this](bool present) {
    Post({present ? HotplugEvent::Kind::kAdded : HotplugEvent::Kind::kRemoved, machine_.Path()});
  });
}

SimulatedHotplugMonitor::~SimulatedHotplugMonitor() {
  machine_.RemovePresenceListener(listenerId_);
  for (int fd : pipe_) {
    if (fd >= 0) close(fd);
  }
}

void SimulatedHotplugMonitor::Post(const HotplugEvent& event) {
  std::lock_guard lock(mutex_);
  pending_.push_back(event);
  const char wake = 1;
  // A full pipe already wakes the reader; the event itself is in pending_ either way.
  if (pipe_[1] >= 0 && write(pipe_[1], &wake, 1) < 0)
    Trace("simulated hot-plug monitor: pipe full");
}

std::vector<HotplugEvent> SimulatedHotplugMonitor::DrainPendingEvents() {
  std::array<char, 64> sink;
  // Reads until the pipe is empty before taking the events. An event posted in between is taken
  // now, and its wake byte only causes one later drain that returns nothing.
  while (pipe_[0] >= 0 && read(pipe_[0], sink.data(), sink.size()) > 0) {
  }
  std::lock_guard lock(mutex_);
  // Swaps in an empty list, so each event is returned once.
  return std::exchange(pending_, {});
}

}  // namespace v7
