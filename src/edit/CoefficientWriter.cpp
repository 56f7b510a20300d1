// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/CoefficientWriter.h"

#include "params/DspCoefficients.h"
#include "protocol/Protocol.h"

namespace v7 {

// The packer supplies both the target address and the bytes. The send's return value is passed on
// unchanged, so callers compare it with kReportSize themselves.
int WriteBandCoefficients(ReportSink& sink, int block, int band, int type, int freqHz, float gainDb,
                          float q) {
  const BandCoefficientWrite w = PackBandCoefficients(block, band, type, freqHz, gainDb, q);
  return WriteDspParam(sink, w.address, w.bytes);
}

bool WriteBlockCoefficients(ReportSink& sink, const ParameterImage& image, int block) {
  bool allSent = true;
  for (int band = 0; band < ParameterImage::BandCountOfBlock(block); ++band) {
    const EqBandSettings s = image.GetEqBandByBlock(block, band);
    // Every band is sent even after a failed one. A send counts only when it returns the full
    // report size, so one short send makes the whole result false.
    allSent &=
        WriteBandCoefficients(sink, block, band, s.type, s.freqHz, s.gainDb, s.q) == kReportSize;
  }
  return allSent;
}

}  // namespace v7
