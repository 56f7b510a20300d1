// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimulatedBackend.h"

#include "sim/SimulatedHidDevice.h"
#include "sim/SimulatedMachine.h"

namespace v7 {

bool SimulatedBackend::Enumerate(std::vector<HidInterfaceInfo>& interfaces) {
  interfaces.clear();
  for (const SimulatedPort& port : ports_)
    if (port.machine->IsPresent())
      interfaces.push_back({port.machine->Path(), kVendorId, kProductId, port.serial});
  return true;
}

SimulatedMachine* SimulatedBackend::MachineAt(const std::string& path) const {
  for (const SimulatedPort& port : ports_)
    if (port.machine->Path() == path) return port.machine;
  return nullptr;
}

HidOpenResult SimulatedBackend::Open(const std::string& path) {
  HidOpenResult result;
  SimulatedMachine* machine = MachineAt(path);
  if (machine == nullptr) return result;
  if (permissionDenied_) {
    result.status = HidOpenStatus::kPermissionDenied;
    return result;
  }
  auto inbox = machine->OpenHandle();
  if (!inbox) return result;
  result.device = std::make_unique<SimulatedHidDevice>(*machine, std::move(inbox));
  result.status = HidOpenStatus::kOpened;
  return result;
}

}  // namespace v7
