// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/AbSlots.h"

#include "controllers/EditHistory.h"
#include "edit/FieldsDelta.h"

namespace v7 {

namespace {

size_t IndexOf(AbSlots::Slot slot) {
  return static_cast<size_t>(slot);
}

}  // namespace

AbSlots::AbSlots(EditHistory& history, QObject* parent) : QObject(parent), history_(history) {
  connect(&history_, &EditHistory::Changed, this, &AbSlots::Changed);
}

// The edit in progress is recorded first, so the setup stored in the slot includes it.
void AbSlots::Keep(Slot slot) {
  history_.RecordPendingEdit();
  slots_[IndexOf(slot)] = history_.Known();
  inUse_ = slot;
  emit Changed();
}

bool AbSlots::Holds(Slot slot) const {
  return slots_[IndexOf(slot)].has_value();
}

const std::optional<EditableFields>& AbSlots::Fields(Slot slot) const {
  return slots_[IndexOf(slot)];
}

void AbSlots::Recall(Slot slot) {
  const std::optional<EditableFields>& fields = slots_[IndexOf(slot)];
  if (!fields) return;
  inUse_ = slot;
  // A recall is applied as one history step tagged with kind kSlot and the slot's number (A 0, B
  // 1).
  history_.ApplyAsStep(*fields, {EditTopic::Kind::kSlot, static_cast<int>(slot), 0});
  emit Changed();
}

void AbSlots::Toggle() {
  // With no slot in use, inUse_ is empty and so not A, and A is recalled. An empty target slot
  // makes the toggle do nothing.
  Recall(inUse_ == Slot::A ? Slot::B : Slot::A);
}

// Only the bytes a user sets count: the machine's own may change under a kept setup.
bool AbSlots::InUseChanged() const {
  // The slot in use always holds a setup, because Keep fills it and Recall sets inUse_ only for a
  // filled slot. That is why the dereference holds.
  return inUse_ && !FieldsDelta::Between(*slots_[IndexOf(*inUse_)], history_.Known()).Empty();
}

}  // namespace v7
