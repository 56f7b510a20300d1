// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditingSession.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QStyle>
#include <algorithm>

#include "app/Application.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "app/PromptingFileErrors.h"
#include "controllers/CommandActions.h"
#include "controllers/ConnectionController.h"
#include "controllers/EditActions.h"
#include "controllers/EditHistory.h"
#include "controllers/EditText.h"
#include "controllers/MachineConnection.h"
#include "controllers/ModeFileFilter.h"
#include "controllers/Prompts.h"
#include "controllers/RecentFileList.h"
#include "files/ModeFile.h"
#include "params/ParameterImage.h"
#include "ui/dialogs/AutoSubDialog.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/RibbonAppMenu.h"
#include "ui/ribbon/RibbonBar.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonGroup.h"
#include "ui/ribbon/RibbonIds.h"
#include "ui/ribbon/RibbonStatusBar.h"
#include "ui/ribbon/StatusBarPane.h"

namespace v7 {

namespace {

namespace Texts = EditText;
using Command = EditActions::Command;

constexpr TextPair kGroupTitle{"编辑", "Edit"};
constexpr int kSlotPaneSpaces = 24;
constexpr int kIconSize = 16;
// Elements: the status pane, the application menu entries, then the ribbon buttons per tab.
constexpr int kSlotPaneId = EditingSession::kFirstControlId;
constexpr int kMenuFirstId = kSlotPaneId + 1;
constexpr int kRibbonFirstId = kMenuFirstId + EditActions::kCommandCount;
constexpr int kGroupIndex = RibbonId::kGroupCount;
// The ribbon group: undo, redo and the switch, then the two slots; recalling one slot alone and
// saving a slot are in the application menu.
constexpr Command kRibbonCommands[] = {Command::Undo, Command::Redo, Command::Toggle,
                                       Command::KeepA, Command::KeepB};
// Shown by their pictures alone on the ribbon: the step's name in the text would change the
// group's width with every edit and push it past the window's edge.
constexpr Command kPictureOnly[] = {Command::Undo, Command::Redo};

QPixmap StandardPicture(QStyle::StandardPixmap picture) {
  return QApplication::style()->standardIcon(picture).pixmap(kIconSize, kIconSize);
}

QPixmap PictureOf(Command command) {
  switch (command) {
    case Command::Undo:
      return StandardPicture(QStyle::SP_ArrowBack);
    case Command::Redo:
      return StandardPicture(QStyle::SP_ArrowForward);
    case Command::Toggle:
      return StandardPicture(QStyle::SP_BrowserReload);
    case Command::SaveA:
    case Command::SaveB:
      return StandardPicture(QStyle::SP_DialogSaveButton);
    default:
      return QPixmap();
  }
}

// An action without text that stands for `source`: its tooltip and spoken name are the source's
// name with its shortcut, and it is enabled and triggered with it.
QAction* PictureOnlyStandIn(QAction* source, QObject* parent) {
  auto* standIn = new QAction(parent);
  const auto follow = [standIn, source] {
    const QString name = source->property(CommandActions::kAccessibleNameProperty).toString();
    const QString key = source->shortcut().toString(QKeySequence::NativeText);
    standIn->setProperty(CommandActions::kAccessibleNameProperty, name);
    standIn->setToolTip(QStringLiteral("%1 (%2)").arg(name, key));
    standIn->setEnabled(source->isEnabled());
  };
  QObject::connect(source, &QAction::changed, standIn, follow);
  QObject::connect(standIn, &QAction::triggered, source, &QAction::trigger);
  follow();
  return standIn;
}

}  // namespace

EditingSession::EditingSession(Application& app)
    : app_(app),
      history_(std::make_unique<EditHistory>(app.Image(), app.Link())),
      slots_(std::make_unique<AbSlots>(*history_)) {
  MachineConnection& machine = app.Connection();
  connect(&machine, &MachineConnection::SyncFinished, history_.get(), &EditHistory::Clear);
  connect(&app.ConnectionHandling(), &ConnectionController::Connected, history_.get(),
          &EditHistory::Clear);
  connect(history_.get(), &EditHistory::Restored, this, &EditingSession::ShowRestoredImage);
}

EditingSession::~EditingSession() = default;

ReportSink& EditingSession::PanelSink() const {
  return history_->WatchingSink();
}

void EditingSession::Attach(MainRibbon& ribbon) {
  ribbon_ = &ribbon;
  actions_ = std::make_unique<EditActions>(*history_, *slots_, app_.InterfaceLanguage(),
                                           [this](AbSlots::Slot slot) { SaveSlot(slot); });
  // The ribbon's own commands (volumes, mutes, feedback, the status bar's EQ commands) edit too.
  connect(&ribbon.Commands(), &CommandController::CommandDone, history_.get(),
          &EditHistory::NoteEdit);
  RibbonBar* bar = ribbon.Bar();
  bar->addActions(actions_->Actions());
  for (int index = 0; index < EditActions::kCommandCount; ++index) {
    const auto command = static_cast<Command>(index);
    bar->AppMenu()->AddCommand(kMenuFirstId + index, actions_->Action(command), PictureOf(command));
  }
  for (int tab = 0; tab < RibbonId::kTabCount; ++tab) AddRibbonGroup(ribbon, tab);
  slotPane_ = new StatusBarPane(kSlotPaneId, kSlotPaneSpaces, Qt::AlignHCenter);
  ribbon.StatusBar()->addWidget(slotPane_);
  connect(actions_.get(), &EditActions::SlotTextChanged, slotPane_, [this](const QString& text) {
    slotPane_->SetText(text);
    slotPane_->setAccessibleName(Texts::kSlotPaneName.In(app_.InterfaceLanguage()));
    slotPane_->setAccessibleDescription(text);
  });
  ApplyLanguage(app_.InterfaceLanguage());
}

void EditingSession::AddRibbonGroup(MainRibbon& ribbon, int tab) {
  RibbonBar* bar = ribbon.Bar();
  RibbonGroup* group = bar->AddGroup(tab, kGroupTitle.In(app_.InterfaceLanguage()));
  int id = kRibbonFirstId + tab * static_cast<int>(std::size(kRibbonCommands));
  for (Command command : kRibbonCommands) {
    QAction* action = actions_->Action(command);
    if (std::find(std::begin(kPictureOnly), std::end(kPictureOnly), command) !=
        std::end(kPictureOnly))
      action = PictureOnlyStandIn(action, this);
    auto* button = new RibbonButton(id++, RibbonButton::Kind::Small, action);
    button->SetPicture(PictureOf(command));
    button->SetWidthFollowsText(true);
    bar->AddButton(group, button);
  }
}

void EditingSession::ApplyLanguage(Language language) {
  if (!actions_) return;
  actions_->ApplyLanguage(language);
  slotPane_->SetText(actions_->SlotText());
  slotPane_->setToolTip(Texts::kSlotPaneName.In(language));
  slotPane_->setAccessibleName(Texts::kSlotPaneName.In(language));
  RibbonBar* bar = ribbon_->Bar();
  for (int tab = 0; tab < RibbonId::kTabCount; ++tab)
    bar->Group(tab, kGroupIndex)->SetTitle(kGroupTitle.In(language));
  bar->RecalcLayout();
}

// The same windows a synchronisation refreshes, except the machine settings, which hold nothing
// the history restores.
void EditingSession::ShowRestoredImage() {
  if (MainFrameRibbon* ribbon = app_.Window() ? app_.Window()->Ribbon() : nullptr)
    ribbon->RefreshRibbonVolumes();
  if (MainView* view = app_.View()) view->RefreshPanel(app_.InterfaceLanguage());
  if (AutoSubDialog* dialog = app_.MicSubDialog()) dialog->LoadAutoSubSliders();
  if (ribbon_) ribbon_->UpdateCommandUI();
}

// The slot's setup with the rest of the image (machine settings, remote keys, version) as the
// program holds it now.
void EditingSession::SaveSlot(AbSlots::Slot slot) {
  const std::optional<EditableFields>& fields = slots_->Fields(slot);
  if (!fields) return;
  const QString letter = slot == AbSlots::Slot::A ? QStringLiteral("A") : QStringLiteral("B");
  const QString path = app_.Prompt().AskSaveFileName(
      app_.Window(), QString::fromLatin1(kModeFileFilter), QString::fromLatin1(kModeFileSuffix),
      QString::fromLatin1(kModeFileProposedName) + letter);
  if (path.isEmpty()) return;
  const ParameterImage& current = app_.Image();
  ParameterImage copy;
  copy.deviceSettings = current.deviceSettings;
  copy.editSettings = current.editSettings;
  copy.remoteKeys = current.remoteKeys;
  copy.autoSub = current.autoSub;
  copy.fileVersion = current.fileVersion;
  copy.currentMode = current.currentMode;
  StoreEditable(copy, *fields);
  PromptingFileErrors errors(app_.Prompt(), app_.Window(), app_.InterfaceLanguage());
  if (!WriteModeFile(copy, path.toStdString(), errors)) return;
  app_.RecentFiles().Add(path);
  app_.ShowInfo(Texts::kSlotSaved.In(app_.InterfaceLanguage()).arg(QFileInfo(path).fileName()),
                Texts::kSlotSavedMs);
}

}  // namespace v7
