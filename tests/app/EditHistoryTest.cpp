// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo and the A/B slots in the running program over the simulated machine: what goes on
// the wire, what the windows show, and when the history starts over.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <span>

#include "app/EditingSession.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "app/ShellFixture.h"
#include "controllers/CommandActions.h"
#include "controllers/EditActions.h"
#include "controllers/EditHistory.h"
#include "edit/FieldsDelta.h"
#include "files/ModeFile.h"
#include "protocol/Commands.h"
#include "sim/MachineParameters.h"
#include "ui/panels/BandTable.h"
#include "ui/panels/BandTableModel.h"
#include "ui/panels/ChannelPanel.h"
#include "ui/panels/SliderRows.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/RibbonBar.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/StatusBarPane.h"
#include "ui/widgets/EqGraph.h"
#include "ui/widgets/ImageSlider.h"
#include "widgets/EqGraphTestSupport.h"

namespace v7::test {
namespace {

using Command = EditActions::Command;
using Bytes = std::vector<uint8_t>;

constexpr int kDraggedBand = 2;  // "band 3"

// Each case starts the shell with its channel panel open, and the helpers below read the EQ bytes
// from the program's image and from the simulated machine at the same block address.
class EditHistoryTest : public ShellFixture {
 protected:
  void SetUp() override { StartWithPanel(); }

  EditHistory& History() { return app->Editing().History(); }
  // Triggers the action directly, as a menu would, so no key or focus is involved; the cases read
  // the image straight after it, so the image changes before this returns, while the machine is
  // waited for.
  void Run(Command command) { app->Editing().Actions().Action(command)->trigger(); }
  // A press on the band's marker, `steps` moves up and to the right, and the release.
  void DragBand(int band, int steps) {
    EqGraph* graph = panel->Graph();
    graph->grab();  // places the markers
    const QPoint start = AtMarker(*graph, band);
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, start);
    QPoint at = start;
    for (int step = 1; step <= steps; ++step) {
      at = start + QPoint(3 * step, -2 * step);
      // The event names the left button as held, so the graph takes each move as part of a drag
      // rather than a hover.
      QMouseEvent move(QEvent::MouseMove, at, graph->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(graph, &move);
      // Letting the loop run after each move sends every move's edit on its own, so the history
      // has to merge them into one step.
      Settle();
    }
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
  }

  // Copies the block that holds the page's EQ, taken from the program's image at the block's
  // address.
  Bytes ImageBlock(int page) const {
    const int block = ParameterImage::BlockOfPage(page);
    const auto begin = app->Image().eqArea.begin() + ParameterImage::BlockAddress(block);
    return Bytes(begin, begin + ParameterImage::BlockBytes(block));
  }
  // Reads the same address range from the simulated machine's memory, so the two copies compare
  // byte for byte.
  Bytes MachineBlock(int page) const {
    const int block = ParameterImage::BlockOfPage(page);
    const auto memory = machine.Current().memory;
    const auto begin = memory.begin() + ParameterImage::BlockAddress(block);
    return Bytes(begin, begin + ParameterImage::BlockBytes(block));
  }
  bool MachineHasImageBlock(int page) {
    // Writes reach the simulated machine later than the image changes, so this polls and gives
    // false after kWaitMs.
    return QTest::qWaitFor([&] { return MachineBlock(page) == ImageBlock(page); }, kWaitMs);
  }
  QString GainCell(int band) const {
    return panel->Table()->Model().Cell(band, BandTableModel::kGainColumn);
  }
  // Counts both kinds of write request, so a case can count every write without knowing which one
  // a change uses.
  int Writes() const { return CountRequests(kCmdWriteDsp) + CountRequests(kCmdWriteMemory); }
};

TEST_F(EditHistoryTest, ADragOfTenStepsIsUndoneAsOneStepOnTheWireAndOnScreen) {
  const Bytes before = ImageBlock(kPageMic);
  const QString gainBefore = GainCell(kDraggedBand);
  DragBand(kDraggedBand, 10);
  ASSERT_NE(ImageBlock(kPageMic), before);
  ASSERT_TRUE(MachineHasImageBlock(kPageMic));
  const Bytes dragged = ImageBlock(kPageMic);
  EXPECT_EQ(History().StepCount(), 1);
  // The ampersand marks the menu mnemonic, and the step is named after the one band dragged.
  EXPECT_EQ(app->Editing().Actions().Action(Command::Undo)->text(), "&Undo Mic EQ band 3");
  // The step keeps the band's bytes, not a whole setup.
  EXPECT_LT(History().HeldBytes(), 2u * kEqBandBytes + 16);

  Run(Command::Undo);
  EXPECT_EQ(ImageBlock(kPageMic), before);
  EXPECT_TRUE(MachineHasImageBlock(kPageMic));
  EXPECT_EQ(GainCell(kDraggedBand), gainBefore);
  // The graph must show the gain the undo put back, not the dragged gain it drew last.
  EXPECT_EQ(panel->Graph()->Band(kDraggedBand).gain,
            app->Image().GetEqBand(kPageMic, kDraggedBand).gainDb);
  EXPECT_FALSE(History().CanUndo());

  Run(Command::Redo);
  EXPECT_EQ(ImageBlock(kPageMic), dragged);
  EXPECT_TRUE(MachineHasImageBlock(kPageMic));
  EXPECT_NE(GainCell(kDraggedBand), gainBefore);
}

// The echo volume is the mic page's first row.
TEST_F(EditHistoryTest, AnEchoChangeIsUndoneWhileTheMainPageShows) {
  app->ShowPanelPage(kPageMic);
  const DspParams before = app->Image().dsp;
  const QString labelBefore = panel->Rows().Label(0)->text();
  QTest::keyClick(panel->Rows().Slider(0), Qt::Key_Up);
  // The slider's edit is recorded only once the event loop has run, so the case waits for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return History().CanUndo(); }, kWaitMs));
  ASSERT_EQ(app->Image().dsp.echoVolume, before.echoVolume + 1);
  EXPECT_EQ(History().UndoName(Language::English), "Echo volume");

  // Showing the main page before undoing checks that the undo neither needs the mic page nor
  // switches back to it, as the next checks show.
  app->ShowPanelPage(kPageMain);
  Run(Command::Undo);
  EXPECT_EQ(app->Image().dsp, before);
  EXPECT_EQ(panel->Page(), kPageMain);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return DecodeDspFields(machine.Current()).echoVolume == before.echoVolume; }, kWaitMs));
  app->ShowPanelPage(kPageMic);
  EXPECT_EQ(panel->Rows().Label(0)->text(), labelBefore);
}

TEST_F(EditHistoryTest, ASynchronisationClearsTheHistory) {
  DragBand(kDraggedBand, 3);
  ASSERT_TRUE(History().CanUndo());
  // A fresh read from the machine replaces the setup, so the older steps would no longer apply.
  app->StartReadSync();
  EXPECT_EQ(History().StepCount(), 0);
  EXPECT_FALSE(app->Editing().Actions().Action(Command::Undo)->isEnabled());
  EXPECT_EQ(app->Editing().Actions().Action(Command::Undo)->text(), "&Undo");
}

TEST_F(EditHistoryTest, ADeviceArrivalClearsTheHistory) {
  DragBand(kDraggedBand, 3);
  ASSERT_TRUE(History().CanUndo());
  // Emitting the signal by hand stands for a machine arriving, without waiting for a real
  // reconnect.
  emit Connection().Connected();
  EXPECT_EQ(History().StepCount(), 0);
}

// Arrow keys pressed in a quick run on one slider are one step.
TEST_F(EditHistoryTest, AQuickRunOfKeysOnOneSliderIsOneStep) {
  const int before = app->Image().dsp.echoVolume;
  for (int press = 0; press < 3; ++press) {
    QTest::keyClick(panel->Rows().Slider(0), Qt::Key_Down);
    // Only pending events run between presses, with no settling, so the three presses stay one
    // quick run; each press lowers the volume by 1, giving before - 3.
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return app->Image().dsp.echoVolume == before - 3; }, kWaitMs));
  Settle();
  EXPECT_EQ(History().StepCount(), 1);
  Run(Command::Undo);
  EXPECT_EQ(app->Image().dsp.echoVolume, before);
}

TEST_F(EditHistoryTest, UndoingAResetEqRestoresEveryBand) {
  DragBand(kDraggedBand, 4);
  DragBand(kDraggedBand + 3, 4);
  const Bytes before = ImageBlock(kPageMic);
  // Answers yes to the question the EQ reset asks before it changes anything.
  prompts.yesNoAnswers.push_back(true);
  auto* ribbon = dynamic_cast<MainRibbon*>(app->Window()->Ribbon());
  ASSERT_NE(ribbon, nullptr);
  ribbon->Actions().Action(CommandActions::Command::EqReset)->trigger();
  Settle();
  ASSERT_NE(ImageBlock(kPageMic), before);
  // A reset changes the whole page's EQ, so its step names the page rather than a band.
  EXPECT_EQ(History().UndoName(Language::English), "Mic EQ");

  Run(Command::Undo);
  EXPECT_EQ(ImageBlock(kPageMic), before);
  EXPECT_TRUE(MachineHasImageBlock(kPageMic));
  // Every band's marker has to follow the restored image, not just the two that were dragged.
  for (int band = 0; band < ParameterImage::BandCountOfPage(kPageMic); ++band) {
    EXPECT_EQ(panel->Graph()->Band(band).gain, app->Image().GetEqBand(kPageMic, band).gainDb)
        << band;
  }
}

// A and B differ in one band: each flip sends that band's two reports and nothing else.
TEST_F(EditHistoryTest, AnAbFlipSendsOnlyWhatDiffers) {
  // A is kept before the drag and B after it, so the two slots differ in that one band only.
  Run(Command::KeepA);
  const Bytes a = ImageBlock(kPageMic);
  DragBand(kDraggedBand, 5);
  Run(Command::KeepB);
  const Bytes b = ImageBlock(kPageMic);
  ASSERT_NE(a, b);
  ASSERT_TRUE(MachineHasImageBlock(kPageMic));
  EXPECT_EQ(app->Editing().SlotPane()->Text(), "A/B: B");

  const int writesBefore = Writes();
  Run(Command::Toggle);
  EXPECT_EQ(ImageBlock(kPageMic), a);
  EXPECT_TRUE(MachineHasImageBlock(kPageMic));
  // The count is taken since before the first flip, so it is 2 after one flip and 4 after the
  // second.
  EXPECT_EQ(Writes() - writesBefore, 2);
  EXPECT_EQ(app->Editing().SlotPane()->Text(), "A/B: A");
  // Flipping to A is recorded under the name of a recall.
  EXPECT_EQ(History().UndoName(Language::English), "Recall A");

  Run(Command::Toggle);
  EXPECT_EQ(ImageBlock(kPageMic), b);
  EXPECT_TRUE(MachineHasImageBlock(kPageMic));
  EXPECT_EQ(Writes() - writesBefore, 4);

  // A recall is a step of its own.
  Run(Command::Undo);
  EXPECT_EQ(ImageBlock(kPageMic), a);
}

TEST_F(EditHistoryTest, TheShortcutsUndoAndRedo) {
  // The shortcuts only reach the window once it is the active one.
  app->Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(app->Window()));
  const Bytes before = ImageBlock(kPageMic);
  DragBand(kDraggedBand, 3);
  const Bytes dragged = ImageBlock(kPageMic);
  QTest::keyClick(app->Window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ImageBlock(kPageMic), before);
  QTest::keyClick(app->Window(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(ImageBlock(kPageMic), dragged);
  // Ctrl+Z undoes the drag again and Ctrl+Shift+Z redoes it, so the image ends up dragged once
  // more.
  QTest::keyClick(app->Window(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(app->Window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ImageBlock(kPageMic), dragged);
}

TEST_F(EditHistoryTest, DragsOfTwoBandsAreTwoSteps) {
  DragBand(kDraggedBand, 3);
  DragBand(kDraggedBand + 1, 3);
  EXPECT_EQ(History().StepCount(), 2);
  // The later drag, of band index 3, is the one named for undo, one-based as band 4.
  EXPECT_EQ(History().UndoName(Language::English), "Mic EQ band 4");
}

TEST_F(EditHistoryTest, TheActionsAndTheSlotPaneFollowTheLanguage) {
  // The first drag gives Undo a step to name, and the drag after KeepA leaves the setup no longer
  // matching A.
  DragBand(kDraggedBand, 3);
  Run(Command::KeepA);
  DragBand(kDraggedBand, 3);
  app->SwitchLanguage();
  EXPECT_EQ(app->Editing().Actions().Action(Command::Undo)->text(),
            QString::fromUtf8("撤销 话筒均衡第3段(&U)"));
  EXPECT_EQ(app->Editing().SlotPane()->Text(), QString::fromUtf8("对比: A (已改动)"));
  EXPECT_EQ(app->Editing().Actions().Action(Command::KeepA)->toolTip(),
            QString::fromUtf8("把当前参数存入对比位置A"));
}

// Counts every report instead of showing it, so the case fails if reading the file reports any
// problem.
class DiscardingFileErrors : public FileErrorObserver {
 public:
  void OnFileError(const std::string&, const std::string&) override { ++errors; }
  void OnNotRegularFile(const std::string&) override { ++errors; }
  void OnValuesLimited(const std::string&, std::span<const LimitedValue>) override { ++errors; }
  int errors = 0;
};

// The saved file holds the slot's setup, not the one in use when saving.
TEST_F(EditHistoryTest, ASlotIsSavedAsAModeFile) {
  Run(Command::KeepA);
  // A copy of slot A's fields, taken before the drag changes the setup in use.
  const EditableFields a = *app->Editing().Slots().Fields(AbSlots::Slot::A);
  DragBand(kDraggedBand, 5);
  const QString path = dir.filePath(QStringLiteral("a.V7M"));
  // The path is queued as the answer the save prompt will give.
  prompts.fileAnswers.push_back(path);
  Run(Command::SaveA);
  ParameterImage read;
  DiscardingFileErrors errors;
  ASSERT_TRUE(ReadModeFile(read, path.toStdString(), errors));
  EXPECT_EQ(errors.errors, 0);
  EXPECT_TRUE(FieldsDelta::Between(CaptureEditable(read), a).Empty());
  // The setup in use was dragged after A was kept, so it must differ from the file.
  EXPECT_FALSE(FieldsDelta::Between(CaptureEditable(read), CaptureEditable(app->Image())).Empty());
}

// The ribbon's Undo shows only its picture; its tooltip and spoken name carry the step.
TEST_F(EditHistoryTest, TheRibbonsUndoButtonNamesTheStepAndUndoesIt) {
  const Bytes before = ImageBlock(kPageMic);
  DragBand(kDraggedBand, 3);
  auto* ribbon = dynamic_cast<MainRibbon*>(app->Window()->Ribbon());
  ASSERT_NE(ribbon, nullptr);
  RibbonButton* undo = nullptr;
  // The button shows no text, so it is found by its spoken name; only a visible button counts, and
  // the last match wins.
  for (RibbonButton* button : ribbon->Bar()->findChildren<RibbonButton*>())
    if (button->isVisible() && button->accessibleName() == "Undo Mic EQ band 3") undo = button;
  ASSERT_NE(undo, nullptr);
  EXPECT_TRUE(undo->PlainText().isEmpty());
  EXPECT_EQ(undo->toolTip(), "Undo Mic EQ band 3 (Ctrl+Z)");
  QTest::mouseClick(undo, Qt::LeftButton);
  EXPECT_EQ(ImageBlock(kPageMic), before);
  // The drag was the only step, so once it is undone Undo is disabled.
  EXPECT_FALSE(undo->isEnabled());
}

// Edits of different things are steps of their own, and only the last 500 are kept.
TEST_F(EditHistoryTest, KeepsAtMostFiveHundredSteps) {
  // Odd and even edits change different fields, so no two edits in a row merge and each one is a
  // separate step; the image is changed directly and then recorded.
  for (int edit = 0; edit < EditHistory::kStepLimit + 20; ++edit) {
    int32_t& field = edit % 2 == 0 ? app->Image().dsp.echoVolume : app->Image().dsp.echoTime;
    field += 1;
    History().RecordPendingEdit();
  }
  // Twenty more edits than the limit were made, so the oldest twenty are gone.
  EXPECT_EQ(History().StepCount(), EditHistory::kStepLimit);
}

// Without a machine the window shows the start-up bands; they are where the history begins, so
// a click that edits nothing leaves nothing to undo.
TEST_F(ShellFixture, TheStartUpBandsAreNoStepWithoutAMachine) {
  // The machine is gone before the start, so the shell never syncs and the start-up bands are all
  // it has.
  machine.Disappear();
  Start(Language::English);
  QTest::mouseClick(app->Window(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(app->Editing().History().StepCount(), 0);
  EXPECT_FALSE(app->Editing().History().CanUndo());
}

}  // namespace
}  // namespace v7::test
