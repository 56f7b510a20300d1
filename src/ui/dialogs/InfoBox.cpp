// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/InfoBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "i18n/TextPair.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/DialogUnits.h"

namespace v7 {

namespace {

constexpr TextPair kTitle{"信息", "Information"};
constexpr TextPair kCloseText{"关闭", "Close"};
constexpr int kFontPixels = 18;
constexpr int kFontWeight = 500;
constexpr int kIconPixels = 32;

}  // namespace

InfoBox::InfoBox(Language language, QWidget* parent) : QDialog(parent) {
  // Every way of closing, whether the timer, Close or Escape, deletes the box. Callers must not
  // use their pointer after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kTitle.In(language));
  // The size is 316×67 dialog units, which converts to 474×108 px (316*3/2 and 67*13/8, rounded
  // down).
  setFixedSize(DluToPixelsX(316), DluToPixelsY(67));
  ApplyDialogBackground(this);
  BuildControls(language);
  timer_.setSingleShot(true);
  // A precise timer keeps millisecond accuracy for the display time.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &QDialog::close);
  // This runs after setFixedSize, because the centring uses rect().
  CentreOnParent();
}

void InfoBox::BuildControls(Language language) {
  auto* picture = new QLabel(this);
  picture->setGeometry(DluRect(3, 12, 43, 39));
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconPixels));

  text_ = new QLabel(this);
  SetControlId(text_, kTextId);
  text_->setGeometry(DluRect(46, 16, 265, 22));
  text_->setAlignment(Qt::AlignCenter);
  text_->setFont(SongTiFont(kFontPixels, kFontWeight));

  auto* close = new QPushButton(kCloseText.In(language), this);
  SetControlId(close, kCloseId);
  close->setGeometry(DluRect(143, 52, 50, 14));
  // Without auto-default, the button does not become the default when it gets the focus. Together
  // with keyPressEvent, this keeps Enter from closing the box.
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void InfoBox::CentreOnParent() {
  const QWidget* owner = parentWidget();
  QRect area = owner ? owner->frameGeometry() : QRect();
  // The box centres on the parent's frame, or on the screen's available area when there is no
  // parent or the parent's frame is empty.
  if (area.isEmpty() && screen()) area = screen()->availableGeometry();
  move(area.center() - rect().center());
}

void InfoBox::ShowMessage(const QString& text, int milliseconds) {
  text_->setText(text);
  show();
  // Calling this again replaces the text and restarts the countdown, so the time counts from the
  // latest call.
  timer_.start(milliseconds);
}

QString InfoBox::Message() const {
  return text_->text();
}

void InfoBox::keyPressEvent(QKeyEvent* event) {
  // Enter does nothing here; Escape still closes like the close box.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  // Every other key, Escape included, goes to QDialog, whose reject closes and so deletes the box.
  QDialog::keyPressEvent(event);
}

}  // namespace v7
