// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NameSuggestions.h"

#include <algorithm>
#include <numeric>

#include "files/AsciiCase.h"

namespace v7 {
namespace {

constexpr size_t kMaxSuggestions = 4;
// A part of a name shorter than this matches too much to be a hint.
constexpr size_t kMinContainedLength = 3;

// A short name allows one slip, a longer one two, a long one one per three letters.
size_t NearEnough(std::string_view given) {
  constexpr size_t kShortName = 3;
  return given.size() <= kShortName ? 1 : std::max<size_t>(2, given.size() / 3);
}

std::string Alternatives(const std::vector<std::string_view>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

size_t EditDistance(std::string_view a, std::string_view b) {
  const std::string x = AsciiLower(a);
  const std::string y = AsciiLower(b);
  // Three rows of the table: the one two back (for a swap), the last one and the new one.
  std::vector<size_t> twoBack(y.size() + 1);
  std::vector<size_t> last(y.size() + 1);
  std::vector<size_t> row(y.size() + 1);
  std::iota(last.begin(), last.end(), size_t{0});
  for (size_t i = 1; i <= x.size(); ++i) {
    row[0] = i;
    for (size_t j = 1; j <= y.size(); ++j) {
      const size_t replaced = last[j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1);
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, replaced});
      if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
        row[j] = std::min(row[j], twoBack[j - 2] + 1);
    }
    std::swap(twoBack, last);
    std::swap(last, row);
  }
  return last[y.size()];
}

std::vector<std::string_view> ClosestNames(std::string_view given,
                                           std::span<const std::string_view> names) {
  std::vector<std::string_view> closest;
  size_t best = NearEnough(given);
  for (const std::string_view name : names) {
    const size_t distance = EditDistance(given, name);
    if (distance > best) continue;
    if (distance < best) closest.clear();
    best = distance;
    closest.push_back(name);
  }
  if (closest.empty() && given.size() >= kMinContainedLength) {
    const std::string part = AsciiLower(given);
    for (const std::string_view name : names)
      if (AsciiLower(name).find(part) != std::string::npos) closest.push_back(name);
  }
  if (closest.size() > kMaxSuggestions) closest.resize(kMaxSuggestions);
  return closest;
}

std::string UnknownNameMessage(std::string_view what, std::string_view given,
                               std::span<const std::string_view> names) {
  std::string message = "unknown " + std::string(what) + " '" + std::string(given) + "'";
  const std::vector<std::string_view> closest = ClosestNames(given, names);
  if (!closest.empty()) message += "; did you mean " + Alternatives(closest) + "?";
  return message;
}

}  // namespace v7
