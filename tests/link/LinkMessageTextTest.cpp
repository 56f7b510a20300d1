// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "link/LinkMessageText.h"
#include "protocol/Commands.h"
#include "protocol/Protocol.h"

namespace v7 {
namespace {

// Both memory reply kinds use the same report and give a box with no icon and the caption "error";
// only the copy code in the text differs.
TEST(LinkMessageText, MemoryRepliesShowTheCopyCodes) {
  struct Case {
    LinkMessageKind kind;
    const char* text;
  };
  for (const Case c : {Case{LinkMessageKind::kMemoryPastEqArea, " errror copy code:1"},
                       Case{LinkMessageKind::kUnknownMemoryAddress, " errror copy code:2"}}) {
    // The third field, the expected report, is empty because a memory reply has nothing to be
    // compared against.
    const LinkMessage message{c.kind, BuildMemoryCommand(kCmdReadMemory, 337, {}), {}};
    EXPECT_EQ(LinkMessageText(message),
              (LinkMessageBox{LinkMessageBox::Icon::kNone, "error", c.text}));
  }
}

// The two reports differ only in the fifth payload byte, 0xBD against 0xBB. The address 0x0120 in
// the text matches the first two payload bytes, 0x01 and 0x20. The first report is printed after
// buf= and the second after ver=. Each dump is twelve bytes: the report's leading byte, the six
// payload bytes and five zeros.
TEST(LinkMessageText, EchoMismatchShowsTheUpgradeErrorText) {
  const LinkMessage message{LinkMessageKind::kEchoMismatch,
                            BuildCommand(kCmdEcho2, {0x01, 0x20, 6, 0xAA, 0xBD, 0xCC}),
                            BuildCommand(kCmdEcho2, {0x01, 0x20, 6, 0xAA, 0xBB, 0xCC})};
  const LinkMessageBox box = LinkMessageText(message);
  const std::string tabs = " \t\t\t\t\t\t\t\t \n";
  EXPECT_EQ(box.icon, LinkMessageBox::Icon::kError);
  EXPECT_EQ(box.caption, "错误");
  EXPECT_EQ(box.text,
            "升级出现错误，请关闭软件再重新打开再次进行升级！\t\t\t\t\t\t\t\t \n"
            "错误信息：校验错误-地址:0x0120" +
                tabs + "buf=02 01 20 06 AA BD CC 00 00 00 00 00" + tabs +
                "ver=02 01 20 06 AA BB CC 00 00 00 00 00");
}

// The English text must be pure ASCII and keep the address. Everything from the address on,
// including the tab runs and both dumps, must match the Chinese text byte for byte.
TEST(LinkMessageText, EchoMismatchInEnglishKeepsTheAddressAndBytes) {
  const LinkMessage message{LinkMessageKind::kEchoMismatch,
                            BuildCommand(kCmdEcho2, {0x01, 0x20, 6, 0xAA, 0xBD, 0xCC}),
                            BuildCommand(kCmdEcho2, {0x01, 0x20, 6, 0xAA, 0xBB, 0xCC})};
  const LinkMessageBox chinese = LinkMessageText(message);
  const LinkMessageBox english = LinkMessageText(message, LinkTextLanguage::kEnglish);
  EXPECT_EQ(english.caption, "Error");
  EXPECT_TRUE(std::all_of(english.text.begin(), english.text.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  EXPECT_NE(english.text.find("address:0x0120"), std::string::npos);
  // From the address on, both read the same.
  const std::string tail = chinese.text.substr(chinese.text.find("0x0120"));
  EXPECT_TRUE(english.text.ends_with(tail));
}

}  // namespace
}  // namespace v7
