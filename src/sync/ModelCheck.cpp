// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/ModelCheck.h"

#include "files/AsciiCase.h"

namespace v7 {

bool IsExpectedModelExact(std::string_view modelName) {
  // Case-sensitive, so "v7" fails here.
  return modelName == kExpectedModel;
}

bool IsSupportedModel(std::string_view modelName) {
  // Only ASCII letter case is ignored, so "v7" and "V7" both pass.
  return EqualsIgnoringAsciiCase<char>(modelName, kExpectedModel);
}

}  // namespace v7
