// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo and the A/B slots in both languages, after two volume changes kept as A and B:
// the main window with the Edit group and the slot pane (undo-<zh|en>-main.png) and the
// application menu with the edit commands (undo-<zh|en>-menu.png).
#pragma once

#include "ShotFolder.h"

namespace v7::shots {

void WriteUndoShots(ShotFolder& folder);

}  // namespace v7::shots
