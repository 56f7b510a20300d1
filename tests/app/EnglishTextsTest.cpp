// SPDX-License-Identifier: GPL-3.0-or-later
// In English the running program speaks no Chinese: the ribbon, its application menu, the
// status bar (from the start, before its first update), the no-machine hint, the sync dialog
// and the boxes the shell and a machine's arrival, removal or model ask and tell with. The language
// switch shows both languages on purpose.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "ShellFixture.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "app/NoMachineHint.h"
#include "controllers/CommandActions.h"
#include "controllers/ModeController.h"
#include "support/CjkText.h"
#include "ui/dialogs/InfoBox.h"
#include "ui/dialogs/SyncDialog.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/StatusBarPane.h"

namespace v7::test {
namespace {

const QString kLanguageSwitch = QString::fromUtf8("中/EN");

// Every text a widget and its descendants show or speak.
QStringList TextsOf(QWidget* root) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  QStringList texts;
  for (QWidget* widget : widgets) {
    texts << widget->windowTitle() << widget->toolTip() << widget->accessibleName()
          << widget->accessibleDescription();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* pane = qobject_cast<StatusBarPane*>(widget)) texts << pane->Text();
  }
  texts.removeAll(kLanguageSwitch);
  return texts;
}

void ExpectNoChinese(const QStringList& texts, const char* where) {
  for (const QString& text : texts)
    EXPECT_FALSE(HasCjk(text)) << where << ": " << text.toStdString();
}

TEST_F(ShellFixture, InEnglishNothingTheShellShowsIsChinese) {
  machine.Disappear();
  Start(Language::English);
  MainWindow* window = app->Window();
  // Straight after the start, before any idle update.
  ExpectNoChinese(TextsOf(window->statusBar()), "status bar at start");
  ExpectNoChinese(TextsOf(window->menuWidget()), "ribbon and application menu");
  ASSERT_TRUE(QTest::qWaitFor([&] { return app->View()->MachineHintShown(); }, kWaitMs));
  ExpectNoChinese(TextsOf(app->View()), "no-machine hint");

  // Boxes: a command that needs the machine, then the close question, cancelled.
  dynamic_cast<MainRibbon&>(*window->Ribbon()).Modes().OpenModeFile();
  ASSERT_NE(app->ShownInfoBox(), nullptr);
  ExpectNoChinese(TextsOf(app->ShownInfoBox()) << app->ShownInfoBox()->Message(), "info box");
  app->Image().dirty = true;
  prompts.answers = {PromptAnswer::Cancel};
  EXPECT_FALSE(window->close());
  ASSERT_FALSE(prompts.records.empty());
  for (const PromptRecord& record : prompts.records)
    ExpectNoChinese({record.caption, record.text}, "box");

  // The machine arrives: the sync dialog and the notices speak English too, and the hint goes.
  app->Image().dirty = false;
  QStringList dialogTexts;
  QTimer probe;
  probe.setInterval(2);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (dialogTexts.isEmpty() && app->RunningSyncDialog())
      dialogTexts = TextsOf(app->RunningSyncDialog());
  });
  probe.start();
  machine.Reappear();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return app->IsLinkOpen() && !Connection().AwaitingFirstSync(); }, kWaitMs));
  EXPECT_FALSE(dialogTexts.isEmpty());
  ExpectNoChinese(dialogTexts, "sync dialog");
  for (const auto& notice : tray.notices) ExpectNoChinese({notice.title, notice.text}, "notice");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !app->View()->MachineHintShown(); }, kWaitMs));
  ExpectNoChinese(TextsOf(window->statusBar()), "status bar connected");
}

// The questions and errors a connected machine brings, each answered No: resetting the machine,
// resetting an equaliser, saving after an unplug, and another model answering.
TEST_F(ShellFixture, InEnglishTheMachinesQuestionsAndErrorsAreEnglish) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  CommandActions& actions = dynamic_cast<MainRibbon&>(*app->Window()->Ribbon()).Actions();
  prompts.yesNoAnswers = {false, false, false};
  actions.Action(CommandActions::Command::ResetMachine)->trigger();
  actions.Action(CommandActions::Command::EqReset)->trigger();
  app->Image().dirty = true;
  machine.Disappear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.records.size() == 3; }, kWaitMs));

  machine.SetModelName("X9");
  machine.Reappear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.records.size() == 4; }, kWaitMs));
  EXPECT_EQ(prompts.records.back().icon, PromptIcon::Error);
  for (const PromptRecord& record : prompts.records)
    ExpectNoChinese({record.caption, record.text}, "box");
}

// Without a machine the tuning area is hidden behind the hint, whose Copy button puts the udev
// command on the clipboard on one line, and the EQ commands are off; the machine's arrival
// brings the panel and the commands back.
TEST_F(ShellFixture, TheHintStandsInForTheTuningAreaUntilAMachineConnects) {
  machine.Disappear();
  Start(Language::English);
  ASSERT_TRUE(QTest::qWaitFor([&] { return app->View()->MachineHintShown(); }, kWaitMs));
  EXPECT_FALSE(app->View()->ChannelPanel()->isVisible());
  auto* hint = app->View()->findChild<NoMachineHint*>();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->CopyButton()->focusPolicy(), Qt::StrongFocus);
  QTest::keyClick(hint->CopyButton(), Qt::Key_Space);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "v7ctl --print-udev-rules | sudo tee /etc/udev/rules.d/60-v7-control.rules");
  // Nor do the status bar's EQ commands reach the hidden panel.
  auto& ribbon = dynamic_cast<MainRibbon&>(*app->Window()->Ribbon());
  const auto eqCommandsEnabled = [&] {
    ribbon.UpdateCommandUI();
    return ribbon.Actions().Action(CommandActions::Command::EqReset)->isEnabled() &&
           ribbon.Actions().Action(CommandActions::Command::EqBypass)->isEnabled();
  };
  EXPECT_FALSE(eqCommandsEnabled());

  machine.Reappear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !app->View()->MachineHintShown(); }, kWaitMs));
  EXPECT_TRUE(app->View()->ChannelPanel()->isVisible());
  EXPECT_TRUE(eqCommandsEnabled());
}

}  // namespace
}  // namespace v7::test
