// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/SetupWriter.h"

#include <algorithm>
#include <span>
#include <vector>

#include "edit/CoefficientWriter.h"
#include "edit/ImageDifferenceWriter.h"
#include "edit/ParameterAccessors.h"
#include "params/DspCodec.h"
#include "protocol/Protocol.h"

namespace v7 {
namespace {

// The write sequence's memory writes: eight band records each.
constexpr int kRecordChunkBytes = 56;

struct ChangedBand {
  int block;
  int band;
  int address;
  EqBand record;  // as SetEqBand would store it
};

std::vector<ChangedBand> ChangedBands(const EqArea& now, const EqArea& wanted) {
  std::vector<ChangedBand> changed;
  for (int block = 0; block < kEqBlockCount; ++block) {
    for (int band = 0; band < ParameterImage::BandCountOfBlock(block); ++band) {
      const int address = ParameterImage::EqBandAddressByBlock(block, band);
      const EqBand record = EncodeEqBand(SettingsForBandRecord(&wanted[address]));
      if (!std::equal(record.begin(), record.end(), &now[address]))
        changed.push_back({block, band, address, record});
    }
  }
  return changed;
}

// The stretches of the area whose every band record changes: one memory write there replaces
// the record writes of eight SetEqBand calls and rewrites no unchanged band.
std::vector<int> WhollyChangedChunks(const std::vector<ChangedBand>& changed) {
  std::vector<int> chunks;
  for (int chunk = 0; chunk < kEqAreaBytes; chunk += kRecordChunkBytes) {
    const auto inChunk = std::count_if(changed.begin(), changed.end(), [chunk](const auto& c) {
      return c.address >= chunk && c.address < chunk + kRecordChunkBytes;
    });
    if (inChunk == kRecordChunkBytes / kEqBandBytes) chunks.push_back(chunk);
  }
  return chunks;
}

bool WriteChunk(ReportSink& sink, ParameterImage& image, int chunk,
                const std::vector<ChangedBand>& changed) {
  for (const ChangedBand& c : changed) {
    if (c.address >= chunk && c.address < chunk + kRecordChunkBytes)
      std::copy(c.record.begin(), c.record.end(), image.eqArea.begin() + c.address);
  }
  const std::span<const uint8_t> area(image.eqArea);
  bool allSent =
      WriteDeviceMemory(sink, chunk, area.subspan(chunk, kRecordChunkBytes)) == kReportSize;
  for (const ChangedBand& c : changed) {
    if (c.address < chunk || c.address >= chunk + kRecordChunkBytes) continue;
    const EqBandSettings s = image.GetEqBandByBlock(c.block, c.band);
    allSent &= WriteBandCoefficients(sink, c.block, c.band, s.type, s.freqHz, s.gainDb, s.q) ==
               kReportSize;
  }
  return allSent;
}

}  // namespace

SetupWriteResult WriteSetup(ParameterImage& image, ReportSink& sink, const EditableFields& wanted) {
  const std::vector<ChangedBand> changed = ChangedBands(image.eqArea, wanted.eqArea);
  const std::vector<int> chunks = WhollyChangedChunks(changed);
  bool allSent = true;
  for (int chunk : chunks) allSent &= WriteChunk(sink, image, chunk, changed);
  // The bands just written now equal the wanted ones, so the differences leave them out.
  ParameterAccessors accessors(image, sink);
  allSent &= WriteImageDifferences(accessors, wanted);
  return {chunks.empty() ? SetupWay::kDifferences : SetupWay::kChunkedRecords, allSent};
}

}  // namespace v7
