// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/EditTopic.h"

#include <algorithm>

#include "controllers/EditText.h"
#include "params/ParameterImage.h"

namespace v7 {

namespace {

namespace Texts = EditText;
using Kind = EditTopic::Kind;

// Finds the EQ block whose address range holds the offset and the band within it: the band is the
// byte distance from the block start divided by kEqBandBytes, clamped to the block's last band.
// For example, with band size B, the offset start + 2B + 1 gives band 2, and bytes past the last
// whole band count as the last band.
EditTopic EqTopic(int areaOffset) {
  for (int block = 0; block < kEqBlockCount; ++block) {
    const int start = ParameterImage::BlockAddress(block);
    if (areaOffset < start || areaOffset >= start + ParameterImage::BlockBytes(block)) continue;
    const int band =
        std::min((areaOffset - start) / kEqBandBytes, ParameterImage::BandCountOfBlock(block) - 1);
    return {Kind::kEqBand, block, band};
  }
  // An offset outside every block is named as band 0 of the last block.
  return {Kind::kEqBand, kEqBlockCount - 1, 0};
}

// A DSP byte names the int32 field that holds it, so DSP offset 9 gives field 2 (9 / 4). The
// record and table bytes of one page's dynamics both name that page's noise gate.
EditTopic TopicOfByte(int rowOffset) {
  const FieldsSpot spot = SpotOfFieldsByte(rowOffset);
  switch (spot.part) {
    case FieldsPart::kDsp:
      return {Kind::kDspField, spot.offset / static_cast<int>(sizeof(int32_t)), 0};
    case FieldsPart::kEqArea:
      return EqTopic(spot.offset);
    case FieldsPart::kMusicDynamicsRecord:
    case FieldsPart::kMusicDynamicsTable:
      return {Kind::kGate, kPageMusic, 0};
    case FieldsPart::kMicDynamicsRecord:
    case FieldsPart::kMicDynamicsTable:
      return {Kind::kGate, kPageMic, 0};
    case FieldsPart::kAutoSub:
      break;
  }
  // kAutoSub, and any part the switch does not list, is named as the mic sub.
  return {Kind::kMicSub, 0, 0};
}

// The clamp keeps a page out of range from reading past kPages.
QString PageName(int page, Language language) {
  return Texts::kPages[std::clamp(page, 0, kPageCount - 1)].In(language);
}

// EQ bands are shown counted from 1, so second 0 reads as "band 1". The DSP index is clamped like
// the page.
QString NameOf(const EditTopic& topic, Language language) {
  constexpr int kDspFieldCount = static_cast<int>(std::size(Texts::kDspFields));
  switch (topic.kind) {
    case Kind::kDspField:
      return Texts::kDspFields[std::clamp(topic.first, 0, kDspFieldCount - 1)].In(language);
    case Kind::kEqBand:
      return Texts::kEqBand.In(language)
          .arg(PageName(ParameterImage::PageOfBlock(topic.first), language))
          .arg(topic.second + 1);
    case Kind::kGate:
      return Texts::kGate.In(language).arg(PageName(topic.first, language));
    case Kind::kMicSub:
      return Texts::kMicSub.In(language);
    case Kind::kEqText:
      return (topic.second == 0 ? Texts::kEqImport : Texts::kEqPaste)
          .In(language)
          .arg(PageName(topic.first, language));
    case Kind::kSlot:
      break;
  }
  // Only kSlot reaches here: first 0 names A, and any other value names B.
  return (topic.first == 0 ? Texts::kRecallA : Texts::kRecallB).In(language);
}

// This needs two or more topics, all EQ bands of the same block, so a single band keeps its own
// band name.
bool AllBandsOfOneEq(const std::vector<EditTopic>& topics) {
  return topics.size() > 1 && std::all_of(topics.begin(), topics.end(), [&](const EditTopic& t) {
           return t.kind == Kind::kEqBand && t.first == topics.front().first;
         });
}

}  // namespace

// Only bytes whose before and after differ give a topic, so unchanged bytes carried inside a run
// name nothing.
std::vector<EditTopic> TopicsOf(const FieldsDelta& delta) {
  std::vector<EditTopic> topics;
  for (const FieldsRun& run : delta.Runs()) {
    for (size_t at = 0; at < run.before.size(); ++at)
      if (run.before[at] != run.after[at])
        topics.push_back(TopicOfByte(run.offset + static_cast<int>(at)));
  }
  // The defaulted <=> orders by kind, then first, then second. After sorting, repeats sit side by
  // side for unique to drop, and DSP fields come before EQ bands.
  std::sort(topics.begin(), topics.end());
  topics.erase(std::unique(topics.begin(), topics.end()), topics.end());
  return topics;
}

QString StepName(const std::vector<EditTopic>& topics, Language language) {
  if (topics.empty()) return EditText::kChange.In(language);
  if (AllBandsOfOneEq(topics)) {
    const int page = ParameterImage::PageOfBlock(topics.front().first);
    return Texts::kEqBlock.In(language).arg(PageName(page, language));
  }
  // A mixed step is named by its first topic after sorting, so a DSP field plus an EQ band is
  // named by the DSP field.
  return NameOf(topics.front(), language);
}

}  // namespace v7
