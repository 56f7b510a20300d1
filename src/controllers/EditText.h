// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of undo, redo and the A/B comparison: the actions, their tips and the names of the
// steps, as Chinese/English pairs.
#pragma once

#include "i18n/TextPair.h"

namespace v7::EditText {

// Actions. "%1" is the name of the step.
constexpr TextPair kUndo{"撤销(&U)", "&Undo"};
constexpr TextPair kUndoStep{"撤销 %1(&U)", "&Undo %1"};
constexpr TextPair kRedo{"重做(&R)", "&Redo"};
constexpr TextPair kRedoStep{"重做 %1(&R)", "&Redo %1"};
constexpr TextPair kKeepA{"存为A", "Keep as A"};
constexpr TextPair kKeepB{"存为B", "Keep as B"};
constexpr TextPair kRecallA{"调用A", "Recall A"};
constexpr TextPair kRecallB{"调用B", "Recall B"};
constexpr TextPair kToggle{"A/B切换", "Switch A/B"};
constexpr TextPair kSaveA{"A另存为文件...", "Save A as File..."};
constexpr TextPair kSaveB{"B另存为文件...", "Save B as File..."};

constexpr TextPair kUndoTip{"撤销上一步调整", "Undo the last change"};
constexpr TextPair kRedoTip{"重做撤销的调整", "Redo the change just undone"};
constexpr TextPair kKeepATip{"把当前参数存入对比位置A", "Keep the current setup in slot A"};
constexpr TextPair kKeepBTip{"把当前参数存入对比位置B", "Keep the current setup in slot B"};
constexpr TextPair kRecallATip{"把A中的参数写入机器", "Send the setup kept in A to the machine"};
constexpr TextPair kRecallBTip{"把B中的参数写入机器", "Send the setup kept in B to the machine"};
constexpr TextPair kToggleTip{"在A和B之间切换，只发送不同的参数",
                              "Switch between A and B, sending only what differs"};
constexpr TextPair kSaveATip{"把A中的参数保存为模式文件",
                             "Save the setup kept in A as a mode file"};
constexpr TextPair kSaveBTip{"把B中的参数保存为模式文件",
                             "Save the setup kept in B as a mode file"};

// The status bar's slot pane: the slot in use, with a mark once the setup has moved away from it.
constexpr TextPair kSlotNone{"对比: -", "A/B: -"};
constexpr TextPair kSlotInUse{"对比: %1", "A/B: %1"};
constexpr TextPair kSlotChanged{"对比: %1 (已改动)", "A/B: %1 (changed)"};
constexpr TextPair kSlotPaneName{"对比位置", "A/B slot"};
constexpr TextPair kSlotSaved{"%1已保存!", "%1 saved!"};
constexpr int kSlotSavedMs = 1500;

// Step names. Pages in the order of Page; "%1" the page, "%2" the band number.
constexpr TextPair kPages[] = {{"话筒", "Mic"},    {"音乐", "Music"},  {"回声", "Echo"},
                               {"主输出", "Main"}, {"中置", "Centre"}, {"超低音", "Sub"}};
constexpr TextPair kEqBand{"%1均衡第%2段", "%1 EQ band %2"};
constexpr TextPair kEqBlock{"%1均衡", "%1 EQ"};
constexpr TextPair kEqImport{"导入%1均衡", "Import %1 EQ"};
constexpr TextPair kEqPaste{"粘贴%1均衡", "Paste %1 EQ"};
constexpr TextPair kGate{"%1噪声门", "%1 noise gate"};
constexpr TextPair kMicSub{"话筒控制超低音", "Mic sub"};
constexpr TextPair kChange{"调整", "change"};

// The DSP fields in the order of DspParams.
constexpr TextPair kDspFields[] = {
    {"中置音量", "Centre volume"},
    {"超低音音量", "Sub volume"},
    {"主输出音量", "Main volume"},
    {"话筒音量", "Mic volume"},
    {"音乐音量", "Music volume"},
    {"中置话筒比例", "Centre mic mix"},
    {"中置音乐比例", "Centre music mix"},
    {"超低音话筒比例", "Sub mic mix"},
    {"超低音音乐比例", "Sub music mix"},
    {"主输出话筒比例", "Main mic mix"},
    {"主输出音乐比例", "Main music mix"},
    {"话筒静音", "Mic mute"},
    {"音乐静音", "Music mute"},
    {"话筒均衡绕过", "Mic EQ bypass"},
    {"音乐均衡绕过", "Music EQ bypass"},
    {"中置均衡绕过", "Centre EQ bypass"},
    {"超低音均衡绕过", "Sub EQ bypass"},
    {"主输出均衡绕过", "Main EQ bypass"},
    {"回声均衡绕过", "Echo EQ bypass"},
    {"反馈抑制", "Feedback suppression"},
    {"回声延时", "Echo delay"},
    {"回声音量", "Echo volume"},
    {"回声反馈", "Echo repeat"},
    {"音乐噪声门开关", "Music noise gate switch"},
    {"话筒噪声门开关", "Mic noise gate switch"},
};

}  // namespace v7::EditText
