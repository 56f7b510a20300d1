// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace v7 {

namespace {

constexpr int kConnectTimeoutMs = 1000;
// One request per line: "activate", then "open <path in base64>" when a file came along.
constexpr char kComeForward[] = "activate";
constexpr char kOpenPrefix[] = "open ";
// A later copy sends a few hundred bytes at most; anything longer is not one of ours.
constexpr qsizetype kMaxRequestBytes = 64 * 1024;

// The runtime folder is private to the user, so each user may run one copy.
QString UserPath(const QString& name, const char* suffix) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(name + QLatin1String(suffix));
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent),
      name_(name.isEmpty() ? QString::fromLatin1(kDefaultName) : name),
      serverPath_(UserPath(name_, ".socket")) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Result SingleInstance::Claim(const QString& fileToOpen) {
  lock_ = std::make_unique<QLockFile>(UserPath(name_, ".lock"));
  // A lock left by a crashed copy is taken over at once (its process id no longer runs).
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return Listen() ? Result::First : Result::Failed;
  if (lock_->error() != QLockFile::LockFailedError) return Result::Failed;
  return AskFirstToComeForward(fileToOpen) ? Result::OtherActivated : Result::OtherNotFound;
}

bool SingleInstance::Listen() {
  // Only the lock holder gets here, so a socket left behind by a crash can be removed safely.
  QLocalServer::removeServer(serverPath_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  return server_.listen(serverPath_);
}

bool SingleInstance::AskFirstToComeForward(const QString& fileToOpen) const {
  QLocalSocket socket;
  socket.connectToServer(serverPath_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  QByteArray request = QByteArray(kComeForward) + '\n';
  if (!fileToOpen.isEmpty()) request += kOpenPrefix + fileToOpen.toUtf8().toBase64() + '\n';
  socket.write(request);
  const bool written = socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
  return written;
}

void SingleInstance::OnNewConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    auto readRequests = [this, socket] {
      while (socket->canReadLine()) HandleRequestLine(socket->readLine().trimmed());
      if (socket->bytesAvailable() > kMaxRequestBytes) socket->abort();
    };
    connect(socket, &QLocalSocket::readyRead, this, readRequests);
    readRequests();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void SingleInstance::HandleRequestLine(const QByteArray& line) {
  if (line == kComeForward) {
    emit ActivationRequested();
  } else if (line.startsWith(kOpenPrefix)) {
    const QByteArray::FromBase64Result path = QByteArray::fromBase64Encoding(
        line.mid(qsizetype(sizeof(kOpenPrefix) - 1)), QByteArray::AbortOnBase64DecodingErrors);
    if (path && !path.decoded.isEmpty()) emit FileOpenRequested(QString::fromUtf8(path.decoded));
  }
}

}  // namespace v7
