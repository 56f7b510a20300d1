// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harnesses.h"

// libFuzzer entry point; returning 0 lets libFuzzer keep the input in its corpus.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  v7::fuzz::FuzzModeFile(data, size);
  return 0;
}
