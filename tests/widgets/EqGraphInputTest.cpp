// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "widgets/EqGraphTestSupport.h"

namespace v7::test {
namespace {

// 554 x 338 gives a 512 x 300 plot: one pixel per grid point and 10 pixels per dB.
constexpr int kWidth = 554;
// 554 - 512 leaves 42 px of horizontal margin and 338 - 300 leaves 38 px vertically around the
// plot.
constexpr int kHeight = 338;

class EqGraphInputTest : public ::testing::Test {
 protected:
  // notices_ is built from panel_, which works only because panel_ is declared first. The first
  // PaintPanel places the markers that AtMarker reads.
  EqGraphInputTest() : notices_(panel_) {
    panel_.resize(kWidth, kHeight);
    PaintPanel(panel_);
  }

  // Drag band `band` by (dx, dy) pixels with the left button, one move per step.
  void LeftDrag(int band, QPoint to, int steps = 1) {
    const QPoint from = AtMarker(panel_, band);
    QTest::mousePress(&panel_, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= steps; ++i) {
      // Each step moves to from + (to - from) * i / steps, with Qt rounding the division. Three
      // steps of (20, -30) go to (7, -10), (13, -20), then (20, -30), so the last move always
      // lands on the target.
      QTest::mouseMove(&panel_, from + (to - from) * i / steps);
    }
    QTest::mouseRelease(&panel_, Qt::LeftButton, Qt::NoModifier, to);
  }

  // Press and release at one point with no move between, which lets the panel treat it as a click
  // that may open the type menu.
  void RightClick(QPoint at) {
    QTest::mousePress(&panel_, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(&panel_, Qt::RightButton, Qt::NoModifier, at);
  }

  void SelectWithClick(int band) {
    QTest::mouseClick(&panel_, Qt::LeftButton, Qt::NoModifier, AtMarker(panel_, band));
    // Cleared so the selecting click's own notices do not count toward what the test checks.
    notices_.Clear();
  }

  // Returns the panel's band by reference, so tests can write fields directly without going
  // through the panel's setters.
  EqGraphBand& B(int i) { return panel_.Band(i); }

  ScriptedMenuPanel panel_;
  NoticeRecorder notices_;
};

// A separate bare EqGraph checks the state straight after construction, untouched by the fixture's
// painting.
TEST_F(EqGraphInputTest, ConstructionLoadsTheTenBandPreset) {
  EqGraph fresh;
  EXPECT_EQ(fresh.BandCount(), 10);
  EXPECT_EQ(fresh.SelectedBand(), -1);
  EXPECT_EQ(fresh.HoveredBand(), -1);
  EXPECT_EQ(fresh.Identity(), 0);
  EXPECT_EQ(fresh.Language(), Language::Chinese);
  EXPECT_FALSE(fresh.Bypass());
  const std::array<float, 10> presets{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 12000};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(fresh.Band(i).frequency, presets[i]);
    EXPECT_EQ(fresh.Band(i).q, 1.41f);
    EXPECT_EQ(fresh.Band(i).index, i);
  }
  // Index 20 lies beyond the ten active bands yet is still readable and holds the default band
  // settings.
  const EqGraphBand& spare = fresh.Band(20);
  EXPECT_EQ(spare.type, FilterType::Peq);
  EXPECT_EQ(spare.frequency, 100.0f);
  EXPECT_EQ(spare.q, 1.0f);
  EXPECT_EQ(spare.frequencyMin, 20.0f);
  EXPECT_EQ(spare.frequencyMax, 12000.0f);
  EXPECT_EQ(spare.gainMin, -15.0f);
  EXPECT_EQ(spare.gainMax, 15.0f);
  // Band 5 has zero gain, so its curve sits at 0 dB.
  EXPECT_NEAR(fresh.Band(5).curve[301], 0.0f, 1e-4);
}

TEST_F(EqGraphInputTest, BandCountAppliesPresetsOnlyForKnownCounts) {
  struct Case {
    int count;
    float first;
    float last;
  };
  // Counts 7, 15 and 32 each load their own preset frequencies, checked at the first and last
  // band.
  for (const Case& c : {Case{7, 31, 2000}, Case{15, 25, 16000}, Case{32, 20, 20000}}) {
    panel_.SetBandCount(c.count);
    EXPECT_EQ(panel_.BandCount(), c.count);
    EXPECT_EQ(B(0).frequency, c.first);
    EXPECT_EQ(B(c.count - 1).frequency, c.last);
  }
  B(2).frequency = 777;
  B(2).type = FilterType::Ls;
  panel_.SetBandGain(2, -4);
  // A count of 5 has no preset. Band 2 keeps its frequency and type, but its gain is reset to 0.
  panel_.SetBandCount(5);
  EXPECT_EQ(B(2).frequency, 777.0f);
  EXPECT_EQ(B(2).type, FilterType::Ls);
  EXPECT_EQ(B(2).gain, 0.0f);
  // Counts are clamped to the range 1 through 32.
  panel_.SetBandCount(0);
  EXPECT_EQ(panel_.BandCount(), 1);
  panel_.SetBandCount(99);
  EXPECT_EQ(panel_.BandCount(), 32);
  // None of these setter calls produced a band notice.
  EXPECT_TRUE(notices_.bands.empty());
}

TEST_F(EqGraphInputTest, TypeGainAndQSettersApplyTheirRules) {
  panel_.SetBandGain(3, 6);
  // Switching to a low shelf zeroes the gain and sets Q to 0.7. Switching back to PEQ gives Q 1.41
  // but keeps the gain set in between.
  panel_.SetBandType(3, FilterType::Ls);
  EXPECT_EQ(B(3).gain, 0.0f);
  EXPECT_EQ(B(3).q, 0.7f);
  panel_.SetBandGain(3, -3);
  panel_.SetBandType(3, FilterType::Peq);
  EXPECT_EQ(B(3).gain, -3.0f);
  EXPECT_EQ(B(3).q, 1.41f);

  panel_.SetBandGain(3, 40);
  EXPECT_EQ(B(3).gain, 15.0f);
  // A near-zero Q is replaced by 1.41. In contrast, 0.01 is raised to the 0.1 floor, 55 is cut to
  // 30, and NaN leaves the previous 0.1 untouched.
  panel_.SetBandQ(3, 1e-8f);
  EXPECT_EQ(B(3).q, 1.41f);
  panel_.SetBandQ(3, 55);
  EXPECT_EQ(B(3).q, 30.0f);
  panel_.SetBandQ(3, 0.01f);
  EXPECT_EQ(B(3).q, 0.1f);
  panel_.SetBandQ(3, std::nanf(""));
  EXPECT_EQ(B(3).q, 0.1f);

  panel_.SetBandType(4, FilterType::Hp);
  // A high pass ignores any gain and caps Q at 2.
  panel_.SetBandGain(4, 9);
  EXPECT_EQ(B(4).gain, 0.0f);
  panel_.SetBandQ(4, 5);
  EXPECT_EQ(B(4).q, 2.0f);
  EXPECT_TRUE(notices_.bands.empty());
}

TEST_F(EqGraphInputTest, ResetViewRestoresGainRanges) {
  B(1).gainMin = -3;
  B(1).gainMax = 3;
  panel_.ResetView();
  EXPECT_EQ(B(1).gainMin, -15.0f);
  EXPECT_EQ(B(1).gainMax, 15.0f);
}

TEST_F(EqGraphInputTest, LeftPressPicksTheLowestBandWithinTenPixels) {
  // Band 6, moved 2% above band 5, lands within ten pixels of it. RecomputeBand and a repaint are
  // needed before AtMarker sees the new position.
  B(6).frequency = B(5).frequency * 1.02f;  // a few pixels right of band 5
  panel_.RecomputeBand(6);
  PaintPanel(panel_);
  ASSERT_LT(B(6).markerX - B(5).markerX, 10);
  // Pressing on band 6 selects band 5, because among bands in range the lowest index wins. The
  // notice carries a pointer to that band's record.
  QTest::mousePress(&panel_, Qt::LeftButton, Qt::NoModifier, AtMarker(panel_, 6));
  EXPECT_EQ(panel_.SelectedBand(), 5);
  ASSERT_EQ(notices_.bands.size(), 1u);
  EXPECT_EQ(notices_.bands[0].index, 5);
  EXPECT_EQ(notices_.bands[0].record, &B(5));
  QTest::mouseRelease(&panel_, Qt::LeftButton, Qt::NoModifier, AtMarker(panel_, 6));

  // Exactly ten pixels right of band 0 is outside the zone, which must be strictly less than ten
  // pixels.
  QTest::mousePress(&panel_, Qt::LeftButton, Qt::NoModifier, AtMarker(panel_, 0, 10, 0));
  EXPECT_EQ(panel_.SelectedBand(), -1) << "ten pixels away is a miss";
}

// The pointer is compared with the markers 16 px below the top, the plot 18 px: the ten-pixel
// pick zone reaches 11 px above a marker but only 7 px below it.
TEST_F(EqGraphInputTest, PickZoneSitsTwoPixelsAboveTheMarker) {
  const EqGraphGeometry g(kWidth, kHeight);
  const QPoint marker(g.Left() + B(4).markerX, g.Top() + B(4).markerY);
  struct Case {
    int dy;
    int selected;
  };
  // A click outside the zone clears the previous selection, so each case's result does not depend
  // on the one before.
  for (const Case& c : {Case{-11, 4}, Case{-12, -1}, Case{7, 4}, Case{8, -1}}) {
    QTest::mouseClick(&panel_, Qt::LeftButton, Qt::NoModifier, marker + QPoint(0, c.dy));
    EXPECT_EQ(panel_.SelectedBand(), c.selected) << c.dy;
  }
}

TEST_F(EqGraphInputTest, BackgroundClickClearsSelectionAndNotifiesOnRelease) {
  // The selection is dropped on press, but the background notice waits for the release, and no
  // band notice is sent.
  SelectWithClick(2);
  const QPoint empty = AtMarker(panel_, 2, 0, 80);
  QTest::mousePress(&panel_, Qt::LeftButton, Qt::NoModifier, empty);
  EXPECT_EQ(panel_.SelectedBand(), -1);
  EXPECT_EQ(notices_.backgroundClicks, 0);
  QTest::mouseRelease(&panel_, Qt::LeftButton, Qt::NoModifier, empty);
  EXPECT_EQ(notices_.backgroundClicks, 1);
  EXPECT_TRUE(notices_.bands.empty());
}

TEST_F(EqGraphInputTest, DragNotifiesOnPressEveryMoveAndRelease) {
  LeftDrag(5, AtMarker(panel_, 5, 20, -30), 3);
  // Three moves give five notices: the press, three moves and the release.
  ASSERT_EQ(notices_.bands.size(), 5u);
  for (const BandNotice& n : notices_.bands) {
    EXPECT_EQ(n.index, 5);
  }
  EXPECT_EQ(notices_.backgroundClicks, 0);
  EXPECT_EQ(panel_.SelectedBand(), 5) << "the selection survives the release";
  // 30 px up at 10 px per dB makes 3 dB.
  EXPECT_FLOAT_EQ(B(5).gain, 3.0f);
  EXPECT_EQ(B(5).frequency, std::round(B(5).frequency));
}

TEST_F(EqGraphInputTest, DragRoundsGainToTenthsAndFrequencyToWholeHertz) {
  const QPoint start = AtMarker(panel_, 4);
  // The press lands 3, 2 px off the marker. The band still moves by the pointer's travel, not to
  // the pointer.
  QTest::mousePress(&panel_, Qt::LeftButton, Qt::NoModifier, start + QPoint(3, 2));
  QTest::mouseMove(&panel_, start + QPoint(3 + 7, 2 - 13));
  // The horizontal axis is logarithmic, with 10 Hz at x = 0 and 3.4 decades across 512 px. The
  // marker's x plus 7 px maps to this frequency, rounded to whole hertz.
  const double expectedHz = std::round(10.0 * std::pow(10.0, 3.4 * (B(4).markerX + 7) / 512.0));
  EXPECT_EQ(B(4).frequency, static_cast<float>(expectedHz));
  // 13 px up at 10 px per dB gives 1.3 dB.
  EXPECT_FLOAT_EQ(B(4).gain, 1.3f);
  EXPECT_EQ(notices_.bands.back().gain, B(4).gain);
  QTest::mouseRelease(&panel_, Qt::LeftButton, Qt::NoModifier, start);
}

TEST_F(EqGraphInputTest, DragStopsAtTheBandRanges) {
  struct Case {
    QPoint offset;
    float frequency;  // 0: not checked
    float gain;       // NAN: not checked
  };
  // Far left and far right stop at the band's 20 Hz and 12000 Hz limits, and far up stops at 15
  // dB.
  const std::array<Case, 3> cases{{{QPoint(-600, 0), 20.0f, NAN},
                                   {QPoint(600, 0), 12000.0f, NAN},
                                   {QPoint(0, -500), 0.0f, 15.0f}}};
  for (const Case& c : cases) {
    // Repainted each round because the previous drag moved the marker that AtMarker starts from.
    PaintPanel(panel_);
    LeftDrag(5, AtMarker(panel_, 5) + c.offset);
    if (c.frequency != 0.0f) {
      EXPECT_EQ(B(5).frequency, c.frequency);
    }
    if (!std::isnan(c.gain)) {
      EXPECT_EQ(B(5).gain, c.gain);
    }
  }
}

TEST_F(EqGraphInputTest, DraggingAPassBandKeepsItsGainAtZero) {
  panel_.SetBandType(1, FilterType::Lp);
  PaintPanel(panel_);
  // A low pass dragged up and right moves in frequency only, and its gain stays at 0.
  LeftDrag(1, AtMarker(panel_, 1, 30, -60));
  EXPECT_EQ(B(1).gain, 0.0f);
  EXPECT_GT(B(1).frequency, 62.0f);
}

TEST_F(EqGraphInputTest, RightDragChangesQWithinItsLimitsAndOffersNoMenu) {
  const QPoint at = AtMarker(panel_, 3);
  QTest::mousePress(&panel_, Qt::RightButton, Qt::NoModifier, at);
  EXPECT_EQ(panel_.SelectedBand(), 3);
  // 24 px to the right adds 2.0 to Q, a twelfth per pixel.
  QTest::mouseMove(&panel_, at + QPoint(24, 0));
  EXPECT_FLOAT_EQ(B(3).q, 1.41f + 2.0f);
  QTest::mouseMove(&panel_, at + QPoint(500, 0));
  EXPECT_EQ(B(3).q, 30.0f);
  QTest::mouseRelease(&panel_, Qt::RightButton, Qt::NoModifier, at + QPoint(500, 0));
  // A right press followed by moves is a Q drag, so no menu opens on release.
  EXPECT_EQ(panel_.menuCalls, 0);
  EXPECT_EQ(notices_.bands.size(), 4u);  // press, two moves, release

  panel_.SetBandType(6, FilterType::Hs);
  PaintPanel(panel_);
  const QPoint hs = AtMarker(panel_, 6);
  QTest::mousePress(&panel_, Qt::RightButton, Qt::NoModifier, hs);
  QTest::mouseMove(&panel_, hs + QPoint(40, 0));
  // A high shelf's Q is capped at 2 and floored at 0.1 while dragging.
  EXPECT_FLOAT_EQ(B(6).q, 1.2f);
  QTest::mouseMove(&panel_, hs + QPoint(400, 0));
  EXPECT_EQ(B(6).q, 2.0f);
  QTest::mouseMove(&panel_, hs + QPoint(-600, 0));
  EXPECT_FLOAT_EQ(B(6).q, 0.1f);
  QTest::mouseRelease(&panel_, Qt::RightButton, Qt::NoModifier, hs);
}

TEST_F(EqGraphInputTest, RightClickOffersTheTypeMenuInTheCurrentLanguage) {
  panel_.SetBandGain(2, 6);
  panel_.menuAnswer = FilterType::Ls;
  RightClick(AtMarker(panel_, 2));
  ASSERT_EQ(panel_.menuCalls, 1);
  // With no language set, the menu uses Chinese labels, the language a fresh graph starts with.
  EXPECT_EQ(panel_.menuLabels,
            QStringList({"参量(PEQ)", "低通(LP)", "高通(HP)", "低架(LS)", "高架(HS)"}));
  EXPECT_EQ(B(2).type, FilterType::Ls);
  // Choosing a low shelf applies the same rule as SetBandType: gain 0 and Q 0.7.
  EXPECT_EQ(B(2).gain, 0.0f);
  EXPECT_EQ(B(2).q, 0.7f);
  ASSERT_EQ(notices_.bands.size(), 3u);  // press, release, menu choice
  EXPECT_EQ(notices_.bands.back().type, FilterType::Ls);

  panel_.SetLanguage(Language::English);
  // Dismissing the menu leaves the type unchanged and adds no third notice.
  panel_.menuAnswer = std::nullopt;  // dismissed
  notices_.Clear();
  RightClick(AtMarker(panel_, 2));
  EXPECT_EQ(panel_.menuLabels, QStringList({"PEQ", "LP", "HP", "LS", "HS"}));
  EXPECT_EQ(B(2).type, FilterType::Ls);
  EXPECT_EQ(notices_.bands.size(), 2u);

  // An answer outside the menu's five types is ignored, just like a dismissal.
  panel_.menuAnswer = FilterType::Off;  // not one of the menu's types
  notices_.Clear();
  RightClick(AtMarker(panel_, 2));
  EXPECT_EQ(B(2).type, FilterType::Ls);
  EXPECT_EQ(notices_.bands.size(), 2u);
}

TEST_F(EqGraphInputTest, RightClickOnEmptyAreaShowsNoMenu) {
  // 90 px below band 2 is empty space. A right click there selects nothing and opens no menu, and
  // unlike a left click it does not count as a background click.
  RightClick(AtMarker(panel_, 2, 0, 90));
  EXPECT_EQ(panel_.SelectedBand(), -1);
  EXPECT_EQ(panel_.menuCalls, 0);
  EXPECT_TRUE(notices_.bands.empty());
  EXPECT_EQ(notices_.backgroundClicks, 0);
}

TEST_F(EqGraphInputTest, OffBandCanOnlyBePickedWithTheRightButton) {
  const QPoint at = AtMarker(panel_, 7);
  B(7).type = FilterType::Off;
  B(7).frequency = 150;  // moves, but an off band is not painted so its marker stays
  PaintPanel(panel_);
  EXPECT_EQ(AtMarker(panel_, 7), at);
  Hover(panel_, at);
  EXPECT_EQ(panel_.HoveredBand(), -1);
  // A left click on an off band counts as a background click. The right click below does select
  // it, and the menu turns it back on.
  QTest::mouseClick(&panel_, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(panel_.SelectedBand(), -1);
  EXPECT_EQ(notices_.backgroundClicks, 1);
  panel_.menuAnswer = FilterType::Peq;
  RightClick(at);
  EXPECT_EQ(panel_.SelectedBand(), 7);
  EXPECT_EQ(B(7).type, FilterType::Peq);
}

TEST_F(EqGraphInputTest, HoverShowsTheHighestBandWithinSixteenPixels) {
  // At 5% apart, bands 5 and 6 are both within sixteen pixels of a point near band 5. Hover
  // favours the higher index, the opposite of a left press.
  B(6).frequency = B(5).frequency * 1.05f;
  panel_.RecomputeBand(6);
  PaintPanel(panel_);
  Hover(panel_, AtMarker(panel_, 5, -2, 5));
  EXPECT_EQ(panel_.HoveredBand(), 6);
  // Sixteen pixels below band 5 is already outside the hover zone.
  Hover(panel_, AtMarker(panel_, 5, 0, 16));
  EXPECT_EQ(panel_.HoveredBand(), -1);
  Hover(panel_, AtMarker(panel_, 5));
  QTest::mousePress(&panel_, Qt::LeftButton, Qt::NoModifier, AtMarker(panel_, 5));
  QTest::mouseMove(&panel_, AtMarker(panel_, 5, 1, 0));
  EXPECT_EQ(panel_.HoveredBand(), -1) << "no hover during a gesture";
  QTest::mouseRelease(&panel_, Qt::LeftButton, Qt::NoModifier, AtMarker(panel_, 5, 1, 0));
}

TEST_F(EqGraphInputTest, WheelStepsTheSelectedGainByOneTenth) {
  const QPoint at = AtMarker(panel_, 4);
  // Wheel returns whether the panel handled the event, and with no selection it is not handled.
  EXPECT_FALSE(Wheel(panel_, at, 120)) << "nothing selected: not handled";
  SelectWithClick(4);
  // A 480 delta still moves just one step of 0.1 dB, because each event is one step whatever its
  // size. A delta of -1 counts as a step down.
  EXPECT_TRUE(Wheel(panel_, at, 480));
  EXPECT_FLOAT_EQ(B(4).gain, 0.1f);
  EXPECT_TRUE(Wheel(panel_, at, -1));
  EXPECT_TRUE(Wheel(panel_, at, -120));
  EXPECT_FLOAT_EQ(B(4).gain, -0.1f);
  // Three nonzero wheel events give three notices. A zero delta changes nothing and sends no
  // notice.
  EXPECT_EQ(notices_.bands.size(), 3u);
  Wheel(panel_, at, 0);
  EXPECT_EQ(notices_.bands.size(), 3u);

  panel_.SetBandGain(4, 15);
  // At 15 dB a step up stays clamped.
  Wheel(panel_, at, 120);
  EXPECT_EQ(B(4).gain, 15.0f);

  panel_.SetBandType(4, FilterType::Hp);
  notices_.Clear();
  // A high pass takes no gain, so the wheel is not handled and no notice is sent.
  EXPECT_FALSE(Wheel(panel_, at, 120));
  EXPECT_EQ(B(4).gain, 0.0f);
  EXPECT_TRUE(notices_.bands.empty());
}

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // Expected frequency, gain and Q after one key press from 500 Hz, 0 dB and Q 1.41.
  double frequency;
  double gain;
  double q;
};

TEST_F(EqGraphInputTest, KeysMakeFineSteps) {
  const std::array<KeyCase, 6> cases{{
      {Qt::Key_Left, Qt::NoModifier, 499, 0, 1.41},
      {Qt::Key_Right, Qt::NoModifier, 501, 0, 1.41},
      {Qt::Key_Up, Qt::NoModifier, 500, 0.1, 1.41},
      {Qt::Key_Down, Qt::NoModifier, 500, -0.1, 1.41},
      {Qt::Key_Plus, Qt::KeypadModifier, 500, 0, 1.42},
      {Qt::Key_Minus, Qt::KeypadModifier, 500, 0, 1.40},
  }};
  SelectWithClick(4);
  for (const KeyCase& c : cases) {
    // Reset before each key so every case steps from the same state. The fields are written
    // directly, so the reset sends no notice.
    B(4).frequency = 500;
    B(4).gain = 0;
    B(4).q = 1.41f;
    notices_.Clear();
    QTest::keyClick(&panel_, c.key, c.modifiers);
    EXPECT_FLOAT_EQ(B(4).frequency, static_cast<float>(c.frequency)) << c.key;
    EXPECT_FLOAT_EQ(B(4).gain, static_cast<float>(c.gain)) << c.key;
    EXPECT_FLOAT_EQ(B(4).q, static_cast<float>(c.q)) << c.key;
    EXPECT_EQ(notices_.bands.size(), 1u) << c.key;
  }
  notices_.Clear();
  // Plus without the keypad modifier, and an unrelated letter, change nothing.
  QTest::keyClick(&panel_, Qt::Key_Plus);  // not the keypad
  QTest::keyClick(&panel_, Qt::Key_A);
  EXPECT_TRUE(notices_.bands.empty());
}

TEST_F(EqGraphInputTest, KeypadPlusStopsAtQTenWhileARightDragReachesThirty) {
  SelectWithClick(4);
  B(4).q = 9.995f;
  // Keypad plus caps Q at 10: 9.995 rises to 10, and the next press stays there.
  QTest::keyClick(&panel_, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(B(4).q, 10.0f);
  QTest::keyClick(&panel_, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(B(4).q, 10.0f);

  const QPoint at = AtMarker(panel_, 4);
  QTest::mousePress(&panel_, Qt::RightButton, Qt::NoModifier, at);
  QTest::mouseMove(&panel_, at + QPoint(400, 0));
  QTest::mouseRelease(&panel_, Qt::RightButton, Qt::NoModifier, at + QPoint(400, 0));
  EXPECT_EQ(B(4).q, 30.0f);
  QTest::keyClick(&panel_, Qt::Key_Left);
  EXPECT_EQ(B(4).q, 30.0f) << "a frequency step leaves a dragged Q alone";
  // Keypad minus steps down from the dragged 30 to 29.99, well above the keypad's own cap.
  QTest::keyClick(&panel_, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(B(4).q, 29.99f);
}

TEST_F(EqGraphInputTest, GainKeysDoNothingForPassBands) {
  panel_.SetBandType(4, FilterType::Lp);
  PaintPanel(panel_);
  SelectWithClick(4);
  // Up and down are ignored for a low pass and send no notice.
  QTest::keyClick(&panel_, Qt::Key_Up);
  QTest::keyClick(&panel_, Qt::Key_Down);
  EXPECT_EQ(B(4).gain, 0.0f);
  EXPECT_TRUE(notices_.bands.empty());
  QTest::keyClick(&panel_, Qt::Key_Plus, Qt::KeypadModifier);
  // One keypad plus lands on 0.71, so this low pass's Q stood at 0.7. Both presses send a notice.
  EXPECT_FLOAT_EQ(B(4).q, 0.71f);
  QTest::keyClick(&panel_, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(notices_.bands.size(), 2u);
}

TEST_F(EqGraphInputTest, FrequencyAboveTheRangeIsClampedByTheFirstArrowKey) {
  B(9).frequency = 16000;  // the parent loads up to 20000 Hz
  panel_.RecomputeBand(9);
  PaintPanel(panel_);
  SelectWithClick(9);
  // The right arrow clamps the 16000 Hz band to its 12000 Hz maximum instead of adding 1 Hz.
  QTest::keyClick(&panel_, Qt::Key_Right);
  EXPECT_EQ(B(9).frequency, 12000.0f);
}

TEST_F(EqGraphInputTest, KeysWithoutSelectionDoNothing) {
  QTest::keyClick(&panel_, Qt::Key_Up);
  QTest::keyClick(&panel_, Qt::Key_Plus, Qt::KeypadModifier);
  // With no band selected, keys send no notices and band 0's gain is left untouched.
  EXPECT_TRUE(notices_.bands.empty());
  EXPECT_EQ(B(0).gain, 0.0f);
}

TEST_F(EqGraphInputTest, GesturesDoNotOverlap) {
  const QPoint at = AtMarker(panel_, 3);
  QTest::mousePress(&panel_, Qt::RightButton, Qt::NoModifier, at);
  QTest::mousePress(&panel_, Qt::LeftButton, Qt::NoModifier, AtMarker(panel_, 6));
  EXPECT_EQ(panel_.SelectedBand(), 3) << "left press ignored during a right gesture";
  QTest::mouseRelease(&panel_, Qt::LeftButton, Qt::NoModifier, AtMarker(panel_, 6));
  EXPECT_EQ(notices_.backgroundClicks, 0);
  // 12 px to the right at a twelfth per pixel adds 1.0 to Q, making 2.41.
  QTest::mouseMove(&panel_, at + QPoint(12, 0));
  QTest::mouseRelease(&panel_, Qt::RightButton, Qt::NoModifier, at + QPoint(12, 0));
  EXPECT_FLOAT_EQ(B(3).q, 2.41f);
}

// A pointer passing over the graph repaints it only when the highlighted band changes.
TEST_F(EqGraphInputTest, HoveringPaintsOnlyWhenTheHighlightedBandChanges) {
  struct PaintCounter : QObject {
    int paints = 0;
    // Counts paint events reaching the panel and returns false, so the painting itself still
    // happens.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  panel_.show();
  // The panel is shown and exposed first, and the filter is installed afterwards, so the paints
  // from showing the window are not counted.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel_));
  panel_.installEventFilter(&counter);
  const QPoint empty = AtMarker(panel_, 5, 0, 60);
  // Moving within empty space repaints nothing. Entering band 5 repaints once, moving within its
  // zone does not, and leaving repaints again.
  Hover(panel_, empty);
  Hover(panel_, empty + QPoint(3, 0));
  EXPECT_EQ(counter.paints, 0);
  Hover(panel_, AtMarker(panel_, 5));
  EXPECT_EQ(counter.paints, 1);
  Hover(panel_, AtMarker(panel_, 5, 1, 1));
  EXPECT_EQ(counter.paints, 1);
  Hover(panel_, empty);
  EXPECT_EQ(counter.paints, 2);
  panel_.removeEventFilter(&counter);
}

}  // namespace
}  // namespace v7::test
