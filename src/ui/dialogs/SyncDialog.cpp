// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/SyncDialog.h"

#include <QLabel>
#include <QProgressBar>

#include "controllers/Prompts.h"
#include "i18n/TextPair.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/DialogUnits.h"

namespace v7 {

namespace {

constexpr TextPair kTitle{"同步过程", "Synchronize"};
constexpr TextPair kWaitText{"当前正在与机器同步数据,请稍后......", "Please wait a moment……"};
constexpr TextPair kReadingText{"正在从机器读取数据……", "Reading from the machine……"};
constexpr TextPair kWritingText{"正在向机器写入数据……", "Writing to the machine……"};
constexpr TextPair kProgressName{"同步进度", "Synchronisation progress"};
constexpr TextPair kRequestsDone{"%1 / %2 个请求已完成", "%1 of %2 requests done"};
constexpr TextPair kTimeoutText{"发生错误，与设备数据同步超时……",
                                "Error: synchronising with the machine timed out……"};
constexpr TextPair kErrorCaption{"错误", "Error"};

}  // namespace

SyncDialog::SyncDialog(Language language, Prompts& prompts, QWidget* parent, int timeoutMs)
    : QDialog(parent), language_(language), prompts_(prompts), timeoutMs_(timeoutMs) {
  setWindowTitle(kTitle.In(language));
  // With no close box and reject() doing nothing, the dialog can end only through Finish().
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  setFixedSize(DluToPixelsX(186), DluToPixelsY(52));
  ApplyDialogBackground(this);
  setCursor(Qt::WaitCursor);

  text_ = new QLabel(kWaitText.In(language), this);
  SetControlId(text_, kTextId);
  text_->setGeometry(DluRect(10, 8, 130, 12));

  count_ = new QLabel(this);
  SetControlId(count_, kCountId);
  count_->setGeometry(DluRect(140, 8, 36, 12));
  count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  progress_ = new QProgressBar(this);
  SetControlId(progress_, kProgressId);
  progress_->setGeometry(DluRect(10, 26, 166, 12));
  progress_->setAccessibleName(kProgressName.In(language));
  // A 0..0 range turns the bar into a busy indicator with no fill until ShowProgress sets a real
  // range.
  progress_->setRange(0, 0);  // busy until the first count
  progress_->setTextVisible(false);

  // Single-shot: the time-out fires at most once per start.
  timeoutTimer_.setSingleShot(true);
  connect(&timeoutTimer_, &QTimer::timeout, this, &SyncDialog::TimeOut);
}

void SyncDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred on the parent's frame after the base show; the time-out counts from each showing, not
  // from construction.
  if (parentWidget()) move(parentWidget()->frameGeometry().center() - rect().center());
  timeoutTimer_.start(timeoutMs_);
}

void SyncDialog::ShowProgress(SyncKind kind, int done, int total) {
  // Every call resets the range as well as the value, so a second sequence with another total
  // rescales the bar; done 12 of total 36 fills a third and shows "12 / 36".
  text_->setText((kind == SyncKind::kRead ? kReadingText : kWritingText).In(language_));
  progress_->setRange(0, total);
  progress_->setValue(done);
  count_->setText(QStringLiteral("%1 / %2").arg(done).arg(total));
  // The spoken form is localised, unlike the bare count shown on screen, and is given to both the
  // label and the bar.
  const QString spoken = kRequestsDone.In(language_).arg(done).arg(total);
  count_->setAccessibleName(spoken);
  progress_->setAccessibleDescription(spoken);
}

int SyncDialog::Progress() const {
  return progress_->value();
}

int SyncDialog::ProgressMaximum() const {
  return progress_->maximum();
}

QString SyncDialog::CountText() const {
  return count_->text();
}

void SyncDialog::Finish() {
  // The timer is stopped first so a pending time-out cannot fire after the dialog has ended.
  // done() is called directly because reject() is overridden to do nothing; the result is Rejected
  // both on completion and on time-out.
  timeoutTimer_.stop();
  done(QDialog::Rejected);
}

void SyncDialog::TimeOut() {
  // The dialog is ended before the error box appears, and the box is parented to the dialog's
  // parent, not to the dialog that has just ended.
  Finish();
  prompts_.Tell(parentWidget(), kErrorCaption.In(language_), kTimeoutText.In(language_),
                PromptIcon::Error);
}

}  // namespace v7
