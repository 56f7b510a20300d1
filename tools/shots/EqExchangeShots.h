// SPDX-License-Identifier: GPL-3.0-or-later
// The EQ exchange in both languages, after a filter list with notes was imported on the mic
// page: the report box (eqx-<zh|en>-report.png), the channel panel and its graph with the device
// curve on a 10-band page (eqx-<zh|en>-panel.png, eqx-<zh|en>-graph.png), the same page
// bypassed (eqx-<zh|en>-bypass.png) and the application menu with the commands
// (eqx-<zh|en>-menu.png).
#pragma once

#include "ShotFolder.h"

namespace v7::shots {

void WriteEqExchangeShots(ShotFolder& folder);

}  // namespace v7::shots
