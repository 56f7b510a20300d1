// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenshotTrigger.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "controllers/ConnectionController.h"

namespace v7 {

ScreenshotTrigger::ScreenshotTrigger(Application& app, const QString& path)
    : app_(app), path_(path) {
  // One timer serves both cases. Its first start gives a machine 3000 ms to appear. Each
  // SyncHandled restarts it at 300 ms, so the picture is taken 300 ms after the last handled sync.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &ScreenshotTrigger::SaveAndQuit);
  timer_.start(kNoMachineDelayMs);
  connect(&app_.ConnectionHandling(), &ConnectionController::SyncHandled, this,
          [this] { timer_.start(kSettleDelayMs); });
}

void ScreenshotTrigger::SaveAndQuit() {
  // grab() renders the window as it stands at that moment, whether or not a machine was found.
  const bool saved = app_.Window()->grab().save(path_, "PNG");
  if (!saved) std::fprintf(stderr, "v7-control: cannot write %s\n", qPrintable(path_));
  // Close without questions: the picture is all that was asked for.
  QCoreApplication::exit(saved ? 0 : 1);
}

}  // namespace v7
