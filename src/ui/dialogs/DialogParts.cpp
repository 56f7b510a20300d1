// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/DialogParts.h"

#include <QLabel>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/DialogUnits.h"
#include "ui/widgets/ImageButton.h"

namespace v7 {

namespace {

constexpr int kButtonFontPixels = 12;
constexpr int kFocusFrameMargin = 1;
constexpr int kDialogFontPixels = 11;

}  // namespace

// The button is created as a child of `parent`, which then owns it. The identifier goes both to
// the button's constructor and to the "controlId" property that the language tables are keyed by.
ImageButton* MakeDialogButton(QWidget* parent, int controlId, const QString& text,
                              const QRect& rect) {
  auto* button = new ImageButton(parent, controlId);
  SetControlId(button, controlId);
  button->SetStandardImage(Picture::DialogButton);
  button->setFont(SongTiFont(kButtonFontPixels));
  button->setText(text);
  button->setGeometry(rect);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

ImageSlider* MakeDialogSlider(QWidget* parent, int controlId, const QRect& rect, int minimum,
                              int maximum, bool focusedThumb) {
  ImageSlider::Artwork artwork = ImageSlider::kHorizontalArtwork;
  // `artwork` is a local copy of the shared horizontal artwork, so replacing its focused thumb
  // leaves kHorizontalArtwork itself unchanged. With both thumbs the same, focus is not visible on
  // the slider, and the parent has to draw it with DrawSliderFocus.
  if (!focusedThumb) artwork.thumbFocused = artwork.thumbNormal;
  auto* slider = new ImageSlider(parent, controlId);
  slider->LoadArtwork(artwork);
  slider->SetRange(minimum, maximum);
  slider->setGeometry(rect);
  return slider;
}

void ApplyDialogFont(QWidget* dialog) {
  QFont font = dialog->font();
  font.setPixelSize(kDialogFontPixels);
  dialog->setFont(font);
}

void FitToText(QWidget* control) {
  // This only ever widens the control and keeps its height. For example, width 60 with a size hint
  // of 75 becomes 75, while a size hint of 40 leaves it at 60.
  control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
}

QLabel* MakeDialogLabel(QWidget* parent, int controlId, const QString& text, const QRect& rect) {
  auto* label = new QLabel(text, parent);
  SetControlId(label, controlId);
  label->setGeometry(rect);
  return label;
}

void DrawSliderFocus(QPainter& painter, const QWidget* parent) {
  for (const ImageSlider* slider : parent->findChildren<ImageSlider*>()) {
    if (!slider->hasFocus() || !slider->isVisible()) continue;
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const int m = kFocusFrameMargin;
    // With a margin of 1, the rectangle grows by 2 px on the left and top and by 1 px on the right
    // and bottom. A 1-px pen outline of a QRect reaches one pixel past its right and bottom edges.
    // The frame therefore sits with a one-pixel gap on every side of the slider.
    painter.drawRect(slider->geometry().adjusted(-m - 1, -m - 1, m, m));
  }
}

}  // namespace v7
