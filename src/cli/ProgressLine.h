#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "cli/CliContext.h"

namespace v7 {

// How far a long command has got, on one line of standard error that rewrites itself
// ("reading the machine 12/36"), ending the line when the count is complete. Shows nothing
// when standard error is not a terminal, so logs and pipes stay clean.
class ProgressLine {
 public:
  ProgressLine(CliContext& context, std::string label)
      : err_(context.err), shown_(context.options.progress), label_(std::move(label)) {}
  bool Shown() const { return shown_; }
  void Show(int done, int total);

 private:
  ErrorLines& err_;
  const bool shown_;
  const std::string label_;
};

}  // namespace v7
