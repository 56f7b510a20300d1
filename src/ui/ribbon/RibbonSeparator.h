// SPDX-License-Identifier: GPL-3.0-or-later
// A thin upright line that sets elements apart, in the status bar and inside a ribbon group.
// Screen readers hear it as a separator.
#pragma once

#include <QWidget>

namespace v7 {

class RibbonSeparator : public QWidget {
  Q_OBJECT

 public:
  // A fixed height; without one the separator takes the height its layout gives it.
  explicit RibbonSeparator(QWidget* parent = nullptr, int height = 0);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace v7
