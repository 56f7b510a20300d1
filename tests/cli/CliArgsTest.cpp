// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "cli/CliArgs.h"

namespace v7 {
namespace {

// One reader for every number: plain decimal digits only, so that a stray space, a hex or
// exponent form or a word such as "inf" is refused rather than read some other way.
TEST(CliArgs, ReadNumberTakesPlainDecimalsOnly) {
  struct Case {
    const char* text;
    std::optional<double> whole;
    std::optional<double> decimal;
  };
  const Case cases[] = {
      {"3", 3, 3},
      {"+3", 3, 3},
      {"-80", -80, -80},
      {"-3.25", std::nullopt, -3.25},
      {"0.5", std::nullopt, 0.5},
      {".5", std::nullopt, 0.5},
      {"5.", std::nullopt, 5},
      {" 3", std::nullopt, std::nullopt},
      {"3 ", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {".", std::nullopt, std::nullopt},
      {"+-3", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"0x1p1", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"1.2.3", std::nullopt, std::nullopt},
      {"3dB", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadNumber(c.text, NumberForm::kWhole), c.whole) << "'" << c.text << "'";
    EXPECT_EQ(ReadNumber(c.text, NumberForm::kDecimal), c.decimal) << "'" << c.text << "'";
  }
}

TEST(CliArgs, ANumberTooLargeForADoubleIsInfinite) {
  const std::string huge = "9" + std::string(400, '0');
  EXPECT_EQ(ReadNumber(huge, NumberForm::kWhole), HUGE_VAL);
  EXPECT_EQ(ReadNumber("-" + huge + ".5", NumberForm::kDecimal), -HUGE_VAL);
  EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1", NumberForm::kDecimal), 0.0);
  EXPECT_EQ(CheckWhole("count", huge, {1, 10}, "").refusal, "count " + huge + " is outside 1..10");
  // Finite as a double but beyond any float: refused without a conversion.
  const std::string beyondFloat = "1" + std::string(40, '0');
  const Checked<float> gain = CheckDecimal("gain", beyondFloat, -15.0f, 15.0f, "dB");
  EXPECT_FALSE(gain.value);
  EXPECT_TRUE(gain.refusal.ends_with("is outside -15..15 dB")) << gain.refusal;
}

}  // namespace
}  // namespace v7
