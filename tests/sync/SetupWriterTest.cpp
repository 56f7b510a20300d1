// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo and A/B bring the machine to a whole setup: by its differences when they are few,
// by the whole write (and the fields it leaves out) when that sends fewer reports.
#include <gtest/gtest.h>

#include <algorithm>

#include "SimulatedLinkFixture.h"
#include "edit/ParameterAccessors.h"
#include "protocol/Commands.h"
#include "sim/MachineParameters.h"
#include "sync/ReadSequence.h"
#include "sync/SetupWriter.h"

namespace v7::testing_support {
namespace {

class SetupWriterTest : public SimulatedLinkFixture {
 protected:
  void SetUp() override {
    SimulatedLinkFixture::SetUp();
    ASSERT_EQ(ReadAllParameters(link, image, clock, kReplyWaitHere), SyncResult::kCompleted);
    // Written records, so that the whole write has nothing of its own to replace.
    image.micDynamicsRecord = kWriteDefaultDynamicsRecord;
    image.musicDynamicsRecord = kWriteDefaultDynamicsRecord;
    machine.ClearRequests();
  }

  // The setup with every band's gain a tenth of a dB higher.
  EditableFields EveryBandRaised() const {
    EditableFields f = CaptureEditable(image);
    for (int address = 0; address < kEqAreaBytes; address += kEqBandBytes)
      PutU16BE(&f.eqArea[address], static_cast<uint16_t>(GetU16BE(&f.eqArea[address]) + 1));
    return f;
  }

  std::vector<uint8_t> RequestCodes() {
    Settle();
    std::vector<uint8_t> codes;
    for (const Report& r : Requests()) codes.push_back(r.bytes[1]);
    return codes;
  }
};

TEST_F(SetupWriterTest, AOneBandDifferenceIsSentAsThatBandAlone) {
  EditableFields wanted = CaptureEditable(image);
  PutU16BE(&wanted.eqArea[0], static_cast<uint16_t>(GetU16BE(&wanted.eqArea[0]) + 5));
  const SetupWriteResult result = WriteSetup(image, link, wanted, kReplyWaitHere);
  EXPECT_EQ(result.way, SetupWay::kDifferences);
  EXPECT_TRUE(result.sent);
  EXPECT_EQ(RequestCodes().size(), 2u);
  EXPECT_EQ(CaptureEditable(image), wanted);
}

// With the volumes kept by power the whole write would not carry a new mic volume, and it never
// carries the echo EQ bypass: both go first, so the sequence's closing volume request reads
// the new volume back.
TEST_F(SetupWriterTest, SetupsDifferingEverywhereTakeTheWholeWriteAndTheFieldsItLeavesOut) {
  ASSERT_NE(image.deviceSettings[kSettingVolumeSaveMode], kVolumesByMode);
  EditableFields wanted = EveryBandRaised();
  wanted.dsp.micVolume -= 3;
  wanted.dsp.echoEqBypass = wanted.dsp.echoEqBypass == 0 ? 1 : 0;

  const SetupWriteResult result = WriteSetup(image, link, wanted, kReplyWaitHere);
  EXPECT_EQ(result.way, SetupWay::kWholeWrite);
  EXPECT_TRUE(result.sent);
  const std::vector<uint8_t> codes = RequestCodes();
  EXPECT_LT(codes.size(), 2u * (kEqAreaBytes / kEqBandBytes)) << "fewer than band by band";
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(codes[0], kCmdWriteDsp);  // mic volume
  EXPECT_EQ(codes[1], kCmdWriteDsp);  // echo EQ bypass
  EXPECT_EQ(codes[2], kCmdAutoSub);   // the sequence's first request

  const MachineParameters now = machine.Current();
  EXPECT_TRUE(std::equal(wanted.eqArea.begin(), wanted.eqArea.end(), now.memory.begin()));
  EXPECT_EQ(DecodeDspFields(now), wanted.dsp);
  EXPECT_EQ(CaptureEditable(image), wanted);
}

}  // namespace
}  // namespace v7::testing_support
