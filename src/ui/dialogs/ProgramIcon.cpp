// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/ProgramIcon.h"

#include <QFile>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "ui/widgets/Picture.h"

namespace v7 {

namespace {

// Side of the painted pixmap in pixels; the label's font is set to half of it, 32 pixels.
constexpr int kDrawnPixels = 64;

// A plain stand-in for builds without the artwork: the model name on a blue tile.
QIcon DrawnIcon() {
  QPixmap pixmap(kDrawnPixels, kDrawnPixels);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, kDrawnPixels);
  gradient.setColorAt(0, QColor(70, 140, 220));
  gradient.setColorAt(1, QColor(20, 70, 150));
  painter.setBrush(gradient);
  painter.setPen(Qt::NoPen);
  // Insetting by 2 on every side leaves a 60 by 60 tile with 12-pixel corner radii inside the
  // transparent 64 by 64 pixmap, so the corners stay see-through.
  painter.drawRoundedRect(pixmap.rect().adjusted(2, 2, -2, -2), 12, 12);
  QFont font;
  font.setBold(true);
  font.setPixelSize(kDrawnPixels / 2);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("V7"));
  return QIcon(pixmap);
}

}  // namespace

QIcon ProgramIcon() {
  const QString artwork = PicturePath(Picture::ProgramIcon);
  // The artwork is used only when its file exists at the picture path; otherwise the icon is
  // painted at run time.
  return QFile::exists(artwork) ? QIcon(artwork) : DrawnIcon();
}

}  // namespace v7
