// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers learn of the ribbon's own painted elements: a check element is a check box
// with its tick, a command element a button that presses (a mode button also says whether it is
// the machine's current mode), a read-out static text, the volume slider a slider with its value,
// each tab a page tab that says whether it is the chosen one, a status pane static text whose
// value is what it shows, and a separator a separator.
#pragma once

namespace v7 {

class RibbonAccessibility {
 public:
  // Registers the ribbon's interfaces with Qt's accessibility; safe to call more than once.
  static void Install();
};

}  // namespace v7
