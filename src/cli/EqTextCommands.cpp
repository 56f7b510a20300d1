// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/EqTextCommands.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliBackend.h"
#include "cli/CliText.h"
#include "cli/MachineSession.h"
#include "edit/EqTextImport.h"
#include "edit/ImageDifferenceWriter.h"
#include "files/AsciiCase.h"
#include "files/AtomicFile.h"
#include "files/ModeFile.h"
#include "files/ParametricEqText.h"
#include "files/ParametricEqTextEnglish.h"

namespace v7 {
namespace {

// Far more than any filter list; a larger file is not one.
constexpr size_t kMaxTextBytes = 1 << 20;

// PAGE, the optional or required FILE, and the mode file of --from.
struct EqTextArgs {
  int page = 0;
  std::string file;
  std::string modeFile;
};

// The arguments, or why not: the page's refusal (with the closest names), or no message when
// they do not fit the usage line.
Checked<EqTextArgs> CheckEqTextArgs(CommandArgs args, bool fileRequired) {
  std::vector<std::string> positional;
  EqTextArgs parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != kFromOption) {
      positional.push_back(args[i]);
    } else if (i + 1 < args.size() && parsed.modeFile.empty()) {
      parsed.modeFile = args[++i];
    } else {
      return {};
    }
  }
  const size_t wanted = fileRequired ? 2 : positional.size();
  if (positional.empty() || positional.size() != wanted || positional.size() > 2) return {};
  const Checked<int> page = CheckPage(positional[0]);
  if (!page.value) return {std::nullopt, page.refusal};
  parsed.page = *page.value;
  if (positional.size() == 2) parsed.file = positional[1];
  return {parsed, {}};
}

int WithMachineRead(CliContext& context, const std::function<int(MachineSession&)>& work) {
  CliBackend backend(context.options);
  MachineSession session(context, backend.Get(), context.options.device);
  const int connected = session.ConnectReadingAll();
  if (connected != kExitOk) return connected;
  if (!session.ParametersRead()) {
    context.err.Error("the machine's parameters were not read (it reports model \"" +
                      session.Image().modelName + "\"); nothing done");
    return kExitFailure;
  }
  return work(session);
}

// A mode file's bytes, refused before anything is written when it does not look like one:
// only a whole mode file can be changed in place.
std::optional<std::vector<uint8_t>> ReadModeFileBytes(CliContext& context,
                                                      const std::string& path) {
  std::vector<uint8_t> bytes;
  const FileResult read = ReadFileBytes(path, kModeFileCheckBytes, bytes);
  if (!read.ok) {
    PrintFileError(context, "read", path, read.errorCode);
    return std::nullopt;
  }
  const ModeFileDoubt doubt = CheckModeFile(bytes);
  if (doubt != ModeFileDoubt::kNone) {
    context.err.Error(path + " does not look like a V7 mode file (" + ModeFileDoubtText(doubt) +
                      ")");
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> ReadText(CliContext& context, const std::string& path) {
  std::vector<uint8_t> bytes;
  const FileResult read = ReadFileBytes(path, kMaxTextBytes + 1, bytes);
  if (!read.ok) {
    PrintFileError(context, "read", path, read.errorCode);
    return std::nullopt;
  }
  if (bytes.size() > kMaxTextBytes) {
    context.err.Error(path + " is too large for an equaliser text");
    return std::nullopt;
  }
  return std::string(bytes.begin(), bytes.end());
}

// "eq-export main m1.V7M" is an easy slip for "--from m1.V7M": it must not turn a mode file
// into a text file.
bool NamesAModeFile(const std::string& path) {
  constexpr std::string_view kModeExtension = ".v7m";
  return path.size() >= kModeExtension.size() &&
         EqualsIgnoringAsciiCase(std::string_view(path).substr(path.size() - kModeExtension.size()),
                                 kModeExtension);
}

int WriteOrPrint(CliContext& context, const std::string& path, const std::string& text) {
  if (path.empty()) {
    context.out << text;
    return kExitOk;
  }
  if (NamesAModeFile(path)) {
    context.err.Error("will not write a filter list over the mode file " + path +
                      " (to read a mode file, give --from " + path + ")");
    return kExitUsage;
  }
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  const FileResult written = WriteFileAtomically(path, bytes);
  return written.ok ? kExitOk : PrintFileError(context, "write", path, written.errorCode);
}

void PrintNotes(CliContext& context, const std::vector<EqTextNote>& notes) {
  for (const EqTextNote& note : notes) context.out << EnglishEqTextNote(note) << '\n';
}

// The whole file stays as it was except the bytes that hold the EQ bands (their records and
// the header's preview of them), so fields a decode does not load are kept too.
std::vector<uint8_t> WithEqArea(std::vector<uint8_t> bytes, const EqArea& wanted) {
  ParameterImage image;
  DecodeModeFile(bytes, image);
  const ModeFileBytes before = EncodeModeFile(image);
  image.eqArea = wanted;
  const ModeFileBytes after = EncodeModeFile(image);
  for (size_t i = 0; i < after.size(); ++i)
    if (before[i] != after[i]) bytes[i] = after[i];
  return bytes;
}

int ImportIntoModeFile(CliContext& context, const EqTextArgs& a, const std::string& text) {
  const std::optional<std::vector<uint8_t>> bytes = ReadModeFileBytes(context, a.modeFile);
  if (!bytes) return kExitFailure;
  ParameterImage image;
  DecodeModeFile(*bytes, image);
  const EqTextImport import = ImportParametricEqText(image.eqArea, a.page, text);
  PrintNotes(context, import.notes);
  const std::vector<uint8_t> changed = WithEqArea(*bytes, import.wanted);
  const FileResult written = WriteFileAtomically(a.modeFile, changed);
  return written.ok ? kExitOk : PrintFileError(context, "write", a.modeFile, written.errorCode);
}

int ImportIntoMachine(CliContext& context, const EqTextArgs& a, const std::string& text) {
  return WithMachineRead(context, [&](MachineSession& session) {
    const EqTextFieldsImport import = ImportEqText(CaptureEditable(session.Image()), a.page, text);
    PrintNotes(context, import.notes);
    if (WriteImageDifferences(session.Accessors(), import.wanted)) return kExitOk;
    context.err.Error("the machine did not take the command");
    return kExitFailure;
  });
}

}  // namespace

int RunEqExport(CliContext& context, CommandArgs args) {
  const Checked<EqTextArgs> checked = CheckEqTextArgs(args, false);
  if (!checked.value) return RefuseOrShowUsage(context, checked.refusal, "eq-export");
  const EqTextArgs& a = *checked.value;
  if (!a.modeFile.empty()) {
    const std::optional<std::vector<uint8_t>> bytes = ReadModeFileBytes(context, a.modeFile);
    if (!bytes) return kExitFailure;
    ParameterImage image;
    DecodeModeFile(*bytes, image);
    return WriteOrPrint(context, a.file, ExportParametricEqText(image.eqArea, a.page));
  }
  return WithMachineRead(context, [&](MachineSession& session) {
    return WriteOrPrint(context, a.file, ExportParametricEqText(session.Image().eqArea, a.page));
  });
}

int RunEqImport(CliContext& context, CommandArgs args) {
  const Checked<EqTextArgs> checked = CheckEqTextArgs(args, true);
  if (!checked.value) return RefuseOrShowUsage(context, checked.refusal, "eq-import");
  const EqTextArgs& a = *checked.value;
  const std::optional<std::string> text = ReadText(context, a.file);
  if (!text) return kExitFailure;
  // Checked before the machine or the mode file is touched: a refused text changes nothing.
  const EqTextParse parsed = ParseParametricEqText(*text, ParameterImage::BandCountOfPage(a.page));
  if (parsed.error) {
    context.err.Error(a.file + ": " + EnglishEqTextError(*parsed.error));
    return kExitUsage;
  }
  return a.modeFile.empty() ? ImportIntoMachine(context, a, *text)
                            : ImportIntoModeFile(context, a, *text);
}

}  // namespace v7
