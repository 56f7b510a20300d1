// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetComposer.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <algorithm>

namespace v7::shots {
namespace {

// Fill drawn behind each zoomed picture, reaching 4 pixels past it on every side, so each picture
// stands on a panel against the darker sheet.
const QColor kPanelColour(240, 250, 255);
const QColor kSheetColour(0xE4, 0xEA, 0xF0);
const QColor kCaptionColour(0x33, 0x3B, 0x45);
// Every picture is drawn at twice its size, so a 162 x 4 meter takes up 324 x 8 on the sheet.
constexpr int kZoom = 2;
constexpr int kSheetWidth = 1500;
constexpr int kGap = 24;
// Each picture's slot on a line is at least this wide even when the zoomed picture is narrower,
// which gives its caption that much room before the next picture starts.
constexpr int kMinShotWidth = 150;
constexpr int kTitleHeight = 30;
constexpr int kCaptionHeight = 26;
constexpr int kTitlePixels = 17;
constexpr int kCaptionPixels = 13;

// Qt takes glyphs a family lacks from the next family in the list, so Chinese captions and titles
// still render.
QFont SheetFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// The top-left corner of each zoomed picture relative to the row's top, and the row's height.
struct RowLayout {
  std::vector<QPoint> corners;
  int height = 0;
};

// Shots are placed left to right from the left gap, below the title band, and a shot wraps to a
// new line when it would cross the right margin. The `x > kGap` test keeps a shot that is wider
// than the sheet on a line of its own instead of wrapping forever. Example with 600-pixel-wide
// zoomed shots: the first sits at x 24 and the second at 648; the third would end at 1872, past
// 1476, so it wraps.
RowLayout LayOut(const SheetRow& row) {
  RowLayout layout;
  int x = kGap;
  int y = kTitleHeight;
  int lineHeight = 0;
  for (const SheetShot& shot : row.shots) {
    const QSize zoomed = shot.image.size() * kZoom;
    const int width = std::max(zoomed.width(), kMinShotWidth);
    if (x > kGap && x + width > kSheetWidth - kGap) {
      x = kGap;
      // The next line starts below the tallest picture of this line, its caption band and half a
      // gap.
      y += lineHeight + kCaptionHeight + kGap / 2;
      lineHeight = 0;
    }
    layout.corners.push_back({x, y});
    lineHeight = std::max(lineHeight, zoomed.height());
    x += width + kGap;
  }
  // The row's height counts its last line, that line's caption band and a full gap before the next
  // row.
  layout.height = y + lineHeight + kCaptionHeight + kGap;
  return layout;
}

// `top` is the row's top on the sheet. The title baseline sits 20 pixels into the 30-pixel title
// band, and each caption baseline sits 20 pixels into the 26-pixel band below its picture.
void PaintRow(QPainter& painter, const SheetRow& row, const RowLayout& layout, int top) {
  painter.setPen(kCaptionColour);
  painter.setFont(SheetFont(kTitlePixels, true));
  painter.drawText(QPoint(kGap, top + 20), row.title);
  painter.setFont(SheetFont(kCaptionPixels, false));
  for (std::size_t i = 0; i < row.shots.size(); ++i) {
    const SheetShot& shot = row.shots[i];
    const QPoint corner = layout.corners[i] + QPoint(0, top);
    const QSize zoomed = shot.image.size() * kZoom;
    painter.fillRect(QRect(corner - QPoint(4, 4), zoomed + QSize(8, 8)), kPanelColour);
    painter.drawImage(QRect(corner, zoomed), shot.image);
    painter.drawText(corner + QPoint(0, zoomed.height() + 20), shot.caption);
  }
}

}  // namespace

// The sheet has to be sized before anything is painted, so every row is laid out first and the
// heights are summed. Painting then starts half a gap down, which leaves the other half of the
// starting gap below the last row. With no rows the result is a blank sheet 24 pixels high.
QImage ComposeSheet(const std::vector<SheetRow>& rows) {
  std::vector<RowLayout> layouts;
  int height = kGap;
  for (const SheetRow& row : rows) {
    layouts.push_back(LayOut(row));
    height += layouts.back().height;
  }
  QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
  sheet.fill(kSheetColour);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::TextAntialiasing);
  int top = kGap / 2;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PaintRow(painter, rows[i], layouts[i], top);
    top += layouts[i].height;
  }
  return sheet;
}

}  // namespace v7::shots
