// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "edit/EditableFields.h"
#include "files/ParametricEqText.h"

namespace v7 {

// An equaliser text imported into a page: the fields to write (the current ones with the
// page's bands replaced) for WriteImageDifferences, which sends SetEqBand for the bands whose
// records change and nothing else, or the error that refused the text (nothing changes then).
// The notes are the report, worded by ParametricEqTextEnglish.h or the program's own texts.
struct EqTextFieldsImport {
  std::optional<EqTextError> error;
  EditableFields wanted;
  std::vector<EqTextNote> notes;
};

EqTextFieldsImport ImportEqText(const EditableFields& current, int page, std::string_view text);

}  // namespace v7
