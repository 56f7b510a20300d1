// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "params/ParameterRange.h"

namespace v7 {

// How a number may be written: whole, or with a decimal point and a fraction.
enum class NumberForm { kWhole, kDecimal };

// The one reader of v7ctl's numbers: an optional sign and decimal digits (and, for a decimal,
// a point and more digits), nothing else: no spaces, exponent, hex, infinity or NaN. Nothing
// when the text is not such a number. A number too large for a double reads as infinity, so
// every range check refuses it as outside.
std::optional<double> ReadNumber(std::string_view text, NumberForm form);

// A whole number within [min, max], or nothing.
std::optional<int> ParseInt(std::string_view text, int min, int max);
// The filter types' names in code order, as the help spells them ("PEQ"); they are read in any
// letter case, as the pages' names are.
std::span<const std::string_view> FilterTypeNames();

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
// The shortest text that reads back as the same float ("0.1", "30").
std::string DecimalText(float value);

// The arguments without every `option` among them, and whether it was there.
struct OptionSplit {
  bool given = false;
  std::vector<std::string> rest;
};
OptionSplit SplitOption(std::span<const std::string> args, std::string_view option);

// The commands' own options.
inline constexpr std::string_view kJsonOption = "--json";
inline constexpr std::string_view kForceOption = "--force";
inline constexpr std::string_view kChangesOnlyOption = "--changes-only";
inline constexpr std::string_view kFromOption = "--from";

// A page or filter type by name or number; an unknown name is refused with the closest names,
// a number outside 0..5 with the range.
Checked<int> CheckPage(std::string_view text);
Checked<int> CheckFilterType(std::string_view text);

}  // namespace v7
