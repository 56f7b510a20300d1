// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <QFontDatabase>
#include <QRect>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "ui/widgets/EqGraphRenderer.h"
#include "ui/widgets/EqGraphSpline.h"
#include "ui/widgets/EqGraphTexts.h"
#include "widgets/EqGraphTestSupport.h"

namespace v7::test {
namespace {

// Shared by the widget's size and by the fixture's geometry, so positions computed through
// EqGraphGeometry land on the same pixels in the grabbed image.
constexpr int kWidth = 1000;
constexpr int kHeight = 450;

using PixelTest = std::function<bool(QColor)>;

// Counts the pixels in the area that pass the test. The area is first clipped to the image, so
// callers may pass rectangles that reach past an edge (such as rightOfPlot, which is kWidth wide),
// and an area wholly outside the image counts 0.
int CountPixels(const QImage& image, QRect area, const PixelTest& match) {
  area &= image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      n += match(image.pixelColor(x, y)) ? 1 : 0;
    }
  }
  return n;
}

// Leftmost column in the area holding a matching pixel, or -1.
int LeftmostColumn(const QImage& image, QRect area, const PixelTest& match) {
  // Tests one 1-pixel-wide column at a time from the left, so the first column with any hit is the
  // leftmost. The cost is one CountPixels pass per column until a hit.
  area &= image.rect();
  for (int x = area.left(); x <= area.right(); ++x) {
    if (CountPixels(image, QRect(x, area.top(), 1, area.height()), match) > 0) {
      return x;
    }
  }
  return -1;
}

// Compares the red, green and blue channels separately and ignores alpha. A tolerance of 0 demands
// an exact RGB match, as the grid test uses.
bool IsNear(QColor c, QColor want, int tolerance = 40) {
  return std::abs(c.red() - want.red()) <= tolerance &&
         std::abs(c.green() - want.green()) <= tolerance &&
         std::abs(c.blue() - want.blue()) <= tolerance;
}

const PixelTest kWhite = [](QColor c) { return IsNear(c, Qt::white, 20); };
// The wide tolerance of 60 per channel lets the curve's antialiased edge pixels count as well as
// its core.
const PixelTest kCurveCyan = [](QColor c) { return IsNear(c, QColor(0x00, 0xC8, 0xFF), 60); };
// Yellow, red and the read-out green are threshold tests rather than distances from one colour, so
// any strongly tinted glyph pixel counts whatever its exact shade.
const PixelTest kYellow = [](QColor c) {
  return c.red() > 180 && c.green() > 180 && c.blue() < 80;
};
const PixelTest kRed = [](QColor c) { return c.red() > 180 && c.green() < 60 && c.blue() < 60; };
const PixelTest kReadoutGreen = [](QColor c) {
  return c.green() > 150 && c.red() < 90 && c.blue() < 90;
};

// Holds a panel and a geometry of the same size, so pixel positions worked out here can be looked
// up in PaintPanel's image.
class EqGraphRenderTest : public ::testing::Test {
 protected:
  EqGraphRenderTest() : geometry_(kWidth, kHeight) { panel_.resize(kWidth, kHeight); }

  // Works the centre out from the band's frequency and gain through the geometry, truncated to
  // int. It does not read the stored markerX/markerY, so it also gives the spot a band would be
  // drawn at before any paint.
  QPoint MarkerCentre(int band) const {
    const EqGraphBand& b = panel_.Band(band);
    return {static_cast<int>(geometry_.XOfFrequency(b.frequency)),
            static_cast<int>(geometry_.YOfGain(b.gain))};
  }

  EqGraph panel_;
  EqGraphGeometry geometry_;
};

TEST_F(EqGraphRenderTest, PaintStoresEachMarkerPosition) {
  // Only the gain is set, so the expected 250 Hz is band 3's preset frequency.
  panel_.SetBandGain(3, -4.5f);
  PaintPanel(panel_);
  const EqGraphBand& b = panel_.Band(3);
  // Stored marker positions are relative to the plot's top-left corner: the absolute position
  // minus Left() and Top().
  EXPECT_EQ(b.markerX, static_cast<int>(geometry_.XOfFrequency(250) - geometry_.Left()));
  EXPECT_EQ(b.markerY, static_cast<int>(geometry_.YOfGain(-4.5) - geometry_.Top()));
}

TEST_F(EqGraphRenderTest, BypassOverlaysPassInTheMiddle) {
  // A 200 x 80 box around the widget's centre. It must hold almost no white before bypass and more
  // than 500 white pixels after, while the curve must still show somewhere.
  const QRect middle(kWidth / 2 - 100, kHeight / 2 - 40, 200, 80);
  EXPECT_LT(CountPixels(PaintPanel(panel_), middle, kWhite), 5);
  panel_.SetBypass(true);
  const QImage bypassed = PaintPanel(panel_);
  EXPECT_GT(CountPixels(bypassed, middle, kWhite), 500);
  EXPECT_GT(CountPixels(bypassed, QRect(0, 0, kWidth, kHeight), kCurveCyan), 300)
      << "the curve stays visible";
}

TEST_F(EqGraphRenderTest, BandThatIsOffLeavesNoMarker) {
  // The thresholds sit below the named colour, so antialiased marker pixels are still caught.
  const PixelTest bandFive = [](QColor c) {  // band 5 is drawn in FFFF64
    return c.red() > 120 && c.green() > 120 && c.blue() < 70;
  };
  // The first paint stores band index 4's marker position, which is read further down before the
  // band is switched off.
  PaintPanel(panel_);
  const QPoint centre = MarkerCentre(4);
  const QRect around(centre - QPoint(12, 12), QSize(25, 25));
  EXPECT_GT(CountPixels(PaintPanel(panel_), around, bandFive), 10);
  const int markerX = panel_.Band(4).markerX;
  // The band is switched off and moved to 3000 Hz. No marker may show at the old spot, no read-out
  // may show near it, and markerX must stay unchanged, so an off band neither draws nor updates
  // its stored position even while selected.
  panel_.Band(4).type = FilterType::Off;
  panel_.Band(4).frequency = 3000;
  panel_.SetSelectedBand(4);  // picked with the right button: still no marker, fill or read-out
  const QImage image = PaintPanel(panel_);
  EXPECT_EQ(CountPixels(image, around, bandFive), 0);
  EXPECT_EQ(CountPixels(image, QRect(centre - QPoint(80, 50), QSize(120, 100)), kReadoutGreen), 0);
  EXPECT_EQ(panel_.Band(4).markerX, markerX) << "an off band keeps its last marker position";
}

TEST_F(EqGraphRenderTest, TotalCurveIsNotClippedToThePlot) {
  // Two bands at 1000 Hz with +15 dB each add up to roughly +30 dB, beyond the top of the plot.
  // The summed curve must then reach into the strip above Top() - 2.
  for (int band : {5, 6}) {
    panel_.Band(band).frequency = 1000;
    panel_.SetBandGain(band, 15);
  }
  const QImage image = PaintPanel(panel_);
  const int x = static_cast<int>(geometry_.XOfFrequency(1000));
  const QRect abovePlot(x - 60, 0, 120, geometry_.Top() - 2);
  EXPECT_GT(CountPixels(image, abovePlot, kCurveCyan), 3);
}

TEST_F(EqGraphRenderTest, SqueezedBelowItsMarginsItStillPaintsAndPicks) {
  // A band is selected before shrinking, so painting and hit testing at 20 x 10 run with a
  // selection. The check is that the paint keeps the widget's size and that the click and move
  // leave band 0's frequency finite.
  panel_.SetSelectedBand(2);
  panel_.resize(20, 10);
  EXPECT_EQ(PaintPanel(panel_).size(), QSize(20, 10));
  QTest::mouseClick(&panel_, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseMove(&panel_, QPoint(15, 8));
  EXPECT_TRUE(std::isfinite(panel_.Band(0).frequency));
}

TEST(EqGraphColours, InfoGainThresholds) {
  struct Case {
    double gain;
    QColor colour;
  };
  const QColor green(0x00, 0xFF, 0x00), yellow(0xFF, 0xFF, 0x00), red(0xFF, 0x00, 0x00);
  // The cases fix the bands: |gain| up to 6.0 is green, above 6 up to 10.0 is yellow (-10.0 still
  // yellow), and above 10 is red, for either sign. 10.1f is a float widened to double.
  for (const Case& c : {Case{6.0, green}, Case{-6.0, green}, Case{0.0, green}, Case{6.1, yellow},
                        Case{-10.0, yellow}, Case{10.1f, red}, Case{-10.1f, red}, Case{15, red}}) {
    EXPECT_EQ(EqGraphRenderer::GainColour(c.gain), c.colour) << c.gain;
  }
}

TEST_F(EqGraphRenderTest, InfoLineGainIsDrawnInItsThresholdColour) {
  // The left half of the strip above the plot holds the info line.
  const QRect infoLine(0, 0, kWidth / 2, geometry_.Top() - 1);
  struct Case {
    float gain;
    int yellow;  // expected pixel presence
    int red;
  };
  // At 6.0 dB neither yellow nor red may appear, at 6.1 only yellow and at 10.1 only red. Each
  // case repaints with band 5 selected.
  for (const Case& c : {Case{6.0f, 0, 0}, Case{6.1f, 1, 0}, Case{10.1f, 0, 1}}) {
    panel_.SetBandGain(5, c.gain);
    panel_.SetSelectedBand(5);
    const QImage image = PaintPanel(panel_);
    EXPECT_EQ(CountPixels(image, infoLine, kYellow) > 5, c.yellow == 1) << c.gain;
    EXPECT_EQ(CountPixels(image, infoLine, kRed) > 5, c.red == 1) << c.gain;
  }
}

TEST_F(EqGraphRenderTest, ReadoutHangsBelowAtZeroAndStandsAboveBelowZero) {
  for (float gain : {0.0f, -3.0f}) {
    panel_.SetBandGain(4, gain);
    panel_.SetSelectedBand(4);
    const QImage image = PaintPanel(panel_);
    const QPoint c = MarkerCentre(4);
    // Two 80 x 36 boxes, one ending 12 px above the marker centre and one starting 12 px below it.
    // At 0 dB only the lower one may hold read-out green; at -3 dB only the upper one.
    const QRect above(c.x() - 70, c.y() - 48, 80, 36);
    const QRect below(c.x() - 70, c.y() + 12, 80, 36);
    const bool expectBelow = gain >= 0.0f;
    EXPECT_EQ(CountPixels(image, below, kReadoutGreen) > 10, expectBelow) << gain;
    EXPECT_EQ(CountPixels(image, above, kReadoutGreen) > 10, !expectBelow) << gain;
  }
}

TEST_F(EqGraphRenderTest, TwoDigitBandMovesItsReadoutThreePixelsLeft) {
  // Puts every band at 20 Hz except the one under test, which goes to 1000 Hz, so each call draws
  // the selected read-out at the same marker spot. RecomputeBand runs after each frequency change.
  const auto readoutLeft = [this](int band) {
    for (int i = 0; i < panel_.BandCount(); ++i) {
      panel_.Band(i).frequency = i == band ? 1000.0f : 20.0f;
      panel_.RecomputeBand(i);
    }
    panel_.SetSelectedBand(band);
    const QPoint c = MarkerCentre(band);
    return LeftmostColumn(PaintPanel(panel_), QRect(c.x() - 80, c.y() + 12, 100, 36),
                          kReadoutGreen);
  };
  // With the marker spot unchanged, index 9's read-out starts exactly 3 px further left than index
  // 8's.
  EXPECT_EQ(readoutLeft(8) - readoutLeft(9), 3);
}

TEST_F(EqGraphRenderTest, GridFollowsTheSizeAfterAResize) {
  const QColor outerGrid(0x80, 0x80, 0x80);
  // The outer grid line is expected, exactly 808080, one pixel below Bottom() at both sizes. This
  // shows the grid is laid out again from the new size.
  EXPECT_TRUE(IsNear(PaintPanel(panel_).pixelColor(300, geometry_.Bottom() + 1), outerGrid, 0));
  panel_.resize(700, 300);
  // A separate geometry built for the new size gives the expected Bottom().
  const EqGraphGeometry small(700, 300);
  const QImage image = PaintPanel(panel_);
  ASSERT_EQ(image.size(), QSize(700, 300));
  EXPECT_TRUE(IsNear(image.pixelColor(300, small.Bottom() + 1), outerGrid, 0));
}

// With Tahoma's narrow metrics (or its condensed stand-in) the "10kHz" label and the "12kHz"
// label beside it, 32 px apart at this width, leave a clear column between them.
TEST_F(EqGraphRenderTest, TenAndTwelveKilohertzLabelsDoNotTouchAtFullWidth) {
  // Label widths depend on the font, so the test is skipped unless one of the two narrow families
  // is installed.
  if (!QFontDatabase::hasFamily("Tahoma") && !QFontDatabase::hasFamily("DejaVu Sans Condensed")) {
    GTEST_SKIP() << "no narrow label font installed";
  }
  const QImage image = PaintPanel(panel_);
  // The search is centred halfway between the 10 kHz and 13 kHz positions, then columns from two
  // left of that to two right of it are tried.
  const double middle = (geometry_.XOfFrequency(10000) + geometry_.XOfFrequency(13000)) / 2;
  const int top = geometry_.Bottom() + 4;
  // Any pixel with red above 0x30 counts as ink. A column is clear only if it holds no ink from 4
  // px below the plot down to the image bottom, and the loop stops at the first clear column.
  const PixelTest ink = [](QColor c) { return c.red() > 0x30; };
  bool clearColumn = false;
  for (int x = static_cast<int>(middle) - 2; x <= static_cast<int>(middle) + 2 && !clearColumn;
       ++x) {
    clearColumn = CountPixels(image, QRect(x, top, 1, kHeight - top), ink) == 0;
  }
  EXPECT_TRUE(clearColumn);
}

// The spline closing a band's area overshoots sideways where it turns sharply (a pass filter's
// vertical ends, a shelf's step off the 0 dB line); the area stays within the plot's columns
// instead of tinting the scale labels and the right margin.
TEST_F(EqGraphRenderTest, SelectedAreaStaysWithinThePlotColumns) {
  // Counts any pixel whose channels differ, so black and grey pixels never count and only coloured
  // fill shows.
  const PixelTest tinted = [](QColor c) { return c.red() != c.green() || c.green() != c.blue(); };
  // Between the right-aligned gain labels and the plot, so no text falls in it.
  const QRect leftOfPlot(geometry_.Left() - 4, geometry_.Top(), 3, kHeight - geometry_.Top());
  // This box reaches far past the image; CountPixels clips it.
  const QRect rightOfPlot(geometry_.Right() + 2, geometry_.Top(), kWidth, kHeight);
  struct Case {
    FilterType type;
    float frequency;
    float gain;
  };
  // The cases are low and high passes at 0 dB and shelves at +9 and -9 dB, each with a sharp turn
  // for the closing spline.
  for (const Case& c : {Case{FilterType::Lp, 6000, 0}, Case{FilterType::Hp, 200, 0},
                        Case{FilterType::Ls, 300, 9}, Case{FilterType::Hs, 3000, -9}}) {
    panel_.SetBandType(6, c.type);
    panel_.Band(6).frequency = c.frequency;
    panel_.SetBandGain(6, c.gain);
    panel_.SetSelectedBand(6);
    const QImage image = PaintPanel(panel_);
    EXPECT_EQ(CountPixels(image, leftOfPlot, tinted), 0) << "left " << static_cast<int>(c.type);
    EXPECT_EQ(CountPixels(image, rightOfPlot, tinted), 0) << "right " << static_cast<int>(c.type);
  }
}

// For each segment, projects the point onto it with the parameter clamped to [0, 1] and keeps the
// smallest distance. A zero-length segment measures from its start. A line with fewer than two
// points returns the 1e9 sentinel.
double DistanceToPolyline(const QPointF& p, const QPolygonF& line) {
  double best = 1e9;
  for (qsizetype i = 1; i < line.size(); ++i) {
    const QPointF a = line[i - 1];
    const QPointF ab = line[i] - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    best = std::min(best, std::hypot(d.x(), d.y()));
  }
  return best;
}

TEST(EqGraphSplineTest, PassesThroughEveryPointAndMergesStraightRuns) {
  std::vector<QPointF> wave;
  // The 200 samples of a smooth sine are dense enough that some runs must merge.
  for (int i = 0; i < 200; ++i) {
    wave.emplace_back(i * 1.9, 100 + 60 * std::sin(i / 15.0));
  }
  const QPolygonF open = EqGraphSpline::Open(wave);
  EXPECT_EQ(open.front(), wave.front());
  EXPECT_EQ(open.back(), wave.back());
  for (const QPointF& p : wave) {
    // Every input point must lie within 2 x kFlatness of the output polyline, and the output must
    // have fewer vertices than the input.
    EXPECT_LT(DistanceToPolyline(p, open), 2 * EqGraphSpline::kFlatness) << p.x();
  }
  EXPECT_LT(open.size(), static_cast<qsizetype>(wave.size()));

  // The five points lie on one line of slope 1/2, so only the two ends may remain.
  const std::vector<QPointF> straight{{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}};
  EXPECT_EQ(EqGraphSpline::Open(straight), QPolygonF({{0, 0}, {8, 4}}));

  const QPolygonF closed = EqGraphSpline::Closed(straight);
  EXPECT_EQ(closed.front(), closed.back()) << "a closed spline returns to its start";
  EXPECT_TRUE(EqGraphSpline::Open({}).isEmpty());
}

// The plain form of the simplifier: every point of the run is tested against each new end.
QPolygonF SimplifiedByTestingEveryPoint(const QPolygonF& in, double tolerance) {
  // With fewer than 3 points there is no interior point to test, so the input is returned
  // unchanged.
  if (in.size() < 3) return in;
  QPolygonF out{in.front()};
  qsizetype anchor = 0;
  // For each new end, every point strictly between the anchor and that end is measured against the
  // line from anchor to end. The first one past the tolerance makes the point before the end the
  // new anchor and emits it. Example with tolerance 0.5 and (0,0), (1,0), (2,5): (1,0) lies |2*0 -
  // 5*1| / sqrt(29), about 0.93, off the line, so (1,0) is kept. The output is (0,0), (1,0),
  // (2,5).
  for (qsizetype end = 2; end < in.size(); ++end) {
    const QPointF a = in[anchor];
    const QPointF ab = in[end] - a;
    const double length = std::hypot(ab.x(), ab.y());
    for (qsizetype i = anchor + 1; i < end; ++i) {
      const QPointF p = in[i];
      const double distance =
          length == 0.0 ? std::hypot(p.x() - a.x(), p.y() - a.y())
                        : std::abs(ab.x() * (p.y() - a.y()) - ab.y() * (p.x() - a.x())) / length;
      if (distance > tolerance) {
        anchor = end - 1;
        out << in[anchor];
        break;
      }
    }
  }
  // The last input point is always appended.
  out << in.back();
  return out;
}

// The shapes a response takes on screen: long flat stretches with one band's bump (a drag),
// whole-pixel ramps, smooth waves, jitter, a closed area, and points that coincide.
std::vector<std::pair<const char*, QPolygonF>> SimplifierCases() {
  std::vector<std::pair<const char*, QPolygonF>> cases;
  QPolygonF bump;
  for (int i = 0; i < 900; ++i) {
    const double d = (i - 450) / 40.0;
    // Truncating y gives whole-pixel steps. The bump is a Gaussian 80 px deep centred on sample
    // 450, with flat stretches on both sides.
    bump << QPointF(i * 1.1, std::trunc(200 - 80 * std::exp(-d * d)));
  }
  cases.emplace_back("flat with a bump", bump);
  QPolygonF ramp;
  for (int i = 0; i < 600; ++i) ramp << QPointF(i, std::trunc(i / 7.0));
  cases.emplace_back("whole-pixel ramp", ramp);
  QPolygonF wave;
  for (int i = 0; i < 700; ++i) wave << QPointF(i * 0.7, 100 + 60 * std::sin(i / 25.0));
  cases.emplace_back("wave", wave);
  // The fixed seed keeps the jitter, and so the expected vertices, the same on every run.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  QPolygonF noisy;
  for (int i = 0; i < 500; ++i) noisy << QPointF(i + jitter(random), 50 + jitter(random));
  cases.emplace_back("jitter", noisy);
  QPolygonF closed = bump;
  // Closes the bump through two bottom corners and back to its first point, so the first and last
  // points are equal.
  closed << QPointF(990, 450) << QPointF(0, 450) << bump.front();
  cases.emplace_back("closed area", closed);
  // The repeated points make the anchor and an end coincide, which exercises the zero-length
  // branch.
  cases.emplace_back("coinciding points", QPolygonF({{5, 5}, {5, 5}, {5, 5}, {9, 5}, {5, 5}}));
  return cases;
}

TEST(EqGraphSplineTest, SkippingRunsThatCannotFailKeepsTheSameVertices) {
  // For every case, Simplified must produce exactly the same vertices as the point-by-point
  // reference.
  for (const auto& [name, polygon] : SimplifierCases()) {
    EXPECT_EQ(EqGraphSpline::Simplified(polygon, EqGraphSpline::kFlatness),
              SimplifiedByTestingEveryPoint(polygon, EqGraphSpline::kFlatness))
        << name;
  }
}

TEST(EqGraphTextsTest, ScaleTitleAndInfoTexts) {
  // The scale label's sign is the opposite of its argument: 0 gives "+0db", -15 gives "+15db" and
  // 12 gives "-12db".
  EXPECT_EQ(EqGraphTexts::GainLabel(0), "+0db");
  EXPECT_EQ(EqGraphTexts::GainLabel(-15), "+15db");
  EXPECT_EQ(EqGraphTexts::GainLabel(12), "-12db");
  EXPECT_EQ(EqGraphTexts::Title(0, false), "话筒均衡");
  // The bool selects the English texts; false gives the other language.
  EXPECT_EQ(EqGraphTexts::Title(4, true), "Center EQ");
  EXPECT_EQ(EqGraphTexts::Title(5, false), "超低均衡");
  // Q is printed with two decimals (0.7 becomes "0.70"), and the line ends at "Gain=", ready for
  // the coloured InfoGain text.
  EXPECT_EQ(EqGraphTexts::InfoLine(true, 6, 1000, 1.41),
            "Index=6     Frequency=1000Hz    Q=1.41     Gain=");
  EXPECT_EQ(EqGraphTexts::InfoLine(false, 10, 12000, 0.7),
            "控制号=10    频率=12000Hz    Q值=0.70     增益=");
  // -0.04 rounds to "-0.0dB " and keeps its minus sign and its trailing space.
  EXPECT_EQ(EqGraphTexts::InfoGain(-0.04), "-0.0dB ");
  EXPECT_EQ(EqGraphTexts::GainValue(6), "+6.0dB");
}

}  // namespace
}  // namespace v7::test
