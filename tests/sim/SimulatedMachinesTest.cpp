// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "link/SelectedDeviceBackend.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedMachine.h"

namespace v7 {
namespace {

// Two machines, the second without a serial number.
class SimulatedMachinesSelection : public testing::Test {
 protected:
  // Builds a SelectedDeviceBackend over the shared backend for one selector and returns the listed
  // paths in enumeration order; a failed Enumerate is recorded by EXPECT_TRUE, and whatever was
  // gathered is still returned.
  std::vector<std::string> ListedPaths(const std::string& selector) {
    SelectedDeviceBackend selected(backend, selector);
    std::vector<HidInterfaceInfo> interfaces;
    EXPECT_TRUE(selected.Enumerate(interfaces));
    std::vector<std::string> paths;
    for (const HidInterfaceInfo& info : interfaces) paths.push_back(info.path);
    return paths;
  }

  SimulatedMachine first{"/dev/hidraw-a"};
  SimulatedMachine second{"/dev/hidraw-b"};
  // Declared after both machines so that they exist before the backend is built from their
  // addresses; the second machine is given an empty serial.
  SimulatedBackend backend{{{&first, "SN1"}, {&second, ""}}};
};

TEST_F(SimulatedMachinesSelection, ListsOnlyTheInterfaceWhosePathOrSerialIsTheSelector) {
  struct Case {
    std::string selector;
    std::vector<std::string> paths;
  };
  // Cases: an empty selector lists every machine, a serial or a path picks one machine, and an
  // unknown serial lists none.
  const Case cases[] = {
      {"", {"/dev/hidraw-a", "/dev/hidraw-b"}},
      {"SN1", {"/dev/hidraw-a"}},
      {"/dev/hidraw-b", {"/dev/hidraw-b"}},
      {"sn1", {}},  // serial numbers are compared exactly
      {"SN2", {}},
  };
  // Streaming the selector names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(ListedPaths(c.selector), c.paths) << c.selector;
}

// After first.Disappear() the backend no longer lists it, so only the machine at "/dev/hidraw-b"
// remains.
TEST_F(SimulatedMachinesSelection, MachineInterfacesCarryPathAndSerialAndGoneMachinesAreNotListed) {
  std::vector<HidInterfaceInfo> machines = MachineInterfaces(backend);
  ASSERT_EQ(machines.size(), 2u);
  EXPECT_EQ(machines[0].serial, "SN1");
  EXPECT_TRUE(machines[1].serial.empty());
  // A machine with no serial still counts as a machine interface.
  EXPECT_TRUE(IsMachineInterface(machines[1]));
  first.Disappear();
  machines = MachineInterfaces(backend);
  ASSERT_EQ(machines.size(), 1u);
  EXPECT_EQ(machines[0].path, "/dev/hidraw-b");
}

// Opening by path adds a handle only to the machine with that path; a path no machine has yields
// kFailed.
TEST_F(SimulatedMachinesSelection, OpensEachMachineByItsOwnPath) {
  const HidOpenResult opened = backend.Open("/dev/hidraw-b");
  EXPECT_EQ(opened.status, HidOpenStatus::kOpened);
  EXPECT_EQ(second.OpenHandleCount(), 1);
  EXPECT_EQ(first.OpenHandleCount(), 0);
  EXPECT_EQ(backend.Open("/dev/hidraw-c").status, HidOpenStatus::kFailed);
}

// MatchesSelector does not match an empty selector against an empty serial, yet an empty selector
// lists every interface through SelectedDeviceBackend, so that listing does not come from this
// match.
TEST(SelectedDeviceBackend, AnEmptySerialMatchesNothing) {
  const HidInterfaceInfo info{"/dev/hidraw-a", 0x2010, 0x0115, ""};
  EXPECT_FALSE(MatchesSelector(info, ""));
  EXPECT_TRUE(MatchesSelector(info, "/dev/hidraw-a"));
}

}  // namespace
}  // namespace v7
