// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/StatusBarPane.h"

#include <QEvent>
#include <QPainter>

#include "ui/ribbon/RibbonAccessibility.h"

namespace v7 {

namespace {
// Fixed pane height that sizeHint reports; only the width depends on the font.
constexpr int kHeight = 20;
constexpr int kPadding = 4;
}  // namespace

StatusBarPane::StatusBarPane(int controlId, int widthInSpaces, Qt::Alignment alignment,
                             QWidget* parent)
    : QWidget(parent), widthInSpaces_(widthInSpaces), alignment_(alignment) {
  // The control id lives in a dynamic Qt property rather than a member; nothing in this class
  // reads it back.
  setProperty("controlId", controlId);
  RibbonAccessibility::Install();
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusBarPane::SetText(const QString& text) {
  // Equal text returns early, so no accessible update or repaint is queued.
  if (text == text_) return;
  text_ = text;
  setAccessibleDescription(text.trimmed());
  update();
}

void StatusBarPane::SetTextColour(const QColor& colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

QSize StatusBarPane::sizeHint() const {
  // The width is the advance of widthInSpaces_ spaces in the current font plus the padding on both
  // sides: 10 spaces of 4 px each give 40 + 8 = 48 px, by 20 px high.
  return {fontMetrics().horizontalAdvance(QString(widthInSpaces_, u' ')) + 2 * kPadding, kHeight};
}

void StatusBarPane::changeEvent(QEvent* event) {
  // A new font changes the advance of a space, so the layout is told to ask for sizeHint again.
  if (event->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(event);
}

void StatusBarPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(colour_);
  // Text wider than the pane is clipped here instead of painting over its neighbours.
  painter.setClipRect(rect());
  painter.drawText(rect().adjusted(kPadding, 0, -kPadding, 0), alignment_ | Qt::AlignVCenter,
                   text_);
}

}  // namespace v7
