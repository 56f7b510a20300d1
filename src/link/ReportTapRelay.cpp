// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ReportTapRelay.h"

namespace v7 {

std::string ReportTraceLine(ReportDirection direction, const Report& report) {
  // The direction prefix is followed by FormatReportHex of the whole report.
  return (direction == ReportDirection::kSent ? "> " : "< ") + FormatReportHex(report);
}

void ReportTapRelay::Set(ReportTap tap) {
  std::lock_guard lock(mutex_);
  tap_ = std::move(tap);
}

void ReportTapRelay::Relay(ReportDirection direction, const Report& report) {
  // The tap runs under the lock, so reader and writer calls never overlap; the tap must not call
  // Set or Relay itself.
  std::lock_guard lock(mutex_);
  if (tap_) tap_(direction, report);
}

}  // namespace v7
