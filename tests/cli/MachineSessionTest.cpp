// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "cli/CliBackend.h"
#include "cli/CliText.h"
#include "cli/MachineSession.h"

namespace v7 {
namespace {

// A read whose reply never came leaves a start-up value in the image: it would be saved as the
// machine's by backup, or sent back beside a change by set. The pacing forgives a single lost
// reply, so the session counts them and fails the read instead.
TEST(MachineSession, AReadWithALostReplyFailsAndSaysHowManyWereLost) {
  struct Case {
    const char* name;
    int dropEvery;  // the simulated machine leaves out every n-th answer
    std::function<int(MachineSession&)> connect;
  };
  const Case cases[] = {
      {"the partner of a mix", 3,
       [](MachineSession& s) {
         return s.Connect({.status = false, .autoSub = false, .dspFields = {{kDspMainMix, 8}}});
       }},
      {"the last of the whole read", kReadSequenceRequests,
       [](MachineSession& s) { return s.ConnectReadingAll(); }},
  };
  for (const Case& c : cases) {
    ScaledClock clock(0.01);
    std::ostringstream out;
    std::ostringstream errText;
    ErrorLines err(errText);
    GlobalOptions options;
    options.simulate = true;
    CliContext context{options, out, err, clock};
    CliBackend backend(options);
    backend.Simulated(0)->DropEveryNthReply(c.dropEvery);
    MachineSession session(context, backend.Get(), "");
    EXPECT_EQ(c.connect(session), kExitFailure) << c.name;
    EXPECT_EQ(errText.str(),
              "v7ctl: the machine did not answer 1 of the read requests; nothing done\n")
        << c.name;
  }
}

}  // namespace
}  // namespace v7
