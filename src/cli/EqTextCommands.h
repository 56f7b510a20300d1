// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliContext.h"
#include "cli/MachineCommands.h"

namespace v7 {

// Equaliser text import and export: a page's bands as the filter list other equaliser tools
// read ("Filter 1: ON PK Fc 105 Hz Gain -3.1 dB Q 0.70"), from and to the machine or, with
// --from FILE.V7M, a mode file. Each returns v7ctl's exit code.
int RunEqExport(CliContext& context, CommandArgs args);
int RunEqImport(CliContext& context, CommandArgs args);

}  // namespace v7
