// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/BandArgs.h"

#include "dsp/EqLimits.h"

namespace v7 {
namespace {

constexpr std::string_view kHz = "Hz";

Checked<float> CheckFrequency(std::string_view text, NumberForm form) {
  // The whole form reads an int within the limits truncated to int, then widens it to float; a
  // refusal is passed through unchanged.
  if (form == NumberForm::kDecimal)
    return CheckDecimal("frequency", text, kEqMinFrequencyHz, kEqMaxFrequencyHz, kHz);
  const ParameterRange range = {static_cast<int>(kEqMinFrequencyHz),
                                static_cast<int>(kEqMaxFrequencyHz)};
  const Checked<int> hz = CheckWhole("frequency", text, range, kHz);
  if (!hz.value) return {std::nullopt, hz.refusal};
  return {static_cast<float>(*hz.value), {}};
}

}  // namespace

Checked<BandValues> CheckBand(std::span<const std::string> args, NumberForm frequency) {
  // args must hold at least four items, as they are indexed without a check. The first refused
  // argument, in the order type, frequency, gain, Q, ends the check with its message.
  const Checked<int> type = CheckFilterType(args[0]);
  if (!type.value) return {std::nullopt, type.refusal};
  const FilterType filter = FilterTypeFromCode(*type.value);
  // The range of a gain or Q that depends on the type says so ("0.1..2 for HS").
  const std::string typeName(FilterTypeNames()[static_cast<size_t>(*type.value)]);
  const Checked<float> freq = CheckFrequency(args[1], frequency);
  if (!freq.value) return {std::nullopt, freq.refusal};
  // The gain limits pass through LimitEqGain for this filter. A type for which HasGain is false
  // gets "dB for " followed by its name as the unit, so the message explains the narrowed range.
  const Checked<float> gain = CheckDecimal("gain", args[2], LimitEqGain(filter, kEqMinGainDb),
                                           LimitEqGain(filter, kEqMaxGainDb),
                                           HasGain(filter) ? "dB" : "dB for " + typeName);
  if (!gain.value) return {std::nullopt, gain.refusal};
  const Checked<float> q = CheckDecimal("Q", args[3], kEqMinQ, MaxEqQ(filter), "for " + typeName);
  if (!q.value) return {std::nullopt, q.refusal};
  return {BandValues{*type.value, *freq.value, *gain.value, *q.value}, {}};
}

}  // namespace v7
