// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ParameterAccessors.h"

#include <algorithm>
#include <span>
#include <vector>

#include "edit/CoefficientWriter.h"
#include "params/DspFieldTable.h"
#include "params/EqResetBands.h"
#include "protocol/Commands.h"
#include "protocol/Protocol.h"

namespace v7 {
namespace {

// Half of a 10-band block's 70 bytes (ten 7-byte records), so each half carries five whole
// records.
constexpr int kTenBandWriteBytes = 35;  // a 10-band block goes out in two halves
// The three chunks cover 34 words, starting at word offsets 0, 11 and 22 of the table.
constexpr int kDynamicsChunkWords[] = {11, 11, 12};
constexpr int kLockBitsCount = 8;
// SetEditSetting stops one byte short of the lock-bit byte, so a plain byte write cannot overwrite
// the lock bits; only SetLockBit changes them.
constexpr int kLastEditableSetting = kSettingLockBits - 1;  // bytes 0..5

// A write counts as gone out only when the sink reports a whole report written; a short or
// negative count is a failure.
bool Sent(int written) {
  return written == kReportSize;
}

}  // namespace

// Only the first word's bytes are looked at: a table with a zero first word and non-zero later
// words still counts as absent.
bool IsAbsentTable(const DynamicsTable& table) {
  return std::all_of(table.begin(), table.begin() + kDspWordBytes,
                     [](uint8_t b) { return b == 0; });
}

// The device-memory address is also the index into the image's EQ area, so what is sent is what
// the image already holds; callers store first, then send.
bool ParameterAccessors::SendMemory(int address, int length) {
  return Sent(WriteDeviceMemory(
      sink_, address,
      std::span<const uint8_t>(&image_.eqArea[address], static_cast<size_t>(length))));
}

bool ParameterAccessors::SendEqBandRecord(int address) {
  return SendMemory(address, kEqBandBytes);
}

bool ParameterAccessors::SetEqBand(int page, int band, int type, int freqHz, float gainDb,
                                   float q) {
  // The clamped gain goes to both the record and the coefficients, so the two never disagree.
  const float gain = std::clamp(gainDb, kEqMinGainDb, kEqMaxGainDb);
  const int address = image_.PutEqBand(page, band, {gain, freqHz, q, type});
  const int block = ParameterImage::BlockOfPage(page);
  // The coefficients go to the same clamped band as the record; for example, band 12 on a 10-band
  // block is written as band 9.
  const int clampedBand = std::clamp(band, 0, ParameterImage::BandCountOfBlock(block) - 1);
  // The record goes out first, and the coefficients are still sent when it fails; the result is
  // true only when both went out.
  const bool recordSent = SendEqBandRecord(address);
  return WriteBandCoefficients(sink_, block, clampedBand, type, freqHz, gain, q) == kReportSize &&
         recordSent;
}

bool ParameterAccessors::ResetEqBlock(int page) {
  page = std::clamp(page, 0, kPageCount - 1);
  const int block = ParameterImage::BlockOfPage(page);
  const int bands = ParameterImage::BandCountOfBlock(block);
  bool allSent = true;
  // Coefficients for every band go first; the records are stored and sent after them as block
  // writes.
  for (int band = 0; band < bands; ++band) {
    const ResetBand reset = ResetBandOf(page, band);
    allSent &=
        Sent(WriteBandCoefficients(sink_, block, band, reset.record.type, reset.record.freqHz,
                                   reset.record.gainDb, reset.coefficientQ));
  }
  // ResetBandOf is asked again here, so the stored record comes from the same table as the
  // coefficients just sent.
  for (int band = 0; band < bands; ++band)
    image_.PutEqBandByBlock(block, band, ResetBandOf(page, band).record);
  const int address = ParameterImage::BlockAddress(block);
  // A 10-band block is 70 bytes and goes out as two 35-byte writes; any other block is sent whole
  // in one write.
  if (bands == kTenBandCount) {
    allSent &= SendMemory(address, kTenBandWriteBytes);
    allSent &= SendMemory(address + kTenBandWriteBytes, kTenBandWriteBytes);
  } else {
    allSent &= SendMemory(address, ParameterImage::BlockBytes(block));
  }
  return allSent;
}

bool ParameterAccessors::SetEqBypass(int page, bool bypassed) {
  image_.EqBypassField(page) = bypassed ? 1 : 0;
  return SendDspField(ParameterImage::EqBypassAddress(page));
}

// A stored 0 (not bypassed) becomes bypassed, and any non-zero value becomes 0.
bool ParameterAccessors::ToggleEqBypass(int page) {
  return SetEqBypass(page, image_.GetEqBypass(page) == 0);
}

bool ParameterAccessors::SetMicVolume(int dB) {
  image_.dsp.micVolume = dB;
  return SendDspField(kDspMicVolume);
}

bool ParameterAccessors::SetMusicVolume(int dB) {
  image_.dsp.musicVolume = dB;
  return SendDspField(kDspMusicVolume);
}

bool ParameterAccessors::SetOutputVolume(int address, int dB) {
  if (address != kDspMainVolume && address != kDspCenterVolume && address != kDspSubVolume)
    return false;
  // Only the field's first member is written; the address check above keeps this to the three
  // single-word volume fields.
  image_.dsp.*FindDspField(address)->first = dB;
  return SendDspField(address);
}

// The three mix pairs are searched for the one holding this member; only that member is stored,
// but both words of its pair are sent as the image holds them. A member in no pair stores nothing
// and returns false.
bool ParameterAccessors::SetOutputMix(int32_t DspParams::*field, int dB) {
  for (int address : {kDspMainMix, kDspCenterMix, kDspSubMix}) {
    const DspField* pair = FindDspField(address);
    if (pair->first == field || pair->second == field) {
      image_.dsp.*field = dB;
      return SendDspField(address);
    }
  }
  return false;
}

bool ParameterAccessors::SetOutputMixPair(int address, int micDb, int musicDb) {
  if (address != kDspMainMix && address != kDspCenterMix && address != kDspSubMix) return false;
  const DspField* pair = FindDspField(address);
  image_.dsp.*pair->first = micDb;
  image_.dsp.*pair->second = musicDb;
  return SendDspField(address);
}

bool ParameterAccessors::SetEchoTime(int samples) {
  // The clamp happens before storing, so the image never holds an echo time outside the range that
  // was sent.
  image_.dsp.echoTime = std::clamp(samples, kEchoTimeMin, kEchoTimeMax);
  return SendDspField(kDspEchoTime);
}

bool ParameterAccessors::SetEchoVolume(int dB) {
  image_.dsp.echoVolume = dB;
  return SendDspField(kDspEchoVolume);
}

bool ParameterAccessors::SetEchoRatio(int tenths) {
  image_.dsp.echoRatio = tenths;
  return SendDspField(kDspEchoRatio);
}

// Returns a reference into the image, so SetMute and ToggleMute read and write the stored switch
// itself.
int32_t& ParameterAccessors::MuteField(MuteChannel which) {
  return which == MuteChannel::kMic ? image_.dsp.micMute : image_.dsp.musicMute;
}

bool ParameterAccessors::SetMute(MuteChannel which, bool muted) {
  MuteField(which) = muted ? 1 : 0;
  return SendDspField(which == MuteChannel::kMic ? kDspMicMute : kDspMusicMute);
}

bool ParameterAccessors::ToggleMute(MuteChannel which) {
  return SetMute(which, MuteField(which) == 0);
}

bool ParameterAccessors::SetFbcBypass(bool bypassed) {
  image_.dsp.fbcBypass = bypassed ? 1 : 0;
  return SendDspField(kDspFbcBypass);
}

bool ParameterAccessors::ToggleFbc() {
  return SetFbcBypass(image_.dsp.fbcBypass == 0);
}

bool ParameterAccessors::SetAutoSub(uint8_t restoreTime, uint8_t ratio, uint8_t sensitivity) {
  image_.autoSub[kAutoSubRestoreTime] = restoreTime;
  image_.autoSub[kAutoSubRatio] = ratio;
  image_.autoSub[kAutoSubSensitivity] = sensitivity;
  // The three bytes are stored before the command, so the image changes even when the send fails.
  return Sent(SendCommand(sink_, kCmdAutoSub, {kAutoSubWrite, restoreTime, ratio, sensitivity}));
}

bool ParameterAccessors::WriteDynamicsTable(const DynamicsTable& table, int firstWord) {
  bool allSent = true;
  int word = 0;
  // `word` accumulates the chunk sizes: words 0..10 go to firstWord, 11..21 to firstWord + 11 and
  // 22..33 to firstWord + 22. Every chunk is attempted even after one fails.
  for (int words : kDynamicsChunkWords) {
    const auto chunk = std::span<const uint8_t>(table).subspan(
        static_cast<size_t>(word * kDspWordBytes), static_cast<size_t>(words * kDspWordBytes));
    allSent &= Sent(WriteDspParam(sink_, firstWord + word, chunk));
    word += words;
  }
  return allSent;
}

// Sends what the image holds, so callers must store the record first.
bool ParameterAccessors::WriteDynamicsRecord(int page) {
  const bool mic = page == kPageMic;
  const DynamicsRecord& record = mic ? image_.micDynamicsRecord : image_.musicDynamicsRecord;
  return Sent(WriteDeviceMemory(sink_, mic ? kMicDynamicsAddress : kMusicDynamicsAddress, record));
}

bool ParameterAccessors::WriteDynamics(int page, const DynamicsTable& table,
                                       const DynamicsRecord& record) {
  if (page != kPageMic && page != kPageMusic) return false;
  const bool mic = page == kPageMic;
  (mic ? image_.micDynamicsTable : image_.musicDynamicsTable) = table;
  // Unlike SetDynamicsTable, the table is sent here even when it is absent.
  const bool tableSent =
      WriteDynamicsTable(table, mic ? kMicDynamicsTableWord : kMusicDynamicsTableWord);
  (mic ? image_.micDynamicsRecord : image_.musicDynamicsRecord) = record;
  // The record is sent even when a table chunk failed; both must succeed for true.
  return WriteDynamicsRecord(page) && tableSent;
}

bool ParameterAccessors::SetDynamicsTable(int page, const DynamicsTable& table) {
  if (page != kPageMic && page != kPageMusic) return false;
  const bool mic = page == kPageMic;
  (mic ? image_.micDynamicsTable : image_.musicDynamicsTable) = table;
  // An absent table is stored but not sent, and this counts as success.
  if (IsAbsentTable(table)) return true;
  return WriteDynamicsTable(table, mic ? kMicDynamicsTableWord : kMusicDynamicsTableWord);
}

bool ParameterAccessors::SetDynamicsRecord(int page, const DynamicsRecord& record) {
  if (page != kPageMic && page != kPageMusic) return false;
  (page == kPageMic ? image_.micDynamicsRecord : image_.musicDynamicsRecord) = record;
  return WriteDynamicsRecord(page);
}

bool ParameterAccessors::ReplaceUninitialisedRecord(int page) {
  if (page != kPageMic && page != kPageMusic) return false;
  DynamicsRecord& record = page == kPageMic ? image_.micDynamicsRecord : image_.musicDynamicsRecord;
  if (!IsUninitialisedRecord(record)) return false;
  record = kPanelDefaultDynamicsRecord;
  // The send's result does not affect the return value, which reports only that the record was
  // replaced.
  WriteDynamicsRecord(page);
  return true;
}

void ParameterAccessors::SetLockBit(int bit, bool on) {
  if (bit < 0 || bit >= kLockBitsCount) return;
  // For example, bit 3 gives mask 0x08: setting ORs it in, and clearing ANDs with 0xF7. Nothing is
  // sent until ApplyDeviceSettings.
  const auto mask = static_cast<uint8_t>(1u << bit);
  uint8_t& bits = image_.editSettings[kSettingLockBits];
  bits = on ? static_cast<uint8_t>(bits | mask) : static_cast<uint8_t>(bits & ~mask);
}

void ParameterAccessors::SetEditSetting(int byte, uint8_t value) {
  if (byte < 0 || byte > kLastEditableSetting) return;
  image_.editSettings[static_cast<size_t>(byte)] = value;
}

bool ParameterAccessors::ApplyDeviceSettings() {
  // deviceSettings takes the edited bytes before the send, so it holds them even when the command
  // fails.
  image_.deviceSettings = image_.editSettings;
  return Sent(SendCommand(sink_, kCmdSetSettings, image_.deviceSettings));
}

void ParameterAccessors::ResetEditSettings() {
  // Drops any edits not yet applied; nothing is sent.
  image_.editSettings = image_.deviceSettings;
}

bool ParameterAccessors::ApplyRemoteKeys() {
  return Sent(SendCommand(sink_, kCmdSetRemoteKeys, image_.remoteKeys));
}

bool ParameterAccessors::SendDspField(int address) {
  const DspField* field = FindDspField(address);
  // An address with no field in the table sends nothing and returns false.
  if (field == nullptr) return false;
  // The image keeps what the machine was sent, so a value no word can carry is limited first.
  std::vector<LimitedValue> limited;
  // Limiting rewrites the image's values in place, so the words encoded next and the image agree.
  LimitDspField(image_.dsp, *field, limited);
  const DspFieldBytes words = EncodeDspField(image_.dsp, *field);
  return Sent(WriteDspParam(
      sink_, address,
      std::span<const uint8_t>(words.bytes.data(), static_cast<size_t>(words.length))));
}

}  // namespace v7
