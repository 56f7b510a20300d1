// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonBar.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QStackedWidget>
#include <QWheelEvent>

#include "ui/ribbon/RibbonAppButton.h"
#include "ui/ribbon/RibbonAppMenu.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonGroup.h"
#include "ui/ribbon/RibbonPalette.h"
#include "ui/ribbon/RibbonStepSlider.h"
#include "ui/ribbon/RibbonTab.h"

namespace v7 {

namespace {

// The bar is kTabRowHeight + kBodyHeight = 122 pixels high. The 22-pixel tabs sit at the bottom of
// the 26-pixel row, with their top at y = 4.
constexpr int kTabRowHeight = 26;
constexpr int kTabHeight = 22;
constexpr int kTabPadding = 14;
constexpr int kTabGap = 2;
constexpr int kBodyHeight = 96;
constexpr int kBodyMargin = 3;
constexpr int kGroupGap = 3;
constexpr int kAppButtonLeft = 6;
constexpr int kAppButtonTop = 2;
// The groups start to the right of the application button, which reaches into the body.
constexpr int kContentLeft = kAppButtonLeft + 45 + 8;
constexpr int kRightMargin = 6;
constexpr int kFontPixels = 12;
constexpr qreal kTabRadius = 3.0;

}  // namespace

RibbonBar::RibbonBar(QWidget* parent)
    : QWidget(parent),
      appButton_(new RibbonAppButton(this)),
      appMenu_(new RibbonAppMenu(this)),
      pages_(new QStackedWidget(this)) {
  // All ribbon text uses a 12-pixel font. The menu is given the same font explicitly.
  QFont ribbonFont = font();
  ribbonFont.setPixelSize(kFontPixels);
  setFont(ribbonFont);
  appMenu_->setFont(ribbonFont);
  // Mouse tracking lets the hover highlight follow the pointer without a button held.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The application button is placed by hand, not by a layout. It is raised above the pages so
  // that it overlaps the body.
  appButton_->move(kAppButtonLeft, kAppButtonTop);
  appButton_->raise();
  connect(appButton_, &RibbonAppButton::clicked, this, &RibbonBar::OpenAppMenu);
  connect(appMenu_, &RibbonAppMenu::RecentFileChosen, this, &RibbonBar::RecentFileChosen);
  auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F), this);
  // Alt+F works anywhere in the window, not only when the ribbon has focus.
  menuKey->setContext(Qt::WindowShortcut);
  connect(menuKey, &QShortcut::activated, this, &RibbonBar::OpenAppMenu);
  AddTabKeys();
}

// Ctrl+Tab and Ctrl+PgDn go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one,
// wrapping round at the ends.
void RibbonBar::AddTabKeys() {
  const struct {
    QKeyCombination key;
    int step;
  } keys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
              {Qt::CTRL | Qt::Key_PageDown, 1},
              {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
              {Qt::CTRL | Qt::Key_PageUp, -1}};
  for (const auto& entry : keys) {
    auto* shortcut = new QShortcut(QKeySequence(entry.key), this);
    shortcut->setContext(Qt::WindowShortcut);
    const int step = entry.step;
    // Each step is captured by value, one per shortcut.
    connect(shortcut, &QShortcut::activated, this, [this, step] { StepTab(step); });
  }
}

void RibbonBar::StepTab(int step) {
  const int count = tabTitles_.size();
  if (count == 0) return;
  // The step wraps around. With 3 tabs, active tab 0 and a step of -1, ((0 - 1) % 3 + 3) % 3 = 2.
  SetActiveTab(((activeTab_ + step) % count + count) % count);
}

QSize RibbonBar::sizeHint() const {
  // The preferred width is only the least width. The expanding size policy lets the window widen
  // it.
  return {minimumSizeHint().width(), kTabRowHeight + kBodyHeight};
}

QSize RibbonBar::minimumSizeHint() const {
  return {kContentLeft, kTabRowHeight + kBodyHeight};
}

int RibbonBar::AddTab(const QString& title) {
  // Each page's row ends in a stretch, so groups pack to the left. groups_ grows in step with
  // tabTitles_ and the pages, so all three share one index. The first tab added becomes active on
  // its own.
  auto* page = new QWidget(pages_);
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kGroupGap);
  row->addStretch();
  pages_->addWidget(page);
  tabTitles_.append(title);
  groups_.append(QList<RibbonGroup*>());
  AddTabStandIn(title);
  if (activeTab_ < 0) SetActiveTab(0);
  update();
  return tabTitles_.size() - 1;
}

// The tabs come right after the application button in the Tab order, before the groups.
void RibbonBar::AddTabStandIn(const QString& title) {
  // A RibbonTab widget is laid over each painted tab's rect. It carries focus, tooltip and
  // accessibility, while the bar itself paints the shape and title in PaintTab.
  auto* tab = new RibbonTab(tabs_.size(), this);
  tab->SetTitle(title);
  // The tab widgets are chained into the Tab order one after another, starting from the
  // application button.
  QWidget::setTabOrder(tabs_.isEmpty() ? static_cast<QWidget*>(appButton_) : tabs_.back(), tab);
  tabs_.append(tab);
  connect(tab, &RibbonTab::Chosen, this, &RibbonBar::SetActiveTab);
  connect(tab, &RibbonTab::Stepped, this, [this](int step) {
    StepTab(step);
    // After a keyboard step, focus follows to the newly active tab's widget.
    tabs_[activeTab_]->setFocus(Qt::TabFocusReason);
  });
  PlaceTabs();
  tab->show();
}

void RibbonBar::PlaceTabs() {
  for (RibbonTab* tab : std::as_const(tabs_)) tab->setGeometry(TabRect(tab->Index()));
}

void RibbonBar::SetTabToolTip(int tab, const QString& tip) {
  if (tab >= 0 && tab < tabs_.size()) tabs_[tab]->setToolTip(tip);
}

RibbonTab* RibbonBar::TabStandIn(int tab) const {
  return tabs_.value(tab, nullptr);
}

void RibbonBar::SetAppButtonTexts(const QString& name, const QString& tip) {
  appButton_->setAccessibleName(name);
  appButton_->setToolTip(tip);
}

RibbonGroup* RibbonBar::AddGroup(int tab, const QString& title) {
  // The tab must be a valid index. The new group goes in before the page's trailing stretch.
  QWidget* page = pages_->widget(tab);
  auto* row = static_cast<QHBoxLayout*>(page->layout());
  auto* created = new RibbonGroup(title, page);
  row->insertWidget(row->count() - 1, created);
  groups_[tab].append(created);
  return created;
}

RibbonButton* RibbonBar::AddButton(RibbonGroup* group, RibbonButton* button) {
  if (button->ElementKind() == RibbonButton::Kind::Large) {
    group->AddLarge(button);
  } else {
    group->AddSmall(button);
  }
  // Buttons are looked up by control id. Buttons(id) returns every element under an id, so one id
  // may be shown in several places.
  buttons_.insert(button->ControlId(), button);
  return button;
}

RibbonStepSlider* RibbonBar::AddSlider(RibbonGroup* group, RibbonStepSlider* slider) {
  group->AddSmall(slider);
  sliders_.insert(slider->ControlId(), slider);
  return slider;
}

RibbonButton* RibbonBar::AddTabRowButton(RibbonButton* button) {
  button->setParent(this);
  button->show();
  tabRowButtons_.append(button);
  buttons_.insert(button->ControlId(), button);
  PlaceTabRowButtons();
  return button;
}

QString RibbonBar::TabTitle(int tab) const {
  return tabTitles_.value(tab);
}

void RibbonBar::SetActiveTab(int tab) {
  // Out-of-range indices and the tab already active are ignored, so ActiveTabChanged fires only on
  // a real change.
  if (tab < 0 || tab >= tabTitles_.size() || tab == activeTab_) return;
  activeTab_ = tab;
  pages_->setCurrentIndex(tab);
  for (RibbonTab* each : std::as_const(tabs_)) each->SetChosen(each->Index() == tab);
  update();
  emit ActiveTabChanged(tab);
}

void RibbonBar::SetTabTitle(int tab, const QString& title) {
  if (tab < 0 || tab >= tabTitles_.size()) return;
  tabTitles_[tab] = title;
  tabs_[tab]->SetTitle(title);
  PlaceTabs();
  update();
}

RibbonGroup* RibbonBar::Group(int tab, int index) const {
  if (tab < 0 || tab >= groups_.size() || index < 0 || index >= groups_[tab].size()) return nullptr;
  return groups_[tab][index];
}

QRect RibbonBar::GroupScreenRect(int tab, int index) const {
  const RibbonGroup* found = Group(tab, index);
  // A hidden group, for example one on a page that is not showing, gives an empty rect, so no
  // screen area matches it.
  if (found == nullptr || !found->isVisible()) return {};
  return QRect(found->mapToGlobal(QPoint(0, 0)), found->size());
}

QList<RibbonButton*> RibbonBar::Buttons(int id) const {
  return buttons_.values(id);
}

RibbonButton* RibbonBar::Button(int id) const {
  return buttons_.value(id, nullptr);
}

RibbonStepSlider* RibbonBar::Slider(int id) const {
  return sliders_.value(id, nullptr);
}

QString RibbonBar::ElementText(int id) const {
  const RibbonButton* found = Button(id);
  return found != nullptr ? found->text() : QString();
}

void RibbonBar::SetElementText(int id, const QString& text) {
  for (RibbonButton* found : Buttons(id)) found->SetElementText(text);
}

bool RibbonBar::IsChecked(int id) const {
  const RibbonButton* found = Button(id);
  return found != nullptr && found->IsTicked();
}

int RibbonBar::SliderPosition(int id) const {
  const RibbonStepSlider* found = Slider(id);
  // A missing slider reads as position 0.
  return found != nullptr ? found->Position() : 0;
}

void RibbonBar::SetSliderPosition(int id, int position) {
  if (RibbonStepSlider* found = Slider(id)) found->SetPosition(position);
}

void RibbonBar::RecalcLayout() {
  // Element sizes are recomputed first, then the groups, tab-row buttons and tabs. Tab widths
  // depend on the title text, so the tab widgets must be re-placed as well.
  for (RibbonButton* element : std::as_const(buttons_)) element->Relayout();
  for (const QList<RibbonGroup*>& tabGroups : std::as_const(groups_)) {
    for (RibbonGroup* each : tabGroups) each->updateGeometry();
  }
  PlaceTabRowButtons();
  PlaceTabs();
  update();
}

void RibbonBar::OpenAppMenu() {
  // The signal goes out before sizing, so listeners can refresh the recent list. adjustSize then
  // fits the menu to the new entries, and the menu is shown just below the application button in
  // global coordinates.
  emit AppMenuAboutToShow();
  appMenu_->adjustSize();
  appMenu_->move(appButton_->mapToGlobal(QPoint(0, appButton_->height())));
  appMenu_->show();
}

QRect RibbonBar::BodyRect() const {
  return {0, kTabRowHeight, width(), height() - kTabRowHeight};
}

QRect RibbonBar::TabRect(int tab) const {
  // A tab's width is its title's text width plus 2 × 14 of padding, with 2-pixel gaps between
  // tabs. With titles 40 and 60 pixels wide, tab 0 is (59, 4, 68, 22) and tab 1 is (129, 4, 88,
  // 22). An unknown index gives a null rect.
  int x = kContentLeft;
  for (int index = 0; index < tabTitles_.size(); ++index) {
    const int width = fontMetrics().horizontalAdvance(tabTitles_[index]) + 2 * kTabPadding;
    if (index == tab) return {x, kTabRowHeight - kTabHeight, width, kTabHeight};
    x += width + kTabGap;
  }
  return {};
}

int RibbonBar::TabAt(const QPoint& point) const {
  for (int tab = 0; tab < tabTitles_.size(); ++tab) {
    if (TabRect(tab).contains(point)) return tab;
  }
  // No tab under the point gives -1.
  return -1;
}

void RibbonBar::PlaceTabRowButtons() {
  // The buttons are laid right to left from the right margin, in reverse order, so the last one
  // added ends up rightmost. Each is centred in the tab row and pushed 1 pixel down.
  int right = width() - kRightMargin;
  for (auto it = tabRowButtons_.rbegin(); it != tabRowButtons_.rend(); ++it) {
    RibbonButton* element = *it;
    const QSize size = element->sizeHint();
    right -= size.width();
    element->setGeometry(right, (kTabRowHeight - size.height()) / 2 + 1, size.width(),
                         size.height());
    right -= kTabGap;
  }
}

void RibbonBar::resizeEvent(QResizeEvent*) {
  const QRect body = BodyRect();
  // The pages fill the body inset by kBodyMargin, starting right of the application button.
  pages_->setGeometry(kContentLeft, body.top() + kBodyMargin, width() - kContentLeft - kBodyMargin,
                      body.height() - 2 * kBodyMargin);
  PlaceTabRowButtons();
  PlaceTabs();
}

void RibbonBar::PaintTab(QPainter& painter, int tab) const {
  // The half-pixel inset keeps the 1-pixel outline crisp. Only the active or hovered tab gets a
  // rounded-top shape.
  const QRectF box = QRectF(TabRect(tab)).adjusted(0.5, 0.5, -0.5, 0.5);
  const bool active = tab == activeTab_;
  const bool hovered = tab == hoveredTab_;
  if (active || hovered) {
    QPainterPath shape;
    shape.moveTo(box.bottomLeft());
    shape.lineTo(box.left(), box.top() + kTabRadius);
    shape.quadTo(box.topLeft(), QPointF(box.left() + kTabRadius, box.top()));
    shape.lineTo(box.right() - kTabRadius, box.top());
    shape.quadTo(box.topRight(), QPointF(box.right(), box.top() + kTabRadius));
    shape.lineTo(box.bottomRight());
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, active ? RibbonPalette::kActiveTabTop : RibbonPalette::kHoverTabTop);
    // The active tab fades into the body's top colour, so it reads as part of the body.
    fill.setColorAt(1, active ? RibbonPalette::kBodyTop : RibbonPalette::kHoverTabBottom);
    painter.fillPath(shape, fill);
    painter.setPen(active ? RibbonPalette::kBodyBorder : RibbonPalette::kGroupBorder);
    painter.drawPath(shape);
  }
  QFont tabFont = font();
  tabFont.setBold(active);
  painter.setFont(tabFont);
  painter.setPen(RibbonPalette::kTabText);
  painter.drawText(TabRect(tab), Qt::AlignCenter, tabTitles_[tab]);
  // The bar's font is restored after the bold title, so later drawing is not bold.
  painter.setFont(font());
}

void RibbonBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient row(0, 0, 0, kTabRowHeight);
  row.setColorAt(0, RibbonPalette::kTabRowTop);
  row.setColorAt(1, RibbonPalette::kTabRowBottom);
  painter.fillRect(QRect(0, 0, width(), kTabRowHeight), row);

  const QRect body = BodyRect();
  QLinearGradient bodyFill(0, body.top(), 0, body.bottom());
  bodyFill.setColorAt(0, RibbonPalette::kBodyTop);
  bodyFill.setColorAt(1, RibbonPalette::kBodyBottom);
  painter.fillRect(body, bodyFill);
  painter.setPen(RibbonPalette::kBodyBorder);
  painter.drawLine(QPointF(0, body.top() + 0.5), QPointF(width(), body.top() + 0.5));
  painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));

  for (int tab = 0; tab < tabTitles_.size(); ++tab) PaintTab(painter, tab);
  // The active tab opens into the body below it.
  const QRect active = TabRect(activeTab_);
  if (!active.isNull()) {
    painter.setPen(RibbonPalette::kBodyTop);
    painter.drawLine(QPointF(active.left() + 1, body.top() + 0.5),
                     QPointF(active.right(), body.top() + 0.5));
  }
}

void RibbonBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Only left clicks on a tab switch tabs. A press elsewhere on the bar does nothing.
  const int tab = TabAt(event->position().toPoint());
  if (tab >= 0) SetActiveTab(tab);
}

// A double click on a tab would minimise a stock ribbon; this one stays open.
void RibbonBar::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

void RibbonBar::mouseMoveEvent(QMouseEvent* event) {
  const int tab = TabAt(event->position().toPoint());
  if (tab == hoveredTab_) return;
  hoveredTab_ = tab;
  // Only the tab row and its border line are repainted, and only when the hovered tab changes.
  update(QRect(0, 0, width(), kTabRowHeight + 1));
}

void RibbonBar::leaveEvent(QEvent*) {
  // On leave the hover highlight clears and the tab row is repainted, unless no tab was hovered.
  if (hoveredTab_ < 0) return;
  hoveredTab_ = -1;
  update(QRect(0, 0, width(), kTabRowHeight + 1));
}

// No customisation menu on the ribbon.
void RibbonBar::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
}

// The wheel never switches tabs; the volume groups react to it through WheelTurned().
void RibbonBar::wheelEvent(QWheelEvent* event) {
  event->accept();
  const int delta = event->angleDelta().y();
  // Only the vertical delta is forwarded. A purely horizontal scroll emits nothing.
  if (delta != 0) emit WheelTurned(event->globalPosition().toPoint(), delta);
}

}  // namespace v7
