// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace v7 {

// What the status bar's EQ commands need of the channel panel. The panel implements it; while
// the view holds no panel that does, the commands are shown disabled.
class EqCommandTarget {
 public:
  virtual ~EqCommandTarget() = default;

  // ToggleEqBypass of the panel's current page.
  virtual void ToggleBypass() = 0;
  // GetEqBypass of the current page (0 or 1); the panel also redraws its graph with it.
  virtual int BypassState() = 0;
  // ResetEqBlock of the current page.
  virtual void ResetCurrentEq() = 0;
  // Shows the page's bands again from the image.
  virtual void LoadBands() = 0;
  // The machine's own response as a second curve on the graph, switched by the user.
  virtual bool DeviceCurveShown() const = 0;
  virtual void ToggleDeviceCurve() = 0;
};

}  // namespace v7
