// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "link/HidBackend.h"

namespace v7 {

// True for an interface with the machine's vendor and product ids.
bool IsMachineInterface(const HidInterfaceInfo& info);
// The machine's interfaces among those the backend lists, in enumeration order; empty when the
// list cannot be had.
std::vector<HidInterfaceInfo> MachineInterfaces(HidBackend& backend);
// True when `selector` is the interface's device path or its (non-empty) serial number.
bool MatchesSelector(const HidInterfaceInfo& info, std::string_view selector);

// Picks one machine when several are connected: enumeration lists only the interfaces whose
// path or serial number is the selector, so whatever opens "the first machine found" through
// this backend opens the selected one. An empty selector lets every interface through.
class SelectedDeviceBackend : public HidBackend {
 public:
  SelectedDeviceBackend(HidBackend& backend, std::string selector)
      : backend_(backend), selector_(std::move(selector)) {}
  bool Enumerate(std::vector<HidInterfaceInfo>& interfaces) override;
  HidOpenResult Open(const std::string& path) override { return backend_.Open(path); }

 private:
  HidBackend& backend_;
  const std::string selector_;
};

}  // namespace v7
