// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

#include "protocol/ReportSink.h"

namespace v7 {

// Stands between a sequence and the link and counts the sequence's requests as each one's reply
// comes (or its wait ends), telling the listener the count so far. A sequence waits for exactly
// one reply per request it sends, so the count is the number of requests done.
class ProgressSink : public ReportSink {
 public:
  using Listener = std::function<void(int requestsDone)>;

  ProgressSink(ReportSink& link, Listener listener);

  int WriteUsbData(const Report& report) override;
  bool AwaitReply(std::chrono::milliseconds timeout) override;
  bool IsOpen() const override { return link_.IsOpen(); }

  int RequestsDone() const { return requestsDone_; }

 private:
  ReportSink& link_;
  Listener listener_;
  int requestsDone_ = 0;
};

}  // namespace v7
