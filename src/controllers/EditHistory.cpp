// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/EditHistory.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include "controllers/EditStep.h"
#include "edit/ParameterAccessors.h"
#include "params/ParameterImage.h"
#include "sync/SetupWriter.h"

namespace v7 {

EditHistory::EditHistory(ParameterImage& image, ReportSink& link, QObject* parent)
    : QObject(parent),
      image_(image),
      link_(link),
      watchingSink_(link, [this] { NoteEdit(); }),
      known_(CaptureEditable(image)) {
  stack_.setUndoLimit(kStepLimit);
  connect(&stack_, &QUndoStack::indexChanged, this, &EditHistory::Changed);
  QCoreApplication::instance()->installEventFilter(this);
}

EditHistory::~EditHistory() = default;

void EditHistory::NoteEdit() {
  if (pending_ || restoring_) return;
  pending_ = true;
  QTimer::singleShot(0, this, &EditHistory::RecordPendingEdit);
}

void EditHistory::RecordPendingEdit() {
  pending_ = false;
  const EditableFields now = CaptureEditable(image_);
  TakeOverRepairs(now);
  FieldsDelta delta = FieldsDelta::Between(known_, now);
  if (delta.Empty()) return;
  std::vector<EditTopic> topics = TopicsOf(delta);
  known_ = now;
  stack_.push(new EditStep(*this, std::move(delta), std::move(topics), HeldGesture(), true));
  emit Changed();
}

// Showing a page puts the default record in place of one the machine never wrote: that is a
// repair, not a user's change, so it becomes part of the starting point.
void EditHistory::TakeOverRepairs(const EditableFields& now) {
  for (auto record : {&EditableFields::micDynamicsRecord, &EditableFields::musicDynamicsRecord}) {
    if (IsUninitialisedRecord(known_.*record) && now.*record == kPanelDefaultDynamicsRecord)
      known_.*record = now.*record;
  }
}

void EditHistory::Clear() {
  pending_ = false;
  known_ = CaptureEditable(image_);
  stack_.clear();
  emit Changed();
}

void EditHistory::ApplyAsStep(const EditableFields& wanted, const EditTopic& topic) {
  RecordPendingEdit();
  FieldsDelta delta = FieldsDelta::Between(known_, wanted);
  if (delta.Empty()) return;
  stack_.push(new EditStep(*this, std::move(delta), {topic}, -1, false));
}

void EditHistory::Undo() {
  RecordPendingEdit();
  stack_.undo();
}

void EditHistory::Redo() {
  RecordPendingEdit();
  stack_.redo();
}

void EditHistory::Restore(const EditableFields& wanted) {
  restoring_ = true;
  WriteSetup(image_, link_, wanted);
  known_ = CaptureEditable(image_);
  restoring_ = false;
  emit Restored();
  emit Changed();
}

QString EditHistory::NameAt(int index, Language language) const {
  const auto* step = dynamic_cast<const EditStep*>(stack_.command(index));
  return step != nullptr ? StepName(step->Topics(), language) : QString();
}

QString EditHistory::UndoName(Language language) const {
  return stack_.canUndo() ? NameAt(stack_.index() - 1, language) : QString();
}

QString EditHistory::RedoName(Language language) const {
  return stack_.canRedo() ? NameAt(stack_.index(), language) : QString();
}

size_t EditHistory::HeldBytes() const {
  size_t bytes = 0;
  for (int index = 0; index < stack_.count(); ++index) {
    if (const auto* step = dynamic_cast<const EditStep*>(stack_.command(index)))
      bytes += step->Delta().Bytes();
  }
  return bytes;
}

// Each mouse press starts a gesture: the edits made while it is held are one step. The end of
// any input is also a moment to look for an edit, so that windows that send straight to the
// link (the mic-sub dialog) are heard too.
bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      ++gesture_;
      buttonHeld_ = true;
      break;
    case QEvent::MouseButtonRelease:
      buttonHeld_ = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
      NoteEdit();
      break;
    case QEvent::KeyRelease:
    case QEvent::Wheel:
      NoteEdit();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace v7
