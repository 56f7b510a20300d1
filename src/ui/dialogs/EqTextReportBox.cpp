// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/EqTextReportBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "i18n/TextPair.h"

namespace v7 {

namespace {

constexpr TextPair kCopy{"复制(&C)", "&Copy"};
constexpr TextPair kCopyTip{"把这些说明复制到剪贴板", "Copy these notes to the clipboard"};
constexpr TextPair kClose{"关闭", "Close"};
constexpr TextPair kCloseTip{"关闭说明", "Close the notes"};
constexpr TextPair kNotesName{"说明", "Notes"};
constexpr int kIconSize = 32;
constexpr QSize kNotesSize{460, 160};

}  // namespace

// The heading, notes and buttons are built in the initializer list as children of the dialog. They
// exist before the body configures them and are deleted with the dialog.
EqTextReportBox::EqTextReportBox(const QString& caption, const QString& heading,
                                 const QString& notes, Language language, QWidget* parent)
    : QDialog(parent),
      heading_(new QLabel(heading, this)),
      notes_(new QPlainTextEdit(notes, this)),
      copy_(new QPushButton(kCopy.In(language), this)),
      close_(new QPushButton(kClose.In(language), this)) {
  setWindowTitle(caption);
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize));
  heading_->setWordWrap(true);
  heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  notes_->setReadOnly(true);
  // Without wrapping, each note keeps its own line, and long lines scroll sideways instead.
  notes_->setLineWrapMode(QPlainTextEdit::NoWrap);
  notes_->setMinimumSize(kNotesSize);
  // Tab leaves the notes instead of staying in them.
  notes_->setTabChangesFocus(true);
  notes_->setAccessibleName(kNotesName.In(language));
  notes_->setAccessibleDescription(heading);
  notes_->setToolTip(heading);
  // With the notes as buddy, a mnemonic in the heading text moves focus to the notes.
  heading_->setBuddy(notes_);
  copy_->setToolTip(kCopyTip.In(language));
  // The '&' mnemonic marker is dropped for screen readers: "&Copy" becomes "Copy", and "复制(&C)"
  // becomes "复制(C)".
  copy_->setAccessibleName(kCopy.In(language).remove(QLatin1Char('&')));
  close_->setToolTip(kCloseTip.In(language));
  // Close is the default button, so Enter closes the box.
  close_->setDefault(true);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(copy_, QDialogButtonBox::ActionRole);
  // The roles only decide where the box places the buttons. The clicks are wired by the explicit
  // connections below.
  buttons->addButton(close_, QDialogButtonBox::RejectRole);
  connect(copy_, &QPushButton::clicked, this, &EqTextReportBox::CopyReport);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addWidget(heading_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(notes_, 1);
  layout->addWidget(buttons);
  // Tab runs from the notes to Copy to Close.
  setTabOrder(notes_, copy_);
  setTabOrder(copy_, close_);
  // The notes start with the focus, so a keyboard user can scroll and select at once.
  notes_->setFocus();
}

QString EqTextReportBox::Heading() const {
  return heading_->text();
}

QString EqTextReportBox::Notes() const {
  return notes_->toPlainText();
}

void EqTextReportBox::CopyReport() const {
  // The clipboard text ends with a newline. For example, heading "H" with notes "a\nb" gives
  // "H\na\nb\n".
  QApplication::clipboard()->setText(Heading() + QLatin1Char('\n') + Notes() + QLatin1Char('\n'));
}

}  // namespace v7
