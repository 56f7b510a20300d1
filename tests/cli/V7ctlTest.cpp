// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cli/V7ctl.h"
#include "dsp/EqLimits.h"
#include "files/ModeFile.h"
#include "link/Clock.h"
#include "params/ParameterCatalogue.h"

namespace v7 {
namespace {

namespace fs = std::filesystem;

// Exit code and both output streams of one in-process run.
struct Result {
  int code;
  std::string out;
  std::string err;
};

// Runs v7ctl's main logic in-process. Its pauses (1500 ms before a read after a mode load, the
// 300 ms level interval) run on a clock scaled to a hundredth: shortened, not skipped.
// `terminal`: standard error is taken for a terminal, where long commands show progress.
Result RunCli(std::vector<std::string> args, bool terminal = false) {
  ScaledClock clock(0.01);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunV7ctl(args, out, err, clock, terminal);
  return {code, out.str(), err.str()};
}

// All lines of `text` that start with `prefix`; the empty default keeps every line. In a trace,
// sent reports start with "> " and the tool's own messages with "v7ctl: ".
std::vector<std::string> Lines(const std::string& text, std::string_view prefix = "") {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

// The command byte of each sent report in a trace ("> 02 80 00 ...").
std::vector<int> SentCodes(const std::string& err) {
  // As in the trace, characters 5 and 6 hold the command byte in hex: "> 02 80 00" gives 0x80,
  // that is 128.
  std::vector<int> codes;
  for (const std::string& line : Lines(err, "> "))
    codes.push_back(std::stoi(line.substr(5, 2), nullptr, 16));
  return codes;
}

// The 36 command codes of a full read of the machine, in the order they are sent. The 36/36
// progress count further down belongs to the same read.
const std::vector<int> kReadCodes = {128, 129, 127, 7,  32,  12,  21,  21,  21,  21,  21,  21,
                                     21,  21,  21,  21, 21,  21,  21,  21,  21,  21,  21,  21,
                                     21,  21,  146, 98, 134, 134, 134, 134, 134, 134, 134, 134};

// What a command that needs nothing more of the machine asks first: model name, MCU version.
const std::vector<int> kIdentityCodes = {128, 129};

// Appends b to a copy of a. It builds expected code sequences such as a read followed by goodbye
// (138).
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A fresh directory from mkdtemp for one test, removed with its contents when the object goes out
// of scope.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "v7ctl-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  ~TempDir() { fs::remove_all(root_); }
  std::string Path(const std::string& name) const { return (root_ / name).string(); }

 private:
  fs::path root_;
};

TEST(V7ctl, BackupTracesTheReadSequenceWritesTheFileAndDumpShowsTheMachine) {
  TempDir dir;
  const std::string path = dir.Path("x.V7M");
  // Backup sends the whole read and ends with 138, the goodbye that every run here ends with.
  const Result backup = RunCli({"--simulate", "--trace", "backup", path});
  ASSERT_EQ(backup.code, 0) << backup.err;
  EXPECT_EQ(SentCodes(backup.err), Concat(kReadCodes, {138}));
  // The first report is 02 80 followed by 59 zero bytes, built in the loop rather than spelt out.
  std::string firstRequest = "> 02 80";
  for (int i = 0; i < 59; ++i) firstRequest += " 00";
  EXPECT_EQ(Lines(backup.err, "> ")[0], firstRequest);
  EXPECT_FALSE(Lines(backup.err, "< ").empty());
  // 907 bytes is the length a mode file must have, as the refusal message for other lengths says
  // further down.
  EXPECT_EQ(fs::file_size(path), 907u);

  // dump reads only the file, so no --simulate is given.
  const Result dump = RunCli({"dump", path});
  ASSERT_EQ(dump.code, 0);
  // The simulated machine's mode 1 factory values.
  for (const char* expected : {"\"micVolume\": -6,", "\"musicVolume\": -10,", "\"echoTime\": 3200,",
                               "\"centerVolume\": -2,", "\"fileVersion\": \"Ver1.0.1\","})
    EXPECT_NE(dump.out.find(expected), std::string::npos) << expected;
}

TEST(V7ctl, AnotherModelGetsTwoRequestsThenGoodbyeAndExitThree) {
  // A model other than V7 gets only the two identity requests and goodbye. The exit code is 3, and
  // nothing reaches standard output.
  const Result r = RunCli({"--sim-model", "X9", "--trace", "info"});
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(SentCodes(r.err), (std::vector<int>{128, 129, 138}));
  EXPECT_NE(r.err.find("v7ctl: the machine reports model \"X9\""), std::string::npos);
  EXPECT_TRUE(r.out.empty());
}

TEST(V7ctl, BackupRefusesWhenTheReadStoppedAtTheIdentity) {
  // "v7" passes the model check but stops the read sequence: the image holds start-up
  // values, which must not be saved as the machine's.
  TempDir dir;
  const std::string path = dir.Path("x.V7M");
  // Exit 4, the same code that file failures use, and no file is left behind.
  const Result r = RunCli({"--sim-model", "v7", "backup", path});
  EXPECT_EQ(r.code, 4);
  EXPECT_NE(r.err.find("v7ctl: the machine's parameters were not read"), std::string::npos);
  EXPECT_FALSE(fs::exists(path));
}

TEST(V7ctl, InfoPrintsTheIdentityAndMode) {
  // The text form prints one "key: value" line each for model, MCU date, protocol and mode, with
  // the mode shown as M1.
  const Result r = RunCli({"--simulate", "--sim-latency", "0", "info"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "model: V7\nmcu: 2016-05-20\nprotocol: 3\nmode: M1\n");
}

// set reads only the identity and what the writers send besides the value given.
TEST(V7ctl, SetSendsExactlyTheAccessorsReportAfterTheReadItNeeds) {
  const Result r = RunCli({"--simulate", "--trace", "set", "mic-volume", "-6"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> sent = Lines(r.err, "> ");
  // Identity, one write (20) and goodbye: mic-volume needs no read beyond the identity.
  EXPECT_EQ(SentCodes(r.err), (std::vector<int>{128, 129, 20, 138}));
  // The first 29 characters are the report's first nine bytes with their spaces. The rest of the
  // line is not checked.
  EXPECT_EQ(sent[2].substr(0, 29), "> 02 14 01 37 04 00 40 26 E7 ");
}

TEST(V7ctl, SettableNamesMapToTheirAddresses) {
  struct Case {
    const char* name;
    const char* value;
    std::vector<int> reads;  // after the identity
    const char* report;
  };
  const Case cases[] = {
      // A mix sends both words of its pair, mic word first: the music word is read first.
      {"main-music", "0", {21}, "> 02 14 01 3A 08 00 80 00 00 00 80 00 00"},
      {"sub-eq-bypass", "1", {}, "> 02 14 01 B9 08 00 00 00 00 00 80 00 00"},
      {"echo-time", "7300", {}, "> 02 14 01 0D 04 00 00 1C 84"},  // the top, exactly
      {"music-mute", "1", {}, "> 02 14 00 97 04 00 00 00 00"},
      {"mic-volume", "5", {}, "> 02 14 01 37 04 00 E3 9E A8"},  // the top of the master range
      // With the other two bytes as read.
      {"mic-sub-ratio", "70", {32}, "> 02 20 00 14 46 1E"},
  };
  // Each name runs alone, so its codes must be the identity, that name's reads, one write and
  // goodbye: the reads plus 2.
  for (const Case& c : cases) {
    const Result r = RunCli({"--simulate", "--trace", "set", c.name, c.value});
    ASSERT_EQ(r.code, 0) << c.name << r.err;
    const std::vector<int> reads = Concat(kIdentityCodes, c.reads);
    const std::vector<int> codes = SentCodes(r.err);
    ASSERT_EQ(codes.size(), reads.size() + 2) << c.name;
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + reads.size()), reads) << c.name;
    // The write is the report right after the reads, and only its start is compared.
    EXPECT_TRUE(Lines(r.err, "> ")[reads.size()].starts_with(c.report))
        << Lines(r.err, "> ")[reads.size()];
    EXPECT_EQ(codes.back(), 138);
  }
}

TEST(V7ctl, SetTakesSeveralPairsReadOnceAndWrittenInOrder) {
  const Result r = RunCli({"--simulate", "--trace", "set", "main-mic", "-3", "mic-sub-ratio", "70",
                           "main-music", "0", "mic-volume", "-6"});
  ASSERT_EQ(r.code, 0) << r.err;
  // One read of the main mix pair and of the subwoofer bytes, then the four writes in order.
  EXPECT_EQ(SentCodes(r.err), (std::vector<int>{128, 129, 32, 21, 20, 32, 20, 20, 138}));
  const std::vector<std::string> sent = Lines(r.err, "> ");
  // sent[4] is the first write, for main-mic: it comes after the two identity requests and the two
  // reads, which each happen once before any write.
  EXPECT_TRUE(sent[4].starts_with("> 02 14 01 3A 08 00 5A 9D F7")) << sent[4];
  // The second write of the pair carries the first one's mic word.
  EXPECT_TRUE(sent[6].starts_with("> 02 14 01 3A 08 00 5A 9D F7 00 80 00 00")) << sent[6];
}

TEST(V7ctl, EqAndResetUseTheAccessors) {
  // eq sends the band record (133) and then one write with code 20, before goodbye.
  const Result eq = RunCli({"--simulate", "--trace", "eq", "Mic", "1", "hs", "8000", "3", "0.8"});
  ASSERT_EQ(eq.code, 0) << eq.err;
  EXPECT_EQ(SentCodes(eq.err), Concat(kIdentityCodes, {133, 20, 138}));
  EXPECT_TRUE(Lines(eq.err, "> ")[kIdentityCodes.size()].starts_with(
      "> 02 85 00 46 07 00 B4 1F 40 03 20 05"));

  const Result reset = RunCli({"--simulate", "--trace", "eq-reset", "sub"});
  ASSERT_EQ(reset.code, 0) << reset.err;
  // eq-reset on the sub page sends seven writes with code 20 and then one band record (133).
  EXPECT_EQ(SentCodes(reset.err), Concat(kIdentityCodes, {20, 20, 20, 20, 20, 20, 20, 133, 138}));
}

TEST(V7ctl, EqValuesAtTheBandEditorsLimitsAreSentExactly) {
  struct Case {
    std::vector<std::string> args;
    const char* record;  // the band record's report
  };
  // Each case sits on an edge of the band editor's range and must reach the record unchanged.
  const Case cases[] = {
      // The smallest Q (code 100), the top gain.
      {{"mic", "1", "peq", "1000", "15", "0.1"}, "> 02 85 00 46 07 01 2C 03 E8 00 64 01"},
      // A low pass has no gain; the top frequency, a Q of 2.
      {{"main", "2", "lp", "20000", "0", "2"}, "> 02 85 00 93 07 00 96 4E 20 07 D0 02"},
      // The bottom frequency and gain, a PEQ's top Q.
      {{"sub", "1", "PEQ", "20", "-15", "30"}, "> 02 85 00 EE 07 00 00 00 14 75 30 01"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--simulate", "--trace", "eq"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunCli(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> sent = Lines(r.err, "> ");
    // Identity, then the record, one further write and goodbye: three reports after the identity.
    ASSERT_EQ(sent.size(), kIdentityCodes.size() + 3);
    EXPECT_TRUE(sent[kIdentityCodes.size()].starts_with(c.record)) << sent[kIdentityCodes.size()];
  }
}

TEST(V7ctl, RestoreWritesTheFileThenStoresTheDesignatedMode) {
  TempDir dir;
  // "m2" in the file name designates mode 2, so after the write the file is stored there.
  const std::string path = dir.Path("m2 party.V7M");
  ASSERT_EQ(RunCli({"new", path}).code, 0);
  const Result r = RunCli({"--simulate", "--trace", "restore", path});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<int> codes = SentCodes(r.err);
  // Read, write (start-up tables are absent: 80 reports), store as M2, goodbye.
  ASSERT_EQ(codes.size(), kReadCodes.size() + 80 + 3);
  const std::vector<std::string> sent = Lines(r.err, "> ");
  // Mode 2 goes out as 01: the store reports carry the zero-based index, just as "m3" gives 02 in
  // the changes-only tests.
  EXPECT_TRUE(sent[sent.size() - 3].starts_with("> 02 03 01 00"));
  EXPECT_TRUE(sent[sent.size() - 2].starts_with("> 02 04 01 00"));
  EXPECT_TRUE(sent.back().starts_with("> 02 8A"));
}

TEST(V7ctl, ModeLoadReadsTheMachineAgain) {
  const Result r = RunCli({"--simulate", "--trace", "mode", "load", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  // Loading a mode is followed by the whole read again before goodbye. Storing (4) needs no read.
  EXPECT_EQ(SentCodes(r.err), Concat(Concat(kIdentityCodes, {5}), Concat(kReadCodes, {138})));
  const Result store = RunCli({"--simulate", "--trace", "mode", "store", "4"});
  EXPECT_EQ(SentCodes(store.err), Concat(kIdentityCodes, {4, 138}));
}

TEST(V7ctl, LevelsPrintsOneLinePerRequest) {
  // Three level requests print three lines of two integers each. The first must be at least 0 and
  // the second at most 255.
  const Result r = RunCli({"--simulate", "levels", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    int first = -1, second = -1;
    EXPECT_EQ(std::sscanf(line.c_str(), "%d %d", &first, &second), 2) << line;
    EXPECT_GE(first, 0);
    EXPECT_LE(second, 255);
  }
}

TEST(V7ctl, OfflineCommands) {
  // Offline commands need no machine option. The type "1" gives the same coefficients as "peq",
  // and the case of type names does not matter.
  EXPECT_EQ(RunCli({"coeffs", "PEQ", "1000", "6", "1.414"}).out,
            "15688647 -7607397 8777362 -15688647 7218643\n");
  EXPECT_EQ(RunCli({"coeffs", "1", "1000", "6", "1.414"}).out,
            RunCli({"coeffs", "peq", "1000", "6", "1.414"}).out);
  EXPECT_EQ(RunCli({"coeffs", "off", "20", "0", "1"}).out, "0 0 8388608 0 0\n");
  // mode-of prints the zero-based index of the mode a file name designates: "M2 party.V7M" gives
  // 1, matching what the restore test stores for "m2 party.V7M". The name m1.v7m gives -1.
  EXPECT_EQ(RunCli({"mode-of", "M2 party.V7M"}).out, "1\n");
  EXPECT_EQ(RunCli({"mode-of", "m1.v7m"}).out, "-1\n");

  const Result curve = RunCli({"curve", "PEQ", "1000", "6", "1"});
  ASSERT_EQ(curve.code, 0);
  const std::vector<std::string> points = Lines(curve.out);
  // curve prints 512 points, each line starting with its index from 0 to 511.
  ASSERT_EQ(points.size(), 512u);
  EXPECT_TRUE(points[0].starts_with("0 10 ")) << points[0];
  EXPECT_TRUE(points[511].starts_with("511 ")) << points[511];

  // A band that is off has a flat curve; its type is accepted like every other.
  for (const char* off : {"0", "OFF", "off"}) {
    const Result flat = RunCli({"curve", off, "1000", "6", "1"});
    ASSERT_EQ(flat.code, 0) << off << flat.err;
    const std::vector<std::string> flatPoints = Lines(flat.out);
    ASSERT_EQ(flatPoints.size(), 512u);
    // Every point ends in 0, a flat curve, for all three spellings of an off band.
    for (const std::string& point : flatPoints) EXPECT_TRUE(point.ends_with(" 0")) << point;
  }

  const Result gate = RunCli({"gate-data", "-40"});
  ASSERT_EQ(gate.code, 0);
  const std::vector<std::string> gateLines = Lines(gate.out);
  ASSERT_EQ(gateLines.size(), 2u);
  // n bytes printed two characters each with single spaces between take 3n - 1 characters after
  // the label: 24 bytes for the record and 136 for the table.
  EXPECT_EQ(gateLines[0].size(), std::string("record: ").size() + 24 * 3 - 1);
  EXPECT_EQ(gateLines[1].size(), std::string("table: ").size() + 136 * 3 - 1);
}

TEST(V7ctl, NewWritesTheStartupImage) {
  TempDir dir;
  const std::string path = dir.Path("preset.V7M");
  ASSERT_EQ(RunCli({"new", path}).code, 0);
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  ParameterImage image;
  image.FillStartupBands();
  // The start-up image with its bands filled, encoded as any mode file is; the new file must match
  // it byte for byte.
  const ModeFileBytes expected = EncodeModeFile(image);
  EXPECT_EQ(bytes, std::vector<uint8_t>(expected.begin(), expected.end()));
}

TEST(V7ctl, DumpOfAShortFileShowsMissingFieldsAsNull) {
  TempDir dir;
  const std::string path = dir.Path("short.V7M");
  ASSERT_EQ(RunCli({"new", path}).code, 0);
  // Cutting the file to 460 bytes leaves the later fields absent, and dump shows them as null
  // instead of failing.
  fs::resize_file(path, 460);
  const Result r = RunCli({"dump", path});
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("\"autoSub\": null"), std::string::npos);
  EXPECT_NE(r.out.find("\"fbcBypass\": null"), std::string::npos);
  EXPECT_NE(r.out.find("\"micMute2\": null"), std::string::npos);
  // A band record is still printed with these values from the short file.
  EXPECT_NE(r.out.find("{\"gainDb\": 0.0, \"freqHz\": 22, \"q\": 1.414, \"type\": 1}"),
            std::string::npos);
}

TEST(V7ctl, BadArgumentsPrintTheCommandsUsageAndExitOne) {
  struct Case {
    std::vector<std::string> args;
    const char* usage;
  };
  const Case cases[] = {
      {{"coeffs", "PEQ", "1000", "0"}, "usage: v7ctl coeffs TYPE FREQ GAIN Q\n"},
      {{"gate-data"}, "usage: v7ctl gate-data THRESHOLD\n"},
      {{"--simulate", "set", "mic-volume"},
       "usage: v7ctl [options] set NAME VALUE [NAME VALUE ...]   (see v7ctl --help for names "
       "and ranges)\n"},
      {{"dump"}, "usage: v7ctl dump FILE\n"},
  };
  // A usage error prints only the command's usage line on standard error, exits with 1 and writes
  // nothing to standard output.
  for (const Case& c : cases) {
    const Result r = RunCli(c.args);
    EXPECT_EQ(r.code, 1) << c.args[0];
    EXPECT_EQ(r.err, c.usage);
    EXPECT_TRUE(r.out.empty());
  }
}

// One rule for every value: outside the program's range it is refused, naming the argument,
// the value and the range, before the machine is touched.
TEST(V7ctl, ValuesOutsideTheProgramsRangeAreRefusedWithTheRange) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      // Beyond the sliders' ranges: up to +48 dB into the amplifiers, a howling echo.
      {{"set", "mic-volume", "999"}, "mic-volume 999 is outside -80..5 dB"},
      {{"set", "mic-volume", "6"}, "mic-volume 6 is outside -80..5 dB"},
      {{"set", "main-volume", "1"}, "main-volume 1 is outside -80..0 dB"},
      {{"set", "sub-mic", "-81"}, "sub-mic -81 is outside -80..0 dB"},
      {{"set", "echo-ratio", "-19"}, "echo-ratio -19 is outside -100..-20 tenths of a dB"},
      // Once limited in silence, now refused like the rest.
      {{"set", "echo-time", "9000"}, "echo-time 9000 is outside 1..7300 samples"},
      {{"set", "mic-mute", "2"}, "mic-mute 2 is outside 0..1"},
      {{"set", "mic-sub-ratio", "100"}, "mic-sub-ratio 100 is outside 0..99"},
      {{"set", "mic-volume", "loud"}, "mic-volume loud is not a whole number"},
      // Every pair is checked before anything is sent.
      {{"set", "mic-volume", "-6", "music-volume", "9"}, "music-volume 9 is outside -80..5 dB"},
      {{"eq", "main", "8", "PEQ", "1000", "0", "1"}, "band 8 is outside 1..7"},
      {{"eq", "mic", "1", "PEQ", "50000", "0", "1"}, "frequency 50000 is outside 20..20000 Hz"},
      {{"eq", "mic", "1", "PEQ", "19", "0", "1"}, "frequency 19 is outside 20..20000 Hz"},
      {{"eq", "mic", "1", "PEQ", "1000", "-40", "1"}, "gain -40 is outside -15..15 dB"},
      {{"eq", "main", "2", "lp", "1000", "6", "1"}, "gain 6 is outside 0..0 dB for LP"},
      {{"eq", "mic", "1", "PEQ", "1000", "3", "0.0001"}, "Q 0.0001 is outside 0.1..30 for PEQ"},
      {{"eq", "mic", "1", "hs", "1000", "3", "5"}, "Q 5 is outside 0.1..2 for HS"},
      {{"eq", "7", "1", "PEQ", "1000", "3", "1"}, "page 7 is outside 0..5"},
      {{"mode", "load", "5"}, "mode 5 is outside 1..4"},
      {{"levels", "0"}, "count 0 is outside 1..1000000"},
      // Every number is read the same strict way.
      {{"set", "mic-volume", " 3"}, "mic-volume  3 is not a whole number"},
      {{"eq", "mic", "1", "PEQ", "1000", " 3", "1"}, "gain  3 is not a number"},
      {{"eq", "mic", "1", "PEQ", "1000", "3", "0x1p1"}, "Q 0x1p1 is not a number"},
      // Too large for any integer is still a number outside the range.
      {{"set", "mic-volume", "99999999999999999999"},
       "mic-volume 99999999999999999999 is outside -80..5 dB"},
      {{"eq", "mic", "1", "PEQ", "1000", "-99999999999999999999999", "1"},
       "gain -99999999999999999999999 is outside -15..15 dB"},
      // The offline commands take what eq takes.
      {{"coeffs", "PEQ", "1000", "99", "1"}, "gain 99 is outside -15..15 dB"},
      {{"coeffs", "PEQ", "0", "0", "1"}, "frequency 0 is outside 20..20000 Hz"},
      {{"coeffs", "PEQ", "1000", "0", "0"}, "Q 0 is outside 0.1..30 for PEQ"},
      {{"curve", "hs", "1000", "0", "3"}, "Q 3 is outside 0.1..2 for HS"},
      {{"curve", "PEQ", "1000", "0", "nan"}, "Q nan is not a number"},
      {{"curve", "PEQ", "20000.5", "0", "1"}, "frequency 20000.5 is outside 20..20000 Hz"},
      {{"gate-data", "-200"}, "threshold -200 is outside -88..-20 dB"},
      {{"gate-data", "abc"}, "threshold abc is not a number"},
  };
  // With --trace on, an error output of exactly the one message line shows that not one report was
  // sent, not even the identity requests.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--simulate", "--trace"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunCli(args);
    EXPECT_EQ(r.code, 1) << c.message;
    EXPECT_EQ(r.err, "v7ctl: " + std::string(c.message) + "\n");
    EXPECT_TRUE(r.out.empty());
  }
}

TEST(V7ctl, UnknownNamesSuggestTheClosest) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"set", "mic-volme", "-3"}, "unknown parameter 'mic-volme'; did you mean mic-volume?"},
      {{"set", "Mic-Volume", "-3"}, "unknown parameter 'Mic-Volume'; did you mean mic-volume?"},
      {{"set", "main-mix", "-3"}, "unknown parameter 'main-mix'; did you mean main-mic?"},
      {{"set", "loudness", "3"}, "unknown parameter 'loudness'"},
      // A part of several names lists them.
      {{"set", "gate", "3"},
       "unknown parameter 'gate'; did you mean mic-gate-threshold or music-gate-threshold?"},
      {{"eq", "centre", "1", "PEQ", "1000", "0", "1"},
       "unknown page 'centre'; did you mean center?"},
      // Type names as the help spells them; a swap of two letters is one slip.
      {{"eq", "mic", "1", "pek", "1000", "0", "1"}, "unknown type 'pek'; did you mean PEQ?"},
      {{"eq", "mic", "1", "PQE", "1000", "0", "1"}, "unknown type 'PQE'; did you mean PEQ?"},
      {{"coeffs", "lps", "1000", "0", "1"}, "unknown type 'lps'; did you mean LP or LS?"},
      {{"eq-reset", "musik"}, "unknown page 'musik'; did you mean music?"},
      {{"eq-export", "mik", "x.txt"}, "unknown page 'mik'; did you mean mic?"},
      {{"eq-import", "mik", "f"}, "unknown page 'mik'; did you mean mic?"},
      {{"mode", "lode", "1"}, "unknown mode action 'lode'; did you mean load?"},
  };
  // The exact error text also shows that nothing else, such as a usage line, was printed.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--simulate"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunCli(args);
    EXPECT_EQ(r.code, 1) << c.message;
    EXPECT_EQ(r.err, "v7ctl: " + std::string(c.message) + "\n");
  }
  // An unknown command gets its suggestion followed by more text, so only the start is checked.
  const Result command = RunCli({"bakup", "x"});
  EXPECT_EQ(command.code, 1);
  EXPECT_TRUE(command.err.starts_with("v7ctl: unknown command 'bakup'; did you mean backup?\n"))
      << command.err;
  // An option before the command is a global one; after it, a command's own may be meant too.
  const Result before = RunCli({"--simulat", "list"});
  EXPECT_EQ(before.code, 1);
  // For an option given before the command, the suggestion is followed by the general usage.
  EXPECT_TRUE(
      before.err.starts_with("v7ctl: unknown option '--simulat'; did you mean "
                             "--simulate?\nusage: v7ctl [--device"))
      << before.err;
  const Result after = RunCli({"--simulate", "list", "--jsn"});
  EXPECT_EQ(after.code, 1);
  // For an option after the command, the suggestion names that command's own option and is
  // followed by that command's usage.
  EXPECT_EQ(after.err,
            "v7ctl: unknown option '--jsn'; did you mean --json?\nusage: v7ctl [options] list "
            "[--json]\n");
}

// Gain and Q are kept in tenths of a dB and thousandths: a finer value is used as the record
// stores it, coefficients included, and the user is told.
TEST(V7ctl, EqSaysWhenTheRecordStoresAValueLessFinely) {
  // Sets mic band 1 to a PEQ at 1000 Hz with the gain and Q given as text.
  const auto eq = [](const char* gain, const char* q) {
    return RunCli({"--simulate", "--trace", "eq", "mic", "1", "PEQ", "1000", gain, q});
  };
  // -3.25 and 1.4144 need finer steps than tenths and thousandths, while -3.2 and 1.414 fit
  // exactly.
  const Result finer = eq("-3.25", "1.4144");
  const Result stored = eq("-3.2", "1.414");
  ASSERT_EQ(finer.code, 0) << finer.err;
  ASSERT_EQ(stored.code, 0) << stored.err;
  EXPECT_EQ(Lines(finer.err, "v7ctl: "),
            (std::vector<std::string>{"v7ctl: gain -3.25 dB is stored as -3.2 dB",
                                      "v7ctl: Q 1.4144 is stored as 1.414"}));
  EXPECT_TRUE(Lines(stored.err, "v7ctl: ").empty()) << stored.err;
  // The finer values are sent as the stored ones, so both runs trace identical reports.
  EXPECT_EQ(Lines(finer.err, "> "), Lines(stored.err, "> "));
  // 1000 Hz shows as 03 E8 and Q 1.414, kept as 1414 thousandths, as 05 86.
  EXPECT_TRUE(Lines(stored.err, "> ")[kIdentityCodes.size()].starts_with(
      "> 02 85 00 46 07 00 76 03 E8 05 86 01"));
  // More digits than a value needs are not finer, nor is a Q whose float lies just below it.
  EXPECT_TRUE(Lines(eq("+3.00", "0.700").err, "v7ctl: ").empty());
  EXPECT_TRUE(Lines(eq("+3.00", "0.251").err, "v7ctl: ").empty());
}

TEST(V7ctl, UnknownCommandsAndOptionsAreOneLineErrors) {
  const Result command = RunCli({"frobnicate"});
  EXPECT_EQ(command.code, 1);
  EXPECT_TRUE(command.err.starts_with("v7ctl: unknown command 'frobnicate'\nusage: v7ctl"));
  const Result option = RunCli({"--fast", "info"});
  EXPECT_EQ(option.code, 1);
  EXPECT_TRUE(option.err.starts_with("v7ctl: unknown option '--fast'\n"));
  // A latency that is not a number is refused like any other bad argument.
  EXPECT_EQ(RunCli({"--sim-latency", "soon", "info"}).code, 1);
  // Each of these is refused with a message naming the option: 9 or 0 simulated machines, and
  // --device with no value or an empty one.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--sim-machines", "9", "list"},
        std::vector<std::string>{"--sim-machines", "0", "list"},
        std::vector<std::string>{"list", "--device"},
        std::vector<std::string>{"--device", "", "info"}}) {
    const Result r = RunCli(args);
    EXPECT_EQ(r.code, 1) << args[0];
    EXPECT_TRUE(r.err.starts_with("v7ctl: --")) << r.err;
  }
  // No arguments at all is also exit 1.
  EXPECT_EQ(RunCli({}).code, 1);
}

TEST(V7ctl, WithoutAMachineMachineCommandsExitTwo) {
  // Without --simulate no machine is found, so info exits with 2 after a single line of error.
  const Result r = RunCli({"info"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.starts_with("v7ctl: ")) << r.err;
  EXPECT_EQ(Lines(r.err).size(), 1u);
}

TEST(V7ctl, ASilentMachineStopsTheReadAfterThreeRequestsAndExitsTwo) {
  const Result r = RunCli({"--sim-silent", "--trace", "info"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("v7ctl: machine not answering\n"), std::string::npos) << r.err;
  // A silent machine gets the two identity requests and one more before the read gives up. Goodbye
  // is still sent.
  EXPECT_EQ(SentCodes(r.err), (std::vector<int>{128, 129, 127, 138}));  // then goodbye
}

TEST(V7ctl, HelpVersionAndUdevRules) {
  const Result help = RunCli({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("backup FILE"), std::string::npos);
  EXPECT_TRUE(RunCli({"--version"}).out.starts_with("v7ctl "));
  // The printed udev rule tags hidraw nodes of USB 2010:0115 with uaccess, the same id the "no
  // machine found" message names.
  EXPECT_NE(
      RunCli({"--print-udev-rules"})
          .out.find("KERNEL==\"hidraw*\", ATTRS{idVendor}==\"2010\", ATTRS{idProduct}==\"0115\", "
                    "TAG+=\"uaccess\"\n"),
      std::string::npos);
}

// The names listed after "names:" in the help, up to the next command.
std::set<std::string> HelpParameterNames(const std::string& help) {
  // Both markers must be in the help. The words between them, split on whitespace, are the
  // parameter names.
  const size_t start = help.find("names:") + std::string("names:").size();
  const size_t end = help.find("  eq PAGE", start);
  std::istringstream words(help.substr(start, end - start));
  std::set<std::string> names;
  for (std::string word; words >> word;) names.insert(word);
  return names;
}

TEST(V7ctl, HelpListsEveryCatalogueNameWithItsRange) {
  const std::string help = RunCli({"--help"}).out;
  std::set<std::string> catalogue;
  for (const ParameterEntry& entry : ParameterCatalogue()) {
    catalogue.insert(std::string(entry.name));
    // Switches have no range printed, so only their names are checked.
    if (entry.unit == ParameterUnit::kSwitch) continue;
    // The range is formed with std::to_string, so the help must print it in exactly that form.
    const std::string range =
        std::to_string(entry.range.min) + ".." + std::to_string(entry.range.max);
    EXPECT_NE(help.find(range), std::string::npos) << entry.name << " " << range;
  }
  // Both directions are checked: no catalogue name is missing from the help, and no word in that
  // part of the help is outside the catalogue.
  EXPECT_EQ(HelpParameterNames(help), catalogue);
}

TEST(V7ctl, HelpGivesTheBandEditorsLimits) {
  const std::string help = RunCli({"--help"}).out;
  // The cast truncates, so the limits are looked for as whole numbers. The smallest Q is written
  // out as 0.1, which the last check ties to kEqMinQ.
  const auto whole = [](float v) { return std::to_string(static_cast<int>(v)); };
  for (const std::string& text :
       {whole(kEqMinFrequencyHz) + ".." + whole(kEqMaxFrequencyHz) + " Hz",
        "+-" + whole(kEqMaxGainDb) + " dB", "Q 0.1.." + whole(kEqMaxPeqQ) + " for PEQ",
        "0.1.." + whole(kEqMaxOtherQ) + " for the other types"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
  EXPECT_FLOAT_EQ(kEqMinQ, 0.1f);
}

TEST(V7ctl, FileFailuresAreReportedWithExitFour) {
  TempDir dir;
  // A plain file named "plain" means "plain/x.V7M" cannot be created, so the write fails with the
  // system's "Not a directory".
  std::ofstream(dir.Path("plain")) << "x";
  const Result backup = RunCli({"--simulate", "backup", dir.Path("plain/x.V7M")});
  EXPECT_EQ(backup.code, 4);
  EXPECT_EQ(backup.err, "v7ctl: cannot write " + dir.Path("plain/x.V7M") + ": Not a directory\n");
  const Result restore = RunCli({"--simulate", "--trace", "restore", dir.Path("none.V7M")});
  EXPECT_EQ(restore.code, 4);
  EXPECT_TRUE(SentCodes(restore.err).empty());  // the machine is not touched
}

TEST(V7ctl, AFileThatIsNotAModeFileIsRefusedUnlessForcedAndFlaggedByDump) {
  TempDir dir;
  const std::string path = dir.Path("passwd");
  // Any text file of the wrong length serves here.
  std::ofstream(path) << "root:x:0:0:root:/root:/bin/bash\n";

  const Result refused = RunCli({"--simulate", "--trace", "restore", path});
  EXPECT_EQ(refused.code, 4);
  EXPECT_TRUE(SentCodes(refused.err).empty());  // the machine is not touched
  // The refusal gives its reason: the length is not 907.
  EXPECT_NE(refused.err.find("does not look like a V7 mode file (it is not 907 bytes long)"),
            std::string::npos)
      << refused.err;

  // --force is accepted before or after the file, and the same file is then restored with exit 0.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--simulate", "restore", "--force", path},
        std::vector<std::string>{"--simulate", "restore", path, "--force"}}) {
    const Result forced = RunCli(args);
    EXPECT_EQ(forced.code, 0) << forced.err;
  }

  const Result dump = RunCli({"dump", path});
  EXPECT_EQ(dump.code, 0);
  // dump still reads a file that fails the check, and says so first: looksValid false, then the
  // reason.
  EXPECT_TRUE(
      dump.out.starts_with("{\n  \"looksValid\": false,\n"
                           "  \"reason\": \"it is not 907 bytes long\",\n"))
      << dump.out;
}

TEST(V7ctl, DumpOfAWrittenFileLooksValid) {
  TempDir dir;
  const std::string path = dir.Path("x.V7M");
  ASSERT_EQ(RunCli({"new", path}).code, 0);
  const Result dump = RunCli({"dump", path});
  EXPECT_TRUE(dump.out.starts_with("{\n  \"looksValid\": true,\n  \"fileVersion\"")) << dump.out;
}

TEST(V7ctl, RestoreWithTwoFilesOrForceAloneIsAUsageError) {
  // Two files, or --force with no file, give restore's usage line and exit 1.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"restore", "--force"},
                                               std::vector<std::string>{"restore", "a", "b"}}) {
    const Result r = RunCli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "usage: v7ctl [options] restore [--force] [--changes-only] FILE\n");
  }
}

}  // namespace
}  // namespace v7

namespace v7 {
namespace {

// Just enough JSON to read v7ctl's output back: objects, arrays, strings with escapes, numbers,
// true, false and null. Each scalar is kept as its text under its path ("0.serial",
// "levels.1"); a parse error clears `ok`.
class JsonReader {
 public:
  // Parses one value at the empty path, then allows only trailing whitespace; anything left over
  // fails the parse.
  explicit JsonReader(std::string_view text) : text_(text) {
    Value("");
    Skip();
    if (pos_ != text_.size()) ok_ = false;
  }
  bool Ok() const { return ok_; }
  const std::map<std::string, std::string>& Values() const { return values_; }

 private:
  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  // Skips whitespace first, so any token may be preceded by spaces, and consumes c only when it is
  // next.
  bool Eat(char c) {
    Skip();
    if (pos_ < text_.size() && text_[pos_] == c) return ++pos_, true;
    return false;
  }
  std::string String() {
    std::string out;
    // The comma operator clears ok_ and returns the empty string.
    if (!Eat('"')) return ok_ = false, out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\\') ++pos_;
      out += text_[pos_++];
    }
    if (!Eat('"')) ok_ = false;
    return out;
  }
  // Keys and indices are joined with dots: key "serial" in element 0 of the top array becomes
  // "0.serial".
  static std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }
  void Value(const std::string& path) {
    // Once a parse error is seen, every later value is skipped.
    if (!ok_) return;
    Skip();
    if (Eat('{')) {
      // An empty object or array stores nothing and leaves no entry in Values.
      if (Eat('}')) return;
      do {
        const std::string key = String();
        if (!Eat(':')) ok_ = false;
        Value(Join(path, key));
      } while (ok_ && Eat(','));
      if (!Eat('}')) ok_ = false;
    } else if (Eat('[')) {
      if (Eat(']')) return;
      int index = 0;
      // Array elements are numbered from 0 in order.
      do Value(Join(path, std::to_string(index++)));
      while (ok_ && Eat(','));
      if (!Eat(']')) ok_ = false;
    } else if (pos_ < text_.size() && text_[pos_] == '"') {
      values_[path] = String();
    } else {
      const size_t start = pos_;
      // Any run of these characters is taken as a scalar and kept as text, which covers numbers
      // and the letters of true, false and null. The text is not checked further.
      while (pos_ < text_.size() &&
             std::string_view("-+.eE0123456789truefalsn").find(text_[pos_]) !=
                 std::string_view::npos)
        ++pos_;
      // A value with none of these characters is a parse error, though its empty text is still
      // stored.
      if (pos_ == start) ok_ = false;
      values_[path] = std::string(text_.substr(start, pos_ - start));
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  bool ok_ = true;
  std::map<std::string, std::string> values_;
};

// Fails the current test on a parse error but still returns what was read.
std::map<std::string, std::string> ParseJson(std::string_view text) {
  const JsonReader reader(text);
  EXPECT_TRUE(reader.Ok()) << text;
  return reader.Values();
}

TEST(V7ctl, ListShowsEveryMachineWithPathSerialAndModel) {
  const Result text = RunCli({"--sim-machines", "2", "--sim-model", "X9", "list"});
  ASSERT_EQ(text.code, 0) << text.err;
  // --sim-model applies to the first simulated machine; the second reports V7. Each line is the
  // path, serial and model separated by tabs.
  EXPECT_EQ(text.out, "/dev/hidraw-v7sim\tV7SIM0001\tX9\n/dev/hidraw-v7sim2\tV7SIM0002\tV7\n");

  // A model name that is not UTF-8 still makes valid JSON.
  const Result odd = RunCli({"--sim-model", "X\xff\"", "list", "--json"});
  // The byte 0xFF comes back as U+FFFD (EF BF BD), and the quote is escaped, so the reader gets a
  // plain quote.
  EXPECT_EQ(ParseJson(odd.out).at("0.model"), "X\xEF\xBF\xBD\"");

  // Options may also follow the command and its own option.
  const Result json = RunCli({"list", "--json", "--sim-machines", "2"});
  ASSERT_EQ(json.code, 0) << json.err;
  const std::map<std::string, std::string> expected = {{"0.path", "/dev/hidraw-v7sim"},
                                                       {"0.serial", "V7SIM0001"},
                                                       {"0.model", "V7"},
                                                       {"0.opened", "true"},
                                                       {"0.answering", "true"},
                                                       {"1.path", "/dev/hidraw-v7sim2"},
                                                       {"1.serial", "V7SIM0002"},
                                                       {"1.model", "V7"},
                                                       {"1.opened", "true"},
                                                       {"1.answering", "true"}};
  // Every scalar is compared, so an extra field fails the test as well.
  EXPECT_EQ(ParseJson(json.out), expected);
}

// A machine that never answered has no model: the start-up name is not shown as its own.
TEST(V7ctl, ListShowsAMachineThatDoesNotAnswerAsSuch) {
  const Result text = RunCli({"--sim-silent", "list"});
  EXPECT_EQ(text.code, 0) << text.err;
  // The model column reads "not answering", and in JSON the model is null and answering is false.
  EXPECT_EQ(text.out, "/dev/hidraw-v7sim\tV7SIM0001\tnot answering\n");
  const Result json = RunCli({"--sim-silent", "list", "--json"});
  const std::map<std::string, std::string> expected = {{"0.path", "/dev/hidraw-v7sim"},
                                                       {"0.serial", "V7SIM0001"},
                                                       {"0.model", "null"},
                                                       {"0.opened", "true"},
                                                       {"0.answering", "false"}};
  EXPECT_EQ(ParseJson(json.out), expected);
}

// Nothing to list is "no machine found", exit 2; a --device that names none shows what is there.
TEST(V7ctl, ListWithoutAMatchingMachineExitsTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {{"list"}, "", "v7ctl: no V7 machine found (USB 2010:0115)\n"},
      {{"list", "--json"}, "[]\n", "v7ctl: no V7 machine found (USB 2010:0115)\n"},
      {{"--sim-machines", "2", "list", "--device", "nosuch"},
       "",
       "v7ctl: no V7 machine with path or serial number 'nosuch'; connected:\n"
       "/dev/hidraw-v7sim\tV7SIM0001\n/dev/hidraw-v7sim2\tV7SIM0002\n"},
  };
  for (const Case& c : cases) {
    // The first two cases give no --simulate, so nothing is found. In the third, the error lists
    // each connected path and serial. All three exit with 2.
    const Result r = RunCli(c.args);
    EXPECT_EQ(r.code, 2) << c.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(V7ctl, DeviceSelectsOneMachineByPathOrSerial) {
  struct Case {
    const char* device;
    const char* path;
  };
  const Case cases[] = {
      {"V7SIM0002", "/dev/hidraw-v7sim2"},
      {"/dev/hidraw-v7sim2", "/dev/hidraw-v7sim2"},
      {"V7SIM0001", "/dev/hidraw-v7sim"},
  };
  for (const Case& c : cases) {
    // info --json reports the path of the machine that was used.
    const Result r = RunCli({"--sim-machines", "2", "--device", c.device, "info", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ParseJson(r.out).at("path"), c.path) << c.device;
  }
  // The first machine reports another model; the second, picked, is used.
  const Result set = RunCli({"--sim-machines", "2", "--sim-model", "X9", "--trace", "set",
                             "mic-volume", "-6", "--device", "V7SIM0002"});
  // The first machine's other model does not matter: the picked one answers as V7, and set sends
  // the same reports as with a single machine.
  EXPECT_EQ(set.code, 0) << set.err;
  EXPECT_EQ(SentCodes(set.err), (std::vector<int>{128, 129, 20, 138}));

  const Result none = RunCli({"--sim-machines", "2", "--device", "V7SIM0009", "info"});
  EXPECT_EQ(none.code, 2);
  EXPECT_EQ(none.err,
            "v7ctl: no V7 machine with path or serial number 'V7SIM0009' (see v7ctl "
            "list)\n");
}

TEST(V7ctl, GlobalOptionsMayFollowTheCommand) {
  const Result after = RunCli({"set", "mic-volume", "-6", "--simulate", "--trace"});
  ASSERT_EQ(after.code, 0) << after.err;
  EXPECT_EQ(SentCodes(after.err), (std::vector<int>{128, 129, 20, 138}));
  // A negative value is a value, and "--" ends the options.
  EXPECT_EQ(RunCli({"--simulate", "set", "mic-volume", "-80"}).code, 0);
  // After "--" the next words are arguments, so "--trace" becomes mic-volume's value and is
  // refused as not a whole number.
  const Result ended = RunCli({"--simulate", "set", "--", "mic-volume", "--trace"});
  EXPECT_EQ(ended.err, "v7ctl: mic-volume --trace is not a whole number\n");
  // --help after a command prints only that command's usage.
  EXPECT_EQ(RunCli({"info", "--help"}).out, "usage: v7ctl [options] info [--json]\n");
}

TEST(V7ctl, LongCommandsShowProgressOnlyOnATerminal) {
  TempDir dir;
  const std::string path = dir.Path("x.V7M");
  // On a terminal, each read request rewrites one progress line with a carriage return, and a
  // newline closes it.
  const Result shown = RunCli({"--simulate", "backup", path}, true);
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_TRUE(shown.err.starts_with("\rreading the machine 1/36\rreading the machine 2/36"))
      << shown.err;
  EXPECT_TRUE(shown.err.ends_with("\rreading the machine 36/36\n")) << shown.err;
  // Not on a terminal: no progress, and nothing else on standard error.
  EXPECT_EQ(RunCli({"--simulate", "backup", path}).err, "");

  // A write's length is not known beforehand: the count alone (start-up tables are absent).
  const Result restore = RunCli({"--simulate", "restore", path}, true);
  ASSERT_EQ(restore.code, 0) << restore.err;
  EXPECT_NE(restore.err.find("\rwriting to the machine 1\rwriting to the machine 2\r"),
            std::string::npos)
      << restore.err;
  EXPECT_TRUE(restore.err.ends_with("\rwriting to the machine 80\n")) << restore.err;

  // A mode load ends with the read's progress, since the whole read runs after the load.
  const Result load = RunCli({"--simulate", "mode", "load", "2"}, true);
  ASSERT_EQ(load.code, 0) << load.err;
  EXPECT_TRUE(load.err.ends_with("\rreading the machine 36/36\n")) << load.err;
}

TEST(V7ctl, InfoAndLevelsPrintJson) {
  // info --json gives five keys, with the mode as the number 1 where the text form shows M1.
  const Result info = RunCli({"--simulate", "info", "--json"});
  ASSERT_EQ(info.code, 0) << info.err;
  const std::map<std::string, std::string> expected = {{"model", "V7"},
                                                       {"mcu", "2016-05-20"},
                                                       {"protocol", "3"},
                                                       {"mode", "1"},
                                                       {"path", "/dev/hidraw-v7sim"}};
  EXPECT_EQ(ParseJson(info.out), expected);

  const Result levels = RunCli({"--simulate", "levels", "--json", "3"});
  ASSERT_EQ(levels.code, 0) << levels.err;
  const std::vector<std::string> lines = Lines(levels.out);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    // Each line is one JSON object with exactly two scalars, "levels.1" among them, so the level
    // pair is an array under "levels".
    const std::map<std::string, std::string> values = ParseJson(line);
    EXPECT_EQ(values.size(), 2u) << line;
    EXPECT_LE(std::stoi(values.at("levels.1")), 255);
  }
}

}  // namespace
}  // namespace v7
