// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/BandTexts.h"

#include <charconv>
#include <cmath>

namespace v7::band {

QString GainText(double gainDb) {
  // Sign always shown, one decimal: 1.5 gives "+1.5dB", 0 gives "+0.0dB", -15 gives "-15.0dB".
  return QString::asprintf("%+-.1fdB", gainDb);
}

QString FrequencyText(double hz) {
  // Rounded to whole Hz: 999.6 gives "1000Hz".
  return QString::asprintf("%.0fHz", hz);
}

QString QText(double q) {
  // Two decimals: 1.414 gives "1.41".
  return QString::asprintf("%.2f", q);
}

QString TypeName(FilterType type, Language language) {
  return kTypeNames[static_cast<size_t>(type)].In(language);
}

double LeadingNumber(const QString& text) {
  const QByteArray bytes = text.trimmed().toLatin1();
  const char* begin = bytes.constData();
  const char* end = begin + bytes.size();
  // The sign is taken off by hand before from_chars reads the rest: "-3.5dB" gives -3.5 and "+.5"
  // gives 0.5.
  double sign = 1.0;
  if (begin != end && (*begin == '+' || *begin == '-')) {
    if (*begin == '-') sign = -1.0;
    ++begin;
  }
  // Only digits or a point start a number; from_chars would also take "inf" and "nan".
  if (begin == end || !(std::isdigit(static_cast<unsigned char>(*begin)) || *begin == '.'))
    return 0.0;
  double value = 0.0;
  const auto [ptr, error] = std::from_chars(begin, end, value, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return 0.0;
  return sign * value;
}

int TypeIndexFromName(const QString& name, Language language) {
  // An exact, case-sensitive match is needed; the first matching code is returned.
  for (int type = 0; type < kFilterTypeCount; ++type)
    if (kTypeNames[static_cast<size_t>(type)].In(language) == name) return type;
  return -1;
}

}  // namespace v7::band
