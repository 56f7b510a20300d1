// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "files/ParametricEqText.h"
#include "files/ParametricEqTextEnglish.h"

namespace v7 {
namespace {

// Filter type codes as EqBandSettings stores them. Code 0, written literally below, is a band
// turned off.
constexpr int kTen = kTenBandCount;
constexpr int kPk = 1, kLp = 2, kHp = 3, kLs = 4, kHs = 5;

// Takes the values in reading order (type, Hz, dB, Q) and builds the struct in its member order:
// gain, frequency, Q, type.
EqBandSettings Band(int type, int hz, float dB, float q) {
  return {dB, hz, q, type};
}

// One filter line read alone for a ten-band page.
EqBandSettings OnlyFilter(const std::string& line) {
  // An error or a count other than one is recorded as a failure but the function still returns,
  // giving a default band when nothing was read, so one bad case does not stop the loop.
  const EqTextParse parsed = ParseParametricEqText(line, kTen);
  EXPECT_FALSE(parsed.error) << line << ": " << EnglishEqTextError(*parsed.error);
  EXPECT_EQ(parsed.filters.size(), 1u) << line;
  return parsed.filters.empty() ? EqBandSettings{} : parsed.filters[0];
}

// Converts the notes to English so whole messages can be compared.
std::vector<std::string> EnglishNotes(const std::vector<EqTextNote>& notes) {
  std::vector<std::string> texts;
  for (const EqTextNote& note : notes) texts.push_back(EnglishEqTextNote(note));
  return texts;
}

// Ten filters fill the ten bands in order, with LSC and HSC becoming shelves that keep their Q.
// The preamp is not applied and leaves only a note with its line number.
TEST(ParametricEqText, ReadsAPublishedFileWithAPreampAndTenFilters) {
  const std::string text =
      "Preamp: -6.2 dB\n"
      "Filter 1: ON LSC Fc 105 Hz Gain 5.3 dB Q 0.70\n"
      "Filter 2: ON PK Fc 180 Hz Gain -3.1 dB Q 0.61\n"
      "Filter 3: ON PK Fc 1362 Hz Gain 2.4 dB Q 1.38\n"
      "Filter 4: ON PK Fc 2900 Hz Gain -4.7 dB Q 2.15\n"
      "Filter 5: ON PK Fc 4452 Hz Gain 3.9 dB Q 4.02\n"
      "Filter 6: ON PK Fc 6137 Hz Gain -2.2 dB Q 3.14\n"
      "Filter 7: ON PK Fc 7781 Hz Gain 1.8 dB Q 5.50\n"
      "Filter 8: ON PK Fc 9620 Hz Gain -1.5 dB Q 2.77\n"
      "Filter 9: ON PK Fc 12500 Hz Gain 0.9 dB Q 1.00\n"
      "Filter 10: ON HSC Fc 10000 Hz Gain -2.6 dB Q 0.70\n";
  const EqTextParse parsed = ParseParametricEqText(text, kTen);
  ASSERT_FALSE(parsed.error) << EnglishEqTextError(*parsed.error);
  const std::vector<EqBandSettings> expected = {
      Band(kLs, 105, 5.3f, 0.7f),    Band(kPk, 180, -3.1f, 0.61f),  Band(kPk, 1362, 2.4f, 1.38f),
      Band(kPk, 2900, -4.7f, 2.15f), Band(kPk, 4452, 3.9f, 4.02f),  Band(kPk, 6137, -2.2f, 3.14f),
      Band(kPk, 7781, 1.8f, 5.5f),   Band(kPk, 9620, -1.5f, 2.77f), Band(kPk, 12500, 0.9f, 1.0f),
      Band(kHs, 10000, -2.6f, 0.7f)};
  EXPECT_EQ(parsed.filters, expected);
  EXPECT_EQ(
      EnglishNotes(parsed.notes),
      std::vector<std::string>{"line 1: Preamp -6.2 dB ignored (the equaliser has no preamp)"});
}

// Shelves and passes written without a Q get 0.7, and passes get gain 0. 99.6 Hz becomes 100, so
// frequencies are rounded, not truncated. OFF gives type 0 but keeps its values, limited for the
// stated type: the LSC Q of 5 becomes 2. NO and a 6 dB shelf, which are refused when ON, are
// accepted when OFF.
TEST(ParametricEqText, MapsEveryTypeAndGivesShelvesAndPassesWithoutQTheEditorsQ) {
  struct Case {
    std::string line;
    EqBandSettings band;
  };
  const Case cases[] = {
      {"Filter 1: ON PK Fc 1000 Hz Gain 3 dB Q 2", Band(kPk, 1000, 3.0f, 2.0f)},
      {"Filter 1: ON LS Fc 100 Hz Gain 4 dB", Band(kLs, 100, 4.0f, 0.7f)},
      {"Filter 1: ON LSC Fc 100 Hz Gain 4 dB Q 1.2", Band(kLs, 100, 4.0f, 1.2f)},
      {"Filter 1: ON HS Fc 8000 Hz Gain -4 dB", Band(kHs, 8000, -4.0f, 0.7f)},
      {"Filter 1: ON HSC Fc 8000 Hz Gain -4 dB Q 0.5", Band(kHs, 8000, -4.0f, 0.5f)},
      {"Filter 1: ON LP Fc 12000 Hz", Band(kLp, 12000, 0.0f, 0.7f)},
      {"Filter 1: ON LPQ Fc 12000 Hz Q 1.1", Band(kLp, 12000, 0.0f, 1.1f)},
      {"Filter 1: ON HP Fc 40 Hz", Band(kHp, 40, 0.0f, 0.7f)},
      {"Filter 1: ON HPQ Fc 40 Hz Q 0.9", Band(kHp, 40, 0.0f, 0.9f)},
      // The values may come in any order; a frequency is held in whole hertz.
      {"Filter 1: ON PK Q 1.5 Gain -2 dB Fc 99.6 Hz", Band(kPk, 100, -2.0f, 1.5f)},
      // OFF keeps the values it gives, limited as for its type.
      {"Filter 1: OFF PK Fc 500 Hz Gain 6 dB Q 4", Band(0, 500, 6.0f, 4.0f)},
      {"Filter 1: OFF LSC Fc 60 Hz Gain 2 dB Q 5", Band(0, 60, 2.0f, 2.0f)},
      {"Filter 1: OFF NO Fc 60 Hz Q 3", Band(0, 60, 0.0f, 3.0f)},
      {"Filter 1: OFF LS 6dB Fc 60 Hz Gain 2 dB", Band(0, 60, 2.0f, 0.7f)},
  };
  for (const Case& c : cases) EXPECT_EQ(OnlyFilter(c.line), c.band) << c.line;
}

// Every variant must give the same peak. The variants are decimal commas, tabs, CRLF with a preamp
// line, a UTF-8 BOM, lower case, exponents (1e3, -31e-1 and 7.5E-1), no filter number, units
// joined to numbers, and plus signs.
TEST(ParametricEqText, ReadsCommasTabsCrlfBomLowerCaseAndExponents) {
  struct Case {
    std::string text;
    EqBandSettings band;
  };
  const EqBandSettings peak = Band(kPk, 1000, -3.1f, 0.75f);
  const Case cases[] = {
      {"Filter 1: ON PK Fc 1000 Hz Gain -3,1 dB Q 0,75", peak},
      {"Filter\t1:\tON\tPK\tFc\t1000\tHz\tGain\t-3.1\tdB\tQ\t0.75", peak},
      {"Preamp: -1 dB\r\nFilter 1: ON PK Fc 1000 Hz Gain -3.1 dB Q 0.75\r\n", peak},
      {"\xEF\xBB\xBF"
       "Filter 1: ON PK Fc 1000 Hz Gain -3.1 dB Q 0.75\n",
       peak},
      {"filter 1: on pk fc 1000 hz gain -3.1 db q 0.75", peak},
      {"Filter 1: ON PK Fc 1e3 Hz Gain -31e-1 dB Q 7.5E-1", peak},
      {"Filter: ON PK Fc 1000Hz Gain -3.1dB Q 0.75", peak},
      {"Filter 7: ON PK Fc +1000 Hz Gain -3.1 dB Q +0.75", peak},
  };
  for (const Case& c : cases) EXPECT_EQ(OnlyFilter(c.text), c.band) << c.text;
}

TEST(ParametricEqText, ReportsEveryLimitApplied) {
  struct Case {
    std::string line;
    EqBandSettings band;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"Filter 1: ON PK Fc 1000 Hz Gain 18 dB Q 1",
       Band(kPk, 1000, 15.0f, 1.0f),
       {"Filter 1: gain +18.0 dB limited to +15.0 dB"}},
      {"Filter 1: ON PK Fc 25000 Hz Gain -20 dB Q 45",
       Band(kPk, 20000, -15.0f, 30.0f),
       {"Filter 1: frequency 25000 Hz limited to 20000 Hz",
        "Filter 1: gain -20.0 dB limited to -15.0 dB", "Filter 1: Q 45 limited to 30"}},
      {"Filter 1: ON LSC Fc 10.5 Hz Gain 3 dB Q 0.05",
       Band(kLs, 20, 3.0f, 0.1f),
       {"Filter 1: frequency 10.5 Hz limited to 20 Hz", "Filter 1: Q 0.05 limited to 0.1"}},
      {"Filter 1: ON HSC Fc 9000 Hz Gain 3 dB Q 4",
       Band(kHs, 9000, 3.0f, 2.0f),
       {"Filter 1: Q 4 limited to 2"}},
      {"Filter 1: ON LP Fc 9000 Hz Gain 3 dB",
       Band(kLp, 9000, 0.0f, 0.7f),
       {"Filter 1: gain +3.0 dB limited to +0.0 dB"}},
      // Just beyond a limit reads as beyond it.
      {"Filter 1: ON PK Fc 19.99 Hz Gain 15.04 dB Q 0.0996",
       Band(kPk, 20, 15.0f, 0.1f),
       {"Filter 1: frequency 19.99 Hz limited to 20 Hz",
        "Filter 1: gain +15.04 dB limited to +15.0 dB", "Filter 1: Q 0.0996 limited to 0.1"}},
      {"Filter 1: OFF PK Fc 0 Hz Gain 0 dB Q 0",
       Band(0, 20, 0.0f, 0.1f),
       {"Filter 1: frequency 0 Hz limited to 20 Hz", "Filter 1: Q 0 limited to 0.1"}},
  };
  // Each case is parsed for a one-band page. The limits are 20 to 20000 Hz, ±15 dB and Q from 0.1
  // to 30 for PK, with Q up to 2 for HSC and gain 0 for LP. Each limit gives its own note, in the
  // order frequency, gain, Q. 19.99 Hz is noted even though it rounds to 20, so the check uses the
  // value as read.
  for (const Case& c : cases) {
    const EqTextParse parsed = ParseParametricEqText(c.line, 1);
    ASSERT_FALSE(parsed.error) << c.line;
    EXPECT_EQ(parsed.filters, std::vector<EqBandSettings>{c.band}) << c.line;
    EXPECT_EQ(EnglishNotes(parsed.notes), c.notes) << c.line;
  }
  // The filter named is the band it goes to, whatever number the text gives it.
  const EqTextParse second = ParseParametricEqText(
      "Filter 9: ON PK Fc 100 Hz Gain 0 dB Q 1\n"
      "Filter 9: ON PK Fc 100 Hz Gain 16 dB Q 1\n",
      2);
  ASSERT_FALSE(second.error);
  EXPECT_EQ(EnglishNotes(second.notes),
            std::vector<std::string>{"Filter 2: gain +16.0 dB limited to +15.0 dB"});
}

// Comments and Channel lines are noted with their line numbers, while the blank second line gives
// no note. A single filter on a seven-band page adds one note for bands 2 to 7, which are set OFF.
// "-3dB" is noted as -3.0 dB.
TEST(ParametricEqText, NotesIgnoredLinesAndBandsTheTextDoesNotReach) {
  const EqTextParse parsed = ParseParametricEqText(
      "# made by hand\n\nChannel: L R\nPreamp: -3dB\nFilter 1: ON PK Fc 1000 Hz Gain 1 dB Q 1\n",
      kSevenBandCount);
  ASSERT_FALSE(parsed.error);
  EXPECT_EQ(EnglishNotes(parsed.notes),
            (std::vector<std::string>{"line 1: comment ignored", "line 3: Channel line ignored",
                                      "line 4: Preamp -3.0 dB ignored (the equaliser has no "
                                      "preamp)",
                                      "bands 2 to 7 are not in the text: set to OFF"}));
}

TEST(ParametricEqText, RefusesWhatItCannotReadWithTheLineAndTheReason) {
  struct Case {
    std::string text;
    EqTextProblem problem;
    int line;
    std::string english;
  };
  const std::string good = "Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\n";
  const Case cases[] = {
      {good + "Filter 2: ON NO Fc 100 Hz Q 3\n", EqTextProblem::kUnsupportedType, 2,
       "line 2: NO filters are not supported by the machine (PK, LS, LSC, HS, HSC, LP, LPQ, HP "
       "and HPQ are)"},
      {"Preamp: 0 dB\nFilter 1: ON AP Fc 100 Hz Q 1", EqTextProblem::kUnsupportedType, 2, ""},
      {good + good + "Filter 3: ON BP Fc 100 Hz Q 1", EqTextProblem::kUnsupportedType, 3, ""},
      {"Filter 1: ON LS 6dB Fc 100 Hz Gain 3 dB", EqTextProblem::kShelfSlope, 1,
       "line 1: LS with a slope of 6 dB per octave is not supported by the machine (give the "
       "shelf a Q instead)"},
      {"Filter 1: ON HS 12 dB Fc 100 Hz Gain 3 dB", EqTextProblem::kShelfSlope, 1, ""},
      {"Filter 1: ON PK Fc 100 Hz Gain 1 dB BW Oct 1", EqTextProblem::kBandwidth, 1, ""},
      {"Filter 1: ON XX Fc 100 Hz", EqTextProblem::kUnknownType, 1,
       "line 1: unknown filter type 'XX'"},
      {"Filter 1: MAYBE PK Fc 100 Hz", EqTextProblem::kNoOnOff, 1, ""},
      {"Filter 1: ON PK Fc 100 Hz Gain 1 dB", EqTextProblem::kMissingValue, 1,
       "line 1: Q value missing"},
      {"Filter 1: ON LSC Fc 100 Hz Q 1", EqTextProblem::kMissingValue, 1, ""},
      {"Filter 1: ON HP Gain 0 dB", EqTextProblem::kMissingValue, 1, "line 1: Fc value missing"},
      {"Filter 1: ON PK Fc 100 Hz Fc 200 Hz Gain 1 dB Q 1", EqTextProblem::kRepeatedValue, 1, ""},
      {"Filter 1: ON PK Fc 1O0 Hz Gain 1 dB Q 1", EqTextProblem::kBadNumber, 1,
       "line 1: not a number: '1O0'"},
      {"Filter 1: ON PK Fc nan Hz Gain 1 dB Q 1", EqTextProblem::kBadNumber, 1, ""},
      {"Filter 1: ON PK Fc 100 Hz Gain inf dB Q 1", EqTextProblem::kBadNumber, 1, ""},
      {"Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1 please", EqTextProblem::kUnexpectedWord, 1, ""},
      {good + "GraphicEQ: 20 0; 40 1", EqTextProblem::kNotAFilterLine, 2, ""},
      {"Filter one: ON PK Fc 100 Hz Gain 1 dB Q 1", EqTextProblem::kNotAFilterLine, 1, ""},
      {"Preamp: loud", EqTextProblem::kBadNumber, 1, ""},
      {"\x7F"
       "ELF\x02\x01\x01\x00\x00\x00",
       EqTextProblem::kNotAFilterLine, 1,
       "line 1: not a Preamp, Channel or Filter line (starts with '?ELF??"
       "?')"},
      {"", EqTextProblem::kNoFilters, 0, "the text holds no filter line; nothing changed"},
      {"Preamp: -3 dB\n# nothing else\n", EqTextProblem::kNoFilters, 0, ""},
  };
  // Any refusal gives the problem and a line number, which is 0 when the problem concerns the
  // whole text, and no filters, even when earlier lines were good. Cases with an empty english
  // entry do not check the message.
  for (const Case& c : cases) {
    const EqTextParse parsed = ParseParametricEqText(c.text, kTen);
    ASSERT_TRUE(parsed.error) << c.text;
    EXPECT_EQ(parsed.error->problem, c.problem) << c.text;
    EXPECT_EQ(parsed.error->line, c.line) << c.text;
    EXPECT_TRUE(parsed.filters.empty());
    if (!c.english.empty()) {
      EXPECT_EQ(EnglishEqTextError(*parsed.error), c.english);
    }
  }
}

// The quoted word is cut before the three-byte sequence rather than inside it, and "..." is added
// after the 23 letters.
TEST(ParametricEqText, QuotesLongWordsShortWithoutSplittingACharacter) {
  // 23 letters, then a three-byte character that would straddle the cut.
  const std::string word = std::string(23, 'x') + "\xE2\x82\xAC" + "yyy";
  const EqTextParse parsed = ParseParametricEqText("Filter 1: ON " + word, kTen);
  ASSERT_TRUE(parsed.error);
  EXPECT_EQ(EnglishEqTextError(*parsed.error),
            "line 1: unknown filter type '" + std::string(23, 'x') + "...'");
}

// Whatever bytes arrive, the reader answers: either an error, or filters the band editor
// could have made.
TEST(ParametricEqText, AnyBytesGiveAnErrorOrBandsInsideTheLimits) {
  const std::string pieces[] = {"Filter", " 1",     ":",       " ON",   " OFF",         " PK",
                                " LSC",   " HP",    " Fc",     " Gain", " Q",           " 1e3",
                                " -3,5",  " 99999", " dB",     " Hz",   "\n",           "\r\n",
                                "\t",     "#",      "Preamp:", " nan",  "\xEF\xBB\xBF", "\0"};
  // A fixed seed makes every run build the same 20000 texts, each of 0 to 40 pieces.
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 40)(random);
    for (int i = 0; i < length; ++i) text += pieces[pick(random)];
    const EqTextParse parsed = ParseParametricEqText(text, kSevenBandCount);
    // A refused text must carry no filters.
    if (parsed.error) {
      EXPECT_TRUE(parsed.filters.empty());
      continue;
    }
    // An accepted text gives at most seven bands, each inside the limits. An OFF band has its Q
    // checked against the PK maximum.
    ASSERT_LE(parsed.filters.size(), static_cast<size_t>(kSevenBandCount)) << text;
    for (const EqBandSettings& band : parsed.filters) {
      const FilterType type = FilterTypeFromCode(band.type);
      EXPECT_GE(band.freqHz, 20) << text;
      EXPECT_LE(band.freqHz, 20000) << text;
      EXPECT_LE(std::fabs(band.gainDb), kEqMaxGainDb) << text;
      EXPECT_GE(band.q, kEqMinQ) << text;
      EXPECT_LE(band.q, MaxEqQ(type == FilterType::Off ? FilterType::Peq : type)) << text;
    }
  }
}

// Eight filter lines on a seven-band page are refused as a whole, while the same text fits the
// ten-band page.
TEST(ParametricEqText, RefusesMoreFiltersThanThePageHasBands) {
  std::string text;
  for (int i = 1; i <= 8; ++i)
    text += "Filter " + std::to_string(i) + ": ON PK Fc 100 Hz Gain 1 dB Q 1\n";
  const EqTextParse parsed = ParseParametricEqText(text, kSevenBandCount);
  ASSERT_TRUE(parsed.error);
  EXPECT_EQ(parsed.error->problem, EqTextProblem::kTooManyFilters);
  EXPECT_EQ(EnglishEqTextError(*parsed.error),
            "the text has 8 filters, but the equaliser has only 7 bands; nothing changed");
  EXPECT_FALSE(ParseParametricEqText(text, kTen).error);
}

// --- applied to an EQ area ---

EqArea AreaWithStartupBands() {
  ParameterImage image;
  image.FillStartupBands();
  return image.eqArea;
}

// Band 1 becomes HPQ and band 2 an OFF band with its values kept. Every later band turns off,
// keeps its frequency and Q, and gets gain 0. Writing the old main bands back must restore current
// exactly, which shows no other page changed.
TEST(ParametricEqText, AnImportReplacesThePageAndTurnsOffTheBandsItDoesNotReach) {
  const EqArea current = AreaWithStartupBands();
  const EqTextImport import = ImportParametricEqText(
      current, kPageMain,
      "Filter 1: ON HPQ Fc 35 Hz Q 0.8\nFilter 2: OFF PK Fc 300 Hz Gain 2 dB Q 3\n");
  ASSERT_FALSE(import.error);
  const std::vector<EqBandSettings> before = BandsOfPage(current, kPageMain);
  const std::vector<EqBandSettings> after = BandsOfPage(import.wanted, kPageMain);
  EXPECT_EQ(after[0], Band(kHp, 35, 0.0f, 0.8f));
  EXPECT_EQ(after[1], Band(0, 300, 2.0f, 3.0f));
  for (size_t band = 2; band < after.size(); ++band)
    EXPECT_EQ(after[band], Band(0, before[band].freqHz, 0.0f, before[band].q)) << band;
  // Every other page is untouched.
  EqArea otherPages = import.wanted;
  PutBandsOfPage(otherPages, kPageMain, before);
  EXPECT_EQ(otherPages, current);
}

// The three texts fail in different ways: a stray line after a good filter, raw bytes, and an
// unsupported type that is ON. In each case wanted must equal current.
TEST(ParametricEqText, ARefusedImportChangesNothing) {
  const EqArea current = AreaWithStartupBands();
  for (const std::string& text :
       std::vector<std::string>{"Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\nrandom words\n",
                                std::string("\0\xff\xfe", 3), "Filter 1: ON NO Fc 100 Hz Q 1"}) {
    const EqTextImport import = ImportParametricEqText(current, kPageMusic, text);
    EXPECT_TRUE(import.error);
    EXPECT_EQ(import.wanted, current);
  }
}

// One line per band, numbered from 1. Shelves are written as LSC and HSC; passes as LPQ and HPQ
// with a Q and no gain; an OFF band as OFF PK with its gain and Q. Q gets two decimals, or three
// when needed (0.707 against 0.70), and gain gets one.
TEST(ParametricEqText, WritesThePageInTheSameFormat) {
  const std::vector<EqBandSettings> bands = {
      Band(kPk, 1000, -3.1f, 0.707f), Band(kLs, 105, 5.0f, 0.7f), Band(kHs, 9000, -2.5f, 1.0f),
      Band(kLp, 15000, 0.0f, 0.7f),   Band(kHp, 30, 0.0f, 1.25f), Band(0, 62, 0.0f, 1.414f)};
  EXPECT_EQ(WriteParametricEqText(bands),
            "Filter 1: ON PK Fc 1000 Hz Gain -3.1 dB Q 0.707\n"
            "Filter 2: ON LSC Fc 105 Hz Gain 5.0 dB Q 0.70\n"
            "Filter 3: ON HSC Fc 9000 Hz Gain -2.5 dB Q 1.00\n"
            "Filter 4: ON LPQ Fc 15000 Hz Q 0.70\n"
            "Filter 5: ON HPQ Fc 30 Hz Q 1.25\n"
            "Filter 6: OFF PK Fc 62 Hz Gain 0.0 dB Q 1.414\n");
}

// Bands the editors could have made: every type, the limits' own values included.
EqBandSettings RandomBand(std::mt19937& random) {
  const int type = std::uniform_int_distribution<int>(0, kFilterTypeCount - 1)(random);
  const FilterType filter = FilterTypeFromCode(type);
  const int hz = std::uniform_int_distribution<int>(20, 20000)(random);
  // A gain code of 0 to 300 gives -15.0 to +15.0 dB in 0.1 dB steps, so code 53 gives -9.7. A Q
  // code counts thousandths from 0.1 up to the type's maximum, truncated to a whole code.
  const int gainCode = std::uniform_int_distribution<int>(0, 300)(random);
  const int maxQCode =
      static_cast<int>(MaxEqQ(filter == FilterType::Off ? FilterType::Peq : filter) * 1000.0f);
  const int qCode = std::uniform_int_distribution<int>(100, maxQCode)(random);
  EqBandSettings band{static_cast<float>(gainCode / 10.0 - 15.0), hz,
                      static_cast<float>(qCode / 1000.0), type};
  // Types without a gain always hold 0 dB, the value an import of their line gives.
  if (!HasGain(filter)) band.gainDb = 0.0f;
  return band;
}

TEST(ParametricEqText, ExportThenImportLeavesEveryBandAsItWas) {
  // A fixed seed makes failures repeat. Each export followed by an import must leave the area
  // unchanged and produce no notes. Because an import turns off bands it does not reach, an exact
  // match shows every band of the page was written out.
  std::mt19937 random(20261211);
  for (int round = 0; round < 300; ++round) {
    ParameterImage image;
    for (int page = 0; page < kPageCount; ++page)
      for (int band = 0; band < ParameterImage::BandCountOfPage(page); ++band)
        image.PutEqBand(page, band, RandomBand(random));
    for (int page = 0; page < kPageCount; ++page) {
      const std::string text = ExportParametricEqText(image.eqArea, page);
      const EqTextImport import = ImportParametricEqText(image.eqArea, page, text);
      ASSERT_FALSE(import.error) << text;
      EXPECT_TRUE(import.notes.empty()) << text;
      ASSERT_EQ(import.wanted, image.eqArea) << text;
    }
  }
}

// Every stored Q code from 100 to 30000 and every gain code from 0 to 300 must survive being
// written as text and read back, so the printed digits are always enough to recover the stored
// code.
TEST(ParametricEqText, EveryStoredQAndGainSurvivesTheText) {
  for (int qCode = 100; qCode <= 30000; ++qCode) {
    const EqBandSettings band{0.0f, 1000, static_cast<float>(qCode / 1000.0), kPk};
    const EqBandSettings read = OnlyFilter(WriteParametricEqText(std::span(&band, 1)));
    ASSERT_EQ(EqQCode(read.q), qCode);
  }
  for (int gainCode = 0; gainCode <= 300; ++gainCode) {
    const EqBandSettings band{static_cast<float>(gainCode / 10.0 - 15.0), 1000, 1.0f, kPk};
    const EqBandSettings read = OnlyFilter(WriteParametricEqText(std::span(&band, 1)));
    ASSERT_EQ(EqGainCode(read.gainDb), gainCode);
  }
}

}  // namespace
}  // namespace v7
