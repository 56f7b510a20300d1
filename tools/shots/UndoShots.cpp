// SPDX-License-Identifier: GPL-3.0-or-later
#include "UndoShots.h"

#include <QCoreApplication>
#include <QTest>

#include "SimulatedProgram.h"
#include "app/Application.h"
#include "app/EditingSession.h"
#include "app/MainWindow.h"
#include "controllers/AbSlots.h"
#include "controllers/CommandController.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/RibbonAppMenu.h"
#include "ui/ribbon/RibbonBar.h"

namespace v7::shots {
namespace {

constexpr int kPaintMs = 50;
// Two different channels get two different volumes, so the two changes are separate history
// entries.
constexpr int kMicVolume = -10;
constexpr int kMusicVolume = -20;

// For example, "main" in English gives "undo-en-main".
QString ShotName(const char* what, Language language) {
  return QStringLiteral("undo-%1-%2").arg(LanguageTag(language), QLatin1String(what));
}

// Two volume changes, each kept in a slot, so that Undo has a name and B is in use.
void MakeHistory(Application& app, MainRibbon& ribbon) {
  using Channel = CommandController::Channel;
  // The `processEvents` call after each change lets any queued handling of that change run before
  // the resulting state is kept in a slot.
  ribbon.Commands().ChangeVolume(Channel::Mic, kMicVolume);
  QCoreApplication::processEvents();
  app.Editing().Slots().Keep(AbSlots::Slot::A);
  ribbon.Commands().ChangeVolume(Channel::Music, kMusicVolume);
  QCoreApplication::processEvents();
  app.Editing().Slots().Keep(AbSlots::Slot::B);
  // Brings the ribbon's volume controls and command states up to date with both changes before
  // anything is pictured.
  ribbon.RefreshRibbonVolumes();
  ribbon.UpdateCommandUI();
}

void SaveLanguage(ShotFolder& folder, Language language) {
  SimulatedProgram program(language, true);
  // A failed start and a ribbon of another kind both end here with a null ribbon. Only the main
  // picture is then recorded as failed, and the menu is not attempted.
  MainRibbon* ribbon = program.Start() ? program.Ribbon() : nullptr;
  if (!ribbon) {
    folder.Save({}, ShotName("main", language));
    return;
  }
  MakeHistory(program.App(), *ribbon);
  MainWindow& window = program.Window();
  // Moves the pointer onto the middle of the window and gives it time to paint before the grab.
  QTest::mouseMove(&window, window.rect().center());
  QTest::qWait(kPaintMs);
  folder.Save(window.grab().toImage(), ShotName("main", language));
  ribbon->Bar()->OpenAppMenu();
  QTest::qWait(kPaintMs);
  folder.Save(ribbon->Bar()->AppMenu()->grab().toImage(), ShotName("menu", language));
  // The menu is hidden after its grab, before the program is destroyed at the end of this
  // function.
  ribbon->Bar()->AppMenu()->hide();
}

}  // namespace

// Each language gets its own `SimulatedProgram`, so each run has its own settings folder, machine
// and history.
void WriteUndoShots(ShotFolder& folder) {
  for (Language language : {Language::Chinese, Language::English}) SaveLanguage(folder, language);
}

}  // namespace v7::shots
