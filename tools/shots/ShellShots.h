// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's own pictures in both languages: the main window with the hint shown while no
// machine is connected (hint-<zh|en>.png), and the question asked when the window closes with
// unsaved changes (close-<zh|en>.png), as the real message box shows it.
#pragma once

#include "ShotFolder.h"

namespace v7::shots {

void WriteShellShots(ShotFolder& folder);

}  // namespace v7::shots
