// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "i18n/Language.h"

class QAction;
class QWidget;

namespace v7 {

class EditHistory;
class ParameterImage;
class Prompts;

// The shown page's equaliser as a filter-list text: imported from a file or pasted from the
// clipboard (one undoable step that sends only the bands that change), exported to a file or
// copied to the clipboard. A refused text is shown with its line and changes nothing; what an
// accepted text had limited or ignored is handed on as one report for the user to read.
class EqExchange : public QObject {
  Q_OBJECT

 public:
  enum class Command { Import, Export, Copy, Paste };
  static constexpr int kCommandCount = static_cast<int>(Command::Paste) + 1;
  // Far more than any filter list; a larger file is not one.
  static constexpr qint64 kMaxTextBytes = 1 << 20;
  // The page shown, or -1 while there is none (the commands then do nothing).
  using PageSource = std::function<int()>;

  EqExchange(ParameterImage& image, EditHistory& history, Prompts& prompts, PageSource shownPage,
             Language language, QObject* parent = nullptr);
  ~EqExchange() override;

  QAction* Action(Command command) const;
  QList<QAction*> Actions() const;
  void ApplyLanguage(Language language);
  // The window the file dialogs and boxes belong to.
  void SetPromptOwner(QWidget* owner) { owner_ = owner; }

  void ImportFile();
  void ExportFile();
  void CopyToClipboard();
  void PasteFromClipboard();

  // The page's bands as a filter list.
  QString ExportText(int page) const;
  // Sets the page's bands from a filter list as one step named for `command` (Import or
  // Paste); false when the text was refused and the user told why.
  bool ApplyText(int page, const std::string& text, Command command);

 signals:
  // An accepted text had notes: a heading and one line per note.
  void ReportReady(const QString& caption, const QString& heading, const QString& notes);

 private:
  void Refuse(const QString& text);
  std::optional<std::string> ReadTextFile(const QString& path);

  ParameterImage& image_;
  EditHistory& history_;
  Prompts& prompts_;
  PageSource shownPage_;
  Language language_;
  QPointer<QWidget> owner_;
  std::array<QAction*, kCommandCount> actions_{};
};

}  // namespace v7
