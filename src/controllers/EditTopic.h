// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <compare>
#include <vector>

#include "edit/FieldsDelta.h"
#include "i18n/Language.h"

namespace v7 {

// What a step changed, as a user names it: one DSP field, one EQ band, one noise gate, the mic
// sub, a whole setup recalled from an A/B slot, or an EQ page set from a filter list. Steps merge
// only when their topics agree.
struct EditTopic {
  enum class Kind { kDspField, kEqBand, kGate, kMicSub, kSlot, kEqText };
  Kind kind = Kind::kDspField;
  int first = 0;   // DSP field index, EQ block, gate page, slot (0 A, 1 B) or EQ text page
  int second = 0;  // EQ band, or how the EQ text came (0 imported, 1 pasted)

  auto operator<=>(const EditTopic&) const = default;
};

// Sorted, without repeats.
std::vector<EditTopic> TopicsOf(const FieldsDelta& delta);
// "Mic EQ band 3"; several bands of one EQ are named as that EQ.
QString StepName(const std::vector<EditTopic>& topics, Language language);

}  // namespace v7
