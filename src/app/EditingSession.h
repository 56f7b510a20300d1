// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

#include "controllers/AbSlots.h"
#include "i18n/Language.h"

namespace v7 {

class Application;
class EditActions;
class EditHistory;
class MainRibbon;
class ReportSink;
class StatusBarPane;

// Undo, redo and A/B comparison in the running program: the history behind the windows' edits,
// the two slots, their actions in the application menu, in an Edit group on both ribbon tabs and
// as shortcuts, and the slot pane of the status bar. The history starts over after every
// synchronisation (a mode load, an opened file, a device arrival all end in one) and when a
// device arrives; undo and redo have the windows show the image again.
class EditingSession : public QObject {
  Q_OBJECT

 public:
  // Ribbon group and element identifiers of the edit commands.
  static constexpr int kFirstControlId = 33001;

  explicit EditingSession(Application& app);
  ~EditingSession() override;

  // Puts the commands on the ribbon, its application menu and its status bar.
  void Attach(MainRibbon& ribbon);
  void ApplyLanguage(Language language);

  // Where the channel panel sends: the link, watched by the history.
  ReportSink& PanelSink() const;
  EditHistory& History() const { return *history_; }
  AbSlots& Slots() const { return *slots_; }
  EditActions& Actions() const { return *actions_; }
  StatusBarPane* SlotPane() const { return slotPane_; }

 private:
  void ShowRestoredImage();
  void SaveSlot(AbSlots::Slot slot);
  void AddRibbonGroup(MainRibbon& ribbon, int tab);

  Application& app_;
  std::unique_ptr<EditHistory> history_;
  std::unique_ptr<AbSlots> slots_;
  std::unique_ptr<EditActions> actions_;
  MainRibbon* ribbon_ = nullptr;
  StatusBarPane* slotPane_ = nullptr;
};

}  // namespace v7
