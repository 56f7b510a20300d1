// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/CliBackend.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedMachine.h"

namespace v7 {
namespace {

// The desktop program's simulated machine is v7ctl's first one: --device picks it by the same
// path or serial number in both programs.
TEST(CliBackend, TheFirstSimulatedMachineIsTheDesktopProgramsOne) {
  GlobalOptions options;
  options.simulate = true;
  options.simMachines = 2;
  CliBackend cli(options);
  std::vector<HidInterfaceInfo> listed;
  ASSERT_TRUE(cli.Get().Enumerate(listed));
  ASSERT_EQ(listed.size(), 2u);

  SimulatedMachine machine;
  SimulatedBackend desktop(machine);
  std::vector<HidInterfaceInfo> alone;
  ASSERT_TRUE(desktop.Enumerate(alone));
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].path, listed[0].path);
  EXPECT_EQ(alone[0].serial, listed[0].serial);
  EXPECT_EQ(alone[0].serial, "V7SIM0001");
  EXPECT_EQ(listed[1].serial, "V7SIM0002");
}

}  // namespace
}  // namespace v7
