// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>

#include "FuzzCheck.h"
#include "Harnesses.h"
#include "i18n/LanguageTable.h"

namespace v7::fuzz {
namespace {

// These dialog ids are probed on each input, including 0 and -1.
constexpr int kDialogIds[] = {0, 1, 130, 313, 410, -1};

}  // namespace

void FuzzLanguageTable(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  LanguageTable table;
  const bool parsed = table.Parse(bytes);
  // A failed parse must leave the table empty, not partly filled.
  Require(parsed || table.IsEmpty(), "a table that does not parse is empty");
  LanguageTable again;
  // A second table parses the same bytes on its own. Comparing the two shows that the result
  // depends only on the bytes.
  again.Parse(bytes);
  for (int id : kDialogIds) {
    Require(table.Title(id).size() <= LanguageTable::kMaxValueLength, "values are cut to 999");
    Require(table.Title(id) == again.Title(id), "parsing is repeatable");
    Require(table.ControlText(id, 1000) == again.ControlText(id, 1000), "parsing is repeatable");
  }
}

}  // namespace v7::fuzz
