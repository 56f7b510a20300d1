// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "edit/ImageDifferenceWriter.h"
#include "params/DspFieldTable.h"
#include "protocol/Commands.h"
#include "protocol/RecordingSink.h"

namespace v7 {
namespace {

using Bytes = std::vector<uint8_t>;

// The reports' bytes are joined into one stream. Two sinks therefore compare equal when they sent
// the same bytes, however those bytes were split into reports.
Bytes Wire(const std::vector<Report>& reports) {
  Bytes out;
  for (const Report& r : reports) out.insert(out.end(), r.bytes.begin(), r.bytes.end());
  return out;
}

// Random fields within what the accessors store unchanged, so that every wanted value can be
// reached exactly.
class FieldGenerator {
 public:
  // A fixed seed gives the same sequence of fields on every run, so a failing pair can be
  // reproduced.
  explicit FieldGenerator(unsigned seed) : random_(seed) {}

  EditableFields Any() {
    // Each DSP member is drawn inside its wire range, and so is the second member of a paired
    // field. Every band of every block gets a storable record, and records and tables are fully
    // random. Only auto-sub bytes up to kAutoSubSensitivity are set; the rest keep their default.
    EditableFields f;
    for (const DspField& field : DspFields()) {
      f.dsp.*field.first = Member(field);
      if (field.second) f.dsp.*field.second = Member(field);
    }
    for (int block = 0; block < kEqBlockCount; ++block)
      for (int band = 0; band < ParameterImage::BandCountOfBlock(block); ++band)
        PutBand(f.eqArea, ParameterImage::EqBandAddressByBlock(block, band));
    Fill(f.musicDynamicsRecord);
    Fill(f.micDynamicsRecord);
    FillTable(f.musicDynamicsTable);
    FillTable(f.micDynamicsTable);
    for (int i = 0; i <= kAutoSubSensitivity; ++i) f.autoSub[i] = Byte();
    return f;
  }

  // `base` with each field (or band, table, record) replaced by a random one at a 30 % chance.
  EditableFields Near(const EditableFields& base) {
    // A complete random set is drawn first, and pieces of it are copied over a copy of base. This
    // keeps every replaced value inside the same storable ranges as Any.
    EditableFields f = base;
    const EditableFields other = Any();
    for (const DspField& field : DspFields()) {
      if (!Chance()) continue;
      f.dsp.*field.first = other.dsp.*field.first;
      // The second member of a pair is replaced only when the first one was chosen and a second
      // chance also passes.
      if (field.second && Chance()) f.dsp.*field.second = other.dsp.*field.second;
    }
    // The EQ area is copied in whole kEqBandBytes steps, so each band is either kept or replaced
    // as a unit.
    for (int address = 0; address < kEqAreaBytes; address += kEqBandBytes)
      if (Chance()) std::copy_n(&other.eqArea[address], kEqBandBytes, &f.eqArea[address]);
    if (Chance()) f.musicDynamicsRecord = other.musicDynamicsRecord;
    if (Chance()) f.micDynamicsRecord = other.micDynamicsRecord;
    if (Chance()) f.musicDynamicsTable = other.musicDynamicsTable;
    if (Chance()) f.micDynamicsTable = other.micDynamicsTable;
    if (Chance()) f.autoSub = other.autoSub;
    return f;
  }

 private:
  // uniform_int_distribution includes both ends. Chance is therefore 3 of the 10 values 0..9, the
  // 30 % above.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  uint8_t Byte() { return static_cast<uint8_t>(Between(0, 255)); }
  bool Chance() { return Between(0, 9) < 3; }

  int32_t Member(const DspField& field) {
    const ParameterRange range = WireRangeOf(field);
    return Between(range.min, range.max);
  }
  void PutBand(EqArea& area, int address) {
    // The gain code stays within 0..300, the codes that ReproducesEveryStorableRecord shows come
    // back unchanged. Frequency is in Hz (1000 is 0x03E8). The Q code is Q times 1000, as 1500
    // reads back as 1.5, and the type stays within 0..5.
    PutU16BE(&area[address], static_cast<uint16_t>(Between(0, 300)));
    PutU16BE(&area[address + 2], static_cast<uint16_t>(Between(20, 20000)));
    PutU16BE(&area[address + 4], static_cast<uint16_t>(Between(100, 30000)));
    area[address + 6] = static_cast<uint8_t>(Between(0, 5));
  }
  template <typename Array>
  void Fill(Array& bytes) {
    for (uint8_t& b : bytes) b = Byte();
  }
  void FillTable(DynamicsTable& table) {
    Fill(table);
    // The comment marks a table whose first DSP word is zero as absent.
    // AnAbsentGateTableIsStoredButNotSent shows such a table is stored but not sent.
    if (Chance()) std::fill_n(table.begin(), kDspWordBytes, 0);  // absent
  }

  std::mt19937 random_;
};

// The accessor calls for every changed field, one by one, in the writer's documented order.
void CallAccessorsForChanges(ParameterAccessors& a, const EditableFields& was,
                             const EditableFields& wanted) {
  // This builds the reference report stream. Only the first three auto-sub bytes count as a
  // change, each mix pair is sent whole when either half changes, and bands follow block order.
  // Each page's table comes before its record, with music before mic.
  const DspParams& o = was.dsp;
  const DspParams& w = wanted.dsp;
  if (!std::equal(was.autoSub.begin(), was.autoSub.begin() + 3, wanted.autoSub.begin()))
    a.SetAutoSub(wanted.autoSub[0], wanted.autoSub[1], wanted.autoSub[2]);
  if (o.micVolume != w.micVolume) a.SetMicVolume(w.micVolume);
  if (o.musicVolume != w.musicVolume) a.SetMusicVolume(w.musicVolume);
  if (o.centerVolume != w.centerVolume) a.SetOutputVolume(kDspCenterVolume, w.centerVolume);
  if (o.mainVolume != w.mainVolume) a.SetOutputVolume(kDspMainVolume, w.mainVolume);
  if (o.subVolume != w.subVolume) a.SetOutputVolume(kDspSubVolume, w.subVolume);
  // The mic and music levels of one output share a mix word pair, so a change to either sends
  // both.
  if (o.mainMic != w.mainMic || o.mainMusic != w.mainMusic)
    a.SetOutputMixPair(kDspMainMix, w.mainMic, w.mainMusic);
  if (o.centerMic != w.centerMic || o.centerMusic != w.centerMusic)
    a.SetOutputMixPair(kDspCenterMix, w.centerMic, w.centerMusic);
  if (o.subMic != w.subMic || o.subMusic != w.subMusic)
    a.SetOutputMixPair(kDspSubMix, w.subMic, w.subMusic);
  if (o.micMute != w.micMute) a.SetMute(MuteChannel::kMic, w.micMute != 0);
  if (o.musicMute != w.musicMute) a.SetMute(MuteChannel::kMusic, w.musicMute != 0);
  if (o.micEqBypass != w.micEqBypass) a.SetEqBypass(kPageMic, w.micEqBypass != 0);
  if (o.musicEqBypass != w.musicEqBypass) a.SetEqBypass(kPageMusic, w.musicEqBypass != 0);
  if (o.mainEqBypass != w.mainEqBypass) a.SetEqBypass(kPageMain, w.mainEqBypass != 0);
  if (o.centerEqBypass != w.centerEqBypass) a.SetEqBypass(kPageCenter, w.centerEqBypass != 0);
  if (o.subEqBypass != w.subEqBypass) a.SetEqBypass(kPageSub, w.subEqBypass != 0);
  if (o.echoEqBypass != w.echoEqBypass) a.SetEqBypass(kPageEcho, w.echoEqBypass != 0);
  if (o.fbcBypass != w.fbcBypass) a.SetFbcBypass(w.fbcBypass != 0);
  if (o.echoTime != w.echoTime) a.SetEchoTime(w.echoTime);
  if (o.echoRatio != w.echoRatio) a.SetEchoRatio(w.echoRatio);
  if (o.echoVolume != w.echoVolume) a.SetEchoVolume(w.echoVolume);
  for (int block = 0; block < kEqBlockCount; ++block) {
    for (int band = 0; band < ParameterImage::BandCountOfBlock(block); ++band) {
      const int at = ParameterImage::EqBandAddressByBlock(block, band);
      // Unchanged bands are skipped by a byte compare of their records. Changed ones are decoded
      // back to settings and sent through SetEqBand.
      if (std::equal(&was.eqArea[at], &was.eqArea[at] + kEqBandBytes, &wanted.eqArea[at])) continue;
      const EqBandSettings s = SettingsForBandRecord(&wanted.eqArea[at]);
      a.SetEqBand(ParameterImage::PageOfBlock(block), band, s.type, s.freqHz, s.gainDb, s.q);
    }
  }
  if (was.musicDynamicsTable != wanted.musicDynamicsTable)
    a.SetDynamicsTable(kPageMusic, wanted.musicDynamicsTable);
  if (was.musicDynamicsRecord != wanted.musicDynamicsRecord)
    a.SetDynamicsRecord(kPageMusic, wanted.musicDynamicsRecord);
  if (was.micDynamicsTable != wanted.micDynamicsTable)
    a.SetDynamicsTable(kPageMic, wanted.micDynamicsTable);
  if (was.micDynamicsRecord != wanted.micDynamicsRecord)
    a.SetDynamicsRecord(kPageMic, wanted.micDynamicsRecord);
}

class ImageDifferenceWriterTest : public testing::Test {
 protected:
  // Puts `fields` into the image and forgets what that sent.
  void Start(const EditableFields& fields) {
    // Storing the fields sends reports, and clearing the sink afterwards leaves only what the
    // write under test sends.
    StoreEditable(image, fields);
    sink.sent.clear();
  }
  // One band of `fields` replaced by this record.
  static EditableFields WithBand(EditableFields fields, int page, int band, const EqBand& record) {
    // The fields come in by value, so the caller's copy is untouched and the changed copy is
    // returned.
    std::copy(record.begin(), record.end(),
              fields.eqArea.begin() + ParameterImage::EqBandAddress(page, band));
    return fields;
  }

  ParameterImage image;
  testing_support::RecordingSink sink;
  ParameterAccessors accessors{image, sink};
  // This fixed seed keeps the generated fields, and so every pair in the random test, the same on
  // each run.
  FieldGenerator generate{20261211};
};

TEST_F(ImageDifferenceWriterTest, RandomPairsSendExactlyTheAccessorCallsForTheChangedFields) {
  // For each pair, a separate image and sink receive the hand-made accessor calls. The writer's
  // output must match them byte for byte.
  for (int pair = 0; pair < 200; ++pair) {
    const EditableFields was = generate.Any();
    const EditableFields wanted = generate.Near(was);

    ParameterImage expectedImage;
    testing_support::RecordingSink expectedSink;
    ParameterAccessors expected(expectedImage, expectedSink);
    StoreEditable(expectedImage, was);
    CallAccessorsForChanges(expected, was, wanted);

    Start(was);
    ASSERT_TRUE(WriteImageDifferences(accessors, wanted)) << "pair " << pair;
    ASSERT_EQ(Wire(sink.sent), Wire(expectedSink.sent)) << "pair " << pair;

    // Every editable field now as wanted, except the dynamics switches, which are not sent.
    EditableFields reached = wanted;
    reached.dsp.musicDynamicsSwitch = was.dsp.musicDynamicsSwitch;
    reached.dsp.micDynamicsSwitch = was.dsp.micDynamicsSwitch;
    ASSERT_EQ(CaptureEditable(image), reached) << "pair " << pair;
  }
}

TEST_F(ImageDifferenceWriterTest, EqualFieldsSendNothingAndLeaveTheRestOfTheImageAlone) {
  const EditableFields fields = generate.Any();
  Start(fields);
  // These fields are set after Start and are not editable fields. The write below must leave every
  // one of them as it is.
  image.deviceSettings = {1, 2, 3, 4, 5, 1, 0x0F, 8, 9};
  image.remoteKeys[3] = 0x42;
  image.autoSub[kAutoSubUnsolicited] = 7;
  image.currentMode = 2;

  EditableFields wanted = generate.Any();
  // The unsolicited byte is not a user byte. It must neither be written nor stop the second write
  // from sending nothing.
  wanted.autoSub[kAutoSubUnsolicited] = 1;  // not a byte a user sets
  ASSERT_TRUE(WriteImageDifferences(accessors, wanted));
  EXPECT_FALSE(sink.sent.empty());
  EXPECT_EQ(image.deviceSettings, (DeviceSettings{1, 2, 3, 4, 5, 1, 0x0F, 8, 9}));
  EXPECT_EQ(image.remoteKeys[3], 0x42);
  EXPECT_EQ(image.autoSub[kAutoSubUnsolicited], 7);
  EXPECT_EQ(image.currentMode, 2);

  sink.sent.clear();
  // The image already holds wanted, so a second write sends nothing. Passing the image itself as
  // wanted must send nothing too.
  EXPECT_TRUE(WriteImageDifferences(accessors, wanted));
  EXPECT_TRUE(sink.sent.empty());
  EXPECT_TRUE(WriteImageDifferences(accessors, image));  // an image compares with itself
  EXPECT_TRUE(sink.sent.empty());
}

TEST_F(ImageDifferenceWriterTest, OneBandDifferenceSendsItsRecordThenItsCoefficients) {
  const EditableFields fields = generate.Any();
  Start(fields);
  // Band 5 on the center page gets a new record. The first report must write that record's exact
  // bytes at the band's address, and the second must be the DSP write.
  const EqBand record = EncodeEqBand({-4.5f, 3150, 2.5f, 4});
  ASSERT_TRUE(WriteImageDifferences(accessors, WithBand(fields, kPageCenter, 5, record)));
  ASSERT_EQ(sink.sent.size(), 2u);
  EXPECT_EQ(sink.sent[0].Code(), kCmdWriteMemory);
  EXPECT_EQ(sink.sent[0].Address(), ParameterImage::EqBandAddress(kPageCenter, 5));
  EXPECT_EQ(Bytes(sink.sent[0].Data(), sink.sent[0].Data() + sink.sent[0].Length()),
            Bytes(record.begin(), record.end()));
  EXPECT_EQ(sink.sent[1].Code(), kCmdWriteDsp);
}

TEST_F(ImageDifferenceWriterTest, OneMixWordDifferenceSendsThePairOnce) {
  const EditableFields fields = generate.Any();
  Start(fields);
  EditableFields wanted = fields;
  // subMusic is moved to -20, or to -21 if it already was -20, so it always differs. One report of
  // two DSP words at kDspSubMix carries the pair.
  wanted.dsp.subMusic = fields.dsp.subMusic == -20 ? -21 : -20;
  ASSERT_TRUE(WriteImageDifferences(accessors, wanted));
  ASSERT_EQ(sink.sent.size(), 1u);
  EXPECT_EQ(sink.sent[0].Address(), kDspSubMix);
  EXPECT_EQ(sink.sent[0].Length(), 2 * kDspWordBytes);
  EXPECT_EQ(image.dsp.subMusic, wanted.dsp.subMusic);
}

// Every gain the accessors store and every Q code comes back as the same record.
TEST(SettingsForBandRecord, ReproducesEveryStorableRecord) {
  // q runs over every 16-bit Q code, while q % 301 cycles the gain code through 0..300. Each
  // record must round-trip through SettingsForBandRecord and EncodeEqBand.
  for (int q = 0; q <= 0xFFFF; ++q) {
    EqBand record = {0, 0, 0x03, 0xE8, 0, 0, 1};
    PutU16BE(&record[0], static_cast<uint16_t>(q % 301));
    PutU16BE(&record[4], static_cast<uint16_t>(q));
    ASSERT_EQ(EncodeEqBand(SettingsForBandRecord(record.data())), record) << "Q code " << q;
  }
}

// A file can hold a gain code above +15 dB, which SetEqBand cannot store: the band is sent
// limited to +15 dB, and once that is in the image it counts as reached.
TEST_F(ImageDifferenceWriterTest, AGainBeyondFifteenDbIsSentLimitedAndThenCountsAsReached) {
  const EditableFields fields = generate.Any();
  // The record holds gain code 400, 1000 Hz, Q code 1500 and type 1. The image ends up at +15 dB
  // with the other values kept. Writing the same wanted fields again sends nothing, because the
  // limited band counts as reached.
  Start(fields);
  const EqBand tooLoud = {0x01, 0x90, 0x03, 0xE8, 0x05, 0xDC, 1};  // code 400: +25 dB
  const EditableFields wanted = WithBand(fields, kPageMusic, 2, tooLoud);
  ASSERT_TRUE(WriteImageDifferences(accessors, wanted));
  ASSERT_EQ(sink.sent.size(), 2u);
  EXPECT_EQ(image.GetEqBand(kPageMusic, 2), (EqBandSettings{15.0f, 1000, 1.5f, 1}));

  sink.sent.clear();
  EXPECT_TRUE(WriteImageDifferences(accessors, wanted));
  EXPECT_TRUE(sink.sent.empty());
}

TEST_F(ImageDifferenceWriterTest, AnAbsentGateTableIsStoredButNotSent) {
  EditableFields fields = generate.Any();
  // The mic table starts as 0x11 throughout. Changing it to all zeros must update the image while
  // the sink stays empty.
  fields.micDynamicsTable.fill(0x11);
  Start(fields);
  EditableFields wanted = fields;
  wanted.micDynamicsTable.fill(0);
  ASSERT_TRUE(WriteImageDifferences(accessors, wanted));
  EXPECT_TRUE(sink.sent.empty());
  EXPECT_EQ(image.micDynamicsTable, wanted.micDynamicsTable);
}

TEST_F(ImageDifferenceWriterTest, AClosedLinkIsReportedAndTheImageStillChanges) {
  const EditableFields fields = generate.Any();
  Start(fields);
  EditableFields wanted = fields;
  // echoTime is moved to 100, or to 200 if it already was 100, so it always differs. With the sink
  // closed the writer returns false, yet the image holds the new value.
  wanted.dsp.echoTime = fields.dsp.echoTime == 100 ? 200 : 100;
  sink.open = false;
  EXPECT_FALSE(WriteImageDifferences(accessors, wanted));
  EXPECT_EQ(image.dsp.echoTime, wanted.dsp.echoTime);
}

// The accessors the writer adds send what the older ones send for the same change.
TEST(DifferenceAccessors, SendWhatTheWholeFieldAccessorsSend) {
  FieldGenerator generate(7);
  const EditableFields fields = generate.Any();
  ParameterImage older;
  ParameterImage newer;
  StoreEditable(older, fields);
  StoreEditable(newer, fields);
  testing_support::RecordingSink olderSink;
  testing_support::RecordingSink newerSink;
  ParameterAccessors olderWay(older, olderSink);
  ParameterAccessors newerWay(newer, newerSink);

  // SetOutputMix writes one member of the pair, so the older image's centerMusic is set to -7
  // first. Both ways then send the pair -3, -7.
  older.dsp.centerMusic = -7;
  olderWay.SetOutputMix(&DspParams::centerMic, -3);
  newerWay.SetOutputMixPair(kDspCenterMix, -3, -7);
  DynamicsTable table{};
  table.fill(0x21);
  const DynamicsRecord record = kPanelDefaultDynamicsRecord;
  // WriteDynamics sends table and record together. The newer way sends them in two calls, and both
  // must produce the same wire bytes and the same fields.
  olderWay.WriteDynamics(kPageMusic, table, record);
  newerWay.SetDynamicsTable(kPageMusic, table);
  newerWay.SetDynamicsRecord(kPageMusic, record);

  EXPECT_EQ(Wire(newerSink.sent), Wire(olderSink.sent));
  EXPECT_EQ(CaptureEditable(newer), CaptureEditable(older));
  // SetOutputMixPair returns false for an address that is not a mix word, and SetDynamicsRecord
  // returns false for a page without a gate.
  EXPECT_FALSE(newerWay.SetOutputMixPair(kDspMainVolume, 0, 0));  // not a mix
  EXPECT_FALSE(newerWay.SetDynamicsRecord(kPageMain, record));    // no gate on that page
}

}  // namespace
}  // namespace v7
