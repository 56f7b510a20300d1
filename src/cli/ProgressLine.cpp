// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressLine.h"

namespace v7 {

// Every wait counts as done, replied or not. With total_ 36 the line reads "label 12/36", and a
// newline follows only at 36/36. With total_ 0 the line never completes, so the destructor ends
// it.
bool ProgressLine::AwaitReply(std::chrono::milliseconds timeout) {
  const bool came = link_.AwaitReply(timeout);
  ++done_;
  if (!came) ++missed_;
  if (shown_) {
    std::string line = "\r" + label_ + " " + std::to_string(done_);
    if (total_ > 0) line += "/" + std::to_string(total_);
    err_.Text(Complete() ? line + "\n" : line);
  }
  return came;
}

ProgressLine::~ProgressLine() {
  if (shown_ && done_ > 0 && !Complete()) err_.Text("\n");
}

}  // namespace v7
