// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/Report.h"

#include <algorithm>
#include <cstdio>

namespace v7 {

// The address is bytes 2 and 3, most significant first: 0x01 then 0x20 gives 288.
int Report::Address() const {
  return (bytes[kReportAddressByte] << 8) | bytes[kReportAddressByte + 1];
}

int Report::Length() const {
  return bytes[kReportLengthByte];
}

// A length byte that claims more than the report carries is capped here: a length byte of 200
// gives 56.
int Report::DataLength() const {
  return std::min(Length(), kMaxReportData);
}

// A space goes before each pair except the first, so an empty span gives an empty string.
std::string FormatHexBytes(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 3);
  for (uint8_t byte : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", byte);
    if (!text.empty()) text += ' ';
    text += pair;
  }
  return text;
}

std::string FormatReportHex(const Report& report) {
  return FormatHexBytes(report.bytes);
}

}  // namespace v7
