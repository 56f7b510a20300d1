// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/DspCoefficients.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace v7 {
namespace {

// The machine's coefficients were always computed with this value, not a more precise 2*pi;
// keeping it keeps the words identical to what the machine has stored.
constexpr double kTwoPi = 6.28318530717958;
// Every angle uses this rate: w = 2*pi*f/32000, so 1000 Hz gives about 0.196 rad.
constexpr double kSampleRate = 32000.0;
constexpr double kFixedOne = 8388608.0;  // 1.0 in 5.23 fixed point

enum FilterCode { kPeq = 1, kLowPass = 2, kHighPass = 3, kLowShelf = 4, kHighShelf = 5 };

// Truncation toward zero. A division by zero (Q 0) or a negative root (steep shelf) yields
// NaN or infinity, which must not reach an integer conversion: NaN becomes 0 and
// infinities saturate.
int32_t ToDspWord(double value) {
  const double scaled = value * kFixedOne;
  if (std::isnan(scaled)) return 0;
  if (scaled >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (scaled <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  // The cast truncates toward zero: 0.5 scales to exactly 4194304, and -1e-8 (scaled about -0.084)
  // gives 0.
  return static_cast<int32_t>(scaled);
}

// Coefficients already divided by a0, with a1 and a2 in the negated convention of DspCoefficients,
// before conversion to words.
struct Biquad {
  double a1, a2, b0, b1, b2;
};

DspCoefficients ToWords(const Biquad& f) {
  return {ToDspWord(f.a1), ToDspWord(f.a2), ToDspWord(f.b0), ToDspWord(f.b1), ToDspWord(f.b2)};
}

// A flat band: only B0 carries the gain g, so the band is a plain multiply; g 1.0 gives B0 =
// 8388608.
DspCoefficients PassThrough(double g) {
  return {0, 0, ToDspWord(g), 0, 0};
}

// Uses A = 10^(gain/40) and alpha = sin(w)/(2Q), with every term divided by a0 = 1 + alpha/A. The
// extra gain g scales only the feed-forward terms B0..B2.
Biquad Peaking(double c, double s, double gain, double q, double g) {
  const double a = std::pow(10.0, gain / 40.0);
  const double alpha = s / (2.0 * q);
  const double d = 1.0 + alpha / a;
  return {2.0 * c / d, -(1.0 - alpha / a) / d, (1.0 + alpha * a) * g / d, -2.0 * c * g / d,
          (1.0 - alpha * a) * g / d};
}

// h = 10^(gain/20) sets the passband level. B2 equals B0, so B2 is copied from the converted word
// rather than converted again, which keeps the two words identical.
DspCoefficients LowPass(double c, double s, double gain, double q) {
  const double h = std::pow(10.0, gain / 20.0);
  const double alpha = s / (2.0 * q);
  const double d = 1.0 + alpha;
  DspCoefficients w{ToDspWord(2.0 * c / d), ToDspWord(-(1.0 - alpha) / d),
                    ToDspWord((1.0 - c) * h / 2.0 / d), ToDspWord((1.0 - c) * h / d), 0};
  w.b2 = w.b0;
  return w;
}

// With f = (1 + cos w) * h / a0, the words are B0 = B2 = f/2 and B1 = -f.
DspCoefficients HighPass(double c, double s, double gain, double q) {
  const double h = std::pow(10.0, gain / 20.0);
  const double alpha = s / (2.0 * q);
  const double d = 1.0 + alpha;
  const double f = (1.0 + c) * h / d;
  DspCoefficients w{ToDspWord(2.0 * c / d), ToDspWord(-(1.0 - alpha) / d), ToDspWord(f / 2.0),
                    ToDspWord(-f), 0};
  w.b2 = w.b0;
  return w;
}

// Shelf terms shared by both shelves; the q argument is the shelf slope S.
struct Shelf {
  double a, k;
};

// m = sqrt((1/S - 1)(A + 1/A) + 2), where slope 1 gives m = sqrt(2). k = 2*sqrt(A)*alpha with
// alpha = m*sin(w)/2. A slope above 1 with a large gain drives the root's argument negative.
Shelf ShelfTerms(double s, double gain, double slope) {
  const double a = std::pow(10.0, gain / 40.0);
  const double m = std::sqrt((1.0 / slope - 1.0) * (1.0 / a + a) + 2.0);
  return {a, 2.0 * std::sqrt(a) * (m * s / 2.0)};
}

// Normalised by a0 = (A+1) + (A-1)cos(w) + k. At gain 0, A is 1 and the numerator equals the
// denominator times g, so the response is flat at g even though A1 and A2 are not zero.
Biquad LowShelf(double c, double s, double gain, double slope, double g) {
  const auto [a, k] = ShelfTerms(s, gain, slope);
  const double d = (a + 1.0) + (a - 1.0) * c + k;
  return {2.0 * ((a - 1.0) + (a + 1.0) * c) / d, -((a + 1.0) + (a - 1.0) * c - k) / d,
          a * ((a + 1.0) - (a - 1.0) * c + k) * g / d,
          2.0 * a * ((a - 1.0) - (a + 1.0) * c) * g / d,
          a * ((a + 1.0) - (a - 1.0) * c - k) * g / d};
}

// The mirror of the low shelf: each (A-1)cos(w) term changes sign, and a0 is normalised the same
// way.
Biquad HighShelf(double c, double s, double gain, double slope, double g) {
  const auto [a, k] = ShelfTerms(s, gain, slope);
  const double d = (a + 1.0) - (a - 1.0) * c + k;
  return {-2.0 * ((a - 1.0) - (a + 1.0) * c) / d, -((a + 1.0) - (a - 1.0) * c - k) / d,
          a * ((a + 1.0) + (a - 1.0) * c + k) * g / d,
          -2.0 * a * ((a - 1.0) + (a + 1.0) * c) * g / d,
          a * ((a + 1.0) + (a - 1.0) * c - k) * g / d};
}

// Per block: DSP word address of band 0, its band count and whether A1 A2 lead (main and
// centre blocks).
struct BlockCoefficientLayout {
  // A band's first word is at base + 5 * band; sub band 2 starts at 399 + 10 = 409.
  uint16_t base;
  int bands;
  bool feedbackFirst;
};

constexpr std::array<BlockCoefficientLayout, 6> kBlockLayouts{{
    {162, 10, false},  // music
    {214, 10, false},  // mic
    {320, 7, true},    // main
    {361, 7, true},    // centre
    {399, 7, false},   // sub
    {270, 7, false},   // echo
}};

constexpr int kWordsPerBand = 5;

void PutWord(uint8_t* out, int32_t word) {
  const auto u = static_cast<uint32_t>(word);
  out[0] = static_cast<uint8_t>(u >> 24);
  out[1] = static_cast<uint8_t>(u >> 16);
  out[2] = static_cast<uint8_t>(u >> 8);
  out[3] = static_cast<uint8_t>(u);
}

}  // namespace

// A PEQ at gain 0 skips the filter maths and sends a flat band at g; an unknown type sends a flat
// unity band and ignores extraDb.
DspCoefficients ComputeDspCoefficients(int type, int freqHz, float gainDb, float q,
                                       double extraDb) {
  const double w = freqHz * kTwoPi / kSampleRate;
  const double c = std::cos(w);
  const double s = std::sin(w);
  const double g = std::pow(10.0, extraDb / 20.0);
  const double gain = gainDb;
  const double qq = q;
  switch (type) {
    case kPeq:
      return gain == 0.0 ? PassThrough(g) : ToWords(Peaking(c, s, gain, qq, g));
    case kLowPass:
      // The low pass and high pass take no extraDb; only their own gain sets the level.
      return LowPass(c, s, gain, qq);
    case kHighPass:
      return HighPass(c, s, gain, qq);
    case kLowShelf:
      return ToWords(LowShelf(c, s, gain, qq, g));
    case kHighShelf:
      return ToWords(HighShelf(c, s, gain, qq, g));
    default:
      return PassThrough(1.0);
  }
}

BandCoefficientWrite PackBandCoefficients(int block, int band, int type, int freqHz, float gainDb,
                                          float q) {
  const int lastBlock = static_cast<int>(kBlockLayouts.size()) - 1;
  // Block 9 falls back to the echo layout, and band 12 of a 7-band block becomes band 6.
  const BlockCoefficientLayout& layout = kBlockLayouts[std::clamp(block, 0, lastBlock)];
  band = std::clamp(band, 0, layout.bands - 1);
  const DspCoefficients w = ComputeDspCoefficients(type, freqHz, gainDb, q, 0.0);
  // The main and centre programs read the feedback pair first; the other blocks read B0..B2, then
  // A1 and A2.
  const std::array<int32_t, kWordsPerBand> ordered =
      layout.feedbackFirst ? std::array<int32_t, kWordsPerBand>{w.a1, w.a2, w.b0, w.b1, w.b2}
                           : std::array<int32_t, kWordsPerBand>{w.b0, w.b1, w.b2, w.a1, w.a2};
  BandCoefficientWrite out;
  out.address = static_cast<uint16_t>(layout.base + kWordsPerBand * band);
  // Word i fills bytes 4i..4i+3, so the five words fill the 20 bytes exactly.
  for (size_t i = 0; i < ordered.size(); ++i) PutWord(&out.bytes[4 * i], ordered[i]);
  return out;
}

}  // namespace v7
