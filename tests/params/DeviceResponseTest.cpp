// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "dsp/ResponseMath.h"
#include "params/DeviceResponse.h"

namespace v7 {
namespace {

// Allowed difference in dB between the curve and the direct evaluation.
constexpr double kToleranceDb = 1e-3;

// The biquad evaluated directly on the unit circle from the words, as complex numbers:
// H = (B0 + B1 z^-1 + B2 z^-2) / (1 - A1 z^-1 - A2 z^-2).
double DirectResponseDb(const DspCoefficients& w, double hz) {
  // 2^23, the word that stands for a coefficient of 1.0 (the same 0x00800000 as unity elsewhere).
  const double one = 8388608.0;
  // z^-1 on the unit circle at a 32000 Hz sample rate; 8000 Hz gives an angle of -pi/2.
  const std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * hz / 32000.0);
  const std::complex<double> z2 = z1 * z1;
  const std::complex<double> h =
      (w.b0 / one + w.b1 / one * z1 + w.b2 / one * z2) / (1.0 - w.a1 / one * z1 - w.a2 / one * z2);
  return 20.0 * std::log10(std::abs(h));
}

// Coefficient words for a band with no extra gain, as the device would be sent them.
DspCoefficients WordsOf(const EqBandSettings& b) {
  return ComputeDspCoefficients(b.type, b.freqHz, b.gainDb, b.q, 0.0);
}

// Each band is {gain dB, frequency Hz, Q, type}; every type 0 to 5 appears, including edges of
// 20000 Hz, Q 30 and Q 0.1.
const std::vector<EqBandSettings> kBands = {
    {6.0f, 1000, 1.414f, 1},  {-12.5f, 80, 4.0f, 1}, {0.0f, 120, 0.7f, 2},
    {0.0f, 9000, 1.2f, 3},    {-6.0f, 200, 1.0f, 4}, {9.5f, 8000, 0.8f, 5},
    {15.0f, 20000, 30.0f, 1}, {3.0f, 500, 0.5f, 0},  {-15.0f, 15000, 0.1f, 1},
};

// The device curve stops at the last grid frequency not above 16000 Hz, half the 32000 Hz rate,
// and the curve has exactly that many points.
TEST(DeviceResponse, CoversTheGridUpToHalfTheMachineRate) {
  const int points = DeviceCurvePoints();
  ASSERT_GT(points, 0);
  ASSERT_LT(points, kResponsePoints);
  EXPECT_LE(GridFrequencies()[points - 1], 16000.0f);
  EXPECT_GT(GridFrequencies()[points], 16000.0f);
  EXPECT_EQ(static_cast<int>(DeviceResponseCurve(kBands).size()), points);
}

// Each band on its own must match both as a one-band curve and through DeviceBandResponseDb, at
// sample points up to the curve's last.
TEST(DeviceResponse, EachBandMatchesTheBiquadEvaluatedDirectly) {
  for (const EqBandSettings& band : kBands) {
    const std::vector<float> curve = DeviceResponseCurve(std::span(&band, 1));
    for (const int i : {0, 57, 180, 300, 410, DeviceCurvePoints() - 1}) {
      const double hz = GridFrequencies()[i];
      const double direct = DirectResponseDb(WordsOf(band), hz);
      EXPECT_NEAR(curve[i], direct, kToleranceDb) << "type " << band.type << " at " << hz << " Hz";
      EXPECT_NEAR(DeviceBandResponseDb(WordsOf(band), hz), direct, kToleranceDb);
    }
  }
}

// Summing decibels is multiplying magnitudes, so the page curve must equal the per-band direct
// responses added point by point.
TEST(DeviceResponse, APageIsTheSumInDecibelsOfItsBands) {
  const std::vector<float> page = DeviceResponseCurve(kBands);
  for (const int i : {3, 120, 260, 399, DeviceCurvePoints() - 1}) {
    double sum = 0.0;
    for (const EqBandSettings& band : kBands)
      sum += DirectResponseDb(WordsOf(band), GridFrequencies()[i]);
    EXPECT_NEAR(page[i], sum, kToleranceDb) << "point " << i;
  }
}

// Type 0 bands are flat whatever their gain, frequency or Q, and a page with no bands is flat too.
TEST(DeviceResponse, OffBandsAndAnEmptyPageAreFlat) {
  const std::vector<EqBandSettings> off = {{12.0f, 1000, 2.0f, 0}, {-9.0f, 60, 0.7f, 0}};
  for (const std::vector<EqBandSettings>& bands : {off, std::vector<EqBandSettings>{}})
    for (const float dB : DeviceResponseCurve(bands)) EXPECT_EQ(dB, 0.0f);
}

// Where the filter shapes pin the response down: a peak's gain at its centre, a pass band's
// Q at its corner, a shelf's full gain far inside it.
TEST(DeviceResponse, ShowsTheFiltersAtTheirDefiningPoints) {
  struct Case {
    EqBandSettings band;
    double hz;
    double expectedDb;
  };
  // Low and high pass bands of Q 0.7 are checked at their corner, where the response is 20 *
  // log10(0.7), about -3.1 dB; shelves are checked at 20 Hz and 15000 Hz, far inside them.
  const Case cases[] = {
      {{6.0f, 1000, 1.414f, 1}, 1000.0, 6.0},
      {{-9.0f, 4000, 2.0f, 1}, 4000.0, -9.0},
      {{0.0f, 1000, 0.7f, 2}, 1000.0, 20.0 * std::log10(0.7)},
      {{0.0f, 1000, 0.7f, 3}, 1000.0, 20.0 * std::log10(0.7)},
      {{8.0f, 300, 0.7f, 4}, 20.0, 8.0},
      {{-5.0f, 3000, 0.7f, 5}, 15000.0, -5.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(DeviceBandResponseDb(WordsOf(c.band), c.hz), c.expectedDb, 0.05)
        << "type " << c.band.type;
}

}  // namespace
}  // namespace v7
