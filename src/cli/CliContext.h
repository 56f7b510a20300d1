// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

#include "link/Clock.h"

namespace v7 {

// Options given before or after the command.
struct GlobalOptions {
  bool simulate = false;
  std::string simModel;  // empty: the simulated machine's own name (the first machine only)
  int simLatencyMs = 1;
  bool simSilent = false;  // the simulated machines take requests but never answer
  int simMachines = 1;
  std::string device;  // a device path or serial number; empty: the first machine found
  bool trace = false;
  bool progress = false;  // standard error is a terminal: long commands show how far they got
};

// Standard error as several threads share it: the reader thread prints received reports while
// the main thread prints sent ones and messages, one whole line at a time.
class ErrorLines {
 public:
  explicit ErrorLines(std::ostream& stream) : stream_(stream) {}
  void Line(std::string_view text) {
    std::lock_guard lock(mutex_);
    stream_ << text << '\n' << std::flush;
  }
  // Text that already ends in a line break.
  void Text(std::string_view text) {
    std::lock_guard lock(mutex_);
    stream_ << text << std::flush;
  }
  // "v7ctl: " and the text.
  void Error(std::string_view text);

 private:
  std::mutex mutex_;
  std::ostream& stream_;
};

// What every command is given.
struct CliContext {
  GlobalOptions options;
  std::ostream& out;
  ErrorLines& err;
  Clock& clock;  // the sequences' pauses and the level polling interval
};

// "v7ctl: <refusal>" for a value or name the command does not take; returns kExitUsage.
int Refuse(CliContext& context, const std::string& refusal);
// Prints the command's usage line on standard error; returns kExitUsage.
int PrintUsage(CliContext& context, std::string_view command);
// Refuse with the refusal, or print the usage line when there is none; returns kExitUsage.
int RefuseOrShowUsage(CliContext& context, const std::string& refusal, std::string_view command);
// "v7ctl: cannot <action> <path>: <system reason>"; returns kExitFailure.
int PrintFileError(CliContext& context, std::string_view action, const std::string& path,
                   int errorCode);

}  // namespace v7
