// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's "Device curve" check in the running program: it switches the machine's own
// response on the graph, the curve follows the bands, and the choice is remembered.

#include <QAction>

#include "app/EditingSession.h"
#include "app/EqExchangeSession.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "app/ShellFixture.h"
#include "controllers/CommandActions.h"
#include "controllers/EditHistory.h"
#include "controllers/EqExchange.h"
#include "files/ParametricEqText.h"
#include "params/DeviceResponse.h"
#include "protocol/Commands.h"
#include "ui/panels/ChannelPanel.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonStatusBar.h"
#include "ui/widgets/EqGraph.h"

namespace v7::test {
namespace {

// Drives the status bar's device-curve check through the real ribbon and channel panel of a
// started program.
class DeviceCurveCommandTest : public ShellFixture {
 protected:
  // Starts the program, waits for the first sync, and finds the channel panel and the ribbon.
  // UpdateCommandUI makes the check show the current state before any test reads it.
  void StartProgram(Language language) {
    Start(language);
    ASSERT_TRUE(WaitForFirstSync());
    panel = qobject_cast<ChannelPanel*>(app->View()->ChannelPanel());
    ribbon = dynamic_cast<MainRibbon*>(app->Window()->Ribbon());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(ribbon, nullptr);
    ribbon->UpdateCommandUI();
  }
  // Counts the DSP and memory write requests, to show that switching the curve sends nothing to
  // the machine.
  int Writes() const { return CountRequests(kCmdWriteDsp) + CountRequests(kCmdWriteMemory); }
  RibbonButton* Check() const { return ribbon->StatusBar()->DeviceCurveCheck(); }
  // The mic page's bands taken from the program's parameter image, which is the input for the
  // expected device curve.
  std::vector<EqBandSettings> MicBands() const {
    return BandsOfPage(app->Image().eqArea, kPageMic);
  }

  MainRibbon* ribbon = nullptr;
};

// Space on the focused check ticks it. The curve then equals DeviceResponseCurve of the mic bands,
// with DeviceCurvePoints points, and follows a pasted gain change. The choice survives a restart,
// and a mouse click clears both the curve and the stored setting.
TEST_F(DeviceCurveCommandTest, TheCheckShowsTheCurveWhichFollowsTheBandsAndIsRemembered) {
  StartProgram(Language::English);
  ASSERT_TRUE(Check()->isEnabled());
  ASSERT_FALSE(Check()->IsTicked());
  EXPECT_TRUE(panel->Graph()->DeviceCurve().empty());

  Check()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Check(), Qt::Key_Space);
  EXPECT_TRUE(Check()->IsTicked());
  EXPECT_EQ(panel->Graph()->DeviceCurve(), DeviceResponseCurve(MicBands()));
  EXPECT_EQ(static_cast<int>(panel->Graph()->DeviceCurve().size()), DeviceCurvePoints());
  std::vector<EqBandSettings> changed = MicBands();
  changed[2].gainDb = 9.0f;
  ASSERT_TRUE(app->EqExchanging().Exchange().ApplyText(kPageMic, WriteParametricEqText(changed),
                                                       EqExchange::Command::Paste));
  EXPECT_EQ(panel->Graph()->DeviceCurve(), DeviceResponseCurve(changed));

  // Ends the program before reading the settings again, so the check sees what was saved, not what
  // is held in memory.
  app.reset();
  EXPECT_TRUE(SettingsStore(settingsPath).DeviceCurveShown());
  // The restart is in the other language, so the remembered choice is shown not to depend on it.
  StartProgram(Language::Chinese);
  EXPECT_TRUE(Check()->IsTicked());
  EXPECT_FALSE(panel->Graph()->DeviceCurve().empty());

  QTest::mouseClick(Check(), Qt::LeftButton);
  EXPECT_FALSE(Check()->IsTicked());
  EXPECT_TRUE(panel->Graph()->DeviceCurve().empty());
  EXPECT_FALSE(SettingsStore(settingsPath).DeviceCurveShown());
}

// Switching the curve changes nothing on the machine, so it is no undo step.
TEST_F(DeviceCurveCommandTest, IsNoEditAndSpeaksTheInterfaceLanguage) {
  // In Chinese the check shows a Chinese accessible name and tooltip. Triggering it through its
  // action ticks it, sends no writes and adds no undo step. After switching the language, the
  // texts are English.
  StartProgram(Language::Chinese);
  EXPECT_EQ(Check()->accessibleName(), QString::fromUtf8("设备曲线"));
  EXPECT_EQ(Check()->toolTip(), QString::fromUtf8("用橙色细线显示机器实际运行的均衡响应"));
  const int writes = Writes();
  ribbon->Actions().Action(CommandActions::Command::DeviceCurve)->trigger();
  // Lets queued events run, so that the check's state has caught up with the action before it is
  // read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(Check()->IsTicked());
  EXPECT_EQ(Writes(), writes);
  EXPECT_EQ(app->Editing().History().StepCount(), 0);

  app->SwitchLanguage();
  // Refreshes the ribbon's controls so they pick up the new language's texts.
  ribbon->UpdateCommandUI();
  EXPECT_EQ(Check()->text(), "Device curve");
  EXPECT_EQ(Check()->toolTip(), "Show the response the machine really runs as a thin orange curve");
}

}  // namespace
}  // namespace v7::test
