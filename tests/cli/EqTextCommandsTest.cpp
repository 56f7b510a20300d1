// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/V7ctl.h"
#include "files/ModeFile.h"
#include "files/ParametricEqText.h"
#include "link/Clock.h"
#include "params/EqResetBands.h"
#include "protocol/Commands.h"

namespace v7 {
namespace {

namespace fs = std::filesystem;

// What one in-process run of v7ctl returned: its exit code and everything it wrote to standard
// output and standard error.
struct Result {
  int code;
  std::string out;
  std::string err;
};

// Pauses run on a clock scaled to a hundredth, so commands that wait on the simulated machine
// still wait in the same order but finish quickly.
Result RunCli(const std::vector<std::string>& args) {
  ScaledClock clock(0.01);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunV7ctl(args, out, err, clock);
  return {code, out.str(), err.str()};
}

// The command byte of each report a trace shows sent ("> 02 85 ...").
std::vector<int> SentCodes(const std::string& err) {
  std::vector<int> codes;
  std::istringstream in(err);
  // Characters 5 and 6 of a traced line hold the command byte in hex: "> 02 85 00 ..." gives "85",
  // which base 16 reads as 133.
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("> ")) codes.push_back(std::stoi(line.substr(5, 2), nullptr, 16));
  return codes;
}

// Each test gets a fresh directory made by mkdtemp under the system temporary directory, and the
// destructor removes it with everything written inside, so tests never see each other's files.
class EqTextCommandsTest : public testing::Test {
 protected:
  EqTextCommandsTest() {
    std::string pattern = (fs::temp_directory_path() / "v7ctl-eqtext-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  ~EqTextCommandsTest() override { fs::remove_all(root_); }

  std::string Path(const std::string& name) const { return (root_ / name).string(); }
  void Write(const std::string& path, const std::string& text) const {
    // Binary mode keeps the text byte for byte, so an export and a later import compare exactly.
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes into one string.
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  fs::path root_;
};

// What a new machine holds on its main page.
std::string FactoryMainText() {
  std::vector<EqBandSettings> bands;
  // One band record per band the main page has, each from its reset settings, written in the same
  // text form that eq-export prints.
  for (int band = 0; band < ParameterImage::BandCountOfPage(kPageMain); ++band)
    bands.push_back(ResetBandOf(kPageMain, band).record);
  return WriteParametricEqText(bands);
}

// Replaces the third line of `text` with `line` and keeps the newline that ended it, so the third
// line must end in a newline. For "a\nb\nc\nd\n", start ends at 4 and the result is "a\nb\n" +
// line + "\nd\n".
std::string WithThirdLine(const std::string& text, const std::string& line) {
  size_t start = 0;
  for (int i = 0; i < 2; ++i) start = text.find('\n', start) + 1;
  return text.substr(0, start) + line + text.substr(text.find('\n', start));
}

TEST_F(EqTextCommandsTest, ExportPrintsOrWritesThePage) {
  const Result printed = RunCli({"--simulate", "eq-export", "main"});
  ASSERT_EQ(printed.code, 0) << printed.err;
  EXPECT_EQ(printed.out, FactoryMainText());
  const Result written = RunCli({"--simulate", "eq-export", "main", Path("main.txt")});
  ASSERT_EQ(written.code, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(Read(Path("main.txt")), FactoryMainText());
}

TEST_F(EqTextCommandsTest, ImportSendsSetEqBandForTheChangedBandsOnly) {
  // The export's own reports: the read sequence, then goodbye.
  const Result exported = RunCli({"--simulate", "--trace", "eq-export", "main", Path("eq.txt")});
  ASSERT_EQ(exported.code, 0) << exported.err;
  std::vector<int> readThenBye = SentCodes(exported.err);
  ASSERT_EQ(readThenBye.back(), kCmdGoodbye);

  // Importing the text just exported changes no band, so the run sends exactly the export's
  // reports (the read, then goodbye) and prints nothing.
  const Result same = RunCli({"--simulate", "--trace", "eq-import", "main", Path("eq.txt")});
  ASSERT_EQ(same.code, 0) << same.err;
  EXPECT_EQ(SentCodes(same.err), readThenBye);
  EXPECT_EQ(same.out, "");

  // Filter 3 asks for 19 dB, beyond the top gain, so the import must both write the band and say
  // that it was limited.
  Write(Path("eq.txt"),
        WithThirdLine(Read(Path("eq.txt")), "Filter 3: ON PK Fc 300 Hz Gain 19 dB Q 2"));
  const Result changed = RunCli({"--simulate", "--trace", "eq-import", "main", Path("eq.txt")});
  ASSERT_EQ(changed.code, 0) << changed.err;
  std::vector<int> expected = readThenBye;
  // The two writes for the one changed band go between the read and goodbye, the record first.
  expected.insert(expected.end() - 1, {kCmdWriteMemory, kCmdWriteDsp});
  EXPECT_EQ(SentCodes(changed.err), expected);
  // The record write goes to the third band of the main page: gain code 300, 300 Hz, Q 2.
  std::ostringstream record;
  // The byte after the command's first byte is the band's address in the image. The rest is the
  // record for 300 Hz and Q 2 (07 D0 is 2000 thousandths), with the limited gain.
  record << "> 02 85 00 " << std::hex << std::uppercase
         << ParameterImage::EqBandAddress(kPageMain, 2) << " 07 01 2C 01 2C 07 D0 01";
  EXPECT_NE(changed.err.find(record.str()), std::string::npos) << changed.err;
  // The only standard output is the notice that the gain was brought down to the top.
  EXPECT_EQ(changed.out, "Filter 3: gain +19.0 dB limited to +15.0 dB\n");
}

TEST_F(EqTextCommandsTest, ARefusedTextTouchesNoMachine) {
  Write(Path("bad.txt"),
        "Preamp: -2 dB\nFilter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\n"
        "Filter 2: ON NO Fc 100 Hz Q 1\n");
  const Result result = RunCli({"--simulate", "--trace", "eq-import", "music", Path("bad.txt")});
  EXPECT_EQ(result.code, 1);
  EXPECT_TRUE(SentCodes(result.err).empty());
  EXPECT_NE(result.err.find("bad.txt: line 3: NO filters are not supported"), std::string::npos)
      << result.err;
}

TEST_F(EqTextCommandsTest, WorksOnAModeFileChangingOnlyItsEqualiser) {
  const std::string mode = Path("m1.V7M");
  // The mode file is made without --simulate, and every command below works on it through --from,
  // with no machine involved.
  ASSERT_EQ(RunCli({"new", mode}).code, 0);
  const std::string before = Read(mode);
  const Result exported = RunCli({"eq-export", "sub", "--from", mode});
  ASSERT_EQ(exported.code, 0) << exported.err;
  const std::string text = WithThirdLine(exported.out, "Filter 3: ON HPQ Fc 45 Hz Q 0.90");
  Write(Path("sub.txt"), "Channel: all\n" + text);

  const Result imported = RunCli({"eq-import", "sub", Path("sub.txt"), "--from", mode});
  ASSERT_EQ(imported.code, 0) << imported.err;
  EXPECT_EQ(imported.out, "line 1: Channel line ignored\n");
  // Exporting again gives back the edited text without the Channel line, and --from is accepted
  // before the page as well.
  EXPECT_EQ(RunCli({"eq-export", "--from", mode, "sub"}).out, text);
  const std::string after = Read(mode);
  // A change of size would make the byte comparison below meaningless, so it stops the test.
  ASSERT_EQ(after.size(), before.size());
  // Only the bands may change: the header's preview of them (from byte 70) and the EQ area.
  constexpr size_t kPreviewStart = 70;
  const size_t eqEnd = kModeFileHeaderBytes + kEqAreaBytes;
  // Bytes before the band preview at 70, and from the end of the EQ area on, must be as before.
  // The bytes in between are not checked.
  for (size_t i = 0; i < after.size(); ++i) {
    if (i < kPreviewStart || i >= eqEnd) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
}

TEST_F(EqTextCommandsTest, RefusesBadArgumentsAndFilesThatAreNotModeFiles) {
  Write(Path("eq.txt"), FactoryMainText());
  Write(Path("notmode.V7M"), "hello");
  ASSERT_EQ(RunCli({"new", Path("m1.V7M")}).code, 0);
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  // Exit 1 for a missing or extra argument or an unknown page, and 4 where --from names a file
  // that is not a mode file.
  const Case cases[] = {
      {{"eq-export"}, 1},
      {{"eq-export", "nowhere"}, 1},
      {{"eq-import", "main"}, 1},
      {{"eq-import", "main", Path("eq.txt"), "--from"}, 1},
      {{"eq-export", "main", "a", "b"}, 1},
      {{"eq-import", "main", Path("missing.txt"), "--from", Path("notmode.V7M")}, 4},
      {{"eq-import", "main", Path("eq.txt"), "--from", Path("notmode.V7M")}, 4},
      {{"eq-export", "main", "--from", Path("notmode.V7M")}, 4},
      {{"--simulate", "eq-export", "main", Path("notmode.V7M")}, 1},
      {{"eq-export", "main", Path("m2.v7m"), "--from", Path("m1.V7M")}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(RunCli(c.args).code, c.code) << c.args[0];
  // Neither refused export wrote to its .V7M target: notmode.V7M keeps its contents and m2.v7m is
  // never made.
  EXPECT_EQ(Read(Path("notmode.V7M")), "hello");
  EXPECT_FALSE(fs::exists(Path("m2.v7m")));
}

}  // namespace
}  // namespace v7
