// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/EditActions.h"

#include <QAction>

#include "controllers/CommandActions.h"
#include "controllers/EditHistory.h"
#include "controllers/EditText.h"

namespace v7 {

namespace {

namespace Texts = EditText;
using Command = EditActions::Command;
using Slot = AbSlots::Slot;

// One command's texts and keys; kNoKey in either key field means there is no such key.
struct Definition {
  TextPair text;
  TextPair tip;
  QKeyCombination shortcut;
  QKeyCombination alternate;
};

// A default-constructed combination: keys equal to it are left out of an action's shortcut list.
constexpr QKeyCombination kNoKey{};

// In the order of Command. A slot's letter with Ctrl+Alt keeps, with Ctrl+Shift recalls and
// with all three saves.
const Definition kDefinitions[EditActions::kCommandCount] = {
    {Texts::kUndo, Texts::kUndoTip, Qt::CTRL | Qt::Key_Z, kNoKey},
    {Texts::kRedo, Texts::kRedoTip, Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
     EditActions::kRedoAlternateKey},
    {Texts::kKeepA, Texts::kKeepATip, Qt::CTRL | Qt::ALT | Qt::Key_A, kNoKey},
    {Texts::kKeepB, Texts::kKeepBTip, Qt::CTRL | Qt::ALT | Qt::Key_B, kNoKey},
    {Texts::kRecallA, Texts::kRecallATip, Qt::CTRL | Qt::SHIFT | Qt::Key_A, kNoKey},
    {Texts::kRecallB, Texts::kRecallBTip, Qt::CTRL | Qt::SHIFT | Qt::Key_B, kNoKey},
    {Texts::kToggle, Texts::kToggleTip, Qt::CTRL | Qt::Key_B, kNoKey},
    {Texts::kSaveA, Texts::kSaveATip, Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_A, kNoKey},
    {Texts::kSaveB, Texts::kSaveBTip, Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_B, kNoKey},
};

// Removes the first "(&X)" group as four characters, then any remaining '&', then trims. For
// example, "打开(&O)..." becomes "打开..." and "E&xit" becomes "Exit".
QString WithoutMnemonic(QString text) {
  const qsizetype open = text.indexOf(QStringLiteral("(&"));
  if (open >= 0) text.remove(open, 4);  // "(&U)"
  return text.remove(u'&').trimmed();
}

// The name first: whoever hears of the text's change reads both.
void SetText(QAction* action, const QString& text) {
  action->setProperty(CommandActions::kAccessibleNameProperty, WithoutMnemonic(text));
  action->setText(text);
}

}  // namespace

// Creates one action per Command, stored at the enum's index in kDefinitions order. Undo gets only
// Ctrl+Z, while Redo gets Ctrl+Shift+Z and Ctrl+Y.
EditActions::EditActions(EditHistory& history, AbSlots& abSlots, Language language,
                         SlotSaver saveSlot, QObject* parent)
    : QObject(parent), history_(history), slots_(abSlots), language_(language) {
  for (int index = 0; index < kCommandCount; ++index) {
    const Definition& definition = kDefinitions[index];
    auto* action = new QAction(this);
    QList<QKeySequence> keys;
    for (const QKeyCombination key : {definition.shortcut, definition.alternate}) {
      if (key != kNoKey) keys.append(QKeySequence(key));
    }
    action->setShortcuts(keys);
    // The shortcut fires only while the window of a widget holding the action is active.
    action->setShortcutContext(Qt::WindowShortcut);
    actions_[static_cast<size_t>(index)] = action;
  }
  Connect(Command::Undo, [this] { history_.Undo(); });
  Connect(Command::Redo, [this] { history_.Redo(); });
  Connect(Command::KeepA, [this] { slots_.Keep(Slot::A); });
  Connect(Command::KeepB, [this] { slots_.Keep(Slot::B); });
  Connect(Command::RecallA, [this] { slots_.Recall(Slot::A); });
  Connect(Command::RecallB, [this] { slots_.Recall(Slot::B); });
  Connect(Command::Toggle, [this] { slots_.Toggle(); });
  // The save commands capture the saver by value; the others work through the history and slots
  // members.
  Connect(Command::SaveA, [saveSlot] { saveSlot(Slot::A); });
  Connect(Command::SaveB, [saveSlot] { saveSlot(Slot::B); });
  connect(&slots_, &AbSlots::Changed, this, &EditActions::UpdateStates);
  // Texts have not been set yet: ApplyLanguage writes the tips, and through UpdateStates the texts
  // and enabled states.
  ApplyLanguage(language);
}

void EditActions::Connect(Command command, const std::function<void()>& run) {
  // Uses this object as the connection's context, so the connection ends when this object is
  // destroyed.
  connect(Action(command), &QAction::triggered, this, run);
}

QAction* EditActions::Action(Command command) const {
  return actions_[static_cast<size_t>(command)];
}

QList<QAction*> EditActions::Actions() const {
  return QList<QAction*>(actions_.begin(), actions_.end());
}

void EditActions::ApplyLanguage(Language language) {
  language_ = language;
  for (int index = 0; index < kCommandCount; ++index) {
    const QString tip = kDefinitions[index].tip.In(language);
    // Tips depend only on the language; texts are left to UpdateStates because Undo's and Redo's
    // texts change with the history.
    actions_[static_cast<size_t>(index)]->setStatusTip(tip);
    actions_[static_cast<size_t>(index)]->setToolTip(tip);
  }
  UpdateStates();
}

// Undo and Redo carry the step's name; a slot's commands wait until it holds a setup.
void EditActions::UpdateStates() {
  // Each name is empty when there is no step in that direction or the step is not an EditStep; the
  // plain Undo or Redo text is then used.
  const QString undoName = history_.UndoName(language_);
  const QString redoName = history_.RedoName(language_);
  SetText(Action(Command::Undo), undoName.isEmpty() ? Texts::kUndo.In(language_)
                                                    : Texts::kUndoStep.In(language_).arg(undoName));
  SetText(Action(Command::Redo), redoName.isEmpty() ? Texts::kRedo.In(language_)
                                                    : Texts::kRedoStep.In(language_).arg(redoName));
  // Starts at KeepA and relies on the enum's order: every command after Redo has a fixed text.
  for (int index = static_cast<int>(Command::KeepA); index < kCommandCount; ++index)
    SetText(actions_[static_cast<size_t>(index)], kDefinitions[index].text.In(language_));
  Action(Command::Undo)->setEnabled(history_.CanUndo());
  Action(Command::Redo)->setEnabled(history_.CanRedo());
  // Recall and save need their slot to hold a setup, and Toggle needs both. For example, with only
  // A held, RecallA and SaveA are enabled while RecallB, SaveB and Toggle are disabled. The Keep
  // commands are not touched here.
  const bool a = slots_.Holds(Slot::A);
  const bool b = slots_.Holds(Slot::B);
  for (const auto& [command, held] : {std::pair{Command::RecallA, a},
                                      {Command::SaveA, a},
                                      {Command::RecallB, b},
                                      {Command::SaveB, b},
                                      {Command::Toggle, a && b}})
    Action(command)->setEnabled(held);
  // Emitted on every update, even when the text has not changed.
  emit SlotTextChanged(SlotText());
}

QString EditActions::SlotText() const {
  const std::optional<Slot> inUse = slots_.InUse();
  // When no slot is in use, the status bar shows kSlotNone; otherwise the slot's letter goes into
  // the changed or the in-use text.
  if (!inUse) return Texts::kSlotNone.In(language_);
  const QString name = *inUse == Slot::A ? QStringLiteral("A") : QStringLiteral("B");
  return (slots_.InUseChanged() ? Texts::kSlotChanged : Texts::kSlotInUse).In(language_).arg(name);
}

}  // namespace v7
