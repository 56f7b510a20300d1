// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "edit/EditableFields.h"

namespace v7 {

// The editable fields seen as one row of bytes, part after part, so that a change can be kept
// as the few byte runs it touched rather than as two whole copies.
enum class FieldsPart {
  kDsp,
  kEqArea,
  kMusicDynamicsRecord,
  kMicDynamicsRecord,
  kMusicDynamicsTable,
  kMicDynamicsTable,
  kAutoSub,  // the three bytes a user sets; the rest are the machine's and never compared
};

// Where a byte of the row lies: its part and its offset inside that part.
struct FieldsSpot {
  FieldsPart part;
  int offset;
};
FieldsSpot SpotOfFieldsByte(int rowOffset);

// One run of neighbouring bytes that differ: what they were and what they became.
struct FieldsRun {
  int offset = 0;
  std::vector<uint8_t> before;
  std::vector<uint8_t> after;
};

// The difference between two sets of editable fields, small enough to keep hundreds of.
class FieldsDelta {
 public:
  static FieldsDelta Between(const EditableFields& before, const EditableFields& after);

  bool Empty() const { return runs_.empty(); }
  const std::vector<FieldsRun>& Runs() const { return runs_; }
  // The bytes held, before and after together.
  size_t Bytes() const;
  // Turns the delta's "before" into its "after" (Apply) or back (Revert); bytes outside the
  // runs are left as they are.
  void Apply(EditableFields& fields) const;
  void Revert(EditableFields& fields) const;

 private:
  std::vector<FieldsRun> runs_;
};

}  // namespace v7
