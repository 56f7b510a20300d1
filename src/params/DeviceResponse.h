// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "params/DspCodec.h"
#include "params/DspCoefficients.h"

namespace v7 {

// The machine's true equaliser response: what its biquads do with the 5.23 fixed-point words
// they are sent, at its own 32 kHz rate, rather than the display curve's 48 kHz rendering.
inline constexpr double kDeviceSampleRate = 32000.0;

// The curve covers the display grid's points up to half the machine's rate: points
// 0..DeviceCurvePoints()-1 of GridFrequencies(). Above that the machine has no response.
int DeviceCurvePoints();

// Squared magnitude in dB of one band's words at a frequency in Hz.
double DeviceBandResponseDb(const DspCoefficients& words, double frequencyHz);

// The response of a whole page: the sum in dB of its bands, each computed from the words the
// machine receives for it (an OFF band is unity), at DeviceCurvePoints() grid points.
std::vector<float> DeviceResponseCurve(std::span<const EqBandSettings> bands);

}  // namespace v7
