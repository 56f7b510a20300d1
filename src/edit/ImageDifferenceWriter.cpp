// SPDX-License-Identifier: GPL-3.0-or-later
// What is sent, in this order, each item only when the wanted value differs from the image:
//   1. mic-sub: SetAutoSub, when any of bytes 0..2 differs;
//   2. DSP fields: mic volume, music volume, centre, main and sub volume, the main, centre and
//      sub mix (one write of both words when either differs), mic mute, music mute, the EQ
//      bypass of the mic, music, main, centre, sub and echo page, FBC bypass, echo time, echo
//      ratio, echo volume;
//   3. EQ bands, block by block in device-memory order and band by band: SetEqBand, record
//      then coefficients;
//   4. gates, music then mic: the table (three DSP writes, none for an absent table), then the
//      record.
// Values beyond what a field's words carry, and band gains beyond +-15 dB, are limited as the
// accessors limit them. The dynamics switches are not written: nothing a user does changes them,
// only a full write of a mode file sends them.
#include "edit/ImageDifferenceWriter.h"

#include <algorithm>

#include "params/DspFieldTable.h"

namespace v7 {
namespace {

constexpr uint16_t kMaxGainCode = 300;  // +15 dB, the most SetEqBand stores

struct DspWrite {
  int address;
  bool (*write)(ParameterAccessors&, const DspParams&);
};

template <int Page>
bool WriteEqBypass(ParameterAccessors& a, const DspParams& w) {
  return a.SetEqBypass(Page, w.*FindDspField(ParameterImage::EqBypassAddress(Page))->first != 0);
}

template <int Address>
bool WriteOutputVolume(ParameterAccessors& a, const DspParams& w) {
  return a.SetOutputVolume(Address, w.*FindDspField(Address)->first);
}

template <int Address>
bool WriteMixPair(ParameterAccessors& a, const DspParams& w) {
  const DspField* pair = FindDspField(Address);
  return a.SetOutputMixPair(Address, w.*pair->first, w.*pair->second);
}

constexpr DspWrite kDspWrites[] = {
    {kDspMicVolume,
     [](ParameterAccessors& a, const DspParams& w) { return a.SetMicVolume(w.micVolume); }},
    {kDspMusicVolume,
     [](ParameterAccessors& a, const DspParams& w) { return a.SetMusicVolume(w.musicVolume); }},
    {kDspCenterVolume, WriteOutputVolume<kDspCenterVolume>},
    {kDspMainVolume, WriteOutputVolume<kDspMainVolume>},
    {kDspSubVolume, WriteOutputVolume<kDspSubVolume>},
    {kDspMainMix, WriteMixPair<kDspMainMix>},
    {kDspCenterMix, WriteMixPair<kDspCenterMix>},
    {kDspSubMix, WriteMixPair<kDspSubMix>},
    {kDspMicMute, [](ParameterAccessors& a,
                     const DspParams& w) { return a.SetMute(MuteChannel::kMic, w.micMute != 0); }},
    {kDspMusicMute,
     [](ParameterAccessors& a, const DspParams& w) {
       return a.SetMute(MuteChannel::kMusic, w.musicMute != 0);
     }},
    {kDspMicEqBypass, WriteEqBypass<kPageMic>},
    {kDspMusicEqBypass, WriteEqBypass<kPageMusic>},
    {kDspMainEqBypass, WriteEqBypass<kPageMain>},
    {kDspCenterEqBypass, WriteEqBypass<kPageCenter>},
    {kDspSubEqBypass, WriteEqBypass<kPageSub>},
    {kDspEchoEqBypass, WriteEqBypass<kPageEcho>},
    {kDspFbcBypass,
     [](ParameterAccessors& a, const DspParams& w) { return a.SetFbcBypass(w.fbcBypass != 0); }},
    {kDspEchoTime,
     [](ParameterAccessors& a, const DspParams& w) { return a.SetEchoTime(w.echoTime); }},
    {kDspEchoRatio,
     [](ParameterAccessors& a, const DspParams& w) { return a.SetEchoRatio(w.echoRatio); }},
    {kDspEchoVolume,
     [](ParameterAccessors& a, const DspParams& w) { return a.SetEchoVolume(w.echoVolume); }},
};

// Compared as the accessors would store them: a value beyond what the words carry is limited,
// so writing the same wanted fields twice sends nothing the second time.
bool MemberDiffers(const DspField& field, int32_t DspParams::*member, const DspParams& image,
                   const DspParams& wanted) {
  return member != nullptr && image.*member != LimitToWireRange(field, wanted.*member);
}

bool FieldDiffers(const DspField& field, const DspParams& image, const DspParams& wanted) {
  return MemberDiffers(field, field.first, image, wanted) ||
         MemberDiffers(field, field.second, image, wanted);
}

bool WriteAutoSub(ParameterAccessors& accessors, const AutoSubParams& wanted) {
  const AutoSubParams& now = accessors.Image().autoSub;
  if (std::equal(now.begin(), now.begin() + kAutoSubSensitivity + 1, wanted.begin())) return true;
  return accessors.SetAutoSub(wanted[kAutoSubRestoreTime], wanted[kAutoSubRatio],
                              wanted[kAutoSubSensitivity]);
}

bool WriteDspFields(ParameterAccessors& accessors, const DspParams& wanted) {
  bool allSent = true;
  for (const DspWrite& write : kDspWrites) {
    if (FieldDiffers(*FindDspField(write.address), accessors.Image().dsp, wanted))
      allSent &= write.write(accessors, wanted);
  }
  return allSent;
}

// The record SetEqBand stores for the wanted one: the same, or with its gain limited.
EqBand StorableRecord(const uint8_t* wanted) {
  return EncodeEqBand(SettingsForBandRecord(wanted));
}

bool WriteEqBands(ParameterAccessors& accessors, const EqArea& wanted) {
  bool allSent = true;
  for (int block = 0; block < kEqBlockCount; ++block) {
    for (int band = 0; band < ParameterImage::BandCountOfBlock(block); ++band) {
      const int address = ParameterImage::EqBandAddressByBlock(block, band);
      const EqBand storable = StorableRecord(&wanted[address]);
      if (std::equal(storable.begin(), storable.end(), &accessors.Image().eqArea[address]))
        continue;
      const EqBandSettings s = SettingsForBandRecord(&wanted[address]);
      allSent &= accessors.SetEqBand(ParameterImage::PageOfBlock(block), band, s.type, s.freqHz,
                                     s.gainDb, s.q);
    }
  }
  return allSent;
}

bool WriteGate(ParameterAccessors& accessors, int page, const DynamicsTable& table,
               const DynamicsRecord& record) {
  const ParameterImage& image = accessors.Image();
  const bool mic = page == kPageMic;
  bool allSent = true;
  if ((mic ? image.micDynamicsTable : image.musicDynamicsTable) != table)
    allSent &= accessors.SetDynamicsTable(page, table);
  if ((mic ? image.micDynamicsRecord : image.musicDynamicsRecord) != record)
    allSent &= accessors.SetDynamicsRecord(page, record);
  return allSent;
}

}  // namespace

EqBandSettings SettingsForBandRecord(const uint8_t* record) {
  EqBand limited{};
  std::copy_n(record, kEqBandBytes, limited.begin());
  if (GetU16BE(&limited[0]) > kMaxGainCode) PutU16BE(&limited[0], kMaxGainCode);
  // A decoded Q encodes back to its code: the code is rounded from the float.
  return DecodeEqBand(limited.data());
}

bool WriteImageDifferences(ParameterAccessors& accessors, const EditableFields& wanted) {
  bool allSent = WriteAutoSub(accessors, wanted.autoSub);
  allSent &= WriteDspFields(accessors, wanted.dsp);
  allSent &= WriteEqBands(accessors, wanted.eqArea);
  allSent &=
      WriteGate(accessors, kPageMusic, wanted.musicDynamicsTable, wanted.musicDynamicsRecord);
  allSent &= WriteGate(accessors, kPageMic, wanted.micDynamicsTable, wanted.micDynamicsRecord);
  return allSent;
}

bool WriteImageDifferences(ParameterAccessors& accessors, const ParameterImage& wanted) {
  return WriteImageDifferences(accessors, CaptureEditable(wanted));
}

}  // namespace v7
