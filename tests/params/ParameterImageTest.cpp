// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "params/DspFieldTable.h"
#include "params/ParameterImage.h"

namespace v7 {
namespace {

TEST(ParameterImage, StartupValues) {
  ParameterImage image;
  EXPECT_EQ(image.dsp.echoTime, 1);
  EXPECT_EQ(image.dsp.musicDynamicsSwitch, 1);
  EXPECT_EQ(image.dsp.micDynamicsSwitch, 1);
  EXPECT_EQ(image.dsp.micVolume, 0);
  // The remote key table is compared as a whole, byte by byte.
  EXPECT_EQ(image.remoteKeys, (RemoteKeyTable{0x01, 0xD8, 0x58, 0xB8, 0x38, 0x88, 0xE8, 0xC8, 0x98,
                                              0xA8, 0xB0, 0x30, 0xD0, 0x18, 0x78, 0xF8}));
  EXPECT_EQ(image.fileVersion, u"Ver1.0.1");
  EXPECT_EQ(image.modelName, "V7");
  EXPECT_EQ(image.mcuVersion, "2013-03-01");
  EXPECT_FALSE(image.dirty);
  EXPECT_FALSE(image.syncComplete);
  // The EQ area stays all zero until FillStartupBands is called.
  EXPECT_EQ(image.eqArea, EqArea{});
}

TEST(ParameterImage, ResetReturnsToStartup) {
  ParameterImage image;
  // Start-up bands are filled first so that Reset must also clear the EQ area back to zero.
  image.FillStartupBands();
  image.dsp.micVolume = -12;
  image.remoteKeys[3] = 0;
  image.modelName = "X9";
  image.dirty = true;
  image.levelMeters[1] = 77;
  image.currentMode = 3;
  image.fileVersion = u"Other";
  // Reset must return every changed group, including mode and level meters, to a fresh image's
  // values and clear dirty.
  image.Reset();
  const ParameterImage fresh;
  EXPECT_EQ(image.dsp, fresh.dsp);
  EXPECT_EQ(image.remoteKeys, fresh.remoteKeys);
  EXPECT_EQ(image.modelName, fresh.modelName);
  EXPECT_EQ(image.eqArea, fresh.eqArea);
  EXPECT_EQ(image.fileVersion, fresh.fileVersion);
  EXPECT_EQ(image.currentMode, 0);
  EXPECT_EQ(image.levelMeters[1], 0);
  EXPECT_FALSE(image.dirty);
}

TEST(ParameterImage, StartupBands) {
  ParameterImage image;
  image.FillStartupBands();
  // The first band of the area (music block) as it appears in device memory and mode files.
  const EqArea& area = image.eqArea;
  // The first band is {0 dB, 22 Hz, Q 1.414, type 1}, encoded as in the codec test.
  EXPECT_EQ(std::vector<uint8_t>(area.begin(), area.begin() + 7),
            (std::vector<uint8_t>{0x00, 0x96, 0x00, 0x16, 0x05, 0x86, 0x01}));
  EXPECT_EQ(image.GetEqBand(kPageMic, 9).freqHz, 12000);
  EXPECT_EQ(image.GetEqBand(kPageSub, 6).freqHz, 2300);
  const EqBandSettings band = image.GetEqBand(kPageEcho, 2);
  EXPECT_EQ(band.freqHz, 125);
  EXPECT_FLOAT_EQ(band.gainDb, 0.0f);
  EXPECT_FLOAT_EQ(band.q, 1.414f);
  EXPECT_EQ(band.type, 1);
}

TEST(ParameterImage, BlocksAndPages) {
  struct Case {
    int page, block, address, bands;
  };
  // Music is block 0 and mic block 1, each with 10 bands of 7 bytes (70 bytes); the other blocks
  // have 7 bands (49 bytes), so 140 + 49 = 189.
  const Case cases[] = {{kPageMusic, 0, 0, 10},   {kPageMic, 1, 70, 10}, {kPageMain, 2, 140, 7},
                        {kPageCenter, 3, 189, 7}, {kPageSub, 4, 238, 7}, {kPageEcho, 5, 287, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(ParameterImage::BlockOfPage(c.page), c.block);
    EXPECT_EQ(ParameterImage::PageOfBlock(c.block), c.page);
    EXPECT_EQ(ParameterImage::BlockAddress(c.block), c.address);
    EXPECT_EQ(ParameterImage::BandCountOfPage(c.page), c.bands);
  }
  // Block 5 ends the area: 287 + 49 = 336 bytes in all.
  EXPECT_EQ(ParameterImage::BlockAddress(5) + ParameterImage::BlockBytes(5), kEqAreaBytes);
}

TEST(ParameterImage, BandIndexesNeverLeaveTheirBlock) {
  ParameterImage image;
  // Band 9 on the main page falls back to band 6, 140 + 42; band -3 falls back to band 0.
  EXPECT_EQ(ParameterImage::EqBandAddress(kPageMain, 9), 140 + 6 * 7);
  EXPECT_EQ(ParameterImage::EqBandAddress(kPageMain, -3), 140);
  // Page 17 falls back to the sub page.
  EXPECT_EQ(ParameterImage::EqBandAddress(17, 0), ParameterImage::EqBandAddress(kPageSub, 0));
  const int address = image.PutEqBand(kPageCenter, 4, {3.5f, 800, 2.0f, 4});
  // PutEqBand returns the band's byte offset in the area: 189 + 4 * 7 = 217.
  EXPECT_EQ(address, 189 + 28);
  EXPECT_EQ(image.GetEqBandByBlock(3, 4), (EqBandSettings{3.5f, 800, 2.0f, 4}));
}

TEST(ParameterImage, EqBypassFieldsByPage) {
  ParameterImage image;
  // Indexed by page number, so fields[page] is that page's bypass field.
  int32_t DspParams::*const fields[] = {&DspParams::micEqBypass,    &DspParams::musicEqBypass,
                                        &DspParams::echoEqBypass,   &DspParams::mainEqBypass,
                                        &DspParams::centerEqBypass, &DspParams::subEqBypass};
  for (int page = 0; page < kPageCount; ++page) {
    // Each round starts from defaults, so exactly one bypass is set and every other page must read
    // 0.
    image.dsp = DspParams{};
    image.dsp.*fields[page] = 1;
    for (int other = 0; other < kPageCount; ++other) {
      EXPECT_EQ(image.GetEqBypass(other), other == page ? 1 : 0) << page << " " << other;
    }
  }
  // These are DSP addresses, unlike the EQ area byte offsets above.
  EXPECT_EQ(ParameterImage::EqBypassAddress(kPageMusic), 212);
  EXPECT_EQ(ParameterImage::EqBypassAddress(kPageEcho), 305);
}

TEST(DspFieldTable, EncodesEachCodingAsTheMachineExpects) {
  DspParams params;
  params.musicEqBypass = 1;
  params.mainMic = -6;
  params.mainMusic = 0;
  params.micMute = 1;
  params.echoTime = 7300;
  const auto bytesOf = [&params](int address) {
    const DspFieldBytes b = EncodeDspField(params, *FindDspField(address));
    return std::vector<uint8_t>(b.bytes.begin(), b.bytes.begin() + b.length);
  };
  // Music EQ bypass 1 is two words with unity in the second, as SelectorWords(1).
  EXPECT_EQ(bytesOf(kDspMusicEqBypass), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0x80, 0, 0}));
  // The main mix is two gain words: mic -6 dB (0x004026E7), then music 0 dB (unity).
  EXPECT_EQ(bytesOf(kDspMainMix), (std::vector<uint8_t>{0, 0x40, 0x26, 0xE7, 0, 0x80, 0, 0}));
  EXPECT_EQ(bytesOf(kDspMicMute), (std::vector<uint8_t>{0, 0, 0, 0}));
  // Echo time is sent as its plain sample count: 7300 is 0x1C84.
  EXPECT_EQ(bytesOf(kDspEchoTime), (std::vector<uint8_t>{0, 0, 0x1C, 0x84}));
  // The mic dynamics switch at 1 gives unity in the first word, as InvertedSelectorWords(1).
  EXPECT_EQ(bytesOf(kDspMicDynamicsSwitch), (std::vector<uint8_t>{0, 0x80, 0, 0, 0, 0, 0, 0}));
}

TEST(DspFieldTable, EveryFieldRoundTrips) {
  // Non-default values are set on many fields, so a field that fails to decode leaves a difference
  // the final comparison catches.
  DspParams params;
  params.centerVolume = -2;
  params.subVolume = -4;
  params.mainVolume = -1;
  params.micVolume = -20;
  params.musicVolume = -30;
  params.centerMic = -3;
  params.centerMusic = -5;
  params.subMic = -7;
  params.subMusic = -9;
  params.mainMic = -11;
  params.mainMusic = -13;
  params.micMute = 1;
  params.musicEqBypass = 1;
  params.subEqBypass = 1;
  params.echoEqBypass = 1;
  params.echoTime = 4321;
  params.echoVolume = -8;
  params.echoRatio = -57;
  params.musicDynamicsSwitch = 0;
  DspParams decoded;
  // Every field is encoded from params and decoded into a default DspParams, and each decode must
  // report success.
  for (const DspField& field : DspFields()) {
    const DspFieldBytes bytes = EncodeDspField(params, field);
    EXPECT_TRUE(DecodeDspField(decoded, field, bytes.bytes.data(), bytes.length)) << field.address;
  }
  EXPECT_EQ(decoded, params);
}

TEST(DspFieldTable, ShortDataChangesNothing) {
  DspParams params;
  params.mainMic = 5;
  const uint8_t words[4] = {0, 0x40, 0x26, 0xE7};
  // Four bytes are too few for the two-word main mix field: decoding fails and leaves mainMic at
  // 5.
  EXPECT_FALSE(DecodeDspField(params, *FindDspField(kDspMainMix), words, 4));
  EXPECT_EQ(params.mainMic, 5);
  // Only a field's start address is found, so the mix's second word gives null.
  EXPECT_EQ(FindDspField(kDspMainMix + 1), nullptr);
}

}  // namespace
}  // namespace v7
