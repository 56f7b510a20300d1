// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimulatedBackend.h"

#include <algorithm>

#include "sim/SimulatedHidDevice.h"
#include "sim/SimulatedMachine.h"

namespace v7 {
namespace {

constexpr std::string_view kSerialPrefix = "V7SIM";
constexpr size_t kSerialDigits = 4;

}  // namespace

std::string SimulatedBackend::SimulatedPath(int index) {
  const std::string path = SimulatedMachine::kDefaultPath;
  // Index 0 gets the plain path; index 1 gets the same path with "2" appended, and so on.
  return index == 0 ? path : path + std::to_string(index + 1);
}

std::string SimulatedBackend::SimulatedSerial(int index) {
  const std::string number = std::to_string(index + 1);
  // The number is zero-padded to four digits: index 11 gives V7SIM0012. A longer number gets no
  // padding, so index 9999 gives V7SIM10000.
  const size_t zeros = kSerialDigits - std::min(kSerialDigits, number.size());
  return std::string(kSerialPrefix) + std::string(zeros, '0') + number;
}

bool SimulatedBackend::Enumerate(std::vector<HidInterfaceInfo>& interfaces) {
  interfaces.clear();
  // Machines that are not present are left out. The call always returns true.
  for (const SimulatedPort& port : ports_)
    if (port.machine->IsPresent())
      interfaces.push_back({port.machine->Path(), kVendorId, kProductId, port.serial});
  return true;
}

SimulatedMachine* SimulatedBackend::MachineAt(const std::string& path) const {
  // Returns the first port whose machine has this path, or null if none does.
  for (const SimulatedPort& port : ports_)
    if (port.machine->Path() == path) return port.machine;
  return nullptr;
}

HidOpenResult SimulatedBackend::Open(const std::string& path) {
  HidOpenResult result;
  SimulatedMachine* machine = MachineAt(path);
  // An unknown path returns the result as default-constructed.
  if (machine == nullptr) return result;
  // The permission check comes after the path lookup, so an unknown path is never reported as a
  // permission failure.
  if (permissionDenied_) {
    result.status = HidOpenStatus::kPermissionDenied;
    return result;
  }
  auto inbox = machine->OpenHandle();
  // If the machine gives no inbox for a new handle, the open fails with the default result.
  if (!inbox) return result;
  result.device = std::make_unique<SimulatedHidDevice>(*machine, std::move(inbox));
  result.status = HidOpenStatus::kOpened;
  return result;
}

}  // namespace v7
