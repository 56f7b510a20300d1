// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <mutex>

#include "CompletionProbe.h"
#include "SimulatedLinkFixture.h"
#include "sync/ReadSequence.h"
#include "sync/SyncWorker.h"

namespace v7 {
namespace {

using testing_support::CompletionProbe;
using SyncWorkerTest = testing_support::SimulatedLinkFixture;

// StartReadSync clears syncComplete before it returns. The completion callback then sees the flag
// still false, and it is true only once Wait has returned.
TEST_F(SyncWorkerTest, ReadWorkerPausesReadsReportsAndThenSetsTheFlag) {
  SyncWorker worker(image, link, clock);
  CompletionProbe probe;
  image.syncComplete = true;
  ASSERT_TRUE(worker.StartReadSync(probe.Callback(image)));
  EXPECT_FALSE(image.syncComplete);
  worker.Wait();
  EXPECT_EQ(probe.kinds, std::vector<SyncKind>{SyncKind::kRead});
  EXPECT_EQ(probe.results, std::vector<SyncResult>{SyncResult::kCompleted});
  EXPECT_FALSE(probe.flagAtCompletion);
  EXPECT_TRUE(image.syncComplete);
  // clock.Requested() sums the pauses the sequence asked of the fixture's clock. A read asks for
  // its start pause and its end pause and nothing else.
  EXPECT_EQ(clock.Requested(), kReadStartPause + kReadSequenceEndPause);
  Settle();
  EXPECT_EQ(machine.Requests().size(), static_cast<size_t>(kReadSequenceRequests));
}

TEST_F(SyncWorkerTest, WriteWorkerPauses200MsAndReportsWrite) {
  SyncWorker worker(image, link, clock);
  CompletionProbe probe;
  ASSERT_TRUE(worker.StartWriteSync(probe.Callback(image)));
  worker.Wait();
  EXPECT_EQ(probe.kinds, std::vector<SyncKind>{SyncKind::kWrite});
  EXPECT_EQ(probe.results, std::vector<SyncResult>{SyncResult::kCompleted});
  // A write asks for its start pause only, with no end pause after it.
  EXPECT_EQ(clock.Requested(), kWriteStartPause);
  EXPECT_TRUE(image.syncComplete);
}

TEST_F(SyncWorkerTest, OnlyOneSequenceRunsAtATimeAndANewOneMayFollow) {
  SyncWorker worker(image, link, clock);
  CompletionProbe probe;
  ASSERT_TRUE(worker.StartReadSync(probe.Callback(image)));
  // A start made before the running read has been waited for is refused, and its callback never
  // runs. That is why kinds ends up holding exactly one read and one write.
  EXPECT_FALSE(worker.StartWriteSync(probe.Callback(image)));
  worker.Wait();
  EXPECT_TRUE(worker.StartWriteSync(probe.Callback(image)));
  worker.Wait();
  EXPECT_EQ(probe.kinds, (std::vector<SyncKind>{SyncKind::kRead, SyncKind::kWrite}));
}

TEST_F(SyncWorkerTest, WorkerOnAClosedLinkSendsNothingAndReportsTheMachineLost) {
  // The link is closed before the worker is built. Starting still succeeds, and the failure
  // arrives through the completion callback instead.
  link.CloseUsbDevice();
  SyncWorker worker(image, link, clock);
  CompletionProbe probe;
  ASSERT_TRUE(worker.StartReadSync(probe.Callback(image)));
  worker.Wait();
  EXPECT_EQ(probe.kinds.size(), 1u);
  EXPECT_EQ(probe.results, std::vector<SyncResult>{SyncResult::kMachineLost});
  EXPECT_FALSE(image.syncComplete);
  EXPECT_TRUE(machine.Requests().empty());
}

// Records every progress report the worker gives.
struct ProgressProbe {
  // The returned lambda captures this, so the probe must outlive the worker. The mutex guards both
  // vectors because the reports come from the worker rather than the test body.
  SyncProgress Callback() {
    return [this](SyncKind, int done, int total) {
      std::lock_guard lock(mutex);
      counts.push_back(done);
      totals.push_back(total);
    };
  }
  std::mutex mutex;
  // Each report's done value in arrival order. totals holds the matching total at the same index.
  std::vector<int> counts;
  std::vector<int> totals;
};

// From 0 up to the sequence's length one request at a time, and the length is exactly what the
// machine received: 36 for a read; for a write, whatever this image needs.
TEST_F(SyncWorkerTest, ProgressCountsEachRequestDoneUpToTheSequenceLength) {
  for (const SyncKind kind : {SyncKind::kRead, SyncKind::kWrite}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Cleared each round so the read's requests are not counted as part of the write that follows.
    machine.ClearRequests();
    SyncWorker worker(image, link, clock);
    CompletionProbe completion;
    ProgressProbe progress;
    ASSERT_TRUE(worker.StartSync(kind, completion.Callback(image), progress.Callback()));
    worker.Wait();
    Settle();
    const int length = static_cast<int>(machine.Requests().size());
    if (kind == SyncKind::kRead) {
      EXPECT_EQ(length, kReadSequenceRequests);
    }
    // The expected reports run 0, 1, ..., length. A 36-request read gives 37 reports, the first
    // one before any request is counted.
    std::vector<int> expected(length + 1);
    for (int done = 0; done <= length; ++done) expected[done] = done;
    EXPECT_EQ(progress.counts, expected);
    EXPECT_EQ(progress.totals, std::vector<int>(length + 1, length));
  }
}

// A machine that has gone stops the count where the sequence stopped; the total stays.
TEST_F(SyncWorkerTest, ProgressOfASequenceThatStopsEndsShortOfItsLength) {
  link.CloseUsbDevice();
  SyncWorker worker(image, link, clock);
  CompletionProbe completion;
  ProgressProbe progress;
  ASSERT_TRUE(worker.StartSync(SyncKind::kRead, completion.Callback(image), progress.Callback()));
  worker.Wait();
  // With the link closed, only the opening report of 0 arrives, and it still carries the read's
  // full total.
  EXPECT_EQ(progress.counts, std::vector<int>{0});
  EXPECT_EQ(progress.totals, std::vector<int>{kReadSequenceRequests});
}

}  // namespace
}  // namespace v7
