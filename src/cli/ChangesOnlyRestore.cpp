// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ChangesOnlyRestore.h"

#include <string_view>

#include "cli/CliArgs.h"
#include "cli/CliText.h"
#include "edit/EditableFields.h"
#include "edit/ImageDifferenceWriter.h"
#include "params/DspFieldTable.h"
#include "sync/ModeCommands.h"
#include "sync/PacedRequests.h"
#include "sync/SyncCompletion.h"

namespace v7 {
namespace {

// What a full restore of the file would leave in the machine's editable fields.
EditableFields WhatRestoreWrites(const ParameterImage& machine, const ParameterImage& file) {
  EditableFields wanted = CaptureEditable(file);
  if (machine.deviceSettings[kSettingVolumeSaveMode] != kVolumesByMode) {
    wanted.dsp.micVolume = machine.dsp.micVolume;
    wanted.dsp.musicVolume = machine.dsp.musicVolume;
  }
  wanted.dsp.echoEqBypass = machine.dsp.echoEqBypass;  // never part of the write sequence
  for (DynamicsRecord* record : {&wanted.musicDynamicsRecord, &wanted.micDynamicsRecord})
    if (IsUninitialisedRecord(*record)) *record = kWriteDefaultDynamicsRecord;
  return wanted;
}

// The difference writer leaves the gate switches alone, as no control changes them; a file
// does, and restore sends them.
void WriteDynamicsSwitches(ParameterAccessors& accessors, DspParams& machine,
                           const DspParams& wanted) {
  for (int address : {kDspMusicDynamicsSwitch, kDspMicDynamicsSwitch}) {
    int32_t DspParams::*member = FindDspField(address)->first;
    if (machine.*member == wanted.*member) continue;
    machine.*member = wanted.*member;
    accessors.SendDspField(address);
  }
}

int ExitCodeOf(CliContext& context, SyncResult result) {
  switch (result) {
    case SyncResult::kCompleted:
    case SyncResult::kIdentityOnly:
      return kExitOk;
    case SyncResult::kNotAnswering:
      context.err.Error("machine not answering");
      return kExitNoMachine;
    case SyncResult::kMachineLost:
      break;
  }
  context.err.Error("the connection to the machine was lost");
  return kExitFailure;
}

}  // namespace

std::optional<RestoreArgs> ParseRestoreArgs(CommandArgs args) {
  RestoreArgs parsed;
  int files = 0;
  for (const std::string& arg : args) {
    if (arg == kForceOption && !parsed.force) {
      parsed.force = true;
    } else if (arg == kChangesOnlyOption && !parsed.changesOnly) {
      parsed.changesOnly = true;
    } else {
      parsed.path = arg;
      ++files;
    }
  }
  if (files != 1) return std::nullopt;
  return parsed;
}

int RestoreChangesOnly(CliContext& context, MachineSession& session,
                       const ModeFileDecoder& decodeFile, int pendingMode) {
  ParameterImage& machine = session.Image();
  if (!session.ParametersRead()) {
    // Differences from start-up values would leave the machine's other values in place.
    context.err.Error("the machine's parameters were not read (it reports model \"" +
                      machine.modelName + "\"); writing the whole file");
    decodeFile(machine);
    return session.Synchronise(SyncKind::kWrite, pendingMode);
  }
  ParameterImage file;
  // A field the file does not hold (an older file's FBC bypass, the music mute) stays as read.
  StoreEditable(file, CaptureEditable(machine));
  decodeFile(file);
  const EditableFields wanted = WhatRestoreWrites(machine, file);

  PacedRequests paced(session.Link(), kReplyWait);
  ParameterAccessors accessors(machine, paced);
  WriteImageDifferences(accessors, wanted);
  WriteDynamicsSwitches(accessors, machine.dsp, wanted.dsp);
  const int written = ExitCodeOf(context, paced.Finish());
  if (written != kExitOk || pendingMode == kNoPendingMode) return written;
  if (StoreDesignatedMode(session.Link(), machine, pendingMode, context.clock)) return kExitOk;
  return ExitCodeOf(context, SyncResult::kMachineLost);
}

}  // namespace v7
