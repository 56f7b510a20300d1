// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo keys pressed in one of the band editor's edit boxes: once the box shows what
// was entered they undo and redo the window's steps; while the user is typing they undo the
// typing.

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include "app/EditingSession.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "app/ShellFixture.h"
#include "controllers/EditActions.h"
#include "controllers/EditHistory.h"
#include "ui/panels/BandEditor.h"
#include "ui/panels/BandTable.h"
#include "ui/panels/ChannelPanel.h"

namespace v7::test {
namespace {

using Command = EditActions::Command;

constexpr int kBand = 2;
constexpr float kEnteredGain = 4.5f;

class EditBoxUndoKeysTest : public ShellFixture {
 protected:
  void SetUp() override {
    StartWithPanel();
    gainBefore = Gain();
    ASSERT_NE(gainBefore, kEnteredGain);
  }

  float Gain() const { return app->Image().GetEqBand(kPageMic, kBand).gainDb; }
  QLineEdit* GainBox() const { return panel->Editor()->Box(BandEditor::kGain); }

  // Enter on the band's row opens the editor; the focus goes to the gain box.
  void OpenGainBox() {
    BandTable* table = panel->Table();
    table->setFocus(Qt::TabFocusReason);
    table->SelectRow(kBand);
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_TRUE(panel->Editor()->isVisible());
    GainBox()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), GainBox());
  }
  void TypeGain(const QString& text) {
    GainBox()->selectAll();
    QTest::keyClicks(GainBox(), text);
  }
  // Types a gain and enters it: one step, and the focus stays in the box.
  void EnterGain() {
    OpenGainBox();
    TypeGain(QString::number(kEnteredGain));
    QTest::keyClick(GainBox(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(Gain(), kEnteredGain);
    ASSERT_EQ(app->Editing().History().StepCount(), 1);
    ASSERT_EQ(QApplication::focusWidget(), GainBox());
  }

  float gainBefore = 0;
};

struct KeyCase {
  const char* name;
  QKeyCombination key;
  bool redo;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

const KeyCase kKeys[] = {
    {"CtrlZ", Qt::CTRL | Qt::Key_Z, false},
    {"CtrlShiftZ", Qt::CTRL | Qt::SHIFT | Qt::Key_Z, true},
    {"CtrlY", Qt::CTRL | Qt::Key_Y, true},
};

class BoxKeyTest : public EditBoxUndoKeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BoxKeyTest, ReachesTheWindowsUndoOrRedo) {
  const KeyCase& c = GetParam();
  EnterGain();
  if (c.redo) {
    app->Editing().Actions().Action(Command::Undo)->trigger();
    OpenGainBox();
  }
  QTest::keyClick(GainBox(), c.key.key(), c.key.keyboardModifiers());
  EXPECT_EQ(Gain(), c.redo ? kEnteredGain : gainBefore);
  EXPECT_EQ(app->Editing().History().CanRedo(), !c.redo);
}

// Nothing of the window's history runs: the typing is undone, and redo has nothing to redo.
TEST_P(BoxKeyTest, WhileTypingStaysWithTheBox) {
  const KeyCase& c = GetParam();
  EnterGain();
  const QString entered = GainBox()->text();
  const QString typed = QStringLiteral("9");
  TypeGain(typed);
  QTest::keyClick(GainBox(), c.key.key(), c.key.keyboardModifiers());
  EXPECT_EQ(GainBox()->text(), c.redo ? typed : entered);
  EXPECT_EQ(Gain(), kEnteredGain);
  EXPECT_EQ(app->Editing().History().StepCount(), 1);
  EXPECT_TRUE(app->Editing().History().CanUndo());
  EXPECT_EQ(QApplication::focusWidget(), GainBox());
}

INSTANTIATE_TEST_SUITE_P(Keys, BoxKeyTest, ::testing::ValuesIn(kKeys),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace v7::test
