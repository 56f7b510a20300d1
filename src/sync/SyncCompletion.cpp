// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/SyncCompletion.h"

#include "sync/ModeCommands.h"
#include "sync/ModelCheck.h"

namespace v7 {

SyncOutcome HandleSyncComplete(DeviceLink& link, ParameterImage& image, int& pendingModeIndex,
                               Clock& clock) {
  // The model check comes first, so a machine of another model never receives the mode-store
  // commands, and pendingModeIndex keeps its value.
  if (!IsSupportedModel(image.modelName)) {
    link.CloseUsbDeviceWithGoodbye();
    return SyncOutcome::kModelMismatch;
  }
  if (pendingModeIndex != kNoPendingMode) {
    StoreDesignatedMode(link, image, pendingModeIndex, clock);
    // Cleared only after the store, so a later finished synchronisation does not store the same
    // mode again.
    pendingModeIndex = kNoPendingMode;
  }
  return SyncOutcome::kAccepted;
}

}  // namespace v7
