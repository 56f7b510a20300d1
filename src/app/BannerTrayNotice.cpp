// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BannerTrayNotice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace v7 {

namespace {

// Distance in pixels from the host's right and bottom edges.
constexpr int kMargin = 12;
constexpr int kIconPixels = 32;
constexpr int kWidth = 280;
constexpr int kTextSpacing = 4;

}  // namespace

// The banner starts hidden and watches its host's events so that it can keep to the corner when
// the host is resized.
BannerTrayNotice::BannerTrayNotice(QWidget* host) : QFrame(host) {
  setObjectName(QStringLiteral("trayBanner"));
  setStyleSheet(QStringLiteral(
      "#trayBanner { background: #fffff4; border: 1px solid #8aa6c8; border-radius: 6px; }"));
  setCursor(Qt::PointingHandCursor);

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconPixels));
  title_ = new QLabel(this);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  text_ = new QLabel(this);
  text_->setWordWrap(true);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(kTextSpacing);
  texts->addWidget(title_);
  texts->addWidget(text_);
  texts->addStretch();
  auto* row = new QHBoxLayout(this);
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addLayout(texts, 1);

  setFixedWidth(kWidth);
  hide();
  host->installEventFilter(this);
}

void BannerTrayNotice::Show(const QString& title, const QString& text, int /*milliseconds*/) {
  title_->setText(title);
  text_->setText(text);
  // The wrapped text decides the height for the fixed width.
  const QLayout* rows = layout();
  // With the width fixed at 280, the height comes from the wrapped text, or from the size hint
  // when the layout cannot tell it.
  resize(kWidth, rows->hasHeightForWidth() ? rows->heightForWidth(kWidth) : sizeHint().height());
  PlaceInCorner();
  show();
  raise();
}

void BannerTrayNotice::PlaceInCorner() {
  const QWidget* host = parentWidget();
  // For example, a host of 800 by 600 and a banner of 280 by 90 put the banner's top-left corner
  // at (508, 498).
  move(host->width() - width() - kMargin, host->height() - height() - kMargin);
}

bool BannerTrayNotice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) PlaceInCorner();
  return QFrame::eventFilter(watched, event);
}

// Releasing the mouse anywhere on the banner counts as clicking the notice.
void BannerTrayNotice::mouseReleaseEvent(QMouseEvent* /*event*/) {
  NotifyClicked();
}

}  // namespace v7
