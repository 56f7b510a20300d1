// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include "edit/EditableFields.h"
#include "params/ParameterImage.h"
#include "protocol/ReportSink.h"
#include "sync/PacedRequests.h"

namespace v7 {

// How WriteSetup reached the wanted setup.
enum class SetupWay { kDifferences, kWholeWrite };

struct SetupWriteResult {
  SetupWay way = SetupWay::kDifferences;
  bool sent = false;  // every report went out (and, for the whole write, it ran to its end)
};

// Brings the machine and the image to `wanted` by whichever way takes fewer requests: the
// differences alone (WriteImageDifferences), or, when setups differ in most fields, the whole
// write sequence preceded by the fields that sequence leaves out (the echo EQ bypass, and the
// master volumes when they are kept by power). A one-band difference is still two reports;
// a flip between two unrelated setups is never slower than writing a mode file.
SetupWriteResult WriteSetup(ParameterImage& image, ReportSink& sink, const EditableFields& wanted,
                            std::chrono::milliseconds replyWait = kReplyWait);

}  // namespace v7
