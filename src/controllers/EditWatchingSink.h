// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "protocol/ReportSink.h"

namespace v7 {

// Passes every report on to the link and then tells the edit history that the window sending
// it has changed something: the windows that edit send through this one.
class EditWatchingSink : public ReportSink {
 public:
  EditWatchingSink(ReportSink& link, std::function<void()> written)
      : link_(link), written_(std::move(written)) {}

  int WriteUsbData(const Report& report) override;
  bool AwaitReply(std::chrono::milliseconds timeout) override { return link_.AwaitReply(timeout); }
  bool IsOpen() const override { return link_.IsOpen(); }

 private:
  ReportSink& link_;
  std::function<void()> written_;
};

}  // namespace v7
