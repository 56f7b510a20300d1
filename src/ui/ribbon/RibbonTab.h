// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and screen-reader side of one ribbon tab. The bar paints the tabs and takes their
// clicks; this invisible stand-in lies over a tab's place so that Tab reaches it (with a dotted
// focus mark), Space or Enter chooses it, Left and Right step to the neighbouring tab, and a
// screen reader hears a page tab with its title and whether it is the chosen one.
#pragma once

#include <QWidget>

namespace v7 {

class RibbonTab : public QWidget {
  Q_OBJECT

 public:
  RibbonTab(int index, QWidget* parent);

  int Index() const { return index_; }
  bool IsChosen() const { return chosen_; }
  void SetChosen(bool chosen);
  void SetTitle(const QString& title);
  // As Space on it: the bar brings this tab to the front.
  void Choose() { emit Chosen(index_); }

 signals:
  void Chosen(int index);
  // Left (-1) or Right (+1) was pressed on it.
  void Stepped(int step);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int index_;
  bool chosen_ = false;
};

}  // namespace v7
