// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/ModeCommands.h"

#include <algorithm>

#include "protocol/Commands.h"
#include "protocol/Protocol.h"

namespace v7 {
namespace {

// currentMode is set before the send and stays set even when the send fails. Success means the
// whole report was written.
bool SendModeCommand(ReportSink& sink, ParameterImage& image, uint8_t code, int mode) {
  image.currentMode = ClampMode(mode);
  return SendCommand(sink, code, {static_cast<uint8_t>(image.currentMode)}) == kReportSize;
}

}  // namespace

int ClampMode(int mode) {
  return std::clamp(mode, 0, kModeCount - 1);
}

bool SendLoadMode(ReportSink& sink, ParameterImage& image, int mode) {
  return SendModeCommand(sink, image, kCmdLoadMode, mode);
}

bool StoreMode(ReportSink& sink, ParameterImage& image, int mode) {
  // dirty is cleared before sending, so it is cleared even if the store never reaches the machine.
  image.dirty = false;
  return SendModeCommand(sink, image, kCmdStoreMode, mode);
}

bool SendFactoryRecall(ReportSink& sink, ParameterImage& image, int mode) {
  return SendModeCommand(sink, image, kCmdFactoryMode, mode);
}

bool StoreDesignatedMode(ReportSink& sink, ParameterImage& image, int mode, Clock& clock) {
  const bool preambleSent = SendModeCommand(sink, image, kCmdModePreamble, mode);
  clock.SleepFor(kModePreambleGap);
  // The store is sent even when the preamble failed, because SendModeCommand is evaluated before
  // the &&. True only when both reports went out.
  return SendModeCommand(sink, image, kCmdStoreMode, mode) && preambleSent;
}

}  // namespace v7
