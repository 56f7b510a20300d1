// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/LinkMessageText.h"

#include <cstdio>
#include <span>

#include "protocol/Report.h"

namespace v7 {
namespace {

constexpr char kCopyErrorCaption[] = "error";
constexpr char kCopyCode1Text[] = " errror copy code:1";
constexpr char kCopyCode2Text[] = " errror copy code:2";
constexpr char kEchoErrorCaption[] = "错误";
constexpr char kEchoErrorCaptionEnglish[] = "Error";
// subspan(1, 12) covers indices 1..12: the command code and eleven argument bytes.
constexpr int kEchoBytesShown = 12;

// Bytes 1..12 (code and the first arguments) as the echo box shows them.
std::string EchoBytesShown(const Report& report) {
  return FormatHexBytes(std::span<const uint8_t>(report.bytes).subspan(1, kEchoBytesShown));
}

std::string EchoMismatchText(const Report& arrived, const Report& remembered,
                             LinkTextLanguage language) {
  // Zero-padded uppercase hex of at least four digits, e.g. 0x1A gives "001A". snprintf cuts
  // anything past seven characters to fit the buffer.
  char address[8];
  std::snprintf(address, sizeof address, "%04X", arrived.Address());
  const std::string tabs = " \t\t\t\t\t\t\t\t \n";
  const std::string head =
      language == LinkTextLanguage::kEnglish
          ? "The upgrade went wrong. Please close the program, open it again and upgrade once "
            "more!\t\t\t\t\t\t\t\t \nError: check failed - address:0x"
          : "升级出现错误，请关闭软件再重新打开再次进行升级！\t\t\t\t\t\t\t\t \n"
            "错误信息：校验错误-地址:0x";
  // The text is the heading ending in the address, then the arrived report's bytes after "buf=",
  // then the remembered sent report's after "ver=". Each part ends with the tab run and a newline.
  return head + std::string(address) + tabs + "buf=" + EchoBytesShown(arrived) + tabs +
         "ver=" + EchoBytesShown(remembered);
}

}  // namespace

LinkMessageBox LinkMessageText(const LinkMessage& message, LinkTextLanguage language) {
  // Only the echo mismatch follows `language`. The two memory-reply errors read the same in both
  // languages.
  switch (message.kind) {
    case LinkMessageKind::kMemoryPastEqArea:
      return {LinkMessageBox::Icon::kNone, kCopyErrorCaption, kCopyCode1Text};
    case LinkMessageKind::kUnknownMemoryAddress:
      return {LinkMessageBox::Icon::kNone, kCopyErrorCaption, kCopyCode2Text};
    case LinkMessageKind::kEchoMismatch:
      return {LinkMessageBox::Icon::kError,
              language == LinkTextLanguage::kEnglish ? kEchoErrorCaptionEnglish : kEchoErrorCaption,
              EchoMismatchText(message.arrived, message.remembered, language)};
  }
  // Reached only for a kind outside the enumerators; gives an empty box with no icon.
  return {};
}

}  // namespace v7
