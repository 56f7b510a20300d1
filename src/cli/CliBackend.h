// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "cli/CliContext.h"
#include "link/HidBackend.h"
#include "sim/SimulatedMachine.h"

namespace v7 {

// Where v7ctl finds machines: the real ones through hidapi, or the simulated ones the options
// ask for (each with its own path and serial number; the first reports --sim-model).
class CliBackend {
 public:
  explicit CliBackend(const GlobalOptions& options);
  CliBackend(const CliBackend&) = delete;
  CliBackend& operator=(const CliBackend&) = delete;

  HidBackend& Get() { return *backend_; }
  // The simulated machines in order (none for the real backend), for tests to set up.
  SimulatedMachine* Simulated(size_t index) {
    return index < machines_.size() ? machines_[index].get() : nullptr;
  }

 private:
  std::vector<std::unique_ptr<SimulatedMachine>> machines_;
  std::unique_ptr<HidBackend> backend_;
};

}  // namespace v7
