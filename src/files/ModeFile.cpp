// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ModeFile.h"

#include <algorithm>
#include <type_traits>

#include "files/AsciiCase.h"
#include "files/AtomicFile.h"

namespace v7 {
namespace {

// The 4-byte marker directly follows the 60-byte version tag.
constexpr size_t kMagicOffset = 60;
// Fifty bytes at 70..119 copy the start of eqArea. Decoding reads fields only from offset 120 on,
// so it never reads this copy.
constexpr size_t kEqPreviewOffset = 70;
constexpr size_t kEqPreviewBytes = 50;

// Whether a stored field is loaded back into the image.
enum class Apply { kAlways, kNever, kCurrentVersionOnly };

// Everything from offset 120 on, in file order, for a const image (writing) or a mutable one
// (reading): each field's image member name, then byte fields as spans and integer fields as
// 32-bit references. micMute fills two slots (musicMute has none); the settings and remote
// keys are stored for reference but never loaded back.
template <typename Image, typename Visit>
void ForEachField(Image& image, Visit&& visit) {
  auto& d = image.dsp;
  visit("eqArea", std::span(image.eqArea), Apply::kAlways);
  visit("autoSub", std::span(image.autoSub), Apply::kAlways);
  visit("centerVolume", d.centerVolume, Apply::kAlways);
  visit("subVolume", d.subVolume, Apply::kAlways);
  visit("mainVolume", d.mainVolume, Apply::kAlways);
  visit("micVolume", d.micVolume, Apply::kAlways);
  visit("musicVolume", d.musicVolume, Apply::kAlways);
  visit("centerMic", d.centerMic, Apply::kAlways);
  visit("centerMusic", d.centerMusic, Apply::kAlways);
  visit("subMic", d.subMic, Apply::kAlways);
  visit("subMusic", d.subMusic, Apply::kAlways);
  visit("mainMic", d.mainMic, Apply::kAlways);
  visit("mainMusic", d.mainMusic, Apply::kAlways);
  // When decoding, both slots are written into micMute in turn, so the second slot's value is the
  // one that stays.
  visit("micMute", d.micMute, Apply::kAlways);
  visit("micMute", d.micMute, Apply::kAlways);
  visit("micEqBypass", d.micEqBypass, Apply::kAlways);
  visit("musicEqBypass", d.musicEqBypass, Apply::kAlways);
  visit("centerEqBypass", d.centerEqBypass, Apply::kAlways);
  visit("subEqBypass", d.subEqBypass, Apply::kAlways);
  visit("mainEqBypass", d.mainEqBypass, Apply::kAlways);
  visit("echoEqBypass", d.echoEqBypass, Apply::kAlways);
  visit("echoTime", d.echoTime, Apply::kAlways);
  visit("echoVolume", d.echoVolume, Apply::kAlways);
  visit("echoRatio", d.echoRatio, Apply::kAlways);
  visit("musicDynamicsRecord", std::span(image.musicDynamicsRecord), Apply::kAlways);
  visit("musicDynamicsTable", std::span(image.musicDynamicsTable), Apply::kAlways);
  visit("musicDynamicsSwitch", d.musicDynamicsSwitch, Apply::kAlways);
  visit("micDynamicsRecord", std::span(image.micDynamicsRecord), Apply::kAlways);
  visit("micDynamicsTable", std::span(image.micDynamicsTable), Apply::kAlways);
  visit("micDynamicsSwitch", d.micDynamicsSwitch, Apply::kAlways);
  visit("deviceSettings", std::span(image.deviceSettings), Apply::kNever);
  visit("remoteKeys", std::span(image.remoteKeys), Apply::kNever);
  // This is the last field, so a file cut short loses fbcBypass first.
  visit("fbcBypass", d.fbcBypass, Apply::kCurrentVersionOnly);
}

// The field comes in as a reference (const or not), so the reference and const are stripped before
// testing for an integer.
template <typename Field>
constexpr bool kIsInteger = std::is_integral_v<std::remove_cvref_t<Field>>;

// Byte i takes bits 8i..8i+7. kModeFileMagic 0x12100920 is therefore stored as 20 09 10 12, the
// bytes ModeFileDoubtText names.
void PutU32LE(uint8_t* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetU32LE(const uint8_t* in) {
  uint32_t value = 0;
  // The value is built from byte 3 down to byte 0, so the bytes 20 09 10 12 give back 0x12100920.
  for (int i = 3; i >= 0; --i) value = (value << 8) | in[i];
  return value;
}

void PutVersion(uint8_t* out, const std::u16string& version) {
  // At most 29 units are written, so the 30th unit is always left as the zero the caller's zeroed
  // buffer already holds. That zero ends the tag, and a 40-unit version keeps only its first 29
  // units.
  const size_t units = std::min(version.size(), static_cast<size_t>(kFileVersionUnits - 1));
  for (size_t i = 0; i < units; ++i) {
    out[2 * i] = static_cast<uint8_t>(version[i]);
    out[2 * i + 1] = static_cast<uint8_t>(version[i] >> 8);
  }
}

// The version tag's UTF-16 code unit `i`, little-endian.
char16_t VersionUnit(const uint8_t* in, int i) {
  // The second byte is shifted as an int before the OR, so no bits are lost on the way into
  // char16_t.
  return static_cast<char16_t>(in[2 * i] | (in[2 * i + 1] << 8));
}

// Up to the first zero unit; a tag without one keeps the units that fit with a terminator.
std::u16string GetVersion(const uint8_t* in) {
  std::u16string version;
  for (int i = 0; i < kFileVersionUnits - 1; ++i) {
    const char16_t unit = VersionUnit(in, i);
    if (unit == 0) break;
    version.push_back(unit);
  }
  return version;
}

// Printable UTF-16 up to a terminator, at least one character long: no C0 or C1 controls, no
// noncharacter U+FFFE/U+FFFF, surrogates only in pairs.
bool IsVersionText(std::span<const uint8_t> bytes) {
  bool highSurrogateBefore = false;
  // Unlike GetVersion, all 30 units are checked, because the terminator itself must lie within the
  // 60 bytes. The caller must pass at least 60 bytes.
  for (int unit = 0; unit < kFileVersionUnits; ++unit) {
    const char16_t c = VersionUnit(bytes.data(), unit);
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool low = c >= 0xDC00 && c <= 0xDFFF;
    // A zero right after a high surrogate leaves the pair broken, and a zero in unit 0 means an
    // empty tag. Both are refused.
    if (c == 0) return unit > 0 && !highSurrogateBefore;
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c >= 0xFFFE;
    // A low surrogate passes only right after a high one, and a high one must be followed by a low
    // one. So "low != highSurrogateBefore" catches both kinds of broken pair.
    if (control || low != highSurrogateBefore) return false;
    highSurrogateBefore = high;
  }
  return false;
}

bool IsCurrentVersion(const std::u16string& version) {
  return EqualsIgnoringAsciiCase<char16_t>(version, kStartupFileVersion);
}

}  // namespace

ModeFileBytes EncodeModeFile(const ParameterImage& image) {
  // Value-initialization zeroes every byte, so the tag terminator, the padding and any bytes no
  // field reaches are zero.
  ModeFileBytes out{};
  PutVersion(&out[kModeFileVersionOffset], image.fileVersion);
  PutU32LE(&out[kMagicOffset], kModeFileMagic);
  PutU32LE(&out[kModeFileSyncFlagOffset], image.syncComplete ? 1u : 0u);
  // This reads the first 50 bytes of eqArea, so eqArea must hold at least that many.
  std::copy_n(image.eqArea.begin(), kEqPreviewBytes, out.begin() + kEqPreviewOffset);
  auto at = out.begin() + kModeFileHeaderBytes;
  ForEachField(image, [&](const char*, const auto& field, Apply) {
    if constexpr (kIsInteger<decltype(field)>) {
      PutU32LE(&*at, static_cast<uint32_t>(field));
      at += 4;
    } else {
      // Byte fields are copied raw, and the copy returns the position just past them, which is
      // where the next field starts.
      at = std::copy(field.begin(), field.end(), at);
    }
  });
  return out;
}

std::vector<LimitedValue> DecodeModeFile(std::span<const uint8_t> bytes, ParameterImage& image) {
  // With fewer than 60 bytes nothing is applied or limited, not even the version, and the empty
  // list tells the caller nothing was limited.
  if (bytes.size() < kModeFileVersionBytes) return {};
  image.fileVersion = GetVersion(bytes.data());
  const bool current = IsCurrentVersion(image.fileVersion);
  size_t offset = kModeFileHeaderBytes;
  ForEachField(image, [&](const char*, auto&& field, Apply apply) {
    size_t size = 4;
    if constexpr (!kIsInteger<decltype(field)>) size = field.size();
    // A field that only partly fits is left unchanged rather than half overwritten.
    const bool whole = offset + size <= bytes.size();
    const bool wanted = apply == Apply::kAlways || (apply == Apply::kCurrentVersionOnly && current);
    if (whole && wanted) {
      if constexpr (kIsInteger<decltype(field)>)
        field = static_cast<int32_t>(GetU32LE(&bytes[offset]));
      else
        std::copy_n(bytes.begin() + static_cast<ptrdiff_t>(offset), size, field.begin());
    }
    // The offset moves on even for skipped or unapplied fields, so every later field is still read
    // from its own place.
    offset += size;
  });
  // Limiting covers every DSP field, including those this file did not reach, so values already in
  // the image can be reported as well.
  return LimitToWireRanges(image.dsp);
}

ModeFileDoubt CheckModeFile(std::span<const uint8_t> bytes) {
  // The size is tested first, so reading the marker at 60..63 and the 60-byte tag stays within the
  // bytes.
  if (bytes.size() != kModeFileBytes) return ModeFileDoubt::kWrongSize;
  if (GetU32LE(&bytes[kMagicOffset]) != kModeFileMagic) return ModeFileDoubt::kNoMarker;
  return IsVersionText(bytes) ? ModeFileDoubt::kNone : ModeFileDoubt::kVersionNotText;
}

const char* ModeFileDoubtText(ModeFileDoubt doubt) {
  switch (doubt) {
    case ModeFileDoubt::kNone:
      break;
    case ModeFileDoubt::kWrongSize:
      return "it is not 907 bytes long";
    case ModeFileDoubt::kNoMarker:
      return "bytes 60..63 are not 20 09 10 12";
    case ModeFileDoubt::kVersionNotText:
      return "its version tag is not text";
  }
  // kNone has no text and yields an empty string.
  return "";
}

std::u16string ModeFileVersionOf(std::span<const uint8_t> bytes) {
  // With fewer than 60 bytes the tag cannot be whole, so an empty string is returned.
  return bytes.size() < kModeFileVersionBytes ? std::u16string() : GetVersion(bytes.data());
}

std::span<const ModeFileField> ModeFileLayout() {
  // The layout is built on the first call by walking a default image; sizes come from the field
  // types, not their values. The returned span points into this static vector and stays valid for
  // the rest of the program.
  static const std::vector<ModeFileField> layout = [] {
    std::vector<ModeFileField> fields;
    const ParameterImage image;
    size_t offset = kModeFileHeaderBytes;
    ForEachField(image, [&](const char* name, const auto& field, Apply) {
      size_t size = 4;
      if constexpr (!kIsInteger<decltype(field)>) size = field.size();
      // A name appears once per slot, so micMute is listed twice, at consecutive offsets.
      fields.push_back({name, offset, size, kIsInteger<decltype(field)>});
      offset += size;
    });
    return fields;
  }();
  return layout;
}

bool WriteModeFile(const ParameterImage& image, const std::string& path,
                   FileErrorObserver& observer) {
  const ModeFileBytes bytes = EncodeModeFile(image);
  const FileResult result = WriteFileAtomically(path, bytes);
  if (!result.ok)
    observer.OnFileError(kFileErrorCaption, FileWriteErrorText(result.errorCode, path));
  return result.ok;
}

bool ReadModeFile(ParameterImage& image, const std::string& path, FileErrorObserver& observer) {
  std::vector<uint8_t> bytes;
  // At most 907 bytes are read, so a longer file is cut to the mode file's size. A shorter one is
  // decoded as far as it reaches.
  if (!ReadFileReporting(path, kModeFileBytes, bytes, observer)) return false;
  const std::vector<LimitedValue> limited = DecodeModeFile(bytes, image);
  // Limited values are only reported. The file still counts as loaded and true is returned.
  if (!limited.empty()) observer.OnValuesLimited(path, limited);
  return true;
}

}  // namespace v7
