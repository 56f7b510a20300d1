// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EqTextImport.h"

namespace v7 {

// Only eqArea comes from the parsed text; every other field of wanted is the current one.
EqTextFieldsImport ImportEqText(const EditableFields& current, int page, std::string_view text) {
  EqTextImport import = ImportParametricEqText(current.eqArea, page, text);
  EqTextFieldsImport result{std::move(import.error), current, std::move(import.notes)};
  result.wanted.eqArea = import.wanted;
  return result;
}

}  // namespace v7
