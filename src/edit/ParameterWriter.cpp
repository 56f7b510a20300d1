// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ParameterWriter.h"

#include "dsp/GateCurve.h"

namespace v7 {
namespace {

// The other two mic-sub bytes are taken from the image as it stands, because SetAutoSub always
// sends all three together.
bool WriteAutoSubByte(ParameterAccessors& accessors, int byte, int value) {
  AutoSubParams bytes = accessors.Image().autoSub;
  // `byte` comes from the catalogue entry's field index and selects which of the three bytes is
  // replaced.
  bytes[static_cast<size_t>(byte)] = static_cast<uint8_t>(value);
  return accessors.SetAutoSub(bytes[kAutoSubRestoreTime], bytes[kAutoSubRatio],
                              bytes[kAutoSubSensitivity]);
}

// The threshold becomes a whole gate curve; WriteDynamics sends its table and then its record, and
// sends the table even when it is absent.
bool WriteGateThreshold(ParameterAccessors& accessors, int page, int thresholdDb) {
  const GateData gate = BuildGateData(thresholdDb);
  return accessors.WriteDynamics(page, gate.table, gate.record);
}

}  // namespace

bool WriteParameter(ParameterAccessors& accessors, ParameterId id, int value) {
  const ParameterEntry& entry = ParameterOf(id);
  // Limiting happens once, before dispatch, so every accessor below receives a value its words can
  // carry.
  value = LimitToWire(entry, value);
  switch (id) {
    case ParameterId::kMicVolume:
      return accessors.SetMicVolume(value);
    case ParameterId::kMusicVolume:
      return accessors.SetMusicVolume(value);
    case ParameterId::kMainVolume:
      return accessors.SetOutputVolume(kDspMainVolume, value);
    case ParameterId::kCenterVolume:
      return accessors.SetOutputVolume(kDspCenterVolume, value);
    case ParameterId::kSubVolume:
      return accessors.SetOutputVolume(kDspSubVolume, value);
    case ParameterId::kMainMic:
    case ParameterId::kMainMusic:
    case ParameterId::kCenterMic:
    case ParameterId::kCenterMusic:
    case ParameterId::kSubMic:
    case ParameterId::kSubMusic:
      // The entry's member pointer tells SetOutputMix which mix member to store; the whole pair is
      // then sent.
      return accessors.SetOutputMix(entry.field.dsp, value);
    case ParameterId::kEchoVolume:
      return accessors.SetEchoVolume(value);
    case ParameterId::kEchoRatio:
      return accessors.SetEchoRatio(value);
    case ParameterId::kEchoTime:
      return accessors.SetEchoTime(value);
    case ParameterId::kMicMute:
      return accessors.SetMute(MuteChannel::kMic, value != 0);
    case ParameterId::kMusicMute:
      return accessors.SetMute(MuteChannel::kMusic, value != 0);
    case ParameterId::kFbcBypass:
      return accessors.SetFbcBypass(value != 0);
    case ParameterId::kMicEqBypass:
      return accessors.SetEqBypass(kPageMic, value != 0);
    case ParameterId::kMusicEqBypass:
      return accessors.SetEqBypass(kPageMusic, value != 0);
    case ParameterId::kEchoEqBypass:
      return accessors.SetEqBypass(kPageEcho, value != 0);
    case ParameterId::kMainEqBypass:
      return accessors.SetEqBypass(kPageMain, value != 0);
    case ParameterId::kCenterEqBypass:
      return accessors.SetEqBypass(kPageCenter, value != 0);
    case ParameterId::kSubEqBypass:
      return accessors.SetEqBypass(kPageSub, value != 0);
    case ParameterId::kMicSubRestoreTime:
    case ParameterId::kMicSubRatio:
    case ParameterId::kMicSubSensitivity:
      return WriteAutoSubByte(accessors, entry.field.index, value);
    case ParameterId::kMicGateThreshold:
    case ParameterId::kMusicGateThreshold:
      // For the gate entries, the field index serves as the page passed to WriteDynamics.
      return WriteGateThreshold(accessors, entry.field.index, value);
  }
  // Reached only for an id outside the cases above; nothing is stored or sent.
  return false;
}

}  // namespace v7
