// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/EqExchange.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <QWidget>

#include "controllers/EditHistory.h"
#include "controllers/EditText.h"
#include "controllers/EqExchangeTexts.h"
#include "controllers/Prompts.h"
#include "edit/EditableFields.h"
#include "edit/EqTextImport.h"
#include "files/ParametricEqTextEnglish.h"
#include "i18n/EqTextChinese.h"
#include "params/ParameterImage.h"

namespace v7 {

namespace {

namespace Texts = EqExchangeText;
using Command = EqExchange::Command;

// English texts come as std::string and are converted here; the Chinese ones are already QString.
QString NoteText(const EqTextNote& note, Language language) {
  return language == Language::English ? QString::fromStdString(EnglishEqTextNote(note))
                                       : ChineseEqTextNote(note);
}

QString ErrorText(const EqTextError& error, Language language) {
  return language == Language::English ? QString::fromStdString(EnglishEqTextError(error))
                                       : ChineseEqTextError(error);
}

// How the step that sets the page is named: imported or pasted.
int StepKind(Command command) {
  // This becomes EditTopic::second, which StepName reads as 0 imported and 1 pasted. Any command
  // other than Paste counts as imported.
  return command == Command::Paste ? 1 : 0;
}

}  // namespace

EqExchange::EqExchange(ParameterImage& image, EditHistory& history, Prompts& prompts,
                       PageSource shownPage, Language language, QObject* parent)
    : QObject(parent),
      image_(image),
      history_(history),
      prompts_(prompts),
      shownPage_(std::move(shownPage)),
      language_(language) {
  // There is one action per Command, parented to this object and indexed by the enum's value.
  // ApplyLanguage then labels them from kCommands and kTips, which must keep the same order.
  for (auto& action : actions_) action = new QAction(this);
  connect(Action(Command::Import), &QAction::triggered, this, &EqExchange::ImportFile);
  connect(Action(Command::Export), &QAction::triggered, this, &EqExchange::ExportFile);
  connect(Action(Command::Copy), &QAction::triggered, this, &EqExchange::CopyToClipboard);
  connect(Action(Command::Paste), &QAction::triggered, this, &EqExchange::PasteFromClipboard);
  ApplyLanguage(language);
}

EqExchange::~EqExchange() = default;

QAction* EqExchange::Action(Command command) const {
  return actions_[static_cast<size_t>(command)];
}

QList<QAction*> EqExchange::Actions() const {
  return QList<QAction*>(actions_.begin(), actions_.end());
}

// This also stores the language, so later prompts, reports and step texts use it.
void EqExchange::ApplyLanguage(Language language) {
  language_ = language;
  for (size_t index = 0; index < actions_.size(); ++index) {
    actions_[index]->setText(Texts::kCommands[index].In(language));
    actions_[index]->setToolTip(Texts::kTips[index].In(language));
    actions_[index]->setStatusTip(Texts::kTips[index].In(language));
  }
}

// --- the four commands ---

void EqExchange::ImportFile() {
  // The page is read when the command runs; -1 means no page, and nothing happens.
  const int page = shownPage_();
  if (page < 0) return;
  const QString path = prompts_.AskOpenFileName(owner_, Texts::kTextFileFilter.In(language_));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  // When ReadTextFile returns nothing, it has already told the user why.
  if (const std::optional<std::string> text = ReadTextFile(path))
    ApplyText(page, *text, Command::Import);
}

void EqExchange::ExportFile() {
  const int page = shownPage_();
  if (page < 0) return;
  const QString path = prompts_.AskSaveFileName(
      owner_, Texts::kTextFileFilter.In(language_), QString::fromLatin1(Texts::kTextFileSuffix),
      QString::fromLatin1(Texts::kProposedNames[static_cast<size_t>(page)]));
  if (path.isEmpty()) return;
  // Written beside and renamed over the target: an existing file is never left half written.
  QSaveFile file(path);
  // Short-circuiting means the file is committed only after open and write both succeed. Without a
  // commit, QSaveFile discards its temporary, and errorString describes whichever step failed.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(ExportText(page).toUtf8()) >= 0 && file.commit();
  if (!written)
    prompts_.Tell(owner_, Texts::kCaption.In(language_),
                  Texts::kWriteFailed.In(language_).arg(path, file.errorString()),
                  PromptIcon::Error);
}

void EqExchange::CopyToClipboard() {
  const int page = shownPage_();
  // Copy reports nothing: with no page, or an empty EQ text, it simply does nothing or copies what
  // it got.
  if (page >= 0) QGuiApplication::clipboard()->setText(ExportText(page));
}

void EqExchange::PasteFromClipboard() {
  const int page = shownPage_();
  if (page < 0) return;
  const QString text = QGuiApplication::clipboard()->text();
  // Whitespace-only clipboard text is turned away here with an information box, before the parser
  // could refuse it with a warning.
  if (text.trimmed().isEmpty()) {
    prompts_.Tell(owner_, Texts::kCaption.In(language_), Texts::kNoClipboardText.In(language_),
                  PromptIcon::Information);
    return;
  }
  ApplyText(page, text.toStdString(), Command::Paste);
}

// --- texts ---

QString EqExchange::ExportText(int page) const {
  return QString::fromStdString(ExportParametricEqText(image_.eqArea, page));
}

bool EqExchange::ApplyText(int page, const std::string& text, Command command) {
  // The import starts from a capture of all current editable fields, so wanted differs from them
  // only in this page's bands. On error, nothing is applied.
  const EqTextFieldsImport import = ImportEqText(CaptureEditable(image_), page, text);
  if (import.error) {
    Refuse(ErrorText(*import.error, language_));
    return false;
  }
  // A kEqText topic never merges with a neighbouring step, so every import or paste stays its own
  // undo step, even when repeated quickly.
  history_.ApplyAsStep(import.wanted, {EditTopic::Kind::kEqText, page, StepKind(command)});
  // Notes are reported only after the fields were applied, and an import without notes shows no
  // report.
  if (!import.notes.empty()) {
    QStringList lines;
    for (const EqTextNote& note : import.notes) lines << NoteText(note, language_);
    emit ReportReady(Texts::kReportCaption.In(language_),
                     Texts::kReportHeading.In(language_).arg(
                         EditText::kPages[static_cast<size_t>(page)].In(language_)),
                     lines.join(QLatin1Char('\n')));
  }
  return true;
}

void EqExchange::Refuse(const QString& text) {
  prompts_.Tell(owner_, Texts::kCaption.In(language_), Texts::kRefused.In(language_).arg(text),
                PromptIcon::Warning);
}

// A FIFO or a device would block the reader; a file larger than any filter list is not one.
std::optional<std::string> EqExchange::ReadTextFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // A path that is not a regular file is refused before opening, since opening a FIFO or device
  // could block. A missing path passes this check and fails at open, with the system's reason.
  if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
    Refuse(Texts::kNotAFile.In(language_).arg(name));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Refuse(Texts::kReadFailed.In(language_).arg(name, file.errorString()));
    return std::nullopt;
  }
  // Reading at most one byte past the limit (1,048,576 + 1) proves the file too large without
  // reading all of it. A file of exactly 1,048,576 bytes is accepted.
  const QByteArray bytes = file.read(kMaxTextBytes + 1);
  if (bytes.size() > kMaxTextBytes) {
    Refuse(Texts::kTooLarge.In(language_).arg(name));
    return std::nullopt;
  }
  return bytes.toStdString();
}

}  // namespace v7
