// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtCanvas.h"

#include <QLinearGradient>
#include <QPen>
#include <algorithm>
#include <cstdio>

namespace v7::art {

// QImage leaves a new image's pixels uninitialised, so the fill is what makes the canvas start
// transparent.
QImage NewCanvas(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void BeginPainting(QPainter& painter, QImage& image) {
  // The caller must end the painter before using or saving the image.
  painter.begin(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
}

bool SavePng(const QImage& image, const QString& path) {
  // save returns false when the file cannot be written; the path goes to stderr so a batch run
  // shows which file failed.
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

QColor Shade(const QColor& colour, double factor) {
  const QColor hsl = colour.toHsl();
  // Lightness is clamped at 1; for example 0.5 lightness with factor 1.12 becomes 0.56.
  const double lightness = std::min(1.0, hsl.lightnessF() * factor);
  return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, colour.alphaF());
}

void FillRoundedPanel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top,
                      const QColor& bottom, const QColor& border) {
  // A gradient from the top-left to the bottom-left corner varies only vertically.
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0.0, top);
  gradient.setColorAt(1.0, bottom);
  painter.setPen(QPen(border, 1.0));
  painter.setBrush(gradient);
  painter.drawRoundedRect(rect, radius, radius);
}

}  // namespace v7::art
