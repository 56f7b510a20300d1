// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainView.h"

#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>

#include "app/BannerTrayNotice.h"
#include "app/NoMachineHint.h"
#include "app/SystemTrayNotice.h"
#include "params/ParameterImage.h"
#include "protocol/ReportSink.h"
#include "ui/panels/ChannelPanel.h"
#include "ui/ribbon/MainFrameRibbon.h"

namespace v7 {

namespace {
// How often the view looks whether the machine has come or gone.
constexpr int kPresencePollMs = 200;
}  // namespace

// The notice timer fires once, to end a notice after its time. The presence timer is connected
// here but starts only when the channel panel exists. The hint starts hidden.
MainView::MainView(TrayNotice* injectedTray, QWidget* parent)
    : QWidget(parent), hint_(new NoMachineHint(this)) {
  noticeTimer_.setSingleShot(true);
  connect(&noticeTimer_, &QTimer::timeout, this, &MainView::RemoveTrayNotice);
  CreateTrayNotice(injectedTray);
  hint_->hide();
  connect(&presenceTimer_, &QTimer::timeout, this, &MainView::ShowMachineHintWhileDisconnected);
}

// A system tray balloon lives outside the window, so it is taken down here rather than left
// standing.
MainView::~MainView() {
  RemoveTrayNotice();
}

// An injected tray is not owned. The system tray notice is owned through ownTray_, and the banner
// is a child widget that Qt deletes with the view. Every kind removes its notice on a click.
void MainView::CreateTrayNotice(TrayNotice* injectedTray) {
  tray_ = injectedTray;
  if (!tray_) {
    if (SystemTrayNotice::Available()) {
      ownTray_ = std::make_unique<SystemTrayNotice>();
      tray_ = ownTray_.get();
    } else {
      tray_ = new BannerTrayNotice(this);
    }
  }
  tray_->SetClickHandler([this] { RemoveTrayNotice(); });
}

// --- channel panel ---

QWidget* MainView::ChannelPanel() const {
  return panel_;
}

// Asked of the link itself, not of the hint, which follows it on the next presence poll.
QWidget* MainView::ShownChannelPanel() const {
  return MachineConnected() ? panel_ : nullptr;
}

// False before CreateChannelPanel has stored a sink, as well as while the link is closed.
bool MainView::MachineConnected() const {
  return sink_ != nullptr && sink_->IsOpen();
}

int MainView::CurrentPage() const {
  // Without a panel, the page last asked for through ShowPanelPage is used, so the panel is later
  // created on that page.
  return panel_ ? panel_->Page() : currentPage_;
}

void MainView::CreateChannelPanel(ParameterImage& image, ReportSink& sink, Language language) {
  // A second call changes nothing: the panel, the sink and the poll stay as first set.
  if (panel_) return;
  panel_ = new v7::ChannelPanel(image, sink, language, currentPage_, this);
  panel_->setGeometry(panelRect_);
  panel_->show();
  // Lowered so the hint, a sibling created earlier, stacks above it.
  panel_->lower();
  // Stored before the first check below, which tests sink_, and before polling starts.
  sink_ = &sink;
  hint_->ApplyLanguage(language);
  hint_->setGeometry(rect());
  ShowMachineHintWhileDisconnected();
  // From here on, every 200 ms the hint is brought in line with the link's state.
  presenceTimer_.start(kPresencePollMs);
}

void MainView::ShowMachineHintWhileDisconnected() {
  // Without a sink there is nothing to wait for, so no hint shows.
  const bool shown = sink_ != nullptr && !MachineConnected();
  // Most polls find no change and return here.
  if (shown == MachineHintShown()) return;
  // Hidden, the panel's controls are out of the Tab order and out of screen readers' reach. It
  // shows before the hint goes, so a focus inside the hint can move into it.
  if (panel_ && !shown) panel_->show();
  hint_->setVisible(shown);
  if (panel_ && shown) panel_->hide();
  // Raised so it stays above the panel whatever else has been stacked since.
  if (shown) hint_->raise();
}

bool MainView::MachineHintShown() const {
  // isHidden reads the hint's own flag, so the answer holds even before the view itself is shown.
  return !hint_->isHidden();
}

void MainView::ShowPanelPage(int page, Language) {
  // A page below 0 becomes 0, and one past the end becomes kPageCount - 1.
  currentPage_ = std::clamp(page, 0, kPageCount - 1);
  if (panel_) panel_->SetPage(currentPage_);
}

void MainView::RefreshPanel(Language) {
  if (panel_) panel_->ReloadFromImage();
}

void MainView::ApplyPanelLanguage(const LanguageTable& table, Language language) {
  if (panel_) panel_->ApplyLanguage(table, language);
  // The hint is relabelled even while no panel exists, since it may show before one is made.
  hint_->ApplyLanguage(language);
}

void MainView::UpdatePanelLevels() {
  if (panel_) panel_->UpdateLevels();
}

void MainView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The panel never shrinks below 800 by 500. A 700 by 600 view gives an 800 by 600 panel that
  // reaches past the view, while the hint still covers only the view.
  panelRect_ = QRect(0, 0, std::max(event->size().width(), kMinPanelWidth),
                     std::max(event->size().height(), kMinPanelHeight));
  if (panel_) panel_->setGeometry(panelRect_);
  hint_->setGeometry(rect());
}

void MainView::wheelEvent(QWheelEvent* event) {
  // The ribbon gets the first chance at each wheel turn. One it handles ends here; any other goes
  // to QWidget's handling.
  if (wheelTarget_ && wheelTarget_->HandleViewWheel(event)) {
    event->accept();
    return;
  }
  QWidget::wheelEvent(event);
}

// --- tray notice ---

void MainView::ShowTrayNotice(const QString& title, const QString& text, int milliseconds) {
  tray_->Show(title, text, milliseconds);
  // Restarting the timer gives a new notice its full time, even if an older notice's timer was
  // running.
  noticeTimer_.start(milliseconds);
}

void MainView::RemoveTrayNotice() {
  // Stopped first, so a pending timeout does not fire after the notice is gone.
  noticeTimer_.stop();
  if (tray_ && tray_->IsShown()) tray_->Remove();
}

}  // namespace v7
