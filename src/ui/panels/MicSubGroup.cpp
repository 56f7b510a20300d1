// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/MicSubGroup.h"

#include <QGroupBox>
#include <QLabel>

#include "edit/ParameterAccessors.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/panels/ChannelPanelLayout.h"
#include "ui/panels/PanelTexts.h"
#include "ui/panels/SliderAccessibility.h"
#include "ui/widgets/ImageSlider.h"

namespace v7 {

MicSubGroup::MicSubGroup(QWidget* panel)
    : group_(new QGroupBox(QString::fromUtf8(panel::kMicSubGroupTemplate), panel)) {
  SetControlId(group_, kGroupId);
  group_->setGeometry(panel::kMicSubGroupRect);
  // The rows are the panel's own children, placed over the group box in panel coordinates.
  for (const AutoSubControlInfo& info : AutoSubControls()) {
    const auto index = static_cast<size_t>(info.control);
    const int row = static_cast<int>(index);
    Row& r = rows_[index];
    r.caption = new QLabel(QString::fromUtf8(panel::kMicSubCaptionTemplate), panel);
    SetControlId(r.caption, kCaptionIds[index]);
    r.caption->setGeometry(panel::MicSubCaptionRect(row));
    r.slider = new ImageSlider(panel, info.sliderId);
    r.slider->LoadArtwork(ImageSlider::kHorizontalArtwork);
    r.slider->SetRange(info.minimum, info.maximum);
    // Only the top-left comes from the layout; the size is the slider's own size hint, read after
    // the artwork is loaded.
    r.slider->setGeometry(QRect(panel::MicSubSliderPlace(row), r.slider->sizeHint()));
    r.label = new QLabel(QStringLiteral("0"), panel);
    SetControlId(r.label, info.labelId);
    r.label->setGeometry(panel::MicSubLabelRect(row));
    r.label->setAlignment(Qt::AlignCenter);
  }
}

const MicSubGroup::Row& MicSubGroup::RowOf(AutoSubControl control) const {
  // The control's enum value indexes rows_ directly.
  return rows_[static_cast<size_t>(control)];
}

ImageSlider* MicSubGroup::Slider(AutoSubControl control) const {
  return RowOf(control).slider;
}
QLabel* MicSubGroup::Label(AutoSubControl control) const {
  return RowOf(control).label;
}
QLabel* MicSubGroup::Caption(AutoSubControl control) const {
  return RowOf(control).caption;
}

void MicSubGroup::Arrange(int page) {
  const bool shown = page == kPageSub;
  group_->setVisible(shown);
  // The rows are the panel's children, not the group box's, so hiding the group alone would leave
  // them visible; each widget is toggled along with it.
  for (const Row& row : rows_) {
    row.caption->setVisible(shown);
    row.slider->setVisible(shown);
    row.label->setVisible(shown);
  }
}

void MicSubGroup::Load(const ParameterImage& image, Language language) {
  LoadAutoSubSliders(image.autoSub, language, *this);
}

bool MicSubGroup::Move(ParameterAccessors& accessors, int sliderId, Language language) {
  const std::optional<AutoSubControl> control = AutoSubControlForSlider(sliderId);
  // Ids that belong to none of the three sliders return false, and ChannelPanel ignores them.
  if (!control) return false;
  MoveAutoSubSlider(accessors, *control, Slider(*control)->Value());
  // The labels are rewritten from the image after the accessor has stored the new position, so
  // they show the stored values.
  UpdateAutoSubLabels(accessors.Image().autoSub, language, *this);
  return true;
}

void MicSubGroup::ApplyLanguage(Language language) {
  for (const Row& row : rows_) {
    // This reads the captions as they currently stand, so it must follow the language table's
    // texts.
    row.slider->setAccessibleName(row.caption->text());
    row.slider->setToolTip(panel::kSliderTip.In(language).arg(row.caption->text()));
  }
}

void MicSubGroup::SetAutoSubSlider(AutoSubControl control, int position) {
  Slider(control)->SetValue(position);
}

void MicSubGroup::SetAutoSubLabel(AutoSubControl control, const QString& text) {
  Label(control)->setText(text);
  // The label's text also becomes the slider's accessible value, so a screen reader hears what the
  // label shows.
  SetAccessibleValueText(Slider(control), text);
}

}  // namespace v7
