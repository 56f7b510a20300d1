// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/WriteSequence.h"

#include <span>

#include "edit/CoefficientWriter.h"
#include "edit/ParameterAccessors.h"
#include "protocol/Commands.h"
#include "protocol/Protocol.h"
#include "sync/PacedRequests.h"

namespace v7 {
namespace {

// WriteEqArea steps through the EQ area this many bytes at a time, one memory-write report per
// step. The subspan needs kEqAreaBytes to be a whole multiple of 56.
constexpr int kEqAreaWriteBytes = 56;

// In the machine's accustomed order. The mix pairs go out twice, once for each member's
// setter; the echo EQ bypass is not part of the sequence.
constexpr int kDspWrites[] = {
    kDspCenterVolume,      kDspMainVolume,   kDspSubVolume,
    kDspMainMix,           kDspMainMix,      kDspCenterMix,
    kDspCenterMix,         kDspSubMix,       kDspSubMix,
    kDspMicMute,           kDspMusicMute,    kDspMicEqBypass,
    kDspMusicEqBypass,     kDspMainEqBypass, kDspCenterEqBypass,
    kDspSubEqBypass,       kDspFbcBypass,    kDspEchoTime,
    kDspEchoRatio,         kDspEchoVolume,   kDspMusicDynamicsSwitch,
    kDspMicDynamicsSwitch,
};

void WriteDspFields(ParameterAccessors& accessors, const ParameterImage& image) {
  // The mic and music volumes go out only when volumes are kept per mode, and then ahead of every
  // field in kDspWrites.
  if (image.deviceSettings[kSettingVolumeSaveMode] == kVolumesByMode) {
    accessors.SendDspField(kDspMicVolume);
    accessors.SendDspField(kDspMusicVolume);
  }
  for (int address : kDspWrites) accessors.SendDspField(address);
}

void WriteEqArea(ReportSink& sink, const ParameterImage& image) {
  for (int address = 0; address < kEqAreaBytes; address += kEqAreaWriteBytes)
    WriteDeviceMemory(sink, address,
                      std::span<const uint8_t>(image.eqArea).subspan(address, kEqAreaWriteBytes));
}

// Any page other than kPageMic takes the music record and table.
void WriteDynamicsOf(ParameterAccessors& accessors, ParameterImage& image, int page) {
  const bool mic = page == kPageMic;
  DynamicsRecord& record = mic ? image.micDynamicsRecord : image.musicDynamicsRecord;
  const DynamicsTable& table = mic ? image.micDynamicsTable : image.musicDynamicsTable;
  // The replacement is made in the image itself before the record is sent, so the image keeps the
  // write default afterwards. A tally run of this sequence therefore leaves the same change the
  // real write would.
  if (IsUninitialisedRecord(record)) record = kWriteDefaultDynamicsRecord;
  accessors.WriteDynamicsRecord(page);
  if (!IsAbsentTable(table))
    accessors.WriteDynamicsTable(table, mic ? kMicDynamicsTableWord : kMusicDynamicsTableWord);
}

}  // namespace

SyncResult WriteAllParameters(ReportSink& sink, ParameterImage& image,
                              std::chrono::milliseconds replyWait) {
  // The accessors send through paced as well, so DSP fields and dynamics records wait for their
  // replies just like the raw commands and memory writes.
  PacedRequests paced(sink, replyWait);
  ParameterAccessors accessors(image, paced);
  const AutoSubParams& sub = image.autoSub;
  // The auto-sub command carries the write flag, then restore time, ratio and sensitivity in that
  // order.
  SendCommand(
      paced, kCmdAutoSub,
      {kAutoSubWrite, sub[kAutoSubRestoreTime], sub[kAutoSubRatio], sub[kAutoSubSensitivity]});
  WriteDspFields(accessors, image);
  WriteEqArea(paced, image);
  // The coefficients follow the whole EQ area, one block at a time over every block.
  for (int block = 0; block < kEqBlockCount; ++block) WriteBlockCoefficients(paced, image, block);
  SendCommand(paced, kCmdGetVolumes);
  WriteDynamicsOf(accessors, image, kPageMusic);
  WriteDynamicsOf(accessors, image, kPageMic);
  // An early stop inside any step above shows up here as the sequence's result.
  return paced.Finish();
}

}  // namespace v7
