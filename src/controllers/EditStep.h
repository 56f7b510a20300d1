// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QUndoCommand>
#include <vector>

#include "controllers/EditTopic.h"
#include "edit/FieldsDelta.h"

namespace v7 {

class EditHistory;

// One step of the edit history: the bytes it changed, before and after, and what it is called.
// A step of a continuous gesture takes the next one of the same topics into itself.
class EditStep : public QUndoCommand {
 public:
  // A recorded edit has already happened: the first redo does nothing. A step that is not yet
  // done (a recalled slot) is done by its first redo.
  EditStep(EditHistory& history, FieldsDelta delta, std::vector<EditTopic> topics, int gesture,
           bool done);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

  const std::vector<EditTopic>& Topics() const { return topics_; }
  const FieldsDelta& Delta() const { return delta_; }

 private:
  bool MayTake(const EditStep& later) const;

  EditHistory& history_;
  FieldsDelta delta_;
  std::vector<EditTopic> topics_;
  int gesture_;  // the mouse press the step was made under, or -1
  bool skipRedo_;
  QElapsedTimer lastEdit_;
};

}  // namespace v7
