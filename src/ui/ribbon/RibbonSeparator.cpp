// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonSeparator.h"

#include <QPainter>

#include "ui/ribbon/RibbonAccessibility.h"
#include "ui/ribbon/RibbonPalette.h"

namespace v7 {

namespace {
constexpr int kWidth = 6;
constexpr int kLineX = 2;
}  // namespace

RibbonSeparator::RibbonSeparator(QWidget* parent, int height) : QWidget(parent) {
  RibbonAccessibility::Install();
  if (height > 0) {
    setFixedSize(kWidth, height);
  } else {
    setFixedWidth(kWidth);
  }
}

// A dark line with a light one beside it, as if cut into the surface.
void RibbonSeparator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(RibbonPalette::kStatusSeparator);
  painter.drawLine(kLineX, 0, kLineX, height());
  painter.setPen(Qt::white);
  painter.drawLine(kLineX + 1, 0, kLineX + 1, height());
}

}  // namespace v7
