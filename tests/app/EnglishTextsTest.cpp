// SPDX-License-Identifier: GPL-3.0-or-later
// In English the running program speaks no Chinese: the ribbon, its application menu, the
// status bar (from the start, before its first update), the no-machine hint, the sync dialog
// and the boxes the shell asks and tells with. The language switch shows both languages on
// purpose.
#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include "ShellFixture.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "app/NoMachineHint.h"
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

}  // namespace
}  // namespace v7::test
