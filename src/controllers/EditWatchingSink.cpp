// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/EditWatchingSink.h"

namespace v7 {

int EditWatchingSink::WriteUsbData(const Report& report) {
  // written_ runs after every write, even a failed one, so the history still checks for an edit.
  const int written = link_.WriteUsbData(report);
  written_();
  return written;
}

}  // namespace v7
