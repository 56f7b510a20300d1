// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "SimulatedLinkFixture.h"
#include "params/DspFieldTable.h"
#include "sim/MachineParameters.h"
#include "sync/ReadSequence.h"
#include "sync/SyncCompletion.h"

namespace v7 {
namespace {

using Bytes = std::vector<uint8_t>;

// Command byte and the argument bytes that matter, as the sequence is documented.
struct Request {
  // Placed at byte 1 of the report, after the 0x02 lead byte.
  uint8_t code;
  // Copied from byte 2 on; the bytes after them stay as a default Report has them.
  Bytes args;
};

// The DSP reads as the machine has always been asked for them: word address and byte count.
const std::vector<ReadRange> kDocumentedDspReads = {
    {456, 4}, {459, 4}, {443, 4}, {314, 8}, {318, 8}, {316, 8}, {310, 4},
    {151, 4}, {264, 8}, {212, 8}, {439, 8}, {441, 8}, {359, 8}, {305, 8},
    {160, 8}, {269, 4}, {307, 4}, {266, 4}, {120, 8}, {78, 8}};

// Thirty-six requests: six opening requests, twenty DSP reads, codes 146 and 98, six 56-byte
// memory reads, then two 24-byte record reads.
std::vector<Request> DocumentedReadSequence() {
  std::vector<Request> r = {{128, {}}, {129, {}}, {127, {}}, {7, {}}, {32, {1}}, {12, {}}};
  // Each DSP read is code 21 with the word address high byte first, then the byte count; for
  // example {456, 4} becomes 21 {0x01, 0xC8, 4}.
  for (auto [address, bytes] : kDocumentedDspReads)
    r.push_back({21,
                 {static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address),
                  static_cast<uint8_t>(bytes)}});
  r.push_back({146, {}});
  r.push_back({98, {}});
  // Six 56-byte reads cover memory bytes 0 to 335, which is the area compared against image.eqArea
  // below.
  for (int address : {0, 56, 112, 168, 224, 280})
    r.push_back({134, {static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), 56}});
  // 0x150 is 336, just past the six memory reads, and 0x168 is 360, 24 bytes further on; these are
  // the music and mic dynamics records.
  r.push_back({134, {0x01, 0x50, 24}});
  r.push_back({134, {0x01, 0x68, 24}});
  return r;
}

// The count is asserted first so that indexing both vectors stays in range; each expected report
// is rebuilt from 0x02, the code and the args, and compared whole.
void ExpectRequests(const std::vector<Report>& sent, const std::vector<Request>& expected) {
  ASSERT_EQ(sent.size(), expected.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    Report want;
    want.bytes[0] = 0x02;
    want.bytes[1] = expected[i].code;
    std::copy(expected[i].args.begin(), expected[i].args.end(), want.bytes.begin() + 2);
    EXPECT_EQ(sent[i], want) << "request " << i;
  }
}

using ReadSequenceTest = testing_support::SimulatedLinkFixture;

// The read list built from the field table must equal the documented list exactly, order included.
TEST(ReadSequenceDspReads, ComeFromTheFieldTableInTheDocumentedOrder) {
  EXPECT_EQ(DspReadRanges(), kDocumentedDspReads);
}

// Fields are collected in DspFields order, so the two volumes must be the only unread fields and
// appear in that order.
TEST(ReadSequenceDspReads, CoverEveryFieldButTheTwoVolumesTheVolumesReplyBrings) {
  std::vector<int> unread;
  for (const DspField& field : DspFields()) {
    const auto it = std::find(kDspReadOrder.begin(), kDspReadOrder.end(), field.address);
    if (it == kDspReadOrder.end()) unread.push_back(field.address);
  }
  EXPECT_EQ(unread, (std::vector<int>{kDspMusicVolume, kDspMicVolume}));
}

// The image is marked dirty so the test can show that a full read clears it; Settle waits for the
// last reply before the requests and the image are compared.
TEST_F(ReadSequenceTest, FullReadSendsThe36RequestsInOrderAndFillsTheImage) {
  image.dirty = true;
  ASSERT_EQ(ReadAllParameters(link, image, clock), SyncResult::kCompleted);
  Settle();
  ExpectRequests(Requests(), DocumentedReadSequence());
  EXPECT_EQ(Requests().size(), static_cast<size_t>(kReadSequenceRequests));

  // Every part of the image is checked against the machine's state, including the two dynamics
  // records at the offsets read last.
  const MachineParameters current = machine.Current();
  DspParams expected = DecodeDspFields(current);
  EXPECT_EQ(image.dsp, expected);
  EXPECT_TRUE(std::equal(image.eqArea.begin(), image.eqArea.end(), current.memory.begin()));
  EXPECT_TRUE(std::equal(image.musicDynamicsRecord.begin(), image.musicDynamicsRecord.end(),
                         current.memory.begin() + 0x150));
  EXPECT_TRUE(std::equal(image.micDynamicsRecord.begin(), image.micDynamicsRecord.end(),
                         current.memory.begin() + 0x168));
  EXPECT_EQ(image.autoSub[0], current.autoSub[0]);
  EXPECT_EQ(image.deviceSettings, machine.Settings());
  EXPECT_EQ(image.remoteKeys, machine.RemoteKeys());
  EXPECT_EQ(image.currentMode, machine.CurrentMode());
  EXPECT_EQ(image.mcuVersion, SimulatedMachine::kDefaultMcuVersion);
  EXPECT_FALSE(image.dirty);
  // The closing pause is the only time the sequence asks the clock for.
  EXPECT_EQ(clock.Requested(), kReadSequenceEndPause);
}

// Same 36 requests, but this variant takes no clock and asks for no pause.
TEST_F(ReadSequenceTest, AtOnceSendsTheSameRequestsWithoutTheClosingPause) {
  ASSERT_EQ(ReadAllParametersAtOnce(link, image), SyncResult::kCompleted);
  Settle();
  ExpectRequests(Requests(), DocumentedReadSequence());
  EXPECT_EQ(clock.Requested(), std::chrono::milliseconds(0));
}

// The two identity requests (128, 129) are always sent; status adds 127 and 7, autoSub adds 32
// {1}, and each DSP field adds a code 21 read. kDspMainMix with 8 bytes encodes as {0x01, 0x3A,
// 8}, address 314.
TEST_F(ReadSequenceTest, PartialReadAsksForTheIdentityThenWhatThePlanNames) {
  struct Case {
    std::string model;
    PartialRead plan;
    std::vector<Request> expected;
    SyncResult result;
  };
  const ReadRange mainMix = {kDspMainMix, 8};
  const Case cases[] = {
      {"V7", {}, {{128, {}}, {129, {}}}, SyncResult::kCompleted},
      {"V7",
       {.status = true, .autoSub = true, .dspFields = {mainMix}},
       {{128, {}}, {129, {}}, {127, {}}, {7, {}}, {32, {1}}, {21, {0x01, 0x3A, 8}}},
       SyncResult::kCompleted},
      // Letter case aside the model passes, so the plan is read; another model stops it.
      {"v7",
       {.status = false, .autoSub = true, .dspFields = {}},
       {{128, {}}, {129, {}}, {32, {1}}},
       SyncResult::kCompleted},
      {"X9",
       {.status = true, .autoSub = true, .dspFields = {mainMix}},
       {{128, {}}, {129, {}}},
       SyncResult::kIdentityOnly},
  };
  // Requests are cleared for each case so the comparison covers only that case, while the image
  // carries over from case to case.
  for (const Case& c : cases) {
    machine.ClearRequests();
    machine.SetModelName(c.model);
    EXPECT_EQ(ReadIdentityAnd(link, image, c.plan), c.result) << c.model;
    Settle();
    ExpectRequests(Requests(), c.expected);
    EXPECT_EQ(clock.Requested(), std::chrono::milliseconds(0));
  }
  // The "X9" case reads nothing past the identity, so the main mix and auto-sub values read in
  // earlier cases are still in the image.
  const MachineParameters current = machine.Current();
  EXPECT_EQ(image.dsp.mainMusic, DecodeDspFields(current).mainMusic);
  EXPECT_EQ(image.autoSub[0], current.autoSub[0]);
}

// The read stops after the identity; the completion check then sends only code 138, closes the
// link and leaves the pending mode at 2 without storing it.
TEST_F(ReadSequenceTest, AnotherModelGetsTheTwoIdentityRequestsThenGoodbye) {
  machine.SetModelName("X9");
  int pending = 2;
  EXPECT_EQ(ReadAllParameters(link, image, clock), SyncResult::kIdentityOnly);
  EXPECT_EQ(HandleSyncComplete(link, image, pending, clock), SyncOutcome::kModelMismatch);
  EXPECT_EQ(machine.RequestCodes(), (Bytes{128, 129, 138}));
  EXPECT_FALSE(link.IsConnected());
  EXPECT_EQ(pending, 2);
}

// The exact check stops the read after the identity, but the case-blind completion check accepts
// the model, so nothing more is sent, the link stays open and the name is kept as received.
TEST_F(ReadSequenceTest, LowerCaseModelStopsTheReadButPassesTheCheck) {
  machine.SetModelName("v7");
  int pending = kNoPendingMode;
  EXPECT_EQ(ReadAllParameters(link, image, clock), SyncResult::kIdentityOnly);
  EXPECT_EQ(HandleSyncComplete(link, image, pending, clock), SyncOutcome::kAccepted);
  Settle();
  EXPECT_EQ(machine.RequestCodes(), (Bytes{128, 129}));
  EXPECT_TRUE(link.IsConnected());
  EXPECT_EQ(image.modelName, "v7");
}

// A pending mode of 1 is stored as 3 {1} and then 4 {1}, with 20 ms asked for between them;
// afterwards pending reads kNoPendingMode and currentMode is 1.
TEST_F(ReadSequenceTest, PendingModeIsStoredWithPreambleAndCleared) {
  int pending = 1;
  EXPECT_EQ(HandleSyncComplete(link, image, pending, clock), SyncOutcome::kAccepted);
  Settle();
  ExpectRequests(Requests(), {{3, {1}}, {4, {1}}});
  EXPECT_EQ(pending, kNoPendingMode);
  EXPECT_EQ(image.currentMode, 1);
  EXPECT_EQ(clock.Requested(), std::chrono::milliseconds(20));
}

TEST_F(ReadSequenceTest, ModelNameThatNeverArrivesKeepsTheLastOne) {
  // The identity check uses the name the image already holds.
  machine.SetModelName("X9");
  // With kReplyWaitHere the sequence waits 100 ms for the lost reply, and then goes on with the
  // model name the image already holds.
  machine.DropNextReplies(1);  // the model reply is lost
  ASSERT_EQ(ReadAllParameters(link, image, clock, kReplyWaitHere), SyncResult::kCompleted);
  Settle();
  EXPECT_EQ(image.modelName, "V7");
}

}  // namespace
}  // namespace v7
