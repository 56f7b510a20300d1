// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>
#include <optional>

#include "edit/EditableFields.h"

namespace v7 {

class EditHistory;

// Two places, A and B, to keep a setup in for comparison while the program runs. Recalling one
// sends only what differs from the current setup and is a step of the edit history.
class AbSlots : public QObject {
  Q_OBJECT

 public:
  enum class Slot { A, B };
  static constexpr int kSlotCount = 2;

  explicit AbSlots(EditHistory& history, QObject* parent = nullptr);

  // The current setup (with what is being edited) goes into `slot`, which is then in use.
  void Keep(Slot slot);
  bool Holds(Slot slot) const;
  const std::optional<EditableFields>& Fields(Slot slot) const;
  // Nothing when the slot is empty.
  void Recall(Slot slot);
  // Recalls the slot not in use (A when none is), when it holds a setup.
  void Toggle();
  // The slot last kept or recalled, if any.
  std::optional<Slot> InUse() const { return inUse_; }
  // The setup has moved away from the slot in use since.
  bool InUseChanged() const;

 signals:
  void Changed();

 private:
  EditHistory& history_;
  std::array<std::optional<EditableFields>, kSlotCount> slots_;
  std::optional<Slot> inUse_;
};

}  // namespace v7
