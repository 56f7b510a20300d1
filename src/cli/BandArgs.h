// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "cli/CliArgs.h"

namespace v7 {

// TYPE FREQ GAIN Q of one equaliser band, as eq, coeffs and curve take them.
struct BandValues {
  int type;
  float freqHz;
  float gainDb;
  float q;
};

// Exactly those four arguments, checked against the band editor's limits: the type by name
// (with the closest names) or number, the frequency (whole Hz, or any decimal for `frequency`
// kDecimal), the gain and the type's Q range. A band inside them is taken exactly as given.
Checked<BandValues> CheckBand(std::span<const std::string> args, NumberForm frequency);

}  // namespace v7
