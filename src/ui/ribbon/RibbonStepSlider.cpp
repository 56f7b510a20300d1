// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonStepSlider.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/ribbon/RibbonAccessibility.h"
#include "ui/ribbon/RibbonPalette.h"

namespace v7 {

namespace {

// Geometry in pixels; kTrackMargin is 9 / 2 + 3 = 7, room for half the thumb at each end of the
// track plus 3.
constexpr int kHeight = 22;
constexpr int kThumbWidth = 9;
constexpr int kThumbHeight = 15;
constexpr int kTrackMargin = kThumbWidth / 2 + 3;
constexpr int kTrackThickness = 4;
// The page step is a tenth of the range, at least 1: for -80..5 it is 85 / 10 = 8.
constexpr int kPagesPerRange = 10;

}  // namespace

// The start position is 0 clamped into the range: 0 for -80..5, 10 for 10..20; nothing is emitted.
RibbonStepSlider::RibbonStepSlider(int controlId, int width, int minimum, int maximum,
                                   QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      position_(std::clamp(0, minimum, maximum)),
      width_(width) {
  setProperty("controlId", controlId);
  // Makes Qt repaint on pointer enter and leave, which the lit thumb in paintEvent relies on.
  setAttribute(Qt::WA_Hover);
  RibbonAccessibility::Install();
  // Reached by Tab only; a click does not give it focus.
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(sizeHint());
}

int RibbonStepSlider::ControlId() const {
  return property("controlId").toInt();
}

QSize RibbonStepSlider::sizeHint() const {
  return {width_, kHeight};
}

void RibbonStepSlider::SetPosition(int position) {
  const int clamped = std::clamp(position, minimum_, maximum_);
  // An unchanged position makes no repaint and no accessibility event, e.g. SetPosition(10) with
  // the thumb already at maximum 5.
  if (clamped == position_) return;
  position_ = clamped;
  update();
  QAccessibleValueChangeEvent changed(this, position_);
  QAccessible::updateAccessibility(&changed);
}

bool RibbonStepSlider::MoveTo(int position) {
  const int before = position_;
  SetPosition(position);
  return position_ != before;
}

void RibbonStepSlider::IssueCommand() {
  emit PositionCommand(position_);
}

// For width 150 and height 22: x 7, y 9, width 136, height 4.
QRect RibbonStepSlider::TrackRect() const {
  return {kTrackMargin, (height() - kTrackThickness) / 2, width() - 2 * kTrackMargin,
          kTrackThickness};
}

int RibbonStepSlider::XOf(int position) const {
  const QRect track = TrackRect();
  // span is at least 1 so an empty range cannot divide by zero. For the 150-pixel slider over
  // -80..5: -80 maps to 7, 5 to 142, 0 to 7 + 80 * 135 / 85 = 134, integer division truncating.
  const int span = std::max(1, maximum_ - minimum_);
  return track.left() + (position - minimum_) * (track.width() - 1) / span;
}

int RibbonStepSlider::PositionAt(int x) const {
  const QRect track = TrackRect();
  const int span = maximum_ - minimum_;
  // Inverse of XOf with rounding and clamping: x 134 gives 127 / 135 * 85 = 79.96, rounded to 80,
  // so position 0; points past either end give that end's value.
  const double fraction = double(x - track.left()) / std::max(1, track.width() - 1);
  return std::clamp(minimum_ + int(std::lround(fraction * span)), minimum_, maximum_);
}

QRect RibbonStepSlider::ThumbRect() const {
  // Centred on the position's x, e.g. x 134 gives left 130, and (22 - 15) / 2 = 3 from the top.
  return {XOf(position_) - kThumbWidth / 2, (height() - kThumbHeight) / 2, kThumbWidth,
          kThumbHeight};
}

void RibbonStepSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  // A press on the thumb only starts a drag; nothing moves until the pointer does.
  if (ThumbRect().contains(point)) {
    dragging_ = true;
    return;
  }
  const int target = PositionAt(point.x());
  // One step toward the pressed point whatever the distance; the command is emitted even when the
  // step is 0 or clamping stops it at an end.
  const int step = target < position_ ? -1 : (target > position_ ? 1 : 0);
  MoveTo(position_ + step);
  emit PositionCommand(position_);
}

void RibbonStepSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  if (MoveTo(PositionAt(event->position().toPoint().x()))) emit PositionCommand(position_);
}

void RibbonStepSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  // Releasing on the thumb emits the final position once more; releasing off it emits nothing
  // further.
  if (ThumbRect().contains(event->position().toPoint())) emit PositionCommand(position_);
}

// The wheel is the view's: it moves both tabs' sliders together, so it is passed on.
void RibbonStepSlider::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

std::optional<int> RibbonStepSlider::PositionForKey(int key) const {
  const int page = std::max(1, (maximum_ - minimum_) / kPagesPerRange);
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      // These may fall outside the range; MoveTo clamps them.
      return position_ - 1;
    case Qt::Key_Right:
    case Qt::Key_Up:
      return position_ + 1;
    case Qt::Key_PageDown:
      return position_ - page;
    case Qt::Key_PageUp:
      return position_ + page;
    case Qt::Key_Home:
      return minimum_;
    case Qt::Key_End:
      return maximum_;
    default:
      return std::nullopt;
  }
}

// Keys with modifiers (Ctrl+PgUp switches tabs) are left to the window.
void RibbonStepSlider::keyPressEvent(QKeyEvent* event) {
  const std::optional<int> target = PositionForKey(event->key());
  // KeypadModifier is masked out so keypad keys count as plain keys; unused keys go to QWidget,
  // which ignores them so the parent sees them.
  if (!target || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (MoveTo(*target)) emit PositionCommand(position_);
}

void RibbonStepSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half-pixel insets put the antialiased one-pixel outlines on pixel centres.
  const QRectF track = QRectF(TrackRect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath groove;
  groove.addRoundedRect(track, 2, 2);
  QLinearGradient grooveFill(track.topLeft(), track.bottomLeft());
  grooveFill.setColorAt(0, RibbonPalette::kTrackDark);
  grooveFill.setColorAt(1, RibbonPalette::kTrackLight);
  painter.fillPath(groove, grooveFill);
  QRectF filled = track;
  // The level runs from the track's left end to the thumb's centre.
  filled.setRight(XOf(position_));
  QPainterPath level;
  level.addRoundedRect(filled, 2, 2);
  painter.fillPath(level, RibbonPalette::kTrackFill);
  painter.setPen(RibbonPalette::kTrackDark);
  painter.drawPath(groove);

  const QRectF thumb = QRectF(ThumbRect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool lit = isEnabled() && (underMouse() || dragging_);
  QLinearGradient thumbFill(thumb.topLeft(), thumb.bottomLeft());
  thumbFill.setColorAt(0, lit ? RibbonPalette::kHoverTop : RibbonPalette::kThumbTop);
  thumbFill.setColorAt(1, lit ? RibbonPalette::kHoverBottom : RibbonPalette::kThumbBottom);
  QPainterPath knob;
  // A five-sided knob: flat top, straight sides down to 4 pixels above the bottom, and a point at
  // the bottom centre.
  knob.moveTo(thumb.left(), thumb.top() + 1);
  knob.lineTo(thumb.right(), thumb.top() + 1);
  knob.lineTo(thumb.right(), thumb.bottom() - 4);
  knob.lineTo(thumb.center().x(), thumb.bottom());
  knob.lineTo(thumb.left(), thumb.bottom() - 4);
  knob.closeSubpath();
  painter.fillPath(knob, thumbFill);
  painter.setPen(lit ? RibbonPalette::kPressedBorder : RibbonPalette::kThumbBorder);
  painter.drawPath(knob);
  // The dotted focus mark surrounds the whole widget, not just the thumb.
  if (!hasFocus()) return;
  painter.setPen(QPen(RibbonPalette::kText, 1.0, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace v7
