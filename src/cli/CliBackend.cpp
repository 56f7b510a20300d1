// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBackend.h"

#include <string>

#include "link/HidapiBackend.h"
#include "sim/SimulatedBackend.h"

namespace v7 {
namespace {

// Builds simulated machine number index with its own path from SimulatedPath(index), the latency
// and silence the options give. Only machine 0 takes --sim-model, and an empty simModel leaves
// that machine's own name.
std::unique_ptr<SimulatedMachine> MakeMachine(const GlobalOptions& options, int index) {
  auto machine = std::make_unique<SimulatedMachine>(SimulatedBackend::SimulatedPath(index));
  machine->SetLatency(std::chrono::milliseconds(options.simLatencyMs));
  machine->SetDropReplies(options.simSilent);
  if (index == 0 && !options.simModel.empty()) machine->SetModelName(options.simModel);
  return machine;
}

}  // namespace

// Without --simulate the real hidapi backend is used and machines_ stays empty, so Simulated()
// returns nullptr for every index.
CliBackend::CliBackend(const GlobalOptions& options) {
  if (!options.simulate) {
    backend_ = std::make_unique<HidapiBackend>();
    return;
  }
  std::vector<SimulatedPort> ports;
  for (int i = 0; i < options.simMachines; ++i) {
    machines_.push_back(MakeMachine(options, i));
    // The ports hold raw pointers into machines_. Because machines_ is declared before backend_,
    // it is destroyed after the backend that uses them. A simMachines of 0 or less gives a backend
    // with no ports.
    ports.push_back({machines_.back().get(), SimulatedBackend::SimulatedSerial(i)});
  }
  backend_ = std::make_unique<SimulatedBackend>(std::move(ports));
}

}  // namespace v7
