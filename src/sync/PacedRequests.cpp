// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/PacedRequests.h"

namespace v7 {

PacedRequests::PacedRequests(ReportSink& link, std::chrono::milliseconds replyWait)
    : link_(link), replyWait_(replyWait) {}

int PacedRequests::WriteUsbData(const Report& report) {
  // Each request first waits for the previous reply, so requests never overlap.
  if (awaitingReply_) AwaitReply(replyWait_);
  if (Failed()) return 0;
  const int written = link_.WriteUsbData(report);
  // A short or failed write means the machine is gone, and later writes send nothing.
  awaitingReply_ = written == kReportSize;
  if (!awaitingReply_) result_ = SyncResult::kMachineLost;
  return written;
}

bool PacedRequests::AwaitReply(std::chrono::milliseconds timeout) {
  if (!awaitingReply_) return !Failed();
  // Cleared before waiting, so each request's reply is counted once.
  awaitingReply_ = false;
  if (link_.AwaitReply(timeout)) {
    unanswered_ = 0;
    return true;
  }
  // A closed link means the machine is lost. Otherwise, three timeouts in a row with no reply
  // between them mean it is not answering.
  if (!link_.IsOpen())
    result_ = SyncResult::kMachineLost;
  else if (++unanswered_ >= kUnansweredLimit)
    result_ = SyncResult::kNotAnswering;
  return false;
}

SyncResult PacedRequests::Finish() {
  AwaitReply(replyWait_);
  return result_;
}

}  // namespace v7
