// SPDX-License-Identifier: GPL-3.0-or-later
#include "EqExchangeShots.h"

#include <QTest>

#include "SimulatedProgram.h"
#include "app/Application.h"
#include "app/EqExchangeSession.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "controllers/EqExchange.h"
#include "ui/dialogs/EqTextReportBox.h"
#include "ui/panels/ChannelPanel.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/RibbonAppMenu.h"
#include "ui/ribbon/RibbonBar.h"
#include "ui/widgets/EqGraph.h"

namespace v7::shots {
namespace {

constexpr int kPaintMs = 50;

// A measurement's filter list with something of every kind to report: a preamp, a comment, a
// gain and a Q beyond the editor's limits, and bands the text does not reach. The high shelf
// shows where the machine's 32 kHz response leaves the drawn one.
constexpr char kSampleText[] =
    "Preamp: -4.5 dB\n"
    "# measured at the listening place\n"
    "Filter 1: ON LSC Fc 80 Hz Gain 5 dB Q 0.7\n"
    "Filter 2: ON PK Fc 250 Hz Gain -3.5 dB Q 1.4\n"
    "Filter 3: ON PK Fc 1200 Hz Gain 2 dB Q 2\n"
    "Filter 4: ON PK Fc 6000 Hz Gain 18 dB Q 1\n"
    "Filter 5: ON HSC Fc 9000 Hz Gain 6 dB Q 0.7\n"
    "Filter 6: ON PK Fc 3000 Hz Gain -4 dB Q 40\n";

QString ShotName(const char* what, Language language) {
  return QStringLiteral("eqx-%1-%2").arg(LanguageTag(language), QLatin1String(what));
}

void SaveLanguage(ShotFolder& folder, Language language) {
  SimulatedProgram program(language, true);
  MainRibbon* ribbon = program.Start() ? program.Ribbon() : nullptr;
  auto* panel =
      ribbon ? qobject_cast<ChannelPanel*>(program.App().View()->ChannelPanel()) : nullptr;
  if (panel == nullptr) {
    folder.Save({}, ShotName("report", language));
    return;
  }
  EqExchangeSession& session = program.App().EqExchanging();
  program.App().ShowPanelPage(kPageMic);
  if (!panel->DeviceCurveShown()) panel->ToggleDeviceCurve();
  session.Exchange().ApplyText(kPageMic, kSampleText, EqExchange::Command::Import);
  QTest::qWait(kPaintMs);
  if (EqTextReportBox* report = session.ReportBox()) {
    folder.Save(report->grab().toImage(), ShotName("report", language));
    report->close();
  }
  folder.Save(panel->grab().toImage(), ShotName("panel", language));
  ribbon->UpdateCommandUI();  // the status bar's Device curve check ticked beside Bypass
  folder.Save(program.App().Window()->grab().toImage(), ShotName("window", language));
  folder.Save(panel->Graph()->grab().toImage(), ShotName("graph", language));
  panel->ToggleBypass();
  panel->BypassState();
  folder.Save(panel->Graph()->grab().toImage(), ShotName("bypass", language));
  ribbon->Bar()->OpenAppMenu();
  QTest::qWait(kPaintMs);
  folder.Save(ribbon->Bar()->AppMenu()->grab().toImage(), ShotName("menu", language));
  ribbon->Bar()->AppMenu()->hide();
}

}  // namespace

void WriteEqExchangeShots(ShotFolder& folder) {
  for (Language language : {Language::Chinese, Language::English}) SaveLanguage(folder, language);
}

}  // namespace v7::shots
