// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace v7 {

// A mode file named from outside (the command line, a second copy) waits until the machine
// has been read, so that it is sent over the machine's own values and not over start-up
// values; then it is opened as the Open command opens it. The newest request wins.
class PendingFileOpen : public QObject {
  Q_OBJECT

 public:
  using IsReady = std::function<bool()>;
  using Open = std::function<void(const QString& path)>;

  PendingFileOpen(IsReady isReady, Open open, QObject* parent = nullptr);

  // Opens from the event loop when ready, otherwise at the next OnMachineRead().
  void Request(const QString& path);
  // Called when a synchronisation has ended and its dialog has closed.
  void OnMachineRead();

  bool HasPending() const { return !pending_.isEmpty(); }

 private:
  void OpenIfReady();

  IsReady isReady_;
  Open open_;
  QString pending_;
};

}  // namespace v7
