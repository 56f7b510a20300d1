// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PendingFileOpen.h"

#include <utility>

namespace v7 {

PendingFileOpen::PendingFileOpen(IsReady isReady, Open open, QObject* parent)
    : QObject(parent), isReady_(std::move(isReady)), open_(std::move(open)) {}

void PendingFileOpen::Request(const QString& path) {
  pending_ = path;
  OnMachineRead();
}

// Queued, so that the open (which runs its own questions and sync dialog) starts from the
// event loop and not from inside the caller.
void PendingFileOpen::OnMachineRead() {
  QMetaObject::invokeMethod(this, &PendingFileOpen::OpenIfReady, Qt::QueuedConnection);
}

void PendingFileOpen::OpenIfReady() {
  if (pending_.isEmpty() || !isReady_()) return;
  // Taken first: opening may start a synchronisation whose end calls back here.
  const QString path = std::exchange(pending_, QString());
  open_(path);
}

}  // namespace v7
