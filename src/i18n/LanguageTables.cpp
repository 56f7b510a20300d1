// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/LanguageTables.h"

#include <QFile>
#include <QVariant>
#include <QWidget>

#include "i18n/LanguageTable.h"

namespace v7 {

namespace {

constexpr char kControlIdProperty[] = "controlId";
constexpr char kDialogIdProperty[] = "dialogId";

QString TablePath(Language language) {
  // Any language other than English uses the Chinese table.
  const int id = language == Language::English ? LanguageTable::kEnglishTableId
                                               : LanguageTable::kChineseTableId;
  // The tables are read from Qt resources, for example ":/lang/332.ini" for English.
  return QStringLiteral(":/lang/%1.ini").arg(id);
}

// Controls show their text through "text" (labels, buttons) or "title" (group boxes).
void SetControlText(QWidget* control, const QString& text) {
  // A widget with a "text" property gets the text there even if it also has "title". Widgets with
  // neither are left alone.
  if (control->metaObject()->indexOfProperty("text") >= 0) {
    control->setProperty("text", text);
  } else if (control->metaObject()->indexOfProperty("title") >= 0) {
    control->setProperty("title", text);
  }
}

void ApplyToChildren(const LanguageTable& table, QWidget* parent, int dialogId) {
  for (QObject* object : parent->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    // Non-widgets, separate windows and nested table dialogs are skipped together with their whole
    // subtrees, because the recursion below is never reached for them.
    if (!child || child->isWindow() || child->property(kDialogIdProperty).isValid()) continue;
    bool hasId = false;
    // A missing property gives an invalid QVariant, so hasId stays false.
    const int controlId = child->property(kControlIdProperty).toInt(&hasId);
    if (hasId) {
      const QString text = table.ControlText(dialogId, controlId);
      if (!text.isEmpty()) SetControlText(child, text);
    }
    // Recurses even into children without an id, so controls inside containers are found.
    ApplyToChildren(table, child, dialogId);
  }
}

}  // namespace

bool LoadLanguageTable(Language language, LanguageTable* table) {
  // Cleared first, so every false return leaves the table empty.
  table->Clear();
  QFile file(TablePath(language));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  // A short read counts as failure rather than parsing part of a table.
  if (bytes.size() != file.size()) return false;
  return table->Parse(bytes);
}

void ApplyDialogTexts(const LanguageTable& table, QWidget* window, int dialogId) {
  if (!window) return;
  const QString title = table.Title(dialogId);
  if (!title.isEmpty()) window->setWindowTitle(title);
  // Children are done even when the title is missing.
  ApplyToChildren(table, window, dialogId);
}

}  // namespace v7
