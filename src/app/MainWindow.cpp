// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QStatusBar>

#include "app/MainView.h"
#include "ui/dialogs/ProgramIcon.h"
#include "ui/ribbon/MainFrameRibbon.h"

namespace v7 {

namespace {

// Starting size, larger than the 880 by 620 minimum, kept unless a saved placement replaces it.
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 720;

}  // namespace

MainWindow::MainWindow(TrayNotice* injectedTray) {
  setWindowTitle(QString::fromLatin1(kWindowTitle));
  setWindowIcon(ProgramIcon());
  setMinimumSize(kMinWidth, kMinHeight);
  resize(kDefaultWidth, kDefaultHeight);
  // The view is the central widget, so the window owns and deletes it.
  view_ = new MainView(injectedTray, this);
  setCentralWidget(view_);
}

MainWindow::~MainWindow() = default;

bool MainWindow::SetRibbon(MainFrameRibbon* ribbon) {
  // Ribbon and wheel target are set before the status bar check, so even on false the ribbon stays
  // in place as the menu widget.
  ribbon_ = ribbon;
  view_->SetWheelTarget(ribbon);
  setMenuWidget(ribbon->RibbonWidget());
  QStatusBar* statusBar = ribbon->TakeStatusBar();
  if (!statusBar) return false;
  setStatusBar(statusBar);
  return true;
}

void MainWindow::RestorePlacement(const QByteArray& placement) {
  // An empty placement leaves the default size in place.
  if (!placement.isEmpty()) restoreGeometry(placement);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // closing_ makes Closing fire once, however many close events follow.
  if (!closing_) {
    closing_ = true;
    emit Closing();
  }
  // The close is always accepted; nothing here can refuse it.
  event->accept();
}

}  // namespace v7
