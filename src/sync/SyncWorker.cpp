// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/SyncWorker.h"

#include <algorithm>

#include "protocol/Trace.h"
#include "sync/ProgressSink.h"
#include "sync/ReadSequence.h"
#include "sync/WriteSequence.h"

namespace v7 {

namespace {

// Takes every report and answers at once, counting them: a write sequence run through it says
// how many requests the real one will send.
class RequestTally : public ReportSink {
 public:
  int WriteUsbData(const Report&) override {
    ++count_;
    return kReportSize;
  }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace

SyncWorker::SyncWorker(ParameterImage& image, ReportSink& sink, Clock& clock,
                       std::chrono::milliseconds replyWait)
    : image_(image), sink_(sink), clock_(clock), replyWait_(replyWait) {}

SyncWorker::~SyncWorker() {
  Wait();
}

bool SyncWorker::StartReadSync(SyncCompletion done) {
  return StartSync(SyncKind::kRead, std::move(done));
}

bool SyncWorker::StartWriteSync(SyncCompletion done) {
  return StartSync(SyncKind::kWrite, std::move(done));
}

bool SyncWorker::StartSync(SyncKind kind, SyncCompletion done, SyncProgress progress) {
  std::lock_guard lock(startMutex_);
  if (state_.load() == State::kRunning) {
    Trace("SynchronizeData already running: request ignored");
    return false;
  }
  // A worker that has reported completion is only setting its flag: wait for it to end.
  if (thread_.joinable()) thread_.join();
  Trace("Start thread:SynchronizeData\n");
  state_ = State::kRunning;
  image_.syncComplete = false;
  thread_ = std::thread([this, kind, done = std::move(done), progress = std::move(progress)] {
    Run(kind, done, progress);
  });
  return true;
}

void SyncWorker::Run(SyncKind kind, const SyncCompletion& done, const SyncProgress& progress) {
  const int total = progress ? SequenceLength(kind) : 0;
  if (progress) progress(kind, 0, total);
  ProgressSink counted(sink_, [&](int requestsDone) {
    if (progress) progress(kind, std::min(requestsDone, total), total);
  });
  const SyncResult result = RunSequence(kind, counted);
  state_ = State::kFinishing;
  if (done) done(kind, result);
  // Only a sequence that ran to its end leaves the image synchronised.
  if (RanToTheEnd(result)) image_.syncComplete = true;
  state_ = State::kIdle;
}

SyncResult SyncWorker::RunSequence(SyncKind kind, ReportSink& sink) {
  if (kind == SyncKind::kRead) {
    clock_.SleepFor(kReadStartPause);
    return ReadAllParameters(sink, image_, clock_, replyWait_);
  }
  clock_.SleepFor(kWriteStartPause);
  return WriteAllParameters(sink, image_, replyWait_);
}

// The write's only change to the image, an uninitialised dynamics record replaced by the write
// default, is the one the real write makes first anyway.
int SyncWorker::SequenceLength(SyncKind kind) {
  if (kind == SyncKind::kRead) return kReadSequenceRequests;
  RequestTally tally;
  WriteAllParameters(tally, image_, replyWait_);
  return tally.Count();
}

void SyncWorker::Wait() {
  std::lock_guard lock(startMutex_);
  if (thread_.joinable()) thread_.join();
}

}  // namespace v7
