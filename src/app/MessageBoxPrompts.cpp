// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MessageBoxPrompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace v7 {

namespace {

// Information, and any value outside the switch, fall through to the information icon.
QMessageBox::Icon BoxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Error:
      return QMessageBox::Critical;
    case PromptIcon::Information:
      break;
  }
  return QMessageBox::Information;
}

// Yes is the fallback, so any preset other than No or Cancel makes Yes the default button.
QMessageBox::StandardButton StandardButtonOf(PromptAnswer answer) {
  switch (answer) {
    case PromptAnswer::No:
      return QMessageBox::No;
    case PromptAnswer::Cancel:
      return QMessageBox::Cancel;
    case PromptAnswer::Yes:
      break;
  }
  return QMessageBox::Yes;
}

// Each ';'-separated pattern is trimmed and added as written, in lower case and in upper case,
// skipping repeats. For example, "*.Txt" gives "*.Txt", "*.txt" and "*.TXT", while "*.V7M" gives
// only "*.V7M" and "*.v7m".
QStringList PatternsInBothCases(const QString& patterns) {
  QStringList out;
  for (const QString& pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    for (const QString& variant : {trimmed, trimmed.toLower(), trimmed.toUpper()})
      if (!out.contains(variant)) out.append(variant);
  }
  return out;
}

QString DefaultSuffix(QString suffix) {
  // QFileDialog takes the suffix without a dot, so a leading "*." or "." is stripped: "*.V7M"
  // becomes "V7M".
  suffix.remove(QRegularExpression(QStringLiteral("^\\*?\\.")));
  return suffix;
}

}  // namespace

QString MessageBoxPrompts::QtFilter(const QString& filter) {
  // The filter alternates description and patterns. Only complete pairs are used, so the empty
  // piece after a trailing '|' is ignored. For example, "All (*.*)|*.*|" gives "All (*.*)".
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    // The description's own trailing pattern list in parentheses is dropped and rebuilt from the
    // pattern field, so both cases appear.
    description.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
    entries.append(
        QStringLiteral("%1 (%2)").arg(description, PatternsInBothCases(parts[i + 1]).join(u' ')));
  }
  return entries.join(QStringLiteral(";;"));
}

void MessageBoxPrompts::Tell(QWidget* owner, const QString& caption, const QString& text,
                             PromptIcon icon) {
  // Modal, with a single OK button; the call returns once the box is dismissed.
  QMessageBox box(BoxIcon(icon), caption, text, QMessageBox::Ok, owner);
  box.exec();
}

PromptAnswer MessageBoxPrompts::Ask(QWidget* owner, const QString& caption, const QString& text,
                                    PromptChoices choices, PromptAnswer preset) {
  const bool withCancel = choices == PromptChoices::YesNoCancel;
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Question, caption, text, buttons, owner);
  // The preset answer becomes the button Enter triggers.
  box.setDefaultButton(StandardButtonOf(preset));
  // Escape answers Cancel when Cancel is offered, otherwise No.
  box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    default:
      break;
  }
  // Any other result, such as a window close, counts as Cancel, or as No when there is no Cancel.
  return withCancel ? PromptAnswer::Cancel : PromptAnswer::No;
}

QString MessageBoxPrompts::AskOpenFileName(QWidget* owner, const QString& filter) {
  QFileDialog dialog(owner, QString(), QString(), QtFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Only an existing file can be chosen. A cancelled dialog, or an empty selection through
  // value(0), gives an empty string.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString MessageBoxPrompts::AskSaveFileName(QWidget* owner, const QString& filter,
                                           const QString& defaultSuffix,
                                           const QString& proposedName) {
  QFileDialog dialog(owner, QString(), QString(), QtFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(DefaultSuffix(defaultSuffix));
  dialog.selectFile(proposedName);
  // AnyFile allows a new name. The default suffix is added when the typed name has none, and
  // proposedName is filled in as the starting name.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace v7
