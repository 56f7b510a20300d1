// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/AppSeams.h"
#include "app/EditingSession.h"
#include "app/EqExchangeSession.h"
#include "app/MainView.h"
#include "app/MainWindow.h"
#include "app/MessageBoxPrompts.h"
#include "app/PendingFileOpen.h"
#include "app/PromptingFileErrors.h"
#include "app/SingleInstance.h"
#include "controllers/ConnectionController.h"
#include "controllers/EditHistory.h"
#include "controllers/EqCommandTarget.h"
#include "controllers/MachineConnection.h"
#include "controllers/ModeController.h"
#include "controllers/ModeFileFilter.h"
#include "controllers/RecentFileList.h"
#include "controllers/SettingsStore.h"
#include "files/ModeFile.h"
#include "files/RemoteFile.h"
#include "i18n/LanguageTables.h"
#include "i18n/TextPair.h"
#include "link/LinkMessageText.h"
#include "params/ParameterImage.h"
#include "protocol/Trace.h"
#include "sync/ModeCommands.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/AutoSubDialog.h"
#include "ui/dialogs/InfoBox.h"
#include "ui/dialogs/MachineSettingsDialog.h"
#include "ui/dialogs/RemoteDialog.h"
#include "ui/dialogs/SyncDialog.h"
#include "ui/ribbon/MainFrameRibbon.h"
#include "ui/ribbon/MainRibbon.h"

namespace v7 {

namespace {

// Each TextPair holds a Chinese and an English text, and In(language) picks the one for the given
// language; the boxes below pass either the stored setting or the current interface language.
constexpr TextPair kSemaphoreFailed{"创建信标对象失败，程序退出！",
                                    "The single-instance lock could not be created; the program "
                                    "quits!"};
constexpr TextPair kNoMainWindow{"已有一个实例在运行，但找不到它的主窗口！",
                                 "A copy is already running, but its main window cannot be "
                                 "found!"};
constexpr TextPair kSaveCaption{"保存?", "Save?"};
constexpr TextPair kSaveOnClose{
    "参数已改动，请问是否需要保存?\r\n提示：保存成电脑文件并同时保存至机器的当前模式",
    "Parameters changed. Do you want to save them?\r\nNote: they are saved as a file on the "
    "computer and into the machine's current mode"};
// Office 2007, blue: the only look there is. The setting is written back at every start.
constexpr int kApplicationLook = 215;

}  // namespace

// The seams are copied into owned storage. When no prompts double is given, a MessageBoxPrompts is
// made so that Prompt() always has an object to return.
Application::Application(const AppSeams& seams, QObject* parent)
    : QObject(parent), seams_(std::make_unique<AppSeams>(seams)) {
  if (!seams_->prompts) ownPrompts_ = std::make_unique<MessageBoxPrompts>();
}

// The connection handling and the main window are dropped first, so neither exists any more when
// an open USB device is closed.
Application::~Application() {
  connection_.reset();
  mainWindow_.reset();
  if (machine_ && machine_->IsOpen()) machine_->CloseUsbDevice();
}

// False stops the program before anything after the failing step is built. The file goes to the
// claim so that a copy already running can be handed it.
bool Application::Start(const QString& fileToOpen) {
  // Settings first: the boxes of a failed claim speak the stored language.
  settings_ = std::make_unique<SettingsStore>(seams_->settingsPath);
  // When another copy holds the lock, the file has gone to it and this copy stops here, before the
  // machine connection or a window exists.
  if (!ClaimSingleInstance(fileToOpen)) return false;
  recentFiles_ = std::make_unique<RecentFileList>(*settings_);
  ConnectToMachine();
  if (!CreateMainWindow()) return false;
  // Requests from later copies are wired only now, once the window that BringForward raises and
  // the pending-open logic both exist.
  connect(singleInstance_.get(), &SingleInstance::ActivationRequested, this,
          &Application::BringForward);
  connect(singleInstance_.get(), &SingleInstance::FileOpenRequested, this,
          &Application::OpenModeFileWhenRead);
  // The file is queued rather than opened: PendingFileOpen opens it once the link is open, the
  // first sync is done and no sync dialog runs.
  if (!fileToOpen.isEmpty()) OpenModeFileWhenRead(fileToOpen);
  mainWindow_->show();
  // A filter on the whole application lets eventFilter see the main window's Close and an F7
  // release in any widget.
  qApp->installEventFilter(this);
  // Hot-plug watching starts last, so a machine found at once meets the shown window and every
  // connection in place.
  machine_->StartHotplug();
  return true;
}

// First carries on. OtherActivated ends quietly. OtherNotFound and Failed end with a box. Both
// "other" results set anotherCopyRuns_, which AnotherCopyRuns() reports after the failed Start.
bool Application::ClaimSingleInstance(const QString& fileToOpen) {
  singleInstance_ = std::make_unique<SingleInstance>(seams_->instanceName);
  const QString caption = QString::fromLatin1(MainWindow::kWindowTitle);
  switch (singleInstance_->Claim(fileToOpen)) {
    case SingleInstance::Result::First:
      return true;
    case SingleInstance::Result::OtherActivated:
      anotherCopyRuns_ = true;
      return false;
    case SingleInstance::Result::OtherNotFound:
      anotherCopyRuns_ = true;
      // The box has no parent because the main window is not built yet. It takes the language from
      // the settings because language_ still holds its default.
      Prompt().Tell(nullptr, caption, kNoMainWindow.In(settings_->InterfaceLanguage()),
                    PromptIcon::Warning);
      return false;
    case SingleInstance::Result::Failed:
      // Failed leaves the switch and falls to the error box below.
      break;
  }
  Prompt().Tell(nullptr, caption, kSemaphoreFailed.In(settings_->InterfaceLanguage()),
                PromptIcon::Error);
  return false;
}

// ConnectionController and EditingSession are made here, before the window, because
// CreateMainWindow and StartView already use both.
void Application::ConnectToMachine() {
  machine_ = std::make_unique<MachineConnection>(seams_->machine);
  connect(machine_.get(), &MachineConnection::UserMessage, this,
          [this](const QString& caption, const QString& text, bool error) {
            Prompt().Tell(View(), caption, text,
                          error ? PromptIcon::Error : PromptIcon::Information);
          });
  connect(machine_.get(), &MachineConnection::LinkMessageArrived, this,
          [this](const LinkMessage& message) {
            // The message text is built in English or Chinese to match the current interface
            // language, and its icon becomes an error or an information icon.
            const LinkMessageBox box = LinkMessageText(message, language_ == Language::English
                                                                    ? LinkTextLanguage::kEnglish
                                                                    : LinkTextLanguage::kChinese);
            Prompt().Tell(View(), QString::fromStdString(box.caption),
                          QString::fromStdString(box.text),
                          box.icon == LinkMessageBox::Icon::kError ? PromptIcon::Error
                                                                   : PromptIcon::Information);
          });
  // The controller gets the machine connection, this object as its host and the prompts in use.
  connection_ = std::make_unique<ConnectionController>(*machine_, *this, Prompt());
  editing_ = std::make_unique<EditingSession>(*this);
  connect(connection_.get(), &ConnectionController::SyncAccepted, this,
          &Application::RefreshAfterSync);
  // The settings shown would be another machine's: the dialog goes without applying anything.
  connect(connection_.get(), &ConnectionController::Connected, this,
          [this] { delete settingsDialog_.data(); });
  // A learned remote code reaches the learning dialog only through ForwardLearnedKey.
  connect(machine_.get(), &MachineConnection::KeyLearned, this, &Application::ForwardLearnedKey);
  // The reports go where the trace lines go, one line each, from whichever thread moves them.
  if (IsTraceEnabled())
    Link().SetReportTap([](ReportDirection direction, const Report& report) {
      Trace(ReportTraceLine(direction, report));
    });
  // The first callback tells whether a queued file may open now: link open, first sync done, no
  // sync dialog running. The second opens it through the ribbon's mode commands and does nothing
  // once the ribbon is gone.
  pendingOpen_ = std::make_unique<PendingFileOpen>(
      [this] { return IsLinkOpen() && !connection_->AwaitingFirstSync() && !syncDialog_; },
      [this](const QString& path) {
        if (ribbon_) ribbon_->Modes().OpenModeFileAt(path);
      });
}

void Application::OpenModeFileWhenRead(const QString& path) {
  pendingOpen_->Request(path);
}

// The view first, started before the ribbon exists; then the ribbon and the status bar.
bool Application::CreateMainWindow() {
  // The view exists from here on, so StartView can fill it before any ribbon is made.
  mainWindow_ = std::make_unique<MainWindow>(seams_->trayNotice);
  connect(mainWindow_.get(), &MainWindow::Closing, this, &Application::OnMainWindowClosing);
  StartView();
  settings_->SetApplicationLook(kApplicationLook);
  // The EQ commands of the status bar serve the view's channel panel while it shows.
  auto* ribbon = new MainRibbon(*this, mainWindow_.get(), machine_->Time(), [this] {
    return View() != nullptr ? dynamic_cast<EqCommandTarget*>(View()->ShownChannelPanel())
                             : nullptr;
  });
  // ribbon_ is a QPointer and reads null once the ribbon object is destroyed; the pending-open
  // callback relies on that.
  ribbon_ = ribbon;
  // If the window does not take the ribbon, Start fails before the editing and EQ groups are
  // attached.
  if (!mainWindow_->SetRibbon(ribbon)) return false;
  // Editing and EQ exchange attach only after the ribbon exists, because they add their groups,
  // menu entries and status panes to it.
  editing_->Attach(*ribbon);
  eqExchange_ = std::make_unique<EqExchangeSession>(*this);
  eqExchange_->Attach(*ribbon);
  mainWindow_->RestorePlacement(settings_->WindowPlacement());
  return true;
}

// Start-up bands, the language, the panel on the mic page, its texts, the first connection.
void Application::StartView() {
  // The order matters. The image gets its start-up bands before the history is cleared and the
  // panel is created from it. The connection starts last, so its first reports find the panel.
  MainView* view = View();
  connection_->SetPromptOwner(view);
  connect(connection_.get(), &ConnectionController::NoticeRequested, view,
          &MainView::ShowTrayNotice);
  Image().FillStartupBands();
  editing_->History().Clear();  // the start-up bands are where the history begins, not an edit
  // The language is read here, before the panel is created with it and the texts are applied.
  language_ = settings_->InterfaceLanguage();
  view->CreateChannelPanel(Image(), editing_->PanelSink(), language_);
  connect(connection_.get(), &ConnectionController::LevelsPolled, view,
          &MainView::UpdatePanelLevels);
  // At this point the ribbon and the EQ exchange do not exist yet and editing has no actions, so
  // only Qt's translations and the panel's texts take effect now.
  ApplyInterfaceLanguage();
  connection_->Start();
}

void Application::BringForward() {
  if (!mainWindow_) return;
  // A minimised window is restored first, or raising it would show nothing.
  if (mainWindow_->isMinimized()) mainWindow_->showNormal();
  mainWindow_->show();
  mainWindow_->raise();
  // An open modal dialog stays above the window and keeps the focus.
  QWidget* front = QApplication::activeModalWidget();
  if (front == nullptr) front = mainWindow_.get();
  front->raise();
  front->activateWindow();
}

// --- accessors ---

ParameterImage& Application::Image() {
  // The accessors that forward to machine_ are valid only after ConnectToMachine has run.
  return machine_->Image();
}
DeviceLink& Application::Link() {
  return machine_->Link();
}
bool Application::IsLinkOpen() const {
  // Unlike the other accessors, this one is safe before the machine connection exists.
  return machine_ && machine_->IsOpen();
}
MachineConnection& Application::Connection() {
  return *machine_;
}
ConnectionController& Application::ConnectionHandling() {
  return *connection_;
}
EditingSession& Application::Editing() {
  return *editing_;
}
Prompts& Application::Prompt() {
  // A test double, when given, takes precedence over the owned message boxes.
  return seams_->prompts ? *seams_->prompts : *ownPrompts_;
}
SettingsStore& Application::Settings() {
  return *settings_;
}
RecentFileList& Application::RecentFiles() {
  return *recentFiles_;
}
MainWindow* Application::Window() const {
  return mainWindow_.get();
}
MainView* Application::View() const {
  // Gives null before the window is made and after it is reset in the destructor.
  return mainWindow_ ? mainWindow_->View() : nullptr;
}
InfoBox* Application::ShownInfoBox() const {
  return infoBox_.data();
}

// --- information box ---

void Application::ShowInfo(const QString& text, int milliseconds) {
  // A box that has just closed is hidden but only deleted later: it must not take the message.
  if (!infoBox_ || !infoBox_->isVisible()) infoBox_ = new InfoBox(language_, mainWindow_.get());
  // infoBox_ is a QPointer, so a box that has already been deleted reads null and a new one is
  // made with the current language.
  infoBox_->ShowMessage(text, milliseconds);
}

// --- synchronisation ---

void Application::StartReadSync() {
  StartSync(SyncKind::kRead);
}
void Application::StartWriteSync() {
  StartSync(SyncKind::kWrite);
}

// If the machine does not start the worker, nothing follows. Otherwise RunSyncDialog blocks until
// EndSyncDialog finishes the dialog; then a queued file gets its chance, since its readiness test
// needs syncDialog_ cleared.
void Application::StartSync(SyncKind kind) {
  if (!machine_->StartSync(kind)) return;
  RunSyncDialog();
  pendingOpen_->OnMachineRead();
}

void Application::RunSyncDialog() {
  // Only one sync dialog at a time: a second start while one runs returns at once and leaves the
  // first in charge.
  if (syncDialog_) return;
  SyncDialog dialog(language_, Prompt(), mainWindow_.get(), seams_->syncTimeoutMs);
  // syncDialog_ points at this stack object only while exec runs and is cleared as soon as it
  // returns. The F7 filter, RunningSyncDialog and the pending-open test read it in the meantime.
  syncDialog_ = &dialog;
  QObject::connect(machine_.get(), &MachineConnection::SyncProgressed, &dialog,
                   &SyncDialog::ShowProgress);
  dialog.exec();
  syncDialog_ = nullptr;
}

void Application::EndSyncDialog() {
  // Does nothing when no sync dialog runs.
  if (syncDialog_) syncDialog_->Finish();
}

// The ribbon's volumes, the panel and the open dialogs show the image again.
void Application::RefreshAfterSync() {
  RefreshRibbonVolumes();
  if (MainView* view = View()) view->RefreshPanel(language_);
  if (settingsDialog_) settingsDialog_->ReloadSettings();
  if (micSubDialog_) micSubDialog_->LoadAutoSubSliders();
}

void Application::RefreshRibbonVolumes() {
  // The ribbon may not exist yet, or may already be gone.
  if (MainFrameRibbon* ribbon = mainWindow_ ? mainWindow_->Ribbon() : nullptr)
    ribbon->RefreshRibbonVolumes();
}

// --- modes and files ---

void Application::StoreMode(int mode) {
  // The qualified name calls the free function in namespace v7, not this member.
  v7::StoreMode(Link(), Image(), mode);
}

bool Application::WriteModeFileReporting(const QString& path) {
  // Failures are told to the user through the prompts, parented to the main window and in the
  // current language; the bool only reports the outcome.
  PromptingFileErrors errors(Prompt(), mainWindow_.get(), language_);
  return WriteModeFile(Image(), path.toStdString(), errors);
}

bool Application::ReadModeFileReporting(const QString& path) {
  PromptingFileErrors errors(Prompt(), mainWindow_.get(), language_);
  return ReadModeFile(Image(), path.toStdString(), errors);
}

bool Application::ReadRemoteFileReporting(const QString& path) {
  PromptingFileErrors errors(Prompt(), mainWindow_.get(), language_);
  // Remote files read and write only the image's remote keys, not the rest of the parameters.
  return ReadRemoteFile(Image().remoteKeys, path.toStdString(), errors);
}

bool Application::WriteRemoteFileReporting(const QString& path) {
  PromptingFileErrors errors(Prompt(), mainWindow_.get(), language_);
  return WriteRemoteFile(Image().remoteKeys, path.toStdString(), errors);
}

void Application::SetPendingModeIndex(int mode) {
  connection_->SetPendingMode(mode);
}

// --- language ---

void Application::ApplyInterfaceLanguage() {
  // The ribbon, editing, EQ exchange and Qt's translations switch even when the table fails to
  // load. The dialogs and the panel take the table, so they keep their old texts in that case.
  const bool loaded = LoadLanguageTable(language_, &languageTable_);
  qtTranslations_.Follow(language_);
  if (MainFrameRibbon* ribbon = mainWindow_ ? mainWindow_->Ribbon() : nullptr)
    ribbon->ApplyRibbonLanguage();
  if (editing_) editing_->ApplyLanguage(language_);
  if (eqExchange_) eqExchange_->ApplyLanguage(language_);
  if (!loaded) return;
  if (settingsDialog_) settingsDialog_->ApplyLanguage(languageTable_, language_);
  if (micSubDialog_) micSubDialog_->ApplyLanguage(languageTable_, language_);
  if (remoteDialog_) remoteDialog_->ApplyLanguage(languageTable_, language_);
  if (MainView* view = View()) view->ApplyPanelLanguage(languageTable_, language_);
}

void Application::SwitchLanguage() {
  // The new language is stored before it is applied, so the next start uses it too.
  language_ = OtherLanguage(language_);
  Settings().SetInterfaceLanguage(language_);
  ApplyInterfaceLanguage();
}

// --- windows ---

void Application::ShowPanelPage(int page) {
  if (MainView* view = View()) view->ShowPanelPage(page, language_);
}

template <typename Dialog>
void Application::ShowModeless(Dialog* dialog) {
  // Texts are refreshed on every opening. The dialog is centred on the main window only when
  // hidden, so a shown dialog stays where it is. For example, a frame centre at (600,400) and a
  // dialog rect centre at (150,100) move its top-left corner to (450,300).
  dialog->ApplyLanguage(languageTable_, language_);
  if (!dialog->isVisible() && mainWindow_)
    dialog->move(mainWindow_->frameGeometry().center() - dialog->rect().center());
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void Application::OpenMachineSettings() {
  if (!settingsDialog_) {
    // The dialog is created once. When it closes, the ribbon's volumes are read again from the
    // image.
    settingsDialog_ = new MachineSettingsDialog(*this, mainWindow_.get());
    connect(settingsDialog_, &MachineSettingsDialog::Closed, this,
            &Application::RefreshRibbonVolumes);
  }
  ShowModeless(settingsDialog_.data());
}

void Application::OpenRemoteLearning() {
  // The learning dialog is built with the language table as it stands at its first opening.
  if (!remoteDialog_) remoteDialog_ = new RemoteDialog(*this, languageTable_, mainWindow_.get());
  ShowModeless(remoteDialog_.data());
}

void Application::OpenMicSubDialog() {
  if (!micSubDialog_) micSubDialog_ = new AutoSubDialog(*this, mainWindow_.get());
  // The sliders are reloaded from the image on every opening, also when the dialog already exists.
  micSubDialog_->LoadAutoSubSliders();
  ShowModeless(micSubDialog_.data());
}

MachineSettingsDialog* Application::MachineSettings() const {
  return settingsDialog_;
}
RemoteDialog* Application::RemoteLearning() const {
  return remoteDialog_;
}
AutoSubDialog* Application::MicSubDialog() const {
  return micSubDialog_;
}

// Only the open learning dialog takes a learned code; otherwise the table alone has it.
void Application::ForwardLearnedKey(int code) {
  if (remoteDialog_) remoteDialog_->DeliverLearnedKey(code);
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  // Asked before the window goes, so that Cancel can keep the program open.
  if (event->type() == QEvent::Close && watched == mainWindow_.get() && !MayClose()) {
    event->ignore();
    return true;
  }
  // F7 counts only on release, without auto-repeat, in a widget, and while no sync dialog runs. It
  // is consumed so that no widget also handles it.
  if (event->type() == QEvent::KeyRelease && syncDialog_ == nullptr) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F7 && !key->isAutoRepeat() && watched->isWidgetType()) {
      OpenMachineSettings();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void Application::ShowAboutBox() {
  const ParameterImage& image = Image();
  // The readout holds what the image last read from the machine, together with whether the link is
  // open now.
  MachineReadout readout{IsLinkOpen(), QString::fromLatin1(image.modelName),
                         QString::fromLatin1(image.mcuVersion), image.protocolVersion};
  AboutDialog dialog(readout, connection_->LevelPollingEnabled(), mainWindow_.get(), language_);
  // Switching level polling in the box takes effect at once, not when the box closes.
  connect(&dialog, &AboutDialog::MeterPollChanged, connection_.get(),
          &ConnectionController::SetLevelPollingEnabled);
  dialog.exec();
}

// --- closing ---

void Application::OnMainWindowClosing() {
  // The goodbye is sent only over an open link. The placement is then saved and flushed so that it
  // survives the exit.
  if (IsLinkOpen()) machine_->CloseUsbDeviceWithGoodbye();
  settings_->SetWindowPlacement(mainWindow_->saveGeometry());
  settings_->Flush();
}

bool Application::MayClose() {
  // Nothing is asked when the image is clean, or when a close was already confirmed; the flag
  // stops repeated Close events from asking again.
  if (closeConfirmed_ || !Image().dirty) return true;
  const PromptAnswer answer =
      Prompt().Ask(nullptr, kSaveCaption.In(language_), kSaveOnClose.In(language_),
                   PromptChoices::YesNoCancel, PromptAnswer::Cancel);
  // Cancel is also the default answer, so dismissing the box keeps the program open.
  if (answer == PromptAnswer::Cancel) return false;
  closeConfirmed_ = true;
  if (answer == PromptAnswer::Yes) SaveOnClose();
  return true;
}

void Application::SaveOnClose() {
  const QString path = Prompt().AskSaveFileName(nullptr, QString::fromLatin1(kModeFileFilter),
                                                QString::fromLatin1(kModeFileSuffix),
                                                QString::fromLatin1(kModeFileProposedName));
  // An empty path means the file dialog was cancelled; the close still goes on, because MayClose
  // has already returned true.
  if (path.isEmpty()) return;
  // When the link is open, the parameters are first stored into the machine's current mode, as the
  // save box says, and then written to the file.
  if (IsLinkOpen()) StoreMode(Image().currentMode);
  WriteModeFileReporting(path);
}

}  // namespace v7
