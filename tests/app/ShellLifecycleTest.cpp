// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include "ShellFixture.h"
#include "app/AppOptions.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/InfoBox.h"

namespace v7::test {
namespace {

using Kind = PromptRecord::Kind;

TEST_F(ShellFixture, MainWindowTitleSizeAndLookAreFixed) {
  // Stores 212 before starting. After start the settings hold 215, so starting rewrites the stored
  // look value.
  QSettings(settingsPath, QSettings::IniFormat).setValue("Workspace/ApplicationLook", 212);
  Start(Language::English);
  MainWindow* window = app->Window();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("DSP-V7-v1.4"));
  EXPECT_EQ(window->minimumSize(), QSize(880, 620));
  EXPECT_EQ(SettingsStore(settingsPath).ApplicationLook(), 215);
}

TEST_F(ShellFixture, ThePanelIsNeverLaidOutSmallerThan800By500) {
  Start(Language::English);
  MainView* view = app->View();
  // Below 800 by 500 the panel keeps that size. Above it, the panel follows the view exactly.
  view->resize(600, 300);
  EXPECT_EQ(view->PanelRect(), QRect(0, 0, 800, 500));
  EXPECT_EQ(view->ChannelPanel()->geometry(), QRect(0, 0, 800, 500));
  view->resize(900, 560);
  EXPECT_EQ(view->PanelRect(), QRect(0, 0, 900, 560));
  EXPECT_EQ(view->ChannelPanel()->geometry(), QRect(0, 0, 900, 560));
}

TEST_F(ShellFixture, SecondCopyBringsTheFirstForwardAndEnds) {
  Start(Language::English);
  app->Window()->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return app->Window()->isMinimized(); }, kWaitMs));
  // Same instance name as the first copy: Start returns false, creates no window, and the
  // minimized first copy is restored without any prompt.
  Application second(Seams());
  EXPECT_FALSE(second.Start());
  EXPECT_TRUE(second.AnotherCopyRuns());
  EXPECT_EQ(second.Window(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !app->Window()->isMinimized(); }, kWaitMs));
  EXPECT_TRUE(prompts.records.empty());
}

TEST_F(ShellFixture, BringingTheFirstCopyForwardKeepsItsModalDialogInFront) {
  Start(Language::English);
  QDialog dialog(app->Window());
  dialog.setModal(true);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  app->Window()->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return app->Window()->isMinimized(); }, kWaitMs));
  // Once the first copy is raised, its modal dialog, not the main window, must be the active
  // window.
  Application second(Seams());
  EXPECT_FALSE(second.Start());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !app->Window()->isMinimized(); }, kWaitMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, kWaitMs));
}

// A second copy asked for what only a copy of its own can do ends with a nonzero status.
TEST(SecondCopyOptions, OnlyAPlainStartIsSatisfiedByTheRunningCopy) {
  struct Case {
    QStringList arguments;
    bool needOwnCopy;
  };
  // Only a bare start and a file argument can be handed over to the running copy. Every other
  // option needs a copy of its own.
  const Case cases[] = {
      {{QStringLiteral("v7-control")}, false},
      {{QStringLiteral("v7-control"), QStringLiteral("--screenshot"), QStringLiteral("x.png")},
       true},
      {{QStringLiteral("v7-control"), QStringLiteral("--simulate")}, true},
      {{QStringLiteral("v7-control"), QStringLiteral("--trace")}, true},
      {{QStringLiteral("v7-control"), QStringLiteral("--page"), QStringLiteral("echo")}, true},
      {{QStringLiteral("v7-control"), QStringLiteral("--device"), QStringLiteral("SER-B")}, true},
      {{QStringLiteral("v7-control"), QStringLiteral("venue.V7M")}, false},
  };
  for (const Case& c : cases) {
    const AppOptions options = AppOptions::Parse(c.arguments);
    ASSERT_TRUE(options.error.isEmpty()) << options.error.toStdString();
    EXPECT_EQ(options.NeedOwnCopy(), c.needOwnCopy) << c.arguments.join(u' ').toStdString();
  }
  EXPECT_NE(AppOptions::kExitAlreadyRunning, 0);
}

TEST_F(ShellFixture, ClosingWithChangesStoresTheModeAndWritesTheFileBeforeGoodbye) {
  Start(Language::Chinese);
  ASSERT_TRUE(WaitForFirstSync());
  // Marks the image as changed with current mode 2. The close is answered with Yes and a file
  // path.
  app->Image().dirty = true;
  app->Image().currentMode = 2;
  const QString path = dir.filePath(QStringLiteral("closing.V7M"));
  prompts.yesNoAnswers = {true};
  prompts.fileAnswers = {path};
  machine.ClearRequests();
  app->Window()->close();

  const auto questions = prompts.OfKind(Kind::AskYesNo);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].caption, QStringLiteral("保存?"));
  EXPECT_EQ(questions[0].text,
            QStringLiteral(
                "参数已改动，请问是否需要保存?\r\n提示：保存成电脑文件并同时保存至机器的当前模式"));
  // The question has no owner window, offers Yes, No and Cancel, and presets Cancel.
  EXPECT_EQ(questions[0].owner, nullptr);
  EXPECT_EQ(questions[0].choices, PromptChoices::YesNoCancel);
  EXPECT_EQ(questions[0].preset, PromptAnswer::Cancel);
  // Exactly one request with code 4 and one with code 138 must occur, with the code-4 request
  // first. Its byte 2 carries the mode number 2 set above.
  const auto stores = PositionsOf(4);
  const auto goodbyes = PositionsOf(138);
  ASSERT_EQ(stores.size(), 1u);
  ASSERT_EQ(goodbyes.size(), 1u);
  EXPECT_LT(stores[0], goodbyes[0]);
  EXPECT_EQ(machine.Requests()[stores[0]].bytes[2], 2);
  EXPECT_EQ(QFileInfo(path).size(), 907);
  EXPECT_FALSE(app->IsLinkOpen());
  EXPECT_FALSE(app->Image().dirty);
}

TEST_F(ShellFixture, ClosingWithChangesButNoMachineOnlyWritesTheFile) {
  // With no machine the file is still written at the same size, but no code-4 request is sent.
  machine.Disappear();
  Start(Language::English);
  app->Image().dirty = true;
  const QString path = dir.filePath(QStringLiteral("offline.V7M"));
  prompts.yesNoAnswers = {true};
  prompts.fileAnswers = {path};
  app->Window()->close();
  EXPECT_EQ(prompts.OfKind(Kind::AskYesNo).size(), 1u);
  EXPECT_EQ(QFileInfo(path).size(), 907);
  EXPECT_EQ(CountRequests(4), 0);
}

TEST_F(ShellFixture, ClosingWithTheFileDialogCancelledStoresNothingAndStillCloses) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  app->Image().dirty = true;
  // The close still completes: one code-138 request is sent, the link is closed and the window is
  // hidden.
  prompts.yesNoAnswers = {true};  // no file answer: the save dialog is cancelled
  machine.ClearRequests();
  app->Window()->close();
  EXPECT_EQ(prompts.OfKind(Kind::SaveFile).size(), 1u);
  EXPECT_EQ(CountRequests(4), 0);
  EXPECT_EQ(CountRequests(138), 1);
  EXPECT_FALSE(app->IsLinkOpen());
  EXPECT_FALSE(app->Window()->isVisible());
}

TEST_F(ShellFixture, CancellingTheCloseQuestionKeepsTheProgramOpenWithItsChanges) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  app->Image().dirty = true;
  prompts.answers = {PromptAnswer::Cancel};
  machine.ClearRequests();
  // Cancel makes close() return false, and the window, the link and the changed flag all survive.
  EXPECT_FALSE(app->Window()->close());
  const auto questions = prompts.OfKind(Kind::AskYesNo);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].caption, QStringLiteral("Save?"));
  EXPECT_TRUE(questions[0].text.startsWith(QStringLiteral("Parameters changed.")));
  EXPECT_TRUE(app->Window()->isVisible());
  EXPECT_TRUE(app->IsLinkOpen());
  EXPECT_TRUE(app->Image().dirty);
  EXPECT_EQ(CountRequests(138), 0);

  // Answering No closes without asking for a file and sends the single code-138 request.
  prompts.answers = {PromptAnswer::No};
  EXPECT_TRUE(app->Window()->close());
  EXPECT_TRUE(prompts.OfKind(Kind::SaveFile).empty());
  EXPECT_EQ(CountRequests(138), 1);
}

TEST_F(ShellFixture, CtrlQQuitsThroughTheCloseQuestionAndF1OpensTheAboutBox) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  app->Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(app->Window()));
  app->Image().dirty = true;
  prompts.answers = {PromptAnswer::Cancel};
  // Ctrl+Q needs the active window set up above and must go through the same close question.
  // Cancel keeps the window visible.
  QTest::keyClick(app->Window(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(prompts.OfKind(Kind::AskYesNo).size(), 1u);
  EXPECT_TRUE(app->Window()->isVisible());

  bool aboutShown = false;
  // A zero-delay timer runs inside the about box's modal loop and accepts the box. aboutShown is
  // set before keyClick returns, which shows that the box ran modally.
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
    aboutShown = about != nullptr;
    if (about) about->accept();
  });
  QTest::keyClick(app->Window(), Qt::Key_F1);
  EXPECT_TRUE(aboutShown);
}

TEST_F(ShellFixture, ClosingUnchangedAsksNothing) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  machine.ClearRequests();
  app->Window()->close();
  EXPECT_TRUE(prompts.records.empty());
  EXPECT_EQ(CountRequests(138), 1);
}

// Collects the window title followed by every label's and button's text, in findChildren order.
// Comparisons made with it are therefore order-sensitive.
QStringList VisibleTexts(QWidget* root) {
  QStringList texts{root->windowTitle()};
  for (auto* label : root->findChildren<QLabel*>()) texts << label->text();
  for (auto* button : root->findChildren<QAbstractButton*>()) texts << button->text();
  return texts;
}

TEST_F(ShellFixture, SwitchingLanguageTwiceRestoresTheTexts) {
  Start(Language::Chinese);
  const QStringList before = VisibleTexts(app->View());
  // Each switch flips the language and stores it in the settings. Two switches must give back
  // exactly the texts shown before.
  app->SwitchLanguage();
  EXPECT_EQ(app->InterfaceLanguage(), Language::English);
  EXPECT_EQ(SettingsStore(settingsPath).InterfaceLanguage(), Language::English);
  EXPECT_NE(VisibleTexts(app->View()), before);
  app->SwitchLanguage();
  EXPECT_EQ(app->InterfaceLanguage(), Language::Chinese);
  EXPECT_EQ(SettingsStore(settingsPath).InterfaceLanguage(), Language::Chinese);
  EXPECT_EQ(VisibleTexts(app->View()), before);
}

TEST_F(ShellFixture, LanguageComesFromTheSettings) {
  Start(Language::English);
  EXPECT_EQ(app->InterfaceLanguage(), Language::English);
  EXPECT_EQ(app->CurrentLanguageTable().Title(335), QStringLiteral("Machine Set"));
}

TEST_F(ShellFixture, F11AndThePeakSwitchInTheAboutBoxStopLevelPolling) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  // Runs 50 ms after ShowAboutBox enters its modal loop. Releasing F11 reveals the peak switch,
  // which starts out checked; clicking it turns level polling off.
  QTimer::singleShot(50, [] {
    auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->PeakSwitchVisible());
    QTest::keyRelease(about, Qt::Key_F11);
    EXPECT_TRUE(about->PeakSwitchVisible());
    EXPECT_EQ(about->ModelText(), QStringLiteral("Machine model:V7"));
    auto* peak = about->findChild<QCheckBox*>();
    ASSERT_NE(peak, nullptr);
    EXPECT_TRUE(peak->isChecked());
    peak->click();
    about->accept();
  });
  app->ShowAboutBox();
  EXPECT_FALSE(Connection().LevelPollingEnabled());
  // The poll keeps running but sends nothing; nothing to wait for, so two periods and more.
  EXPECT_TRUE(Connection().IsLevelPollingActive());
  machine.ClearRequests();
  // Two poll periods plus 100 ms with no code-13 request show that the running poll stays silent.
  QTest::qWait(2 * ConnectionController::kLevelPollPeriodMs + 100);
  EXPECT_EQ(CountRequests(13), 0);
}

TEST_F(ShellFixture, ShowInfoKeepsOneBoxWithTheNewestText) {
  Start(Language::English);
  app->ShowInfo(QStringLiteral("Please connect device!"), 1100);
  InfoBox* first = app->ShownInfoBox();
  // The second call reuses the same box and only replaces its message.
  app->ShowInfo(QStringLiteral("Setting valid"), 1100);
  EXPECT_EQ(app->ShownInfoBox(), first);
  EXPECT_EQ(first->Message(), QStringLiteral("Setting valid"));
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Information"));
}

TEST_F(ShellFixture, ShowInfoRightAfterTheBoxClosedOpensANewOne) {
  Start(Language::English);
  app->ShowInfo(QStringLiteral("Please connect device!"), 1100);
  app->ShownInfoBox()->close();  // its close button; the box is deleted at the next loop pass
  app->ShowInfo(QStringLiteral("Setting valid"), 1100);
  // Delivers the pending delete of the closed box. ShownInfoBox must then point to a new, visible
  // box and not to the deleted one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(app->ShownInfoBox(), nullptr);
  EXPECT_TRUE(app->ShownInfoBox()->isVisible());
  EXPECT_EQ(app->ShownInfoBox()->Message(), QStringLiteral("Setting valid"));
}

TEST_F(ShellFixture, ANewNoticeReplacesTheOldAndRestartsItsTime) {
  Start(Language::English);
  // After the connection's own notices, so that none of them can arrive in between.
  ASSERT_TRUE(WaitForFirstSync());
  const int removalsBefore = tray.removals;
  app->View()->ShowTrayNotice(QStringLiteral("Information"), QStringLiteral("first"), 5000);
  // The second notice replaces the first. Exactly one removal is recorded, and the notice is gone
  // after the second notice's 60 ms rather than the first's 5000.
  app->View()->ShowTrayNotice(QStringLiteral("Information"), QStringLiteral("second"), 60);
  EXPECT_TRUE(tray.IsShown());
  EXPECT_EQ(tray.notices.back().text, QStringLiteral("second"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !tray.IsShown(); }, kWaitMs));
  EXPECT_EQ(tray.removals, removalsBefore + 1);
}

}  // namespace
}  // namespace v7::test
