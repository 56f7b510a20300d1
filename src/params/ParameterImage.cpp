// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/ParameterImage.h"

#include <algorithm>

namespace v7 {
namespace {

// This gives the page a block serves, the device address of its first band, and how many bands it
// holds.
struct BlockLayout {
  int page;
  int address;
  int bands;
};

// The six EQ blocks as they lie in device memory 0..335.
constexpr std::array<BlockLayout, kEqBlockCount> kBlocks = {{
    {kPageMusic, 0, kTenBandCount},
    {kPageMic, 70, kTenBandCount},
    {kPageMain, 140, kSevenBandCount},
    {kPageCenter, 189, kSevenBandCount},
    {kPageSub, 238, kSevenBandCount},
    {kPageEcho, 287, kSevenBandCount},
}};

// These are indexed by band. Seven-band blocks take the first seven, up to 2300 Hz.
constexpr std::array<int, kTenBandCount> kStartupBandFrequencies = {22,   62,   125,  250,  500,
                                                                    1000, 2300, 4500, 9000, 12000};
constexpr int kStartupBandType = static_cast<int>(FilterType::Peq);

// This pairs a page's bypass member with the DSP word address it is written to.
struct BypassField {
  int32_t DspParams::*field;
  int address;
};

// Indexed by page.
constexpr std::array<BypassField, kPageCount> kBypassFields = {{
    {&DspParams::micEqBypass, kDspMicEqBypass},
    {&DspParams::musicEqBypass, kDspMusicEqBypass},
    {&DspParams::echoEqBypass, kDspEchoEqBypass},
    {&DspParams::mainEqBypass, kDspMainEqBypass},
    {&DspParams::centerEqBypass, kDspCenterEqBypass},
    {&DspParams::subEqBypass, kDspSubEqBypass},
}};

// Every lookup below goes through these clamps, so an out-of-range page or block selects the
// nearest end instead of reading past a table.
int ClampPage(int page) {
  return std::clamp(page, 0, kPageCount - 1);
}
int ClampBlock(int block) {
  return std::clamp(block, 0, kEqBlockCount - 1);
}

}  // namespace

bool IsUninitialisedRecord(const DynamicsRecord& record) {
  // Only the first two bytes decide this. The other 22 bytes are not looked at.
  return record[0] == 0xFF && record[1] == 0xFF;
}

ParameterImage::ParameterImage() {
  // Construction and Reset share one path, so a fresh image and a reset one are identical.
  Reset();
}

void ParameterImage::Reset() {
  deviceSettings = {};
  editSettings = {};
  // An array of atomics cannot be assigned as a whole, so each meter is stored on its own.
  for (auto& level : levelMeters) level = 0;
  dsp = DspParams{};
  remoteKeys = kStartupRemoteKeys;
  autoSub = {};
  fileVersion = kStartupFileVersion;
  syncComplete = false;
  // After this no band records are held. Bands come from FillStartupBands or from memory replies.
  eqArea = {};
  musicDynamicsRecord = {};
  micDynamicsRecord = {};
  musicDynamicsTable = {};
  micDynamicsTable = {};
  currentMode = 0;
  modelName = kStartupModelName;
  mcuVersion = kStartupMcuVersion;
  protocolVersion = 0;
  dirty = false;
}

void ParameterImage::FillStartupBands() {
  // This only writes into eqArea through PutEqBandByBlock and sends nothing.
  for (int block = 0; block < kEqBlockCount; ++block) {
    for (int band = 0; band < BandCountOfBlock(block); ++band) {
      PutEqBandByBlock(block, band,
                       {0.0f, kStartupBandFrequencies[band], kStartupBandQ, kStartupBandType});
    }
  }
}

int ParameterImage::BlockOfPage(int page) {
  const int clamped = ClampPage(page);
  const auto it = std::find_if(kBlocks.begin(), kBlocks.end(),
                               [clamped](const BlockLayout& b) { return b.page == clamped; });
  // ClampPage keeps the page in 0..5, and every page appears once in kBlocks, so the search always
  // finds a block. For example, page 5 (sub) gives block 4.
  return static_cast<int>(it - kBlocks.begin());
}

int ParameterImage::PageOfBlock(int block) {
  return kBlocks[ClampBlock(block)].page;
}

int ParameterImage::BandCountOfBlock(int block) {
  return kBlocks[ClampBlock(block)].bands;
}

int ParameterImage::BandCountOfPage(int page) {
  // For example, the mic page maps to block 1, which has ten bands.
  return BandCountOfBlock(BlockOfPage(page));
}

int ParameterImage::BlockAddress(int block) {
  return kBlocks[ClampBlock(block)].address;
}

int ParameterImage::BlockBytes(int block) {
  // The table's addresses step by 7 bytes per band: ten bands span 70 bytes and seven bands span
  // 49.
  return BandCountOfBlock(block) * kEqBandBytes;
}

int ParameterImage::EqBandAddress(int page, int band) {
  return EqBandAddressByBlock(BlockOfPage(page), band);
}

int ParameterImage::EqBandAddressByBlock(int block, int band) {
  // Out-of-range bands land on the block's last band. For example, band 12 of the main block reads
  // band 6.
  const int clampedBand = std::clamp(band, 0, BandCountOfBlock(block) - 1);
  return BlockAddress(block) + clampedBand * kEqBandBytes;
}

EqBandSettings ParameterImage::GetEqBand(int page, int band) const {
  return GetEqBandByBlock(BlockOfPage(page), band);
}

EqBandSettings ParameterImage::GetEqBandByBlock(int block, int band) const {
  // The band is decoded straight from the image's copy of device memory at that band's address.
  return DecodeEqBand(&eqArea[EqBandAddressByBlock(block, band)]);
}

int ParameterImage::PutEqBand(int page, int band, const EqBandSettings& settings) {
  return PutEqBandByBlock(BlockOfPage(page), band, settings);
}

int ParameterImage::PutEqBandByBlock(int block, int band, const EqBandSettings& settings) {
  const int address = EqBandAddressByBlock(block, band);
  const EqBand record = EncodeEqBand(settings);
  // This overwrites only that band's bytes in eqArea. The returned address lets a caller send the
  // same record to the machine.
  std::copy(record.begin(), record.end(), eqArea.begin() + address);
  return address;
}

int32_t ParameterImage::GetEqBypass(int page) const {
  return dsp.*kBypassFields[ClampPage(page)].field;
}

int32_t& ParameterImage::EqBypassField(int page) {
  // This returns a writable reference so the caller can change the bypass member in dsp directly.
  return dsp.*kBypassFields[ClampPage(page)].field;
}

int ParameterImage::EqBypassAddress(int page) {
  return kBypassFields[ClampPage(page)].address;
}

}  // namespace v7
