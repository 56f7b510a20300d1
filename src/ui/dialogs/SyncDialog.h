// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTimer>

#include "i18n/Language.h"
#include "sync/SyncWorker.h"

class QLabel;
class QProgressBar;

namespace v7 {

class Prompts;

// The synchronisation progress dialog: runs modally while a read or write sequence runs and
// shows how many of the sequence's requests are done ("12 / 36") on a bar that fills as they
// are. Until the first count arrives the bar only shows that something is going on. It gives up
// with an error box after 20 s; the completion handling ends it with Finish().
class SyncDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kProgressId = 1217;
  static constexpr int kTextId = 1218;
  static constexpr int kCountId = 1219;
  static constexpr int kTimeoutMs = 20000;

  SyncDialog(Language language, Prompts& prompts, QWidget* parent, int timeoutMs = kTimeoutMs);

  // `done` of the running sequence's `total` requests are done.
  void ShowProgress(SyncKind kind, int done, int total);
  // Stops the time-out and ends the dialog (the synchronisation has completed).
  void Finish();
  int Progress() const;
  int ProgressMaximum() const;
  QString CountText() const;
  bool TimersActive() const { return timeoutTimer_.isActive(); }

 protected:
  // Neither Escape nor the close box ends it: only completion or the time-out does.
  void reject() override {}
  void showEvent(QShowEvent* event) override;

 private:
  void TimeOut();

  Language language_;
  Prompts& prompts_;
  QLabel* text_ = nullptr;
  QLabel* count_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QTimer timeoutTimer_;
  int timeoutMs_;
};

}  // namespace v7
