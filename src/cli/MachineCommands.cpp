// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MachineCommands.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "cli/BandArgs.h"
#include "cli/ChangesOnlyRestore.h"
#include "cli/CliArgs.h"
#include "cli/CliBackend.h"
#include "cli/CliText.h"
#include "cli/MachineSession.h"
#include "cli/ModeFileJson.h"
#include "cli/NameSuggestions.h"
#include "edit/ImageDifferenceWriter.h"
#include "edit/ParameterWriter.h"
#include "files/AtomicFile.h"
#include "files/FileNames.h"
#include "files/ModeFile.h"
#include "params/DspCodec.h"
#include "params/DspFieldTable.h"
#include "params/ParameterCatalogue.h"
#include "protocol/Commands.h"
#include "protocol/Protocol.h"
#include "sync/ModeCommands.h"

namespace v7 {
namespace {

// The pause between level requests. It goes through context.clock rather than a direct sleep.
constexpr std::chrono::milliseconds kLevelInterval{300};
constexpr int kDefaultLevelCount = 10;
// The largest COUNT that levels accepts. The smallest is 1.
constexpr int kMaxLevelCount = 1000000;

using SessionWork = std::function<int(MachineSession&)>;

// Connects to the selected machine, reads its identity and what `plan` names and, when that
// worked, runs the command's work on the open session.
int WithMachine(CliContext& context, const PartialRead& plan, const SessionWork& work) {
  // The backend and session are locals of each command. The session is declared after the backend
  // it refers to, so it is destroyed first.
  CliBackend backend(context.options);
  MachineSession session(context, backend.Get(), context.options.device);
  const int connected = session.Connect(plan);
  // A failed connection's exit code is passed through unchanged, and work never runs.
  return connected == kExitOk ? work(session) : connected;
}

// The same after the whole read sequence, for the commands that keep or write everything.
int WithMachineReadingAll(CliContext& context, const SessionWork& work) {
  CliBackend backend(context.options);
  MachineSession session(context, backend.Get(), context.options.device);
  const int connected = session.ConnectReadingAll();
  return connected == kExitOk ? work(session) : connected;
}

int SentOrFailed(CliContext& context, bool sent) {
  // Turns a send result into an exit code. The message is printed only on failure.
  if (sent) return kExitOk;
  context.err.Error("the machine did not take the command");
  return kExitFailure;
}

// --- set NAME VALUE [NAME VALUE ...] ---

struct ParameterChange {
  const ParameterEntry* entry;
  int value;
};

// Unit words appended to CheckWhole's messages. Switches and machine units get an empty string, as
// does any value the switch does not name.
std::string_view UnitText(ParameterUnit unit) {
  switch (unit) {
    case ParameterUnit::kDecibel:
      return "dB";
    case ParameterUnit::kTenthDecibel:
      return "tenths of a dB";
    case ParameterUnit::kSamples:
      return "samples";
    case ParameterUnit::kSwitch:
    case ParameterUnit::kMachineUnits:
      break;
  }
  return "";
}

std::span<const std::string_view> ParameterNames() {
  // Built once, in catalogue order, as the candidate list for close-name suggestions on an unknown
  // name.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const ParameterEntry& entry : ParameterCatalogue()) all.push_back(entry.name);
    return all;
  }();
  return names;
}

// Every pair checked before the machine is touched: one refused value changes nothing.
Checked<std::vector<ParameterChange>> CheckChanges(CommandArgs args) {
  std::vector<ParameterChange> changes;
  // Steps through name and value pairs. RunSet rejects odd counts first, so no trailing name is
  // ever skipped here. Example: mic-volume -10 echo-time 300 gives two changes.
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    const ParameterEntry* entry = FindParameter(args[i]);
    if (entry == nullptr)
      return {std::nullopt, UnknownNameMessage("parameter", args[i], ParameterNames())};
    const Checked<int> value =
        CheckWhole(entry->name, args[i + 1], entry->range, UnitText(entry->unit));
    if (!value.value) return {std::nullopt, value.refusal};
    // A name given twice yields two changes, written in order, so the later value is the last one
    // sent.
    changes.push_back({entry, *value.value});
  }
  return {changes, {}};
}

// The DSP field that carries this member together with another one (an output mix): a write
// sends both words, so the partner must be the machine's.
const DspField* SharedFieldOf(int32_t DspParams::*member) {
  // Only fields with a second member are shared. The first field naming the member as either half
  // is returned.
  for (const DspField& field : DspFields())
    if (field.second != nullptr && (field.first == member || field.second == member)) return &field;
  return nullptr;
}

// What the changes' writers send besides the values given: the partner word of a mix, the
// other two bytes of the mic-controlled subwoofer.
PartialRead ReadsForChanges(const std::vector<ParameterChange>& changes) {
  PartialRead plan;
  for (const ParameterChange& change : changes) {
    const ImageField& field = change.entry->field;
    // The mic-controlled subwoofer writer sends all three bytes, so the whole auto-sub block is
    // read first.
    if (field.kind == ImageField::Kind::kAutoSub) plan.autoSub = true;
    const DspField* shared =
        field.kind == ImageField::Kind::kDsp ? SharedFieldOf(field.dsp) : nullptr;
    const ReadRange range = shared ? ReadRange{shared->address, shared->Bytes()} : ReadRange{};
    // Each shared field is added once, so two changes to the same mix read it only once. Unshared
    // DSP fields add no read.
    if (shared && std::ranges::find(plan.dspFields, range) == plan.dspFields.end())
      plan.dspFields.push_back(range);
  }
  return plan;
}

// --- eq PAGE BAND TYPE FREQ GAIN Q ---

// The band as its record keeps it (gain in tenths of a dB, Q in thousandths, as the record's
// encoder rounds them), so that the coefficients sent beside the record are the ones it stands
// for. A value the record cannot hold exactly is said to be stored so, on standard error.
EqBandSettings AtRecordResolution(CliContext& context, const BandValues& given,
                                  CommandArgs gainAndQ) {
  // Round-trips the band through its record encoder and decoder to get exactly what the record
  // stores. For example, a Q of 0.7071 cannot be held in thousandths, so a note is printed.
  const EqBandSettings wanted = {given.gainDb, static_cast<int>(given.freqHz), given.q, given.type};
  const EqBandSettings stored = SettingsForBandRecord(EncodeEqBand(wanted).data());
  // gainAndQ holds the user's own GAIN and Q text, so the message quotes what was typed, not a
  // reformatted number.
  if (stored.gainDb != wanted.gainDb)
    context.err.Error("gain " + gainAndQ[0] + " dB is stored as " + DecimalText(stored.gainDb) +
                      " dB");
  if (stored.q != wanted.q)
    context.err.Error("Q " + gainAndQ[1] + " is stored as " + DecimalText(stored.q));
  // The stored values are returned even when nothing changed, so the coefficients always match the
  // record.
  return stored;
}

// --- mode load|store|factory N ---

enum class ModeAction { kLoad, kStore, kFactory };
// The order must match ModeAction's enumerators, because ParseModeAction turns the index into the
// enum.
constexpr std::array<std::string_view, 3> kModeActionNames = {"load", "store", "factory"};

std::optional<ModeAction> ParseModeAction(std::string_view text) {
  const auto found = std::ranges::find(kModeActionNames, text);
  if (found == kModeActionNames.end()) return std::nullopt;
  // For example, "store" is found at index 1, which gives ModeAction::kStore.
  return static_cast<ModeAction>(found - kModeActionNames.begin());
}

// A load or a factory recall changes the machine's parameters, so they are read back.
int RunModeAction(CliContext& context, MachineSession& session, ModeAction action, int mode) {
  ParameterImage& image = session.Image();
  switch (action) {
    case ModeAction::kStore:
      // A store does not change the working parameters, so it returns without reading them back.
      return SentOrFailed(context, StoreMode(session.Link(), image, mode));
    case ModeAction::kLoad:
      // A failed send returns before any read, so the image is not refreshed.
      if (!SendLoadMode(session.Link(), image, mode)) return SentOrFailed(context, false);
      break;
    case ModeAction::kFactory:
      if (!SendFactoryRecall(session.Link(), image, mode)) return SentOrFailed(context, false);
      break;
  }
  // The parameters are read back after a load or a factory recall.
  return session.Synchronise(SyncKind::kRead);
}

}  // namespace

int RunInfo(CliContext& context, CommandArgs args) {
  const OptionSplit json = SplitOption(args, kJsonOption);
  if (!json.rest.empty()) return PrintUsage(context, "info");
  // info needs only the status block: no auto-sub bytes or DSP fields.
  const PartialRead plan = {.status = true, .autoSub = false, .dspFields = {}};
  return WithMachine(context, plan, [&](MachineSession& session) {
    const ParameterImage& image = session.Image();
    // The mode is shown one-based, so the machine's mode 0 prints as M1.
    const int mode = ClampMode(image.currentMode) + 1;
    if (json.given) {
      // Only the JSON form includes the device path. The strings go through JsonString for
      // quoting.
      context.out << "{\"model\": " << JsonString(image.modelName)
                  << ", \"mcu\": " << JsonString(image.mcuVersion)
                  << ", \"protocol\": " << static_cast<int>(image.protocolVersion)
                  << ", \"mode\": " << mode
                  << ", \"path\": " << JsonString(session.Link().DevicePath()) << "}\n";
      return kExitOk;
    }
    context.out << "model: " << image.modelName << "\n"
                << "mcu: " << image.mcuVersion << "\n"
                << "protocol: " << static_cast<int>(image.protocolVersion) << "\n"
                << "mode: M" << mode << "\n";
    return kExitOk;
  });
}

int RunBackup(CliContext& context, CommandArgs args) {
  // Anything other than exactly one FILE prints the usage line.
  if (args.size() != 1) return PrintUsage(context, "backup");
  const std::string& path = args[0];
  return WithMachineReadingAll(context, [&](MachineSession& session) {
    // A connection can succeed without the parameters having been read, for example when another
    // model answers. In that case no file is written.
    if (!session.ParametersRead()) {
      context.err.Error("the machine's parameters were not read (it reports model \"" +
                        session.Image().modelName + "\"); nothing written");
      return kExitFailure;
    }
    const FileResult written = WriteFileAtomically(path, EncodeModeFile(session.Image()));
    return written.ok ? kExitOk : PrintFileError(context, "write", path, written.errorCode);
  });
}

int RunRestore(CliContext& context, CommandArgs args) {
  const std::optional<RestoreArgs> restore = ParseRestoreArgs(args);
  if (!restore) return PrintUsage(context, "restore");
  const std::string& path = restore->path;
  // The file is read and checked before the machine is touched, so a bad path or a file that
  // is not a mode file changes nothing: garbage parameters sent to an amplifier can be loud.
  std::vector<uint8_t> bytes;
  // Reads at most kModeFileCheckBytes, so a huge file is not loaded whole.
  const FileResult read = ReadFileBytes(path, kModeFileCheckBytes, bytes);
  if (!read.ok) return PrintFileError(context, "read", path, read.errorCode);
  const ModeFileDoubt doubt = CheckModeFile(bytes);
  // --force sends a doubtful file anyway. Without it, nothing reaches the machine.
  if (doubt != ModeFileDoubt::kNone && !restore->force) {
    context.err.Error(path + " does not look like a V7 mode file (" + ModeFileDoubtText(doubt) +
                      "); give --force to send it anyway");
    return kExitFailure;
  }
  return WithMachineReadingAll(context, [&](MachineSession& session) {
    // Each value the decoder limits is reported with the given and sent numbers. The decoder fills
    // whichever image it is handed: the changes-only path passes its own, while the full path
    // decodes straight into the session's image.
    const ModeFileDecoder decode = [&](ParameterImage& image) {
      for (const LimitedValue& v : DecodeModeFile(bytes, image))
        context.err.Error(path + ": " + std::string(v.name) + " " + std::to_string(v.given) +
                          " is beyond what the machine takes; sending " +
                          std::to_string(v.limited));
    };
    // The mode a name such as m2.V7M designates. It is passed on so the restored parameters are
    // also stored as that mode.
    const int mode = DesignatedModeOfFileName(path);
    if (restore->changesOnly) return RestoreChangesOnly(context, session, decode, mode);
    decode(session.Image());
    return session.Synchronise(SyncKind::kWrite, mode);
  });
}

int RunMode(CliContext& context, CommandArgs args) {
  if (args.size() != 2) return PrintUsage(context, "mode");
  const std::optional<ModeAction> action = ParseModeAction(args[0]);
  // The action is checked before the number, so a misspelt action gets name suggestions even when
  // N is also bad.
  if (!action) return Refuse(context, UnknownNameMessage("mode action", args[0], kModeActionNames));
  // Accepts 1..kModeCount. The value is made zero-based when it is handed to RunModeAction.
  const Checked<int> number = CheckWhole("mode", args[1], {1, kModeCount}, "");
  if (!number.value) return Refuse(context, number.refusal);
  return WithMachine(context, {}, [&](MachineSession& session) {
    return RunModeAction(context, session, *action, *number.value - 1);
  });
}

int RunSet(CliContext& context, CommandArgs args) {
  // An empty or odd argument list prints the usage, so CheckChanges only ever sees whole pairs.
  if (args.empty() || args.size() % 2 != 0) return PrintUsage(context, "set");
  const Checked<std::vector<ParameterChange>> changes = CheckChanges(args);
  if (!changes.value) return Refuse(context, changes.refusal);
  // Every pair has been checked before connecting. The writes then stop at the first failure, and
  // changes already sent remain on the machine.
  return WithMachine(context, ReadsForChanges(*changes.value), [&](MachineSession& session) {
    for (const ParameterChange& change : *changes.value)
      if (!WriteParameter(session.Accessors(), change.entry->id, change.value))
        return SentOrFailed(context, false);
    return kExitOk;
  });
}

int RunEq(CliContext& context, CommandArgs args) {
  if (args.size() != 6) return PrintUsage(context, "eq");
  const Checked<int> page = CheckPage(args[0]);
  if (!page.value) return Refuse(context, page.refusal);
  // The band range depends on the page: a page with N bands accepts 1..N.
  const ParameterRange bands = {1, ParameterImage::BandCountOfPage(*page.value)};
  const Checked<int> band = CheckWhole("band", args[1], bands, "");
  if (!band.value) return Refuse(context, band.refusal);
  // subspan(2) passes TYPE FREQ GAIN Q. The later subspan(4) passes only the GAIN and Q text, for
  // the stored-as messages.
  const Checked<BandValues> values = CheckBand(args.subspan(2), NumberForm::kWhole);
  if (!values.value) return Refuse(context, values.refusal);
  // Rounding to record resolution and its notes happen before the machine is contacted.
  const EqBandSettings b = AtRecordResolution(context, *values.value, args.subspan(4));
  return WithMachine(context, {}, [&](MachineSession& session) {
    // The band is converted to zero-based here.
    return SentOrFailed(context, session.Accessors().SetEqBand(*page.value, *band.value - 1, b.type,
                                                               b.freqHz, b.gainDb, b.q));
  });
}

int RunEqReset(CliContext& context, CommandArgs args) {
  if (args.size() != 1) return PrintUsage(context, "eq-reset");
  const Checked<int> page = CheckPage(args[0]);
  if (!page.value) return Refuse(context, page.refusal);
  return WithMachine(context, {}, [&](MachineSession& session) {
    return SentOrFailed(context, session.Accessors().ResetEqBlock(*page.value));
  });
}

int RunLevels(CliContext& context, CommandArgs args) {
  const OptionSplit json = SplitOption(args, kJsonOption);
  // --json may appear anywhere. At most one other argument is accepted, as COUNT.
  if (json.rest.size() > 1) return PrintUsage(context, "levels");
  const Checked<int> count = json.rest.empty()
                                 ? Checked<int>{kDefaultLevelCount, {}}
                                 : CheckWhole("count", json.rest[0], {1, kMaxLevelCount}, "");
  if (!count.value) return Refuse(context, count.refusal);
  return WithMachine(context, {}, [&](MachineSession& session) {
    for (int i = 0; i < *count.value; ++i) {
      // The pause comes only between readings. COUNT 1 returns without waiting, and the default 10
      // readings wait 9 × 300 ms = 2.7 s in all, plus reply time.
      if (i > 0) context.clock.SleepFor(kLevelInterval);
      // The request counts as sent only if SendCommand reports a full report's bytes.
      const bool sent = SendCommand(session.Link(), kCmdGetLevels) == kReportSize;
      if (!sent || !session.AwaitReply()) return SentOrFailed(context, false);
      const ParameterImage& image = session.Image();
      // The values are taken from the session's image after the reply has been awaited.
      const int first = image.levelMeters[0];
      const int second = image.levelMeters[1];
      if (json.given)
        context.out << "{\"levels\": [" << first << ", " << second << "]}" << std::endl;
      else
        context.out << first << ' ' << second << std::endl;
    }
    return kExitOk;
  });
}

}  // namespace v7
