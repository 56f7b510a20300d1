// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonAppButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/ribbon/RibbonIcons.h"
#include "ui/ribbon/RibbonPalette.h"

namespace v7 {

RibbonAppButton::RibbonAppButton(QWidget* parent) : QAbstractButton(parent) {
  // WA_Hover makes Qt repaint on enter and leave, so the glow follows underMouse(). TabFocus lets
  // Tab reach the button, but a click does not give it focus.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::TabFocus);
  setFixedSize(kSize, kSize);
}

QSize RibbonAppButton::sizeHint() const {
  return {kSize, kSize};
}

// Only the round face reacts, not the transparent corners.
bool RibbonAppButton::hitButton(const QPoint& pos) const {
  // The test is a circle around the centre. With kSize 45 the radius is 22.5. The corner (0,0) has
  // offset (-22.5,-22.5), whose squared length 1012.5 exceeds 506.25, so the corner misses.
  const QPointF offset = QPointF(pos) - QRectF(rect()).center();
  const qreal radius = kSize / 2.0;
  return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void RibbonAppButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The orb glows while hovered or focused and shows its pressed face while the button is down.
  painter.drawPixmap(0, 0, RibbonIcons::Orb(kSize, underMouse() || hasFocus(), isDown()));
  if (!hasFocus()) return;
  painter.setPen(QPen(RibbonPalette::kText, 1.0, Qt::DotLine));
  painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// Enter and Return open the menu as Space does.
void RibbonAppButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !(event->modifiers() & ~Qt::KeypadModifier)) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace v7
