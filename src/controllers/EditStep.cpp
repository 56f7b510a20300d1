// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/EditStep.h"

#include "controllers/EditHistory.h"

namespace v7 {

namespace {

// Every step may merge; whether it does is decided by mergeWith.
constexpr int kEditStepId = 7;

}  // namespace

EditStep::EditStep(EditHistory& history, FieldsDelta delta, std::vector<EditTopic> topics,
                   int gesture, bool done)
    : history_(history),
      delta_(std::move(delta)),
      topics_(std::move(topics)),
      gesture_(gesture),
      skipRedo_(done) {
  lastEdit_.start();
}

void EditStep::undo() {
  EditableFields wanted = history_.Known();
  delta_.Revert(wanted);
  history_.Restore(wanted);
}

void EditStep::redo() {
  if (skipRedo_) {
    skipRedo_ = false;
    return;
  }
  EditableFields wanted = history_.Known();
  delta_.Apply(wanted);
  history_.Restore(wanted);
}

int EditStep::id() const {
  return kEditStepId;
}

// The same topics, and either the same mouse press or soon after this step's last edit. A
// recalled slot or an EQ text never merges: each was one command.
bool EditStep::MayTake(const EditStep& later) const {
  const EditTopic::Kind kind = topics_.front().kind;
  if (later.topics_ != topics_ || kind == EditTopic::Kind::kSlot ||
      kind == EditTopic::Kind::kEqText)
    return false;
  if (gesture_ >= 0 && later.gesture_ == gesture_) return true;
  return lastEdit_.elapsed() < EditHistory::kMergeWindowMs;
}

// The later step has already been done, so the history knows the fields after both: this step
// becomes the difference between its own start and that.
bool EditStep::mergeWith(const QUndoCommand* other) {
  const auto* later = dynamic_cast<const EditStep*>(other);
  if (later == nullptr || !MayTake(*later)) return false;
  EditableFields start = history_.Known();
  later->delta_.Revert(start);
  delta_.Revert(start);
  delta_ = FieldsDelta::Between(start, history_.Known());
  gesture_ = later->gesture_ >= 0 ? later->gesture_ : gesture_;
  lastEdit_.start();
  setObsolete(delta_.Empty());
  return true;
}

}  // namespace v7
