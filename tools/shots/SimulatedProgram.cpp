// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedProgram.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdio>

#include "app/AppSeams.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "controllers/ConnectionController.h"
#include "controllers/SettingsStore.h"
#include "ui/ribbon/MainRibbon.h"

namespace v7::shots {
namespace {

// Upper bound on the wait for the link to open and the first synchronisation to end. After this,
// `Start` reports failure.
constexpr int kFirstSyncTimeoutMs = 15000;
// After the first attempt to connect, time for the notice of a missing machine to show.
constexpr int kNoMachineSettleMs = 250;

}  // namespace

// Without `prompts`, the program uses the object's own `silentPrompts_`, so the pointer stays
// valid for as long as the object lives.
SimulatedProgram::SimulatedProgram(Language language, bool connected, Prompts* prompts)
    : language_(language), connected_(connected), prompts_(prompts ? prompts : &silentPrompts_) {}

SimulatedProgram::~SimulatedProgram() = default;

// The language has to be written to the settings file before `Application` is built so that the
// program reads it when it starts.
bool SimulatedProgram::Start() {
  if (!settingsFolder_.isValid()) {
    std::fprintf(stderr, "no temporary folder for the settings\n");
    return false;
  }
  // The machine is unplugged before the program starts, so its first attempt to connect finds
  // nothing.
  if (!connected_) machine_.Disappear();
  const QString settingsPath = settingsFolder_.filePath(QStringLiteral("settings.ini"));
  SettingsStore(settingsPath).SetInterfaceLanguage(language_);
  AppSeams seams;
  seams.prompts = prompts_;
  seams.settingsPath = settingsPath;
  // Adding the process id makes the instance name differ from that of any other running copy.
  seams.instanceName = QStringLiteral("v7-shots-%1").arg(QCoreApplication::applicationPid());
  seams.machine.backend = &backend_;
  seams.machine.hotplug = &hotplug_;
  app_ = std::make_unique<Application>(seams);
  if (!app_->Start()) {
    std::fprintf(stderr, "the program did not start\n");
    return false;
  }
  if (!connected_) {
    // Without a machine there is nothing to wait for, so `Start` waits a fixed time instead: the
    // first-connect delay plus the settle time. It then always returns true.
    QTest::qWait(ConnectionController::kFirstConnectDelayMs + kNoMachineSettleMs);
    return true;
  }
  // `qWaitFor` keeps processing events while it polls, so the connection can make progress during
  // the wait.
  const bool synced = QTest::qWaitFor(
      [this] { return app_->IsLinkOpen() && !app_->ConnectionHandling().AwaitingFirstSync(); },
      kFirstSyncTimeoutMs);
  if (!synced) std::fprintf(stderr, "the first synchronisation did not finish\n");
  return synced;
}

// Dereferences `app_`, so it is only usable after `Start` has got as far as creating the
// `Application`.
MainWindow& SimulatedProgram::Window() {
  return *app_->Window();
}

MainRibbon* SimulatedProgram::Ribbon() {
  // `dynamic_cast` yields null when the window's ribbon is not a `MainRibbon`.
  return dynamic_cast<MainRibbon*>(app_->Window()->Ribbon());
}

}  // namespace v7::shots
