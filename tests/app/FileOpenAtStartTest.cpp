// SPDX-License-Identifier: GPL-3.0-or-later
// A mode file named on the command line, or handed over by a second copy, is opened as the
// Open command opens it, once the machine has been read.
#include <gtest/gtest.h>

#include <QDir>

#include "app/AppOptions.h"
#include "app/ShellFixture.h"
#include "controllers/RecentFileList.h"
#include "files/FileErrorObserver.h"
#include "files/ModeFile.h"
#include "sim/MachineParameters.h"

namespace v7::test {
namespace {

// A main volume that no machine mode has, so seeing it on the machine shows that the file's values
// were sent.
constexpr int kFileMainVolume = -17;

// Swallows every file report, so writing the test file raises no prompt.
class IgnoringObserver : public FileErrorObserver {
 public:
  void OnFileError(const std::string&, const std::string&) override {}
  void OnNotRegularFile(const std::string&) override {}
  void OnValuesLimited(const std::string&, std::span<const LimitedValue>) override {}
};

class FileOpenAtStart : public ShellFixture {
 protected:
  // A mode file whose main volume no machine mode has.
  QString WriteModeFileWithMainVolume() {
    ParameterImage image;
    // Starts from the startup bands and changes only the main volume, so the file differs from the
    // machine in that one value.
    image.FillStartupBands();
    image.dsp.mainVolume = kFileMainVolume;
    const QString path = dir.filePath(QStringLiteral("venue.V7M"));
    IgnoringObserver observer;
    EXPECT_TRUE(WriteModeFile(image, path.toStdString(), observer));
    return path;
  }

  // Polls the simulated machine's decoded DSP fields until the main volume equals the file's.
  // Returns false when kWaitMs runs out.
  bool MachineTookTheFile() {
    return QTest::qWaitFor(
        [&] { return DecodeDspFields(machine.Current()).mainVolume == kFileMainVolume; }, kWaitMs);
  }
};

// Builds the Application by hand, because Start(path) is what hands the file over at startup. The
// file's values must win over those read first, and the file joins the recent list.
TEST_F(FileOpenAtStart, TheFileIsSentOverTheMachinesValuesAfterTheFirstRead) {
  const QString path = WriteModeFileWithMainVolume();
  SettingsStore(settingsPath).SetInterfaceLanguage(Language::English);
  app = std::make_unique<Application>(Seams());
  ASSERT_TRUE(app->Start(path));
  ASSERT_TRUE(WaitForFirstSync());
  ASSERT_TRUE(MachineTookTheFile());
  EXPECT_EQ(app->Image().dsp.mainVolume, kFileMainVolume);
  EXPECT_TRUE(app->RecentFiles().Entries().contains(path));
}

TEST_F(FileOpenAtStart, WithoutAMachineTheFileWaitsForOneToArrive) {
  const QString path = WriteModeFileWithMainVolume();
  machine.Disappear();
  SettingsStore(settingsPath).SetInterfaceLanguage(Language::English);
  app = std::make_unique<Application>(Seams());
  ASSERT_TRUE(app->Start(path));
  // Gives the program time to react. No prompt may appear while the machine is absent; the file is
  // sent once the machine reappears and has been read.
  QTest::qWait(50);
  EXPECT_TRUE(prompts.records.empty()) << "no 'connect first' box for a file that can wait";
  machine.Reappear();
  ASSERT_TRUE(WaitForFirstSync());
  EXPECT_TRUE(MachineTookTheFile());
}

TEST_F(FileOpenAtStart, ASecondCopyHandsItsFileToTheFirst) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  const QString path = WriteModeFileWithMainVolume();
  // The second Application shares the fixture's instance name, so its Start fails. The file it was
  // given still reaches the machine through the first copy.
  Application second(Seams());
  EXPECT_FALSE(second.Start(path));
  EXPECT_TRUE(second.AnotherCopyRuns());
  EXPECT_TRUE(MachineTookTheFile());
}

// A relative file argument is resolved against the current directory. More than one file argument
// is an error.
TEST(FileOpenOption, AFileArgumentIsMadeAbsoluteAndNeedsNoCopyOfItsOwn) {
  const AppOptions one = AppOptions::Parse({QStringLiteral("v7-control"), QStringLiteral("a.V7M")});
  EXPECT_TRUE(one.error.isEmpty());
  EXPECT_EQ(one.fileToOpen, QDir::current().absoluteFilePath(QStringLiteral("a.V7M")));
  EXPECT_FALSE(one.NeedOwnCopy());
  const AppOptions two = AppOptions::Parse(
      {QStringLiteral("v7-control"), QStringLiteral("a.V7M"), QStringLiteral("b.V7M")});
  EXPECT_FALSE(two.error.isEmpty());
}

}  // namespace
}  // namespace v7::test
