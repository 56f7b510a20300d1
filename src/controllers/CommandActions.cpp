// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/CommandActions.h"

#include <QAction>

#include "controllers/CommandTexts.h"

namespace v7 {

namespace {

namespace Texts = CommandText;
using Command = CommandActions::Command;
using ModeCommand = CommandActions::ModeCommand;

// This holds one command's texts, keys and flags. kDefinitions holds one entry per Command,
// indexed by the enum's value, so reordering Command needs the same reordering here.
struct Definition {
  TextPair built;     // the text the ribbon is built with
  TextPair switched;  // the text a language switch writes
  TextPair tip;
  bool checkable;
  QKeyCombination shortcut;
  QKeyCombination alternate;
  bool statusBar;  // retitled at the idle updates instead of by the language switch
};

// An empty key combination marks a missing shortcut. The constructor skips it, so a command ends
// up with none, one or two key sequences.
constexpr QKeyCombination kNoKey{};

// In the order of Command.
const Definition kDefinitions[CommandActions::kCommandCount] = {
    {Texts::kOpenFile, Texts::kOpenFile, Texts::kOpenFileTip, false, Qt::CTRL | Qt::Key_O, kNoKey,
     false},
    {Texts::kSaveFile, Texts::kSaveFile, Texts::kSaveFileTip, false, Qt::CTRL | Qt::Key_S, kNoKey,
     false},
    {Texts::kExit, Texts::kExit, Texts::kExitTip, false, Qt::CTRL | Qt::Key_Q, kNoKey, false},
    // Alt+A is the About button's key tip; F1 is where users look for it.
    {Texts::kAbout, Texts::kAbout, Texts::kAboutTip, false, Qt::ALT | Qt::Key_A, Qt::Key_F1, false},
    {Texts::kResetMachine, Texts::kResetMachine, Texts::kResetMachineTip, false, kNoKey, kNoKey,
     false},
    {Texts::kRemoteLearning, Texts::kRemoteLearning, Texts::kRemoteLearningTip, false, kNoKey,
     kNoKey, false},
    {Texts::kSwitchLanguage, Texts::kSwitchLanguage, Texts::kSwitchLanguageTip, false, kNoKey,
     kNoKey, false},
    {Texts::kMicSub, Texts::kMicSub, Texts::kMicSubTip, false, kNoKey, kNoKey, false},
    {Texts::kMute, Texts::kMute, Texts::kMicMuteTip, true, kNoKey, kNoKey, false},
    {Texts::kMute, Texts::kMute, Texts::kMusicMuteTip, true, kNoKey, kNoKey, false},
    {Texts::kFbcOnBuilt, Texts::kFbcOnSwitched, Texts::kFbcTip, true, kNoKey, kNoKey, false},
    {Texts::kLoadFile, Texts::kLoadFile, Texts::kOpenFileTip, false, kNoKey, kNoKey, false},
    {Texts::kStoreFile, Texts::kStoreFile, Texts::kSaveFileTip, false, kNoKey, kNoKey, false},
    // The status bar is built with the Chinese texts whatever the language.
    {{Texts::kBypass.zh, Texts::kBypass.zh},
     Texts::kBypass,
     Texts::kBypassTip,
     true,
     kNoKey,
     kNoKey,
     true},
    {{Texts::kResetEq.zh, Texts::kResetEq.zh},
     Texts::kResetEq,
     Texts::kResetEqTip,
     false,
     kNoKey,
     kNoKey,
     true},
    {Texts::kDeviceCurve, Texts::kDeviceCurve, Texts::kDeviceCurveTip, true, kNoKey, kNoKey, true},
};

// In the order of ModeCommand.
constexpr const TextPair* kModeTips[] = {&Texts::kLoadModeTip, &Texts::kSaveModeTip,
                                         &Texts::kFactoryModeTip};
// This gives the two mute actions their own screen-reader names. Both carry the same text, kMute,
// and differ otherwise only by their tips.
struct OwnName {
  Command command;
  const TextPair* name;
};
const OwnName kOwnNames[] = {{Command::MicMute, &Texts::kMicMuteName},
                             {Command::MusicMute, &Texts::kMusicMuteName}};

// These are in the order of ModeCommand, like kModeTips. ApplyModeTexts fills each name and tip
// with the mode's number through arg.
constexpr const TextPair* kModeNames[] = {&Texts::kLoadModeName, &Texts::kSaveModeName,
                                          &Texts::kFactoryModeName};

// The same text serves as both status-bar tip and tooltip.
void SetTip(QAction* action, const QString& tip) {
  action->setStatusTip(tip);
  action->setToolTip(tip);
}

}  // namespace

// Every action starts with its built text, so the status-bar commands begin in Chinese whatever
// the language. Then come the mode actions, then the tips, then the accessible names.
CommandActions::CommandActions(Language language, QObject* parent) : QObject(parent) {
  for (int index = 0; index < kCommandCount; ++index) {
    const Definition& definition = kDefinitions[index];
    auto* action = new QAction(definition.built.In(language), this);
    action->setCheckable(definition.checkable);
    QList<QKeySequence> keys;
    // For About this yields two sequences, Alt+A and F1. Commands with neither key get an empty
    // list, which leaves them without a shortcut.
    for (const QKeyCombination key : {definition.shortcut, definition.alternate}) {
      if (key != kNoKey) keys.append(QKeySequence(key));
    }
    action->setShortcuts(keys);
    // With WindowShortcut the keys work anywhere in the window the action belongs to, not only in
    // the widget that has focus.
    action->setShortcutContext(Qt::WindowShortcut);
    actions_[index] = action;
  }
  // There are three rows (Load, Save, Factory) of four modes each. A button's text comes from
  // kModeButtons by mode number alone, so it is the same in all three rows.
  for (auto& modes : modeActions_) {
    for (int mode = 0; mode < kModeCount; ++mode) {
      modes[mode] = new QAction(Texts::kModeButtons[mode].In(language), this);
    }
  }
  // Tips are set once every action exists; ApplyNames then sets the accessible names of the mute
  // and mode actions.
  for (int index = 0; index < kCommandCount; ++index) {
    SetTip(actions_[index], kDefinitions[index].tip.In(language));
  }
  ApplyNames(language);
}

QAction* CommandActions::Action(Command command) const {
  // The enum's value is the index, which holds only while Command keeps the order of kDefinitions.
  return actions_[static_cast<int>(command)];
}

QAction* CommandActions::ModeAction(ModeCommand command, int mode) const {
  // The caller must keep mode within 0 to kModeCount - 1 and the command within the three rows;
  // the index is used as given.
  return modeActions_[static_cast<int>(command)][mode];
}

// The names go first: the tips that follow tell the elements to show them.
void CommandActions::ApplyLanguage(Language language) {
  ApplyNames(language);
  for (int index = 0; index < kCommandCount; ++index) {
    const Definition& definition = kDefinitions[index];
    // Status-bar actions are skipped here. ApplyStatusBarLanguage retitles them at the idle
    // updates.
    if (!definition.statusBar) actions_[index]->setText(definition.switched.In(language));
    SetTip(actions_[index], definition.tip.In(language));
  }
}

void CommandActions::ApplyStatusBarLanguage(Language language) {
  for (int index = 0; index < kCommandCount; ++index) {
    const Definition& definition = kDefinitions[index];
    // Only the status-bar commands change here. For example, EqBypass goes from its built Chinese
    // text to kBypass in the current language.
    if (definition.statusBar) actions_[index]->setText(definition.switched.In(language));
  }
}

void CommandActions::ApplyNames(Language language) {
  for (const OwnName& own : kOwnNames)
    Action(own.command)->setProperty(kAccessibleNameProperty, own.name->In(language));
  ApplyModeTexts(language);
}

void CommandActions::ApplyModeTexts(Language language) {
  for (int command = 0; command < static_cast<int>(modeActions_.size()); ++command) {
    for (int mode = 0; mode < kModeCount; ++mode) {
      QAction* action = modeActions_[command][mode];
      // mode + 1 turns the zero-based index into the number shown, so mode 0 reads as 1 and mode 3
      // as 4.
      action->setProperty(kAccessibleNameProperty, kModeNames[command]->In(language).arg(mode + 1));
      SetTip(action, kModeTips[command]->In(language).arg(mode + 1));
    }
  }
}

}  // namespace v7
