// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ImageButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVariant>
#include <algorithm>

namespace v7 {

namespace {

// Hover look: red, green and blue scaled by 1.05 and lifted by 0.05, alpha unchanged.
constexpr double kBrightenScale = 1.05;
// With this lift a channel of 200 becomes 200 × 1.05 + 12.75 = 222.75, stored as 222, and 250
// would reach 275.25, so Brightened caps it at 255.
constexpr double kBrightenOffset = 0.05 * 255.0;
// The pressed alternate picture sits one pixel right and down.
constexpr QPoint kPressedShift(1, 1);
constexpr int kCaptionPixelSize = 12;

int Brightened(int channel) {
  return std::min(255, int(channel * kBrightenScale + kBrightenOffset));
}

// Works on straight (non-premultiplied) ARGB so the lift changes colour and not coverage, then
// returns premultiplied like the other cached pictures; a null picture gives a null result, so its
// hover surface shows only the background.
QImage Brighten(const QImage& picture) {
  if (picture.isNull()) return {};
  QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < straight.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(straight.scanLine(y));
    for (int x = 0; x < straight.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(Brightened(qRed(p)), Brightened(qGreen(p)), Brightened(qBlue(p)), qAlpha(p));
    }
  }
  return straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QFont CaptionFont() {
  QFont font;
  // Families are tried in this order until one is installed.
  font.setFamilies(
      {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei")});
  font.setPixelSize(kCaptionPixelSize);
  return font;
}

// The enumerators' order is the index into the six-entry `surfaces_` array.
std::size_t IndexOf(ImageButton::Surface surface) {
  return static_cast<std::size_t>(surface);
}

}  // namespace

ImageButton::ImageButton(QWidget* parent, int controlId) : QAbstractButton(parent) {
  setProperty("controlId", controlId);
  setFont(CaptionFont());
}

// The image overload runs even when loading fails, so a failed load clears any earlier picture.
bool ImageButton::SetStandardImage(Picture picture) {
  const QImage image = LoadPicture(picture);
  SetStandardImage(image);
  return !image.isNull();
}

bool ImageButton::SetAlternateImage(Picture picture) {
  const QImage image = LoadPicture(picture);
  SetAlternateImage(image);
  return !image.isNull();
}

void ImageButton::SetStandardImage(const QImage& image) {
  // Every picture is kept premultiplied and its brightened hover copy is made once here, not on
  // each paint.
  standard_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  standardBright_ = Brighten(standard_);
  Invalidate();
}

void ImageButton::SetAlternateImage(const QImage& image) {
  alternate_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  alternateBright_ = Brighten(alternate_);
  Invalidate();
}

// Only a repaint is needed: the alternate surfaces were already built alongside the standard ones.
void ImageButton::ShowAlternate(bool show) {
  alternateShown_ = show;
  update();
}

void ImageButton::SetBackground(const QImage& background) {
  background_ = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Invalidate();
}

void ImageButton::SetTextColour(const QColor& colour) {
  textColour_ = colour;
  update();
}

// New pictures, or a new size, need new state surfaces; the captured background is kept
// while it still fits.
void ImageButton::Invalidate() {
  rendered_ = false;
  update();
}

void ImageButton::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  // Rebuilds only after a build has happened and the size really changed; a resize before the
  // first paint needs nothing.
  if (rendered_ && surfaces_[0].size() != size()) Invalidate();
}

QSize ImageButton::sizeHint() const {
  return standard_.isNull() ? QAbstractButton::sizeHint() : standard_.size();
}

ImageButton::Surface ImageButton::ChooseSurface() const {
  const bool alternate = alternateShown_ && HasAlternate();
  // A press wins over hover, and hover over the normal look.
  if (isDown()) return alternate ? Surface::AlternatePressed : Surface::StandardPressed;
  if (hovered_) return alternate ? Surface::AlternateHover : Surface::StandardHover;
  return alternate ? Surface::AlternateNormal : Surface::StandardNormal;
}

const QImage& ImageButton::StateSurface(Surface surface) const {
  return surfaces_[IndexOf(surface)];
}

QImage ImageButton::CaptureParentBackground() const {
  // Starts transparent, so without a parent, or where the parent paints nothing, the background
  // stays clear.
  QImage captured(size(), QImage::Format_ARGB32_Premultiplied);
  captured.fill(Qt::transparent);
  if (QWidget* parent = parentWidget()) {
    // The parent's own painting only: its other children (and this button) stay out.
    parent->render(&captured, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
  }
  return captured;
}

QImage ImageButton::Composed(const QImage& picture, QPoint offset) const {
  // Draws on a copy so the cached background stays unpainted for the other states.
  QImage surface = background_.copy();
  QPainter painter(&surface);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture is scaled to the button's size; with an offset, its right and bottom edges fall
  // outside the surface.
  if (!picture.isNull()) painter.drawImage(QRect(offset, size()), picture);
  return surface;
}

void ImageButton::BuildStateSurfaces() {
  // A background of another size (given or captured earlier) is captured again, so `SetBackground`
  // only lasts while it matches the button.
  if (background_.size() != size()) background_ = CaptureParentBackground();
  surfaces_[IndexOf(Surface::StandardNormal)] = Composed(standard_, QPoint());
  // The standard pressed look is the normal one; only the alternate picture shifts when pressed.
  surfaces_[IndexOf(Surface::StandardPressed)] = surfaces_[IndexOf(Surface::StandardNormal)];
  surfaces_[IndexOf(Surface::StandardHover)] = Composed(standardBright_, QPoint());
  const bool alternate = HasAlternate();
  surfaces_[IndexOf(Surface::AlternateNormal)] =
      alternate ? Composed(alternate_, QPoint()) : QImage();
  surfaces_[IndexOf(Surface::AlternatePressed)] =
      alternate ? Composed(alternate_, kPressedShift) : QImage();
  surfaces_[IndexOf(Surface::AlternateHover)] =
      alternate ? Composed(alternateBright_, QPoint()) : QImage();
  rendered_ = true;
}

void ImageButton::DrawCaption(QPainter& painter) const {
  if (text().isEmpty()) return;
  const QFontMetrics metrics(font());
  // Centres the caption and moves it one pixel right: text 30 pixels wide on an 80-pixel button
  // starts at x = 26.
  const int x = (width() - metrics.horizontalAdvance(text())) / 2 + 1;
  const int y = (height() - metrics.height()) / 2;
  painter.setFont(font());
  painter.setPen(textColour_);
  painter.drawText(x, y + metrics.ascent(), text());
}

void ImageButton::paintEvent(QPaintEvent*) {
  if (standard_.isNull()) return;
  if (!rendered_) BuildStateSurfaces();
  // Copies the cached surface so the caption is never drawn into the cache.
  frame_ = StateSurface(ChooseSurface()).copy();
  {
    QPainter painter(&frame_);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawCaption(painter);
  }
  // The inner painter has ended before the finished frame is put on screen.
  QPainter(this).drawImage(0, 0, frame_);
}

void ImageButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  hovered_ = true;
  update();
}

void ImageButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  hovered_ = false;
  update();
}

}  // namespace v7
