// SPDX-License-Identifier: GPL-3.0-or-later
// A titled group of ribbon elements. Small elements fill columns of three rows, a large element
// takes a whole column; the title sits in a band along the bottom of the rounded frame. A picture
// without a text would read as the icon of the element beside it, so a column holding one is set
// apart from the next by a separator.
#pragma once

#include <QWidget>

class QGridLayout;

namespace v7 {

class RibbonGroup : public QWidget {
  Q_OBJECT

 public:
  explicit RibbonGroup(const QString& title, QWidget* parent = nullptr);

  QString Title() const { return title_; }
  void SetTitle(const QString& title);
  void AddSmall(QWidget* element);
  void AddLarge(QWidget* element);

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void StartNewColumn();
  void SeparateFromPictureColumn();
  bool HoldsPictureOnly(int column) const;
  QRect TitleBand() const;

  QString title_;
  QGridLayout* grid_;
  int row_ = 0;
  int column_ = 0;
};

}  // namespace v7
