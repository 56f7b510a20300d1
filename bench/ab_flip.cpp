// SPDX-License-Identifier: GPL-3.0-or-later
// A/B flips between two setups against the simulated machine at 1 ms reply latency: the
// difference writer (paced as a sequence is) next to the full write sequence, for setups that
// differ in everything and for setups that differ in some EQ bands, and the setup writer the
// program flips with, which sends the differences but the records of eight changed bands that fill
// a memory write in one. Each iteration is one flip, timed up to its last reply; the "reports"
// counter is what one flip sends.
#include <benchmark/benchmark.h>

#include <chrono>

#include "edit/EditableFields.h"
#include "edit/ImageDifferenceWriter.h"
#include "link/DeviceLink.h"
#include "params/DspFieldTable.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedMachine.h"
#include "sync/PacedRequests.h"
#include "sync/SetupWriter.h"
#include "sync/WriteSequence.h"

namespace v7 {
namespace {

// Counts what passes on to the link.
class CountingSink : public ReportSink {
 public:
  explicit CountingSink(ReportSink& link) : link_(link) {}
  int WriteUsbData(const Report& report) override {
    ++count;
    return link_.WriteUsbData(report);
  }
  bool AwaitReply(std::chrono::milliseconds timeout) override { return link_.AwaitReply(timeout); }
  bool IsOpen() const override { return link_.IsOpen(); }
  int count = 0;

 private:
  ReportSink& link_;
};

// A setup whose every field, band, gate and mic-sub byte differs with another `variant`.
EditableFields Setup(int variant) {
  ParameterImage image;
  image.FillStartupBands();
  EditableFields f = CaptureEditable(image);
  for (const DspField& field : DspFields()) {
    const ParameterRange range = WireRangeOf(field);
    const int span = range.max - range.min + 1;  // a switch's 2, so the variants alternate
    f.dsp.*field.first = range.min + (1 + variant) % span;
    if (field.second) f.dsp.*field.second = range.min + (3 + variant) % span;
  }
  for (int address = 0; address < kEqAreaBytes; address += kEqBandBytes)
    PutU16BE(&f.eqArea[address], static_cast<uint16_t>(100 + variant));  // gain code
  f.musicDynamicsRecord.fill(static_cast<uint8_t>(0x10 + variant));
  f.micDynamicsRecord.fill(static_cast<uint8_t>(0x20 + variant));
  f.musicDynamicsTable.fill(static_cast<uint8_t>(0x30 + variant));
  f.micDynamicsTable.fill(static_cast<uint8_t>(0x40 + variant));
  f.autoSub = {static_cast<uint8_t>(10 + variant),
               static_cast<uint8_t>(20 + variant),
               static_cast<uint8_t>(30 + variant),
               0,
               0,
               0};
  return f;
}

// The first `bands` of the 48 band records (in device memory) with their gain a tenth apart.
EditableFields WithBandsChanged(EditableFields f, int bands) {
  for (int band = 0; band < bands; ++band) f.eqArea[band * kEqBandBytes + 1] ^= 1;
  return f;
}

struct Machine {
  Machine() { machine.SetLatency(std::chrono::milliseconds(1)); }
  SimulatedMachine machine;
  SimulatedBackend backend{machine};
  ParameterImage image;
  DeviceLink link{image, backend};
};

template <typename Flip>
void RunFlips(benchmark::State& state, const EditableFields& a, const EditableFields& b,
              Flip flip) {
  Machine m;
  if (m.link.OpenUsbDevice() != OpenResult::kOpened) {
    state.SkipWithError("the simulated machine did not open");
    return;
  }
  StoreEditable(m.image, a);
  CountingSink counting(m.link);
  bool toB = true;
  for (auto _ : state) {
    if (!flip(counting, m.image, toB ? b : a)) {
      state.SkipWithError("the flip did not complete");
      break;
    }
    toB = !toB;
  }
  state.counters["reports"] =
      benchmark::Counter(counting.count, benchmark::Counter::kAvgIterations);
  m.link.CloseUsbDevice();
}

bool FlipByDifferences(ReportSink& sink, ParameterImage& image, const EditableFields& to) {
  PacedRequests paced(sink, kReplyWait);
  ParameterAccessors accessors(image, paced);
  WriteImageDifferences(accessors, to);
  return paced.Finish() == SyncResult::kCompleted;
}

bool FlipByFullWrite(ReportSink& sink, ParameterImage& image, const EditableFields& to) {
  StoreEditable(image, to);
  return WriteAllParameters(sink, image) == SyncResult::kCompleted;
}

bool FlipBySetupWriter(ReportSink& sink, ParameterImage& image, const EditableFields& to) {
  return WriteSetup(image, sink, to).sent && sink.AwaitReply(kReplyWait);
}

void BM_FlipEverythingByDifferences(benchmark::State& state) {
  RunFlips(state, Setup(0), Setup(1), FlipByDifferences);
}
void BM_FlipEverythingByFullWrite(benchmark::State& state) {
  RunFlips(state, Setup(0), Setup(1), FlipByFullWrite);
}
// Where the two meet: the full write costs the same whatever differs.
void BM_FlipBandsByDifferences(benchmark::State& state) {
  RunFlips(state, Setup(0), WithBandsChanged(Setup(0), static_cast<int>(state.range(0))),
           FlipByDifferences);
}
void BM_FlipOneBandByFullWrite(benchmark::State& state) {
  RunFlips(state, Setup(0), WithBandsChanged(Setup(0), 1), FlipByFullWrite);
}
void BM_FlipEverythingBySetupWriter(benchmark::State& state) {
  RunFlips(state, Setup(0), Setup(1), FlipBySetupWriter);
}
void BM_FlipOneBandBySetupWriter(benchmark::State& state) {
  RunFlips(state, Setup(0), WithBandsChanged(Setup(0), 1), FlipBySetupWriter);
}

BENCHMARK(BM_FlipEverythingByDifferences)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipEverythingByFullWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipBandsByDifferences)
    ->Arg(1)
    ->Arg(10)
    ->Arg(25)
    ->Arg(43)
    ->Arg(48)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipOneBandByFullWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipEverythingBySetupWriter)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipOneBandBySetupWriter)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace v7

BENCHMARK_MAIN();
