// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/SelectedDeviceBackend.h"

#include <algorithm>

#include "link/DeviceLink.h"

namespace v7 {

bool IsMachineInterface(const HidInterfaceInfo& info) {
  return info.vendorId == DeviceLink::vendorId && info.productId == DeviceLink::productId;
}

std::vector<HidInterfaceInfo> MachineInterfaces(HidBackend& backend) {
  std::vector<HidInterfaceInfo> interfaces;
  // A failed enumeration comes back as an empty list, the same as when no machine is present.
  if (!backend.Enumerate(interfaces)) return {};
  std::erase_if(interfaces, [](const HidInterfaceInfo& info) { return !IsMachineInterface(info); });
  return interfaces;
}

bool MatchesSelector(const HidInterfaceInfo& info, std::string_view selector) {
  // The selector matches the device path or a non-empty serial, so interfaces without a serial can
  // be chosen only by path.
  return info.path == selector || (!info.serial.empty() && info.serial == selector);
}

bool SelectedDeviceBackend::Enumerate(std::vector<HidInterfaceInfo>& interfaces) {
  if (!backend_.Enumerate(interfaces)) return false;
  // An empty selector leaves the list as enumerated, so the link opens the first machine interface
  // that opens.
  if (!selector_.empty())
    std::erase_if(interfaces, [this](const HidInterfaceInfo& info) {
      return !MatchesSelector(info, selector_);
    });
  return true;
}

}  // namespace v7
