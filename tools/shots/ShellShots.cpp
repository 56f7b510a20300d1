// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellShots.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "SimulatedProgram.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/MessageBoxPrompts.h"
#include "params/ParameterImage.h"

namespace v7::shots {
namespace {

// Time for a window that has just opened or changed to paint.
constexpr int kPaintMs = 50;

// Shows each question in the real message box, pictures it and answers it with Escape (Cancel
// where the question offers it, so the program stays open).
class PicturingPrompts : public MessageBoxPrompts {
 public:
  PicturingPrompts(ShotFolder& folder, QString name) : folder_(folder), name_(std::move(name)) {}

  PromptAnswer Ask(QWidget* owner, const QString& caption, const QString& text,
                   PromptChoices choices, PromptAnswer preset) override {
    QTimer::singleShot(kPaintMs, [this] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      folder_.Save(box->grab().toImage(), name_);
      QTest::keyClick(box, Qt::Key_Escape);
    });
    return MessageBoxPrompts::Ask(owner, caption, text, choices, preset);
  }

 private:
  ShotFolder& folder_;
  QString name_;
};

void SaveNoMachineHint(ShotFolder& folder, Language language) {
  SimulatedProgram program(language, false);
  const QString name = QStringLiteral("hint-%1").arg(LanguageTag(language));
  if (!program.Start()) {
    folder.Save({}, name);
    return;
  }
  QTest::mouseMove(&program.Window(), program.Window().rect().center());
  QTest::qWait(kPaintMs);
  folder.Save(program.Window().grab().toImage(), name);
}

void SaveCloseQuestion(ShotFolder& folder, Language language) {
  PicturingPrompts prompts(folder, QStringLiteral("close-%1").arg(LanguageTag(language)));
  SimulatedProgram program(language, true, &prompts);
  if (!program.Start()) return;
  program.App().Image().dirty = true;
  program.Window().close();
  program.App().Image().dirty = false;
}

}  // namespace

void WriteShellShots(ShotFolder& folder) {
  for (Language language : {Language::Chinese, Language::English}) {
    SaveNoMachineHint(folder, language);
    SaveCloseQuestion(folder, language);
  }
}

}  // namespace v7::shots
