// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OfflineCommands.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "cli/BandArgs.h"
#include "cli/CliText.h"
#include "cli/ModeFileJson.h"
#include "dsp/GateCurve.h"
#include "dsp/ResponseMath.h"
#include "files/AtomicFile.h"
#include "files/FileNames.h"
#include "files/ModeFile.h"
#include "params/DspCoefficients.h"
#include "params/ParameterCatalogue.h"

namespace v7 {
namespace {

// The arguments are in the order TYPE FREQ GAIN Q.
constexpr size_t kBandArgCount = 4;  // TYPE FREQ GAIN Q

// Runs `work` on the band the arguments give, or refuses them: the usage line for a wrong
// count, else the message naming the value and its range.
int WithBand(CliContext& context, CommandArgs args, std::string_view command, NumberForm frequency,
             const std::function<int(const BandValues&)>& work) {
  // The count is checked first, so CheckBand always receives exactly four arguments.
  if (args.size() != kBandArgCount) return PrintUsage(context, command);
  const Checked<BandValues> band = CheckBand(args, frequency);
  // The value returned by work becomes the command's exit code.
  return band.value ? work(*band.value) : Refuse(context, band.refusal);
}

// Output is uppercase hex pairs separated by spaces, so {0x0A, 0xFF} gives "0A FF". The buffer
// holds two digits plus the terminator.
std::string HexBytes(std::span<const uint8_t> bytes) {
  std::string out;
  char pair[4];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
    if (i > 0) out += ' ';
    out += pair;
  }
  return out;
}

}  // namespace

int RunNew(CliContext& context, CommandArgs args) {
  if (args.size() != 1) return PrintUsage(context, "new");
  ParameterImage image;
  // The start-up bands are filled before encoding, so a new file holds those bands rather than
  // empty ones.
  image.FillStartupBands();
  const FileResult written = WriteFileAtomically(args[0], EncodeModeFile(image));
  return written.ok ? kExitOk : PrintFileError(context, "write", args[0], written.errorCode);
}

int RunDump(CliContext& context, CommandArgs args) {
  if (args.size() != 1) return PrintUsage(context, "dump");
  std::vector<uint8_t> bytes;
  const FileResult read = ReadFileBytes(args[0], kModeFileCheckBytes, bytes);
  if (!read.ok) return PrintFileError(context, "read", args[0], read.errorCode);
  // ModeFileToJson copes with short or doubtful files, so the dump is printed even when they fail
  // its validity check.
  context.out << ModeFileToJson(bytes);
  return kExitOk;
}

int RunCoeffs(CliContext& context, CommandArgs args) {
  // The frequency is read as a whole number because it is passed on as an int. The curve command
  // takes decimals.
  return WithBand(context, args, "coeffs", NumberForm::kWhole, [&](const BandValues& band) {
    const DspCoefficients c =
        ComputeDspCoefficients(band.type, static_cast<int>(band.freqHz), band.gainDb, band.q, 0.0);
    // The coefficients are printed in the order a1 a2 b0 b1 b2 on one line.
    context.out << c.a1 << ' ' << c.a2 << ' ' << c.b0 << ' ' << c.b1 << ' ' << c.b2 << '\n';
    return kExitOk;
  });
}

int RunModeOf(CliContext& context, CommandArgs args) {
  if (args.size() != 1) return PrintUsage(context, "mode-of");
  // The mode comes from the file name alone; the file is never opened.
  context.out << DesignatedModeOfFileName(args[0]) << '\n';
  return kExitOk;
}

int RunCurve(CliContext& context, CommandArgs args) {
  return WithBand(context, args, "curve", NumberForm::kDecimal, [&](const BandValues& band) {
    const DisplayResponse response =
        BandDisplayResponse(FilterTypeFromCode(band.type), band.freqHz, band.gainDb, band.q);
    char line[80];
    // Each response point prints one line: its index, the frequency and the gain, each with up to
    // nine significant digits.
    for (int i = 0; i < kResponsePoints; ++i) {
      std::snprintf(line, sizeof line, "%d %.9g %.9g\n", i,
                    static_cast<double>(response.frequencyHz[i]),
                    static_cast<double>(response.gainDb[i]));
      context.out << line;
    }
    return kExitOk;
  });
}

int RunGateData(CliContext& context, CommandArgs args) {
  if (args.size() != 1) return PrintUsage(context, "gate-data");
  // Both gates take the same thresholds.
  const ParameterRange range = ParameterOf(ParameterId::kMicGateThreshold).range;
  const Checked<float> threshold = CheckDecimal("threshold", args[0], static_cast<float>(range.min),
                                                static_cast<float>(range.max), "dB");
  if (!threshold.value) return Refuse(context, threshold.refusal);
  const GateData data = BuildGateData(*threshold.value);
  // The gate's record and table are printed as two hex lines for the one threshold given.
  context.out << "record: " << HexBytes(data.record) << '\n'
              << "table: " << HexBytes(data.table) << '\n';
  return kExitOk;
}

}  // namespace v7
