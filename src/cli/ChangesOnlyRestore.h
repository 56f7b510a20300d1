// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cli/CliContext.h"
#include "cli/MachineCommands.h"
#include "cli/MachineSession.h"
#include "params/ParameterImage.h"

namespace v7 {

// restore [--force] [--changes-only] FILE, the options before or after the file.
struct RestoreArgs {
  std::string path;
  bool force = false;
  bool changesOnly = false;
};
std::optional<RestoreArgs> ParseRestoreArgs(CommandArgs args);

// Puts the mode file's fields into an image (and reports what it had to limit).
using ModeFileDecoder = std::function<void(ParameterImage&)>;

// restore --changes-only: the file's fields over what was read from the machine, then only the
// writes for the fields that differ, through the difference writer. The fields a restore does
// not send keep the machine's values: the master volumes unless the volume save mode is "By
// mode", the echo EQ bypass, and whatever the file does not hold. Then the store into
// `pendingMode`, as restore does. A machine whose parameters were not read (see
// MachineSession::ParametersRead) gets the whole file, as restore sends it. Returns an exit code.
int RestoreChangesOnly(CliContext& context, MachineSession& session,
                       const ModeFileDecoder& decodeFile, int pendingMode);

}  // namespace v7
