// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "cli/V7ctl.h"
#include "edit/ParameterAccessors.h"
#include "files/AtomicFile.h"
#include "files/ModeFile.h"
#include "link/Clock.h"
#include "protocol/RecordingSink.h"

namespace v7 {
namespace {

namespace fs = std::filesystem;

struct Result {
  int code;
  std::string err;
};

// v7ctl in-process against its simulated machine, pauses at a hundredth.
Result RunCli(const std::vector<std::string>& args) {
  ScaledClock clock(0.01);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunV7ctl(args, out, err, clock);
  return {code, err.str()};
}

// The traced reports v7ctl sent ("> 02 14 ...").
std::vector<std::string> SentLines(const std::string& err) {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("> ")) lines.push_back(line);
  return lines;
}

std::vector<std::string> Traced(const std::vector<Report>& reports) {
  std::vector<std::string> lines;
  for (const Report& r : reports) lines.push_back("> " + FormatReportHex(r));
  return lines;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The lines after the first `count`.
std::vector<std::string> After(const std::vector<std::string>& lines, size_t count) {
  return std::vector<std::string>(lines.begin() + static_cast<long>(std::min(count, lines.size())),
                                  lines.end());
}

class ChangesOnlyRestore : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "v7ctl-changes-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    // What the simulated machine holds, and what reading it sends before any write.
    machineFile_ = Path("machine.V7M");
    ASSERT_EQ(RunCli({"--simulate", "backup", machineFile_}).code, 0);
    const Result unchanged =
        RunCli({"--simulate", "--trace", "restore", "--changes-only", machineFile_});
    ASSERT_EQ(unchanged.code, 0) << unchanged.err;
    readLines_ = SentLines(unchanged.err);
    goodbye_ = readLines_.back();
    ASSERT_TRUE(goodbye_.starts_with("> 02 8A"));  // nothing sent but goodbye
    readLines_.pop_back();
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Path(const std::string& name) const { return (root_ / name).string(); }

  // The machine's file changed through the accessors; the reports the change sent.
  std::vector<Report> WriteChangedFile(const std::string& path,
                                       const std::function<void(ParameterAccessors&)>& change) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadFileBytes(machineFile_, kModeFileCheckBytes, bytes).ok);
    ParameterImage image;
    DecodeModeFile(bytes, image);
    testing_support::RecordingSink sink;
    ParameterAccessors accessors(image, sink);
    change(accessors);
    EXPECT_TRUE(WriteFileAtomically(path, EncodeModeFile(image)).ok);
    return sink.sent;
  }

  Result RestoreChanges(const std::string& path) {
    return RunCli({"--simulate", "--trace", "restore", "--changes-only", path});
  }

  fs::path root_;
  std::string machineFile_;
  std::vector<std::string> readLines_;
  std::string goodbye_;
};

TEST_F(ChangesOnlyRestore, AFileThatDiffersInAFewFieldsSendsExactlyTheirWrites) {
  const std::string path = Path("venue.V7M");
  const std::vector<Report> writes = WriteChangedFile(path, [](ParameterAccessors& a) {
    a.SetEchoTime(a.Image().dsp.echoTime + 100);
    a.SetEqBand(kPageCenter, 3, 1, 3150, -4.5f, 2.5f);
    a.SetMute(MuteChannel::kMic, a.Image().dsp.micMute == 0);
  });
  ASSERT_EQ(writes.size(), 4u);  // echo time, band record and coefficients, mute
  const Result r = RestoreChanges(path);
  ASSERT_EQ(r.code, 0) << r.err;
  // In the writer's order: the DSP fields (mute before echo time), then the band.
  const std::vector<Report> ordered = {writes[3], writes[0], writes[1], writes[2]};
  const std::vector<std::string> sent = SentLines(r.err);
  ASSERT_GT(sent.size(), readLines_.size());
  EXPECT_TRUE(std::equal(readLines_.begin(), readLines_.end(), sent.begin()));
  EXPECT_EQ(After(sent, readLines_.size()), Joined(Traced(ordered), {goodbye_}));
}

TEST_F(ChangesOnlyRestore, AFileNamingAModeIsStoredThereAfterItsChanges) {
  const std::string path = Path("m3 party.V7M");
  const std::vector<Report> writes =
      WriteChangedFile(path, [](ParameterAccessors& a) { a.SetEchoVolume(-12); });
  const Result r = RestoreChanges(path);
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> sent = SentLines(r.err);
  ASSERT_EQ(sent.size(), readLines_.size() + writes.size() + 3);
  EXPECT_EQ(sent[readLines_.size()], Traced(writes).front());
  EXPECT_TRUE(sent[sent.size() - 3].starts_with("> 02 03 02 00"));
  EXPECT_TRUE(sent[sent.size() - 2].starts_with("> 02 04 02 00"));
}

// As a full restore: master volumes only when the machine keeps them by mode (the simulated
// machine keeps them by power), never the echo EQ bypass, the gate switches a file holds, and a
// record never written taken as the write default, which the simulated machine already holds.
TEST_F(ChangesOnlyRestore, SendsWhatAFullRestoreWouldChange) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(machineFile_, kModeFileCheckBytes, bytes).ok);
  ParameterImage image;
  DecodeModeFile(bytes, image);
  ASSERT_EQ(image.musicDynamicsRecord, kWriteDefaultDynamicsRecord);
  image.dsp.micVolume -= 10;
  image.dsp.echoEqBypass = image.dsp.echoEqBypass == 0 ? 1 : 0;
  image.dsp.micDynamicsSwitch = image.dsp.micDynamicsSwitch == 0 ? 1 : 0;
  image.musicDynamicsRecord.fill(0xFF);
  const std::string path = Path("gates.V7M");
  ASSERT_TRUE(WriteFileAtomically(path, EncodeModeFile(image)).ok);

  const Result r = RestoreChanges(path);
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> sent = After(SentLines(r.err), readLines_.size());
  ASSERT_EQ(sent.size(), 2u) << r.err;
  EXPECT_TRUE(sent[0].starts_with("> 02 14 00 4E 08")) << sent[0];  // the switch, word 78
  EXPECT_EQ(sent[1], goodbye_);
}

// "v7" passes the model check but stops the read: with nothing to compare, the whole file goes.
TEST_F(ChangesOnlyRestore, AMachineNotReadGetsTheWholeFileAsRestoreSendsIt) {
  const Result whole = RunCli({"--sim-model", "v7", "--trace", "restore", machineFile_});
  const Result changes =
      RunCli({"--sim-model", "v7", "--trace", "restore", "--changes-only", machineFile_});
  ASSERT_EQ(changes.code, 0) << changes.err;
  EXPECT_NE(changes.err.find("parameters were not read"), std::string::npos);
  EXPECT_GT(SentLines(changes.err).size(), 80u);
  EXPECT_EQ(SentLines(changes.err), SentLines(whole.err));
}

TEST_F(ChangesOnlyRestore, TheOptionGoesBeforeOrAfterTheFileAndNeedsOne) {
  const Result after = RunCli({"--simulate", "restore", machineFile_, "--changes-only"});
  EXPECT_EQ(after.code, 0) << after.err;
  const Result alone = RunCli({"restore", "--changes-only"});
  EXPECT_EQ(alone.code, 1);
  EXPECT_EQ(alone.err, "usage: v7ctl [options] restore [--force] [--changes-only] FILE\n");
}

}  // namespace
}  // namespace v7
