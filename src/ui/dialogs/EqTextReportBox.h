// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "i18n/Language.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace v7 {

// What an imported or pasted EQ text had limited or ignored: a heading, the notes in a read-only
// text the user can select, and buttons to copy all of it and to close.
class EqTextReportBox : public QDialog {
  Q_OBJECT

 public:
  EqTextReportBox(const QString& caption, const QString& heading, const QString& notes,
                  Language language, QWidget* parent = nullptr);

  QString Heading() const;
  QString Notes() const;
  QPushButton* CopyButton() const { return copy_; }
  QPushButton* CloseButton() const { return close_; }
  // Puts the heading and the notes on the clipboard.
  void CopyReport() const;

 private:
  QLabel* heading_;
  QPlainTextEdit* notes_;
  QPushButton* copy_;
  QPushButton* close_;
};

}  // namespace v7
