// SPDX-License-Identifier: GPL-3.0-or-later
// The connection handling on its own: the machine connection over the simulated machine, a
// recording host in place of the application, scripted prompts; no window.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "controllers/ConnectionController.h"
#include "controllers/ConnectionHost.h"
#include "controllers/MachineConnection.h"
#include "controllers/MachineSeams.h"
#include "link/Clock.h"
#include "params/ParameterImage.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedHotplugMonitor.h"
#include "sim/SimulatedMachine.h"
#include "support/ScriptedPrompts.h"
#include "sync/PacedRequests.h"

namespace v7::test {
namespace {

using Kind = PromptRecord::Kind;
// This is only a ceiling for each wait on a signal. The wait returns as soon as the signal
// arrives, so the value lengthens failing runs only.
constexpr int kWaitMs = 5000;

// Starts the read sequence without a dialog and remembers what it was asked.
class RecordingHost : public ConnectionHost {
 public:
  // Keeps a reference to the fixture's MachineConnection. The fixture declares that connection
  // before the host, so the connection is built first and destroyed last.
  explicit RecordingHost(MachineConnection& machine) : machine_(machine) {}

  Language language = Language::English;
  int readSyncs = 0;
  int dialogsEnded = 0;
  std::vector<QString> writtenFiles;

  Language InterfaceLanguage() const override { return language; }
  // Starts the read sequence at once, where the application would show a dialog first. The count
  // lets the tests check that one connection leads to exactly one read.
  void StartReadSync() override {
    ++readSyncs;
    machine_.StartSync(SyncKind::kRead);
  }
  // Stands for closing the sync dialog. Each completion handling should call this once, and the
  // tests count the calls to check that.
  void EndSyncDialog() override { ++dialogsEnded; }
  // Writes nothing. It records the path and reports success, so a test can check which file the
  // controller asked for.
  bool WriteModeFileReporting(const QString& path) override {
    writtenFiles.push_back(path);
    return true;
  }

 private:
  MachineConnection& machine_;
};

// The members are built in the order they are declared, and that order matters. The backend and
// the hot-plug monitor take the machine, Seams() hands out pointers to the backend, the monitor
// and the clock, the host takes the connection, and the controller takes all three. Moving a
// member up would give out pointers to objects that are not built yet.
class ConnectionControllerTest : public ::testing::Test {
 protected:
  // Leaves the device selector unset. MachineSelection shows that an empty selector opens the
  // first machine, which here is the only one.
  MachineSeams Seams() {
    MachineSeams seams;
    seams.backend = &backend;
    seams.hotplug = &hotplug;
    seams.clock = &clock;
    return seams;
  }

  // Connects and waits for the end of the completion handling.
  void ConnectAndSync() {
    // The spy has to exist before TryConnect, or the completion signal could come before anything
    // listens for it.
    QSignalSpy handled(&controller, &ConnectionController::SyncHandled);
    // The argument is how long the arrival notice shows. The notices test checks that this same
    // value comes back in the NoticeRequested arguments.
    ASSERT_TRUE(controller.TryConnect(ConnectionController::kArrivalNoticeMs));
    ASSERT_TRUE(handled.wait(kWaitMs));
  }

  SimulatedMachine machine;
  SimulatedBackend backend{machine};
  SimulatedHotplugMonitor hotplug{machine};
  // Scales the program's timed pauses. ShellFixture's 0.3 factor gives a 450 ms start pause, which
  // means the unscaled pause is 1.5 s; at 0.01 that pause is 15 ms.
  ScaledClock clock{0.01};
  ScriptedPrompts prompts;
  MachineConnection connection{Seams()};
  RecordingHost host{connection};
  ConnectionController controller{connection, host, prompts};
};

// The texts expected in one language: the notice title, the arrival text while the sync runs, the
// text once it has ended, and the removal text.
struct NoticeCase {
  Language language;
  const char* title;
  const char* connected;
  const char* synced;
  const char* disconnected;
};

class ConnectionNoticeTest : public ConnectionControllerTest,
                             public ::testing::WithParamInterface<NoticeCase> {};

// Runs a whole connection: connect, one read sync, dialog closed, sync accepted, level polling
// running. Then the removal closes the link and stops polling. All three notices must use the
// host's language.
TEST_P(ConnectionNoticeTest, ConnectingSyncsPollsAndBothNoticesSpeakTheLanguage) {
  const NoticeCase& c = GetParam();
  host.language = c.language;
  QSignalSpy connected(&controller, &ConnectionController::Connected);
  QSignalSpy notices(&controller, &ConnectionController::NoticeRequested);
  QSignalSpy accepted(&controller, &ConnectionController::SyncAccepted);
  ConnectAndSync();
  EXPECT_EQ(connected.size(), 1);
  EXPECT_EQ(host.readSyncs, 1);
  EXPECT_EQ(host.dialogsEnded, 1);
  EXPECT_EQ(accepted.size(), 1);
  EXPECT_FALSE(controller.AwaitingFirstSync());
  EXPECT_TRUE(controller.IsLevelPollingActive());
  // Exactly two notices come on arrival: the first while the sync runs, and a replacement once it
  // ends. Both keep the arrival duration.
  ASSERT_EQ(notices.size(), 2);
  EXPECT_EQ(notices[0][0].toString(), QString::fromUtf8(c.title));
  EXPECT_EQ(notices[0][1].toString(), QString::fromUtf8(c.connected));
  EXPECT_EQ(notices[0][2].toInt(), ConnectionController::kArrivalNoticeMs);
  // The sync has ended: the notice no longer says it is running.
  EXPECT_EQ(notices[1][1].toString(), QString::fromUtf8(c.synced));
  EXPECT_EQ(notices[1][2].toInt(), ConnectionController::kArrivalNoticeMs);

  // Calls the removal handler directly with the machine's path instead of going through the
  // hot-plug monitor, so the handling runs before the next line.
  controller.OnDeviceRemoval(QString::fromStdString(machine.Path()));
  EXPECT_FALSE(connection.IsOpen());
  EXPECT_FALSE(controller.IsLevelPollingActive());
  ASSERT_EQ(notices.size(), 3);
  EXPECT_EQ(notices[2][0].toString(), QString::fromUtf8(c.title));
  EXPECT_EQ(notices[2][1].toString(), QString::fromUtf8(c.disconnected));
  EXPECT_EQ(notices[2][2].toInt(), ConnectionController::kRemovalNoticeMs);
  // The image was never marked dirty, so the removal only gives a notice and asks nothing.
  // SaveAfterRemovalTest covers the dirty case.
  EXPECT_TRUE(prompts.records.empty());
}

// The English "connected" and "synced" texts are the same, so only the Chinese case can tell the
// two arrival notices apart.
INSTANTIATE_TEST_SUITE_P(
    Languages, ConnectionNoticeTest,
    ::testing::Values(NoticeCase{Language::Chinese, "信息", "设备已连接，同步中……", "设备已连接!",
                                 "设备已断开!"},
                      NoticeCase{Language::English, "Information", "Device connected!",
                                 "Device connected!", "Device Disconnected!"}));

// One answer to the save question. `yes` is the yes/no reply, and `fileDialogs` and `written` are
// how many save dialogs and file writes that reply should lead to.
struct SaveCase {
  const char* name;
  bool yes;
  QString path;  // empty: the file dialog is cancelled
  size_t fileDialogs;
  size_t written;
};

class SaveAfterRemovalTest : public ConnectionControllerTest,
                             public ::testing::WithParamInterface<SaveCase> {};

// A dirty image plus a removal gives one yes/no question, and it has the given owner. The answers
// then decide whether a save dialog follows and whether the host writes a file.
TEST_P(SaveAfterRemovalTest, AChangedMachineUnpluggedAsksThroughThePromptsWithTheOwnerGiven) {
  const SaveCase& c = GetParam();
  QWidget owner;
  // Every prompt the controller raises should name this widget as its owner. The test checks that
  // on the question.
  controller.SetPromptOwner(&owner);
  ConnectAndSync();
  // The dirty mark is set after the sync. If the sync reset the flag, setting it first would leave
  // the removal with nothing to ask about.
  connection.Image().dirty = true;
  prompts.yesNoAnswers = {c.yes};
  if (!c.path.isEmpty()) prompts.fileAnswers = {c.path};
  // This spy is made after ConnectAndSync, so the two connection notices are not counted. Only the
  // removal could add a notice.
  QSignalSpy notices(&controller, &ConnectionController::NoticeRequested);

  controller.OnDeviceRemoval(QString::fromStdString(machine.Path()));
  const auto questions = prompts.OfKind(Kind::AskYesNo);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].owner, &owner);
  EXPECT_EQ(prompts.OfKind(Kind::SaveFile).size(), c.fileDialogs);
  ASSERT_EQ(host.writtenFiles.size(), c.written);
  if (c.written) {
    EXPECT_EQ(host.writtenFiles[0], c.path);
  }
  EXPECT_TRUE(notices.isEmpty());  // the question stands in for the notice
  // After a removal the controller waits for a first sync again, so the next arrival is handled as
  // a new connection.
  EXPECT_TRUE(controller.AwaitingFirstSync());
}

// The third argument names each case, for example Answers/SaveAfterRemovalTest.Saved/…. googletest
// needs these names to be unique and made of letters, digits and underscores only. "Saved" writes
// to the given path, "FileDialogCancelled" opens the dialog but writes nothing, and "No" opens no
// dialog.
INSTANTIATE_TEST_SUITE_P(Answers, SaveAfterRemovalTest,
                         ::testing::Values(SaveCase{"Saved", true,
                                                    QStringLiteral("/tmp/unplugged.V7M"), 1, 1},
                                           SaveCase{"FileDialogCancelled", true, QString(), 1, 0},
                                           SaveCase{"No", false, QString(), 0, 0}),
                         [](const ::testing::TestParamInfo<SaveCase>& answer) {
                           return std::string(answer.param.name);
                         });

// With model "X9" the sync completes, but the controller does not accept it. The link closes,
// polling never starts, and one error in Chinese is shown.
TEST_F(ConnectionControllerTest, AnotherModelClosesTheLinkWithoutRefreshingTheWindows) {
  host.language = Language::Chinese;
  machine.SetModelName("X9");
  QSignalSpy accepted(&controller, &ConnectionController::SyncAccepted);
  ConnectAndSync();
  EXPECT_TRUE(accepted.isEmpty());
  EXPECT_FALSE(connection.IsOpen());
  EXPECT_FALSE(controller.IsLevelPollingActive());
  EXPECT_TRUE(controller.AwaitingFirstSync());
  // CountText counts the prompts that carry this text. Exactly one means the mismatch was reported
  // once.
  EXPECT_EQ(prompts.CountText(QStringLiteral("机器型号与软件不匹配!")), 1);
  EXPECT_EQ(prompts.records.back().caption, QStringLiteral("错误"));
}

struct StoppedCase {
  Language language;
  const char* caption;
  const char* text;
};

class SyncStoppedTest : public ConnectionControllerTest,
                        public ::testing::WithParamInterface<StoppedCase> {};

// Feeds a completion result straight to the handler without connecting. The dialog still ends and
// SyncHandled still fires, but with kNotAnswering nothing is accepted and one error prompt
// follows.
TEST_P(SyncStoppedTest, ASilentMachineIsToldInTheLanguageAndTheImageIsLeftAlone) {
  const StoppedCase& c = GetParam();
  host.language = c.language;
  QSignalSpy accepted(&controller, &ConnectionController::SyncAccepted);
  QSignalSpy handled(&controller, &ConnectionController::SyncHandled);
  controller.OnSyncComplete(SyncResult::kNotAnswering);
  EXPECT_EQ(host.dialogsEnded, 1);
  EXPECT_EQ(handled.size(), 1);
  EXPECT_TRUE(accepted.isEmpty());
  ASSERT_EQ(prompts.records.size(), 1u);
  EXPECT_EQ(prompts.records[0].caption, QString::fromUtf8(c.caption));
  EXPECT_EQ(prompts.records[0].text, QString::fromUtf8(c.text));
  EXPECT_EQ(prompts.records[0].icon, PromptIcon::Error);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SyncStoppedTest,
    ::testing::Values(StoppedCase{Language::Chinese, "错误", "机器没有响应，同步已停止!"},
                      StoppedCase{Language::English, "Error",
                                  "The machine is not answering; the synchronisation has "
                                  "stopped."}));

// Every request goes unanswered. The sync must give up after kUnansweredLimit requests, so the
// machine receives no more requests than that. Three times kWaitMs leaves room for those reply
// waits.
TEST_F(ConnectionControllerTest, AMachineThatNeverAnswersEndsTheSyncWithinThreeReplyWaits) {
  machine.SetDropReplies(true);
  QSignalSpy accepted(&controller, &ConnectionController::SyncAccepted);
  QSignalSpy handled(&controller, &ConnectionController::SyncHandled);
  ASSERT_TRUE(controller.TryConnect(ConnectionController::kArrivalNoticeMs));
  // Three reply waits of 1.8 s, not one for each of the 36 requests.
  ASSERT_TRUE(handled.wait(3 * kWaitMs));
  EXPECT_TRUE(accepted.isEmpty());
  // Requests() records what reached the machine, so this count shows the read stopped at the
  // limit.
  EXPECT_EQ(machine.Requests().size(), static_cast<size_t>(kUnansweredLimit));
  EXPECT_FALSE(connection.Image().syncComplete);
  EXPECT_TRUE(controller.AwaitingFirstSync());
  EXPECT_EQ(prompts.CountText(QStringLiteral("The machine is not answering; the synchronisation "
                                             "has stopped.")),
            1);
}

// The machine goes away after its fifth request, in the middle of the read. The partial image must
// stay marked incomplete, and the controller must go back to waiting for a first sync.
TEST_F(ConnectionControllerTest, AMachineLostMidReadIsNotTakenForSynchronised) {
  machine.VanishAfterRequests(5);
  QSignalSpy accepted(&controller, &ConnectionController::SyncAccepted);
  QSignalSpy handled(&controller, &ConnectionController::SyncHandled);
  ASSERT_TRUE(controller.TryConnect(ConnectionController::kArrivalNoticeMs));
  ASSERT_TRUE(handled.wait(kWaitMs));
  EXPECT_TRUE(accepted.isEmpty());
  EXPECT_FALSE(connection.Image().syncComplete);
  EXPECT_TRUE(controller.AwaitingFirstSync());
  // The not-answering error must not appear. The removal handling reports the loss instead.
  EXPECT_TRUE(prompts.OfKind(Kind::Tell).empty());  // its removal speaks for it
}

}  // namespace
}  // namespace v7::test

namespace v7::test {
namespace {

// With several machines connected, --device picks one by path or serial number; any other
// selector finds none, so the program waits for its machine rather than taking another.
TEST(MachineSelection, OnlyTheChosenMachineIsOpened) {
  // Two machines on one backend, each with a serial number, so the selector can pick one by path
  // or by serial.
  SimulatedMachine first("/dev/hidraw-first");
  SimulatedMachine second("/dev/hidraw-second");
  SimulatedBackend backend({{&first, "SER-A"}, {&second, "SER-B"}});
  struct Case {
    std::string device;
    std::string openedPath;  // empty: nothing opened
  };
  // An empty selector takes the first machine listed. The serial "SER-B" and the path of the
  // second machine both open the second. "SER-C" matches neither, so nothing opens and the device
  // path stays empty.
  const Case cases[] = {
      {"", "/dev/hidraw-first"},
      {"SER-B", "/dev/hidraw-second"},
      {"/dev/hidraw-second", "/dev/hidraw-second"},
      {"SER-C", ""},
  };
  for (const Case& c : cases) {
    MachineSeams seams;
    seams.backend = &backend;
    seams.device = c.device;
    // A new connection for each case, so every case starts with nothing open.
    MachineConnection connection(seams);
    const OpenResult result = connection.OpenUsbDevice();
    EXPECT_EQ(result == OpenResult::kOpened, !c.openedPath.empty()) << c.device;
    EXPECT_EQ(connection.Link().DevicePath(), c.openedPath) << c.device;
    // Closes the device before the connection goes out of scope, so the shared backend holds
    // nothing open for the next case.
    if (connection.IsOpen()) connection.CloseUsbDevice();
  }
}

}  // namespace
}  // namespace v7::test
