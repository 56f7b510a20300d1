// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/EqGraphTexts.h"

#include <algorithm>
#include <array>

namespace v7 {
namespace {

// Holds one text in both languages as UTF-8 literals; Pick returns the English member when the
// flag is set, else the Chinese one.
struct TextPair {
  const char* chinese;
  const char* english;
};

// Indexed by identity; Title clamps the index first, so an identity of -1 shows the first entry
// and 9 the last.
constexpr std::array<TextPair, 6> kTitles{{
    {"话筒均衡", "Mic EQ"},
    {"音乐均衡", "Music EQ"},
    {"回声均衡", "Echo EQ"},
    {"主输出均衡", "Main EQ"},
    {"中置均衡", "Center EQ"},
    {"超低均衡", "Sub EQ"},
}};

constexpr std::array<TextPair, 5> kTypeNames{{
    {"参量(PEQ)", "PEQ"},
    {"低通(LP)", "LP"},
    {"高通(HP)", "HP"},
    {"低架(LS)", "LS"},
    {"高架(HS)", "HS"},
}};

// A printf format that takes the band number, frequency and Q, in that order. It stops before the
// gain, which InfoGain formats so the caller can draw it in its own colour.
constexpr TextPair kInfoLine{"控制号=%d    频率=%.0fHz    Q值=%.2f     增益=",
                             "Index=%d     Frequency=%.0fHz    Q=%.2f     Gain="};

QString Pick(const TextPair& pair, bool english) {
  return QString::fromUtf8(english ? pair.english : pair.chinese);
}

}  // namespace

QString EqGraphTexts::Title(int identity, bool english) {
  const auto i = static_cast<std::size_t>(std::clamp<int>(identity, 0, kTitles.size() - 1));
  return Pick(kTitles[i], english);
}

QStringList EqGraphTexts::TypeMenuLabels(bool english) {
  QStringList labels;
  for (const TextPair& name : kTypeNames) {
    labels << Pick(name, english);
  }
  return labels;
}

QString EqGraphTexts::InfoLine(bool english, int bandNumber, double frequency, double q) {
  // asprintf takes a UTF-8 char format, so the picked text is encoded back; the arguments must
  // keep matching %d, %.0f and %.2f.
  return QString::asprintf(Pick(kInfoLine, english).toUtf8().constData(), bandNumber, frequency, q);
}

QString EqGraphTexts::InfoGain(double gain) {
  return QString::asprintf("%+-.1fdB ", gain);
}

QString EqGraphTexts::GainLabel(int lineValue) {
  // The line value is negated for the label: 6 gives "-6db", -3 gives "+3db" and 0 gives "+0db".
  return QString::asprintf("%+-.0fdb", static_cast<double>(-lineValue));
}

QString EqGraphTexts::FrequencyValue(double frequency) {
  return QString::asprintf("%.0fHz", frequency);
}

QString EqGraphTexts::GainValue(double gain) {
  return QString::asprintf("%+-.1fdB", gain);
}

QString EqGraphTexts::QValue(double q) {
  return QString::asprintf("%.2f", q);
}

QString EqGraphTexts::BandNumber(int bandNumber) {
  return QString::number(bandNumber);
}

QString EqGraphTexts::Bypass() {
  return QStringLiteral("PASS");
}

}  // namespace v7
