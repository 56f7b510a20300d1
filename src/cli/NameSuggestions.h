// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace v7 {

// Edits (insert, delete or replace one character, or swap two neighbours) from one name to the
// other, letter case ignored.
size_t EditDistance(std::string_view a, std::string_view b);

// The names a mistyped one most likely meant: the nearest by edit distance when they are near
// enough for a slip of the fingers, else those that contain it (for a part of a name such as
// "volume"); at most a handful, in the table's order. Empty when nothing is close.
std::vector<std::string_view> ClosestNames(std::string_view given,
                                           std::span<const std::string_view> names);

// "unknown <what> '<given>'", and "; did you mean a or b?" when some name is close.
std::string UnknownNameMessage(std::string_view what, std::string_view given,
                               std::span<const std::string_view> names);

}  // namespace v7
