// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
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

constexpr std::string_view kNone = "-";

struct ListedMachine {
  HidInterfaceInfo info;
  std::optional<std::string> model;  // nothing when it could not be opened or did not answer
};

// Each machine is opened on its own, asked who it is, and let go with goodbye.
std::vector<ListedMachine> ListMachines(CliContext& context) {
  CliBackend backend(context.options);
  std::vector<ListedMachine> listed;
  for (const HidInterfaceInfo& info : MachineInterfaces(backend.Get())) {
    if (!context.options.device.empty() && !MatchesSelector(info, context.options.device)) continue;
    MachineSession session(context, backend.Get(), info.path);
    listed.push_back({info, session.Identify()});
  }
  return listed;
}

std::string JsonOrNull(const std::optional<std::string>& text) {
  return text ? JsonString(*text) : "null";
}

void PrintJson(std::ostream& out, const std::vector<ListedMachine>& machines) {
  out << '[';
  for (size_t i = 0; i < machines.size(); ++i) {
    const ListedMachine& m = machines[i];
    const std::optional<std::string> serial =
        m.info.serial.empty() ? std::nullopt : std::optional(m.info.serial);
    out << (i == 0 ? "" : ", ") << "{\"path\": " << JsonString(m.info.path)
        << ", \"serial\": " << JsonOrNull(serial) << ", \"model\": " << JsonOrNull(m.model) << '}';
  }
  out << "]\n";
}

// One line a machine: path, serial number, model, separated by tabs; "-" for what is missing.
void PrintLines(std::ostream& out, const std::vector<ListedMachine>& machines) {
  for (const ListedMachine& m : machines)
    out << m.info.path << '\t' << (m.info.serial.empty() ? kNone : m.info.serial) << '\t'
        << m.model.value_or(std::string(kNone)) << '\n';
}

}  // namespace

int RunList(CliContext& context, CommandArgs args) {
  const OptionSplit json = SplitOption(args, kJsonOption);
  if (!json.rest.empty()) return PrintUsage(context, "list");
  const std::vector<ListedMachine> machines = ListMachines(context);
  if (json.given) {
    PrintJson(context.out, machines);
  } else {
    if (machines.empty()) context.err.Error("no V7 machine found (USB 2010:0115)");
    PrintLines(context.out, machines);
  }
  return kExitOk;
}

}  // namespace v7
