// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArgs.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "cli/NameSuggestions.h"
#include "files/AsciiCase.h"

namespace v7 {
namespace {

constexpr std::array<std::string_view, 6> kFilterTypeNames = {"off", "peq", "lp", "hp", "ls", "hs"};
constexpr std::array<std::string_view, 6> kPageNames = {"mic",  "music",  "echo",
                                                        "main", "center", "sub"};

// The shortest text that reads back as the same float ("0.1", "30").
std::string DecimalText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string RangeText(const std::string& min, const std::string& max, std::string_view unit) {
  std::string text = min + ".." + max;
  if (!unit.empty()) text += " " + std::string(unit);
  return text;
}

std::string Refusal(std::string_view argument, std::string_view text, std::string_view reason) {
  return std::string(argument) + " " + std::string(text) + " " + std::string(reason);
}

// A name from the table, or its index; a number is checked against the table's size.
Checked<int> CheckNameOrIndex(std::string_view what, std::string_view text,
                              std::span<const std::string_view> names) {
  const std::string lower = AsciiLower(text);
  for (size_t i = 0; i < names.size(); ++i)
    if (lower == names[i]) return {static_cast<int>(i), {}};
  if (ParseInt(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
    return CheckWhole(what, text, {0, static_cast<int>(names.size()) - 1}, "");
  return {std::nullopt, UnknownNameMessage(what, text, names)};
}

}  // namespace

std::optional<int> ParseInt(std::string_view text, int min, int max) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::string copy(text);
  if (copy.empty()) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseFilterType(std::string_view text) {
  return CheckFilterType(text).value;
}

std::optional<int> ParsePage(std::string_view text) {
  return CheckPage(text).value;
}

std::span<const std::string_view> FilterTypeNames() {
  return kFilterTypeNames;
}

std::span<const std::string_view> PageNames() {
  return kPageNames;
}

OptionSplit SplitOption(std::span<const std::string> args, std::string_view option) {
  OptionSplit split;
  for (const std::string& arg : args) {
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
  const std::optional<int> value =
      ParseInt(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!value) return {std::nullopt, Refusal(argument, text, "is not a whole number")};
  if (!range.Contains(*value))
    return {std::nullopt, Refusal(argument, text,
                                  "is outside " + RangeText(std::to_string(range.min),
                                                            std::to_string(range.max), unit))};
  return {value, {}};
}

Checked<float> CheckDecimal(std::string_view argument, std::string_view text, float min, float max,
                            std::string_view unit) {
  const std::optional<float> value = ParseFloat(text);
  if (!value) return {std::nullopt, Refusal(argument, text, "is not a number")};
  if (*value < min || *value > max)
    return {std::nullopt,
            Refusal(argument, text,
                    "is outside " + RangeText(DecimalText(min), DecimalText(max), unit))};
  return {value, {}};
}

}  // namespace v7
