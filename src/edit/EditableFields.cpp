// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EditableFields.h"

#include <algorithm>

namespace v7 {

namespace {

// Only the bytes a user sets; the others are the machine's own.
constexpr int kEditableAutoSubBytes = kAutoSubSensitivity + 1;

// Copies bytes 0..kAutoSubSensitivity and leaves the rest zero. Fields captured from images that
// differ only in the machine's own auto-sub bytes therefore compare equal.
AutoSubParams EditablePartOf(const AutoSubParams& autoSub) {
  AutoSubParams out{};
  std::copy_n(autoSub.begin(), kEditableAutoSubBytes, out.begin());
  return out;
}

}  // namespace

// Every block is copied whole except the auto-sub one, which is masked to its user bytes.
EditableFields CaptureEditable(const ParameterImage& image) {
  EditableFields fields;
  fields.dsp = image.dsp;
  fields.eqArea = image.eqArea;
  fields.musicDynamicsRecord = image.musicDynamicsRecord;
  fields.micDynamicsRecord = image.micDynamicsRecord;
  fields.musicDynamicsTable = image.musicDynamicsTable;
  fields.micDynamicsTable = image.micDynamicsTable;
  fields.autoSub = EditablePartOf(image.autoSub);
  return fields;
}

void StoreEditable(ParameterImage& image, const EditableFields& fields) {
  image.dsp = fields.dsp;
  image.eqArea = fields.eqArea;
  image.musicDynamicsRecord = fields.musicDynamicsRecord;
  image.micDynamicsRecord = fields.micDynamicsRecord;
  image.musicDynamicsTable = fields.musicDynamicsTable;
  image.micDynamicsTable = fields.micDynamicsTable;
  // Only the user bytes are written back. The image's remaining auto-sub bytes keep their values,
  // so the zeroes that EditablePartOf leaves never reach the image.
  std::copy_n(fields.autoSub.begin(), kEditableAutoSubBytes, image.autoSub.begin());
}

}  // namespace v7
