// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "FileSizeLimit.h"
#include "FileTestUtil.h"
#include "TempFolder.h"
#include "files/ModeFile.h"

namespace v7 {
namespace {

using testing_support::Contents;
using testing_support::PutFile;
using testing_support::RecordingObserver;
using testing_support::TempFolder;

// --- the expected file, built here from the documented layout, not from the writer ---

void PutLE(std::vector<uint8_t>& f, size_t offset, uint32_t v) {
  // Stores v little-endian, with byte i taking bits 8i to 8i+7. For example, 0x12100920 lands as
  // 20 09 10 12. The caller must have sized f to at least offset + 4.
  for (int i = 0; i < 4; ++i) f[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Lays out six blocks of 10, 10, 7, 7, 7 and 7 bands at seven bytes per band, which is 48 × 7 =
// 336 bytes. Each band holds its frequency big-endian in its third and fourth bytes, so 1000 Hz
// gives 0x03, 0xE8. A seven-band block uses the first seven frequencies of the list.
std::vector<uint8_t> StartupEqArea() {
  const int freqs[] = {22, 62, 125, 250, 500, 1000, 2300, 4500, 9000, 12000};
  const int bandsPerBlock[] = {10, 10, 7, 7, 7, 7};
  std::vector<uint8_t> area;
  for (int bands : bandsPerBlock) {
    for (int b = 0; b < bands; ++b) {
      const int f = freqs[b];
      area.insert(area.end(), {0x00, 0x96, static_cast<uint8_t>(f >> 8), static_cast<uint8_t>(f),
                               0x05, 0x86, 0x01});
    }
  }
  return area;
}

// Assembles the 907-byte file from fixed offsets rather than from the encoder, so a writer fault
// cannot cancel out in the comparison. The tag goes at 0, a marker word at 60, the start of the EQ
// area at 70, the whole area at 120 to 455, three switches set to 1, and sixteen key bytes at 887.
std::vector<uint8_t> ExpectedStartupFile() {
  std::vector<uint8_t> f(907, 0);
  const std::string tag = "Ver1.0.1";
  // Only even offsets are set: each character is a 16-bit little-endian unit whose high byte is
  // zero for this tag, and the zero bytes after it end the tag.
  for (size_t i = 0; i < tag.size(); ++i) f[2 * i] = static_cast<uint8_t>(tag[i]);
  PutLE(f, 60, 0x12100920);
  const std::vector<uint8_t> area = StartupEqArea();
  EXPECT_EQ(area.size(), 336u);
  // Bytes 70 to 119 repeat the first 50 bytes of the area, so a writer that left them zero fails
  // the byte comparison.
  std::copy_n(area.begin(), 50, f.begin() + 70);
  std::copy(area.begin(), area.end(), f.begin() + 120);
  PutLE(f, 538, 1);  // echoTime
  PutLE(f, 710, 1);  // musicDynamicsSwitch
  PutLE(f, 874, 1);  // micDynamicsSwitch
  const uint8_t keys[] = {0x01, 0xD8, 0x58, 0xB8, 0x38, 0x88, 0xE8, 0xC8,
                          0x98, 0xA8, 0xB0, 0x30, 0xD0, 0x18, 0x78, 0xF8};
  // 887 + 16 = 903, so the keys end exactly where fbcBypass begins, and the last four bytes stay
  // zero.
  std::copy(std::begin(keys), std::end(keys), f.begin() + 887);
  return f;
}

class ModeFileTest : public testing::Test {
 protected:
  // Every test starts from the start-up bands, so an image the test leaves alone encodes to
  // ExpectedStartupFile.
  ModeFileTest() { image.FillStartupBands(); }

  // A value in every stored field, each different from the start-up image.
  static void FillDistinct(ParameterImage& im) {
    // The cast keeps i * 7 + 3 modulo 256, so index 40 gives 283, which is stored as 27.
    for (size_t i = 0; i < im.eqArea.size(); ++i) im.eqArea[i] = static_cast<uint8_t>(i * 7 + 3);
    im.autoSub = {10, 20, 30, 0, 0, 40};
    // The thirteen listed fields receive -40 up to -28 in list order. A swap of any two fields in
    // the encoder or the decoder therefore shows up in the round trip.
    int32_t v = -40;
    for (int32_t* field : {&im.dsp.centerVolume, &im.dsp.subVolume, &im.dsp.mainVolume,
                           &im.dsp.micVolume, &im.dsp.musicVolume, &im.dsp.centerMic,
                           &im.dsp.centerMusic, &im.dsp.subMic, &im.dsp.subMusic, &im.dsp.mainMic,
                           &im.dsp.mainMusic, &im.dsp.echoVolume, &im.dsp.echoRatio})
      *field = v++;
    im.dsp.micMute = 1;
    im.dsp.micEqBypass = im.dsp.centerEqBypass = im.dsp.echoEqBypass = 1;
    // 7300 is the value an oversized echoTime is limited to in
    // FieldsNoMachineCouldHoldAreLimitedAndTold, so this puts a stored field right at that bound.
    im.dsp.echoTime = 7300;
    im.dsp.musicDynamicsSwitch = 0;
    im.dsp.fbcBypass = 1;
    im.musicDynamicsRecord.fill(0x11);
    im.micDynamicsRecord.fill(0x22);
    im.musicDynamicsTable.fill(0x33);
    im.micDynamicsTable.fill(0x44);
  }

  ParameterImage image;
  TempFolder dir;
  RecordingObserver observer;
};

// The writer's bytes must equal the independently built file exactly. Zero observer calls means a
// successful write reports nothing.
TEST_F(ModeFileTest, StartupImageWritesTheDocumentedBytes) {
  const std::string path = dir.Path("preset.V7M");
  ASSERT_TRUE(WriteModeFile(image, path, observer));
  EXPECT_EQ(Contents(path), ExpectedStartupFile());
  EXPECT_EQ(observer.calls, 0);
}

// The lambda returns a zero-sized field at offset 0 for an unknown name, so a missing entry fails
// its check instead of crashing. The last check requires the final field to end at kModeFileBytes.
TEST_F(ModeFileTest, LayoutNamesEachFieldAtItsDocumentedOffset) {
  const std::span<const ModeFileField> layout = ModeFileLayout();
  auto find = [&](const std::string& name) {
    for (const ModeFileField& f : layout)
      if (name == f.name) return f;
    return ModeFileField{"", 0, 0, false};
  };
  EXPECT_EQ(find("eqArea").offset, 120u);
  EXPECT_EQ(find("autoSub").offset, 456u);
  EXPECT_EQ(find("echoTime").offset, 538u);
  EXPECT_EQ(find("musicDynamicsTable").size, 136u);
  EXPECT_EQ(find("deviceSettings").offset, 878u);
  EXPECT_EQ(find("fbcBypass").offset, 903u);
  EXPECT_EQ(layout.back().offset + layout.back().size, kModeFileBytes);
}

// syncComplete is stored in byte 66. "Other 2" is 7 UTF-16 units, which is 14 bytes, followed by
// one zero unit, making the 16 bytes compared.
TEST_F(ModeFileTest, HeaderCarriesSyncFlagAndTheLoadedTag) {
  image.syncComplete = true;
  image.fileVersion = u"Other 2";
  const ModeFileBytes bytes = EncodeModeFile(image);
  EXPECT_EQ(bytes[66], 1);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 16),
            (std::vector<uint8_t>{'O', 0, 't', 0, 'h', 0, 'e', 0, 'r', 0, ' ', 0, '2', 0, 0, 0}));
}

// The encoder writes micMute into two slots, 506 and 510, and writes no musicMute at all.
TEST_F(ModeFileTest, BothMicMuteSlotsAndNoMusicMute) {
  image.dsp.micMute = 1;
  image.dsp.musicMute = 1;
  const ModeFileBytes bytes = EncodeModeFile(image);
  EXPECT_EQ(bytes[506], 1);
  EXPECT_EQ(bytes[510], 1);

  // On reading, the second slot is applied last.
  ModeFileBytes edited = bytes;
  // With only 506 cleared, the value stays 1; with only 510 cleared, it becomes 0. Slot 510 is
  // therefore the one that wins, and musicMute decodes as 0 although 1 was set.
  edited[506] = 0;
  ParameterImage loaded;
  DecodeModeFile(edited, loaded);
  EXPECT_EQ(loaded.dsp.micMute, 1);
  edited[506] = 1;
  edited[510] = 0;
  DecodeModeFile(edited, loaded);
  EXPECT_EQ(loaded.dsp.micMute, 0);
  EXPECT_EQ(loaded.dsp.musicMute, 0);
}

// deviceSettings and remoteKeys are written but never loaded. The fresh image keeps
// DeviceSettings{} and kStartupRemoteKeys, while every other stored field must come back exactly.
TEST_F(ModeFileTest, RoundTripKeepsEveryLoadedFieldAndLeavesTheUnloadedOnes) {
  FillDistinct(image);
  image.deviceSettings = {1, 2, 3, 4, 5, 1, 0xFF, 7, 8};
  image.remoteKeys.fill(0x5A);
  image.dsp.musicMute = 1;
  const std::string path = dir.Path("a.V7M");
  ASSERT_TRUE(WriteModeFile(image, path, observer));

  ParameterImage loaded;
  ASSERT_TRUE(ReadModeFile(loaded, path, observer));
  DspParams expectedDsp = image.dsp;
  expectedDsp.musicMute = 0;  // not stored
  EXPECT_EQ(loaded.dsp, expectedDsp);
  EXPECT_EQ(loaded.eqArea, image.eqArea);
  EXPECT_EQ(loaded.autoSub, image.autoSub);
  EXPECT_EQ(loaded.musicDynamicsRecord, image.musicDynamicsRecord);
  EXPECT_EQ(loaded.micDynamicsRecord, image.micDynamicsRecord);
  EXPECT_EQ(loaded.musicDynamicsTable, image.musicDynamicsTable);
  EXPECT_EQ(loaded.micDynamicsTable, image.micDynamicsTable);
  EXPECT_EQ(loaded.deviceSettings, DeviceSettings{});
  EXPECT_EQ(loaded.remoteKeys, kStartupRemoteKeys);

  // Written again, only the unapplied settings and remote bytes differ.
  std::vector<uint8_t> first = Contents(path);
  ASSERT_TRUE(WriteModeFile(loaded, path, observer));
  std::vector<uint8_t> second = Contents(path);
  ASSERT_EQ(second.size(), 907u);
  // Bytes 878 to 902 cover deviceSettings and the remote keys up to fbcBypass at 903. These are
  // the only ranges that may differ between the two writes; everything else must match byte for
  // byte.
  std::fill(first.begin() + 878, first.begin() + 903, 0);
  std::fill(second.begin() + 878, second.begin() + 903, 0);
  EXPECT_EQ(first, second);
}

// fbcBypass is decoded only when the tag equals "Ver1.0.1" ignoring case; a longer tag, an older
// one or an empty one gives 0. The tag itself is copied in every case, replacing "before".
TEST_F(ModeFileTest, FbcBypassIsLoadedOnlyForTheCurrentTagInAnyCase) {
  image.dsp.fbcBypass = 1;
  struct Case {
    std::u16string tag;
    int32_t fbc;
  };
  for (const Case& c : {Case{u"Ver1.0.1", 1}, Case{u"VER1.0.1", 1}, Case{u"Ver1.0.0", 0},
                        Case{u"Ver1.0.1x", 0}, Case{u"", 0}}) {
    image.fileVersion = c.tag;
    ParameterImage loaded;
    loaded.fileVersion = u"before";
    DecodeModeFile(EncodeModeFile(image), loaded);
    EXPECT_EQ(loaded.dsp.fbcBypass, c.fbc);
    EXPECT_EQ(loaded.fileVersion, c.tag);
  }
}

// A 40-unit tag is cut to 29 units. Unit 29 sits in bytes 58 and 59 and holds the terminator.
// Writing 'y' into byte 58 still decodes to 29 'x', so the decoder reads at most 29 units whether
// or not a zero unit follows them.
TEST_F(ModeFileTest, OverlongTagIsCutToTheTwentyNineUnitsAFileHolds) {
  image.fileVersion = std::u16string(40, u'x');
  ParameterImage loaded;
  DecodeModeFile(EncodeModeFile(image), loaded);
  EXPECT_EQ(loaded.fileVersion, std::u16string(29, u'x'));

  ModeFileBytes unterminated = EncodeModeFile(image);
  unterminated[58] = 'y';
  DecodeModeFile(unterminated, loaded);
  EXPECT_EQ(loaded.fileVersion, std::u16string(29, u'x'));
}

// The decoder applies only fields that lie whole inside the given bytes. With 120 bytes the tag is
// read, but the area at 120 and all DSP values stay as they were. With 10 bytes the five-unit tag
// "short" has no room for its terminator, so tiny keeps its initial tag.
TEST_F(ModeFileTest, ShortFilesChangeOnlyTheFieldsTheyHoldWhole) {
  FillDistinct(image);
  image.fileVersion = u"short";
  const ModeFileBytes full = EncodeModeFile(image);

  ParameterImage fresh;
  fresh.FillStartupBands();
  const EqArea startupArea = fresh.eqArea;

  ParameterImage headerOnly;
  headerOnly.FillStartupBands();
  DecodeModeFile(std::span(full).first(120), headerOnly);
  EXPECT_EQ(headerOnly.fileVersion, u"short");
  EXPECT_EQ(headerOnly.eqArea, startupArea);
  EXPECT_EQ(headerOnly.dsp, DspParams{});

  // 460 bytes: the EQ area is whole, the auto-sub record (456..461) is cut and kept.
  ParameterImage partial;
  DecodeModeFile(std::span(full).first(460), partial);
  EXPECT_EQ(partial.eqArea, image.eqArea);
  EXPECT_EQ(partial.autoSub, AutoSubParams{});

  ParameterImage tiny;
  DecodeModeFile(std::span(full).first(10), tiny);
  EXPECT_EQ(tiny.fileVersion, u"Ver1.0.1");
}

// Creating a file beneath a regular file fails with ENOTDIR, which is 20 on Linux. The text quotes
// the code and the path and must match word for word.
TEST_F(ModeFileTest, SaveIntoAFolderThatCannotExistReportsTheWriterText) {
  PutFile(dir.Path("plain"), {1});
  const std::string path = dir.Path("plain/a.V7M");
  EXPECT_FALSE(WriteModeFile(image, path, observer));
  EXPECT_EQ(observer.caption, "Can't write to file");
  EXPECT_EQ(observer.text,
            "Errcode=20,Can't write to file:\n" + path + "\nProbaby it is write protected.");
}

// The 100-byte limit makes the 907-byte write fail with EFBIG. The old file must keep every byte,
// and the folder must still hold only that file, so nothing the writer created is left behind.
TEST_F(ModeFileTest, FailedSaveLeavesTheOldFileAsItWas) {
  const std::string path = dir.Path("keep.V7M");
  const std::vector<uint8_t> old(907, 0xAB);
  PutFile(path, old);
  {
    testing_support::FileSizeLimit limit(100);
    EXPECT_FALSE(WriteModeFile(image, path, observer));
  }
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(observer.text.rfind("Errcode=27,", 0), 0u) << observer.text;  // EFBIG
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(ModeFileTest, SaveIntoAReadOnlyFolderFailsForOrdinaryUsers) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  const std::string path = dir.Path("keep.V7M");
  PutFile(path, {1, 2, 3});
  // Leaving the folder readable and searchable but not writable stops any new entry from being
  // created in it.
  std::filesystem::permissions(
      dir.Root(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_FALSE(WriteModeFile(image, path, observer));
  EXPECT_EQ(observer.caption, "Can't write to file");
  EXPECT_EQ(Contents(path), (std::vector<uint8_t>{1, 2, 3}));
}

// A failed read reports the same caption as a write, with no Errcode prefix, and leaves the image
// exactly as it was.
TEST_F(ModeFileTest, MissingFileReportsTheReaderTextAndChangesNothing) {
  const std::string path = dir.Path("none.V7M");
  image.fileVersion = u"kept";
  EXPECT_FALSE(ReadModeFile(image, path, observer));
  EXPECT_EQ(observer.caption, "Can't write to file");
  EXPECT_EQ(observer.text, "Can't write to file:\n" + path + "\nProbaby it is write protected.");
  EXPECT_EQ(image.fileVersion, u"kept");
}

// Where the file stores a field (the last slot of micMute, which is the one that counts).
size_t OffsetOf(std::string_view name) {
  // Assigning on every match keeps the last entry with the name, which for micMute is the second
  // slot. An unknown name gives 0.
  size_t offset = 0;
  for (const ModeFileField& f : ModeFileLayout())
    if (f.name == name) offset = f.offset;
  return offset;
}

// A file with the right header but fields no machine or program could produce.
TEST_F(ModeFileTest, FieldsNoMachineCouldHoldAreLimitedAndTold) {
  // Starting from a valid start-up file means only the four fields set below and the first band
  // are unusual.
  std::vector<uint8_t> file = ExpectedStartupFile();
  PutLE(file, OffsetOf("echoTime"), 1255557764);
  // 0x80000000 read back as int32 is INT32_MIN, which is how the expected list names it.
  PutLE(file, OffsetOf("micVolume"), 0x80000000);
  PutLE(file, OffsetOf("micMute"), 5);
  PutLE(file, OffsetOf("echoRatio"), 0x7FFFFFFF);
  // A low shelf at +20 dB (gain code 350) is a band the description keeps as it is.
  const uint8_t shelf20dB[] = {0x01, 0x5E, 0x00, 0x64, 0x05, 0x86, 0x04};
  // The band replaced is the first one of the area at offset 120, which GetEqBandByBlock(0, 0)
  // reads back.
  std::copy(std::begin(shelf20dB), std::end(shelf20dB), file.begin() + OffsetOf("eqArea"));
  const std::string path = dir.Path("garbage.V7M");
  PutFile(path, file);

  // The read still succeeds. Limits go only to OnValuesLimited, so calls stays 0. The expected
  // list is in alphabetical order of names, and the comparison requires that exact order.
  ASSERT_TRUE(ReadModeFile(image, path, observer));
  EXPECT_EQ(observer.calls, 0);
  EXPECT_EQ(observer.limitedIn, path);
  const std::vector<LimitedValue> expected = {{"echoRatio", INT32_MAX, 481},
                                              {"echoTime", 1255557764, 7300},
                                              {"micMute", 5, 1},
                                              {"micVolume", INT32_MIN, -138}};
  EXPECT_EQ(observer.limited, expected);
  EXPECT_EQ(image.dsp.echoTime, 7300);
  EXPECT_EQ(image.dsp.micVolume, -138);
  // The +20 dB shelf is neither limited nor reported, and reads back as 20.0 dB.
  EXPECT_EQ(image.GetEqBandByBlock(0, 0).gainDb, 20.0f);
  // Each limited value becomes one line of the form "name old -> new". The lines are joined by
  // newlines, with none after the last.
  EXPECT_EQ(LimitedValuesText(expected),
            "echoRatio 2147483647 -> 481\nechoTime 1255557764 -> 7300\nmicMute 5 -> 1\n"
            "micVolume -2147483648 -> -138");
}

// Values from FillDistinct, once written by the writer, stay inside every range, so no limit
// report arrives and limitedIn stays empty.
TEST_F(ModeFileTest, AFileWithinTheWireRangesIsToldNothing) {
  FillDistinct(image);
  const std::string path = dir.Path("fine.V7M");
  ASSERT_TRUE(WriteModeFile(image, path, observer));
  ParameterImage loaded;
  ASSERT_TRUE(ReadModeFile(loaded, path, observer));
  EXPECT_TRUE(observer.limitedIn.empty());
}

// The results show the checks run in order: size first, then the marker, then the tag. A full-size
// all-zero file is a marker doubt, not a size doubt, and zeros with a marker are a tag doubt.
TEST_F(ModeFileTest, OnlyWhatThisWriterProducesLooksLikeAModeFile) {
  const ModeFileBytes written = EncodeModeFile(image);
  const std::vector<uint8_t> good(written.begin(), written.end());
  EXPECT_EQ(CheckModeFile(good), ModeFileDoubt::kNone);

  std::vector<uint8_t> noMarker = good;
  // Clearing one byte of the marker word at 60 to 63 is enough to lose the marker.
  noMarker[61] = 0;
  std::vector<uint8_t> unterminated = good;
  // Every tag byte set to 'x' leaves no zero unit anywhere in the tag area.
  for (size_t i = 0; i < kModeFileVersionBytes; ++i) unterminated[i] = 'x';
  std::vector<uint8_t> zerosWithMarker(kModeFileBytes, 0);
  std::copy_n(good.begin() + 60, 4, zerosWithMarker.begin() + 60);
  std::vector<uint8_t> controlCharacter = good;
  // Byte 2 is the low byte of the second unit, so 0x07 gives U+0007 and 0x85 gives U+0085. A 0xD8
  // high byte with no partner is a lone surrogate. A valid surrogate pair is accepted, so
  // surrogates are judged as pairs rather than refused outright.
  controlCharacter[2] = 0x07;
  std::vector<uint8_t> c1Control = good;
  c1Control[2] = 0x85;
  std::vector<uint8_t> loneSurrogate = good;
  loneSurrogate[2] = 0x00;
  loneSurrogate[3] = 0xD8;
  std::vector<uint8_t> pairedSurrogates = good;  // U+1F3A4 as the second character
  const uint8_t pair[] = {0x3C, 0xD8, 0xA4, 0xDF};
  std::copy(std::begin(pair), std::end(pair), pairedSurrogates.begin() + 2);
  const std::string passwd = "root:x:0:0:root:/root:/bin/bash\n";
  struct Case {
    std::vector<uint8_t> bytes;
    ModeFileDoubt doubt;
  };
  const Case cases[] = {
      {std::vector<uint8_t>(good.begin(), good.begin() + 460), ModeFileDoubt::kWrongSize},
      {std::vector<uint8_t>(passwd.begin(), passwd.end()), ModeFileDoubt::kWrongSize},
      {{}, ModeFileDoubt::kWrongSize},
      {std::vector<uint8_t>(kModeFileCheckBytes, 0), ModeFileDoubt::kWrongSize},
      {std::vector<uint8_t>(kModeFileBytes, 0), ModeFileDoubt::kNoMarker},
      {noMarker, ModeFileDoubt::kNoMarker},
      {unterminated, ModeFileDoubt::kVersionNotText},
      {zerosWithMarker, ModeFileDoubt::kVersionNotText},
      {controlCharacter, ModeFileDoubt::kVersionNotText},
      {c1Control, ModeFileDoubt::kVersionNotText},
      {loneSurrogate, ModeFileDoubt::kVersionNotText},
      {pairedSurrogates, ModeFileDoubt::kNone},
  };
  // Every doubt except kNone must also come with a non-empty text.
  for (const Case& c : cases) {
    EXPECT_EQ(CheckModeFile(c.bytes), c.doubt) << c.bytes.size();
    if (c.doubt != ModeFileDoubt::kNone) {
      EXPECT_STRNE(ModeFileDoubtText(c.doubt), "");
    }
  }
}

}  // namespace
}  // namespace v7
