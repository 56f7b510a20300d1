// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's true response of an equaliser page, computed from the words it receives: the
// cost per band is the time of a page divided by its band count.
#include <benchmark/benchmark.h>

#include <vector>

#include "params/DeviceResponse.h"

namespace {

std::vector<v7::EqBandSettings> PageOf(int bands) {
  const std::vector<v7::EqBandSettings> mix = {
      {6.0f, 1000, 1.414f, 1}, {-12.5f, 80, 4.0f, 1}, {0.0f, 120, 0.7f, 2},  {0.0f, 9000, 1.2f, 3},
      {-6.0f, 200, 1.0f, 4},   {9.5f, 8000, 0.8f, 5}, {3.0f, 2500, 2.0f, 1}, {-4.0f, 400, 0.9f, 1},
      {2.0f, 6000, 3.0f, 1},   {-1.0f, 40, 0.7f, 4}};
  return {mix.begin(), mix.begin() + bands};
}

void BM_DevicePageResponse(benchmark::State& state) {
  const std::vector<v7::EqBandSettings> page = PageOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(v7::DeviceResponseCurve(page));
  // Seconds per band of CPU time, shown with an SI prefix ("1.07u" is 1.07 us).
  state.counters["per_band"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DevicePageResponse)->Arg(1)->Arg(7)->Arg(10);

void BM_DeviceBandAtOneFrequency(benchmark::State& state) {
  const v7::DspCoefficients words = v7::ComputeDspCoefficients(1, 1000, 6.0f, 1.414f, 0.0);
  double hz = 1000.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v7::DeviceBandResponseDb(words, hz));
    hz = hz < 15000.0 ? hz + 1.0 : 20.0;
  }
}
BENCHMARK(BM_DeviceBandAtOneFrequency);

}  // namespace

BENCHMARK_MAIN();
