// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/EqTextChinese.h"

#include <cmath>

namespace v7 {
namespace {

// Words quoted from a text may hold anything: long runs are cut and control characters shown
// as '?'.
constexpr int kMaxQuotedCharacters = 24;
// Beyond this a value is shown in exponent form.
constexpr double kLargestFixed = 1e9;

// Also the words the reader names itself (a filter type, Fc, Gain, Q), which are short.
QString Shown(const std::string& word) {
  // Length and cut are counted in QString units, not in bytes as in the English wording.
  QString text = QString::fromUtf8(word);
  // Decided before truncating, so "..." is appended only when text was actually removed.
  const bool cut = text.size() > kMaxQuotedCharacters;
  text.truncate(kMaxQuotedCharacters);
  for (QChar& c : text)
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  return cut ? text + QStringLiteral("...") : text;
}

QString Quoted(const std::string& word) {
  // The word goes inside Chinese-style curly quotation marks.
  return QStringLiteral("“%1”").arg(Shown(word));
}

// At most `decimals` and at least `kept` decimals, without further trailing zeros.
QString Trimmed(double value, int decimals, int kept = 0, bool sign = false) {
  // Same switch to exponent form at 1e9 as the English wording, using Qt's default 'g' precision.
  QString text = std::fabs(value) < kLargestFixed ? QString::number(value, 'f', decimals)
                                                  : QString::number(value, 'g');
  if (text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
    const qsizetype lastKept = text.indexOf(QLatin1Char('.')) + kept;
    while (text.size() - 1 > lastKept && text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  // The sign is added by hand and only for values of 0 or more, since negative numbers already
  // carry '-'.
  return sign && value >= 0 ? QLatin1Char('+') + text : text;
}

QString ValueName(EqTextValue value) {
  switch (value) {
    case EqTextValue::kFrequency:
      return QStringLiteral("频率");
    case EqTextValue::kGain:
      return QStringLiteral("增益");
    case EqTextValue::kQ:
      // kQ breaks out to the final return, which also serves any value outside the enum.
      break;
  }
  return QStringLiteral("Q值");
}

QString ValueWithUnit(EqTextValue value, double number) {
  switch (value) {
    case EqTextValue::kFrequency:
      return Trimmed(number, 2) + QStringLiteral(" Hz");
    case EqTextValue::kGain:
      return Trimmed(number, 3, 1, true) + QStringLiteral(" dB");
    case EqTextValue::kQ:
      // Q falls through to the plain number with up to 4 decimals and no unit.
      break;
  }
  return Trimmed(number, 4);
}

QString LinePrefix(int line) {
  return line > 0 ? QStringLiteral("第%1行: ").arg(line) : QString();
}

QString ProblemText(const EqTextError& e) {
  // Words the reader names itself are shown bare; words taken from the text get quotation marks
  // through Quoted.
  const QString word = Shown(e.word);
  switch (e.problem) {
    case EqTextProblem::kNotAFilterLine:
      return QStringLiteral("不是 Preamp、Channel 或 Filter 行 (以%1开头)").arg(Quoted(e.word));
    case EqTextProblem::kNoOnOff:
      return QStringLiteral("此处应为 ON 或 OFF, 却是%1").arg(Quoted(e.word));
    case EqTextProblem::kUnknownType:
      return e.word.empty() ? QStringLiteral("缺少滤波器类型")
                            : QStringLiteral("未知的滤波器类型%1").arg(Quoted(e.word));
    case EqTextProblem::kUnsupportedType:
      return QStringLiteral("机器不支持 %1 滤波器 (支持 PK、LS、LSC、HS、HSC、LP、LPQ、HP 和 HPQ)")
          .arg(word);
    case EqTextProblem::kShelfSlope:
      return QStringLiteral("机器不支持斜率为每倍频程 %1 dB 的 %2 (请改为给出 Q 值)")
          .arg(Trimmed(e.value, 1), word);
    case EqTextProblem::kBandwidth:
      return QStringLiteral("不支持用带宽 (BW) 给出的 %1: 请给出 Q 值").arg(word);
    case EqTextProblem::kBadNumber:
      return QStringLiteral("不是数字: %1").arg(Quoted(e.word));
    case EqTextProblem::kMissingValue:
      return QStringLiteral("缺少 %1 的值").arg(word);
    case EqTextProblem::kRepeatedValue:
      return QStringLiteral("%1 出现了两次").arg(word);
    case EqTextProblem::kUnexpectedWord:
      return QStringLiteral("多余的%1").arg(Quoted(e.word));
    case EqTextProblem::kTooManyFilters:
      return QStringLiteral("文本有 %1 个滤波器, 但均衡只有 %2 段; 未作任何更改")
          .arg(e.count)
          .arg(e.bands);
    case EqTextProblem::kNoFilters:
      // kNoFilters shares the final return with any value outside the enum.
      break;
  }
  return QStringLiteral("文本中没有滤波器行; 未作任何更改");
}

}  // namespace

QString ChineseEqTextNote(const EqTextNote& note) {
  const QString line = LinePrefix(note.line);
  switch (note.kind) {
    case EqTextNoteKind::kPreampIgnored:
      return line + QStringLiteral("前级增益 %1 dB 已忽略 (均衡没有前级增益)")
                        .arg(Trimmed(note.given, 2, 1, true));
    case EqTextNoteKind::kChannelIgnored:
      return line + QStringLiteral("声道行已忽略");
    case EqTextNoteKind::kCommentIgnored:
      return line + QStringLiteral("注释已忽略");
    case EqTextNoteKind::kLimited:
      // The first arg fills %1 with the filter. The multi-argument arg then fills the remaining
      // %2, %3 and %4, lowest number first: name, given value, limited value.
      return QStringLiteral("滤波器%1: %2 %3 已限制为 %4")
          .arg(note.filter)
          .arg(ValueName(note.value), ValueWithUnit(note.value, note.given),
               ValueWithUnit(note.value, note.limited));
    case EqTextNoteKind::kBandsTurnedOff:
      // Band notes are worded after the switch. One band is singular; a range gives "第N至M段".
      break;
  }
  return note.filter == note.lastBand
             ? QStringLiteral("第%1段不在文本中: 已关闭").arg(note.filter)
             : QStringLiteral("第%1至%2段不在文本中: 已关闭").arg(note.filter).arg(note.lastBand);
}

QString ChineseEqTextError(const EqTextError& error) {
  return LinePrefix(error.line) + ProblemText(error);
}

}  // namespace v7
