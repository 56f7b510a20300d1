// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "params/DspCodec.h"
#include "params/ParameterImage.h"

namespace v7 {

// The text filter list other equaliser tools read and publish ("Preamp: -6.2 dB", then
// "Filter 1: ON PK Fc 105 Hz Gain -3.1 dB Q 0.70" per line), for one equaliser page.
// Everything here is pure: text in, band records out, and a report made of structured items
// so that each interface language can word it (the English wording is in
// ParametricEqTextEnglish.h).

// Why a text is refused. Nothing is changed then.
enum class EqTextProblem {
  kNotAFilterLine,   // word: what the line starts with
  kNoOnOff,          // word: what stands where ON or OFF belongs
  kUnknownType,      // word: the filter type
  kUnsupportedType,  // word: a type the machine lacks (NO, AP, BP, IIR)
  kShelfSlope,       // word: the shelf type; value: its slope in dB per octave
  kBandwidth,        // word: the filter type given with a bandwidth instead of a Q
  kBadNumber,        // word: the text that is not a finite number
  kMissingValue,     // word: Fc, Gain or Q
  kRepeatedValue,    // word: Fc, Gain or Q
  kUnexpectedWord,   // word
  kTooManyFilters,   // count: filters in the text; bands: the page's band count
  kNoFilters,        // the text holds no filter line at all
};

struct EqTextError {
  EqTextProblem problem = EqTextProblem::kNotAFilterLine;
  int line = 0;  // from 1; 0 when the whole text is at fault
  std::string word;
  double value = 0.0;
  int count = 0;
  int bands = 0;
};

// A value the band editor could not have made, brought inside its limits.
enum class EqTextValue { kFrequency, kGain, kQ };

// What an accepted text did beyond setting bands.
enum class EqTextNoteKind {
  kPreampIgnored,   // line, value: the preamp in dB (the machine has none)
  kChannelIgnored,  // line (the page is chosen by the user, not by the text)
  kCommentIgnored,  // line
  kLimited,         // line, filter, value, given, limited
  kBandsTurnedOff,  // filter: first band (from 1), lastBand: the page's last band
};

struct EqTextNote {
  EqTextNoteKind kind = EqTextNoteKind::kCommentIgnored;
  int line = 0;
  int filter = 0;  // the filter's position in the text, from 1: the band it goes to
  int lastBand = 0;
  EqTextValue value = EqTextValue::kGain;
  double given = 0.0;
  double limited = 0.0;
};

// A parsed text: the filters in order (filter N goes to band N) as band records within the
// band editor's limits, or the error that refused it.
struct EqTextParse {
  std::optional<EqTextError> error;
  std::vector<EqBandSettings> filters;
  std::vector<EqTextNote> notes;
};

// Reads a text for a page of `bandCount` bands. Decimal commas, tabs, CRLF, a UTF-8 BOM, any
// letter case and exponents are accepted.
EqTextParse ParseParametricEqText(std::string_view text, int bandCount);

// The bands in the same format, one filter line each, in band order; reading the text back
// gives the same records for every band inside the band editor's limits.
std::string WriteParametricEqText(std::span<const EqBandSettings> bands);

// The records of a page's bands, and the same records stored back.
std::vector<EqBandSettings> BandsOfPage(const EqArea& area, int page);
void PutBandsOfPage(EqArea& area, int page, std::span<const EqBandSettings> bands);

// An import applied to an EQ area: the text describes the whole equaliser, so bands it does
// not reach become OFF with gain 0 dB, keeping their frequency and Q.
struct EqTextImport {
  std::optional<EqTextError> error;
  EqArea wanted{};  // the current area with the page's bands replaced (unchanged when refused)
  std::vector<EqTextNote> notes;
};
EqTextImport ImportParametricEqText(const EqArea& current, int page, std::string_view text);
// The same for a text already parsed for the page.
EqArea ApplyParsedEqText(const EqArea& current, int page, std::span<const EqBandSettings> filters);

// The export of a page.
std::string ExportParametricEqText(const EqArea& area, int page);

}  // namespace v7
