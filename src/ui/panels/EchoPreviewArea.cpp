// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/EchoPreviewArea.h"

#include <QLabel>
#include <cmath>

#include "dsp/EqLimits.h"
#include "params/ParameterImage.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/panels/ChannelPanelLayout.h"
#include "ui/panels/PanelTexts.h"
#include "ui/widgets/EqPreview.h"

namespace v7 {

namespace {

// The preview keeps PEQ bands at a Q of 1 or more, so that a narrow band still shows in the
// small picture.
constexpr float kPreviewMinPeqQ = 1.0f;
// A stored Q this small means "none stored": the band keeps its preset Q.
constexpr float kNoQ = 1e-7f;

// The type goes first, then that type's preset Q (and zero gain for LP and HP), then the stored
// gain and frequency. LS and HS get no preset here and keep the Q the preview already had.
void LoadBand(EqPreview& preview, int band, const EqBandSettings& stored) {
  const FilterType type = FilterTypeFromCode(stored.type);
  preview.SetType(band, type);
  if (type == FilterType::Peq) {
    preview.SetQ(band, kGraphPresetQ);
  } else if (type == FilterType::Lp || type == FilterType::Hp) {
    preview.SetGain(band, 0.0f);
    preview.SetQ(band, kGraphOtherTypeQ);
  }
  preview.SetGain(band, stored.gainDb);
  preview.SetFrequency(band, static_cast<float>(stored.freqHz));
  // A stored Q of zero leaves the preset: for example, a PEQ band stored with Q 0 shows
  // kGraphPresetQ.
  if (std::fabs(stored.q) < kNoQ) return;
  const float minQ = type == FilterType::Peq ? kPreviewMinPeqQ : kEqMinQ;
  // The stored Q is clamped for display only: a PEQ band stored at Q 0.5 shows as 1.0, and every
  // type is capped at kEqMaxPeqQ.
  preview.SetQ(band, std::clamp(stored.q, minQ, kEqMaxPeqQ));
}

// The label is the panel's child, so rect is given in panel coordinates.
QLabel* AddLabel(QWidget* panel, int id, const QRect& rect, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), panel);
  SetControlId(label, id);
  label->setGeometry(rect);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

EchoPreviewArea::EchoPreviewArea(QWidget* panel)
    : caption_(AddLabel(panel, kCaptionId, panel::kEchoCaptionRect, panel::kEchoPreviewName.zh)),
      hint_(AddLabel(panel, kHintId, panel::kEchoHintRect, panel::kEchoHintTemplate)),
      preview_(new EqPreview(panel, kPreviewId)) {
  // Only the Active and Inactive groups turn red; the Disabled group is left alone, so on the
  // music page the caption uses the disabled colour.
  QPalette palette = caption_->palette();
  palette.setColor(QPalette::Active, QPalette::WindowText,
                   QColor::fromRgba(panel::kEchoCaptionColour));
  palette.setColor(QPalette::Inactive, QPalette::WindowText,
                   QColor::fromRgba(panel::kEchoCaptionColour));
  caption_->setPalette(palette);
  preview_->setGeometry(panel::kEchoPreviewRect);
  // Tab focus only: Tab reaches it but a click does not focus it, and while it has focus
  // FocusMarker draws its frame.
  preview_->setFocusPolicy(Qt::TabFocus);
  preview_->setCursor(Qt::PointingHandCursor);
}

void EchoPreviewArea::Arrange(int page) {
  // Mic page: shown and enabled; music page: shown but disabled; any other page: hidden.
  const bool shown = page == kPageMic || page == kPageMusic;
  const bool enabled = page != kPageMusic;
  for (QWidget* control : {static_cast<QWidget*>(caption_), static_cast<QWidget*>(hint_),
                           static_cast<QWidget*>(preview_)}) {
    control->setVisible(shown);
    control->setEnabled(enabled);
  }
}

void EchoPreviewArea::Load(const ParameterImage& image, int page) {
  preview_->SetBypass(image.dsp.echoEqBypass != 0);
  // Whatever the page, the bands always come from the echo page; page only chooses the curve
  // colour.
  for (int band = 0; band < EqPreview::kBands; ++band)
    LoadBand(*preview_, band, image.GetEqBand(kPageEcho, band));
  preview_->SetCurveColour(
      QColor::fromRgba(page == kPageMusic ? kGreyCurve : EqPreview::kDefaultCurveColour));
}

void EchoPreviewArea::ApplyLanguage(Language language) {
  preview_->setAccessibleName(panel::kEchoPreviewName.In(language));
  // This copies the hint's current text, so it must run after the language table has written the
  // hint, as ChannelPanel does by applying dialog texts first.
  preview_->setAccessibleDescription(hint_->text());
  preview_->setToolTip(panel::kEchoPreviewTip.In(language));
}

}  // namespace v7
