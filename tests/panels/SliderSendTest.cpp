// SPDX-License-Identifier: GPL-3.0-or-later
// What a slider move of the channel panel stores and sends, page by page, compared with what
// the matching accessor sends, and the value labels at their edges.

#include <QLabel>
#include <functional>

#include "PanelFixture.h"
#include "controllers/AutoSubBinding.h"
#include "dsp/GateCurve.h"
#include "ui/panels/MicSubGroup.h"
#include "ui/widgets/EqGraph.h"

namespace v7::test {
namespace {

using Send = std::function<void(ParameterAccessors&, int)>;

// Reference send for a gate row: builds the curve for the threshold, fills a fresh gain table and
// point record from it, and writes both for the page through the accessors.
void SendGate(ParameterAccessors& accessors, int page, int threshold) {
  GateCurve curve;
  curve.BuildGateCurve(threshold);
  DynamicsTable table{};
  DynamicsRecord record{};
  curve.ComputeGainTable(table);
  curve.SavePoints(record);
  accessors.WriteDynamics(page, table, record);
}

// One slider row on one page: send replays on the reference accessors what a move to a slider
// position should send, and labelFormat is either a printf format or the marker "ratio" or "time"
// that ExpectedLabel treats specially.
struct MoveCase {
  int page;
  int row;
  Send send;  // empty: the move sends nothing
  const char* labelFormat;
};

// Lets gtest name a failing parameter by its page and row, since the std::function member has no
// printer of its own.
void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << "page " << c.page << " row " << c.row;
}

// kOutputVolume makes a Send for the output volume at a given DSP address; kMix makes one for the
// mix field chosen by a member pointer.
const auto kOutputVolume = [](int address) {
  return [address](ParameterAccessors& a, int v) { a.SetOutputVolume(address, v); };
};
const auto kMix = [](int32_t DspParams::*field) {
  return [field](ParameterAccessors& a, int v) { a.SetOutputMix(field, v); };
};
const Send kEchoVolume = [](ParameterAccessors& a, int v) { a.SetEchoVolume(v); };
const Send kEchoRatio = [](ParameterAccessors& a, int v) { a.SetEchoRatio(v); };
// The echo time slider moves in steps of ten samples, so position v sends 10 * v; position 365
// sends 3650.
const Send kEchoTime = [](ParameterAccessors& a, int v) { a.SetEchoTime(v * 10); };

// Rows 0 to 2 of the music page are the greyed echo rows and send nothing; row 3 of the mic and
// music pages is the gate threshold.
const MoveCase kMoveCases[] = {
    {kPageMic, 0, kEchoVolume, "%ddB"},
    {kPageMic, 1, kEchoRatio, "ratio"},
    {kPageMic, 2, kEchoTime, "time"},
    {kPageMic, 3, [](ParameterAccessors& a, int v) { SendGate(a, kPageMic, v); }, "%ddB"},
    {kPageMusic, 0, {}, nullptr},
    {kPageMusic, 1, {}, nullptr},
    {kPageMusic, 2, {}, nullptr},
    {kPageMusic, 3, [](ParameterAccessors& a, int v) { SendGate(a, kPageMusic, v); }, "%ddB"},
    {kPageMain, 0, kOutputVolume(kDspMainVolume), "%ddB"},
    {kPageMain, 1, kMix(&DspParams::mainMic), "%ddB"},
    {kPageMain, 2, kMix(&DspParams::mainMusic), "%ddB"},
    {kPageCenter, 0, kOutputVolume(kDspCenterVolume), "%ddB"},
    {kPageCenter, 1, kMix(&DspParams::centerMic), "%ddB"},
    {kPageCenter, 2, kMix(&DspParams::centerMusic), "%ddB"},
    {kPageSub, 0, kOutputVolume(kDspSubVolume), "%ddB"},
    {kPageSub, 1, kMix(&DspParams::subMic), "%ddB"},
    {kPageSub, 2, kMix(&DspParams::subMusic), "%ddB"},
};

// The ratio label shows position + 110 percent (-60 gives "50%"); the time label shows position *
// 10 samples at 0.03125 ms each (365 gives 114.0625, printed "114.1ms"); any other format is
// printed with the position, e.g. "%ddB" with -43 gives "-43dB".
QString ExpectedLabel(const char* format, int v) {
  if (QByteArray(format) == "ratio") return QString::asprintf("%d%%", v + 110);
  if (QByteArray(format) == "time") return QString::asprintf("%.1fms", v * 10 * 0.03125);
  return QString::asprintf(format, v);
}

class SliderMoveTest : public PanelFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SliderMoveTest, SendsWhatTheAccessorSendsAndWritesTheLabel) {
  const MoveCase& c = GetParam();
  // Every slider starts inside its range, so that each step moves it.
  for (ParameterImage* i : {&image, &referenceImage}) {
    for (int32_t DspParams::*field :
         {&DspParams::echoVolume, &DspParams::mainVolume, &DspParams::mainMic,
          &DspParams::mainMusic, &DspParams::centerVolume, &DspParams::centerMic,
          &DspParams::centerMusic, &DspParams::subVolume, &DspParams::subMic, &DspParams::subMusic})
      i->dsp.*field = -40;
    // The ratio and time rows also start inside their ranges; 3650 samples is time position 365.
    i->dsp.echoRatio = -60;
    i->dsp.echoTime = 3650;
  }
  // The panel is made only after both images are set, so its sliders load those values.
  Make(c.page);
  ImageSlider* slider = RowSlider(c.row);
  const QString labelBefore = panel->Rows().Label(c.row)->text();
  Press(slider, Qt::Key_Left);
  // The reference starts from where one press really left the slider rather than from an assumed
  // step size.
  const int first = slider->Value();
  Press(slider, Qt::Key_Left);
  Press(slider, Qt::Key_Left);
  // A row that sends nothing must leave its label as it was as well.
  if (!c.send) {
    EXPECT_TRUE(sink.sent.empty());
    EXPECT_EQ(panel->Rows().Label(c.row)->text(), labelBefore);
    return;
  }
  // Each step sends at once, with the slider's position after it.
  c.send(reference, first);
  c.send(reference, first - 1);
  c.send(reference, first - 2);
  ASSERT_EQ(slider->Value(), first - 2);
  // The two sinks are compared as whole sequences, so the number, order and bytes of every send
  // must match.
  EXPECT_EQ(sink.sent, referenceSink.sent);
  EXPECT_EQ(panel->Rows().Label(c.row)->text(), ExpectedLabel(c.labelFormat, slider->Value()));
}

INSTANTIATE_TEST_SUITE_P(EveryRowOnEveryPage, SliderMoveTest, ::testing::ValuesIn(kMoveCases));

// With the sink closed the move still stores the slider's position in the image: main volume goes
// from its start-up 0 to -1.
TEST_F(PanelFixture, WhileDisconnectedAMoveChangesTheImageAndSendsNothing) {
  sink.open = false;
  Make(kPageMain);
  Press(RowSlider(0), Qt::Key_Left);
  EXPECT_TRUE(sink.sent.empty());
  EXPECT_EQ(image.dsp.mainVolume, RowSlider(0)->Value());
  EXPECT_EQ(image.dsp.mainVolume, -1);
}

// The echo time slider's bottom stores one sample, not zero, and shows "0.0ms"; its top, position
// 730, stores 7300, shown as 7300 * 0.03125 = 228.125, "228.1ms".
TEST_F(PanelFixture, EchoTimeAtItsEndsSendsOneSampleAnd7300) {
  Make(kPageMic);
  Press(RowSlider(2), Qt::Key_Left);  // from the start-up time of one sample: slider 0
  EXPECT_EQ(image.dsp.echoTime, 1);
  EXPECT_EQ(panel->Rows().Label(2)->text(), QStringLiteral("0.0ms"));
  image.dsp.echoTime = 7300;
  panel->ReloadFromImage();
  // Pressing right at the top of the range leaves 7300 stored.
  Press(RowSlider(2), Qt::Key_Right);
  EXPECT_EQ(image.dsp.echoTime, 7300);
  EXPECT_EQ(panel->Rows().Label(2)->text(), QStringLiteral("228.1ms"));
}

// What a reload from the image should put on one row: the slider position and the label text.
struct LoadCase {
  int row;
  std::function<void(ParameterImage&)> store;
  int position;
  const char* label;
};

// The label is derived from the stored value, not from the thumb: 7305 samples shows "228.3ms"
// while the thumb stays at 730, and a ratio of -100 shows -100 + 110 = "10%".
TEST_F(PanelFixture, LabelsShowTheStoredValueAtTheEdges) {
  const LoadCase cases[] = {
      {1, [](ParameterImage& i) { i.dsp.echoRatio = -100; }, -100, "10%"},
      {1, [](ParameterImage& i) { i.dsp.echoRatio = -20; }, -20, "90%"},
      {2, [](ParameterImage& i) { i.dsp.echoTime = 7305; }, 730, "228.3ms"},
      {2, [](ParameterImage& i) { i.dsp.echoTime = 1; }, 0, "0.0ms"},
      // Outside the slider's range: the thumb stops at the end, the label tells the truth.
      {0, [](ParameterImage& i) { i.dsp.echoVolume = 6; }, 0, "6dB"},
  };
  Make(kPageMic);
  for (const LoadCase& c : cases) {
    c.store(image);
    panel->ReloadFromImage();
    EXPECT_EQ(RowSlider(c.row)->Value(), c.position) << c.label;
    EXPECT_EQ(panel->Rows().Label(c.row)->text(), QString::fromUtf8(c.label));
  }
}

// A mic dynamics record filled with 0xFF is treated as never written: switching to the mic page
// replaces it with the panel default, shows "-70dB" with the thumb at -69, and sends exactly what
// WriteDynamicsRecord would send for that record.
TEST_F(PanelFixture, AGateRecordNeverWrittenIsReplacedAndSent) {
  Make(kPageMain);
  image.micDynamicsRecord.fill(0xFF);
  // The panel is built on the main page first, so the replacement happens when the mic page is
  // loaded by the switch.
  panel->SetPage(kPageMic);
  EXPECT_EQ(RowSlider(3)->Value(), -69);
  EXPECT_EQ(panel->Rows().Label(3)->text(), QStringLiteral("-70dB"));
  EXPECT_EQ(image.micDynamicsRecord, kPanelDefaultDynamicsRecord);
  referenceImage.micDynamicsRecord = kPanelDefaultDynamicsRecord;
  reference.WriteDynamicsRecord(kPageMic);
  EXPECT_EQ(sink.sent, referenceSink.sent);
}

// Focus is given on the mic page and kept across the switch; on the music page rows 0 to 2 stay
// visible, but slider, caption and label are all disabled.
TEST_F(PanelFixture, MusicPageEchoRowsAreGreyedAndTheWheelOverAFocusedOneSendsNothing) {
  Make(kPageMic);
  RowSlider(0)->setFocus(Qt::TabFocusReason);
  panel->SetPage(kPageMusic);
  // Drops whatever the page switch sent, so only the wheel's sends are counted afterwards.
  sink.sent.clear();
  for (int row = 0; row < 3; ++row) {
    EXPECT_TRUE(RowSlider(row)->isVisible());
    EXPECT_FALSE(RowSlider(row)->IsSliderEnabled());
    EXPECT_FALSE(panel->Rows().Caption(row)->isEnabled());
    EXPECT_FALSE(panel->Rows().Label(row)->isEnabled());
  }
  ASSERT_TRUE(RowSlider(0)->hasFocus());
  const int before = RowSlider(0)->Value();
  // One wheel notch down moves the focused slider by one step, yet a greyed row sends nothing and
  // the image's echo volume keeps its 0.
  Wheel(RowSlider(2), -120);  // over another row: still the focused slider's
  EXPECT_EQ(RowSlider(0)->Value(), before - 1);
  EXPECT_TRUE(sink.sent.empty());
  EXPECT_EQ(image.dsp.echoVolume, 0);
}

// A wheel notch over the graph moves the focused row 1 by one step and stores it; row 0 is left at
// 0.
TEST_F(PanelFixture, TheWheelAnywhereOverThePanelMovesTheFocusedSlider) {
  Make(kPageMain);
  RowSlider(1)->setFocus(Qt::TabFocusReason);
  Wheel(panel->Graph(), -120);
  EXPECT_EQ(RowSlider(1)->Value(), -1);
  EXPECT_EQ(image.dsp.mainMic, -1);
  EXPECT_EQ(RowSlider(0)->Value(), 0);
}

// One press on restore time sends all three auto-sub values together, with restore time lowered
// from 36 to 35, and rewrites all three labels; 35 is shown as "3.5 s".
TEST_F(PanelFixture, MicSubSlidersSendAllThreeBytesAndRewriteTheLabels) {
  image.autoSub[kAutoSubRestoreTime] = 36;
  image.autoSub[kAutoSubRatio] = 50;
  image.autoSub[kAutoSubSensitivity] = 30;
  referenceImage.autoSub = image.autoSub;
  Make(kPageSub);
  const MicSubGroup& group = panel->MicSub();
  Press(group.Slider(AutoSubControl::RestoreTime), Qt::Key_Left);
  reference.SetAutoSub(35, 50, 30);
  EXPECT_EQ(sink.sent, referenceSink.sent);
  EXPECT_EQ(group.Label(AutoSubControl::RestoreTime)->text(), QStringLiteral("3.5 s"));
  EXPECT_EQ(group.Label(AutoSubControl::Ratio)->text(), QStringLiteral("50%"));
  EXPECT_EQ(group.Label(AutoSubControl::Sensitivity)->text(), QStringLiteral("30"));
}

// A restore time of 0 makes all three mic-sub labels show the off text of the panel's language,
// whatever the other two values are.
TEST_F(PanelFixture, MicSubRestoreTimeZeroSwitchesEveryLabelOff) {
  for (const auto& [language, off] : {std::pair{Language::English, QStringLiteral("OFF")},
                                      std::pair{Language::Chinese, QStringLiteral("关闭")}}) {
    image.autoSub = {0, 50, 30};
    Make(kPageSub, language);
    for (const AutoSubControlInfo& info : AutoSubControls())
      EXPECT_EQ(panel->MicSub().Label(info.control)->text(), off);
  }
}

}  // namespace
}  // namespace v7::test
