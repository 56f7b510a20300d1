// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ModeFileJson.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "files/ModeFile.h"
#include "files/Utf8.h"
#include "params/DspCodec.h"
#include "params/ParameterImage.h"

namespace v7 {
namespace {

// Stands in for a byte that is not well-formed UTF-8 and for an unpaired UTF-16 surrogate, so
// every output string is valid UTF-8.
constexpr char32_t kReplacement = 0xFFFD;
constexpr char kIndent[] = "  ";

bool IsHighSurrogate(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when there is none
// (a stray or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
size_t Utf8SequenceLength(std::string_view text) {
  // Callers pass non-empty text, because byte(0) is read without a size check.
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // The lead byte alone fixes the length. 0x80–0xC1 are continuation bytes or overlong two-byte
  // leads, and 0xF5 and above would pass U+10FFFF, so both give 0.
  const size_t length = lead < 0x80   ? 1
                        : lead < 0xC2 ? 0
                        : lead < 0xE0 ? 2
                        : lead < 0xF0 ? 3
                        : lead < 0xF5 ? 4
                                      : 0;
  // A sequence cut off by the end of the text counts as malformed, so no byte past the view is
  // read.
  if (length == 0 || length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
      (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))
    return 0;
  // For example, E2 82 AC returns 3, while ED A0 80 (which would be U+D800) was rejected above.
  return length;
}

}  // namespace

// Text from the machine is whatever bytes it sent: a byte that is not part of well-formed UTF-8
// becomes U+FFFD, so the output always parses.
std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  while (!utf8.empty()) {
    // Only the single bad byte is replaced and the scan resumes right after it. For example, C3 28
    // has no continuation byte, so it gives U+FFFD followed by '('.
    const size_t length = Utf8SequenceLength(utf8);
    const char c = utf8.front();
    const auto u = static_cast<unsigned char>(c);
    if (length == 0) {
      AppendUtf8(out, kReplacement);
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += utf8.substr(0, length);
    }
    // Advancing at least one byte keeps a malformed byte from stalling the loop.
    utf8.remove_prefix(std::max<size_t>(length, 1));
  }
  return out + "\"";
}

namespace {

// The bytes are joined as unsigned values before the cast, so FF FF FF FF gives -1. The caller
// must supply four readable bytes.
int32_t GetI32LE(const uint8_t* in) {
  return static_cast<int32_t>(static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) |
                              (static_cast<uint32_t>(in[2]) << 16) |
                              (static_cast<uint32_t>(in[3]) << 24));
}

// An empty span gives "[]".
std::string ByteArray(std::span<const uint8_t> bytes) {
  std::string out = "[";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) out += ", ";
    out += std::to_string(bytes[i]);
  }
  return out + "]";
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

constexpr const char* kPageNames[] = {"mic", "music", "echo", "main", "center", "sub"};

// The stored codes printed as the decimals they stand for: gain in tenths of a dB, Q in
// thousandths.
std::string BandJson(const uint8_t* record) {
  // Each band record has three 16-bit codes at offsets 0, 2 and 4 and a type byte at 6. For
  // example, gain code 180 gives 18.0 − 15 = 3.0 dB, and Q code 707 gives 0.707.
  const double gain = GetU16BE(&record[0]) / 10.0 - 15.0;
  const double q = GetU16BE(&record[4]) / 1000.0;
  return std::string("{\"gainDb\": ") + Fixed(gain, 1) +
         ", \"freqHz\": " + std::to_string(GetU16BE(&record[2])) + ", \"q\": " + Fixed(q, 3) +
         ", \"type\": " + std::to_string(record[6]) + "}";
}

// Bands are found by their address within the area, not read in sequence. A comma is written only
// between items so the nested arrays stay valid JSON.
std::string EqAreaJson(std::span<const uint8_t> area) {
  std::string out = "[\n";
  for (int block = 0; block < kEqBlockCount; ++block) {
    out += std::string(kIndent) + kIndent + "{\"block\": " + std::to_string(block) +
           ", \"page\": \"" + kPageNames[ParameterImage::PageOfBlock(block)] + "\", \"bands\": [\n";
    const int bands = ParameterImage::BandCountOfBlock(block);
    for (int band = 0; band < bands; ++band) {
      out += std::string(kIndent) + kIndent + kIndent +
             BandJson(&area[ParameterImage::EqBandAddressByBlock(block, band)]) +
             (band + 1 < bands ? ",\n" : "\n");
    }
    out += std::string(kIndent) + kIndent + "]}" + (block + 1 < kEqBlockCount ? ",\n" : "\n");
  }
  return out + kIndent + "]";
}

std::string FieldJson(std::span<const uint8_t> bytes, const ModeFileField& field) {
  // A field that only partly fits in a short file is printed as null rather than truncated.
  if (field.offset + field.size > bytes.size()) return "null";
  const std::span<const uint8_t> data = bytes.subspan(field.offset, field.size);
  if (field.isInteger) return std::to_string(GetI32LE(data.data()));
  // Only the EQ area is decoded. Every other non-integer field is printed as its raw bytes.
  if (std::string_view(field.name) == "eqArea") return EqAreaJson(data);
  return ByteArray(data);
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    // For example, the pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and the low
    // half is then skipped.
    if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                          (static_cast<char32_t>(text[i + 1]) - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

std::string ModeFileToJson(std::span<const uint8_t> bytes) {
  std::ostringstream out;
  // These checks let a file too short for the version or sync flag print null instead of reading
  // past its end.
  const bool hasVersion = bytes.size() >= kModeFileVersionBytes;
  const bool hasSyncFlag = bytes.size() >= kModeFileSyncFlagOffset + sizeof(int32_t);
  // A doubtful file is still dumped in full; only looksValid and reason record the doubt.
  const ModeFileDoubt doubt = CheckModeFile(bytes);
  out << "{\n";
  out << kIndent << "\"looksValid\": " << (doubt == ModeFileDoubt::kNone ? "true" : "false")
      << ",\n";
  if (doubt != ModeFileDoubt::kNone)
    out << kIndent << "\"reason\": " << JsonString(ModeFileDoubtText(doubt)) << ",\n";
  out << kIndent << "\"fileVersion\": "
      << (hasVersion ? JsonString(Utf16ToUtf8(ModeFileVersionOf(bytes))) : "null") << ",\n";
  // The flag is printed as its stored integer, not as a JSON boolean.
  out << kIndent << "\"syncComplete\": "
      << (hasSyncFlag ? std::to_string(GetI32LE(&bytes[kModeFileSyncFlagOffset])) : "null");
  std::set<std::string> seen;
  for (const ModeFileField& field : ModeFileLayout()) {
    std::string key = field.name;
    // When a name repeats in the layout, that later field gets "2" appended so the object has no
    // duplicate key.
    if (!seen.insert(key).second) key += "2";
    // Each entry writes the separator before itself, so the last field needs no trailing comma to
    // be removed.
    out << ",\n" << kIndent << JsonString(key) << ": " << FieldJson(bytes, field);
  }
  out << "\n}\n";
  return out.str();
}

}  // namespace v7
