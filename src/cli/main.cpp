// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/V7ctl.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Progress lines are shown only when standard error is a terminal; isatty returns 1 for one.
  return v7::RunV7ctl(args, std::cout, std::cerr, v7::SystemClock::Instance(),
                      isatty(STDERR_FILENO) == 1);
}
