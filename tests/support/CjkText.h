// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace v7::test {

// True when the text holds a Chinese, Japanese or Korean character or full-width punctuation.
inline bool HasCjk(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

}  // namespace v7::test
