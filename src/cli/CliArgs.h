// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "params/ParameterRange.h"

namespace v7 {

// Parsers for v7ctl's arguments: each returns nothing when the text is not a valid value, so
// the caller can print the command's usage line.

// The highest frequency a band record can hold (a 16-bit field).
inline constexpr int kMaxBandFrequency = 65535;

// A whole decimal number within [min, max].
std::optional<int> ParseInt(std::string_view text, int min, int max);
// A finite decimal number (as a 32-bit float, which is what the editors hold).
std::optional<float> ParseFloat(std::string_view text);
// 0..5 or OFF, PEQ, LP, HP, LS, HS in any letter case.
std::optional<int> ParseFilterType(std::string_view text);
// 0..5 or mic, music, echo, main, center, sub in any letter case.
std::optional<int> ParsePage(std::string_view text);
// The names those two take, in code order (lower case).
std::span<const std::string_view> FilterTypeNames();
std::span<const std::string_view> PageNames();

// A value checked against the range the program allows: the value, or the message that
// refuses it, naming the argument, the text given and the range ("mic-volume 999 is outside
// -80..5 dB"). A value inside the range is kept exactly as given.
template <typename T>
struct Checked {
  std::optional<T> value;
  std::string refusal;
};
// A whole number; `unit` follows the range in the message ("dB"), or nothing when empty.
Checked<int> CheckWhole(std::string_view argument, std::string_view text, ParameterRange range,
                        std::string_view unit);
// A decimal number within [min, max].
Checked<float> CheckDecimal(std::string_view argument, std::string_view text, float min, float max,
                            std::string_view unit);

// The arguments without every `option` among them, and whether it was there.
struct OptionSplit {
  bool given = false;
  std::vector<std::string> rest;
};
OptionSplit SplitOption(std::span<const std::string> args, std::string_view option);
inline constexpr std::string_view kJsonOption = "--json";

// A page or filter type by name or number; an unknown name is refused with the closest names,
// a number outside 0..5 with the range.
Checked<int> CheckPage(std::string_view text);
Checked<int> CheckFilterType(std::string_view text);

}  // namespace v7
