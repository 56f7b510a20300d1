// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/ReadSequence.h"

#include <array>

#include "params/DspFieldTable.h"
#include "protocol/Commands.h"
#include "protocol/Protocol.h"
#include "sync/ModelCheck.h"
#include "sync/PacedRequests.h"

namespace v7 {
namespace {

// The EQ area in six reads of 56 bytes, then the two dynamics records.
constexpr int kEqAreaReadBytes = 56;
// The six reads of 56 bytes cover EQ bytes 0..335 without gaps.
constexpr std::array<ReadRange, 8> kMemoryReads = {{
    {0, kEqAreaReadBytes},
    {56, kEqAreaReadBytes},
    {112, kEqAreaReadBytes},
    {168, kEqAreaReadBytes},
    {224, kEqAreaReadBytes},
    {280, kEqAreaReadBytes},
    {kMusicDynamicsAddress, kDynamicsRecordBytes},
    {kMicDynamicsAddress, kDynamicsRecordBytes},
}};

void ReadIdentity(ReportSink& sink) {
  SendCommand(sink, kCmdGetModel);
  SendCommand(sink, kCmdGetMcuVersion);
}

void ReadVersionAndMode(ReportSink& sink) {
  SendCommand(sink, kCmdGetProtocol);
  SendCommand(sink, kCmdGetMode);
}

void ReadAutoSub(ReportSink& sink) {
  SendCommand(sink, kCmdAutoSub, {kAutoSubRead});
}

void ReadStatus(ReportSink& sink) {
  ReadVersionAndMode(sink);
  ReadAutoSub(sink);
  SendCommand(sink, kCmdGetVolumes);
}

void ReadDspFields(ReportSink& sink) {
  // One request per DSP field, in kDspReadOrder.
  for (const ReadRange& r : DspReadRanges()) ReadDspParam(sink, r.address, r.bytes);
}

void ReadMachineRecords(ReportSink& sink) {
  SendCommand(sink, kCmdGetSettings);
  SendCommand(sink, kCmdGetRemoteKeys);
}

void ReadDeviceMemoryAll(ReportSink& sink) {
  for (const ReadRange& r : kMemoryReads) ReadDeviceMemory(sink, r.address, r.bytes);
}

}  // namespace

std::vector<ReadRange> DspReadRanges() {
  std::vector<ReadRange> ranges;
  // Every address in kDspReadOrder must have a field in the table, because the lookup result is
  // dereferenced. The read size comes from that field.
  for (const DspAddress address : kDspReadOrder)
    ranges.push_back({address, FindDspField(address)->Bytes()});
  return ranges;
}

SyncResult ReadAllParametersAtOnce(ReportSink& sink, ParameterImage& image,
                                   std::chrono::milliseconds replyWait) {
  PacedRequests paced(sink, replyWait);
  ReadIdentity(paced);
  // A refused write or a lost machine ends the sequence before anything else is asked.
  if (paced.Failed()) return paced.Result();
  // The model name's reply was stored before the MCU request left (pacing), so it can be
  // checked now.
  if (!IsExpectedModelExact(image.modelName)) return SyncResult::kIdentityOnly;
  ReadStatus(paced);
  ReadDspFields(paced);
  ReadMachineRecords(paced);
  // Order: protocol, mode, auto-sub and volumes, then the DSP fields, then settings and remote
  // keys, then device memory.
  ReadDeviceMemoryAll(paced);
  // The last reply too is in the image before the sequence counts as done.
  if (paced.Finish() != SyncResult::kCompleted) return paced.Result();
  // dirty is cleared only after a complete read; any failure leaves it as it was.
  image.dirty = false;
  return SyncResult::kCompleted;
}

SyncResult ReadAllParameters(ReportSink& sink, ParameterImage& image, Clock& clock,
                             std::chrono::milliseconds replyWait) {
  const SyncResult result = ReadAllParametersAtOnce(sink, image, replyWait);
  // The pause follows only a completed read; failures return at once.
  if (result == SyncResult::kCompleted) clock.SleepFor(kReadSequenceEndPause);
  return result;
}

SyncResult ReadIdentityAnd(ReportSink& sink, const ParameterImage& image, const PartialRead& plan,
                           std::chrono::milliseconds replyWait) {
  PacedRequests paced(sink, replyWait);
  ReadIdentity(paced);
  if (paced.Failed()) return paced.Result();
  // Case-insensitive here, unlike the full read, so "v7" gets the planned reads.
  if (!IsSupportedModel(image.modelName)) return SyncResult::kIdentityOnly;
  // In a plan, status means protocol and mode only. Auto-sub has its own flag, and volumes are not
  // read.
  if (plan.status) ReadVersionAndMode(paced);
  if (plan.autoSub) ReadAutoSub(paced);
  for (const ReadRange& r : plan.dspFields) ReadDspParam(paced, r.address, r.bytes);
  // The image is not written here, dirty included. The result says whether every planned reply
  // came.
  return paced.Finish();
}

}  // namespace v7
