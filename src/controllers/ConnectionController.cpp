// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/ConnectionController.h"

#include "controllers/ConnectionHost.h"
#include "controllers/MachineConnection.h"
#include "controllers/ModeFileFilter.h"
#include "controllers/Prompts.h"
#include "i18n/TextPair.h"
#include "params/ParameterImage.h"
#include "protocol/Commands.h"
#include "protocol/Trace.h"

namespace v7 {

namespace {

// Passed to the machine's Sleep after SyncAccepted has been emitted, and before the first-sync
// flag is cleared and SyncHandled is emitted.
constexpr int kAfterSyncPauseMs = 150;

constexpr TextPair kInfoCaption{"信息", "Information"};
// Shown as soon as the machine is opened, for the duration TryConnect was given; when the first
// synchronisation completes, kSyncedNotice is shown for that same duration.
constexpr TextPair kConnectedNotice{"设备已连接，同步中……", "Device connected!"};
// Replaces the notice above once the first synchronisation has ended, so it no longer says
// a sync is running.
constexpr TextPair kSyncedNotice{"设备已连接!", "Device connected!"};
// Shown on removal when there is nothing to ask about: the first synchronisation is still awaited
// or the image is not dirty.
constexpr TextPair kDisconnectedNotice{"设备已断开!", "Device Disconnected!"};
// The question asked instead of the notice when a machine whose image carries changes is
// unplugged.
constexpr TextPair kSaveCaption{"保存?", "Save?"};
constexpr TextPair kSaveAfterRemoval{
    "设备已断开，请问是否需要保存参数文件?",
    "The machine has been disconnected. Do you want to save the parameters as a file?"};
constexpr TextPair kErrorCaption{"错误", "Error"};
// Shown by ShowMismatchBox when the completion handling reports a model mismatch.
constexpr TextPair kModelMismatch{"机器型号与软件不匹配!",
                                  "The machine's model does not match this program!"};
// Told only for a sequence that ended as kNotAnswering; other early ends are silent.
constexpr TextPair kNotAnswering{"机器没有响应，同步已停止!",
                                 "The machine is not answering; the synchronisation has stopped."};
// Told at most once per controller, the first time opening reports kPermissionDenied.
constexpr TextPair kNoPermission{
    "已找到机器，但当前用户没有打开它的权限。\n\n"
    "请安装 udev 规则 60-v7-control.rules（随程序安装，也可用 \"v7ctl --print-udev-rules\" "
    "输出）到 /etc/udev/rules.d/，然后重新插拔机器，或运行 \"sudo udevadm trigger\"。",
    "The machine is plugged in, but this user may not open it.\n\n"
    "Install the udev rule 60-v7-control.rules (installed with the program, or printed by "
    "\"v7ctl --print-udev-rules\") into /etc/udev/rules.d/, then unplug and replug the machine "
    "or run \"sudo udevadm trigger\"."};

}  // namespace

ConnectionController::ConnectionController(MachineConnection& machine, ConnectionHost& host,
                                           Prompts& prompts, QObject* parent)
    : QObject(parent), machine_(machine), host_(host), prompts_(prompts) {
  // The first attempt passes kFirstNoticeMs (5000 ms), so the start-up notice lasts longer than an
  // arrival's (4000 ms).
  firstConnectTimer_.setSingleShot(true);
  connect(&firstConnectTimer_, &QTimer::timeout, this, [this] { TryConnect(kFirstNoticeMs); });
  // Repeats every 300 ms once started; it starts only after a connection, and only while the link
  // is still open.
  levelTimer_.setInterval(kLevelPollPeriodMs);
  connect(&levelTimer_, &QTimer::timeout, this, &ConnectionController::PollLevels);

  connect(&machine_, &MachineConnection::DeviceArrived, this,
          &ConnectionController::OnDeviceArrival);
  connect(&machine_, &MachineConnection::DeviceRemoved, this,
          &ConnectionController::OnDeviceRemoval);
  // The sync kind is dropped: every completed sequence goes through the same handling.
  connect(&machine_, &MachineConnection::SyncFinished, this,
          [this](SyncKind, SyncResult result) { OnSyncComplete(result); });
}

void ConnectionController::Start() {
  // The first attempt comes 250 ms later, from the event loop.
  firstConnectTimer_.start(kFirstConnectDelayMs);
}

// A permission problem is told once and then returns false like any other failure. Connected is
// emitted before the synchronisation so that settings windows close before the image changes.
bool ConnectionController::TryConnect(int noticeMilliseconds) {
  const OpenResult result = machine_.OpenUsbDevice();
  if (result == OpenResult::kPermissionDenied) TellPermissionProblemOnce();
  if (result != OpenResult::kOpened) return false;
  emit Connected();
  SynchroniseAfterConnecting(noticeMilliseconds);
  return true;
}

void ConnectionController::OnDeviceArrival() {
  TryConnect(kArrivalNoticeMs);
}

// The notice duration and the first-sync flag are stored before the read sync starts, so the
// completion handling finds them set.
void ConnectionController::SynchroniseAfterConnecting(int noticeMilliseconds) {
  const Language language = host_.InterfaceLanguage();
  emit NoticeRequested(kInfoCaption.In(language), kConnectedNotice.In(language),
                       noticeMilliseconds);
  connectedNoticeMs_ = noticeMilliseconds;
  awaitingFirstSync_ = true;
  host_.StartReadSync();
  // The link may have been closed meanwhile (removal, other model): then nothing is polled.
  if (machine_.IsOpen()) levelTimer_.start();
}

void ConnectionController::TellPermissionProblemOnce() {
  if (permissionProblemTold_) return;
  permissionProblemTold_ = true;
  const Language language = host_.InterfaceLanguage();
  prompts_.Tell(promptOwner_, kInfoCaption.In(language), kNoPermission.In(language),
                PromptIcon::Warning);
}

// Removals of other devices are ignored, and so are removals while nothing is open or the open
// path is empty. For example, a path that differs from the open one only in letter case still
// closes the link.
void ConnectionController::OnDeviceRemoval(const QString& devicePath) {
  Trace("removed!\n");
  const QString openPath = QString::fromStdString(machine_.Link().DevicePath());
  if (!machine_.IsOpen() || openPath.isEmpty() ||
      devicePath.compare(openPath, Qt::CaseInsensitive) != 0)
    return;
  machine_.CloseUsbDevice();
  levelTimer_.stop();
  // Only a machine whose first sync has completed and whose image is dirty leads to the save
  // question; otherwise a plain notice is shown.
  if (awaitingFirstSync_ || !machine_.Image().dirty) {
    const Language language = host_.InterfaceLanguage();
    emit NoticeRequested(kInfoCaption.In(language), kDisconnectedNotice.In(language),
                         kRemovalNoticeMs);
    return;
  }
  awaitingFirstSync_ = true;
  AskToSaveAfterRemoval();
}

// Answering no, or cancelling the file dialog (an empty path), writes nothing; a failed write is
// reported by the host.
void ConnectionController::AskToSaveAfterRemoval() {
  const Language language = host_.InterfaceLanguage();
  if (!prompts_.AskYesNo(promptOwner_, kSaveCaption.In(language), kSaveAfterRemoval.In(language)))
    return;
  const QString path = prompts_.AskSaveFileName(promptOwner_, QString::fromLatin1(kModeFileFilter),
                                                QString::fromLatin1(kModeFileSuffix),
                                                QString::fromLatin1(kModeFileProposedName));
  if (!path.isEmpty()) host_.WriteModeFileReporting(path);
}

void ConnectionController::PollLevels() {
  // Levels are requested only after a complete sync and while polling is enabled. LevelsPolled is
  // emitted on every tick regardless, so views repaint from whatever levels the image last held.
  if (machine_.Image().syncComplete && levelPollingEnabled_) machine_.SendCommand(kCmdGetLevels);
  emit LevelsPolled();
}

void ConnectionController::OnSyncComplete(SyncResult result) {
  // The sync dialog is ended first on every path, and every path ends by emitting SyncHandled.
  host_.EndSyncDialog();
  // A sequence that stopped early leaves the image as it was: no model check, no refresh and
  // no pending store. A lost machine is handled as its removal, which its reader posts.
  if (!RanToTheEnd(result)) {
    // Nor a store left waiting for a later sync, which would fill the mode with that sync's image.
    pendingMode_ = kNoPendingMode;
    TellSyncStopped(result);
    emit SyncHandled();
    return;
  }
  // The model check; on a mismatch goodbye is said and the link closed, otherwise a mode
  // designated by an opened file's name is stored (commands 3 and 4, 20 ms apart).
  if (HandleSyncComplete(machine_.Link(), machine_.Image(), pendingMode_, machine_.Time()) ==
      SyncOutcome::kModelMismatch) {
    levelTimer_.stop();
    ShowMismatchBox();
    emit SyncHandled();
    return;
  }
  // Only the first sync after a connection replaces the notice, reusing the duration stored in
  // SynchroniseAfterConnecting: for example, 5000 ms at start-up and 4000 ms on arrival.
  if (awaitingFirstSync_) {
    const Language language = host_.InterfaceLanguage();
    emit NoticeRequested(kInfoCaption.In(language), kSyncedNotice.In(language), connectedNoticeMs_);
  }
  emit SyncAccepted();
  machine_.Sleep(kAfterSyncPauseMs);
  awaitingFirstSync_ = false;
  emit SyncHandled();
}

void ConnectionController::TellSyncStopped(SyncResult result) {
  // Every other result returns here without a box.
  if (result != SyncResult::kNotAnswering) return;
  const Language language = host_.InterfaceLanguage();
  prompts_.Tell(promptOwner_, kErrorCaption.In(language), kNotAnswering.In(language),
                PromptIcon::Error);
}

void ConnectionController::ShowMismatchBox() {
  // The flag is cleared while Tell runs, so a mismatch handled before it returns shows no second
  // box. It is re-armed afterwards.
  if (!mismatchWarningArmed_) return;
  mismatchWarningArmed_ = false;
  const Language language = host_.InterfaceLanguage();
  prompts_.Tell(promptOwner_, kErrorCaption.In(language), kModelMismatch.In(language),
                PromptIcon::Error);
  mismatchWarningArmed_ = true;
}

}  // namespace v7
