// SPDX-License-Identifier: GPL-3.0-or-later
// v7ctl's machine commands against the simulated machine at 1 ms reply latency, run in-process
// from the arguments to the goodbye, pauses included (the real clock). Goals, for the whole
// process: set under 100 ms, info and backup under 150 ms. Process start-up is not part of this
// figure; time the program itself for that (/usr/bin/time build/src/v7ctl --sim-latency 1 ...).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/V7ctl.h"
#include "link/Clock.h"

namespace {

void RunCommand(benchmark::State& state, std::vector<std::string> command) {
  std::vector<std::string> args = {"--sim-latency", "1"};
  args.insert(args.end(), command.begin(), command.end());
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    if (v7::RunV7ctl(args, out, err, v7::SystemClock::Instance()) != 0)
      state.SkipWithError(err.str().c_str());
  }
}

void BM_Set(benchmark::State& state) {
  RunCommand(state, {"set", "mic-volume", "-3"});
}

void BM_SetThreePairs(benchmark::State& state) {
  RunCommand(state, {"set", "mic-volume", "-3", "main-mic", "-6", "mic-sub-ratio", "40"});
}

void BM_Info(benchmark::State& state) {
  RunCommand(state, {"info"});
}

void BM_Backup(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "v7bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) return state.SkipWithError("no temporary directory");
  RunCommand(state, {"backup", dir + "/x.V7M"});
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_Set)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetThreePairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Info)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
