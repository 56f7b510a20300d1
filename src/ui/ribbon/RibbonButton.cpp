// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonButton.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWheelEvent>

#include "controllers/CommandActions.h"
#include "ui/ribbon/RibbonAccessibility.h"
#include "ui/ribbon/RibbonPalette.h"

namespace v7 {

namespace {

constexpr int kSmallHeight = 22;
constexpr int kLargeHeight = 66;
constexpr int kLargeMinWidth = 42;
constexpr int kLargeIcon = 32;
constexpr int kBoxSize = 13;
constexpr int kPadding = 4;
constexpr qreal kCornerRadius = 3.0;
// Between an entry's text and its shortcut.
constexpr int kShortcutGap = 24;
// Shared by the left-aligned kinds. TextShowMnemonic makes the painter underline the marked
// character instead of showing the '&', which is why widths are measured on VisibleText.
constexpr int kDrawFlags = Qt::TextShowMnemonic | Qt::AlignVCenter | Qt::AlignLeft;

// The text as drawn with mnemonics: a single '&' marks the next character, "&&" shows one '&'.
QString VisibleText(const QString& text) {
  // Example: "Save &As" gives "Save As" and "A&&B" gives "A&B". A lone '&' at the very end has no
  // next character, so it is kept as it stands.
  QString visible;
  for (qsizetype index = 0; index < text.size(); ++index) {
    if (text[index] == u'&' && index + 1 < text.size()) ++index;
    visible += text[index];
  }
  return visible;
}

}  // namespace

RibbonButton::RibbonButton(int controlId, Kind kind, const QString& text, QWidget* parent)
    : QAbstractButton(parent), kind_(kind) {
  // ControlId() and the bar's lookups by identifier read this property back.
  setProperty("controlId", controlId);
  RibbonAccessibility::Install();
  setText(text);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Cached because sizeHint() returns only this value. Later text changes leave it as it is until
  // Relayout() runs.
  laidOutSize_ = NaturalSize();
}

RibbonButton::RibbonButton(int controlId, Kind kind, QAction* action, QWidget* parent)
    : RibbonButton(controlId, kind, action->text(), parent) {
  // The delegated constructor ran with action_ still null, so nothing it did took the action into
  // account.
  action_ = action;
  // Commands are reached with Tab; a click does not take the focus from the page.
  setFocusPolicy(Qt::TabFocus);
  ShowAction();
  // Measured again because the first measurement had no action, and so no shortcut part.
  // ShowAction relayouts only when the width follows the text, which is still off here.
  laidOutSize_ = NaturalSize();
  connect(action, &QAction::changed, this, &RibbonButton::ShowAction);
  connect(this, &QAbstractButton::clicked, this, &RibbonButton::TriggerAction);
}

int RibbonButton::ControlId() const {
  return property("controlId").toInt();
}

QString RibbonButton::PlainText() const {
  return VisibleText(text()).trimmed();
}

// Text, tooltip, enabled state and tick as the action has them. The accessible name is the one
// the action names itself with, else the text without padding, else the tooltip for a
// picture-only button.
void RibbonButton::ShowAction() {
  // Text-only elements have no action. action_ is a QPointer, so it also reads null once the
  // action has been destroyed.
  if (action_ == nullptr) return;
  const QString before = text();
  SetElementText(action_->text());
  // Without width-following, a longer text is drawn into the old width until the owner calls
  // Relayout().
  if (widthFollowsText_ && text() != before) Relayout();
  setToolTip(action_->toolTip());
  const QString ownName = action_->property(CommandActions::kAccessibleNameProperty).toString();
  const QString name = ownName.isEmpty() ? PlainText() : ownName;
  // Example: an action with no own name and the text "&Open" is named "Open". With an empty text
  // the tooltip is used.
  setAccessibleName(name.isEmpty() ? action_->toolTip() : name);
  setEnabled(action_->isEnabled());
  SetTicked(action_->isChecked());
}

void RibbonButton::TriggerAction() {
  if (action_ == nullptr) return;
  // Emitted before trigger(), so a listener still sees the state the action is about to change.
  emit AboutToTrigger();
  action_->trigger();
}

// The greyed picture is made once here, not at every paint of a disabled element.
void RibbonButton::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  disabledPicture_ = GreyedPicture();
  // The picture's width counts in a small element's width, so the cached size must be remeasured.
  Relayout();
}

void RibbonButton::SetShowsShortcut(bool shows) {
  showsShortcut_ = shows;
  // The shortcut column adds to a small element's width.
  Relayout();
}

QString RibbonButton::ShortcutText() const {
  if (!showsShortcut_ || action_ == nullptr) return {};
  // Empty when the action has no shortcut, so both NaturalSize and paintEvent leave the column
  // out.
  return action_->shortcut().toString(QKeySequence::NativeText);
}

// Greyed the way the style greys a disabled icon.
QPixmap RibbonButton::GreyedPicture() const {
  if (picture_.isNull()) return {};
  QStyleOption option;
  option.initFrom(this);
  // Uses this widget's style as it is now. A later style change does not regrey the stored
  // picture.
  return style()->generatedIconPixmap(QIcon::Disabled, picture_, &option);
}

const QPixmap& RibbonButton::ShownPicture() const {
  return isEnabled() ? picture_ : disabledPicture_;
}

void RibbonButton::SetTicked(bool ticked) {
  // Repeated calls from ShowAction with an unchanged tick neither repaint nor send an
  // accessibility event.
  if (ticked_ == ticked) return;
  ticked_ = ticked;
  update();
  QAccessible::State changed;
  // Only the checked flag is marked as changed, so assistive tools re-read just that state.
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void RibbonButton::SetElementText(const QString& text) {
  // An unchanged text also skips the repaint. Geometry is left alone here.
  if (text == this->text()) return;
  setText(text);
  update();
}

void RibbonButton::Relayout() {
  laidOutSize_ = NaturalSize();
  updateGeometry();
}

int RibbonButton::TextWidth() const {
  return fontMetrics().horizontalAdvance(VisibleText(text()));
}

QSize RibbonButton::sizeHint() const {
  // The cached measurement, not a fresh one, so the layout keeps the reserved width across text
  // changes.
  return laidOutSize_;
}

QSize RibbonButton::NaturalSize() const {
  switch (kind_) {
    case Kind::Large:
      // Example: a text 20 pixels wide gives max(42, 20 + 8 + 4) = 42, so short captions all take
      // the minimum width.
      return {std::max(kLargeMinWidth, TextWidth() + 2 * kPadding + 4), kLargeHeight};
    case Kind::Check:
      // Example with a text width of 30: 4 + 13 + 4 + 30 + 4 = 55 wide. These parts match where
      // paintEvent places the box and the text.
      return {kPadding + kBoxSize + kPadding + TextWidth() + kPadding, kSmallHeight};
    case Kind::Label:
      return {2 * kPadding + TextWidth(), kSmallHeight};
    case Kind::Small:
      break;
  }
  // Each part that is present carries its trailing padding. Absent parts take no space.
  const int iconPart = picture_.isNull() ? 0 : picture_.width() + kPadding;
  const int textPart = text().isEmpty() ? 0 : TextWidth() + kPadding;
  const QString shortcut = ShortcutText();
  const int shortcutPart =
      shortcut.isEmpty() ? 0 : kShortcutGap + fontMetrics().horizontalAdvance(shortcut) + kPadding;
  // Example: a 16-pixel picture, a text 40 wide and no shortcut give 4 + 20 + 44 + 4 = 72. With
  // neither picture nor text the width falls back to 22, a square.
  return {std::max(kSmallHeight, kPadding + iconPart + textPart + shortcutPart + kPadding),
          kSmallHeight};
}

QSize RibbonButton::minimumSizeHint() const {
  // Equal to the size hint, so a layout cannot squeeze an element below its measured size.
  return sizeHint();
}

QColor RibbonButton::TextColour() const {
  return isEnabled() ? RibbonPalette::kText : RibbonPalette::kDisabledText;
}

void RibbonButton::PaintFrame(QPainter& painter) const {
  // Disabled elements draw no frame at all, even when ticked.
  if (!isEnabled()) return;
  const bool pressed = isDown();
  const bool hovered = underMouse();
  // A check box shows its tick inside the box, so only the other kinds light their whole frame
  // when ticked.
  const bool lit = kind_ != Kind::Check && ticked_;
  if (!pressed && !hovered && !lit) return;
  QLinearGradient fill(0, 0, 0, height());
  QColor border;
  // Pressed wins over ticked, and ticked wins over hovered.
  if (pressed) {
    fill.setColorAt(0, RibbonPalette::kPressedTop);
    fill.setColorAt(1, RibbonPalette::kPressedBottom);
    border = RibbonPalette::kPressedBorder;
  } else if (lit) {
    fill.setColorAt(0, RibbonPalette::kCheckedTop);
    fill.setColorAt(1, RibbonPalette::kCheckedBottom);
    border = RibbonPalette::kPressedBorder;
  } else {
    fill.setColorAt(0, RibbonPalette::kHoverTop);
    // The close stops at 0.45 and 0.5 make a sharp change of shade across the middle instead of a
    // smooth blend.
    fill.setColorAt(0.45, RibbonPalette::kHoverTop.darker(104));
    fill.setColorAt(0.5, RibbonPalette::kHoverBottom.lighter(108));
    fill.setColorAt(1, RibbonPalette::kHoverBottom);
    border = RibbonPalette::kHoverBorder;
  }
  QPainterPath path;
  // The half-pixel inset puts the one-pixel border on whole pixels under antialiasing.
  path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
  painter.fillPath(path, fill);
  painter.setPen(border);
  painter.drawPath(path);
}

void RibbonButton::PaintCheckBox(QPainter& painter, const QRect& box) const {
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  fill.setColorAt(0, RibbonPalette::kBoxFill.darker(108));
  fill.setColorAt(1, RibbonPalette::kBoxFill);
  painter.setPen(isEnabled() ? RibbonPalette::kBoxBorder : RibbonPalette::kDisabledText);
  painter.setBrush(fill);
  painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
  if (!ticked_) return;
  QPen tick(isEnabled() ? RibbonPalette::kTick : RibbonPalette::kDisabledText, 2.0);
  tick.setCapStyle(Qt::RoundCap);
  tick.setJoinStyle(Qt::RoundJoin);
  painter.setPen(tick);
  const QPointF origin = box.topLeft();
  // The points are offsets inside the 13-pixel box: a short stroke down, then a longer one up to
  // the right.
  const QPointF points[3] = {origin + QPointF(3, 6.5), origin + QPointF(5.5, 9.5),
                             origin + QPointF(10, 3.5)};
  painter.drawPolyline(points, 3);
}

void RibbonButton::PaintFocusMark(QPainter& painter) const {
  // Only elements built from an action take Tab focus, so the others never show this mark.
  if (!hasFocus()) return;
  QPen pen(RibbonPalette::kText, 1.0, Qt::DotLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

void RibbonButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintFrame(painter);
  PaintFocusMark(painter);
  painter.setPen(TextColour());
  switch (kind_) {
    case Kind::Large: {
      // The 32-pixel picture is centred across the width, 4 pixels below the top. The text begins
      // 4 pixels under it.
      const QRect iconRect((width() - kLargeIcon) / 2, 4, kLargeIcon, kLargeIcon);
      // A large element without a picture keeps that space empty rather than moving its text up.
      if (!picture_.isNull()) painter.drawPixmap(iconRect, ShownPicture());
      const QRect textRect(0, iconRect.bottom() + 4, width(), height() - iconRect.bottom() - 6);
      painter.setPen(TextColour());
      painter.drawText(textRect, Qt::TextShowMnemonic | Qt::AlignHCenter | Qt::AlignTop, text());
      return;
    }
    case Kind::Check: {
      const QRect box(kPadding, (height() - kBoxSize) / 2, kBoxSize, kBoxSize);
      PaintCheckBox(painter, box);
      painter.setPen(TextColour());
      // box.right() is 16 for a 13-pixel box at x 4, so the text starts at 21. That is the same 4
      // + 13 + 4 that NaturalSize counts.
      painter.drawText(rect().adjusted(box.right() + 1 + kPadding, 0, 0, 0), kDrawFlags, text());
      return;
    }
    case Kind::Label:
      painter.drawText(rect().adjusted(kPadding, 0, 0, 0), kDrawFlags, text());
      return;
    case Kind::Small:
      break;
  }
  int x = kPadding;
  if (!picture_.isNull()) {
    // Small buttons show their picture at its own size (16 in the ribbon, 32 in the menu).
    const QRect iconRect(QPoint(x, (height() - picture_.height()) / 2), picture_.size());
    painter.drawPixmap(iconRect, ShownPicture());
    // The next part starts after the picture plus one padding, as NaturalSize counts it.
    x = iconRect.right() + 1 + kPadding;
  }
  painter.setPen(TextColour());
  if (!text().isEmpty()) painter.drawText(rect().adjusted(x, 0, 0, 0), kDrawFlags, text());
  const QString shortcut = ShortcutText();
  if (shortcut.isEmpty()) return;
  painter.setPen(isEnabled() ? RibbonPalette::kShortcutText : RibbonPalette::kDisabledText);
  // The shortcut is right-aligned, two paddings in from the right edge, wherever the text ended.
  painter.drawText(rect().adjusted(0, 0, -2 * kPadding, 0), Qt::AlignVCenter | Qt::AlignRight,
                   shortcut);
}

// Space presses as in any button; Enter and Return press too, as on a ribbon. The arrows belong
// to the container (the application menu moves among its entries with them).
void RibbonButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter with Shift, Control or Alt falls through to the base handler instead of clicking.
      // The keypad flag on its own is allowed.
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      click();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      // Ignored key events travel to the parent widget, which handles the arrows.
      event->ignore();
      return;
    default:
      break;
  }
  QAbstractButton::keyPressEvent(event);
}

// The wheel belongs to the view's volume handling; let it travel up to the ribbon.
void RibbonButton::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

void RibbonButton::changeEvent(QEvent* event) {
  // Text widths depend on the font, so the cached size is remeasured. The base handler still runs
  // afterwards.
  if (event->type() == QEvent::FontChange) Relayout();
  QAbstractButton::changeEvent(event);
}

}  // namespace v7
