// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliText.h"

#include <array>
#include <string>
#include <utility>

#include "params/ParameterCatalogue.h"

namespace v7 {
namespace {

// Returned by UsageOf for any command name that kUsages does not list, including an empty one.
constexpr std::string_view kGeneralUsage =
    "usage: v7ctl [--device PATH|SERIAL] [--simulate] [--sim-model NAME] [--sim-latency MS]\n"
    "             [--sim-silent] [--sim-machines N] [--trace] COMMAND [ARGS]\n"
    "       v7ctl --help | --version | --print-udev-rules\n";

// Name and usage pairs searched in order by UsageOf. to_array deduces the count, so a new command
// only needs a pair here; without one it falls back to the general usage. The offline commands'
// lines omit [options].
constexpr auto kUsages = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"info", "usage: v7ctl [options] info [--json]\n"},
    {"backup", "usage: v7ctl [options] backup FILE\n"},
    {"restore", "usage: v7ctl [options] restore [--force] [--changes-only] FILE\n"},
    {"mode", "usage: v7ctl [options] mode load|store|factory N   (N 1..4)\n"},
    {"set",
     "usage: v7ctl [options] set NAME VALUE [NAME VALUE ...]   (see v7ctl --help for names "
     "and ranges)\n"},
    {"eq", "usage: v7ctl [options] eq PAGE BAND TYPE FREQ GAIN Q\n"},
    {"eq-reset", "usage: v7ctl [options] eq-reset PAGE\n"},
    {"eq-export", "usage: v7ctl [options] eq-export PAGE [FILE] [--from FILE.V7M]\n"},
    {"eq-import", "usage: v7ctl [options] eq-import PAGE FILE [--from FILE.V7M]\n"},
    {"levels", "usage: v7ctl [options] levels [--json] [COUNT]\n"},
    {"list", "usage: v7ctl [options] list [--json]\n"},
    {"new", "usage: v7ctl new FILE\n"},
    {"dump", "usage: v7ctl dump FILE\n"},
    {"coeffs", "usage: v7ctl coeffs TYPE FREQ GAIN Q\n"},
    {"mode-of", "usage: v7ctl mode-of NAME\n"},
    {"curve", "usage: v7ctl curve TYPE FREQ GAIN Q\n"},
    {"gate-data", "usage: v7ctl gate-data THRESHOLD\n"},
});

// The help before and after the list of parameter names, which comes from the catalogue.
constexpr std::string_view kHelpHead =
    "v7ctl - command line for the V7 karaoke DSP machine\n"
    "\n"
    "usage: v7ctl [options] COMMAND [ARGS]\n"
    "\n"
    "Options (before or after the command; \"--\" after the command ends them):\n"
    "  --device PATH|SERIAL\n"
    "                      the machine to use when several are connected (see list);\n"
    "                      without it, the first one found\n"
    "  --simulate          use the built-in simulated machine\n"
    "  --sim-machines N    simulate N machines (1..8), each with its own path and serial\n"
    "                      number (implies --simulate)\n"
    "  --sim-model NAME    the (first) simulated machine reports model NAME (implies\n"
    "                      --simulate)\n"
    "  --sim-latency MS    reply latency of the simulated machine, default 1 (implies "
    "--simulate)\n"
    "  --sim-silent        the simulated machines never answer (implies --simulate)\n"
    "  --trace             print every report on standard error: '> ' sent, '< ' received\n"
    "  --help              show this help\n"
    "  --version           show the version\n"
    "  --print-udev-rules  print the udev rule that lets the logged-in user open the machine\n"
    "\n"
    "Machine commands (each checks the machine's identity, then reads what it needs):\n"
    "  list [--json]                  every connected V7: path, serial number, model\n"
    "                                 (or \"not answering\", \"not opened\")\n"
    "  info [--json]                  model, MCU version, protocol and current mode\n"
    "  backup FILE                    save the machine's parameters as a mode file\n"
    "  restore [--force] FILE         write a mode file to the machine; a name such as\n"
    "                                 m2.V7M also stores it as mode M2. A file that does\n"
    "                                 not look like a mode file is refused without --force.\n"
    "                                 --changes-only writes only the fields where the file\n"
    "                                 differs from the machine\n"
    "  mode load|store|factory N      load, store or factory-reset mode N (1..4)\n"
    "  set NAME VALUE [NAME VALUE ...]\n"
    "                                 change parameters, in order, within the program's\n"
    "                                 slider ranges (a value outside is refused):\n"
    "                                 mic-volume and music-volume -80..5 dB, the\n"
    "                                 other volumes and the mixes -80..0 dB, echo-ratio\n"
    "                                 -100..-20 (tenths of dB), echo-time 1..7300 samples,\n"
    "                                 switches 0 or 1, mic-sub-restore-time\n"
    "                                 0..255, mic-sub-ratio 0..99, mic-sub-sensitivity\n"
    "                                 20..60, the gate thresholds -88..-20 dB\n";

// Printed after the parameter name lines, which sit between kHelpHead's description of set and the
// eq entry.
constexpr std::string_view kHelpTail =
    "  eq PAGE BAND TYPE FREQ GAIN Q  set one EQ band (BAND from 1) within the band\n"
    "                                 editor's limits (else refused): 20..20000 Hz,\n"
    "                                 +-15 dB (0 for LP and HP),\n"
    "                                 Q 0.1..30 for PEQ, 0.1..2 for the other types;\n"
    "                                 the machine keeps gains in tenths of a dB and Q\n"
    "                                 in thousandths (a finer value is said to be\n"
    "                                 stored so)\n"
    "  eq-reset PAGE                  reset an equaliser to its defaults\n"
    "  eq-export PAGE [FILE]          print or write the page's bands as a filter list\n"
    "                                 (Filter 1: ON PK Fc 105 Hz Gain -3.1 dB Q 0.70)\n"
    "  eq-import PAGE FILE            set the whole page from a filter list, limited as in\n"
    "                                 the band editor; bands it does not reach turn OFF.\n"
    "                                 Both take --from FILE.V7M to use a mode file instead\n"
    "                                 of the machine\n"
    "  levels [--json] [COUNT]        print the two level values COUNT times (default 10);\n"
    "                                 --json: one {\"levels\": [A, B]} object a line\n"
    "\n"
    "Offline commands:\n"
    "  new FILE                       write a mode file of the start-up parameters\n"
    "  dump FILE                      print every field of a mode file as JSON, with\n"
    "                                 looksValid and the reason when it does not look valid\n"
    "  coeffs TYPE FREQ GAIN Q        the band's DSP words: A1 A2 B0 B1 B2 (the values\n"
    "                                 within eq's limits; curve takes a decimal FREQ)\n"
    "  mode-of NAME                   the mode (0..3) a file name designates, or -1\n"
    "  curve TYPE FREQ GAIN Q         the band's 512-point display response\n"
    "  gate-data THRESHOLD            the noise gate's record and table for a threshold\n"
    "                                 (-88..-20 dB)\n"
    "\n"
    "PAGE: 0..5 or mic, music, echo, main, center, sub.\n"
    "TYPE: 0..5 or OFF, PEQ, LP, HP, LS, HS.\n"
    "\n"
    "Long commands show their progress on standard error when it is a terminal.\n"
    "\n"
    "Exit status: 0 success, 1 bad arguments or a value outside its range, 2 no machine\n"
    "found (list: none, or none that --device names) or not answering, 3 another model\n"
    "answered, 4 a file or the machine failed.\n";

// Twelve characters: six spaces and the label. Continuation lines start with twelve spaces, and
// every name is preceded by one space, so all names begin in the same column.
constexpr std::string_view kNamesLabel = "      names:";
// Twelve characters of label or indent plus the space before the first name. A line longer than
// this already holds at least one name.
constexpr size_t kNamesIndent = 13;
// A line may reach exactly 80 characters but not exceed them.
constexpr size_t kHelpWidth = 80;

// Every name `set` takes, filled into lines no wider than the help.
std::string ParameterNameLines() {
  std::string lines;
  std::string line(kNamesLabel);
  for (const ParameterEntry& entry : ParameterCatalogue()) {
    // A line is only wrapped if it already holds a name, so a name longer than the width still
    // gets a line of its own instead of an empty line before it. Example: a line of 75 characters
    // and a name of 5 characters gives 75 + 1 + 5 = 81 > 80, so the line is flushed. A 4-character
    // name gives 80 and still fits.
    if (line.size() > kNamesIndent && line.size() + 1 + entry.name.size() > kHelpWidth) {
      lines += line + '\n';
      // Eleven spaces here plus the space added below give the twelve-character indent.
      line.assign(kNamesIndent - 1, ' ');
    }
    line += ' ';
    line += entry.name;
  }
  // The last, unflushed line is always added. With an empty catalogue the result is just the label
  // and a line break.
  return lines + line + '\n';
}

// The vendor and product numbers match the USB ids in kNoMachineFound. udev's uaccess tag grants
// the logged-in user access to the matching hidraw node.
constexpr std::string_view kUdevRules =
    "# V7 Control: lets the logged-in user open the V7 machine.\n"
    "# Install as /etc/udev/rules.d/60-v7-control.rules, then run: udevadm control --reload\n"
    "KERNEL==\"hidraw*\", ATTRS{idVendor}==\"2010\", ATTRS{idProduct}==\"0115\", "
    "TAG+=\"uaccess\"\n";

}  // namespace

std::string_view UsageOf(std::string_view command) {
  // A linear search over the usage pairs. The returned views refer to constant strings, so they
  // stay valid after the call.
  for (const auto& [name, usage] : kUsages)
    if (name == command) return usage;
  return kGeneralUsage;
}

std::string_view HelpText() {
  // Built once, on the first call, because the name lines come from the catalogue at run time. The
  // view refers to this static string, so it remains valid for the program's life.
  static const std::string help =
      std::string(kHelpHead) + ParameterNameLines() + std::string(kHelpTail);
  return help;
}

std::string NoMachineWith(std::string_view selector) {
  // The selector is quoted exactly as given, with no trimming or case change.
  return "no V7 machine with path or serial number '" + std::string(selector) + "'";
}

std::string_view UdevRules() {
  return kUdevRules;
}

}  // namespace v7
