// SPDX-License-Identifier: GPL-3.0-or-later
// The band table and the single-band editor beside the channel panel's EQ graph: what they
// show, what typing and choosing do, and what reaches the machine.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include "PanelFixture.h"
#include "ui/panels/BandEditor.h"
#include "ui/panels/BandEditorSync.h"
#include "ui/panels/BandTable.h"
#include "ui/panels/BandTableModel.h"
#include "ui/widgets/EqGraph.h"
#include "ui/widgets/EqGraphGeometry.h"

namespace v7::test {
namespace {

using Column = BandTableModel::Column;
using Value = BandEditor::Value;

// Tests the band table and the single-band editor that takes its place when a band is picked on
// the channel panel's EQ graph. Store writes a band into both the panel's image and the reference
// image. Each test repeats the expected change through the reference accessors and then checks
// that sink.sent equals referenceSink.sent. Pick stands in for a marker click by selecting the
// band and emitting BandChanged. Type selects a box's text, types and presses Return, and
// ChooseRadio clicks the editor radio for a filter type. The cases cover typed values, cell edits,
// type changes, Q ranges, reset, bypass, a drag and accessible text.
class BandEditorTest : public PanelFixture {
 protected:
  void Store(int page, int band, const EqBandSettings& settings) {
    image.PutEqBand(page, band, settings);
    referenceImage.PutEqBand(page, band, settings);
  }
  // The graph reports a pick of `band` as a click on its marker does.
  void Pick(int band) {
    EqGraph* graph = panel->Graph();
    graph->SetSelectedBand(band);
    // Emits the graph's current copy of the band, so the panel handles it as it would a real pick.
    emit graph->BandChanged(graph->Band(band), band);
  }
  QString Cell(int row, int column) const { return panel->Table()->Model().Cell(row, column); }
  BandEditor& Editor() const { return *panel->Editor(); }
  const EqGraphBand& GraphBand(int band) const { return panel->Graph()->Band(band); }
  void Type(Value box, const QString& text) {
    QLineEdit* edit = Editor().Box(box);
    edit->setFocus(Qt::TabFocusReason);
    // Selecting all first makes the typed text replace the box's content instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void ChooseRadio(FilterType type) {
    // The radio index is the FilterType value minus one; Radio(0) is the PEQ radio, as a later
    // test reads.
    QTest::mouseClick(Editor().Radio(static_cast<int>(type) - 1), Qt::LeftButton);
  }
};

// Picking band 3 swaps the table for the editor, whose number counts from one and shows 4. The
// table's current row moves to 3, and a background click swaps the table back.
TEST_F(BandEditorTest, PickingABandShowsTheEditorAndTheBackgroundBringsTheTableBack) {
  Make(kPageMic);
  EXPECT_TRUE(panel->Table()->isVisible());
  EXPECT_FALSE(Editor().isVisible());
  Pick(3);
  EXPECT_FALSE(panel->Table()->isVisible());
  EXPECT_TRUE(Editor().isVisible());
  EXPECT_EQ(Editor().Number()->text(), "4");
  EXPECT_EQ(panel->Table()->currentIndex().row(), 3);
  emit panel->Graph()->BackgroundClicked();
  EXPECT_TRUE(panel->Table()->isVisible());
  EXPECT_FALSE(Editor().isVisible());
}

// Down twice from row 0 selects band 2 on the graph. Return opens the editor numbered 3 with focus
// inside it, and Escape brings back the table on row 2 with focus.
TEST_F(BandEditorTest, EnterOnATableRowOpensTheBandAndEscapeReturnsToTheRow) {
  Make(kPageMusic);
  BandTable* table = panel->Table();
  table->setFocus(Qt::TabFocusReason);
  table->SelectRow(0);
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(panel->Graph()->SelectedBand(), 2);
  QTest::keyClick(table, Qt::Key_Return);
  ASSERT_TRUE(Editor().isVisible());
  EXPECT_EQ(Editor().Number()->text(), "3");
  EXPECT_TRUE(Editor().isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(table->currentIndex().row(), 2);
  EXPECT_EQ(QApplication::focusWidget(), table);
}

// Starting from a PEQ at +6 dB and Q 2, Lp zeroes the gain, sets Q to 0.70, disables the gain
// slider and box, limits the Q slider to 10..200 and stores type 2. Switching back to PEQ gives Q
// 1.41 and widens the Q slider to 3000, while the gain stays at 0.
TEST_F(BandEditorTest, LowPassDropsTheGainAndNarrowsQAndPeqBringsQBack) {
  Store(kPageMic, 1, {6.0f, 1000, 2.0f, 1});
  Make(kPageMic);
  Pick(1);
  ChooseRadio(FilterType::Lp);
  EXPECT_EQ(Cell(1, Column::kGainColumn), "+0.0dB");
  EXPECT_EQ(Editor().BoxText(BandEditor::kQ), "0.70");
  EXPECT_FALSE(Editor().Slider(BandEditor::kGain)->IsSliderEnabled());
  EXPECT_FALSE(Editor().Box(BandEditor::kGain)->isEnabled());
  EXPECT_EQ(Editor().Slider(BandEditor::kQ)->Minimum(), 10);
  EXPECT_EQ(Editor().Slider(BandEditor::kQ)->Maximum(), 200);
  EXPECT_EQ(image.GetEqBand(kPageMic, 1).type, 2);
  ChooseRadio(FilterType::Peq);
  EXPECT_EQ(Cell(1, Column::kQColumn), "1.41");
  EXPECT_EQ(Cell(1, Column::kGainColumn), "+0.0dB");
  EXPECT_EQ(Cell(1, Column::kTypeColumn), "PEQ");
  EXPECT_TRUE(Editor().Slider(BandEditor::kGain)->IsSliderEnabled());
  EXPECT_EQ(Editor().Slider(BandEditor::kQ)->Maximum(), 3000);
}

// One typing case: the box that gets the text, and the gain and frequency texts that both the
// editor and the table row must show afterwards.
struct TypedCase {
  const char* name;
  Value box;
  const char* text;
  const char* gain;
  const char* frequency;
};

// Names each parameterised case by its description in test output.
void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.name;
}

// The band starts at +3 dB, 500 Hz.
const TypedCase kTypedCases[] = {
    {"unit after the number is ignored", BandEditor::kFrequency, "5k", "+3.0dB", "20Hz"},
    {"letters leave the frequency", BandEditor::kFrequency, "abc", "+3.0dB", "500Hz"},
    {"letters set the gain to 0", BandEditor::kGain, "abc", "+0.0dB", "500Hz"},
    {"gain is limited", BandEditor::kGain, "-40dB", "-15.0dB", "500Hz"},
    {"decimal gain", BandEditor::kGain, " +4.5", "+4.5dB", "500Hz"},
    {"infinity is no number", BandEditor::kFrequency, "inf", "+3.0dB", "500Hz"},
    {"above the graph's top", BandEditor::kFrequency, "18000", "+3.0dB", "18000Hz"},
    {"above 20 kHz", BandEditor::kFrequency, "99999", "+3.0dB", "20000Hz"},
};

class TypedValueTest : public BandEditorTest, public ::testing::WithParamInterface<TypedCase> {};

// Return applies what was typed: the box texts and table cells update, but all three sliders keep
// their values. For example '99999' ends at 20000Hz, '5k' reads as 5 and rises to 20Hz, and
// '-40dB' stops at -15.0dB.
TEST_P(TypedValueTest, EnterAppliesAllThreeBoxesAndLeavesTheSliders) {
  const TypedCase& c = GetParam();
  Store(kPageMic, 4, {3.0f, 500, 1.0f, 1});
  Make(kPageMic);
  Pick(4);
  const std::array<int, 3> sliders = {Editor().Slider(BandEditor::kGain)->Value(),
                                      Editor().Slider(BandEditor::kFrequency)->Value(),
                                      Editor().Slider(BandEditor::kQ)->Value()};
  // Drops what the pick sent, so only the reports from Return are compared.
  sink.sent.clear();
  Type(c.box, QString::fromUtf8(c.text));
  EXPECT_EQ(Editor().BoxText(BandEditor::kGain), c.gain);
  EXPECT_EQ(Editor().BoxText(BandEditor::kFrequency), c.frequency);
  EXPECT_EQ(Cell(4, Column::kGainColumn), c.gain);
  EXPECT_EQ(Cell(4, Column::kFrequencyColumn), c.frequency);
  EXPECT_EQ(Editor().Slider(BandEditor::kGain)->Value(), sliders[0]);
  EXPECT_EQ(Editor().Slider(BandEditor::kFrequency)->Value(), sliders[1]);
  EXPECT_EQ(Editor().Slider(BandEditor::kQ)->Value(), sliders[2]);
  const EqGraphBand& b = GraphBand(4);
  // The expected report is built from the graph band's final values, so exactly one band report
  // with type 1 and those values must have gone out.
  reference.SetEqBand(kPageMic, 4, 1, static_cast<int>(b.frequency), b.gain, b.q);
  EXPECT_EQ(sink.sent, referenceSink.sent);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedValueTest, ::testing::ValuesIn(kTypedCases));

// Typing 18000 leaves the frequency slider at 700. The next pick of the same band moves the slider
// to 12000, where it stops.
TEST_F(BandEditorTest, AFrequencyAboveTheSliderPutsItAtItsTopOnTheNextPick) {
  Store(kPageMic, 0, {0.0f, 700, 1.0f, 1});
  Make(kPageMic);
  Pick(0);
  Type(BandEditor::kFrequency, "18000");
  EXPECT_EQ(Editor().Slider(BandEditor::kFrequency)->Value(), 700);
  Pick(0);
  EXPECT_EQ(Editor().Slider(BandEditor::kFrequency)->Value(), 12000);
}

// Band 0 holds type 7 and reads OFF in both the table and the graph. Band 1's gain bytes are
// written straight into the area, so the table shows the full +20.0dB while the graph holds the
// gain at 15. Picking the OFF band checks no type radio.
TEST_F(BandEditorTest, StoredValuesShowInTheTableWhileTheGraphKeepsItsLimits) {
  Store(kPageMain, 0, {0.0f, 300, 1.0f, 7});
  Store(kPageMain, 1, {0.0f, 200, 0.5f, 4});
  // Gain code 350: +20 dB, more than the editors ever store.
  const int address = ParameterImage::EqBandAddress(kPageMain, 1);
  // Writes the band's first two bytes directly instead of through PutEqBand.
  image.eqArea[static_cast<size_t>(address)] = 0x01;
  image.eqArea[static_cast<size_t>(address) + 1] = 0x5E;
  Make(kPageMain);
  EXPECT_EQ(Cell(0, Column::kTypeColumn), "OFF");
  EXPECT_EQ(GraphBand(0).type, FilterType::Off);
  EXPECT_EQ(Cell(1, Column::kGainColumn), "+20.0dB");
  EXPECT_EQ(Cell(1, Column::kTypeColumn), "LS");
  EXPECT_FLOAT_EQ(GraphBand(1).gain, 15.0f);
  Pick(0);
  // TypeRadio gives -1 when no radio matches the band's type.
  EXPECT_EQ(panel->Bands().TypeRadio(), -1);
  for (int k = 0; k < BandEditor::kTypeCount; ++k) EXPECT_FALSE(Editor().Radio(k)->isChecked());
}

// Band 0 is an Lp, so picking it narrows the Q slider to 200. Picking PEQ band 1 with Q 5 widens
// the range to 3000 but leaves the slider at 200; only a second pick moves it to 500.
TEST_F(BandEditorTest, AWideQWaitsForTheNextPickAfterANarrowRange) {
  Store(kPageMic, 0, {0.0f, 100, 1.5f, 2});
  Store(kPageMic, 1, {0.0f, 1000, 5.0f, 1});
  Make(kPageMic);
  Pick(0);
  ASSERT_EQ(Editor().Slider(BandEditor::kQ)->Maximum(), 200);
  Pick(1);
  EXPECT_EQ(Editor().Slider(BandEditor::kQ)->Maximum(), 3000);
  EXPECT_EQ(Editor().Slider(BandEditor::kQ)->Value(), 200);
  Pick(1);
  EXPECT_EQ(Editor().Slider(BandEditor::kQ)->Value(), 500);
}

// One cell edit on band 2, stored as a +6 dB, 1000 Hz, Q 2 PEQ. It gives the column and text to
// set through the model, then the expected stored type and the row's gain, frequency and Q texts.
struct TableEditCase {
  int column;
  const char* text;
  int type;
  const char* gain;
  const char* frequency;
  const char* q;
};

const TableEditCase kTableEdits[] = {
    {Column::kGainColumn, "-7.24", 1, "-7.2dB", "1000Hz", "2.00"},
    {Column::kFrequencyColumn, "440 Hz", 1, "+6.0dB", "440Hz", "2.00"},
    {Column::kQColumn, "45", 1, "+6.0dB", "1000Hz", "30.00"},
    {Column::kQColumn, "x", 1, "+6.0dB", "1000Hz", "2.00"},
    {Column::kTypeColumn, "HS", 5, "+0.0dB", "1000Hz", "0.70"},
    {Column::kTypeColumn, "Peq", 1, "+6.0dB", "1000Hz", "2.00"},  // names compare exactly
};

void PrintTo(const TableEditCase& c, std::ostream* os) {
  *os << "column " << c.column << " \"" << c.text << '"';
}

class TableEditTest : public BandEditorTest, public ::testing::WithParamInterface<TableEditCase> {};

TEST_P(TableEditTest, AnEditedCellSetsTheBandAndRewritesTheRow) {
  const TableEditCase& c = GetParam();
  Store(kPageMic, 2, {6.0f, 1000, 2.0f, 1});
  Make(kPageMic);
  Pick(2);
  BandTableModel& model = panel->Table()->Model();
  model.setData(model.index(2, c.column), QString::fromUtf8(c.text), Qt::EditRole);
  EXPECT_EQ(image.GetEqBand(kPageMic, 2).type, c.type);
  EXPECT_EQ(Cell(2, Column::kGainColumn), c.gain);
  EXPECT_EQ(Cell(2, Column::kFrequencyColumn), c.frequency);
  EXPECT_EQ(Cell(2, Column::kQColumn), c.q);
  // Because band 2 is picked, the editor's Q box must follow the table edit as well.
  EXPECT_EQ(Editor().BoxText(BandEditor::kQ), QString::fromUtf8(c.q));
}

INSTANTIATE_TEST_SUITE_P(Cells, TableEditTest, ::testing::ValuesIn(kTableEdits));

// Editing the type cell opens a combo with the five type names in Chinese. Choosing index 1 writes
// the low-pass name into the cell and stores type 2.
TEST_F(BandEditorTest, TheTypeCellOffersTheFiveCurveTypesInTheLanguage) {
  Make(kPageMic, Language::Chinese);
  BandTable* table = panel->Table();
  const QModelIndex cell = table->Model().index(0, Column::kTypeColumn);
  table->setCurrentIndex(cell);
  table->edit(cell);
  auto* combo = table->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  EXPECT_EQ(items, QStringList({"参量", "低通", "高通", "低架", "高架"}));
  combo->setCurrentIndex(1);
  emit combo->activated(1);
  // Runs pending events before the cell and the image are read.
  QApplication::processEvents();
  EXPECT_EQ(Cell(0, Column::kTypeColumn), "低通");
  EXPECT_EQ(image.GetEqBand(kPageMic, 0).type, 2);
}

// After ResetCurrentEq and LoadBands on the sub page, rows 2 and 3 are low passes at 100 Hz with Q
// 0.71 and 130 Hz with Q 1.00. Rows 0, 1, 4, 5 and 6 are flat PEQs with Q 1.41, including band 0,
// which held other values before.
TEST_F(BandEditorTest, ResetOnTheSubwooferPageLoadsItsTwoLowPasses) {
  Store(kPageSub, 0, {9.0f, 5000, 3.0f, 4});
  Make(kPageSub);
  panel->ResetCurrentEq();
  panel->LoadBands();
  for (int row : {2, 3}) EXPECT_EQ(Cell(row, Column::kTypeColumn), "LP");
  EXPECT_EQ(Cell(2, Column::kFrequencyColumn), "100Hz");
  EXPECT_EQ(Cell(2, Column::kQColumn), "0.71");
  EXPECT_EQ(Cell(3, Column::kFrequencyColumn), "130Hz");
  EXPECT_EQ(Cell(3, Column::kQColumn), "1.00");
  for (int row : {0, 1, 4, 5, 6}) {
    EXPECT_EQ(Cell(row, Column::kTypeColumn), "PEQ");
    EXPECT_EQ(Cell(row, Column::kGainColumn), "+0.0dB");
    EXPECT_EQ(Cell(row, Column::kQColumn), "1.41");
  }
}

// ToggleBypass on the echo page sets the page's bypass to 1 and shows it on the graph. It must
// send the same as toggling the echo page's bypass through the accessors.
TEST_F(BandEditorTest, BypassFollowsThePageAndShowsOnTheGraph) {
  Make(kPageEcho);
  EXPECT_EQ(panel->BypassState(), 0);
  panel->ToggleBypass();
  EXPECT_EQ(panel->BypassState(), 1);
  EXPECT_TRUE(panel->Graph()->Bypass());
  reference.ToggleEqBypass(kPageEcho);
  EXPECT_EQ(sink.sent, referenceSink.sent);
}

// A drag with the mouse on the graph: every intermediate band goes out, in order.
TEST_F(BandEditorTest, EveryStepOfADragSendsTheBand) {
  Store(kPageMic, 5, {0.0f, 1000, 1.41f, 1});
  Make(kPageMic);
  EqGraph* graph = panel->Graph();
  // Must come before markerX and markerY are read below.
  graph->grab();  // places the markers
  const EqGraphBand& b = graph->Band(5);
  // The hit offsets turn a marker's stored position into the point that grabs it.
  const QPoint start(b.markerX + EqGraphGeometry::kHitOffsetX,
                     b.markerY + EqGraphGeometry::kHitOffsetY);
  // b is a reference, so each call records the band as the last event left it.
  const auto sendBand = [&] {
    reference.SetEqBand(kPageMic, 5, 1, static_cast<int>(b.frequency), b.gain, b.q);
  };
  QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, start);
  sendBand();
  for (int step = 1; step <= 4; ++step) {
    // Each move goes 6 right and 5 up from the start, ending at (24, -20) from the start, where
    // the release happens.
    const QPoint at = start + QPoint(6 * step, -5 * step);
    QMouseEvent move(QEvent::MouseMove, at, graph->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(graph, &move);
    sendBand();
  }
  // The release reports the band once more.
  QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, start + QPoint(24, -20));
  sendBand();
  EXPECT_EQ(sink.sent, referenceSink.sent);
  // After the drag the table row and the editor box agree, and the upward drag has left a positive
  // gain.
  EXPECT_EQ(Cell(5, Column::kGainColumn), Editor().BoxText(BandEditor::kGain));
  EXPECT_GT(b.gain, 0.0f);
}

// Band 2's gain cell reads as band, column and value for screen readers, with bands counted from
// one, so it reads Band 3.
TEST_F(BandEditorTest, CellsAreReadAsBandColumnAndValue) {
  Store(kPageMic, 2, {1.5f, 1000, 2.0f, 1});
  Make(kPageMic);
  const BandTableModel& model = panel->Table()->Model();
  EXPECT_EQ(model.index(2, Column::kGainColumn).data(Qt::AccessibleTextRole).toString(),
            "Band 3, Gain, +1.5dB");
  EXPECT_FALSE(Editor().Slider(BandEditor::kGain)->accessibleName().isEmpty());
  EXPECT_FALSE(Editor().Box(BandEditor::kQ)->accessibleName().isEmpty());
  EXPECT_EQ(Editor().Radio(0)->text(), "PEQ");
}

// Switching to Chinese rewrites the type heading, the low-pass cell, the low-pass radio's text and
// name, and the accessible text of the Q cell.
TEST_F(BandEditorTest, ALanguageChangeRewritesHeadingsTypesAndRadios) {
  Store(kPageMic, 0, {0.0f, 100, 0.7f, 2});
  Make(kPageMic, Language::English);
  panel->ApplyLanguage(Table(Language::Chinese), Language::Chinese);
  const BandTableModel& model = panel->Table()->Model();
  EXPECT_EQ(model.headerData(Column::kTypeColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
            QString::fromUtf8("类型"));
  EXPECT_EQ(Cell(0, Column::kTypeColumn), QString::fromUtf8("低通"));
  EXPECT_EQ(Editor().Radio(1)->text(), QString::fromUtf8("低通"));
  EXPECT_EQ(Editor().Radio(1)->accessibleName(), QString::fromUtf8("低通"));
  EXPECT_EQ(model.index(0, Column::kQColumn).data(Qt::AccessibleTextRole).toString(),
            QString::fromUtf8("第1段, Q值, 0.70"));
}

}  // namespace
}  // namespace v7::test
