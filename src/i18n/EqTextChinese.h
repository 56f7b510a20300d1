// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "files/ParametricEqText.h"

namespace v7 {

// Chinese wording of an equaliser text's report, beside the English one of
// ParametricEqTextEnglish.h: one line each, without a line break ("滤波器4: 增益 +18.0 dB 已限制为
// +15.0 dB", "第3行: 机器不支持 NO 滤波器 ...").
QString ChineseEqTextNote(const EqTextNote& note);
QString ChineseEqTextError(const EqTextError& error);

}  // namespace v7
