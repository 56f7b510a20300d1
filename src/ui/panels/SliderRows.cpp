// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/SliderRows.h"

#include <QLabel>
#include <algorithm>

#include "edit/ParameterAccessors.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/panels/PanelTexts.h"
#include "ui/panels/SliderAccessibility.h"
#include "ui/panels/SliderRowBinding.h"
#include "ui/widgets/ImageSlider.h"

namespace v7 {

namespace {

// kShown is visible and usable, kGreyed is visible but disabled, and kHidden is invisible.
enum class Look { kShown, kGreyed, kHidden };
using L = Look;

// Rows 1..3 (the echo rows, or the outputs' volume and mixes) and row 4 (the noise gate).
constexpr std::array<Look, kPageCount> kUpperRowsLook = {L::kShown, L::kGreyed, L::kHidden,
                                                         L::kShown, L::kShown,  L::kShown};
// Both tables are indexed by page. For example, the music page greys rows 0 to 2 and shows the
// gate row, while the echo page hides all four.
constexpr std::array<Look, kPageCount> kGateRowLook = {L::kShown,  L::kShown,  L::kHidden,
                                                       L::kHidden, L::kHidden, L::kHidden};
// Only this row reads kGateRowLook; rows 0 to 2 share kUpperRowsLook.
constexpr int kGateRow = 3;
constexpr char kWidestLabel[] = "228.8ms";
constexpr int kLabelPadding = 4;

// The page is used unchecked as an index, so it must lie in 0 to kPageCount - 1.
Look LookOf(int page, int row) {
  const auto& looks = row == kGateRow ? kGateRowLook : kUpperRowsLook;
  return looks[static_cast<size_t>(page)];
}

}  // namespace

SliderRows::SliderRows(QWidget* panel) {
  for (int row = 0; row < panel::kRowCount; ++row) {
    const auto index = static_cast<size_t>(row);
    Row& r = rows_[index];
    r.caption = new QLabel(panel);
    SetControlId(r.caption, kCaptionIds[index]);
    r.caption->setGeometry(panel::RowCaptionRect(row));
    r.caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.slider = new ImageSlider(panel, kSliderIds[index]);
    r.slider->LoadArtwork(ImageSlider::kHorizontalArtwork);
    // The artwork is loaded before the geometry is set, so the size hint already reflects it.
    r.slider->setGeometry(QRect(panel::RowSliderPlace(row), r.slider->sizeHint()));
    r.label = new QLabel(QStringLiteral("0"), panel);
    SetControlId(r.label, kLabelIds[index]);
    // As wide as the longest label ("228.3ms"), so that no value is clipped; where that would
    // run under the echo preview the label moves left into the gap after its slider.
    const QRect place = panel::RowLabelRect(row);
    // The label takes the wider of the layout's width and the padded advance of the widest sample
    // text.
    const int width =
        std::max(place.width(), kLabelPadding + r.label->fontMetrics().horizontalAdvance(
                                                    QString::fromLatin1(kWidestLabel)));
    // For example, with place x 300, width 60 and a preview left edge of 350, x becomes min(300,
    // 290) = 290.
    const int x = std::min(place.x(), panel::kEchoPreviewRect.left() - width);
    r.label->setGeometry(x, place.y(), width, place.height());
    r.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Until a page says otherwise: the mic page's ranges.
    if (const std::optional<ParameterId> id = RowParameter(kPageMic, row))
      r.slider->SetRange(RowSliderRange(*id).min, RowSliderRange(*id).max);
  }
}

// This maps a slider's control id to its row through kSliderIds; any other id gives nullopt.
std::optional<int> SliderRows::RowOfSlider(int sliderId) const {
  for (int row = 0; row < panel::kRowCount; ++row)
    if (kSliderIds[static_cast<size_t>(row)] == sliderId) return row;
  return std::nullopt;
}

// A range is set only where the row shows a parameter on this page. The echo rows on the music
// page keep their previous range, just as Load leaves their values.
void SliderRows::Arrange(int page) {
  for (int row = 0; row < panel::kRowCount; ++row) {
    const Row& r = rows_[static_cast<size_t>(row)];
    const Look look = LookOf(page, row);
    const bool shown = look != Look::kHidden;
    const bool enabled = look == Look::kShown;
    r.caption->setVisible(shown);
    r.label->setVisible(shown);
    r.slider->setVisible(shown);
    r.caption->setEnabled(enabled);
    r.label->setEnabled(enabled);
    // SetSliderEnabled is used rather than setEnabled because the accessible state reads
    // IsSliderEnabled.
    r.slider->SetSliderEnabled(enabled);
    if (const std::optional<ParameterId> id = ShownRowParameter(page, row)) {
      const ParameterRange range = RowSliderRange(*id);
      r.slider->SetRange(range.min, range.max);
    }
  }
}

// Rows with no shown parameter are skipped and keep their slider position and label.
void SliderRows::Load(ParameterAccessors& accessors, int page) {
  for (int row = 0; row < panel::kRowCount; ++row) {
    const std::optional<RowValue> value = LoadRow(accessors, page, row);
    if (!value) continue;
    Slider(row)->SetValue(value->position);
    SetLabel(row, value->label);
  }
}

// This returns true for any of the four sliders, even where MoveRow does nothing, so the caller
// treats the id as handled.
bool SliderRows::Move(ParameterAccessors& accessors, int page, int sliderId) {
  const std::optional<int> row = RowOfSlider(sliderId);
  if (!row) return false;
  // The slider's position now, not the one its notice carried: several queued notices of a
  // fast drag all send the latest value.
  if (const std::optional<QString> label = MoveRow(accessors, page, *row, Slider(*row)->Value()))
    SetLabel(*row, *label);
  return true;
}

// The visible label and the screen reader's value text are always set together, so they cannot
// drift apart.
void SliderRows::SetLabel(int row, const QString& text) {
  Label(row)->setText(text);
  SetAccessibleValueText(Slider(row), text);
}

// Captions come from the page's row of kRowCaptions. An empty pair clears the caption, the
// accessible name and the tooltip's argument.
void SliderRows::UpdateCaptions(int page, Language language) {
  for (int row = 0; row < panel::kRowCount; ++row) {
    const QString caption =
        panel::kRowCaptions[static_cast<size_t>(page)][static_cast<size_t>(row)].In(language);
    Caption(row)->setText(caption);
    Slider(row)->setAccessibleName(caption);
    Slider(row)->setToolTip(panel::kSliderTip.In(language).arg(caption));
  }
}

}  // namespace v7
