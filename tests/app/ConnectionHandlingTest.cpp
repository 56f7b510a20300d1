// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>

#include "ShellFixture.h"
#include "controllers/MachineConnection.h"
#include "protocol/Commands.h"

namespace v7::test {
namespace {

using Kind = PromptRecord::Kind;
// The command values that CountRequests looks for: the level poll, and the goodbye sent to a
// machine of another model.
constexpr uint8_t kLevels = 13;
constexpr uint8_t kGoodbye = 138;
// Qt may fire a coarse timer up to 5 % early.
constexpr int kShortestPollGapMs = ConnectionController::kLevelPollPeriodMs * 95 / 100;

// A machine present at start gets the sync dialog and an English arrival notice, and its image is
// complete. After that, level polls keep coming, and never faster than the poll period allows.
TEST_F(ShellFixture, MachinePresentAtStartConnectsSyncsAndPollsLevels) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  EXPECT_TRUE(sawSyncDialog);
  ASSERT_FALSE(tray.notices.empty());
  EXPECT_EQ(tray.notices[0].text, QStringLiteral("Device connected!"));
  EXPECT_EQ(tray.notices[0].title, QStringLiteral("Information"));
  EXPECT_EQ(tray.notices[0].milliseconds, 5000);
  EXPECT_TRUE(app->Image().syncComplete);

  // The level timer runs in real time: it keeps polling, never more often than its period.
  machine.ClearRequests();
  // Started right after ClearRequests, so the elapsed time covers the same window as the counted
  // polls.
  QElapsedTimer polling;
  polling.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return CountRequests(kLevels) >= 2; }, kWaitMs));
  const int polls = CountRequests(kLevels);
  // n polls need at least n−1 gaps of kShortestPollGapMs between them, so n can be at most elapsed
  // / gap + 1. Two polls need one full gap.
  EXPECT_LE(polls, polling.elapsed() / kShortestPollGapMs + 1);

  // Clicking the tray notice hides it at once, without waiting for its duration to run out.
  tray.Click();  // a click removes the notice at once
  EXPECT_FALSE(tray.IsShown());
}

TEST_F(ShellFixture, OtherModelGetsGoodbyeOneBoxAndNoLevelPolling) {
  machine.SetModelName("X9");
  Start(Language::English);
  // The completion handling ends with SyncHandled even when the model is refused, so waiting on it
  // covers the mismatch case too.
  QSignalSpy handled(&Connection(), &ConnectionController::SyncHandled);
  ASSERT_TRUE(handled.wait(kWaitMs));
  EXPECT_EQ(prompts.CountText(QStringLiteral("The machine's model does not match this program!")),
            1);
  EXPECT_EQ(prompts.records.back().caption, QStringLiteral("Error"));
  EXPECT_EQ(prompts.records.back().icon, PromptIcon::Error);
  // Exactly one goodbye goes out before the link closes.
  EXPECT_EQ(CountRequests(kGoodbye), 1);
  EXPECT_FALSE(app->IsLinkOpen());
  EXPECT_FALSE(Connection().IsLevelPollingActive());
  EXPECT_TRUE(Connection().AwaitingFirstSync());
  // Nothing to wait for: over a poll period and more, no level request goes out.
  machine.ClearRequests();
  // One poll period plus a 100 ms margin. A level timer still running would have sent at least one
  // request by then.
  QTest::qWait(ConnectionController::kLevelPollPeriodMs + 100);
  EXPECT_EQ(CountRequests(kLevels), 0);
}

// The machine goes away after a sync with unsaved changes. The user says yes and picks a path, and
// the mode file must appear there. The question, the dialog filter and the proposed name are
// checked against the expected English texts.
TEST_F(ShellFixture, RemovalAfterSyncWithChangesAsksToSaveAFile) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  app->Image().dirty = true;
  const QString path = dir.filePath(QStringLiteral("after-removal.V7M"));
  prompts.yesNoAnswers = {true};
  prompts.fileAnswers = {path};
  // This removal comes through the simulated hot-plug monitor, not a direct handler call. The save
  // happens during event handling, so the test waits for the file below.
  machine.Disappear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, kWaitMs));
  const auto questions = prompts.OfKind(Kind::AskYesNo);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].caption, QStringLiteral("Save?"));
  EXPECT_EQ(
      questions[0].text,
      QStringLiteral(
          "The machine has been disconnected. Do you want to save the parameters as a file?"));
  const auto saves = prompts.OfKind(Kind::SaveFile);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].filter, QStringLiteral("Mode Files (*.V7M)|*.V7M|"));
  EXPECT_EQ(saves[0].proposedName, QStringLiteral("preset"));
  EXPECT_EQ(QFileInfo(path).size(), 907);
  EXPECT_FALSE(app->IsLinkOpen());
  EXPECT_TRUE(Connection().AwaitingFirstSync());
  EXPECT_EQ(CountRequests(4), 0);  // the machine is gone: no mode is stored
}

// The 0.3 clock factor stretches the start pause so the machine can be unplugged while the first
// sync runs. Even with a dirty image, that removal gives only a notice and no save question.
TEST_F(ShellFixture, RemovalDuringTheFirstSyncOnlyNotices) {
  clock = std::make_unique<ScaledClock>(0.3);  // a 450 ms start pause to unplug in
  Start(Language::English);
  app->Image().dirty = true;
  WaitForFirstSync([&] { machine.Disappear(); });
  ASSERT_TRUE(sawSyncDialog);
  // Waits for the sync dialog to close, so the notices and the polling state are final before they
  // are checked.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !app->RunningSyncDialog(); }, kWaitMs));
  EXPECT_TRUE(prompts.OfKind(Kind::AskYesNo).empty());
  ASSERT_GE(tray.notices.size(), 2u);
  EXPECT_EQ(tray.notices.back().text, QStringLiteral("Device Disconnected!"));
  EXPECT_EQ(tray.notices.back().milliseconds, 5000);
  EXPECT_FALSE(Connection().IsLevelPollingActive());
}

// The hot-plug monitor watches a bystander machine that never changes, so only a failed read can
// reveal the removal. That alone must close the link, give the removal notice and stop polling.
TEST_F(ShellFixture, AReadErrorWithoutAHotplugNoticeIsTheMachinesRemoval) {
  // Hot-plug notices come from a bystander that never changes: only the reader sees the loss.
  SimulatedMachine bystander;
  SimulatedHotplugMonitor deaf{bystander};
  SettingsStore(settingsPath).SetInterfaceLanguage(Language::English);
  AppSeams seams = Seams();
  seams.machine.hotplug = &deaf;
  // Built by hand instead of with Start, so the hot-plug seam can be swapped. The language is
  // stored in the settings first, so the program starts in English.
  app = std::make_unique<Application>(seams);
  ASSERT_TRUE(app->Start());
  ASSERT_TRUE(WaitForFirstSync());
  ASSERT_TRUE(Connection().IsLevelPollingActive());
  machine.Disappear();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !app->IsLinkOpen(); }, kWaitMs));
  EXPECT_EQ(tray.notices.back().text, QStringLiteral("Device Disconnected!"));
  EXPECT_FALSE(Connection().IsLevelPollingActive());
  app.reset();  // before the monitor it watches
}

// After a removal, the machine's return reconnects and syncs again. The arrival notice lasts 4000
// ms and first shows the running-sync text, then the synced text.
TEST_F(ShellFixture, ArrivalReconnectsWithAFourSecondNotice) {
  Start(Language::Chinese);
  ASSERT_TRUE(WaitForFirstSync());
  machine.Disappear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !app->IsLinkOpen(); }, kWaitMs));
  machine.Reappear();
  // Both conditions are needed: the link can be open before the new first sync has ended.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return app->IsLinkOpen() && !Connection().AwaitingFirstSync(); }, kWaitMs));
  ASSERT_GE(tray.notices.size(), 2u);
  // The second-to-last notice is the arrival notice shown while the sync ran. The last one
  // replaced it after the sync ended.
  const auto& connecting = tray.notices[tray.notices.size() - 2];
  EXPECT_EQ(connecting.text, QStringLiteral("设备已连接，同步中……"));
  EXPECT_EQ(connecting.milliseconds, 4000);
  // Once the sync has ended the notice stops saying it is running.
  EXPECT_EQ(tray.notices.back().text, QStringLiteral("设备已连接!"));
  EXPECT_EQ(tray.notices.back().title, QStringLiteral("信息"));
  EXPECT_EQ(tray.notices.back().milliseconds, 4000);
}

// A pending mode is sent once the write sequence ends. The store request must directly follow the
// one preamble, carry the mode index in its third byte, and then clear the pending mode.
TEST_F(ShellFixture, PendingModeIsStoredAfterTheWriteSequence) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  machine.ClearRequests();
  app->SetPendingModeIndex(1);
  app->StartWriteSync();  // returns when the completion handling closed the dialog
  const auto requests = machine.Requests();
  ASSERT_GE(requests.size(), 2u);
  const auto preamble = PositionsOf(3);
  const auto store = PositionsOf(4);
  ASSERT_EQ(preamble.size(), 1u);
  ASSERT_EQ(store.size(), 1u);
  EXPECT_EQ(store[0], preamble[0] + 1);
  EXPECT_EQ(requests[store[0]].bytes[2], 1);
  EXPECT_EQ(Connection().PendingMode(), kNoPendingMode);
  EXPECT_EQ(app->Image().currentMode, 1);
}

// When the device cannot be opened for lack of permission, one prompt explains it. A later arrival
// of the same machine must not repeat the prompt, and the link stays closed.
TEST_F(ShellFixture, MachineWithoutPermissionIsExplainedOnce) {
  backend.SetPermissionDenied(true);
  Start(Language::English);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.records.empty(); }, kWaitMs));
  EXPECT_TRUE(prompts.records[0].text.contains(QStringLiteral("udevadm trigger")));
  // The handling of the arrival has run when the spy (connected after it) hears of it.
  QSignalSpy arrived(&app->Connection(), &MachineConnection::DeviceArrived);
  machine.Disappear();
  machine.Reappear();
  ASSERT_TRUE(arrived.wait(kWaitMs));
  // Still the one record from the start: the repeated arrival added no prompt.
  EXPECT_EQ(prompts.records.size(), 1u);
  EXPECT_FALSE(app->IsLinkOpen());
}

}  // namespace
}  // namespace v7::test
