// SPDX-License-Identifier: GPL-3.0-or-later
// The channel panel inside the running program: the reload after a synchronisation, the level
// polling, the ribbon's page choice and the --page option.

#include <QLabel>

#include "app/AppOptions.h"
#include "app/MainView.h"
#include "app/ShellFixture.h"
#include "ui/panels/ChannelPanel.h"
#include "ui/panels/SliderRows.h"
#include "ui/widgets/LevelMeter.h"

namespace v7::test {
namespace {

// Casts whatever widget the main view reports as its channel panel; the result is null when that
// widget is not a ChannelPanel, which is why the first test asserts on it before use.
ChannelPanel* PanelOf(Application& app) {
  return qobject_cast<ChannelPanel*>(app.View()->ChannelPanel());
}

TEST_F(ShellFixture, AfterASynchronisationThePanelShowsTheMachinesValues) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  panel = PanelOf(*app);
  ASSERT_NE(panel, nullptr);
  app->Image().dsp.echoVolume = -77;  // not the machine's: the next read replaces it
  // The label must show the planted value first, so that the later check proves the
  // synchronisation reloaded the panel rather than the panel never having shown the image.
  panel->ReloadFromImage();
  ASSERT_EQ(panel->Rows().Label(0)->text(), QStringLiteral("-77dB"));
  // The read must overwrite the planted -77 in the image and also reload the panel, so the row 0
  // label ends up formatted from the new image value.
  app->StartReadSync();
  ASSERT_NE(app->Image().dsp.echoVolume, -77);
  EXPECT_EQ(panel->Rows().Label(0)->text(),
            QStringLiteral("%1dB").arg(app->Image().dsp.echoVolume));
}

TEST_F(ShellFixture, EveryLevelPollShowsTheImagesLevelsOnTheMeters) {
  Start(Language::English);
  panel = PanelOf(*app);
  app->Image().levelMeters[0] = 150;
  app->Image().levelMeters[1] = 60;
  // The meters read the image when LevelsPolled is emitted, so the image levels are set first and
  // the signal is raised by hand; only band 0 of meters 0 and 1 is checked.
  emit Connection().LevelsPolled();
  EXPECT_EQ(panel->Meter(0)->Bands()[0].level, 150);
  EXPECT_EQ(panel->Meter(1)->Bands()[0].level, 60);
}

TEST_F(ShellFixture, TheRibbonsPageChoiceReachesThePanel) {
  Start(Language::English);
  // The page chosen through the application must reach both the panel and the main view's current
  // page.
  app->ShowPanelPage(kPageMain);
  EXPECT_EQ(PanelOf(*app)->Page(), kPageMain);
  EXPECT_EQ(app->View()->CurrentPage(), kPageMain);
}

// Each page name is accepted both as a separate argument and joined with '='; an unknown name or a
// missing value sets a non-empty error, and with no option the page stays empty.
TEST(PageOption, NamesEachPageAndRefusesOthers) {
  const std::pair<const char*, int> names[] = {{"mic", kPageMic},       {"music", kPageMusic},
                                               {"echo", kPageEcho},     {"main", kPageMain},
                                               {"center", kPageCenter}, {"sub", kPageSub}};
  for (const auto& [name, page] : names) {
    const QString value = QString::fromLatin1(name);
    EXPECT_EQ(AppOptions::Parse({"v7-control", "--page", value}).page, page);
    EXPECT_EQ(AppOptions::Parse({"v7-control", "--page=" + value}).page, page);
  }
  EXPECT_FALSE(AppOptions::Parse({"v7-control", "--page", "bass"}).error.isEmpty());
  EXPECT_FALSE(AppOptions::Parse({"v7-control", "--page"}).error.isEmpty());
  EXPECT_FALSE(AppOptions::Parse({"v7-control"}).page.has_value());
}

}  // namespace
}  // namespace v7::test
