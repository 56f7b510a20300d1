// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"
#include "controllers/MachineConnection.h"
#include "protocol/Commands.h"
#include "sync/ReadSequence.h"
#include "ui/dialogs/SyncDialog.h"

namespace v7::test {
namespace {

// What the running sync dialog showed when its sequence finished.
struct DialogAtFinish {
  int progress = -1;
  int maximum = -1;
  QString count;
};

void WatchDialogAtFinish(Application& app, DialogAtFinish& seen) {
  QObject::connect(&app.Connection(), &MachineConnection::SyncFinished, &app, [&app, &seen] {
    if (SyncDialog* dialog = app.RunningSyncDialog()) {
      seen = {dialog->Progress(), dialog->ProgressMaximum(), dialog->CountText()};
    }
  });
}

// The first read after connecting reaches 36 / 36, and a write ends with all of its requests
// done, as many as the machine received.
TEST_F(ShellFixture, SyncDialogCountsTheSequencesRequestsToTheEnd) {
  Start(Language::English);
  DialogAtFinish seen;
  WatchDialogAtFinish(*app, seen);
  ASSERT_TRUE(WaitForFirstSync());
  EXPECT_EQ(seen.progress, kReadSequenceRequests);
  EXPECT_EQ(seen.maximum, kReadSequenceRequests);
  EXPECT_EQ(seen.count, QStringLiteral("36 / 36"));

  machine.ClearRequests();
  app->StartWriteSync();  // returns when the completion handling closed the dialog
  const int written = static_cast<int>(machine.Requests().size()) - CountRequests(kCmdGetLevels);
  EXPECT_GT(written, kReadSequenceRequests);
  EXPECT_EQ(seen.progress, written);
  EXPECT_EQ(seen.maximum, written);
  EXPECT_EQ(seen.count, QStringLiteral("%1 / %1").arg(written));
}

}  // namespace
}  // namespace v7::test
