// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ParametricEqText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "dsp/EqLimits.h"
#include "dsp/FilterType.h"
#include "files/AsciiCase.h"

namespace v7 {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// '\n' is left out because the text is split into lines first. '\r' is included, so a CRLF line's
// trailing carriage return is trimmed away.
constexpr std::string_view kSpaces = " \t\r\f\v";
// The Q a shelf or pass band gets when the text gives none, as the band editor gives it.
constexpr float kDefaultQ = kGraphOtherTypeQ;
// Steps of the stored record: whole hertz, tenths of a dB, thousandths of Q.
constexpr double kGainSteps = 10.0;
// A Q of 0.7071 is kept as 0.707.
constexpr double kQSteps = 1000.0;

// --- the words of a filter line ---

enum class TypeSupport { kSupported, kUnsupported };

// An unsupported word is given Peq only as a placeholder. Such a line is refused when ON, and when
// OFF it is stored as Off and limited as a peaking band.
struct TypeWord {
  std::string_view word;
  FilterType type;
  TypeSupport support;
  bool shelf;  // may be followed by a slope in dB per octave
};

// Matching ignores ASCII case, and each word appears once, so "LSC" and "ls" both find a low
// shelf.
constexpr std::array<TypeWord, 14> kTypeWords = {{
    {"pk", FilterType::Peq, TypeSupport::kSupported, false},
    {"ls", FilterType::Ls, TypeSupport::kSupported, true},
    {"lsc", FilterType::Ls, TypeSupport::kSupported, true},
    {"hs", FilterType::Hs, TypeSupport::kSupported, true},
    {"hsc", FilterType::Hs, TypeSupport::kSupported, true},
    {"lp", FilterType::Lp, TypeSupport::kSupported, false},
    {"lpq", FilterType::Lp, TypeSupport::kSupported, false},
    {"hp", FilterType::Hp, TypeSupport::kSupported, false},
    {"hpq", FilterType::Hp, TypeSupport::kSupported, false},
    {"no", FilterType::Peq, TypeSupport::kUnsupported, false},
    {"ap", FilterType::Peq, TypeSupport::kUnsupported, false},
    {"bp", FilterType::Peq, TypeSupport::kUnsupported, false},
    {"bpq", FilterType::Peq, TypeSupport::kUnsupported, false},
    {"iir", FilterType::Peq, TypeSupport::kUnsupported, false},
}};

// The word each stored type is written as; an OFF band is written as a peaking one.
constexpr std::array<std::string_view, kFilterTypeCount> kWrittenTypeWords = {"PK",  "PK",  "LPQ",
                                                                              "HPQ", "LSC", "HSC"};

// A value word, the unit that may follow its number, and its name in messages.
struct ValueWord {
  // This is the lower-case keyword that introduces the value.
  std::string_view word;
  std::string_view unit;
  std::string_view name;
};
constexpr ValueWord kFc{"fc", "hz", "Fc"};
constexpr ValueWord kGain{"gain", "db", "Gain"};
constexpr ValueWord kQ{"q", "", "Q"};
// The order fixes each value's slot: 0 is Fc, 1 is Gain and 2 is Q. FilterLine::values,
// MissingValueError's needed array and ToBand all index by it.
constexpr std::array<ValueWord, 3> kValueWords = {kFc, kGain, kQ};
// A bandwidth is refused outright, because only Q is stored.
constexpr std::string_view kBandwidthWord = "bw";
constexpr std::string_view kSlopeUnit = "db";

// The word given must already be lower case, as every table word here is.
bool Is(std::string_view text, std::string_view lowerWord) {
  return EqualsIgnoringAsciiCase(text, lowerWord);
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpaces);
  // Text made only of spaces becomes empty, so a blank line yields no words.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while ((at = text.find_first_not_of(kSpaces, at)) != std::string_view::npos) {
    // The last word has no space after it, so npos is clamped to the text's end.
    const size_t end = std::min(text.find_first_of(kSpaces, at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// A finite number, with a decimal comma or point, an exponent and a sign; `unit` may be
// attached to it ("105Hz").
std::optional<double> ParseNumber(std::string_view text, std::string_view unit) {
  // The unit is stripped only when something is left before it, so "Hz" on its own is not emptied
  // and then fails as a number.
  if (!unit.empty() && text.size() > unit.size() &&
      Is(text.substr(text.size() - unit.size()), unit))
    text.remove_suffix(unit.size());
  // from_chars does not take a leading '+', so one is dropped. "+-3" keeps its '+' and fails.
  if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  std::string plain(text);
  // A decimal comma becomes a point, so "0,70" reads as 0.7. from_chars ignores the locale.
  std::replace(plain.begin(), plain.end(), ',', '.');
  double value = 0.0;
  const char* end = plain.data() + plain.size();
  const auto [stop, error] = std::from_chars(plain.data(), end, value);
  // The whole word must be consumed, so "1.5x" fails. Words like "inf" or "nan" parse but are
  // refused here as not finite.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// --- one line ---

struct FilterLine {
  // This is overwritten by ReadFilter as soon as the ON/OFF word has been read.
  bool on = true;
  const TypeWord* type = nullptr;
  // Each slot stays empty until its keyword is seen, which is how repeats and missing values are
  // detected.
  std::array<std::optional<double>, kValueWords.size()> values;
};

// The helpers set at most one of the three members. All of them stay empty for a blank line, which
// is then simply skipped.
struct LineResult {
  std::optional<EqTextError> error;
  std::optional<FilterLine> filter;
  std::optional<EqTextNote> note;
};

EqTextError ErrorAt(int line, EqTextProblem problem, std::string_view word = {}) {
  return {problem, line, std::string(word)};
}

LineResult Failed(int line, EqTextProblem problem, std::string_view word = {}) {
  return {ErrorAt(line, problem, word), std::nullopt, std::nullopt};
}

// A note made here carries no filter number, and given stays 0 unless a value is passed.
LineResult Noted(int line, EqTextNoteKind kind, double value = 0.0) {
  EqTextNote note;
  note.kind = kind;
  note.line = line;
  note.given = value;
  return {std::nullopt, std::nullopt, note};
}

// This returns a pointer into the static table, or null when the word is not a known type.
const TypeWord* FindType(std::string_view word) {
  for (const TypeWord& type : kTypeWords)
    if (Is(word, type.word)) return &type;
  return nullptr;
}

// "Preamp: -6.2 dB" (the unit may be attached or left out).
LineResult ReadPreamp(int line, std::span<const std::string_view> words) {
  // The accepted forms are "-6.2", "-6.2dB" and "-6.2 dB". A lone "dB" fails as a number. The
  // value is only noted and never applied to the bands.
  const bool unitApart = words.size() == 2 && Is(words[1], kGain.unit);
  if (words.empty() || (words.size() > 1 && !unitApart))
    return Failed(line,
                  words.empty() ? EqTextProblem::kMissingValue : EqTextProblem::kUnexpectedWord,
                  words.empty() ? "Preamp" : words.back());
  const std::optional<double> dB = ParseNumber(words[0], kGain.unit);
  if (!dB) return Failed(line, EqTextProblem::kBadNumber, words[0]);
  return Noted(line, EqTextNoteKind::kPreampIgnored, *dB);
}

// "LS 6dB" or "LS 6 dB": a shelf given by its slope, which the machine's shelves lack.
struct ShelfSlope {
  double dBPerOctave;
  size_t words;
};

std::optional<ShelfSlope> SlopeAfter(const TypeWord& type, std::span<const std::string_view> rest) {
  // A slope is seen only on a shelf, and only when the first word after the type parses as a
  // number. "LS Fc 100" has none because "Fc" is not a number.
  if (!type.shelf || rest.empty()) return std::nullopt;
  const std::optional<double> slope = ParseNumber(rest[0], kSlopeUnit);
  if (!slope) return std::nullopt;
  // "LS 6 dB Fc …" gives a slope of 6 spanning 2 words; "LS 6dB Fc …" gives 6 spanning 1 word.
  return ShelfSlope{*slope, rest.size() > 1 && Is(rest[1], kSlopeUnit) ? 2u : 1u};
}

const ValueWord* FindValueWord(std::string_view word) {
  for (const ValueWord& value : kValueWords)
    if (Is(word, value.word)) return &value;
  return nullptr;
}

// The "Fc 105 Hz Gain -3.1 dB Q 0.70" part, in any order.
std::optional<EqTextError> ReadValues(int line, std::span<const std::string_view> words,
                                      std::string_view typeWord, FilterLine& filter) {
  // For "Fc 105 Hz Gain -3.1 dB Q 0.70", i moves 0→2→3 (skipping Hz), then 3→5→6 (skipping dB),
  // then 6→8. Q has no unit to skip, so the loop ends there.
  for (size_t i = 0; i < words.size();) {
    if (Is(words[i], kBandwidthWord)) return ErrorAt(line, EqTextProblem::kBandwidth, typeWord);
    const ValueWord* word = FindValueWord(words[i]);
    if (word == nullptr) return ErrorAt(line, EqTextProblem::kUnexpectedWord, words[i]);
    // The pointer difference gives the slot, because FindValueWord returns an element of
    // kValueWords.
    const size_t slot = static_cast<size_t>(word - kValueWords.data());
    if (filter.values[slot]) return ErrorAt(line, EqTextProblem::kRepeatedValue, word->name);
    // A keyword that is the last word on the line has no number after it.
    if (i + 1 >= words.size()) return ErrorAt(line, EqTextProblem::kMissingValue, word->name);
    const std::optional<double> number = ParseNumber(words[i + 1], word->unit);
    if (!number) return ErrorAt(line, EqTextProblem::kBadNumber, words[i + 1]);
    filter.values[slot] = number;
    i += 2;
    if (!word->unit.empty() && i < words.size() && Is(words[i], word->unit)) ++i;
  }
  return std::nullopt;
}

// The values a filter of its type cannot do without.
std::optional<EqTextError> MissingValueError(int line, const FilterLine& filter) {
  const FilterType type = filter.type->type;
  // Fc is always needed. Gain is needed only for a supported type for which HasGain holds, and Q
  // only for a peaking band. So an OFF line of an unsupported type needs only Fc.
  const bool gainNeeded = filter.type->support == TypeSupport::kSupported && HasGain(type);
  const bool qNeeded = filter.type->support == TypeSupport::kSupported && type == FilterType::Peq;
  const std::array<bool, kValueWords.size()> needed = {true, gainNeeded, qNeeded};
  for (size_t i = 0; i < needed.size(); ++i)
    if (needed[i] && !filter.values[i])
      return ErrorAt(line, EqTextProblem::kMissingValue, kValueWords[i].name);
  return std::nullopt;
}

// "ON PK Fc 105 Hz Gain -3.1 dB Q 0.70" after "Filter N:".
LineResult ReadFilter(int line, std::span<const std::string_view> words) {
  // The line must begin with ON or OFF, in any case. When there are no words, an empty word goes
  // into the error.
  if (words.empty() || !(Is(words[0], "on") || Is(words[0], "off")))
    return Failed(line, EqTextProblem::kNoOnOff, words.empty() ? "" : words[0]);
  FilterLine filter;
  filter.on = Is(words[0], "on");
  if (words.size() < 2) return Failed(line, EqTextProblem::kUnknownType);
  filter.type = FindType(words[1]);
  if (filter.type == nullptr) return Failed(line, EqTextProblem::kUnknownType, words[1]);
  const std::span<const std::string_view> rest = words.subspan(2);
  const std::optional<ShelfSlope> slope = SlopeAfter(*filter.type, rest);
  // An ON shelf given by slope cannot be built, so the slope is passed on in the error for the
  // message.
  if (filter.on && slope) {
    EqTextError error = ErrorAt(line, EqTextProblem::kShelfSlope, words[1]);
    error.value = slope->dBPerOctave;
    return {error, std::nullopt, std::nullopt};
  }
  if (filter.on && filter.type->support == TypeSupport::kUnsupported)
    return Failed(line, EqTextProblem::kUnsupportedType, words[1]);
  // A slope on a band that is off is read past: the band keeps no shelf anyway.
  std::optional<EqTextError> error =
      ReadValues(line, rest.subspan(slope ? slope->words : 0), words[1], filter);
  if (!error) error = MissingValueError(line, filter);
  if (error) return {error, std::nullopt, std::nullopt};
  return {std::nullopt, filter, std::nullopt};
}

// "Filter", "Filter 3" or "Filter3" before the colon.
bool IsFilterHead(std::string_view head) {
  constexpr std::string_view kFilter = "filter";
  // The word must begin with "filter". What follows may be empty or only digits, so "Filters"
  // fails. The number itself is not used: bands are taken in file order.
  if (head.size() < kFilter.size() || !Is(head.substr(0, kFilter.size()), kFilter)) return false;
  const std::string_view number = Trim(head.substr(kFilter.size()));
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

LineResult ReadLine(int line, std::string_view text) {
  text = Trim(text);
  if (text.empty()) return {};
  // Only whole lines are comments; a '#' later in a line is just another word.
  if (text.starts_with('#')) return Noted(line, EqTextNoteKind::kCommentIgnored);
  const size_t colon = text.find(':');
  const std::string_view head = Trim(text.substr(0, colon));
  // Without a colon the head is the whole trimmed line, and that is what the error reports.
  if (colon == std::string_view::npos) return Failed(line, EqTextProblem::kNotAFilterLine, head);
  const std::vector<std::string_view> words = Words(text.substr(colon + 1));
  // The head is compared ignoring case, so "PREAMP:" is read as a preamp line too.
  if (Is(head, "preamp")) return ReadPreamp(line, words);
  if (Is(head, "channel")) return Noted(line, EqTextNoteKind::kChannelIgnored);
  if (IsFilterHead(head)) return ReadFilter(line, words);
  return Failed(line, EqTextProblem::kNotAFilterLine, head);
}

// --- from a filter line to a band record ---

void NoteLimit(std::vector<EqTextNote>& notes, int line, int filter, EqTextValue value,
               double given, float limited) {
  // Compared as the editor holds values, so a decimal that float cannot hold exactly is no limit.
  if (static_cast<float>(given) == limited) return;
  EqTextNote note;
  note.kind = EqTextNoteKind::kLimited;
  note.line = line;
  note.filter = filter;
  note.value = value;
  note.given = given;
  note.limited = limited;
  notes.push_back(note);
}

// RoundTo(-3.14, 10) gives round(-31.4) / 10, which is -3.1.
double RoundTo(double value, double steps) {
  return std::round(value * steps) / steps;
}

// The record keeps whole thousandths, to the nearest.
float StoredQ(double q) {
  return static_cast<float>(RoundTo(q, kQSteps));
}

// A limit applies to the value as the band editor holds it (32-bit float); the record then
// keeps it to its own steps.
EqBandSettings ToBand(const FilterLine& filter, int line, int index,
                      std::vector<EqTextNote>& notes) {
  const FilterType limitType =
      filter.type->support == TypeSupport::kSupported ? filter.type->type : FilterType::Peq;
  const double hz = *filter.values[0];
  // When Gain or Q is left out, 0 dB and the editor's default Q are used. Neither of these
  // defaults is noted as a limit unless limiting changes it.
  const double dB = filter.values[1].value_or(0.0);
  const double q = filter.values[2].value_or(kDefaultQ);
  const float limitedHz = LimitEqFrequency(static_cast<float>(hz));
  const float limitedDb = LimitEqGain(limitType, static_cast<float>(dB));
  const float limitedQ = LimitEqQ(limitType, static_cast<float>(q));
  NoteLimit(notes, line, index, EqTextValue::kFrequency, hz, limitedHz);
  NoteLimit(notes, line, index, EqTextValue::kGain, dB, limitedDb);
  NoteLimit(notes, line, index, EqTextValue::kQ, q, limitedQ);
  const FilterType stored = filter.on ? filter.type->type : FilterType::Off;
  // The frequency is rounded to the nearest hertz, so 105.6 becomes 106. An OFF line keeps its
  // values but is stored as Off.
  return {static_cast<float>(RoundTo(limitedDb, kGainSteps)),
          static_cast<int>(std::lround(limitedHz)), StoredQ(limitedQ), static_cast<int>(stored)};
}

EqTextParse Refused(EqTextError error) {
  // A refused parse carries no filters and no notes, so notes gathered before the error are
  // dropped.
  EqTextParse refused;
  refused.error = std::move(error);
  return refused;
}

// --- writing ---

std::string Fixed(double value, int decimals) {
  std::array<char, 64> text{};
  // The "%.*f" format takes its decimal count from the argument, so decimals 1 prints -3.1.
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  return text.data();
}

// Two decimals, or three where the record holds a third.
std::string QText(float q) {
  // A Q of 0.707 gives 707, and 707 % 10 is 7, so it is written as "0.707". A Q of 0.7 gives 700
  // and is written as "0.70".
  const long thousandths = std::lround(q * kQSteps);
  return Fixed(q, thousandths % 10 == 0 ? 2 : 3);
}

std::string FilterLineText(int number, const EqBandSettings& band) {
  const FilterType type = FilterTypeFromCode(band.type);
  std::string line = "Filter " + std::to_string(number) + ": " +
                     (IsActiveType(type) ? "ON " : "OFF ") +
                     std::string(kWrittenTypeWords[static_cast<size_t>(type)]) + " Fc " +
                     std::to_string(band.freqHz) + " Hz";
  // Gain is written only when the type has one, which matches what MissingValueError requires when
  // the text is read back.
  if (HasGain(type)) line += " Gain " + Fixed(band.gainDb, 1) + " dB";
  return line + " Q " + QText(band.q) + "\n";
}

}  // namespace

EqTextParse ParseParametricEqText(std::string_view text, int bandCount) {
  // The byte-order mark is removed only at the very start of the text.
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  EqTextParse parsed;
  std::vector<std::pair<int, FilterLine>> filters;
  int line = 0;
  // Using "<=" means the last line is read even without a trailing newline. A text ending in '\n'
  // produces one extra empty line, which is skipped as blank.
  for (size_t at = 0; at <= text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    ++line;
    LineResult result = ReadLine(line, text.substr(at, end - at));
    // The first faulty line stops parsing, and nothing from the text is kept.
    if (result.error) return Refused(*result.error);
    if (result.note) parsed.notes.push_back(*result.note);
    if (result.filter) filters.emplace_back(line, *result.filter);
    at = end + 1;
  }
  const int count = static_cast<int>(filters.size());
  // A text with no filter lines is refused even if it held only comments or a preamp.
  if (count == 0) return Refused(ErrorAt(0, EqTextProblem::kNoFilters));
  if (count > bandCount) {
    EqTextError error = ErrorAt(0, EqTextProblem::kTooManyFilters);
    error.count = count;
    error.bands = bandCount;
    return Refused(error);
  }
  for (const auto& [filterLine, filter] : filters)
    parsed.filters.push_back(
        ToBand(filter, filterLine, static_cast<int>(parsed.filters.size()) + 1, parsed.notes));
  // With 3 filters on a 10-band page, the note covers bands 4 through 10.
  if (count < bandCount) {
    EqTextNote off;
    off.kind = EqTextNoteKind::kBandsTurnedOff;
    off.filter = count + 1;
    off.lastBand = bandCount;
    parsed.notes.push_back(off);
  }
  return parsed;
}

std::string WriteParametricEqText(std::span<const EqBandSettings> bands) {
  std::string text;
  // Bands are numbered from 1 in span order.
  for (size_t i = 0; i < bands.size(); ++i)
    text += FilterLineText(static_cast<int>(i) + 1, bands[i]);
  return text;
}

std::vector<EqBandSettings> BandsOfPage(const EqArea& area, int page) {
  std::vector<EqBandSettings> bands;
  // The page decides both how many bands there are and where each band's record starts in the
  // area.
  for (int band = 0; band < ParameterImage::BandCountOfPage(page); ++band)
    bands.push_back(DecodeEqBand(&area[ParameterImage::EqBandAddress(page, band)]));
  return bands;
}

void PutBandsOfPage(EqArea& area, int page, std::span<const EqBandSettings> bands) {
  // Bands beyond the page's count are ignored, and bands not given keep their records.
  const size_t count = std::min<size_t>(bands.size(), ParameterImage::BandCountOfPage(page));
  for (size_t band = 0; band < count; ++band) {
    const EqBand record = EncodeEqBand(bands[band]);
    std::copy(record.begin(), record.end(),
              area.begin() + ParameterImage::EqBandAddress(page, static_cast<int>(band)));
  }
}

EqArea ApplyParsedEqText(const EqArea& current, int page, std::span<const EqBandSettings> filters) {
  std::vector<EqBandSettings> bands = BandsOfPage(current, page);
  for (size_t band = 0; band < bands.size(); ++band) {
    if (band < filters.size()) {
      bands[band] = filters[band];
    } else {
      // A band without a filter is turned off and its gain zeroed. Its frequency and Q are kept as
      // they were.
      bands[band].type = static_cast<int>(FilterType::Off);
      bands[band].gainDb = 0.0f;
    }
  }
  // A copy is edited, so the caller's area is changed only if it applies the returned one.
  EqArea wanted = current;
  PutBandsOfPage(wanted, page, bands);
  return wanted;
}

EqTextImport ImportParametricEqText(const EqArea& current, int page, std::string_view text) {
  EqTextParse parsed = ParseParametricEqText(text, ParameterImage::BandCountOfPage(page));
  EqTextImport import;
  import.error = std::move(parsed.error);
  import.notes = std::move(parsed.notes);
  import.wanted = import.error ? current : ApplyParsedEqText(current, page, parsed.filters);
  return import;
}

std::string ExportParametricEqText(const EqArea& area, int page) {
  // This writes every band of the page, OFF bands included, so an import of the result restores
  // the same band count.
  return WriteParametricEqText(BandsOfPage(area, page));
}

}  // namespace v7
