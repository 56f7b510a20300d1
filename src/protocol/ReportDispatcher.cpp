// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/ReportDispatcher.h"

#include <algorithm>

#include "params/DspFieldTable.h"
#include "protocol/Commands.h"
#include "protocol/Trace.h"

namespace v7 {
namespace {

// The echo length byte may claim more than the report holds; compare what it holds.
constexpr int kMaxEchoCompare = kReportSize - 1;
// When the first two data bytes of an EQ-area reply both hold this value, StoreEqArea zeroes the
// whole EQ area instead of copying.
constexpr uint8_t kUninitialisedByte = 0xFF;
// Reply 32 carries restore time, ratio and sensitivity in bytes 3..5.
constexpr int kAutoSubReplyFirstByte = 3;
// These three bytes land in the first three entries of the image's autoSub array.
constexpr int kAutoSubReplyBytes = 3;

// RememberSent keeps only reports with these two codes, and HandleReport sends only their replies
// to CheckEcho.
bool IsEchoChecked(uint8_t code) {
  return code == kCmdEcho2 || code == kCmdLoadMode;
}

// Bytes 2.. as one character each, up to a zero byte or `maxChars`.
std::string TextFrom(const Report& report, int maxChars) {
  // Reading stops at the first zero byte, at the end of the report (at most 59 characters) or at
  // `maxChars`, whichever comes first.
  std::string text;
  for (int i = 2; i < kReportSize && static_cast<int>(text.size()) < maxChars; ++i) {
    if (report.bytes[i] == 0) break;
    text += static_cast<char>(report.bytes[i]);
  }
  return text;
}

}  // namespace

ReportDispatcher::ReportDispatcher(ParameterImage& image) : image_(image) {}

void ReportDispatcher::SetObserver(LinkObserver* observer) {
  observer_ = observer;
}

// The lock is shared with LastEchoReport, which CheckEcho calls on the reader thread.
void ReportDispatcher::RememberSent(const Report& report) {
  if (!IsEchoChecked(report.Code())) return;
  std::lock_guard lock(echoMutex_);
  lastEchoReport_ = report;
}

// Returns a copy, so the comparison in CheckEcho runs outside the lock.
Report ReportDispatcher::LastEchoReport() const {
  std::lock_guard lock(echoMutex_);
  return lastEchoReport_;
}

void ReportDispatcher::HandleReport(const Report& report) {
  switch (report.Code()) {
    case kCmdEcho2:
    case kCmdLoadMode:
      return CheckEcho(report);
    case kCmdGetMode:
      return StoreMode(report);
    case kCmdParamsChanged:
    case kCmdWriteDsp:
      // These two replies carry nothing to store; they only mark the image as changed.
      image_.dirty = true;
      return;
    case kCmdGetVolumes:
      return StoreVolumes(report);
    case kCmdGetLevels:
      return StoreLevels(report);
    case kCmdReadDsp:
      return StoreDspWords(report);
    case kCmdAutoSub:
      return StoreAutoSub(report);
    case kCmdLearnKey:
      return StoreLearnedKey(report);
    case kCmdGetRemoteKeys:
      return StoreRemoteKeys(report);
    case kCmdGetProtocol:
      image_.protocolVersion = report.bytes[2];
      return;
    case kCmdGetModel:
      image_.modelName = TextFrom(report, kModelNameChars);
      return;
    case kCmdGetMcuVersion:
      image_.mcuVersion = TextFrom(report, kMcuVersionChars);
      return;
    case kCmdReadMemory:
      return StoreDeviceMemory(report);
    case kCmdUnsolicitedSub:
      // Only byte 3 is kept, in the autoSub slot reserved for unsolicited values.
      image_.autoSub[kAutoSubUnsolicited] = report.bytes[3];
      return;
    case kCmdGetSettings:
      return StoreSettings(report);
    default:
      return;  // not a reply the program acts on
  }
}

void ReportDispatcher::NotifyReaderEnded() {
  // The observer pointer is read atomically; with none set, nothing is told.
  if (LinkObserver* observer = observer_.load()) observer->OnReaderEnded();
}

void ReportDispatcher::CheckEcho(const Report& report) {
  const Report remembered = LastEchoReport();
  // The comparison starts at the code byte and skips the report id. A length byte of 10 compares
  // bytes 1 to 10, and a length byte of 255 is capped at 60, which compares bytes 1 to 60. If
  // nothing was sent before, the remembered report is all zeros, so any echo is reported as a
  // mismatch.
  const int n = std::min(report.Length(), kMaxEchoCompare);
  const bool same = std::equal(report.bytes.begin() + 1, report.bytes.begin() + 1 + n,
                               remembered.bytes.begin() + 1);
  if (!same) Tell({LinkMessageKind::kEchoMismatch, report, remembered});
}

void ReportDispatcher::StoreMode(const Report& report) {
  const int mode = report.bytes[2];
  // The byte is unsigned, so only values of kModeCount and above need rejecting.
  if (mode >= kModeCount) {
    Trace("mode reply out of range ignored");
    return;
  }
  image_.currentMode = mode;
}

void ReportDispatcher::StoreVolumes(const Report& report) {
  // The volumes are signed bytes: 0xFA is stored as -6.
  image_.dsp.micVolume = static_cast<int8_t>(report.bytes[2]);
  image_.dsp.musicVolume = static_cast<int8_t>(report.bytes[3]);
}

void ReportDispatcher::StoreLevels(const Report& report) {
  image_.levelMeters[0] = report.bytes[2];
  image_.levelMeters[1] = report.bytes[3];
}

void ReportDispatcher::StoreDspWords(const Report& report) {
  // A reply whose address matches no known DSP field is dropped.
  const DspField* field = FindDspField(report.Address());
  if (field == nullptr) return;
  // The words are decoded from where they stand whatever the length byte says: a machine that
  // answers a two-word read with a short length byte must not have its values dropped.
  DecodeDspField(image_.dsp, *field, report.Data(), kMaxReportData);
}

void ReportDispatcher::StoreAutoSub(const Report& report) {
  // Only replies to the read sub-command carry values to store.
  if (report.bytes[2] != kAutoSubRead) return;
  std::copy_n(report.bytes.begin() + kAutoSubReplyFirstByte, kAutoSubReplyBytes,
              image_.autoSub.begin());
}

void ReportDispatcher::StoreLearnedKey(const Report& report) {
  // Byte 2 is always stored in slot 0. The learned code is stored only for an index from 1 to
  // kRemoteKeyCount, but the observer hears about the key in every case.
  const int index = report.bytes[3];
  const uint8_t code = report.bytes[4];
  image_.remoteKeys[0] = report.bytes[2];
  if (index >= 1 && index <= kRemoteKeyCount) image_.remoteKeys[index] = code;
  if (LinkObserver* observer = observer_.load()) observer->OnKeyLearned(code);
}

void ReportDispatcher::StoreRemoteKeys(const Report& report) {
  // Copies kRemoteKeyBytes bytes starting at byte 2, which includes slot 0.
  std::copy_n(report.bytes.begin() + 2, kRemoteKeyBytes, image_.remoteKeys.begin());
}

void ReportDispatcher::StoreDeviceMemory(const Report& report) {
  const int address = report.Address();
  // The copy is limited both by the bytes the report carries and by the size of a dynamics record.
  const int recordBytes = std::min(report.DataLength(), kDynamicsRecordBytes);
  // Any address below the EQ area's size counts as an EQ-area read. The two dynamics records are
  // matched only at their exact start addresses.
  if (address < kEqAreaBytes) {
    StoreEqArea(report);
  } else if (address == kMusicDynamicsAddress) {
    std::copy_n(report.Data(), recordBytes, image_.musicDynamicsRecord.begin());
  } else if (address == kMicDynamicsAddress) {
    std::copy_n(report.Data(), recordBytes, image_.micDynamicsRecord.begin());
  } else {
    Tell({LinkMessageKind::kUnknownMemoryAddress, report, {}});
  }
}

void ReportDispatcher::StoreEqArea(const Report& report) {
  const int address = report.Address();
  const uint8_t* data = report.Data();
  // There are three cases: an uninitialised marker clears the area, a range that fits is copied,
  // and a range that runs past the end is reported and not stored.
  if (data[0] == kUninitialisedByte && data[1] == kUninitialisedByte) {
    image_.eqArea.fill(0);
  } else if (address + report.Length() <= kEqAreaBytes) {
    // A length byte above 56 claims more than the report carries: copy what it carries.
    std::copy_n(data, report.DataLength(), image_.eqArea.begin() + address);
  } else {
    // For example, an address 4 bytes short of the end with a length byte of 8 is reported here.
    Tell({LinkMessageKind::kMemoryPastEqArea, report, {}});
  }
}

void ReportDispatcher::StoreSettings(const Report& report) {
  // The edit copy is reset to what the machine reports, so any earlier local edits are replaced.
  std::copy_n(report.bytes.begin() + 2, kDeviceSettingsBytes, image_.deviceSettings.begin());
  image_.editSettings = image_.deviceSettings;
}

void ReportDispatcher::Tell(const LinkMessage& message) {
  if (LinkObserver* observer = observer_.load()) observer->OnLinkMessage(message);
}

}  // namespace v7
