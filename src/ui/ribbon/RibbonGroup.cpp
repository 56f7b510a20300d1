// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonGroup.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonPalette.h"
#include "ui/ribbon/RibbonSeparator.h"

namespace v7 {

namespace {

// Rows per column of small elements. A large element spans all of them.
constexpr int kRows = 3;
constexpr int kTitleHeight = 18;
constexpr int kMargin = 4;
constexpr int kColumnSpacing = 2;
constexpr qreal kRadius = 3.5;

}  // namespace

RibbonGroup::RibbonGroup(const QString& title, QWidget* parent)
    : QWidget(parent), title_(title), grid_(new QGridLayout(this)) {
  // The bottom margin leaves room for the title band drawn in paintEvent, so elements never
  // overlap it.
  grid_->setContentsMargins(kMargin, 3, kMargin, kTitleHeight + 3);
  grid_->setHorizontalSpacing(kColumnSpacing);
  grid_->setVerticalSpacing(0);
  // The grid makes the group at least as large as its content's minimum.
  grid_->setSizeConstraint(QLayout::SetMinimumSize);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void RibbonGroup::SetTitle(const QString& title) {
  if (title == title_) return;
  title_ = title;
  // The title's width can decide the group's width, so the layout is asked to remeasure.
  updateGeometry();
  update();
}

void RibbonGroup::StartNewColumn() {
  // A column with nothing in it yet is reused rather than skipped, so AddLarge after a full column
  // leaves no empty column.
  if (row_ == 0) return;
  ++column_;
  row_ = 0;
}

// Called as a column starts to fill, so a group never ends with a separator.
void RibbonGroup::SeparateFromPictureColumn() {
  // Acts only at the top of an unfilled column that follows another column, and only when that
  // earlier column holds a picture-only button.
  if (row_ != 0 || column_ == 0 || !HoldsPictureOnly(column_ - 1)) return;
  // The separator spans all three rows and takes a column of its own.
  grid_->addWidget(new RibbonSeparator(this), 0, column_, kRows, 1);
  ++column_;
}

bool RibbonGroup::HoldsPictureOnly(int column) const {
  for (int row = 0; row < kRows; ++row) {
    // Empty cells give null and are passed over.
    const QLayoutItem* item = grid_->itemAtPosition(row, column);
    const auto* button = item != nullptr ? qobject_cast<RibbonButton*>(item->widget()) : nullptr;
    if (button != nullptr && button->ShowsPictureOnly()) return true;
  }
  return false;
}

void RibbonGroup::AddSmall(QWidget* element) {
  SeparateFromPictureColumn();
  grid_->addWidget(element, row_, column_, Qt::AlignLeft | Qt::AlignVCenter);
  // Example: three small elements fill rows 0 to 2, so the fourth goes to row 0 of the next
  // column.
  if (++row_ == kRows) StartNewColumn();
}

void RibbonGroup::AddLarge(QWidget* element) {
  // A partly filled column is closed first, so a large element never shares a column with small
  // ones.
  StartNewColumn();
  SeparateFromPictureColumn();
  grid_->addWidget(element, 0, column_, kRows, 1, Qt::AlignTop);
  ++column_;
}

QSize RibbonGroup::sizeHint() const {
  return minimumSizeHint();
}

QSize RibbonGroup::minimumSizeHint() const {
  const QSize content = grid_->minimumSize();
  // Four margins of room around the title, so a group with few elements still fits its caption.
  const int titleWidth = fontMetrics().horizontalAdvance(title_) + 4 * kMargin;
  return {std::max(content.width(), titleWidth), content.height()};
}

QRect RibbonGroup::TitleBand() const {
  // Inset by one pixel from each side and from the bottom, so the band sits inside the frame's
  // border.
  return {1, height() - kTitleHeight - 1, width() - 2, kTitleHeight};
}

void RibbonGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath frame;
  frame.addRoundedRect(outer, kRadius, kRadius);
  QLinearGradient body(0, 0, 0, height());
  body.setColorAt(0, RibbonPalette::kGroupTop);
  body.setColorAt(1, RibbonPalette::kGroupBottom);
  painter.fillPath(frame, body);

  const QRect band = TitleBand();
  QPainterPath bandPath;
  bandPath.addRoundedRect(QRectF(band).adjusted(0.5, 0, -0.5, -0.5), kRadius - 1, kRadius - 1);
  QLinearGradient bandFill(band.topLeft(), band.bottomLeft());
  bandFill.setColorAt(0, RibbonPalette::kGroupTitleTop);
  bandFill.setColorAt(1, RibbonPalette::kGroupTitleBottom);
  painter.fillPath(bandPath, bandFill);

  painter.setPen(RibbonPalette::kGroupInnerLight);
  // The inner light line and then the border are stroked after both fills, so neither fill covers
  // them.
  painter.drawRoundedRect(outer.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
  painter.setPen(RibbonPalette::kGroupBorder);
  painter.drawPath(frame);

  painter.setPen(RibbonPalette::kGroupTitleText);
  painter.drawText(band, Qt::AlignCenter, title_);
}

}  // namespace v7
