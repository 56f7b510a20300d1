// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NoMachineHint.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/TextPair.h"

namespace v7 {

namespace {

// Each pair holds a Chinese and an English text, chosen for display through In(language).
constexpr TextPair kTitle{"未连接机器", "No machine connected"};
constexpr TextPair kConnect{
    "请用 USB 线把 V7 连接到这台电脑。\n"
    "如果已经连接却仍未找到，请安装 udev 规则：",
    "Connect the V7 to this computer with a USB cable.\n"
    "If it is connected and still not found, install the udev rule:"};
// The command is kept in two halves. The label shows them on two lines, while Command() joins them
// with a space into the single line that is copied and read out.
constexpr char kCommandStart[] = "v7ctl --print-udev-rules |";
constexpr char kCommandEnd[] = "sudo tee /etc/udev/rules.d/60-v7-control.rules";
// Shown broken after the pipe, where the shell reads on, so it never wraps inside the file name.
constexpr char kCommandBreak[] = "\n  ";
constexpr TextPair kCopy{"复制", "Copy"};
constexpr TextPair kCopyName{"复制命令", "Copy the command"};
constexpr TextPair kCopyTip{"把这条命令复制到剪贴板", "Copy this command to the clipboard"};
constexpr TextPair kReplug{"然后拔下机器再重新插上。这个提示在机器连接后消失。",
                           "then unplug the machine and plug it in again. This hint goes away "
                           "when the machine connects."};

// The card is 560 pixels wide with 22-pixel margins, leaving 516 pixels for the wrapped text. The
// radius shapes the outline that paintEvent draws.
constexpr int kCardWidth = 560;
constexpr int kCardMargin = 22;
constexpr int kCardRadius = 8;
constexpr int kTitlePixels = 18;
// Opaque: the tuning area's values mean nothing until a machine has been read.
const QColor kVeil{236, 241, 248};
const QColor kCardFill{255, 255, 255};
const QColor kCardBorder{0x8D, 0xB2, 0xE3};
const QColor kTitleColour{0x15, 0x42, 0x8B};
const QColor kCommandFill{0xEE, 0xF3, 0xFA};

// Word wrap is switched on so long texts fit the fixed card width.
QLabel* AddLabel(QVBoxLayout* column, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  column->addWidget(label);
  return label;
}

}  // namespace

NoMachineHint::NoMachineHint(QWidget* parent)
    : QWidget(parent), card_(new QWidget(this)), copy_(new QPushButton(card_)) {
  card_->setObjectName(QStringLiteral("noMachineCard"));
  card_->setFixedWidth(kCardWidth);
  auto* column = new QVBoxLayout(card_);
  column->setContentsMargins(kCardMargin, kCardMargin, kCardMargin, kCardMargin);
  column->setSpacing(10);
  title_ = AddLabel(column, card_);
  QFont titleFont = title_->font();
  titleFont.setPixelSize(kTitlePixels);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  title_->setStyleSheet(QStringLiteral("color: %1;").arg(kTitleColour.name()));
  text_ = AddLabel(column, card_);
  command_ = new QLabel(QString::fromLatin1(kCommandStart) + QString::fromLatin1(kCommandBreak) +
                            QString::fromLatin1(kCommandEnd),
                        card_);
  command_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Selectable by mouse, so the command can be copied by hand too.
  command_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  command_->setStyleSheet(
      QStringLiteral("background: %1; padding: 6px; border-radius: 4px;").arg(kCommandFill.name()));
  auto* commandRow = new QHBoxLayout;
  commandRow->addWidget(command_, 1);
  commandRow->addWidget(copy_, 0, Qt::AlignVCenter);
  column->addLayout(commandRow);
  connect(copy_, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(Command()); });
  after_ = AddLabel(column, card_);

  // Stretch 1 above and 2 below put the card a third of the way down the free height: with 300
  // free pixels, 100 go above and 200 below.
  auto* centre = new QVBoxLayout(this);
  centre->addStretch();
  centre->addWidget(card_, 0, Qt::AlignHCenter);
  centre->addStretch(2);
}

void NoMachineHint::ApplyLanguage(Language language) {
  // Every text is set here, so the labels stay empty until the first call.
  title_->setText(kTitle.In(language));
  text_->setText(kConnect.In(language));
  after_->setText(kReplug.In(language));
  copy_->setText(kCopy.In(language));
  copy_->setAccessibleName(kCopyName.In(language));
  copy_->setToolTip(kCopyTip.In(language));
  setAccessibleName(kTitle.In(language));
  // Screen readers get the instructions, the command and the closing note as one description,
  // since the labels themselves are not announced in order.
  setAccessibleDescription(Text() + u' ' + Command() + u' ' + after_->text());
  for (QLabel* label : {title_, text_, after_}) label->setToolTip(kTitle.In(language));
  command_->setToolTip(Command());
  // Word-wrapped lines need the height their width gives them.
  card_->setFixedHeight(card_->layout()->heightForWidth(kCardWidth));
}

QString NoMachineHint::Title() const {
  // The label's current text, empty before ApplyLanguage.
  return title_->text();
}

QString NoMachineHint::Text() const {
  return text_->text();
}

QString NoMachineHint::Command() const {
  // The same in every language; only the surrounding texts change.
  return QString::fromLatin1(kCommandStart) + u' ' + QString::fromLatin1(kCommandEnd);
}

// A veil over the tuning area and a card in the middle of it.
void NoMachineHint::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), kVeil);
  // Inset by half a pixel so the one-pixel antialiased border falls on whole pixels inside the
  // card's edge.
  const QRectF card = QRectF(card_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(kCardBorder);
  painter.setBrush(kCardFill);
  painter.drawRoundedRect(card, kCardRadius, kCardRadius);
}

}  // namespace v7
