// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "edit/EditableFields.h"
#include "params/ParameterImage.h"
#include "protocol/ReportSink.h"

namespace v7 {

// How WriteSetup sent the changed EQ bands.
enum class SetupWay {
  kDifferences,    // each through SetEqBand: its record, then its coefficients
  kChunkedRecords  // where all eight records of a 56-byte stretch of the EQ area change, that
                   // stretch in one memory write (as the write sequence sends it), then each of
                   // its bands' coefficients; any other changed band through SetEqBand
};

struct SetupWriteResult {
  SetupWay way = SetupWay::kDifferences;
  bool sent = false;  // every report went out (also when nothing differed)
};

// Brings the machine and the image to `wanted` in every field a user can edit, as
// WriteImageDifferences does, but sends the records of eight neighbouring changed bands in one
// report, so no unchanged band is written and a flip between two unrelated setups sends fewer
// reports than the whole write sequence (which besides leaves out the echo EQ bypass, and the
// master volumes while they are kept by power). A one-band difference is two reports.
SetupWriteResult WriteSetup(ParameterImage& image, ReportSink& sink, const EditableFields& wanted);

}  // namespace v7
