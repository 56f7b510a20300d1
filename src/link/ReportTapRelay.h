// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "protocol/Report.h"

namespace v7 {

enum class ReportDirection { kSent, kReceived };
using ReportTap = std::function<void(ReportDirection direction, const Report& report)>;

// "> " for a sent report or "< " for a received one, then its 61 bytes in hex: how both
// programs' --trace shows the traffic.
std::string ReportTraceLine(ReportDirection direction, const Report& report);

// Hands every report crossing the link to an optional tap (v7ctl --trace prints them). Calls
// are serialised, so the tap sees one report at a time from either thread.
class ReportTapRelay {
 public:
  void Set(ReportTap tap);
  void Relay(ReportDirection direction, const Report& report);

 private:
  std::mutex mutex_;
  ReportTap tap_;
};

}  // namespace v7
