// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/ParameterCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp/GateCurve.h"
#include "params/DspFieldTable.h"

namespace v7 {
namespace {

// The ranges of the program's own controls. Wider gains would reach the amplifiers with up to
// +48 dB, and a positive echo ratio feeds the echo back louder than it came.
constexpr ParameterRange kMasterVolumeRange = {-80, 5};
// These ranges limit what a user may set. The matching wire ranges, which are wider, limit what
// may be sent.
constexpr ParameterRange kVolumeRange = {-80, 0};
constexpr ParameterRange kEchoRatioRange = {-100, -20};
constexpr ParameterRange kEchoTimeRange = {kEchoTimeMin, kEchoTimeMax};
constexpr ParameterRange kSwitchRange = {0, 1};
constexpr ParameterRange kRestoreTimeRange = {0, 255};
constexpr ParameterRange kRatioRange = {0, 99};
constexpr ParameterRange kSensitivityRange = {20, 60};
constexpr ParameterRange kGateThresholdRange = {-88, -20};

// A mic-sub value is one byte; a gate threshold becomes a curve the gate's plot can hold.
constexpr ParameterRange kByteWireRange = {0, 255};
// A gate threshold can only be sent within the limits of the gate curve, so those limits form its
// wire range.
constexpr ParameterRange kGateWireRange = {static_cast<int>(GateCurve::kMinThresholdDb),
                                           static_cast<int>(GateCurve::kMaxThresholdDb)};

// This holds the default member values of DspParams. Dsp reads each entry's start-up value from
// it, so echo-time starts at kEchoTimeMin and every gain starts at 0.
constexpr DspParams kStartupDsp{};
constexpr int kGateResetThreshold = static_cast<int>(GateCurve::kResetThresholdDb);

using P = DspParams;
using Id = ParameterId;
using Unit = ParameterUnit;

// An entry built here is refused when out of range unless its caller asks for clamping. Only
// echo-time does.
constexpr ParameterEntry Dsp(Id id, std::string_view name, int32_t P::*field, Unit unit,
                             ParameterRange range, ParameterRange wire,
                             OutOfRange outOfRange = OutOfRange::kRefused) {
  return {
      id, name, {ImageField::Kind::kDsp, field}, unit, range, wire, outOfRange, kStartupDsp.*field};
}
constexpr ParameterEntry Master(Id id, std::string_view name, int32_t P::*field) {
  return Dsp(id, name, field, Unit::kDecibel, kMasterVolumeRange, kGainWireRange);
}
constexpr ParameterEntry Gain(Id id, std::string_view name, int32_t P::*field) {
  return Dsp(id, name, field, Unit::kDecibel, kVolumeRange, kGainWireRange);
}
constexpr ParameterEntry Switch(Id id, std::string_view name, int32_t P::*field) {
  return Dsp(id, name, field, Unit::kSwitch, kSwitchRange, kSwitchWireRange);
}
// The machine supplies these; the program has no start-up value of its own.
constexpr ParameterEntry AutoSub(Id id, std::string_view name, int byte, ParameterRange range) {
  // The field index is the autoSub byte. The default is empty because the value only ever comes
  // from the machine.
  return {id,
          name,
          {ImageField::Kind::kAutoSub, nullptr, byte},
          Unit::kMachineUnits,
          range,
          kByteWireRange,
          OutOfRange::kRefused,
          std::nullopt};
}
// Here the field index holds the page, not a byte. The default is the curve's reset threshold.
constexpr ParameterEntry Gate(Id id, std::string_view name, int page) {
  return {id,
          name,
          {ImageField::Kind::kGate, nullptr, page},
          Unit::kDecibel,
          kGateThresholdRange,
          kGateWireRange,
          OutOfRange::kRefused,
          kGateResetThreshold};
}

// ParameterOf indexes this array by the enumerator's value. The entries must therefore stay in the
// same order as ParameterId, one for each of its 28 enumerators.
constexpr std::array<ParameterEntry, 28> kCatalogue = {{
    Master(Id::kMicVolume, "mic-volume", &P::micVolume),
    Master(Id::kMusicVolume, "music-volume", &P::musicVolume),
    Gain(Id::kMainVolume, "main-volume", &P::mainVolume),
    Gain(Id::kCenterVolume, "center-volume", &P::centerVolume),
    Gain(Id::kSubVolume, "sub-volume", &P::subVolume),
    Gain(Id::kMainMic, "main-mic", &P::mainMic),
    Gain(Id::kMainMusic, "main-music", &P::mainMusic),
    Gain(Id::kCenterMic, "center-mic", &P::centerMic),
    Gain(Id::kCenterMusic, "center-music", &P::centerMusic),
    Gain(Id::kSubMic, "sub-mic", &P::subMic),
    Gain(Id::kSubMusic, "sub-music", &P::subMusic),
    Gain(Id::kEchoVolume, "echo-volume", &P::echoVolume),
    Dsp(Id::kEchoRatio, "echo-ratio", &P::echoRatio, Unit::kTenthDecibel, kEchoRatioRange,
        kTenthsWireRange),
    Dsp(Id::kEchoTime, "echo-time", &P::echoTime, Unit::kSamples, kEchoTimeRange,
        kEchoTimeWireRange, OutOfRange::kClamped),
    Switch(Id::kMicMute, "mic-mute", &P::micMute),
    Switch(Id::kMusicMute, "music-mute", &P::musicMute),
    Switch(Id::kFbcBypass, "fbc-bypass", &P::fbcBypass),
    Switch(Id::kMicEqBypass, "mic-eq-bypass", &P::micEqBypass),
    Switch(Id::kMusicEqBypass, "music-eq-bypass", &P::musicEqBypass),
    Switch(Id::kEchoEqBypass, "echo-eq-bypass", &P::echoEqBypass),
    Switch(Id::kMainEqBypass, "main-eq-bypass", &P::mainEqBypass),
    Switch(Id::kCenterEqBypass, "center-eq-bypass", &P::centerEqBypass),
    Switch(Id::kSubEqBypass, "sub-eq-bypass", &P::subEqBypass),
    AutoSub(Id::kMicSubRestoreTime, "mic-sub-restore-time", kAutoSubRestoreTime, kRestoreTimeRange),
    AutoSub(Id::kMicSubRatio, "mic-sub-ratio", kAutoSubRatio, kRatioRange),
    AutoSub(Id::kMicSubSensitivity, "mic-sub-sensitivity", kAutoSubSensitivity, kSensitivityRange),
    Gate(Id::kMicGateThreshold, "mic-gate-threshold", kPageMic),
    Gate(Id::kMusicGateThreshold, "music-gate-threshold", kPageMusic),
}};

// This returns the reset threshold in two cases: when the record was never written (FF FF), and
// when the loaded curve has fewer than two points to read a threshold from.
int GateThreshold(const DynamicsRecord& record) {
  if (IsUninitialisedRecord(record)) return kGateResetThreshold;
  GateCurve curve;
  curve.LoadPoints(GateCurve::ConstRecord(record));
  // The second point of a gate curve is the threshold itself.
  const std::vector<CurvePoint>& points = curve.Points();
  if (points.size() < 2) return kGateResetThreshold;
  // The point's x is turned into an input level and rounded half away from zero. For example,
  // -40.5 dB reads as -41.
  return static_cast<int>(std::lround(curve.InputLevelAt(points[1].x)));
}

}  // namespace

std::span<const ParameterEntry> ParameterCatalogue() {
  // The span views a static array, so it stays valid for the whole run.
  return kCatalogue;
}

// The search is linear and the name must match exactly, so "Mic-Volume" is not found and the
// result is nullptr.
const ParameterEntry* FindParameter(std::string_view name) {
  const auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                               [name](const ParameterEntry& e) { return e.name == name; });
  return it == kCatalogue.end() ? nullptr : &*it;
}

const ParameterEntry& ParameterOf(ParameterId id) {
  // There is no bounds check. The id must be one of the declared enumerators.
  return kCatalogue[static_cast<size_t>(id)];
}

int ReadParameter(const ParameterImage& image, const ParameterEntry& entry) {
  switch (entry.field.kind) {
    case ImageField::Kind::kDsp:
      return image.dsp.*entry.field.dsp;
    case ImageField::Kind::kAutoSub:
      // For the three AutoSub entries the index is byte 0, 1 or 2.
      return image.autoSub[static_cast<size_t>(entry.field.index)];
    case ImageField::Kind::kGate:
      // Any page other than kPageMic reads the music record. The catalogue has gate entries for
      // only these two pages.
      return GateThreshold(entry.field.index == kPageMic ? image.micDynamicsRecord
                                                         : image.musicDynamicsRecord);
  }
  // This is reached only when the kind holds a value outside its enumeration.
  return 0;
}

int LimitToWire(const ParameterEntry& entry, int value) {
  // Switches are normalised rather than clamped, so 5 and -1 both send 1.
  if (entry.unit == ParameterUnit::kSwitch) return value == 0 ? 0 : 1;
  // For example, an echo-time of 9000 is sent as 7300, and a gain of 60 is sent as 48.
  return entry.wire.Limit(value);
}

}  // namespace v7
