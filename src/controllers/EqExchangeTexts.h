// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the EQ exchange: the commands, their tips, the file dialogs and what the user is told,
// as Chinese/English pairs.
#pragma once

#include <array>

#include "i18n/TextPair.h"
#include "params/ParameterImage.h"

namespace v7::EqExchangeText {

// Commands, in the order of EqExchange::Command. The letters after '&' are their mnemonics.
constexpr std::array<TextPair, 4> kCommands = {{
    {"导入均衡(&I)...", "&Import EQ..."},
    {"导出均衡(&E)...", "&Export EQ..."},
    {"复制均衡(&C)", "&Copy EQ"},
    {"粘贴均衡(&P)", "&Paste EQ"},
}};
constexpr std::array<TextPair, 4> kTips = {{
    {"从滤波器列表文本文件设置当前页的均衡",
     "Set the shown page's EQ from a filter-list text file"},
    {"把当前页的均衡保存为滤波器列表文本文件",
     "Save the shown page's EQ as a filter-list text file"},
    {"把当前页的均衡作为滤波器列表复制到剪贴板",
     "Copy the shown page's EQ to the clipboard as a filter list"},
    {"用剪贴板中的滤波器列表设置当前页的均衡",
     "Set the shown page's EQ from a filter list on the clipboard"},
}};

constexpr TextPair kTextFileFilter{"文本文件 (*.txt)|*.txt|所有文件 (*)|*|",
                                   "Text Files (*.txt)|*.txt|All Files (*)|*|"};
constexpr char kTextFileSuffix[] = "txt";
// The proposed name of an export, in the order of the pages.
constexpr std::array<const char*, kPageCount> kProposedNames = {"mic-eq",  "music-eq",  "echo-eq",
                                                                "main-eq", "centre-eq", "sub-eq"};

constexpr TextPair kCaption{"均衡文本", "EQ text"};
constexpr TextPair kRefused{"此文本未被采用, 均衡没有改动。\n\n%1",
                            "The text was not used; the EQ is unchanged.\n\n%1"};
constexpr TextPair kReadFailed{"无法读取 %1:\n%2", "Could not read %1:\n%2"};
constexpr TextPair kNotAFile{"%1 不是普通文件, 未读取。",
                             "%1 is not a regular file, so nothing was read."};
constexpr TextPair kTooLarge{"%1 太大, 不是均衡文本。", "%1 is too large for an EQ text."};
constexpr TextPair kWriteFailed{"无法写入 %1:\n%2", "Could not write %1:\n%2"};
constexpr TextPair kNoClipboardText{"剪贴板中没有文本。", "The clipboard holds no text."};

// The report of an accepted text. "%1" is the page's name.
constexpr TextPair kReportCaption{"均衡文本说明", "EQ text notes"};
constexpr TextPair kReportHeading{
    "%1均衡已按文本设置。以下内容被限制或忽略:",
    "The %1 EQ was set from the text. These were limited or ignored:"};

}  // namespace v7::EqExchangeText
