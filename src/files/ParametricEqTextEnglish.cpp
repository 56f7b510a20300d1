// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ParametricEqTextEnglish.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace v7 {
namespace {

// Words quoted from a text may hold anything: long runs are cut (not inside a UTF-8
// character) and control bytes shown as '?'.
constexpr size_t kMaxQuotedBytes = 24;

// Tests whether the top two bits are 10, the form of every UTF-8 byte after the first one of a
// character.
bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Keeps at most 24 bytes. If the cut falls inside a character, it steps back to that character's
// lead byte. Example: a 30-byte word with a 3-byte character at bytes 22 to 24 has cut move 24,
// then 23, then 22, keeping 22 bytes plus "...". Words of 24 bytes or fewer are never shortened.
std::string Quoted(const std::string& word) {
  size_t cut = std::min(word.size(), kMaxQuotedBytes);
  while (cut > 0 && cut < word.size() && IsUtf8Continuation(word[cut])) --cut;
  std::string out;
  for (const char c : word.substr(0, cut))
    out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  // "..." is added only when bytes were actually dropped.
  if (cut < word.size()) out += "...";
  return "'" + out + "'";
}

// Fixed decimals for values a person would type; huge ones in exponent form.
std::string Number(double value, int decimals, bool sign = false) {
  // At 1e9 or more, %f would print every integer digit, which could pass the 64-byte buffer. %g
  // keeps such values short.
  constexpr double kLargestFixed = 1e9;
  std::array<char, 64> text{};
  if (std::fabs(value) < kLargestFixed)
    std::snprintf(text.data(), text.size(), sign ? "%+.*f" : "%.*f", decimals, value);
  else
    std::snprintf(text.data(), text.size(), sign ? "%+g" : "%g", value);
  // snprintf always ends the buffer with a NUL, even when it truncates, so data() reads as a C
  // string.
  return text.data();
}

// At most `decimals` and at least `kept`, without further trailing zeros: "30", "0.05",
// "+18.0". Enough decimals that a value just beyond a limit does not read as the limit.
std::string Trimmed(double value, int decimals, int kept = 0, bool sign = false) {
  std::string text = Number(value, decimals, sign);
  // Text without a point (decimals 0) or in exponent form comes back unchanged. Stripping zeros
  // there would change the value, for example "100" would become "1".
  if (text.find('.') == std::string::npos || text.find('e') != std::string::npos) return text;
  // The index of the last decimal that must stay.
  const size_t lastKept = text.find('.') + static_cast<size_t>(kept);
  // Cuts after whichever is later: the last non-zero character or the last kept decimal. Example:
  // Trimmed(18, 3, 1, true) gives "+18.000". The point is at 3 and lastKept is 4, so the text
  // becomes "+18.0". Trimmed(0.05, 4) turns "0.0500" into "0.05".
  text.erase(std::max(text.find_last_not_of('0'), lastKept) + 1);
  // With kept 0 and only zero decimals, the bare point is left, as in "30." from "30.00", and is
  // removed here.
  if (text.ends_with('.')) text.pop_back();
  return text;
}

// The decimals differ per value: 2 for frequency, 3 for gain (signed, at least one kept), 4 for Q.
std::string ValueText(EqTextValue value, double number) {
  switch (value) {
    case EqTextValue::kFrequency:
      return "frequency " + Trimmed(number, 2) + " Hz";
    case EqTextValue::kGain:
      return "gain " + Trimmed(number, 3, 1, true) + " dB";
    case EqTextValue::kQ:
      return "Q " + Trimmed(number, 4);
  }
  // Reached only for an enum value outside the listed ones.
  return {};
}

std::string LimitedValueText(EqTextValue value, double number) {
  // The value alone, without the name: "limited to +15.0 dB".
  const std::string text = ValueText(value, number);
  // Every ValueText has the name, then a space, then the value, so dropping up to the first space
  // leaves the value and unit: "gain +15.0 dB" gives "+15.0 dB".
  return text.substr(text.find(' ') + 1);
}

std::string LinePrefix(int line) {
  return line > 0 ? "line " + std::to_string(line) + ": " : std::string();
}

std::string ProblemText(const EqTextError& e) {
  switch (e.problem) {
    case EqTextProblem::kNotAFilterLine:
      return "not a Preamp, Channel or Filter line (starts with " + Quoted(e.word) + ")";
    case EqTextProblem::kNoOnOff:
      return "ON or OFF expected, found " + Quoted(e.word);
    case EqTextProblem::kUnknownType:
      return e.word.empty() ? "the filter type is missing"
                            : "unknown filter type " + Quoted(e.word);
    case EqTextProblem::kUnsupportedType:
      // The type word is inserted as it is, without Quoted's quotes or cutting.
      return e.word +
             " filters are not supported by the machine (PK, LS, LSC, HS, HSC, LP, "
             "LPQ, HP and HPQ are)";
    case EqTextProblem::kShelfSlope:
      return e.word + " with a slope of " + Trimmed(e.value, 1) +
             " dB per octave is not supported by the machine (give the shelf a Q instead)";
    case EqTextProblem::kBandwidth:
      return e.word + " given with a bandwidth (BW) is not supported: give its Q";
    case EqTextProblem::kBadNumber:
      return "not a number: " + Quoted(e.word);
    case EqTextProblem::kMissingValue:
      return e.word + " value missing";
    case EqTextProblem::kRepeatedValue:
      return e.word + " given twice";
    case EqTextProblem::kUnexpectedWord:
      return "unexpected " + Quoted(e.word);
    case EqTextProblem::kTooManyFilters:
      return "the text has " + std::to_string(e.count) + " filters, but the equaliser has only " +
             std::to_string(e.bands) + " bands; nothing changed";
    case EqTextProblem::kNoFilters:
      return "the text holds no filter line; nothing changed";
  }
  return {};
}

}  // namespace

std::string EnglishEqTextNote(const EqTextNote& note) {
  // Built once, but the kLimited and kBandsTurnedOff wordings do not use it; they name the filter
  // or bands instead.
  const std::string line = LinePrefix(note.line);
  switch (note.kind) {
    case EqTextNoteKind::kPreampIgnored:
      return line + "Preamp " + Trimmed(note.given, 2, 1, true) +
             " dB ignored (the equaliser has no preamp)";
    case EqTextNoteKind::kChannelIgnored:
      return line + "Channel line ignored";
    case EqTextNoteKind::kCommentIgnored:
      return line + "comment ignored";
    case EqTextNoteKind::kLimited:
      return "Filter " + std::to_string(note.filter) + ": " + ValueText(note.value, note.given) +
             " limited to " + LimitedValueText(note.value, note.limited);
    case EqTextNoteKind::kBandsTurnedOff:
      // One band off is worded in the singular. Filter 9 with lastBand 10 gives "bands 9 to 10".
      return note.filter == note.lastBand
                 ? "band " + std::to_string(note.filter) + " is not in the text: set to OFF"
                 : "bands " + std::to_string(note.filter) + " to " + std::to_string(note.lastBand) +
                       " are not in the text: set to OFF";
  }
  return {};
}

std::string EnglishEqTextError(const EqTextError& error) {
  return LinePrefix(error.line) + ProblemText(error);
}

}  // namespace v7
