// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/V7ctl.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>

#include "cli/CliArgs.h"
#include "cli/CliContext.h"
#include "cli/CliText.h"
#include "cli/EqTextCommands.h"
#include "cli/MachineCommands.h"
#include "cli/NameSuggestions.h"
#include "cli/OfflineCommands.h"
#include "protocol/Trace.h"

namespace v7 {
namespace {

constexpr int kMaxSimLatencyMs = 10000;
constexpr int kMaxSimMachines = 8;

using CommandHandler = int (*)(CliContext&, CommandArgs);

struct CommandEntry {
  std::string_view name;
  CommandHandler run;
};

constexpr auto kCommands = std::to_array<CommandEntry>({
    {"info", RunInfo},
    {"backup", RunBackup},
    {"restore", RunRestore},
    {"mode", RunMode},
    {"set", RunSet},
    {"eq", RunEq},
    {"eq-reset", RunEqReset},
    {"eq-export", RunEqExport},
    {"eq-import", RunEqImport},
    {"levels", RunLevels},
    {"new", RunNew},
    {"dump", RunDump},
    {"coeffs", RunCoeffs},
    {"mode-of", RunModeOf},
    {"curve", RunCurve},
    {"gate-data", RunGateData},
    {"list", RunList},
});

std::span<const std::string_view> CommandNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const CommandEntry& entry : kCommands) all.push_back(entry.name);
    return all;
  }();
  return names;
}

CommandHandler FindCommand(std::string_view name) {
  for (const CommandEntry& entry : kCommands)
    if (entry.name == name) return entry.run;
  return nullptr;
}

// What the options ask for.
enum class Immediate { kNone, kHelp, kVersion, kUdevRules };

struct ParsedOptions {
  GlobalOptions options;
  Immediate immediate = Immediate::kNone;
  std::string command;  // empty when none was given
  std::vector<std::string> commandArgs;
  std::string error;  // set when an option is unknown or lacks a valid value
};

constexpr auto kGlobalOptions = std::to_array<std::string_view>(
    {"--help", "-h", "--version", "--print-udev-rules", "--simulate", "--sim-silent", "--trace",
     "--sim-model", "--sim-latency", "--sim-machines", "--device"});
constexpr auto kValueOptions =
    std::to_array<std::string_view>({"--sim-model", "--sim-latency", "--sim-machines", "--device"});

constexpr auto kCommandOptions =
    std::to_array<std::string_view>({kJsonOption, kForceOption, kChangesOnlyOption, kFromOption});

bool IsGlobalOption(std::string_view arg) {
  return std::ranges::find(kGlobalOptions, arg) != kGlobalOptions.end();
}

// What an unknown option after the command may have meant: any option.
std::span<const std::string_view> EveryOption() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all(kGlobalOptions.begin(), kGlobalOptions.end());
    all.insert(all.end(), kCommandOptions.begin(), kCommandOptions.end());
    return all;
  }();
  return names;
}

// An argument after the command. A word that looks like a long option must be one of the
// commands' own; anything else (a negative value such as -20 too) is an argument.
void TakeCommandArg(const std::string& arg, ParsedOptions& parsed) {
  if (arg.starts_with("--") && std::ranges::find(kCommandOptions, arg) == kCommandOptions.end())
    parsed.error = UnknownNameMessage("option", arg, EveryOption());
  else
    parsed.commandArgs.push_back(arg);
}

// The option without a value at args[i].
void TakeFlag(const std::string& arg, ParsedOptions& parsed) {
  if (arg == "--help" || arg == "-h") {
    parsed.immediate = Immediate::kHelp;
  } else if (arg == "--version") {
    parsed.immediate = Immediate::kVersion;
  } else if (arg == "--print-udev-rules") {
    parsed.immediate = Immediate::kUdevRules;
  } else if (arg == "--simulate") {
    parsed.options.simulate = true;
  } else if (arg == "--sim-silent") {
    parsed.options.simulate = true;
    parsed.options.simSilent = true;
  } else if (arg == "--trace") {
    parsed.options.trace = true;
  } else {
    parsed.error = UnknownNameMessage("option", arg, kGlobalOptions);
  }
}

// The option `arg` with its value.
void TakeValue(const std::string& arg, const std::string& value, ParsedOptions& parsed) {
  GlobalOptions& options = parsed.options;
  if (arg == "--device") {
    if (value.empty()) parsed.error = "--device takes a device path or serial number";
    options.device = value;
    return;
  }
  if (arg == "--sim-model") {
    if (value.empty()) parsed.error = "--sim-model takes a model name";
    options.simModel = value;
  } else if (arg == "--sim-latency") {
    const std::optional<int> ms = ParseInt(value, 0, kMaxSimLatencyMs);
    if (!ms) parsed.error = "--sim-latency takes milliseconds from 0 to 10000";
    options.simLatencyMs = ms.value_or(options.simLatencyMs);
  } else if (arg == "--sim-machines") {
    const std::optional<int> count = ParseInt(value, 1, kMaxSimMachines);
    if (!count) parsed.error = "--sim-machines takes a count from 1 to 8";
    options.simMachines = count.value_or(options.simMachines);
  }
  options.simulate = true;
}

// Global options may come before or after the command. Before it, anything starting with '-'
// is one; after it, only the global options' own names are, so that negative values and the
// command's own options reach the command; "--" after the command ends the options, and what
// follows it reaches the command whatever it looks like.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool afterCommand = !parsed.command.empty();
    if (afterCommand && !optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (afterCommand && optionsEnded) {
      parsed.commandArgs.push_back(arg);
    } else if (afterCommand && !IsGlobalOption(arg)) {
      TakeCommandArg(arg, parsed);
    } else if (!arg.starts_with("-")) {
      parsed.command = arg;
    } else if (std::ranges::find(kValueOptions, arg) == kValueOptions.end()) {
      TakeFlag(arg, parsed);
    } else if (i + 1 < args.size()) {
      TakeValue(arg, args[++i], parsed);
    } else {
      parsed.error = arg + " needs a value";
    }
    if (!parsed.error.empty() || parsed.immediate != Immediate::kNone) break;
  }
  return parsed;
}

// --help after a command shows that command's usage.
int RunImmediate(Immediate immediate, std::string_view command, std::ostream& out) {
  switch (immediate) {
    case Immediate::kHelp:
      out << (command.empty() ? HelpText() : UsageOf(command));
      break;
    case Immediate::kVersion:
      out << kProgramName << ' ' << V7_VERSION << '\n';
      break;
    case Immediate::kUdevRules:
      out << UdevRules();
      break;
    case Immediate::kNone:
      break;
  }
  return kExitOk;
}

// Tracing is a process-wide switch: restored when the command ends.
class TraceScope {
 public:
  explicit TraceScope(bool on) : previous_(IsTraceEnabled()) {
    if (on) SetTraceEnabled(true);
  }
  ~TraceScope() { SetTraceEnabled(previous_); }
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  bool previous_;
};

}  // namespace

int RunV7ctl(const std::vector<std::string>& args, std::ostream& out, std::ostream& errStream,
             Clock& clock, bool errIsTerminal) {
  ErrorLines err(errStream);
  ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    err.Error(parsed.error);
    err.Text(UsageOf(parsed.command));
    return kExitUsage;
  }
  const std::string& name = parsed.command;
  const CommandHandler run = FindCommand(name);
  if (parsed.immediate != Immediate::kNone)
    return RunImmediate(parsed.immediate, run ? name : "", out);
  if (name.empty()) {
    err.Text(UsageOf(""));
    return kExitUsage;
  }
  if (run == nullptr) {
    err.Error(UnknownNameMessage("command", name, CommandNames()));
    err.Text(UsageOf(""));
    return kExitUsage;
  }
  TraceScope trace(parsed.options.trace);
  parsed.options.progress = errIsTerminal;
  CliContext context{parsed.options, out, err, clock};
  return run(context, parsed.commandArgs);
}

}  // namespace v7
