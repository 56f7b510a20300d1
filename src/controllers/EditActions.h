// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <array>
#include <functional>

#include "controllers/AbSlots.h"
#include "i18n/Language.h"

class QAction;

namespace v7 {

class EditHistory;

// Undo, redo and the A/B commands as actions: texts and tips in the interface language, names
// for screen readers, shortcuts, and enabled states that follow the history and the slots.
// Undo and Redo name the step they act on ("Undo Mic EQ band 3").
class EditActions : public QObject {
  Q_OBJECT

 public:
  enum class Command { Undo, Redo, KeepA, KeepB, RecallA, RecallB, Toggle, SaveA, SaveB };
  static constexpr int kCommandCount = static_cast<int>(Command::SaveB) + 1;
  // Redo's second key, beside the desktop's own.
  static constexpr QKeyCombination kRedoAlternateKey = Qt::CTRL | Qt::Key_Y;
  // Saves the setup a slot holds as a mode file.
  using SlotSaver = std::function<void(AbSlots::Slot)>;

  EditActions(EditHistory& history, AbSlots& abSlots, Language language, SlotSaver saveSlot,
              QObject* parent = nullptr);

  QAction* Action(Command command) const;
  QList<QAction*> Actions() const;
  void ApplyLanguage(Language language);
  // What the status bar shows of the slot in use.
  QString SlotText() const;

 signals:
  void SlotTextChanged(const QString& text);

 private:
  void Connect(Command command, const std::function<void()>& run);
  void UpdateStates();

  EditHistory& history_;
  AbSlots& slots_;
  Language language_;
  std::array<QAction*, kCommandCount> actions_{};
};

}  // namespace v7
