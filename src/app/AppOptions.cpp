// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppOptions.h"

#include <QFileInfo>
#include <array>

#include "params/ParameterImage.h"

namespace v7 {

namespace {

// The names --page takes, in page order.
constexpr std::array<const char*, kPageCount> kPageOptionNames = {"mic",  "music",  "echo",
                                                                  "main", "center", "sub"};

// Matches exactly and case-sensitively. The index in kPageOptionNames is the page number, so
// "echo" gives 2 and any other text gives nullopt.
std::optional<int> PageNamed(const QString& name) {
  for (int page = 0; page < kPageCount; ++page)
    if (name == QLatin1String(kPageOptionNames[static_cast<size_t>(page)])) return page;
  return std::nullopt;
}

}  // namespace

// A file name alone, --help or --version does not set any of these. An empty --screenshot= value
// does not count either.
bool AppOptions::NeedOwnCopy() const {
  return simulate || trace || page.has_value() || !screenshotPath.isEmpty() || !device.isEmpty();
}

// Starts at index 1, skipping the program name. A repeated option keeps its last value, parsing
// continues after an error, and only the last error message is kept.
AppOptions AppOptions::Parse(const QStringList& arguments) {
  AppOptions options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--simulate")) {
      options.simulate = true;
    } else if (argument == QLatin1String("--trace")) {
      options.trace = true;
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      options.showHelp = true;
    } else if (argument == QLatin1String("--version")) {
      options.showVersion = true;
    } else if (argument == QLatin1String("--screenshot") && i + 1 < arguments.size()) {
      options.screenshotPath = arguments[++i];
    } else if (argument.startsWith(QLatin1String("--screenshot="))) {
      // section from index 1 returns everything after the first '=', so "--screenshot=a=b.png"
      // gives "a=b.png".
      options.screenshotPath = argument.section(u'=', 1);
    } else if (argument == QLatin1String("--device") && i + 1 < arguments.size() &&
               !arguments[i + 1].isEmpty()) {
      options.device = arguments[++i];
    } else if (argument.startsWith(QLatin1String("--device=")) &&
               !argument.section(u'=', 1).isEmpty()) {
      options.device = argument.section(u'=', 1);
    } else if (argument == QLatin1String("--page") && i + 1 < arguments.size() &&
               PageNamed(arguments[i + 1])) {
      options.page = PageNamed(arguments[++i]);
    } else if (argument.startsWith(QLatin1String("--page=")) &&
               PageNamed(argument.section(u'=', 1))) {
      options.page = PageNamed(argument.section(u'=', 1));
    } else if (!argument.startsWith(u'-') && options.fileToOpen.isEmpty()) {
      // Made absolute here: a copy already running has another working folder.
      options.fileToOpen = QFileInfo(argument).absoluteFilePath();
    } else if (!argument.startsWith(u'-')) {
      options.error = QStringLiteral("only one file can be opened: %1").arg(argument);
    } else {
      options.error = QStringLiteral("unknown or incomplete option: %1").arg(argument);
    }
  }
  return options;
}

// A fixed text that depends on no parsed option.
QString AppOptions::HelpText() {
  return QStringLiteral(
      "Usage: v7-control [options] [FILE.V7M]\n"
      "Tunes a V7 karaoke DSP unit connected by USB. A mode file named on the command line\n"
      "is opened and sent to the machine once it has been read, as the Open command does;\n"
      "when V7 Control is already running, that copy opens it.\n\n"
      "  --simulate         use the built-in simulated machine instead of USB\n"
      "  --screenshot FILE  save the main window as a PNG after the first synchronisation\n"
      "                     (or after 3 s without a machine) and exit\n"
      "  --page PAGE        start on the tuning page mic, music, echo, main, center or sub\n"
      "  --device PATH|SERIAL  use only this machine when several are connected\n"
      "                     (v7ctl list shows their paths and serial numbers)\n"
      "  --trace            write trace lines and every report sent (> ) and received (< )\n"
      "                     on standard error (also V7_TRACE=1)\n"
      "  --version          print the version and exit\n"
      "  --help             print this help and exit\n");
}

}  // namespace v7
