// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/SetupWriter.h"

#include <vector>

#include "edit/ImageDifferenceWriter.h"
#include "edit/ParameterAccessors.h"
#include "sync/SyncResult.h"
#include "sync/WriteSequence.h"

namespace v7 {
namespace {

// Takes every report and answers at once, counting them.
class ReportCounter : public ReportSink {
 public:
  int WriteUsbData(const Report&) override {
    ++count_;
    return kReportSize;
  }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

// A scratch image holding what a write would start from: the image's settings, the fields.
void PrepareScratch(ParameterImage& scratch, const ParameterImage& image,
                    const EditableFields& fields) {
  scratch.deviceSettings = image.deviceSettings;
  scratch.autoSub = image.autoSub;
  StoreEditable(scratch, fields);
}

int DifferenceReports(const ParameterImage& image, const EditableFields& wanted) {
  ParameterImage scratch;
  PrepareScratch(scratch, image, CaptureEditable(image));
  ReportCounter counter;
  ParameterAccessors accessors(scratch, counter);
  WriteImageDifferences(accessors, wanted);
  return counter.Count();
}

// The DSP fields whose change the whole write sequence would not carry.
std::vector<int> FieldsTheWholeWriteLeavesOut(const ParameterImage& image,
                                              const EditableFields& wanted) {
  std::vector<int> addresses;
  const DspParams& is = image.dsp;
  const DspParams& want = wanted.dsp;
  if (image.deviceSettings[kSettingVolumeSaveMode] != kVolumesByMode) {
    if (is.micVolume != want.micVolume) addresses.push_back(kDspMicVolume);
    if (is.musicVolume != want.musicVolume) addresses.push_back(kDspMusicVolume);
  }
  if (is.echoEqBypass != want.echoEqBypass) addresses.push_back(kDspEchoEqBypass);
  return addresses;
}

int WholeWriteReports(const ParameterImage& image, const EditableFields& wanted) {
  ParameterImage scratch;
  PrepareScratch(scratch, image, wanted);
  ReportCounter counter;
  WriteAllParameters(counter, scratch);
  return counter.Count() + static_cast<int>(FieldsTheWholeWriteLeavesOut(image, wanted).size());
}

}  // namespace

SetupWriteResult WriteSetup(ParameterImage& image, ReportSink& sink, const EditableFields& wanted,
                            std::chrono::milliseconds replyWait) {
  ParameterAccessors accessors(image, sink);
  if (DifferenceReports(image, wanted) <= WholeWriteReports(image, wanted))
    return {SetupWay::kDifferences, WriteImageDifferences(accessors, wanted)};
  const std::vector<int> leftOut = FieldsTheWholeWriteLeavesOut(image, wanted);
  StoreEditable(image, wanted);
  // First: the sequence ends by asking for the master volumes, whose reply must bring back
  // the new ones.
  bool sent = true;
  for (int address : leftOut) sent = accessors.SendDspField(address) && sent;
  sent = RanToTheEnd(WriteAllParameters(sink, image, replyWait)) && sent;
  return {SetupWay::kWholeWrite, sent};
}

}  // namespace v7
