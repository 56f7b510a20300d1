// SPDX-License-Identifier: GPL-3.0-or-later
// What the main view shows over the tuning area while no machine is connected, instead of
// values that came from nowhere: connect the V7 by USB; if it is connected and still not found,
// install the udev rule and replug it. The command can be selected with the mouse, and a Copy
// button that Tab reaches puts it on the clipboard; screen readers hear the whole hint.
#pragma once

#include <QWidget>

#include "i18n/Language.h"

class QLabel;
class QPushButton;

namespace v7 {

class NoMachineHint : public QWidget {
  Q_OBJECT

 public:
  explicit NoMachineHint(QWidget* parent);

  void ApplyLanguage(Language language);
  QString Title() const;
  QString Text() const;
  // The command on one line, as the Copy button puts it on the clipboard.
  QString Command() const;
  QPushButton* CopyButton() const { return copy_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* card_;
  QLabel* title_;
  QLabel* text_;
  QLabel* command_;
  QPushButton* copy_;
  QLabel* after_;
};

}  // namespace v7
