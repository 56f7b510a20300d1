// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of change a user makes in the main window is one undo step, and undoing it puts the
// machine and the screen back as they were.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <functional>

#include "app/EditingSession.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "app/ShellFixture.h"
#include "controllers/EditActions.h"
#include "controllers/EditHistory.h"
#include "edit/EditableFields.h"
#include "sim/MachineParameters.h"
#include "ui/panels/BandEditor.h"
#include "ui/panels/BandTable.h"
#include "ui/panels/BandTableModel.h"
#include "ui/panels/ChannelPanel.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/RibbonBar.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonGroup.h"
#include "ui/ribbon/RibbonIds.h"
#include "ui/ribbon/RibbonStatusBar.h"
#include "ui/ribbon/RibbonStepSlider.h"
#include "ui/widgets/EqGraph.h"
#include "widgets/EqGraphTestSupport.h"

namespace v7::test {
namespace {

namespace Id = RibbonId;
using Column = BandTableModel::Column;

constexpr int kBand = 2;  // "band 3" of the mic page
constexpr int kWheelNotch = 120;

class EditStepsTest : public ShellFixture {
 public:
  using ShellFixture::panel;  // the cases below reach it from outside

  void SetUp() override {
    StartWithPanel();
    ribbon = dynamic_cast<MainRibbon*>(app->Window()->Ribbon());
    ASSERT_NE(ribbon, nullptr);
  }

  EditHistory& History() { return app->Editing().History(); }
  RibbonBar& Bar() { return *ribbon->Bar(); }
  QString Cell(int column) const { return panel->Table()->Model().Cell(kBand, column); }

  // The machine holds what the program shows: its DSP fields and its EQ records.
  bool MachineFollows() {
    return QTest::qWaitFor(
        [&] {
          const MachineParameters held = machine.Current();
          return DecodeDspFields(held) == app->Image().dsp &&
                 std::equal(app->Image().eqArea.begin(), app->Image().eqArea.end(),
                            held.memory.begin());
        },
        kWaitMs);
  }

  // Holds the thumb and drags it to the track's left end in three moves.
  void DragSlider(int id) {
    RibbonStepSlider* slider = Bar().Slider(id);
    const QPoint thumb = slider->ThumbRect().center();
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    QPoint at = thumb;
    for (int move = 1; move <= 3; ++move) {
      at.setX(thumb.x() - move * (thumb.x() - slider->TrackRect().left()) / 3);
      QMouseEvent event(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(slider, &event);
      Settle();
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
  }

  // Types into a cell of the band's row as a user does: the editor, the text, Enter.
  void EditCell(int column, const QString& text) {
    BandTable* table = panel->Table();
    const QModelIndex cell = table->Model().index(kBand, column);
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }

  // Picks the type in the type cell's list.
  void ChooseTableType(int item) {
    BandTable* table = panel->Table();
    const QModelIndex cell = table->Model().index(kBand, Column::kTypeColumn);
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto* combo = table->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }

  // Enter on the band's row opens the editor, where a click picks the type.
  void ClickTypeRadio(int radio) {
    BandTable* table = panel->Table();
    table->setFocus(Qt::TabFocusReason);
    table->SelectRow(kBand);
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_TRUE(panel->Editor()->isVisible());
    QTest::mouseClick(panel->Editor()->Radio(radio), Qt::LeftButton);
  }

  // A click on the band's marker picks it; the wheel then turns its gain.
  void WheelBand(int notches) {
    EqGraph* graph = panel->Graph();
    graph->grab();  // places the markers
    const QPoint at = AtMarker(*graph, kBand);
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
    ASSERT_EQ(graph->SelectedBand(), kBand);
    for (int notch = 0; notch < notches; ++notch) {
      QWheelEvent wheel(at, graph->mapToGlobal(at), QPoint(), QPoint(0, kWheelNotch), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(graph, &wheel);
      Settle();
    }
  }

  // What the window shows of a ribbon element on both tabs.
  QString Ticks(const int ids[Id::kTabCount]) const {
    return QStringLiteral("%1 %2")
        .arg(ribbon->Bar()->IsChecked(ids[0]))
        .arg(ribbon->Bar()->IsChecked(ids[1]));
  }
  QString Volume(const int readouts[Id::kTabCount], const int sliders[Id::kTabCount]) const {
    const RibbonBar& bar = *ribbon->Bar();
    return QStringLiteral("%1 %2 %3 %4")
        .arg(bar.ElementText(readouts[0]), bar.ElementText(readouts[1]))
        .arg(bar.SliderPosition(sliders[0]))
        .arg(bar.SliderPosition(sliders[1]));
  }
  QString BandRow() const {
    QStringList cells;
    for (int column = Column::kTypeColumn; column <= Column::kQColumn; ++column)
      cells << Cell(column);
    const EqGraphBand& band = panel->Graph()->Band(kBand);
    return cells.join(u' ') + QStringLiteral(" %1 %2").arg(band.gain).arg(band.frequency);
  }

  MainRibbon* ribbon = nullptr;
};

struct StepCase {
  const char* name;
  std::function<void(EditStepsTest&)> change;
  // What the window shows of the changed value.
  std::function<QString(EditStepsTest&)> shown;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

const StepCase kSteps[] = {
    {"MicVolumeSlider", [](EditStepsTest& t) { t.DragSlider(Id::kMicSlider[0]); },
     [](EditStepsTest& t) { return t.Volume(Id::kMicReadout, Id::kMicSlider); }},
    {"MusicVolumeSlider", [](EditStepsTest& t) { t.DragSlider(Id::kMusicSlider[0]); },
     [](EditStepsTest& t) { return t.Volume(Id::kMusicReadout, Id::kMusicSlider); }},
    {"MicMute",
     [](EditStepsTest& t) { QTest::mouseClick(t.Bar().Button(Id::kMicMute[0]), Qt::LeftButton); },
     [](EditStepsTest& t) { return t.Ticks(Id::kMicMute); }},
    {"FeedbackSwitch",
     [](EditStepsTest& t) { QTest::mouseClick(t.Bar().Button(Id::kFbcCheck[0]), Qt::LeftButton); },
     [](EditStepsTest& t) { return t.Ticks(Id::kFbcCheck); }},
    {"Bypass",
     [](EditStepsTest& t) {
       QTest::mouseClick(t.ribbon->StatusBar()->BypassCheck(), Qt::LeftButton);
     },
     [](EditStepsTest& t) {
       return QStringLiteral("%1 %2")
           .arg(t.ribbon->StatusBar()->BypassCheck()->IsTicked())
           .arg(t.panel->Graph()->Bypass());
     }},
    {"TableGain", [](EditStepsTest& t) { t.EditCell(Column::kGainColumn, QStringLiteral("-7.5")); },
     [](EditStepsTest& t) { return t.BandRow(); }},
    {"TableType", [](EditStepsTest& t) { t.ChooseTableType(1); },
     [](EditStepsTest& t) { return t.BandRow(); }},
    {"TypeRadio", [](EditStepsTest& t) { t.ClickTypeRadio(4); },
     [](EditStepsTest& t) { return t.BandRow(); }},
    {"GraphWheel", [](EditStepsTest& t) { t.WheelBand(3); },
     [](EditStepsTest& t) { return t.BandRow(); }},
};

class EditStepTest : public EditStepsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EditStepTest, IsOneStepThatUndoRestoresOnTheMachineAndOnScreen) {
  const StepCase& c = GetParam();
  ribbon->UpdateCommandUI();
  const EditableFields before = CaptureEditable(app->Image());
  const QString shownBefore = c.shown(*this);

  c.change(*this);
  // A table's editor hands its text over once the event loop runs again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return History().CanUndo(); }, kWaitMs));
  Settle();
  ribbon->UpdateCommandUI();
  ASSERT_FALSE(CaptureEditable(app->Image()) == before);
  EXPECT_NE(c.shown(*this), shownBefore);
  EXPECT_EQ(History().StepCount(), 1);
  EXPECT_TRUE(MachineFollows());

  app->Editing().Actions().Action(EditActions::Command::Undo)->trigger();
  ribbon->UpdateCommandUI();
  EXPECT_TRUE(CaptureEditable(app->Image()) == before);
  EXPECT_TRUE(MachineFollows());
  EXPECT_EQ(c.shown(*this), shownBefore);
  EXPECT_FALSE(History().CanUndo());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, EditStepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Undo shows only its picture on the ribbon, so naming a step leaves the Edit group as wide as it
// was.
TEST_F(EditStepsTest, TheEditGroupKeepsItsWidthWhenAStepIsNamed) {
  // The Edit group follows the ribbon's own groups.
  RibbonGroup* group = Bar().Group(Bar().ActiveTab(), Id::kGroupCount);
  ASSERT_NE(group, nullptr);
  const int width = group->width();
  DragSlider(Id::kMicSlider[0]);
  ASSERT_TRUE(QTest::qWaitFor([&] { return History().CanUndo(); }, kWaitMs));
  ribbon->UpdateCommandUI();
  Settle();
  EXPECT_EQ(group->width(), width);
}

}  // namespace
}  // namespace v7::test
