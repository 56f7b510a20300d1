// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliContext.h"

#include "cli/CliText.h"
#include "files/AtomicFile.h"

namespace v7 {

// Goes through Line, so the prefixed message is written under the mutex as one whole line and
// cannot interleave with what the reader thread prints.
void ErrorLines::Error(std::string_view text) {
  Line(std::string(kProgramName) + ": " + std::string(text));
}

int Refuse(CliContext& context, const std::string& refusal) {
  context.err.Error(refusal);
  return kExitUsage;
}

int PrintUsage(CliContext& context, std::string_view command) {
  context.err.Text(UsageOf(command));
  return kExitUsage;
}

int RefuseOrShowUsage(CliContext& context, const std::string& refusal, std::string_view command) {
  // An empty refusal means the arguments did not fit the usage line, so the usage is shown instead
  // of a message. Both paths return kExitUsage.
  return refusal.empty() ? PrintUsage(context, command) : Refuse(context, refusal);
}

int PrintFileError(CliContext& context, std::string_view action, const std::string& path,
                   int errorCode) {
  // For example: "v7ctl: cannot write out.V7M: " followed by the system's reason for errorCode.
  context.err.Error("cannot " + std::string(action) + " " + path + ": " +
                    FileErrorReason(errorCode));
  return kExitFailure;
}

}  // namespace v7
