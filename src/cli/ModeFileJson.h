// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace v7 {

// Every field of a mode file as JSON: looksValid (with the reason when false), then keys
// named as the image's members: fileVersion,
// syncComplete, eqArea (six blocks of decoded bands), then the stored fields in file order.
// A field that does not lie wholly inside a short file is null; micMute's repeated slot is
// "micMute2".
std::string ModeFileToJson(std::span<const uint8_t> bytes);

// A JSON string literal of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view utf8);

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace v7
