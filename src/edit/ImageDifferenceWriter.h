// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "edit/EditableFields.h"
#include "edit/ParameterAccessors.h"
#include "params/ParameterImage.h"

namespace v7 {

// Makes the accessors' image equal to `wanted` in every field a user can edit, sending only
// the writes the accessors would send for the fields that differ, in a fixed order (documented
// in the implementation). Fields a user cannot edit (device memory beyond the EQ area and the
// dynamics records, identity, machine settings, remote keys, current mode) are neither copied
// nor sent. True when every report went out (also when nothing differed).
bool WriteImageDifferences(ParameterAccessors& accessors, const EditableFields& wanted);
bool WriteImageDifferences(ParameterAccessors& accessors, const ParameterImage& wanted);

// The settings that make SetEqBand store this 7-byte band record exactly, with the gain limited
// to +-15 dB as SetEqBand limits it (a gain code above 300 cannot be stored by the accessors).
EqBandSettings SettingsForBandRecord(const uint8_t* record);

}  // namespace v7
