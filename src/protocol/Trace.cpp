// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/Trace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace v7 {
namespace {

// Only the exact text "1" turns tracing on; "01" or "true" leave it off.
bool TraceRequestedByEnvironment() {
  const char* value = std::getenv("V7_TRACE");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

std::atomic<bool>& EnabledFlag() {
  // As a function-local static, the environment is read once, on first use.
  static std::atomic<bool> enabled{TraceRequestedByEnvironment()};
  return enabled;
}

// Serialises every sink call and standard-error line. SetTraceSink takes the same lock, so a sink
// is never replaced while a line is being written.
std::mutex& OutputMutex() {
  static std::mutex mutex;
  return mutex;
}

TraceSink& Sink() {
  static TraceSink sink;
  return sink;
}

// Strips every trailing \n and \r: "done\r\n" becomes "done".
std::string_view WithoutTrailingBreaks(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

void Trace(std::string_view text) {
  const std::string_view line = WithoutTrailingBreaks(text);
  std::lock_guard lock(OutputMutex());
  // A set sink takes precedence: standard error gets nothing then, even with tracing on.
  if (Sink()) {
    Sink()(line);
  } else if (EnabledFlag()) {
    // The precision argument bounds the output because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void SetTraceEnabled(bool enabled) {
  EnabledFlag() = enabled;
}

bool IsTraceEnabled() {
  return EnabledFlag();
}

void SetTraceSink(TraceSink sink) {
  std::lock_guard lock(OutputMutex());
  Sink() = std::move(sink);
}

}  // namespace v7
