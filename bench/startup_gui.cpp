// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the desktop program: from building the application object to the first
// painted main window, and the resident memory once the first synchronisation with the
// (simulated) machine has completed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include "app/AppSeams.h"
#include "app/Application.h"
#include "controllers/ConnectionController.h"
#include "controllers/Prompts.h"
#include "link/Clock.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedHotplugMonitor.h"
#include "sim/SimulatedMachine.h"

namespace {

// Tell does nothing, Ask always answers No, and both file dialogs return an empty name, so
// start-up never waits on a dialog.
class SilentPrompts : public v7::Prompts {
 public:
  void Tell(QWidget*, const QString&, const QString&, v7::PromptIcon) override {}
  v7::PromptAnswer Ask(QWidget*, const QString&, const QString&, v7::PromptChoices,
                       v7::PromptAnswer) override {
    return v7::PromptAnswer::No;
  }
  QString AskOpenFileName(QWidget*, const QString&) override { return {}; }
  QString AskSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
};

// Returning false lets every event continue to its target. The filter only records that some paint
// happened.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// VmRSS is given in kB. For example, "VmRSS:   81920 kB" becomes "81920" after mid(6), trimming
// and splitting, and 81920 / 1024 gives 80 MB. Returns 0 when the file cannot be read or has no
// such line.
double ResidentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

// machine is declared before backend and hotplug because both take it in their initialisers. A new
// Harness is made each iteration, with its own settings file in a fresh temporary folder and a
// random instance name.
struct Harness {
  QTemporaryDir dir;
  v7::SimulatedMachine machine;
  v7::SimulatedBackend backend{machine};
  v7::SimulatedHotplugMonitor hotplug{machine};
  SilentPrompts prompts;
  v7::AppSeams Seams() {
    v7::AppSeams seams;
    seams.prompts = &prompts;
    seams.settingsPath = dir.filePath(QStringLiteral("settings.ini"));
    seams.instanceName = QStringLiteral("v7-bench-") + QUuid::createUuid().toString(QUuid::Id128);
    seams.machine.backend = &backend;
    seams.machine.hotplug = &hotplug;
    return seams;
  }
};

void BM_StartupToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    Harness harness;
    // The simulated machine is made to disappear before start-up, so this timing has no machine to
    // synchronise with.
    harness.machine.Disappear();
    QElapsedTimer timer;
    timer.start();
    v7::Application app(harness.Seams());
    if (!app.Start()) {
      state.SkipWithError("start-up failed");
      return;
    }
    // Any widget of the window painting counts: covered parents are not painted at all.
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    // Events are processed in slices of at most 5 ms. The loop stops at the first paint or after
    // 10 s, and either way the elapsed time is recorded.
    while (!watch.painted && timer.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    qApp->removeEventFilter(&watch);
  }
}
// Five iterations, since each one builds a whole application.
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ResidentMemoryAfterFirstSync(benchmark::State& state) {
  for (auto _ : state) {
    Harness harness;
    v7::Application app(harness.Seams());
    if (!app.Start()) {
      state.SkipWithError("start-up failed");
      return;
    }
    QElapsedTimer timer;
    timer.start();
    // Waits up to 10 s for the first synchronisation. The counters are overwritten every
    // iteration, and only one iteration runs.
    while (app.ConnectionHandling().AwaitingFirstSync() && timer.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.counters["rss_MB"] = ResidentMegabytes();
    state.counters["first_sync_ms"] = static_cast<double>(timer.elapsed());
  }
}
BENCHMARK(BM_ResidentMemoryAfterFirstSync)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
