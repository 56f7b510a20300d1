// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/DeviceResponse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dsp/ResponseMath.h"

namespace v7 {
namespace {

constexpr double kNyquistHz = kDeviceSampleRate / 2.0;
// A band that cancels a frequency completely would give minus infinity; the curve stops here.
constexpr double kSmallestPower = 1e-30;

double FromWord(int32_t word) {
  return word / kDspUnityScale;
}

// The biquad H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 - A1 z^-1 - A2 z^-2) as the two squared
// magnitudes |N|^2 and |D|^2, each c0 + c1 cos(w) + c2 cos(2w).
struct PowerTerms {
  double n0, n1, n2, d0, d1, d2;
};

PowerTerms TermsOf(const DspCoefficients& words) {
  const double b0 = FromWord(words.b0);
  const double b1 = FromWord(words.b1);
  const double b2 = FromWord(words.b2);
  const double p1 = -FromWord(words.a1);
  const double p2 = -FromWord(words.a2);
  return {b0 * b0 + b1 * b1 + b2 * b2, 2.0 * (b0 * b1 + b1 * b2), 2.0 * b0 * b2,
          1.0 + p1 * p1 + p2 * p2,     2.0 * (p1 + p1 * p2),      2.0 * p2};
}

double PowerRatio(const PowerTerms& t, double cos1, double cos2) {
  return (t.n0 + t.n1 * cos1 + t.n2 * cos2) / (t.d0 + t.d1 * cos1 + t.d2 * cos2);
}

double ToDb(double power) {
  return 10.0 * std::log10(std::max(power, kSmallestPower));
}

// cos(w) and cos(2w) of the grid points below the machine's Nyquist frequency, computed once.
struct GridAngles {
  std::vector<double> cos1;
  std::vector<double> cos2;
};

const GridAngles& Angles() {
  static const GridAngles angles = [] {
    GridAngles a;
    for (const float hz : GridFrequencies()) {
      if (hz > kNyquistHz) break;
      const double w = 2.0 * std::numbers::pi * hz / kDeviceSampleRate;
      a.cos1.push_back(std::cos(w));
      a.cos2.push_back(std::cos(2.0 * w));
    }
    return a;
  }();
  return angles;
}

}  // namespace

int DeviceCurvePoints() {
  return static_cast<int>(Angles().cos1.size());
}

double DeviceBandResponseDb(const DspCoefficients& words, double frequencyHz) {
  const double w = 2.0 * std::numbers::pi * frequencyHz / kDeviceSampleRate;
  return ToDb(PowerRatio(TermsOf(words), std::cos(w), std::cos(2.0 * w)));
}

std::vector<float> DeviceResponseCurve(std::span<const EqBandSettings> bands) {
  const GridAngles& angles = Angles();
  const size_t points = angles.cos1.size();
  // The bands' powers multiply; one logarithm per point turns the product into the dB sum.
  std::vector<double> power(points, 1.0);
  for (const EqBandSettings& band : bands) {
    const PowerTerms terms =
        TermsOf(ComputeDspCoefficients(band.type, band.freqHz, band.gainDb, band.q, 0.0));
    for (size_t i = 0; i < points; ++i)
      power[i] *= PowerRatio(terms, angles.cos1[i], angles.cos2[i]);
  }
  std::vector<float> curve(points);
  std::transform(power.begin(), power.end(), curve.begin(),
                 [](double p) { return static_cast<float>(ToDb(p)); });
  return curve;
}

}  // namespace v7
