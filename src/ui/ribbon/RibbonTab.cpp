// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonTab.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "ui/ribbon/RibbonPalette.h"

namespace v7 {

RibbonTab::RibbonTab(int index, QWidget* parent) : QWidget(parent), index_(index) {
  setFocusPolicy(Qt::TabFocus);
  // The bar under it handles the mouse: hovering and clicking the painted tab.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RibbonTab::SetChosen(bool chosen) {
  if (chosen_ == chosen) return;
  chosen_ = chosen;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void RibbonTab::SetTitle(const QString& title) {
  setAccessibleName(title);
}

void RibbonTab::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Choose();
      return;
    case Qt::Key_Left:
      emit Stepped(-1);
      return;
    case Qt::Key_Right:
      emit Stepped(1);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// Only the focus mark: the tab itself is the bar's painting.
void RibbonTab::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(RibbonPalette::kText, 1.0, Qt::DotLine));
  painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -1.5));
}

}  // namespace v7
