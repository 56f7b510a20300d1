// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "files/ParametricEqText.h"

namespace v7 {

// English wording of an equaliser text's report, for the command line: one line each, without
// a line break ("Filter 4: gain +18.0 dB limited to +15.0 dB", "line 3: NO filters are not
// supported by the machine").
std::string EnglishEqTextNote(const EqTextNote& note);
std::string EnglishEqTextError(const EqTextError& error);

}  // namespace v7
