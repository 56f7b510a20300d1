// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/KeyLearningDialog.h"

#include <QLabel>
#include <QLineEdit>

#include "i18n/LanguageTables.h"
#include "i18n/TextPair.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/DialogUnits.h"
#include "ui/widgets/ImageButton.h"

namespace v7 {

namespace {

// Built-in texts; the language table replaces them when the dialog opens.
constexpr char kBuiltInTitle[] = "键码学习中...";
// These Chinese placeholders show only until ApplyDialogTexts, at the end of the constructor,
// swaps in the table's texts.
constexpr char kBuiltInInstruction[] = "请您按下遥控器上的对应的按键";
constexpr char kBuiltInCancel[] = "放弃学习";
constexpr char kBuiltInClose[] = "关闭";
constexpr TextPair kClosing{"窗口将自动关闭", "Window will be closed!"};
constexpr TextPair kCodeName{"收到的键码", "Received code"};
constexpr TextPair kCancelTip{"放弃学习这个键", "Stop learning this key"};
constexpr TextPair kCloseTip{"关闭窗口", "Close the window"};

}  // namespace

KeyLearningDialog::KeyLearningDialog(const QString& keyText, const LanguageTable& table,
                                     Language language, QWidget* parent)
    : QDialog(parent), language_(language) {
  setWindowTitle(QString::fromUtf8(kBuiltInTitle));
  setFixedSize(DluToPixelsX(200), DluToPixelsY(92));
  setAttribute(Qt::WA_DeleteOnClose);
  // Application modality blocks input to every other window of the program until the dialog
  // closes.
  setWindowModality(Qt::ApplicationModal);
  ApplyDialogBackground(this);
  ApplyDialogFont(this);

  keyText_ = MakeDialogLabel(this, kKeyTextId, keyText, DluRect(12, 10, 176, 10));
  MakeDialogLabel(this, kInstructionId, QString::fromUtf8(kBuiltInInstruction),
                  DluRect(12, 26, 176, 10));
  code_ = new QLineEdit(this);
  SetControlId(code_, kCodeId);
  code_->setReadOnly(true);
  code_->setAlignment(Qt::AlignCenter);
  code_->setGeometry(DluRect(12, 42, 60, 14));
  code_->setAccessibleName(kCodeName.In(language));
  code_->setToolTip(kCodeName.In(language));
  notice_ = MakeDialogLabel(this, kNoticeId, QString(), DluRect(80, 44, 108, 10));

  cancel_ = MakeDialogButton(this, kCancelId, QString::fromUtf8(kBuiltInCancel),
                             DluRect(138, 66, 50, 17));
  cancel_->setToolTip(kCancelTip.In(language));
  // Cancel is wired to this class's own reject, so clicking it emits Cancelled.
  connect(cancel_, &ImageButton::clicked, this, &KeyLearningDialog::reject);
  close_ =
      MakeDialogButton(this, kCloseId, QString::fromUtf8(kBuiltInClose), DluRect(138, 66, 50, 17));
  close_->setToolTip(kCloseTip.In(language));
  close_->hide();
  connect(close_, &ImageButton::clicked, this, &QDialog::accept);

  closeTimer_.setSingleShot(true);
  // Both the timer and Close end the dialog as Accepted, so neither emits Cancelled.
  connect(&closeTimer_, &QTimer::timeout, this, &QDialog::accept);
  // The table texts are applied after every control exists, so each control can be found by its
  // identifier. The accessible names are read afterwards, so they follow the translated button
  // texts.
  ApplyDialogTexts(table, this, kDialogId);
  cancel_->setAccessibleName(cancel_->text());
  close_->setAccessibleName(close_->text());
  cancel_->setFocus();
}

void KeyLearningDialog::ShowCode(int code) {
  // Only the low byte is shown, as two upper-case hex digits. For example, 0x1A5 shows "A5", 7
  // shows "07" and -1 shows "FF".
  code_->setText(QString::asprintf("%02X", code & 0xFF));
  notice_->setText(kClosing.In(language_));
  // From here on, reject no longer reports a cancel.
  codeShown_ = true;
  cancel_->hide();
  close_->show();
  close_->setFocus();
  // A second ShowCode restarts the 600 ms countdown.
  closeTimer_.start(kAutoCloseMs);
}

// Escape before a code arrived gives up like Cancel; afterwards it just closes.
void KeyLearningDialog::reject() {
  if (codeShown_) {
    // After a code has arrived, Escape ends the dialog as Accepted without emitting Cancelled.
    accept();
    return;
  }
  // Cancelled is emitted before the dialog closes, while it is still open.
  emit Cancelled();
  QDialog::reject();
}

QString KeyLearningDialog::KeyText() const {
  return keyText_->text();
}
QString KeyLearningDialog::CodeText() const {
  return code_->text();
}
QString KeyLearningDialog::NoticeText() const {
  return notice_->text();
}

}  // namespace v7
