// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace v7 {

// Appends one code point to UTF-8 text.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace v7
