// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonAppMenu.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonPalette.h"

namespace v7 {

namespace {

// Recent entries are kRecentWidth - kMargin wide, so each fits the fixed recent pane inside its
// left content margin.
constexpr int kRecentWidth = 300;
constexpr int kCommandWidth = 150;
constexpr int kEntryHeight = 42;
constexpr int kBandHeight = 8;
constexpr int kRecentHeight = 22;
constexpr int kMargin = 6;
// Recent entries are not commands of their own; they carry no identifier.
constexpr int kNoId = 0;

}  // namespace

RibbonAppMenu::RibbonAppMenu(QWidget* parent)
    : QFrame(parent, Qt::Popup),
      commands_(new QVBoxLayout),
      recent_(new QVBoxLayout),
      bottom_(new QVBoxLayout),
      recentTitle_(new QLabel(this)) {
  // The top margin adds kBandHeight for the band paintEvent leaves above the white content area.
  // Qt::Popup makes the frame a separate popup window.
  auto* outer = new QVBoxLayout(this);
  // Never narrower than its entries, whatever the screen.
  outer->setSizeConstraint(QLayout::SetMinimumSize);
  outer->setContentsMargins(kMargin, kBandHeight + kMargin, kMargin, kMargin);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(kMargin);
  // The spacer added next must stay the last item in the commands column. AddCommand inserts
  // before it, so the commands keep their order above it.
  commands_->setSpacing(2);
  // Holds the column at its least width; the entries fill it and widen it for a long text.
  commands_->addSpacerItem(
      new QSpacerItem(kCommandWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
  auto* recentPane = new QWidget(this);
  recentPane->setFixedWidth(kRecentWidth);
  recentPane->setLayout(recent_);
  recent_->setContentsMargins(kMargin, 2, 0, 0);
  recent_->setSpacing(0);
  QFont titleFont = recentTitle_->font();
  titleFont.setBold(true);
  recentTitle_->setFont(titleFont);
  recentTitle_->setStyleSheet(
      QStringLiteral("color: %1; padding: 2px 0 4px 2px;").arg(RibbonPalette::kMenuTitle.name()));
  recent_->addWidget(recentTitle_);
  // The stretch stays last and the title stays first. SetRecentFiles inserts every entry between
  // the two.
  recent_->addStretch();
  columns->addLayout(commands_);
  columns->addWidget(recentPane);
  outer->addLayout(columns, 1);
  outer->addLayout(bottom_);
}

// The menu closes before the command runs, so a dialog the command opens is not behind it. Each
// entry shows its shortcut, where the user learns it, and widens with its text (Undo names its
// step).
RibbonButton* RibbonAppMenu::MakeEntry(int controlId, QAction* action, const QPixmap& picture) {
  auto* entry = new RibbonButton(controlId, RibbonButton::Kind::Small, action, this);
  entry->SetPicture(picture);
  entry->SetShowsShortcut(true);
  entry->SetWidthFollowsText(true);
  entry->setFixedHeight(kEntryHeight);
  connect(entry, &RibbonButton::AboutToTrigger, this, &QWidget::hide);
  return entry;
}

void RibbonAppMenu::AddCommand(int controlId, QAction* action, const QPixmap& picture) {
  auto* entry = MakeEntry(controlId, action, picture);
  entry->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  // The entry goes in at count() - 1, which keeps the width spacer at the bottom.
  commands_->insertWidget(commands_->count() - 1, entry);
  commandButtons_.append(entry);
}

void RibbonAppMenu::SetExitCommand(int controlId, QAction* action, const QPixmap& picture) {
  auto* entry = MakeEntry(controlId, action, picture);
  // The exit entry drops the kEntryHeight that MakeEntry gave it and takes its own hint's height.
  // It sits right-aligned in the bottom row.
  entry->setFixedHeight(entry->sizeHint().height());
  bottom_->addWidget(entry, 0, Qt::AlignRight);
  exitButton_ = entry;
}

void RibbonAppMenu::SetRecentTitle(const QString& title) {
  recentTitle_->setText(title);
}

QString RibbonAppMenu::RecentTitle() const {
  return recentTitle_->text();
}

QList<RibbonButton*> RibbonAppMenu::RecentButtons() const {
  return recentButtons_;
}

void RibbonAppMenu::SetRecentFiles(const QStringList& paths) {
  // Each call rebuilds the list. The old entries are deleted, which also takes them out of the
  // layout, and numbering restarts at 1. An empty list leaves only the title. For example,
  // "/x/R&D.txt" at index 0 gets the label "&1 R&&D.txt" and the accessible name "1 R&D.txt".
  qDeleteAll(recentButtons_);
  recentButtons_.clear();
  recentFiles_ = paths;
  for (int index = 0; index < paths.size(); ++index) {
    const QString path = paths[index];
    // The number is the entry's mnemonic; an '&' in the file name is shown as it is.
    const QString name = QFileInfo(path).fileName().replace(u'&', QStringLiteral("&&"));
    const QString label = QStringLiteral("&%1 %2").arg(index + 1).arg(name);
    auto* entry = new RibbonButton(kNoId, RibbonButton::Kind::Label, label, this);
    entry->setToolTip(path);
    entry->setAccessibleName(
        QStringLiteral("%1 %2").arg(index + 1).arg(QFileInfo(path).fileName()));
    entry->setFocusPolicy(Qt::TabFocus);
    entry->setFixedSize(kRecentWidth - kMargin, kRecentHeight);
    // The path is captured by value, so each entry reports its own file. The menu hides before the
    // signal, so anything opened in response is not covered by it.
    connect(entry, &RibbonButton::clicked, this, [this, path] {
      hide();
      emit RecentFileChosen(path);
    });
    recent_->insertWidget(recent_->count() - 1, entry);
    recentButtons_.append(entry);
  }
}

QList<RibbonButton*> RibbonAppMenu::Entries() const {
  // The order is commands, then recent files, then exit. Focus movement and mnemonic search both
  // follow this order.
  QList<RibbonButton*> entries = commandButtons_ + recentButtons_;
  if (exitButton_ != nullptr) entries.append(exitButton_);
  return entries;
}

void RibbonAppMenu::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  // Focus goes to the first enabled entry. If none is enabled, the focus is left where it was.
  for (RibbonButton* entry : Entries()) {
    if (entry->isEnabled()) {
      entry->setFocus(Qt::PopupFocusReason);
      return;
    }
  }
}

void RibbonAppMenu::MoveFocus(int step) {
  QList<RibbonButton*> entries = Entries();
  // Disabled entries are skipped.
  entries.removeIf([](const RibbonButton* entry) { return !entry->isEnabled(); });
  if (entries.isEmpty()) return;
  const int current = entries.indexOf(focusWidget());
  const int count = entries.size();
  // The step wraps around. With 4 entries and focus on 0, a step of -1 gives ((0 - 1) % 4 + 4) % 4
  // = 3, the last entry. If focus is on none of the entries, Down goes to the first and Up to the
  // last.
  const int next =
      current < 0 ? (step > 0 ? 0 : count - 1) : ((current + step) % count + count) % count;
  entries[next]->setFocus(Qt::TabFocusReason);
}

// The entry whose text marks `key` with '&' ("&O", "E&x", "&3 name").
RibbonButton* RibbonAppMenu::EntryWithMnemonic(const QString& key) const {
  // Keys that produce no text, such as function keys, match nothing.
  if (key.isEmpty()) return nullptr;
  const QString marked = u'&' + key;
  for (RibbonButton* entry : Entries()) {
    // The match is a case-insensitive substring test. The first enabled entry in Entries() order
    // wins.
    if (entry->isEnabled() && entry->text().contains(marked, Qt::CaseInsensitive)) return entry;
  }
  return nullptr;
}

void RibbonAppMenu::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      MoveFocus(-1);
      return;
    case Qt::Key_Down:
    case Qt::Key_Right:
      MoveFocus(1);
      return;
    default:
      break;
  }
  // The key's text is used, so a digit picks a recent file by its number and a letter picks a
  // command.
  if (RibbonButton* entry = EntryWithMnemonic(event->text())) {
    entry->click();
    return;
  }
  // Unhandled keys go to the base class, which closes a popup on Escape.
  QFrame::keyPressEvent(event);
}

void RibbonAppMenu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient frame(0, 0, 0, height());
  frame.setColorAt(0, RibbonPalette::kTabRowTop);
  frame.setColorAt(1, RibbonPalette::kBodyBottom);
  painter.fillRect(rect(), frame);
  // The white content area runs from the top band down to half a margin above the bottom row. This
  // depends on the layouts having been given their geometry before the paint.
  const int bottomBand = bottom_->geometry().top() - kMargin / 2;
  const QRect content(kMargin / 2, kBandHeight, width() - kMargin, bottomBand - kBandHeight);
  painter.fillRect(content, RibbonPalette::kMenuBack);
  // The side strip is as wide as the commands column plus half a margin, so it sits behind the
  // command entries.
  const QRect side(content.left(), content.top(), commands_->geometry().width() + kMargin / 2,
                   content.height());
  painter.fillRect(side, RibbonPalette::kMenuSide);
  painter.setPen(RibbonPalette::kMenuBorder);
  painter.drawRect(content.adjusted(0, 0, -1, -1));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // The rule under the recent title starts just right of the side strip and ends at the right
  // margin, level with the title's bottom edge.
  const int titleLine = recentTitle_->mapTo(this, recentTitle_->rect().bottomLeft()).y();
  painter.drawLine(side.right() + kMargin + 2, titleLine, width() - kMargin, titleLine);
}

}  // namespace v7
