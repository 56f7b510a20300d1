// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "edit/FieldsDelta.h"

namespace v7 {
namespace {

// The fields of an image holding only the startup bands, used as a known starting point.
EditableFields Startup() {
  ParameterImage image;
  image.FillStartupBands();
  return CaptureEditable(image);
}

TEST(FieldsDelta, EqualFieldsGiveNoRuns) {
  const EditableFields fields = Startup();
  EXPECT_TRUE(FieldsDelta::Between(fields, fields).Empty());
}

// What a step keeps is the changed bytes, not the whole setup.
TEST(FieldsDelta, HoldsOnlyTheChangedBytesAndTurnsEitherWay) {
  // The changes land in three separate parts: the int32 echo volume, one byte of a music band and
  // one byte of the mic table. At most 4 + 1 + 1 changed bytes exist, kept once as before and once
  // as after, hence the bound of 12.
  const EditableFields before = Startup();
  EditableFields after = before;
  after.dsp.echoVolume = -12;
  after.eqArea[ParameterImage::EqBandAddress(kPageMusic, 4) + 2] ^= 0x5A;
  after.micDynamicsTable[100] = 7;
  const FieldsDelta delta = FieldsDelta::Between(before, after);
  EXPECT_EQ(delta.Runs().size(), 3u);
  EXPECT_LE(delta.Bytes(), 2u * (sizeof(int32_t) + 2));
  EditableFields turned = before;
  // Apply followed by Revert on the same fields must give back exactly the starting fields.
  delta.Apply(turned);
  EXPECT_EQ(turned, after);
  delta.Revert(turned);
  EXPECT_EQ(turned, before);
}

TEST(FieldsDelta, NearbyChangesShareARun) {
  const EditableFields before = Startup();
  EditableFields after = before;
  // Bytes 10 and 12 change while 11 does not. One run still covers all three, so its before copy
  // holds 3 bytes, including the unchanged byte between them.
  after.eqArea[10] ^= 1;
  after.eqArea[12] ^= 1;
  const FieldsDelta delta = FieldsDelta::Between(before, after);
  ASSERT_EQ(delta.Runs().size(), 1u);
  EXPECT_EQ(delta.Runs()[0].before.size(), 3u);
}

// The machine's own mic-sub bytes may change without a user: they are no difference.
TEST(FieldsDelta, IgnoresTheMachinesOwnMicSubBytes) {
  // Only the unsolicited byte differs at first, which must give an empty delta. Changing the ratio
  // byte, which a user sets, must then give a non-empty one.
  const EditableFields before = Startup();
  EditableFields after = before;
  after.autoSub[kAutoSubUnsolicited] = 9;
  EXPECT_TRUE(FieldsDelta::Between(before, after).Empty());
  after.autoSub[kAutoSubRatio] = 3;
  EXPECT_FALSE(FieldsDelta::Between(before, after).Empty());
}

// Each case gives a flat byte index into the fields. Its expected part and offset follow the
// layout dsp, EQ area, music record, mic record, music table, mic table, auto-sub. For example,
// dspBytes + kEqAreaBytes + kDynamicsRecordBytes + 1 is byte 1 of the mic record.
TEST(FieldsDelta, SpotsNameThePartAndTheOffsetInIt) {
  const int dspBytes = static_cast<int>(sizeof(DspParams));
  const struct {
    int row;
    FieldsPart part;
    int offset;
  } cases[] = {
      {0, FieldsPart::kDsp, 0},
      {dspBytes - 1, FieldsPart::kDsp, dspBytes - 1},
      {dspBytes, FieldsPart::kEqArea, 0},
      {dspBytes + kEqAreaBytes, FieldsPart::kMusicDynamicsRecord, 0},
      {dspBytes + kEqAreaBytes + kDynamicsRecordBytes + 1, FieldsPart::kMicDynamicsRecord, 1},
      {dspBytes + kEqAreaBytes + 2 * kDynamicsRecordBytes, FieldsPart::kMusicDynamicsTable, 0},
      {dspBytes + kEqAreaBytes + 2 * kDynamicsRecordBytes + kDynamicsTableBytes,
       FieldsPart::kMicDynamicsTable, 0},
      {dspBytes + kEqAreaBytes + 2 * kDynamicsRecordBytes + 2 * kDynamicsTableBytes + 2,
       FieldsPart::kAutoSub, 2},
  };
  for (const auto& c : cases) {
    const FieldsSpot spot = SpotOfFieldsByte(c.row);
    EXPECT_EQ(spot.part, c.part) << c.row;
    EXPECT_EQ(spot.offset, c.offset) << c.row;
  }
}

}  // namespace
}  // namespace v7
