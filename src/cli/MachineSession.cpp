// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MachineSession.h"

#include "cli/CliText.h"
#include "cli/ProgressLine.h"
#include "sync/ModelCheck.h"

namespace v7 {
namespace {

// The reader looks for the end this often: closing waits for it, and a command's whole run is
// often shorter than the desktop program's 100 ms.
constexpr std::chrono::milliseconds kReaderPoll{10};
constexpr std::string_view kReadingLabel = "reading the machine";
constexpr std::string_view kWritingLabel = "writing to the machine";

LinkTimings CliLinkTimings() {
  LinkTimings timings;
  timings.readPoll = kReaderPoll;
  return timings;
}

}  // namespace

MachineSession::MachineSession(CliContext& context, HidBackend& backend,
                               const std::string& selector)
    : context_(context),
      selector_(selector),
      backend_(backend, selector),
      link_(std::make_unique<DeviceLink>(image_, backend_, CliLinkTimings())),
      accessors_(image_, *link_) {
  image_.FillStartupBands();
  if (context.options.trace) {
    ErrorLines& err = context.err;
    link_->SetReportTap([&err](ReportDirection direction, const Report& report) {
      err.Line((direction == ReportDirection::kSent ? "> " : "< ") + FormatReportHex(report));
    });
  }
}

MachineSession::~MachineSession() {
  if (link_->IsConnected()) link_->CloseUsbDeviceWithGoodbye();
  // The tap refers to the context's stream, which may end before the link's last report.
  link_->SetReportTap(nullptr);
}

int MachineSession::ReportOpenFailure(OpenResult result) {
  if (result == OpenResult::kPermissionDenied) {
    context_.err.Error(
        "the machine was found but may not be opened (permission denied); install the udev "
        "rule printed by 'v7ctl --print-udev-rules'");
  } else if (!selector_.empty()) {
    context_.err.Error(NoMachineWith(selector_) + " (see v7ctl list)");
  } else {
    context_.err.Error(kNoMachineFound);
  }
  return kExitNoMachine;
}

int MachineSession::Open() {
  const OpenResult result = link_->OpenUsbDevice();
  return result == OpenResult::kOpened ? kExitOk : ReportOpenFailure(result);
}

int MachineSession::Connect(const PartialRead& plan) {
  const int opened = Open();
  if (opened != kExitOk) return opened;
  // Too short a read to show its progress; the count of lost replies is what matters here.
  ProgressLine counted(context_.err, false, *link_, "", 0);
  const SyncResult result = ReadIdentityAnd(counted, image_, plan);
  return ConcludeRead(result, counted.MissedReplies());
}

int MachineSession::ConnectReadingAll() {
  const int opened = Open();
  if (opened != kExitOk) return opened;
  ProgressLine progress(context_.err, context_.options.progress, *link_, std::string(kReadingLabel),
                        kReadSequenceRequests);
  const SyncResult result = ReadAllParametersAtOnce(progress, image_);
  // As after the worker's read: the flag is part of what a backup file holds.
  image_.syncComplete = RanToTheEnd(result);
  return ConcludeRead(result, progress.MissedReplies());
}

MachineIdentity MachineSession::Identify() {
  using State = MachineIdentity::State;
  if (link_->OpenUsbDevice() != OpenResult::kOpened) return {State::kNotOpened, {}};
  ProgressLine counted(context_.err, false, *link_, "", 0);
  const SyncResult result = ReadIdentityAnd(counted, image_, {});
  if (!RanToTheEnd(result) || counted.MissedReplies() > 0 || !AwaitReply())
    return {State::kNotAnswering, {}};
  return {State::kAnswered, image_.modelName};
}

bool MachineSession::AwaitReply() {
  return link_->AwaitReply(kReplyWait);
}

bool MachineSession::ParametersRead() const {
  return IsExpectedModelExact(image_.modelName);
}

int MachineSession::Synchronise(SyncKind kind, int pendingModeIndex) {
  SyncResult result = SyncResult::kMachineLost;
  {
    // A write's length depends on the image: its count is shown alone.
    const bool read = kind == SyncKind::kRead;
    ProgressLine progress(context_.err, context_.options.progress, *link_,
                          std::string(read ? kReadingLabel : kWritingLabel),
                          read ? kReadSequenceRequests : 0);
    SyncWorker worker(image_, progress, context_.clock);
    if (!worker.StartSync(kind, [&result](SyncKind, SyncResult ended) { result = ended; }))
      return kExitFailure;
    worker.Wait();
  }
  return Conclude(result, pendingModeIndex);
}

int MachineSession::ConcludeRead(SyncResult result, int missedReplies) {
  const int concluded = Conclude(result, kNoPendingMode);
  if (concluded != kExitOk || missedReplies == 0) return concluded;
  // A value whose reply never came would be the start-up one: saved as the machine's, or sent
  // back beside a change, it would be wrong.
  context_.err.Error("the machine did not answer " + std::to_string(missedReplies) +
                     " of the read requests; nothing done");
  return kExitFailure;
}

int MachineSession::Conclude(SyncResult result, int pendingModeIndex) {
  if (result == SyncResult::kNotAnswering) {
    context_.err.Error("machine not answering");
    return kExitNoMachine;
  }
  AwaitReply();
  if (!RanToTheEnd(result) || !link_->IsConnected() || link_->IsReadThreadEnded()) {
    context_.err.Error("the connection to the machine was lost");
    return kExitFailure;
  }
  if (HandleSyncComplete(*link_, image_, pendingModeIndex, context_.clock) ==
      SyncOutcome::kModelMismatch) {
    context_.err.Error("the machine reports model \"" + image_.modelName +
                       "\"; this program is for the V7");
    return kExitModelMismatch;
  }
  return kExitOk;
}

}  // namespace v7
