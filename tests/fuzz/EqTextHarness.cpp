// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string_view>

#include "FuzzCheck.h"
#include "Harnesses.h"
#include "dsp/EqLimits.h"
#include "files/ParametricEqText.h"
#include "files/ParametricEqTextEnglish.h"

namespace v7::fuzz {
namespace {

bool InsideEditorLimits(const EqBandSettings& band) {
  const FilterType type = FilterTypeFromCode(band.type);
  // An Off band is held to Peq's Q limit. A type without gain must carry a gain of exactly zero.
  const FilterType limits = type == FilterType::Off ? FilterType::Peq : type;
  return band.freqHz >= kEqMinFrequencyHz && band.freqHz <= kEqMaxFrequencyHz &&
         band.gainDb >= kEqMinGainDb && band.gainDb <= kEqMaxGainDb && band.q >= kEqMinQ &&
         band.q <= MaxEqQ(limits) && (HasGain(type) || band.gainDb == 0.0f);
}

}  // namespace

void FuzzEqText(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The same text is parsed once for each band count, so both editor sizes see every input.
  for (const int bands : {kSevenBandCount, kTenBandCount}) {
    const EqTextParse parsed = ParseParametricEqText(text, bands);
    // Every note and error is rendered to English, so message formatting runs on whatever the
    // parser produced.
    for (const EqTextNote& note : parsed.notes) EnglishEqTextNote(note);
    if (parsed.error) {
      EnglishEqTextError(*parsed.error);
      Require(parsed.filters.empty(), "a refused text gives no filters");
      continue;
    }
    Require(!parsed.filters.empty() && static_cast<int>(parsed.filters.size()) <= bands,
            "an accepted text has one filter up to the band count");
    for (const EqBandSettings& band : parsed.filters)
      Require(InsideEditorLimits(band), "every filter read is inside the band editor's limits");
    // Writing the accepted filters and reading them back must give equal filters with no error.
    // Any note other than bands turned off would mean the written values needed limiting.
    const EqTextParse again = ParseParametricEqText(WriteParametricEqText(parsed.filters), bands);
    const bool onlyBandsTurnedOff = std::ranges::all_of(
        again.notes, [](const EqTextNote& n) { return n.kind == EqTextNoteKind::kBandsTurnedOff; });
    Require(!again.error && again.filters == parsed.filters && onlyBandsTurnedOff,
            "the bands written back read as the same bands, with nothing limited");
  }
}

}  // namespace v7::fuzz
