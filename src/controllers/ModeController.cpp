// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/ModeController.h"

#include <QFileInfo>
#include <chrono>

#include "controllers/ModeFileDoubtTexts.h"
#include "controllers/ModeFileFilter.h"
#include "controllers/ModeTexts.h"
#include "controllers/Prompts.h"
#include "controllers/RecentFileList.h"
#include "controllers/ShellOperations.h"
#include "files/AtomicFile.h"
#include "files/FileNames.h"
#include "files/ModeFile.h"
#include "link/Clock.h"
#include "link/DeviceLink.h"
#include "params/ParameterImage.h"
#include "sync/ModeCommands.h"
#include "sync/SyncCompletion.h"

namespace v7 {

namespace {

namespace Texts = ModeText;

QString Filter() {
  return QString::fromUtf8(kModeFileFilter);
}

QString Extension() {
  return QString::fromUtf8(Texts::kModeFileExtension);
}

}  // namespace

ModeController::ModeController(ShellOperations& shell, Clock& clock, QWidget* owner,
                               QObject* parent)
    : QObject(parent), shell_(shell), clock_(clock), owner_(owner) {}

QString ModeController::Text(const TextPair& pair) const {
  return pair.In(shell_.InterfaceLanguage());
}

// Asks only when the image is dirty. The question is followed by the mode's own ending from the
// four-entry kLoadDirtyModes, so callers clamp mode first. True means go ahead.
bool ModeController::MayDiscardChanges(const TextPair& question, int mode) {
  if (!shell_.Image().dirty) return true;
  return shell_.Prompt().AskYesNo(owner_, Text(Texts::kInfoCaption),
                                  Text(question) + Text(Texts::kLoadDirtyModes[mode]));
}

// Checks at most kModeFileCheckBytes of the file. Only a doubtful file raises a question, and that
// question defaults to No.
bool ModeController::MaySendFile(const QString& path) {
  std::vector<uint8_t> bytes;
  // A file that cannot be read is reported by the reader itself.
  if (!ReadFileBytes(path.toStdString(), kModeFileCheckBytes, bytes).ok) return true;
  const ModeFileDoubt doubt = CheckModeFile(bytes);
  if (doubt == ModeFileDoubt::kNone) return true;
  const QString question =
      Text(DoubtfulFileText::kQuestion).arg(Text(DoubtfulFileText::ReasonOf(doubt)));
  return shell_.Prompt().AskYesNoDefaultNo(owner_, Text(Texts::kInfoCaption), question);
}

// The link check comes first, so nothing is asked while disconnected. After the load command, the
// read sync pulls the loaded mode back into the image and returns once its dialog has closed.
void ModeController::LoadMachineMode(int mode) {
  if (!shell_.IsLinkOpen()) return;
  mode = ClampMode(mode);
  if (!MayDiscardChanges(Texts::kLoadDirtyQuestion, mode)) return;
  SendLoadMode(shell_.Link(), shell_.Image(), mode);
  shell_.StartReadSync();
}

void ModeController::SaveMachineMode(int mode) {
  if (!shell_.IsLinkOpen()) return;
  mode = ClampMode(mode);
  // No is the default here because the store overwrites a machine mode.
  if (!shell_.Prompt().AskYesNoDefaultNo(owner_, QString(), Text(Texts::kSaveQuestion))) return;
  shell_.StoreMode(mode);
  // The machine needs a moment to write its memory; the window waits with it.
  clock_.SleepFor(std::chrono::milliseconds(kStoreSettleMs));
  shell_.ShowInfo(Text(Texts::kSavingMode).arg(Text(Texts::kSavingModeNames[mode])),
                  Texts::kSavingModeMs);
}

void ModeController::RecallFactoryMode(int mode) {
  if (!shell_.IsLinkOpen()) return;
  mode = ClampMode(mode);
  if (!MayDiscardChanges(Texts::kFactoryDirtyQuestion, mode)) return;
  SendFactoryRecall(shell_.Link(), shell_.Image(), mode);
  shell_.StartReadSync();
}

// True means the caller must stop; the user gets a short notice instead of a dialog.
bool ModeController::RefuseWhileDisconnected() {
  if (shell_.IsLinkOpen()) return false;
  shell_.ShowInfo(Text(Texts::kConnectFirst), Texts::kConnectFirstMs);
  return true;
}

void ModeController::OpenModeFile() {
  if (RefuseWhileDisconnected()) return;
  const QString path = shell_.Prompt().AskOpenFileName(owner_, Filter());
  if (!path.isEmpty()) OpenModeFileAt(path);
}

void ModeController::OpenModeFileAt(const QString& path) {
  if (RefuseWhileDisconnected()) return;
  // The designated mode comes from the bare file name. The read runs only after the user has
  // accepted any doubt. The pending index is set before the write sync because the store follows
  // that sequence. Since StartWriteSync returns when its dialog closes, the recent list and the
  // notice come after the write has finished.
  const int designated = DesignatedModeOfFileName(QFileInfo(path).fileName().toStdString());
  if (!MaySendFile(path) || !shell_.ReadModeFileReporting(path)) return;
  shell_.SetPendingModeIndex(designated);
  shell_.StartWriteSync();
  shell_.RecentFiles().Add(path);
  TellDesignatedStore(designated);
}

// The store is done by the completion handling once the write has run to its end; the user
// learns that a machine mode was overwritten as well.
void ModeController::TellDesignatedStore(int designated) {
  const ParameterImage& image = shell_.Image();
  if (designated == kNoPendingMode || !image.syncComplete || image.currentMode != designated)
    return;
  // Example: designated 2 is shown as M3.
  shell_.ShowInfo(Text(Texts::kAlsoStoredAs).arg(QStringLiteral("M%1").arg(designated + 1)),
                  Texts::kAlsoStoredAsMs);
}

void ModeController::SaveModeFile() {
  if (RefuseWhileDisconnected()) return;
  const QString path = shell_.Prompt().AskSaveFileName(owner_, Filter(), Extension(),
                                                       QString::fromUtf8(Texts::kProposedName));
  if (path.isEmpty()) return;
  // The current parameters go into the machine's current mode before the file is written.
  shell_.StoreMode(shell_.Image().currentMode);
  // Only a file that was really written is offered again, and confirmed.
  if (!shell_.WriteModeFileReporting(path)) return;
  shell_.RecentFiles().Add(path);
  shell_.ShowInfo(Text(Texts::kFileSaved).arg(QFileInfo(path).fileName()), Texts::kFileSavedMs);
}

void ModeController::OpenRecentModeFile(const QString& path) {
  RecentFileList& recent = shell_.RecentFiles();
  // The existence check comes before the link check, so a vanished entry is dropped even while
  // disconnected.
  if (!QFileInfo::exists(path)) {
    shell_.Prompt().Tell(nullptr, Text(Texts::kFileMissingCaption), Text(Texts::kFileMissing),
                         PromptIcon::Information);
    recent.Remove(path);
    return;
  }
  // Example: for C:/a.b/preset the last dot lies in a folder name, so the extension is b/preset,
  // which does not match and the entry is dropped. A path with no dot is compared whole.
  const int dot = path.lastIndexOf(u'.');
  const QString extension = dot < 0 ? path : path.mid(dot + 1);
  if (extension.compare(Extension(), Qt::CaseInsensitive) != 0) {
    recent.Remove(path);
    return;
  }
  // When disconnected, a valid entry is ignored silently and stays in the list.
  if (shell_.IsLinkOpen() && MaySendFile(path) && shell_.ReadModeFileReporting(path))
    shell_.StartWriteSync();
}

}  // namespace v7
