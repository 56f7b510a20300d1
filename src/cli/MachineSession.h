// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cli/CliContext.h"
#include "edit/ParameterAccessors.h"
#include "link/DeviceLink.h"
#include "link/SelectedDeviceBackend.h"
#include "params/ParameterImage.h"
#include "sync/ReadSequence.h"
#include "sync/SyncCompletion.h"
#include "sync/SyncWorker.h"

namespace v7 {

// What a machine said when asked who it is.
struct MachineIdentity {
  enum class State { kNotOpened, kNotAnswering, kAnswered };
  State state;
  std::string model;  // empty unless it answered
};

// One connection of v7ctl to one machine (real or simulated, the one `selector` names or the
// first found): opens it, reads what the command needs, checks the model as the program does
// on every connection, and says goodbye when it ends. The machine was present when v7ctl
// started, so the desktop program's allowance after a machine is plugged in is not waited.
class MachineSession {
 public:
  MachineSession(CliContext& context, HidBackend& backend, const std::string& selector);
  ~MachineSession();  // goodbye and close, if still open
  MachineSession(const MachineSession&) = delete;
  MachineSession& operator=(const MachineSession&) = delete;

  // Opens the link, asks for the identity and what `plan` names, and checks the model.
  // Returns an exit code: kExitOk, kExitNoMachine, kExitModelMismatch or kExitFailure (the
  // message is already printed).
  int Connect(const PartialRead& plan);
  // Opens the link and asks for the identity alone, checking nothing. A machine that left a
  // request unanswered did not answer: the image's name would be the start-up one. Prints no
  // message.
  MachineIdentity Identify();
  // Opens the link and runs the whole read sequence (for a command that keeps everything).
  // Same exit codes as Connect.
  int ConnectReadingAll();
  // Runs one sequence on the worker, with its pauses, and its completion handling (model
  // check, then the store into a pending mode). Same exit codes as Connect.
  int Synchronise(SyncKind kind, int pendingModeIndex = kNoPendingMode);
  // Waits until the last request's reply has been stored. False when it never came.
  bool AwaitReply();

  // False when the read sequence stopped after the identity requests, as it does for a model
  // name that passes the check only by ignoring letter case: the image then holds start-up
  // values, not the machine's parameters.
  bool ParametersRead() const;

  ParameterImage& Image() { return image_; }
  DeviceLink& Link() { return *link_; }
  ParameterAccessors& Accessors() { return accessors_; }

 private:
  int Open();
  int ReportOpenFailure(OpenResult result);
  // What every way of reading shares once its requests are done.
  int Conclude(SyncResult result, int pendingModeIndex);
  // The same for the first read, which fails when any of its replies never came.
  int ConcludeRead(SyncResult result, int missedReplies);

  CliContext& context_;
  const std::string selector_;
  ParameterImage image_;
  SelectedDeviceBackend backend_;
  std::unique_ptr<DeviceLink> link_;
  ParameterAccessors accessors_;
};

}  // namespace v7
