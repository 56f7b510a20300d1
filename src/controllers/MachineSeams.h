// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace v7 {

class Clock;
class HidBackend;
class HotplugMonitor;

// The machine's side of the outside world. Null members take the real ones: hidapi, the
// udev monitor and real time; with `simulate` the built-in simulated machine is used.
struct MachineSeams {
  HidBackend* backend = nullptr;
  HotplugMonitor* hotplug = nullptr;
  Clock* clock = nullptr;
  bool simulate = false;
  // A device path or serial number: only that machine is connected to. Empty: the first found.
  std::string device;
};

}  // namespace v7
