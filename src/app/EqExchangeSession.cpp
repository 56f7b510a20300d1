// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EqExchangeSession.h"

#include <QAction>
#include <QApplication>
#include <QStyle>

#include "app/Application.h"
#include "app/EditingSession.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "controllers/EqExchange.h"
#include "controllers/SettingsStore.h"
#include "ui/dialogs/EqTextReportBox.h"
#include "ui/panels/BandTable.h"
#include "ui/panels/ChannelPanel.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/RibbonAppMenu.h"
#include "ui/ribbon/RibbonBar.h"

namespace v7 {

namespace {

using Command = EqExchange::Command;

// Edge length in pixels of the application menu's icons; the standard icons are scaled to 16 by
// 16.
constexpr int kIconSize = 16;

// Only Import and Export get a picture, the style's open and save dialog icons. SP_CustomBase
// stands for "none chosen", so every other command gets a null pixmap.
QPixmap PictureOf(Command command) {
  QStyle::StandardPixmap picture = QStyle::SP_CustomBase;
  if (command == Command::Import) picture = QStyle::SP_DialogOpenButton;
  if (command == Command::Export) picture = QStyle::SP_DialogSaveButton;
  if (picture == QStyle::SP_CustomBase) return QPixmap();
  return QApplication::style()->standardIcon(picture).pixmap(kIconSize, kIconSize);
}

}  // namespace

// The exchange gets the image, the edit history, the prompts, the interface language and a
// callback that tells it which page to work on.
EqExchangeSession::EqExchangeSession(Application& app)
    : app_(app),
      exchange_(std::make_unique<EqExchange>(
          app.Image(), app.Editing().History(), app.Prompt(),
          // Nothing to exchange while the no-machine hint stands in for the panel.
          [this] {
            // Panel() is null when there is no view, so the && stops before app_.View() is
            // dereferenced in the second test.
            const ChannelPanel* panel = Panel();
            return panel != nullptr && app_.View()->ShownChannelPanel() != nullptr ? panel->Page()
                                                                                   : -1;
          },
          app.InterfaceLanguage())) {
  // Reports the exchange produces, after an accepted text, reach the user through ShowReport.
  connect(exchange_.get(), &EqExchange::ReportReady, this, &EqExchangeSession::ShowReport);
}

// The QPointer is already null if the box closed and deleted itself, and deleting null does
// nothing.
EqExchangeSession::~EqExchangeSession() {
  delete reportBox_.data();
}

EqTextReportBox* EqExchangeSession::ReportBox() const {
  return reportBox_;
}

ChannelPanel* EqExchangeSession::Panel() const {
  return app_.View() != nullptr ? qobject_cast<ChannelPanel*>(app_.View()->ChannelPanel())
                                : nullptr;
}

// Prompts are parented to the view. Entry ids run from kFirstControlId upward: command index 0
// gets 33101, index 1 gets 33102. The panel is wired only if the view already holds one when
// Attach runs.
void EqExchangeSession::Attach(MainRibbon& ribbon) {
  exchange_->SetPromptOwner(app_.View());
  RibbonAppMenu* menu = ribbon.Bar()->AppMenu();
  for (int index = 0; index < EqExchange::kCommandCount; ++index) {
    const auto command = static_cast<Command>(index);
    menu->AddCommand(kFirstControlId + index, exchange_->Action(command), PictureOf(command));
  }
  if (ChannelPanel* panel = Panel()) AttachPanel(*panel);
}

// The band table offers the commands on a right click and the context-menu key.
void EqExchangeSession::AttachPanel(ChannelPanel& panel) {
  BandTable* table = panel.Table();
  // With ActionsContextMenu the table's own actions form its context menu, so adding the exchange
  // actions is all a right click needs.
  table->setContextMenuPolicy(Qt::ActionsContextMenu);
  table->addActions(exchange_->Actions());
  // The checkbox starts from the saved setting, and each toggle is written back at once, so the
  // choice survives a restart.
  panel.SetDeviceCurveShown(app_.Settings().DeviceCurveShown());
  connect(&panel, &ChannelPanel::DeviceCurveToggled, this,
          [this](bool shown) { app_.Settings().SetDeviceCurveShown(shown); });
}

void EqExchangeSession::ApplyLanguage(Language language) {
  exchange_->ApplyLanguage(language);
}

// One box at a time: a new report replaces the one still open.
void EqExchangeSession::ShowReport(const QString& caption, const QString& heading,
                                   const QString& notes) {
  // The previous box goes first, so only one report is open at a time.
  delete reportBox_.data();
  reportBox_ =
      new EqTextReportBox(caption, heading, notes, app_.InterfaceLanguage(), app_.Window());
  // Closing the box deletes it, which clears reportBox_ and keeps ReportBox() from returning a
  // dead pointer.
  reportBox_->setAttribute(Qt::WA_DeleteOnClose);
  reportBox_->open();
}

}  // namespace v7
