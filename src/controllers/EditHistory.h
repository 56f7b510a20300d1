// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QUndoStack>

#include "controllers/EditTopic.h"
#include "controllers/EditWatchingSink.h"
#include "edit/EditableFields.h"
#include "i18n/Language.h"

namespace v7 {

class ParameterImage;

// Undo and redo of every change a user makes to the editable fields. The windows send through
// WatchingSink() (or call NoteEdit() after a command), and every key, wheel or button release
// counts as a possible edit too; once the event is handled the history compares the image with
// the fields it last knew and keeps the difference as a step. Undo and
// redo send only the fields that differ, then ask the windows to show the image again. The
// history starts over whenever the image is replaced from the machine or from a file.
class EditHistory : public QObject {
  Q_OBJECT

 public:
  static constexpr int kStepLimit = 500;
  // Edits of the same thing closer together than this are one step (wheel notches, arrow keys).
  static constexpr int kMergeWindowMs = 800;

  EditHistory(ParameterImage& image, ReportSink& link, QObject* parent = nullptr);
  ~EditHistory() override;

  ReportSink& WatchingSink() { return watchingSink_; }
  // Something may have been edited: looked at once the current event is handled.
  void NoteEdit();
  // Keeps what has been edited and not yet looked at as a step now.
  void RecordPendingEdit();
  // The image was replaced: no steps, and the image as it is now is the starting point.
  void Clear();
  // Makes the editable fields `wanted`, sending what differs, as one undoable step.
  void ApplyAsStep(const EditableFields& wanted, const EditTopic& topic);
  void Undo();
  void Redo();

  bool CanUndo() const { return stack_.canUndo(); }
  bool CanRedo() const { return stack_.canRedo(); }
  int StepCount() const { return stack_.count(); }
  // The name of the step Undo or Redo would take back or do again, empty when none.
  QString UndoName(Language language) const;
  QString RedoName(Language language) const;
  // The editable fields as the history last saw them in the image.
  const EditableFields& Known() const { return known_; }
  // The mouse press under way, or -1 while no button is held.
  int HeldGesture() const { return buttonHeld_ ? gesture_ : -1; }
  // What the steps hold, in bytes.
  size_t HeldBytes() const;

  // For the steps: sends what differs from `wanted` and has the windows show the image.
  void Restore(const EditableFields& wanted);

 signals:
  // Undo, redo or a recalled slot changed the image: the windows show it again.
  void Restored();
  // The steps or the known fields changed (for the actions and the A/B pane).
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeOverRepairs(const EditableFields& now);
  QString NameAt(int index, Language language) const;

  ParameterImage& image_;
  ReportSink& link_;
  EditWatchingSink watchingSink_;
  QUndoStack stack_;
  EditableFields known_;
  bool pending_ = false;
  bool restoring_ = false;
  int gesture_ = 0;
  bool buttonHeld_ = false;
};

}  // namespace v7
