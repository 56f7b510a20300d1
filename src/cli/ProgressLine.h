// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "cli/CliContext.h"
#include "protocol/ReportSink.h"

namespace v7 {

// Stands between a sequence and the link and shows how far the sequence has got, on one line
// of standard error that rewrites itself ("reading the machine 12/36"): a request counts as
// done when its reply has come or its wait has ended, and the line ends with the last one.
// Shows nothing when standard error is not a terminal, so logs and pipes stay clean. It also
// counts the replies that never came, which the pacing otherwise forgives one at a time.
class ProgressLine : public ReportSink {
 public:
  // `shown`: standard error is a terminal and the sequence long enough to be worth it.
  // `total` 0: the length is not known beforehand, the count alone is shown.
  ProgressLine(ErrorLines& err, bool shown, ReportSink& link, std::string label, int total)
      : err_(err), shown_(shown), link_(link), label_(std::move(label)), total_(total) {}
  ~ProgressLine() override;  // ends a line left open
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  int WriteUsbData(const Report& report) override { return link_.WriteUsbData(report); }
  bool AwaitReply(std::chrono::milliseconds timeout) override;
  bool IsOpen() const override { return link_.IsOpen(); }

  int MissedReplies() const { return missed_; }

 private:
  bool Complete() const { return total_ > 0 && done_ >= total_; }

  ErrorLines& err_;
  const bool shown_;
  ReportSink& link_;
  const std::string label_;
  const int total_;
  int done_ = 0;
  int missed_ = 0;
};

}  // namespace v7
