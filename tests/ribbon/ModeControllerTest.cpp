// SPDX-License-Identifier: GPL-3.0-or-later
// Machine modes and mode files from the ribbon, on the running program with a simulated machine.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <ostream>

#include "controllers/ModeController.h"
#include "controllers/RecentFileList.h"
#include "protocol/Commands.h"
#include "ribbon/RibbonAppFixture.h"
#include "ui/dialogs/InfoBox.h"
#include "ui/ribbon/RibbonAppMenu.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonIds.h"
#include "ui/ribbon/RibbonStatusBar.h"
#include "ui/ribbon/StatusBarPane.h"

namespace v7::test {
namespace {

namespace Id = RibbonId;
using Kind = PromptRecord::Kind;

// The file-dialog filter exactly as the dialogs receive it: description and pattern separated by
// '|', with a trailing '|'. Both the open and the save dialog are checked against this one value.
const QString kFilter = QStringLiteral("Mode Files (*.V7M)|*.V7M|");

// Adds the mode controller and two helpers to the fixture. Each test starts the program itself
// with Start, choosing whether the simulated machine is plugged in and which language the ribbon
// sees.
class ModeControllerTest : public RibbonAppFixture {
 protected:
  // The ribbon's own controller, so calls made here take the same path as the ribbon's buttons and
  // menu entries, just without a click.
  ModeController& modes() { return ribbon->Modes(); }

  // A mode file written from the image as it is now.
  QString MakeModeFile(const QString& name) {
    // Writes the current parameter image into the temporary folder through the application's
    // reporting writer, so the file has exactly the form the program produces. EXPECT is used
    // rather than ASSERT because gtest's fatal assertions cannot be used in a helper that returns
    // a value.
    const QString path = folder.filePath(name);
    EXPECT_TRUE(app->WriteModeFileReporting(path));
    return path;
  }

  // The argument bytes of every request with this code.
  std::vector<uint8_t> ModesSent(uint8_t code) {
    // Collects the third byte of each matching report, which these tests read as the mode index.
    // Sent settles the link first, so the reply to the last request has arrived before the record
    // is read.
    std::vector<uint8_t> found;
    for (const Report& report : Sent(code)) found.push_back(report.bytes[2]);
    return found;
  }
};

TEST_F(ModeControllerTest, LoadingWithCleanParametersSendsTheModeWithoutAsking) {
  Start(true, Language::English);
  image().dirty = false;
  // The button with id 32816 exists once per tab, and first() takes the first tab's. Because the
  // image is clean, no question is asked, and the argument byte 1 becomes the image's current
  // mode.
  QTest::mouseClick(bar().Buttons(32816).first(), Qt::LeftButton);
  const std::vector<Report> loads = Sent(kCmdLoadMode);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].bytes[0], 0x02);
  EXPECT_EQ(loads[0].bytes[1], 0x05);
  EXPECT_EQ(loads[0].bytes[2], 0x01);
  EXPECT_TRUE(prompts.records.empty());
  EXPECT_EQ(image().currentMode, 1);
}

TEST_F(ModeControllerTest, LoadingWithChangedParametersAsksFirst) {
  Start(true, Language::English);
  image().dirty = true;
  // Mode indexes are zero-based but shown one-based: index 3 is asked about as "mode4", and index
  // 0 below as mode one. No Yes is scripted here, so nothing may be sent.
  modes().LoadMachineMode(3);
  ASSERT_EQ(prompts.records.size(), 1u);
  EXPECT_EQ(prompts.records[0].kind, Kind::AskYesNo);
  EXPECT_EQ(prompts.records[0].text, QStringLiteral("Setting changed ! Are you sure load mode4?"));
  EXPECT_EQ(prompts.records[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(prompts.records[0].owner, host);
  EXPECT_TRUE(Sent(kCmdLoadMode).empty());

  // The question follows the language the ribbon sees, which is switched through the shell without
  // restarting the program. Answering Yes sends index 0.
  SetLanguage(Language::Chinese);
  prompts.yesNoAnswers = {true};
  modes().LoadMachineMode(0);
  EXPECT_EQ(prompts.records[1].text, QString::fromUtf8("参数已更改，确定要直接载入模式一?"));
  EXPECT_EQ(prompts.records[1].caption, QString::fromUtf8("信息"));
  EXPECT_EQ(ModesSent(kCmdLoadMode), std::vector<uint8_t>{0});
}

TEST_F(ModeControllerTest, SavingAModeAsksStoresWaitsAndTells) {
  Start(true, Language::English);
  image().dirty = true;
  image().currentMode = 2;
  prompts.yesNoAnswers = {true};
  // The clock records each requested pause at its unscaled length, so the wait after the store
  // measures 500 ms even though it runs scaled.
  const auto before = clock.Requested();
  // The button with id 32819 stores index 0 whatever currentMode holds (2 here). After Yes, index
  // 0 is stored, the dirty flag is cleared, the info box names "Mode 1" and the status pane shows
  // Mode1.
  QTest::mouseClick(bar().Buttons(32819).first(), Qt::LeftButton);
  ASSERT_EQ(prompts.records.size(), 1u);
  EXPECT_EQ(prompts.records[0].text, QStringLiteral("Are you sure save?"));
  EXPECT_TRUE(prompts.records[0].caption.isEmpty());
  EXPECT_EQ(ModesSent(kCmdStoreMode), std::vector<uint8_t>{0});
  EXPECT_FALSE(image().dirty);
  EXPECT_EQ(clock.Requested() - before, std::chrono::milliseconds(500));
  ASSERT_NE(app->ShownInfoBox(), nullptr);
  EXPECT_EQ(app->ShownInfoBox()->Message(), QStringLiteral("Saving Mode 1 ……"));
  // The saving message stays up for more than two seconds, unlike the connect notice checked
  // later, which lasts about one.
  EXPECT_GT(app->ShownInfoBox()->RemainingMilliseconds(), 2000);
  EXPECT_EQ(ribbon->StatusBar()->ModePane()->Text(), QStringLiteral("Current Mode:Mode1"));

  SetLanguage(Language::Chinese);
  prompts.yesNoAnswers = {true};
  // Index 3 appears as mode four in the Chinese message. The later No for index 1 stores nothing,
  // so the stores sent are exactly 0 and then 3.
  modes().SaveMachineMode(3);
  EXPECT_EQ(app->ShownInfoBox()->Message(), QString::fromUtf8("正在储存模式四,请稍等"));
  prompts.yesNoAnswers = {false};
  modes().SaveMachineMode(1);
  EXPECT_EQ(ModesSent(kCmdStoreMode), (std::vector<uint8_t>{0, 3}));
}

TEST_F(ModeControllerTest, FactoryRecallWithCleanParametersSendsAtOnce) {
  Start(true, Language::Chinese);
  image().dirty = false;
  // With a clean image, the button with id 32825 sends the factory recall at once with argument
  // byte 2 and asks nothing.
  QTest::mouseClick(bar().Buttons(32825).first(), Qt::LeftButton);
  const std::vector<Report> recalls = Sent(kCmdFactoryMode);
  ASSERT_EQ(recalls.size(), 1u);
  EXPECT_EQ(recalls[0].bytes[1], 0x06);
  EXPECT_EQ(recalls[0].bytes[2], 0x02);
  EXPECT_TRUE(prompts.records.empty());
}

TEST_F(ModeControllerTest, FactoryRecallWithChangedParametersAsksFirst) {
  Start(true, Language::English);
  image().dirty = true;
  // As with loading, index 2 is shown as "mode3". Without a Yes no recall is sent, and the image
  // stays dirty.
  modes().RecallFactoryMode(2);
  ASSERT_EQ(prompts.records.size(), 1u);
  EXPECT_EQ(prompts.records[0].kind, Kind::AskYesNo);
  EXPECT_EQ(prompts.records[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(prompts.records[0].text,
            QStringLiteral("Setting changed ! Are you sure restore factory mode3?"));
  EXPECT_TRUE(Sent(kCmdFactoryMode).empty());
  EXPECT_TRUE(image().dirty);

  SetLanguage(Language::Chinese);
  prompts.yesNoAnswers = {true};
  // Once Yes is scripted, the recall for index 1 is the only one sent.
  modes().RecallFactoryMode(1);
  EXPECT_EQ(prompts.records[1].text, QString::fromUtf8("参数已更改，确定要恢复出厂模式二?"));
  EXPECT_EQ(ModesSent(kCmdFactoryMode), std::vector<uint8_t>{1});
}

TEST_F(ModeControllerTest, StoringIntoAModeHasNoAsTheDefaultButton) {
  Start(true, Language::English);
  // No answer is scripted, so only the recorded question is examined: it offers Yes and No with No
  // preselected, and nothing is stored.
  modes().SaveMachineMode(0);
  ASSERT_EQ(prompts.records.size(), 1u);
  EXPECT_EQ(prompts.records[0].preset, PromptAnswer::No);
  EXPECT_EQ(prompts.records[0].choices, PromptChoices::YesNo);
  EXPECT_TRUE(Sent(kCmdStoreMode).empty());
}

// /etc/passwd and the like: asked about with No as the default, and sent only on Yes.
TEST_F(ModeControllerTest, AFileThatIsNotAModeFileIsSentOnlyWhenTheUserSaysSo) {
  Start(true, Language::English);
  // A short text file whose length is not the 907 bytes the question names.
  const QString path = folder.filePath(QStringLiteral("passwd"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("root:x:0:0:root:/root:/bin/bash\n");
  file.close();
  // Requests made during start-up are cleared, so only those caused by opening the file are
  // counted.
  machine.ClearRequests();

  prompts.fileAnswers = {path};
  // On the first attempt no Yes is scripted: the length question appears with No preset, no DSP
  // write is sent and the recent list stays empty.
  modes().OpenModeFile();
  const auto questions = prompts.OfKind(Kind::AskYesNo);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].text, QStringLiteral("This file does not look like a V7 mode file (it "
                                              "is not 907 bytes long). Load it anyway?"));
  EXPECT_EQ(questions[0].preset, PromptAnswer::No);
  EXPECT_TRUE(Sent(kCmdWriteDsp).empty());
  EXPECT_TRUE(app->RecentFiles().Entries().isEmpty());

  SetLanguage(Language::Chinese);
  prompts.fileAnswers = {path};
  // With Yes, the file is written to the machine and becomes the first recent entry, even though
  // it failed the length check.
  prompts.yesNoAnswers = {true};
  modes().OpenModeFile();
  EXPECT_EQ(prompts.OfKind(Kind::AskYesNo)[1].text,
            QString::fromUtf8("此文件看起来不是V7模式文件（长度不是907字节）。仍要载入吗？"));
  EXPECT_FALSE(Sent(kCmdWriteDsp).empty());
  EXPECT_EQ(app->RecentFiles().Entries().value(0), path);
}

TEST_F(ModeControllerTest, AFileThisProgramWroteIsSentWithoutAQuestion) {
  Start(true, Language::English);
  // A file made by MakeModeFile passes the length check, so opening it through the recent path
  // asks nothing and writes straight away.
  const QString path = MakeModeFile(QStringLiteral("show.V7M"));
  machine.ClearRequests();
  modes().OpenRecentModeFile(path);
  EXPECT_TRUE(prompts.OfKind(Kind::AskYesNo).empty());
  EXPECT_FALSE(Sent(kCmdWriteDsp).empty());
}

TEST_F(ModeControllerTest, MachineModeCommandsDoNothingWithoutTheMachine) {
  // Start(false) leaves the machine unplugged. Even with a dirty image, the three mode commands
  // neither prompt nor send anything, and the current mode stays 0.
  Start(false, Language::Chinese);
  image().dirty = true;
  modes().LoadMachineMode(1);
  modes().SaveMachineMode(1);
  modes().RecallFactoryMode(1);
  EXPECT_TRUE(prompts.records.empty());
  EXPECT_TRUE(machine.Requests().empty());
  EXPECT_EQ(image().currentMode, 0);
}

// One parameter case: a file name and the mode index that opening it must store.
struct DesignatedCase {
  const char* fileName;
  int storedMode;  // -1: the file designates no mode and nothing is stored
};

// gtest calls PrintTo to show a parameter value, so a failing case reads as "name -> mode".
void PrintTo(const DesignatedCase& test, std::ostream* out) {
  *out << test.fileName << " -> " << test.storedMode;
}

// Fixture for the parameterised test; each instance runs the whole program with one case.
class DesignatedModeTest : public ModeControllerTest,
                           public ::testing::WithParamInterface<DesignatedCase> {};

// After the write sequence the designated mode is stored (commands 3 and 4 with its index).
TEST_P(DesignatedModeTest, OpeningAFileStoresTheModeItsNameDesignates) {
  Start(true, Language::English);
  // The content always comes from the current image and only the name varies, so whether a mode is
  // stored depends on the name alone.
  const QString path = MakeModeFile(QString::fromUtf8(GetParam().fileName));
  machine.ClearRequests();
  prompts.fileAnswers = {path};
  // The open dialog is reached through the first tab's load-file button and answered with the
  // scripted path.
  QTest::mouseClick(bar().Button(Id::kLoadFile[0]), Qt::LeftButton);
  ASSERT_EQ(prompts.OfKind(Kind::OpenFile).size(), 1u);
  EXPECT_EQ(prompts.OfKind(Kind::OpenFile)[0].filter, kFilter);
  const int mode = GetParam().storedMode;
  const std::vector<uint8_t> expected =
      mode < 0 ? std::vector<uint8_t>{} : std::vector<uint8_t>{uint8_t(mode)};
  // The preamble request and the store both carry the designated index, and neither is sent when
  // there is no designation. Afterwards no mode stays pending.
  EXPECT_EQ(ModesSent(kCmdModePreamble), expected);
  EXPECT_EQ(ModesSent(kCmdStoreMode), expected);
  EXPECT_EQ(PendingMode(), -1);
  // The user is told that a machine mode was overwritten too.
  InfoBox* info = app->ShownInfoBox();
  // For m2.V7M the mode is 1, so the image's current mode becomes 1 and the message reads "Also
  // stored as mode M2".
  if (mode >= 0) {
    EXPECT_EQ(image().currentMode, mode);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Message(), QStringLiteral("Also stored as mode M%1").arg(mode + 1));
  } else {
    // Without a designation an info box may still appear, but it must not mention a mode.
    EXPECT_TRUE(info == nullptr || !info->Message().contains(QStringLiteral("mode")));
  }
  EXPECT_EQ(app->RecentFiles().Entries().value(0), path);
  // The app menu, once opened, lists the same path first.
  bar().OpenAppMenu();
  EXPECT_EQ(bar().AppMenu()->RecentFiles().value(0), path);
}

INSTANTIATE_TEST_SUITE_P(FileNames, DesignatedModeTest,
                         ::testing::Values(DesignatedCase{"默认2.V7M", 1},
                                           DesignatedCase{"Corvane4.V7M", 3},
                                           DesignatedCase{"m2.V7M", 1},
                                           DesignatedCase{"show.V7M", -1},
                                           DesignatedCase{"m1.v7m", -1}));

// A write that stops early stores nothing, and leaves no store behind for the next sync either.
TEST_F(ModeControllerTest, AWriteThatStopsEarlyStoresTheDesignatedModeNeverAfterwards) {
  Start(true, Language::Chinese);
  const QString path = MakeModeFile(QStringLiteral("m3.V7M"));
  // Dropping replies makes the write sequence stop early. The store must then be cleared rather
  // than left for the next synchronisation, which the read sync started afterwards confirms by
  // sending no store and showing no mode message.
  machine.SetDropReplies(true);
  modes().OpenModeFileAt(path);
  EXPECT_EQ(PendingMode(), -1);
  machine.SetDropReplies(false);
  machine.ClearRequests();
  app->StartReadSync();
  EXPECT_TRUE(Sent(kCmdStoreMode).empty());
  EXPECT_TRUE(app->ShownInfoBox() == nullptr ||
              !app->ShownInfoBox()->Message().contains(QString::fromUtf8("机器模式")));
}

TEST_F(ModeControllerTest, FileCommandsAskForTheMachineFirst) {
  Start(false, Language::English);
  prompts.fileAnswers = {folder.filePath(QStringLiteral("never.V7M"))};
  // Ctrl+S on the host window reaches the save command, which checks for the machine before any
  // dialog: no save dialog appears, no file is created and "Please connect device!" is shown.
  QTest::keyClick(host, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(prompts.OfKind(Kind::SaveFile).empty());
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("never.V7M"))));
  ASSERT_NE(app->ShownInfoBox(), nullptr);
  EXPECT_EQ(app->ShownInfoBox()->Message(), QStringLiteral("Please connect device!"));
  SetLanguage(Language::Chinese);
  modes().OpenModeFile();
  EXPECT_TRUE(prompts.OfKind(Kind::OpenFile).empty());
  EXPECT_EQ(app->ShownInfoBox()->Message(), QString::fromUtf8("请先连接设备!"));
  // The connect notice lasts at most about a second.
  EXPECT_LE(app->ShownInfoBox()->RemainingMilliseconds(), 1100);
}

TEST_F(ModeControllerTest, SavingAFileStoresTheCurrentModeThenWritesIt) {
  Start(true, Language::Chinese);
  // The current index 3 is stored on the machine before the file is written at its full 907 bytes.
  // Saving also clears the dirty flag, puts the path first in the recent list and reports the file
  // name.
  image().currentMode = 3;
  image().dirty = true;
  const QString path = folder.filePath(QStringLiteral("party.V7M"));
  prompts.fileAnswers = {path};
  QTest::mouseClick(bar().Button(Id::kSaveFile[1]), Qt::LeftButton);
  const std::vector<PromptRecord> dialogs = prompts.OfKind(Kind::SaveFile);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].filter, kFilter);
  EXPECT_EQ(dialogs[0].defaultSuffix, QStringLiteral("V7M"));
  // The save dialog proposes "name" with V7M as the default suffix.
  EXPECT_EQ(dialogs[0].proposedName, QStringLiteral("name"));
  EXPECT_EQ(ModesSent(kCmdStoreMode), std::vector<uint8_t>{3});
  EXPECT_FALSE(image().dirty);
  EXPECT_EQ(QFileInfo(path).size(), 907);
  EXPECT_EQ(app->RecentFiles().Entries().value(0), path);
  ASSERT_NE(app->ShownInfoBox(), nullptr);
  EXPECT_EQ(app->ShownInfoBox()->Message(), QString::fromUtf8("已保存 party.V7M"));

  // A cancelled dialog stores nothing.
  machine.ClearRequests();
  // The single scripted path was used above, so this dialog is cancelled and no store may be sent.
  modes().SaveModeFile();
  EXPECT_TRUE(Sent(kCmdStoreMode).empty());
}

TEST_F(ModeControllerTest, RecentEntriesThatAreGoneOrNotModeFilesAreRemoved) {
  Start(true, Language::English);
  const QString kept = MakeModeFile(QStringLiteral("kept.V7M"));
  const QString gone = folder.filePath(QStringLiteral("gone.V7M"));
  const QString text = folder.filePath(QStringLiteral("notes.txt"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  RecentFileList& recent = app->RecentFiles();
  // Entries are added as kept, text, gone. The two bad ones are dropped below, leaving kept alone.
  for (const QString& path : {kept, text, gone}) recent.Add(path);

  // A missing file is reported in an information box with no owner window, and its entry is
  // removed.
  modes().OpenRecentModeFile(gone);
  ASSERT_EQ(prompts.records.size(), 1u);
  EXPECT_EQ(prompts.records[0].text, QStringLiteral("The file no longer exists!"));
  EXPECT_EQ(prompts.records[0].caption, QStringLiteral("File open error"));
  EXPECT_EQ(prompts.records[0].icon, PromptIcon::Information);
  EXPECT_EQ(prompts.records[0].owner, nullptr);
  // A file without the .V7M extension is removed with no message, so the record count stays at 1.
  modes().OpenRecentModeFile(text);
  EXPECT_EQ(prompts.records.size(), 1u) << "a wrong extension is removed silently";
  EXPECT_EQ(recent.Entries(), QStringList{kept});

  // fileVersion is changed first so that the read can be seen: afterwards it holds the file's
  // version again, one synchronisation has been handled and the kept entry remains.
  image().fileVersion = u"other";
  QSignalSpy syncs(&app->ConnectionHandling(), &ConnectionController::SyncHandled);
  bar().OpenAppMenu();
  QTest::mouseClick(bar().AppMenu()->RecentButtons().value(0), Qt::LeftButton);
  EXPECT_EQ(image().fileVersion, u"Ver1.0.1") << "the file was read";
  EXPECT_EQ(syncs.size(), 1) << "and written to the machine";
  EXPECT_EQ(recent.Entries(), QStringList{kept});
  EXPECT_EQ(PendingMode(), -1);
}

TEST_F(ModeControllerTest, RecentEntryChosenWhileDisconnectedStays) {
  // Without the machine, choosing a recent entry prompts nothing, keeps the entry and reads
  // nothing, as the unchanged fileVersion shows.
  Start(false, Language::English);
  const QString path = MakeModeFile(QStringLiteral("m3.V7M"));
  app->RecentFiles().Add(path);
  const std::u16string version = image().fileVersion;
  image().fileVersion = u"other";
  modes().OpenRecentModeFile(path);
  EXPECT_TRUE(prompts.records.empty());
  EXPECT_EQ(app->RecentFiles().Entries(), QStringList{path});
  EXPECT_EQ(image().fileVersion, u"other") << "nothing is read without the machine";
  EXPECT_EQ(PendingMode(), -1);
}

}  // namespace
}  // namespace v7::test
