// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace v7 {

// Only one copy of the program runs per user. The first copy holds a lock file and listens
// on a local socket; a later copy connects, asks the first to come forward (and to open the
// file it was started with, if any) and ends.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kDefaultName = "Tonvia-V7v1.1";

  enum class Result {
    First,           // this copy runs; it listens for later copies
    OtherActivated,  // another copy runs and was asked to come forward
    OtherNotFound,   // another copy holds the lock but does not answer
    Failed,          // the lock could not be created
  };

  explicit SingleInstance(const QString& name = QString(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // `fileToOpen` (an absolute path, or empty) is handed to the first copy when one runs.
  Result Claim(const QString& fileToOpen = QString());

 signals:
  // A later copy asked this one to come forward.
  void ActivationRequested();
  // A later copy was started with this file.
  void FileOpenRequested(const QString& path);

 private:
  bool Listen();
  bool AskFirstToComeForward(const QString& fileToOpen) const;
  void OnNewConnection();
  void HandleRequestLine(const QByteArray& line);

  QString name_;
  QString serverPath_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

}  // namespace v7
