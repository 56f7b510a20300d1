// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "edit/EditableFields.h"

namespace v7 {
namespace {

// Only what a user sets travels between images: the mic-sub bytes beyond the first three, the
// settings, remote keys and current mode stay with their image.
TEST(EditableFields, TravelBetweenImagesWithoutTheMachinesOwnFields) {
  ParameterImage from;
  from.FillStartupBands();
  from.dsp.echoTime = 321;
  from.dsp.subMusic = -9;
  from.autoSub = {1, 2, 3, 4, 5, 6};
  from.micDynamicsRecord.fill(0x33);
  from.musicDynamicsTable.fill(0x44);
  from.deviceSettings[kSettingPanelLock] = 1;
  from.currentMode = 3;

  const EditableFields fields = CaptureEditable(from);
  EXPECT_EQ(fields.autoSub, (AutoSubParams{1, 2, 3, 0, 0, 0}));

  ParameterImage to;
  to.autoSub = {0, 0, 0, 7, 8, 9};
  StoreEditable(to, fields);
  EXPECT_EQ(CaptureEditable(to), fields);
  EXPECT_EQ(to.eqArea, from.eqArea);
  EXPECT_EQ(to.autoSub, (AutoSubParams{1, 2, 3, 7, 8, 9}));
  EXPECT_EQ(to.deviceSettings[kSettingPanelLock], 0);
  EXPECT_EQ(to.currentMode, 0);
}

}  // namespace
}  // namespace v7
