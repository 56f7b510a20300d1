// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/EqResetBands.h"

#include <algorithm>
#include <array>

namespace v7 {
namespace {

// A reset band is always 0 dB, whatever its type or frequency.
constexpr float kResetGainDb = 0.0f;
constexpr int kPeqType = static_cast<int>(FilterType::Peq);
constexpr int kLowPassType = static_cast<int>(FilterType::Lp);
// These are indexed by band number. The seven-band pages use only the first seven entries, 31 to
// 2300 Hz.
constexpr std::array<int, kTenBandCount> kResetFrequencies = {31,   62,   125,  250,  500,
                                                              1000, 2300, 4500, 9000, 15000};

struct SubLowPass {
  int band;
  int freqHz;
  float coefficientQ;
  float recordQ;
};
// On the sub page, bands 2 and 3 become low passes. The first one stores Q 0.707 in its record,
// but its coefficients are computed with Q 0.7.
constexpr std::array<SubLowPass, 2> kSubLowPasses = {
    {{2, 100, 0.7f, 0.707f}, {3, 130, 1.0f, 1.0f}}};

}  // namespace

ResetBand ResetBandOf(int page, int band) {
  page = std::clamp(page, 0, kPageCount - 1);
  // Clamping the band to the page's own count keeps the index below ten. For example, band 9 on
  // the sub page becomes 6 and resets to 2300 Hz.
  band = std::clamp(band, 0, ParameterImage::BandCountOfPage(page) - 1);
  if (page == kPageSub) {
    for (const SubLowPass& lp : kSubLowPasses) {
      if (lp.band == band)
        return {{kResetGainDb, lp.freqHz, lp.recordQ, kLowPassType}, lp.coefficientQ};
    }
  }
  return {{kResetGainDb, kResetFrequencies[static_cast<size_t>(band)], kStartupBandQ, kPeqType},
          kStartupBandQ};
}

}  // namespace v7
