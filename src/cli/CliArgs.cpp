// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArgs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "cli/NameSuggestions.h"
#include "files/AsciiCase.h"

namespace v7 {
namespace {

// The index of each name is its code, so this order is the filter type and page numbering that
// CheckNameOrIndex returns.
constexpr std::array<std::string_view, 6> kFilterTypeNames = {"OFF", "PEQ", "LP", "HP", "LS", "HS"};
constexpr std::array<std::string_view, 6> kPageNames = {"mic",  "music",  "echo",
                                                        "main", "center", "sub"};

bool AllDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// An optional sign, digits, and for a decimal an optional point with digits on either side.
bool IsPlainNumber(std::string_view text, NumberForm form) {
  // For example, "-12", "+3", ".5" and "5." pass as decimals, while "", "-", ".", "1e3" and " 5"
  // fail. Any point fails for kWhole.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  const size_t point = text.find('.');
  if (point != std::string_view::npos && form == NumberForm::kWhole) return false;
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  return (!whole.empty() || !fraction.empty()) && AllDigits(whole) && AllDigits(fraction);
}

std::string RangeText(const std::string& min, const std::string& max, std::string_view unit) {
  // For example, "-80", "5" and "dB" give "-80..5 dB"; an empty unit leaves no trailing space.
  std::string text = min + ".." + max;
  if (!unit.empty()) text += " " + std::string(unit);
  return text;
}

std::string Refusal(std::string_view argument, std::string_view text, std::string_view reason) {
  return std::string(argument) + " " + std::string(text) + " " + std::string(reason);
}

// A name from the table in any letter case, or its index; a number is checked against the
// table's size.
Checked<int> CheckNameOrIndex(std::string_view what, std::string_view text,
                              std::span<const std::string_view> names) {
  // Names are tried first, in any letter case, so a name wins over a number. A whole number is
  // then refused outside 0..size-1; for example, type "7" gives "type 7 is outside 0..5". Anything
  // else gets UnknownNameMessage's text.
  for (size_t i = 0; i < names.size(); ++i)
    if (EqualsIgnoringAsciiCase(text, names[i])) return {static_cast<int>(i), {}};
  if (ReadNumber(text, NumberForm::kWhole))
    return CheckWhole(what, text, {0, static_cast<int>(names.size()) - 1}, "");
  return {std::nullopt, UnknownNameMessage(what, text, names)};
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text, NumberForm form) {
  if (!IsPlainNumber(text, form)) return std::nullopt;
  // from_chars takes a leading minus but not a plus, so the plus is dropped here, after
  // IsPlainNumber has vetted the text.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // Too large when a significant digit stands before the point, else too small to matter.
    const bool large = text.find_first_of("123456789") < text.find('.');
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
    if (text.front() == '-') value = -value;
  } else if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseInt(std::string_view text, int min, int max) {
  const std::optional<double> value = ReadNumber(text, NumberForm::kWhole);
  // The bounds are compared on the double before the cast, so a text beyond int, or infinity, is
  // refused instead of converted.
  if (!value || *value < min || *value > max) return std::nullopt;
  return static_cast<int>(*value);
}

std::string DecimalText(float value) {
  char text[32];
  // %g keeps six significant digits: 0.1f prints "0.1" and 30.0f prints "30".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::span<const std::string_view> FilterTypeNames() {
  return kFilterTypeNames;
}

OptionSplit SplitOption(std::span<const std::string> args, std::string_view option) {
  OptionSplit split;
  for (const std::string& arg : args) {
    // Every copy of the option is dropped, and the other arguments keep their order.
    if (arg == option)
      split.given = true;
    else
      split.rest.push_back(arg);
  }
  return split;
}

Checked<int> CheckPage(std::string_view text) {
  return CheckNameOrIndex("page", text, kPageNames);
}

Checked<int> CheckFilterType(std::string_view text) {
  return CheckNameOrIndex("type", text, kFilterTypeNames);
}

Checked<int> CheckWhole(std::string_view argument, std::string_view text, ParameterRange range,
                        std::string_view unit) {
  const std::optional<double> value = ReadNumber(text, NumberForm::kWhole);
  // The range check also works on the double, so "99999999999" is refused as outside rather than
  // overflowing the int cast.
  if (!value) return {std::nullopt, Refusal(argument, text, "is not a whole number")};
  if (*value < range.min || *value > range.max)
    return {std::nullopt, Refusal(argument, text,
                                  "is outside " + RangeText(std::to_string(range.min),
                                                            std::to_string(range.max), unit))};
  return {static_cast<int>(*value), {}};
}

Checked<float> CheckDecimal(std::string_view argument, std::string_view text, float min, float max,
                            std::string_view unit) {
  const std::optional<double> read = ReadNumber(text, NumberForm::kDecimal);
  if (!read) return {std::nullopt, Refusal(argument, text, "is not a number")};
  // Compared as the editors hold it: "0.1" is the lowest Q, though the double is below 0.1f.
  // A double beyond any float is outside every range, and is not converted.
  const bool representable = std::abs(*read) <= std::numeric_limits<float>::max();
  const float value = representable ? static_cast<float>(*read) : 0.0f;
  // The bounds in the refusal are printed by DecimalText, so a float limit such as 0.1f reads
  // "0.1" rather than its long double digits.
  if (!representable || value < min || value > max)
    return {std::nullopt,
            Refusal(argument, text,
                    "is outside " + RangeText(DecimalText(min), DecimalText(max), unit))};
  return {value, {}};
}

}  // namespace v7
