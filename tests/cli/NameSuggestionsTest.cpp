// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "cli/NameSuggestions.h"

namespace v7 {
namespace {

// A fixed list shared by the tests below. Several names differ in only a few letters or share a
// part such as "gate" or "volume", which exercises both the nearest-slip rule and the containing
// rule.
constexpr auto kNames =
    std::to_array<std::string_view>({"mic-volume", "music-volume", "main-mic", "main-music",
                                     "echo-time", "mic-gate-threshold", "music-gate-threshold"});

// Case is ignored, and a swap of two neighbours counts as one edit. The "ca"/"abc" case pins the
// restricted form, in which swapped letters are not edited again, so it costs 3 rather than 2.
TEST(NameSuggestions, EditDistanceCountsSingleCharacterEditsAndSwapsIgnoringCase) {
  struct Case {
    std::string_view a, b;
    size_t distance;
  };
  const Case cases[] = {
      {"", "", 0},
      {"abc", "", 3},
      {"mic", "MIC", 0},
      {"kitten", "sitting", 3},
      {"echo-tme", "echo-time", 1},
      // Two neighbours swapped are one slip.
      {"center", "centre", 1},
      {"PQE", "peq", 1},
      {"mic-vloume", "mic-volume", 1},
      {"ca", "abc", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(EditDistance(c.a, c.b), c.distance) << c.a << "/" << c.b;
}

// "main-mi" is one edit from main-mic and further from main-music, so only the nearest is offered.
// With no name near, the names containing the text are offered; "loudness" and "xy" get none.
TEST(NameSuggestions, ClosestNamesAreTheNearestSlipsElseThoseContainingTheText) {
  struct Case {
    std::string_view given;
    std::vector<std::string_view> closest;
  };
  const Case cases[] = {
      {"mic-volme", {"mic-volume"}},
      {"main-mi", {"main-mic"}},
      {"echo_time", {"echo-time"}},
      {"gate", {"mic-gate-threshold", "music-gate-threshold"}},
      {"volume", {"mic-volume", "music-volume"}},
      {"loudness", {}},
      {"xy", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClosestNames(c.given, kNames), c.closest) << c.given;
}

// The alternatives are joined with "or" after "did you mean". With none, the message ends at the
// quoted name.
TEST(NameSuggestions, MessageNamesWhatWasUnknownAndTheAlternatives) {
  EXPECT_EQ(UnknownNameMessage("parameter", "gate", kNames),
            "unknown parameter 'gate'; did you mean mic-gate-threshold or music-gate-threshold?");
  EXPECT_EQ(UnknownNameMessage("parameter", "zzz", kNames), "unknown parameter 'zzz'");
}

}  // namespace
}  // namespace v7
