// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo and A/B bring the machine to a whole setup: by its differences, with the records of
// changed bands that share a memory write sent in one.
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

std::vector<uint8_t> BandByBand(int bands) {
  std::vector<uint8_t> codes;
  for (int i = 0; i < bands; ++i) codes.insert(codes.end(), {kCmdWriteMemory, kCmdWriteDsp});
  return codes;
}

std::vector<uint8_t> Chunked(int bands) {
  std::vector<uint8_t> codes(1 + bands, kCmdWriteDsp);
  codes[0] = kCmdWriteMemory;
  return codes;
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Raises the gain of the given bands (device-memory order) by a tenth of a dB.
EditableFields Raised(EditableFields f, const std::vector<int>& bands) {
  for (int band : bands) {
    uint8_t* gain = &f.eqArea[band * kEqBandBytes];
    PutU16BE(gain, static_cast<uint16_t>(GetU16BE(gain) + 1));
  }
  return f;
}

// Bands 0..7 fill the write sequence's first 56-byte memory write, band 8 starts the second.
TEST_F(SetupWriterTest, ChangedBandsGoBandByBandUnlessTheyFillAMemoryWrite) {
  struct Case {
    std::vector<int> bands;
    SetupWay way;
    std::vector<uint8_t> codes;
  };
  const Case cases[] = {
      {{3}, SetupWay::kDifferences, {kCmdWriteMemory, kCmdWriteDsp}},
      {{0, 8},
       SetupWay::kDifferences,
       {kCmdWriteMemory, kCmdWriteDsp, kCmdWriteMemory, kCmdWriteDsp}},
      {{1, 2, 3, 4, 5, 6, 7}, SetupWay::kDifferences, BandByBand(7)},
      {{0, 1, 2, 3, 4, 5, 6, 7}, SetupWay::kChunkedRecords, Chunked(8)},
      {{0, 1, 2, 3, 4, 5, 6, 7, 9}, SetupWay::kChunkedRecords, Concat(Chunked(8), BandByBand(1))},
  };
  for (const Case& c : cases) {
    const EditableFields wanted = Raised(CaptureEditable(image), c.bands);
    const SetupWriteResult result = WriteSetup(image, link, wanted);
    EXPECT_EQ(result.way, c.way);
    EXPECT_TRUE(result.sent);
    EXPECT_EQ(RequestCodes(), c.codes);
    EXPECT_EQ(CaptureEditable(image), wanted);
    EXPECT_TRUE(
        std::equal(wanted.eqArea.begin(), wanted.eqArea.end(), machine.Current().memory.begin()));
    machine.ClearRequests();
  }
}

// Two unrelated setups: the records in the six memory writes, a coefficient write per band, the
// other fields as their differences; fewer reports than the whole write sequence, which would
// also leave the echo EQ bypass (and the mic volume kept by power) behind.
TEST_F(SetupWriterTest, SetupsDifferingEverywhereSendFewerReportsThanTheWriteSequence) {
  ASSERT_NE(image.deviceSettings[kSettingVolumeSaveMode], kVolumesByMode);
  EditableFields wanted = EveryBandRaised();
  wanted.dsp.micVolume -= 3;
  wanted.dsp.echoEqBypass = wanted.dsp.echoEqBypass == 0 ? 1 : 0;

  const SetupWriteResult result = WriteSetup(image, link, wanted);
  EXPECT_EQ(result.way, SetupWay::kChunkedRecords);
  EXPECT_TRUE(result.sent);
  constexpr size_t kBands = kEqAreaBytes / kEqBandBytes;
  constexpr size_t kMemoryWrites = kEqAreaBytes / 56;
  const std::vector<uint8_t> codes = RequestCodes();
  EXPECT_EQ(codes.size(), 2 + kMemoryWrites + kBands);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kCmdWriteMemory),
            static_cast<long>(kMemoryWrites));

  const MachineParameters now = machine.Current();
  EXPECT_TRUE(std::equal(wanted.eqArea.begin(), wanted.eqArea.end(), now.memory.begin()));
  EXPECT_EQ(DecodeDspFields(now), wanted.dsp);
  EXPECT_EQ(CaptureEditable(image), wanted);
}

}  // namespace
}  // namespace v7::testing_support
