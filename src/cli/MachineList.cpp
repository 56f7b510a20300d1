// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliBackend.h"
#include "cli/CliText.h"
#include "cli/MachineCommands.h"
#include "cli/MachineSession.h"
#include "cli/ModeFileJson.h"
#include "link/SelectedDeviceBackend.h"

namespace v7 {
namespace {

using State = MachineIdentity::State;

constexpr std::string_view kNone = "-";

struct ListedMachine {
  HidInterfaceInfo info;
  MachineIdentity identity;
};

// The machines --device names, or all of them without it.
std::vector<HidInterfaceInfo> Chosen(const std::vector<HidInterfaceInfo>& present,
                                     const std::string& selector) {
  std::vector<HidInterfaceInfo> chosen;
  for (const HidInterfaceInfo& info : present)
    if (selector.empty() || MatchesSelector(info, selector)) chosen.push_back(info);
  return chosen;
}

// Each machine is opened on its own, asked who it is, and let go with goodbye.
std::vector<ListedMachine> IdentifyEach(CliContext& context, HidBackend& backend,
                                        const std::vector<HidInterfaceInfo>& machines) {
  std::vector<ListedMachine> listed;
  for (const HidInterfaceInfo& info : machines) {
    MachineSession session(context, backend, info.path);
    listed.push_back({info, session.Identify()});
  }
  return listed;
}

std::string JsonOrNull(const std::string& text) {
  return text.empty() ? "null" : JsonString(text);
}

std::string_view JsonBool(bool value) {
  return value ? "true" : "false";
}

void PrintJson(std::ostream& out, const std::vector<ListedMachine>& machines) {
  out << '[';
  for (size_t i = 0; i < machines.size(); ++i) {
    const ListedMachine& m = machines[i];
    const State state = m.identity.state;
    out << (i == 0 ? "" : ", ") << "{\"path\": " << JsonString(m.info.path)
        << ", \"serial\": " << JsonOrNull(m.info.serial)
        << ", \"model\": " << (state == State::kAnswered ? JsonString(m.identity.model) : "null")
        << ", \"opened\": " << JsonBool(state != State::kNotOpened)
        << ", \"answering\": " << JsonBool(state == State::kAnswered) << '}';
  }
  out << "]\n";
}

// What the model column shows: the model, or why there is none.
std::string_view ModelColumn(const MachineIdentity& identity) {
  switch (identity.state) {
    case State::kNotOpened:
      return "not opened";
    case State::kNotAnswering:
      return "not answering";
    case State::kAnswered:
      break;
  }
  return identity.model;
}

// Path and serial number separated by a tab, "-" for a machine without a serial number.
std::string PathAndSerial(const HidInterfaceInfo& info) {
  return info.path + '\t' + (info.serial.empty() ? std::string(kNone) : info.serial);
}

// One line a machine: path, serial number, model, separated by tabs.
void PrintLines(std::ostream& out, const std::vector<ListedMachine>& machines) {
  for (const ListedMachine& m : machines)
    out << PathAndSerial(m.info) << '\t' << ModelColumn(m.identity) << '\n';
}

// Nothing to list: none connected, or none that --device names, and then those that are.
int ReportNoneListed(CliContext& context, const std::vector<HidInterfaceInfo>& present) {
  if (present.empty()) {
    context.err.Error(kNoMachineFound);
    return kExitNoMachine;
  }
  context.err.Error(NoMachineWith(context.options.device) + "; connected:");
  for (const HidInterfaceInfo& info : present) context.err.Line(PathAndSerial(info));
  return kExitNoMachine;
}

}  // namespace

int RunList(CliContext& context, CommandArgs args) {
  const OptionSplit json = SplitOption(args, kJsonOption);
  if (!json.rest.empty()) return PrintUsage(context, "list");
  CliBackend backend(context.options);
  const std::vector<HidInterfaceInfo> present = MachineInterfaces(backend.Get());
  const std::vector<ListedMachine> machines =
      IdentifyEach(context, backend.Get(), Chosen(present, context.options.device));
  if (json.given)
    PrintJson(context.out, machines);
  else
    PrintLines(context.out, machines);
  return machines.empty() ? ReportNoneListed(context, present) : kExitOk;
}

}  // namespace v7
