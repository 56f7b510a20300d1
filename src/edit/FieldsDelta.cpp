// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/FieldsDelta.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace v7 {

namespace {

// Equal bytes shorter than this between two differing ones do not split a run: a run costs
// more than a few bytes of its own.
constexpr int kJoinGap = 4;
// Must match the user-byte count in EditableFields.cpp, or the delta would track bytes that
// capture ignores.
constexpr int kAutoSubUserBytes = kAutoSubSensitivity + 1;

// The order of these seven parts defines every row offset. RowOf, PutRow and SpotOfFieldsByte all
// rely on it, so changing it would make stored deltas point at other fields. Byte is const exactly
// when Fields is.
template <typename Fields, typename Byte>
std::array<std::span<Byte>, 7> PartsOf(Fields& fields) {
  const auto bytes = [](auto& member) {
    return std::span<Byte>(reinterpret_cast<Byte*>(&member), sizeof(member));
  };
  return {bytes(fields.dsp),
          bytes(fields.eqArea),
          bytes(fields.musicDynamicsRecord),
          bytes(fields.micDynamicsRecord),
          bytes(fields.musicDynamicsTable),
          bytes(fields.micDynamicsTable),
          bytes(fields.autoSub).first(kAutoSubUserBytes)};
}

// The row as one contiguous copy, so that runs may cross from one part into the next.
std::vector<uint8_t> RowOf(const EditableFields& fields) {
  std::vector<uint8_t> row;
  for (std::span<const uint8_t> part : PartsOf<const EditableFields, const uint8_t>(fields))
    row.insert(row.end(), part.begin(), part.end());
  return row;
}

// Expects a row of the length RowOf gives and copies it back part by part in the same order.
void PutRow(EditableFields& fields, const std::vector<uint8_t>& row) {
  size_t at = 0;
  for (std::span<uint8_t> part : PartsOf<EditableFields, uint8_t>(fields)) {
    std::memcpy(part.data(), row.data() + at, part.size());
    at += part.size();
  }
}

// The member pointer picks the before or the after side. Runs are laid over a fresh row of the
// given fields, so bytes outside every run keep their current values.
void Write(EditableFields& fields, const std::vector<FieldsRun>& runs,
           std::vector<uint8_t> FieldsRun::*side) {
  std::vector<uint8_t> row = RowOf(fields);
  for (const FieldsRun& run : runs)
    std::copy((run.*side).begin(), (run.*side).end(), row.begin() + run.offset);
  PutRow(fields, row);
}

}  // namespace

// The probe is only used for the part sizes. An offset past the last part maps to the last user
// byte of the auto-sub part.
FieldsSpot SpotOfFieldsByte(int rowOffset) {
  EditableFields probe;
  int start = 0;
  int index = 0;
  for (std::span<uint8_t> part : PartsOf<EditableFields, uint8_t>(probe)) {
    const int size = static_cast<int>(part.size());
    if (rowOffset < start + size) return {static_cast<FieldsPart>(index), rowOffset - start};
    start += size;
    ++index;
  }
  return {FieldsPart::kAutoSub, kAutoSubUserBytes - 1};
}

FieldsDelta FieldsDelta::Between(const EditableFields& before, const EditableFields& after) {
  const std::vector<uint8_t> from = RowOf(before);
  const std::vector<uint8_t> to = RowOf(after);
  FieldsDelta delta;
  const int size = static_cast<int>(from.size());
  int at = 0;
  while (at < size) {
    if (from[at] == to[at]) {
      ++at;
      continue;
    }
    // The probe window moves with end, so the run keeps growing while differences stay within the
    // gap. If bytes 10 and 13 differ, the result is one run 10..13 of 4 bytes; if bytes 10 and 15
    // differ, probes 11..14 find nothing and two runs result.
    int end = at + 1;  // one past the run's last differing byte
    for (int probe = end; probe < size && probe < end + kJoinGap; ++probe)
      if (from[probe] != to[probe]) end = probe + 1;
    FieldsRun run;
    run.offset = at;
    run.before.assign(from.begin() + at, from.begin() + end);
    run.after.assign(to.begin() + at, to.begin() + end);
    delta.runs_.push_back(std::move(run));
    at = end;
  }
  return delta;
}

// Both sides are counted, since each run stores the old and the new bytes.
size_t FieldsDelta::Bytes() const {
  size_t bytes = 0;
  for (const FieldsRun& run : runs_) bytes += run.before.size() + run.after.size();
  return bytes;
}

void FieldsDelta::Apply(EditableFields& fields) const {
  Write(fields, runs_, &FieldsRun::after);
}

// Writes the before bytes over the runs, so reverting after Apply restores the bytes the delta
// covers.
void FieldsDelta::Revert(EditableFields& fields) const {
  Write(fields, runs_, &FieldsRun::before);
}

}  // namespace v7
