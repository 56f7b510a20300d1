// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/ParameterImage.h"

namespace v7 {

// The part of the parameter image a user can change: what undo, A/B and imports compare and
// restore. Plain and copyable, unlike the image (about 760 bytes).
struct EditableFields {
  DspParams dsp;
  EqArea eqArea{};
  DynamicsRecord musicDynamicsRecord{};
  DynamicsRecord micDynamicsRecord{};
  DynamicsTable musicDynamicsTable{};
  DynamicsTable micDynamicsTable{};
  AutoSubParams autoSub{};  // bytes restore time, ratio and sensitivity; the rest are ignored

  bool operator==(const EditableFields&) const = default;
};

EditableFields CaptureEditable(const ParameterImage& image);
// Puts the fields into the image as they are; nothing is sent and nothing is limited.
void StoreEditable(ParameterImage& image, const EditableFields& fields);

}  // namespace v7
