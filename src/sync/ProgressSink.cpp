// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/ProgressSink.h"

namespace v7 {

ProgressSink::ProgressSink(ReportSink& link, Listener listener)
    : link_(link), listener_(std::move(listener)) {}

int ProgressSink::WriteUsbData(const Report& report) {
  return link_.WriteUsbData(report);
}

bool ProgressSink::AwaitReply(std::chrono::milliseconds timeout) {
  const bool came = link_.AwaitReply(timeout);
  // Counted whether or not the reply came, so a timed-out request still advances progress. Writes
  // alone count nothing.
  ++requestsDone_;
  if (listener_) listener_(requestsDone_);
  return came;
}

}  // namespace v7
