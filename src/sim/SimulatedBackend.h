// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "link/HidBackend.h"

namespace v7 {

class SimulatedMachine;

// One simulated machine as the backend shows it: the machine's own path and a serial number
// (empty: none).
struct SimulatedPort {
  SimulatedMachine* machine;
  std::string serial;
};

// Shows simulated machines as HID interfaces (vendor 0x2010, product 0x0115, each machine's own
// path) while they are present, in the order given.
class SimulatedBackend : public HidBackend {
 public:
  static constexpr uint16_t kVendorId = 0x2010;
  static constexpr uint16_t kProductId = 0x0115;

  // The path and serial number of the simulated machine at `index` (from 0), the same in both
  // programs: /dev/hidraw-v7sim and V7SIM0001, then /dev/hidraw-v7sim2 and V7SIM0002 and so on.
  static std::string SimulatedPath(int index);
  static std::string SimulatedSerial(int index);

  // One machine, with the first simulated machine's serial number.
  explicit SimulatedBackend(SimulatedMachine& machine) : ports_{{&machine, SimulatedSerial(0)}} {}
  explicit SimulatedBackend(std::vector<SimulatedPort> ports) : ports_(std::move(ports)) {}
  bool Enumerate(std::vector<HidInterfaceInfo>& interfaces) override;
  HidOpenResult Open(const std::string& path) override;

  // Makes opens fail as a device node without access rights does (for the permission notice).
  void SetPermissionDenied(bool denied) { permissionDenied_ = denied; }

 private:
  SimulatedMachine* MachineAt(const std::string& path) const;

  const std::vector<SimulatedPort> ports_;
  std::atomic<bool> permissionDenied_{false};
};

}  // namespace v7
