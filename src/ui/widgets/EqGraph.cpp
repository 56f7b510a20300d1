// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/EqGraph.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "dsp/EqLimits.h"
#include "dsp/ResponseMath.h"
#include "ui/widgets/EqGraphTexts.h"

namespace v7 {
namespace {

// A band count and the frequencies SetBandCount loads for exactly that count; each list holds
// count entries, which SetBandCount relies on when it indexes up to count_.
struct BandPreset {
  int count;
  std::vector<float> frequencies;
};

const std::array<BandPreset, 4> kPresets{{
    {7, {31, 62, 125, 250, 500, 1000, 2000}},
    {10, {31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 12000}},
    {15, {25, 40, 63, 100, 160, 250, 400, 630, 1000, 1600, 2500, 4000, 6300, 10000, 16000}},
    {32, {20,   25,   31,   40,   50,   63,   80,    100,   125,   160,  200,
          250,  315,  400,  500,  630,  800,  1000,  1300,  1600,  2000, 2500,
          3000, 4000, 5000, 6300, 7500, 9000, 12000, 14000, 16000, 20000}},
}};

// Matches the 10-band preset, so a new graph starts with preset frequencies.
constexpr int kDefaultBandCount = 10;
// Ceiling for keypad Q steps on a PEQ band; StepQ never lowers a larger Q to it.
constexpr float kMaxPeqKeyQ = 10.0f;
// SetBandQ ignores any Q whose magnitude is below this.
constexpr float kIgnoredQ = 1e-7f;
// A left press must land within this many pixels of a marker on both axes; hover and right press
// use the wider kHoverRadius.
constexpr int kPickRadius = 10;
constexpr int kHoverRadius = 16;
constexpr double kGainStep = 0.1;
constexpr double kFrequencyStep = 1.0;
constexpr double kQKeyStep = 0.01;
// Right-drag sensitivity: 12 px of horizontal motion change a PEQ band's Q by 1, 80 px change the
// Q of any other type by 1.
constexpr double kPeqQPixelsPerUnit = 12.0;
constexpr double kShapedQPixelsPerUnit = 80.0;
constexpr double kGainResolution = 10.0;  // drag steps of 0.1 dB
// Identities run 0..5; SetIdentity clamps into that range.
constexpr int kIdentityCount = 6;
constexpr QSize kPlaceholderSize(489, 147);
constexpr QSize kMinimumSize(160, 90);
// The filter-type menu's items, in the order of its labels.
constexpr std::array kMenuTypes = {FilterType::Peq, FilterType::Lp, FilterType::Hp, FilterType::Ls,
                                   FilterType::Hs};

// Ranges whose ends coincide are not applied.
float ClampToRange(double value, float min, float max) {
  if (min == max) {
    return static_cast<float>(value);
  }
  // The clamp runs in double and only then narrows to float.
  return static_cast<float>(std::clamp(value, static_cast<double>(min), static_cast<double>(max)));
}

const BandPreset* FindPreset(int count) {
  // Linear search over the four presets; any count other than 7, 10, 15 or 32 gives nullptr.
  const auto it = std::find_if(kPresets.begin(), kPresets.end(),
                               [count](const BandPreset& p) { return p.count == count; });
  return it == kPresets.end() ? nullptr : &*it;
}

}  // namespace

EqGraph::EqGraph(QWidget* parent) : QWidget(parent) {
  // Every one of the 32 slots gets its index, including slots beyond the count in use.
  for (int i = 0; i < kMaxBands; ++i) {
    bands_[i].index = i;
  }
  SetBandCount(kDefaultBandCount);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);         // the paint covers every pixel
  setContextMenuPolicy(Qt::PreventContextMenu);  // right button events are ours
}

EqGraph::~EqGraph() = default;

QSize EqGraph::sizeHint() const {
  return kPlaceholderSize;
}

QSize EqGraph::minimumSizeHint() const {
  return kMinimumSize;
}

void EqGraph::SetBandCount(int n) {
  // Out-of-range counts are pulled in: 0 becomes 1, 40 becomes 32.
  count_ = std::clamp(n, 1, kMaxBands);
  // Without a preset, the bands keep their frequency, type and Q; only index, gain and curve are
  // reset below.
  if (const BandPreset* preset = FindPreset(count_)) {
    for (int i = 0; i < count_; ++i) {
      bands_[i].frequency = preset->frequencies[static_cast<std::size_t>(i)];
      bands_[i].type = FilterType::Peq;
      bands_[i].q = kGraphPresetQ;
    }
  }
  // Each band in use loses its gain and gets a new curve so the drawing matches the reset values.
  for (int i = 0; i < count_; ++i) {
    bands_[i].index = i;
    bands_[i].gain = 0.0f;
    ComputeBandCurve(bands_[i]);
  }
  // A selection beyond the new count is dropped; the hover is always cleared because marker
  // positions date from the previous paint.
  if (selected_ >= count_) {
    selected_ = -1;
  }
  hovered_ = -1;
  update();
}

void EqGraph::SetBandType(int band, FilterType type) {
  if (!IsValidBand(band)) {
    return;
  }
  // The type is stored as whatever FilterTypeFromCode returns for its code, and it is stored
  // before the setters below so they limit gain and Q for the new type.
  bands_[band].type = FilterTypeFromCode(static_cast<int>(type));
  // PEQ keeps its gain and only resets Q; other types, except Off, also reset gain to 0 dB.
  if (bands_[band].type == FilterType::Peq) {
    SetBandQ(band, kGraphPresetQ);
  } else if (bands_[band].type != FilterType::Off) {
    SetBandGain(band, 0.0f);
    SetBandQ(band, kGraphOtherTypeQ);
  }
  // For Off no setter runs, so this is the only curve recompute in that case.
  RecomputeBand(band);
}

void EqGraph::SetBandGain(int band, float gain) {
  // NaN and infinite gains are rejected outright rather than clamped.
  if (!IsValidBand(band) || !std::isfinite(gain)) {
    return;
  }
  EqGraphBand& b = bands_[band];
  // The limit depends on the band's type, so SetBandType must set the type before calling this.
  b.gain = LimitEqGain(b.type, gain);
  RecomputeBand(band);
}

void EqGraph::SetBandQ(int band, float q) {
  // Written as !(x >= limit) so a NaN Q, whose comparisons are all false, is also rejected;
  // isfinite rejects infinity as well.
  if (!IsValidBand(band) || !(std::abs(q) >= kIgnoredQ) || !std::isfinite(q)) {
    return;
  }
  EqGraphBand& b = bands_[band];
  b.q = LimitEqQ(b.type, q);
  RecomputeBand(band);
}

void EqGraph::ResetView() {
  // The cached grid is dropped so the next paint rebuilds it.
  renderer_.InvalidateBackground();
  for (int i = 0; i < count_; ++i) {
    // Only bands in use get their gain range back; slots beyond count_ keep theirs.
    bands_[i].gainMin = kEqMinGainDb;
    bands_[i].gainMax = kEqMaxGainDb;
  }
  update();
}

EqGraphBand& EqGraph::Band(int band) {
  // An out-of-range index is clamped, not rejected: -1 gives band 0 and 40 gives band 31.
  return bands_[std::clamp(band, 0, kMaxBands - 1)];
}

const EqGraphBand& EqGraph::Band(int band) const {
  return bands_[std::clamp(band, 0, kMaxBands - 1)];
}

void EqGraph::RecomputeBand(int band) {
  if (!IsValidBand(band)) {
    return;
  }
  ComputeBandCurve(bands_[band]);
  update();
}

void EqGraph::SetSelectedBand(int band) {
  // Only bands in use can be selected; any other value deselects.
  selected_ = band >= 0 && band < count_ ? band : -1;
  update();
}

void EqGraph::SetIdentity(int identity) {
  identity_ = std::clamp(identity, 0, kIdentityCount - 1);
  update();
}

void EqGraph::SetLanguage(v7::Language language) {
  language_ = language;
  update();
}

void EqGraph::SetBypass(bool bypass) {
  bypass_ = bypass;
  update();
}

void EqGraph::SetDeviceCurve(std::vector<float> curve) {
  deviceCurve_ = std::move(curve);
  update();
}

EqGraphGeometry EqGraph::Geometry() const {
  // Built from the current widget size on every call, so it always reflects the last resize.
  return EqGraphGeometry(width(), height());
}

void EqGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  EqGraphScene scene;
  // Only the bands in use go to the renderer; DrawMarker writes each band's marker position back
  // through this span, and FindBand reads those positions on the next mouse event.
  scene.bands = std::span<EqGraphBand>(bands_.data(), static_cast<std::size_t>(count_));
  scene.selected = selected_;
  scene.hovered = hovered_;
  scene.identity = identity_;
  scene.english = language_ == v7::Language::English;
  scene.bypass = bypass_;
  scene.deviceCurve = deviceCurve_;
  renderer_.Paint(painter, Geometry(), scene);
}

void EqGraph::resizeEvent(QResizeEvent* event) {
  // The cached grid has the old size, so it is dropped before the base class handles the event.
  renderer_.InvalidateBackground();
  QWidget::resizeEvent(event);
}

// Markers are compared with the positions stored by the last paint.
int EqGraph::FindBand(int hitX, int hitY, int radius, bool activeOnly, bool highest) const {
  int found = -1;
  for (int i = 0; i < count_; ++i) {
    const EqGraphBand& b = bands_[i];
    // With activeOnly, bands that IsActiveType rejects are skipped.
    if (activeOnly && !IsActiveType(b.type)) {
      continue;
    }
    // A square test, not a circle, and strict: with radius 10 a hit up to 9 px away on each axis
    // counts. With highest false the loop stops at the lowest index; with highest true it keeps
    // the last match, the marker painted on top.
    if (std::abs(b.markerX - hitX) < radius && std::abs(b.markerY - hitY) < radius) {
      found = i;
      if (!highest) {
        break;
      }
    }
  }
  return found;
}

void EqGraph::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // The pointer is shifted into the coordinate space of markerX and markerY before any hit test.
  const QPoint hit(EqGraphGeometry::HitX(pos.x()), EqGraphGeometry::HitY(pos.y()));
  if (event->button() == Qt::LeftButton) {
    LeftPress(hit);
  } else if (event->button() == Qt::RightButton) {
    RightPress(hit);
  }
  // Every button is accepted, including ones with no action here.
  event->accept();
}

void EqGraph::LeftPress(QPoint hit) {
  // While a right gesture runs, a left press is ignored, so only one button drives a gesture at a
  // time.
  if (gesture_.right) {
    return;
  }
  setFocus(Qt::MouseFocusReason);
  gesture_.left = true;
  // A press on empty space deselects, and the matching release then emits BackgroundClicked.
  selected_ = FindBand(hit.x(), hit.y(), kPickRadius, true, false);
  if (selected_ >= 0) {
    // The offset between pointer and marker centre is kept so the marker moves with the pointer
    // instead of jumping under it.
    gesture_.grabX = hit.x() - bands_[selected_].markerX;
    gesture_.grabY = hit.y() - bands_[selected_].markerY;
    NotifyBandChanged(selected_);
  }
  update();
}

// A band that is off can still be picked here, at its last marker position.
void EqGraph::RightPress(QPoint hit) {
  if (gesture_.left) {
    return;
  }
  gesture_.right = true;
  // Reset so RightRelease can tell a click from a drag.
  gesture_.rightMoved = false;
  selected_ = FindBand(hit.x(), hit.y(), kHoverRadius, false, false);
  if (selected_ >= 0) {
    // For a right gesture grabX is the anchor from which DragSelectedQ measures each step.
    gesture_.grabX = hit.x();
    NotifyBandChanged(selected_);
  }
  update();
}

void EqGraph::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const QPoint hit(EqGraphGeometry::HitX(pos.x()), EqGraphGeometry::HitY(pos.y()));
  // Computed before the drag helpers run, because a drag repaints even when the hover does not
  // change.
  const bool dragging = (gesture_.left || gesture_.right) && selected_ >= 0;
  if (gesture_.left && selected_ >= 0) {
    DragSelected(hit);
  } else if (gesture_.right && selected_ >= 0) {
    DragSelectedQ(hit);
  }
  const int hoveredBefore = hovered_;
  UpdateHover(hit);
  event->accept();
  // The curve follows the pointer on every step of a drag; a pointer merely passing over the
  // graph costs a paint only when the highlighted band changes.
  if (dragging || hovered_ != hoveredBefore) repaint();
}

void EqGraph::DragSelected(QPoint hit) {
  const EqGraphGeometry g = Geometry();
  EqGraphBand& b = bands_[selected_];
  // The grab offset is removed so the marker centre, not the pointer, maps to a frequency, rounded
  // to whole Hz. In a 489 px wide graph the plot is 447 px, so plot x 223.5 gives 10 · 10^1.7 ≈
  // 501 Hz.
  const double frequency = std::round(g.FrequencyAtPlotX(hit.x() - gesture_.grabX));
  // Gain is rounded to 0.1 dB, so -3.14 becomes -3.1; types without gain stay at 0.
  const double gain =
      HasGain(b.type)
          ? std::round(g.GainAtPlotY(hit.y() - gesture_.grabY) * kGainResolution) / kGainResolution
          : 0.0;
  // Both values are clamped to the band's own ranges; a range whose ends are equal is skipped by
  // ClampToRange.
  b.gain = ClampToRange(gain, b.gainMin, b.gainMax);
  b.frequency = ClampToRange(frequency, b.frequencyMin, b.frequencyMax);
  ComputeBandCurve(b);
  NotifyBandChanged(selected_);
}

void EqGraph::DragSelectedQ(QPoint hit) {
  EqGraphBand& b = bands_[selected_];
  gesture_.rightMoved = true;
  const double pixelsPerUnit =
      b.type == FilterType::Peq ? kPeqQPixelsPerUnit : kShapedQPixelsPerUnit;
  // Each move adds only the motion since the last event: a PEQ band at Q 1.41 moved 24 px right
  // gets 1.41 + 24 / 12 = 3.41.
  const double q = b.q + (hit.x() - gesture_.grabX) / pixelsPerUnit;
  b.q = static_cast<float>(
      std::clamp(q, static_cast<double>(kEqMinQ), static_cast<double>(MaxEqQ(b.type))));
  // The anchor moves to the pointer, so the next event measures from here.
  gesture_.grabX = hit.x();
  ComputeBandCurve(b);
  NotifyBandChanged(selected_);
}

void EqGraph::UpdateHover(QPoint hit) {
  hovered_ = -1;
  // No hover during a gesture; with highest true, overlapping markers resolve to the one painted
  // on top.
  if (!gesture_.left && !gesture_.right) {
    hovered_ = FindBand(hit.x(), hit.y(), kHoverRadius, true, true);
  }
}

void EqGraph::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    LeftRelease();
  } else if (event->button() == Qt::RightButton) {
    RightRelease(event->globalPosition().toPoint());
  }
  event->accept();
}

void EqGraph::LeftRelease() {
  // A release without a matching press on this widget is ignored.
  if (!gesture_.left) {
    return;
  }
  // A negative selection means the press hit no active band.
  if (selected_ < 0) {
    emit BackgroundClicked();
  } else {
    NotifyBandChanged(selected_);
  }
  gesture_.left = false;
}

// A right click without movement offers the filter types of the band it picked.
void EqGraph::RightRelease(const QPoint& globalPos) {
  if (!gesture_.right) {
    return;
  }
  // The final values of a drag are reported once more at release.
  if (selected_ >= 0) {
    NotifyBandChanged(selected_);
  }
  // Decided before the gesture flag is cleared below.
  const bool offerMenu = !gesture_.rightMoved && selected_ >= 0;
  // The flag is cleared before the modal menu opens, so nothing seen while the menu is up finds a
  // right gesture still running.
  gesture_.right = false;
  if (!offerMenu) {
    return;
  }
  const QStringList labels = EqGraphTexts::TypeMenuLabels(language_ == v7::Language::English);
  if (const std::optional<FilterType> type = ExecTypeMenu(globalPos, labels)) {
    ApplyTypeChoice(*type);
  }
}

// Only the types the menu offers are taken; the choice is the user's, so it is reported.
void EqGraph::ApplyTypeChoice(FilterType type) {
  // ExecTypeMenu is virtual, so its result is checked again against the types the menu offers and
  // the current selection.
  if (!IsActiveType(type) || !IsValidBand(selected_)) {
    return;
  }
  SetBandType(selected_, type);
  // SetBandType never notifies, so the user's choice is reported here.
  NotifyBandChanged(selected_);
}

std::optional<FilterType> EqGraph::ExecTypeMenu(const QPoint& globalPos,
                                                const QStringList& labels) {
  QMenu menu(this);
  // Only as many items as both lists have are added; extra labels or extra types are left out.
  const std::size_t items = std::min(kMenuTypes.size(), static_cast<std::size_t>(labels.size()));
  for (std::size_t i = 0; i < items; ++i) {
    // Each action carries its type's integer code, which is read back when the menu returns.
    menu.addAction(labels[static_cast<qsizetype>(i)])->setData(static_cast<int>(kMenuTypes[i]));
  }
  const QAction* chosen = menu.exec(globalPos);
  if (!chosen) {
    return std::nullopt;
  }
  return FilterTypeFromCode(chosen->data().toInt());
}

void EqGraph::wheelEvent(QWheelEvent* event) {
  // An ignored wheel event goes on to the parent widget, as Qt does for any ignored event.
  if (!IsValidBand(selected_) || !HasGain(bands_[selected_].type)) {
    event->ignore();
    return;
  }
  event->accept();
  const int delta = event->angleDelta().y();
  // Pure horizontal scrolling has no vertical delta and changes nothing.
  if (delta == 0) {
    return;
  }
  // One 0.1 dB step per event, whatever the size of the delta: a full notch and a small touchpad
  // delta move the gain alike.
  StepGain(bands_[selected_], delta > 0 ? kGainStep : -kGainStep);
  FinishFineStep(selected_);
}

// Each key changes one value and limits only that one, so nudging the frequency never pulls a
// Q set by a right drag (up to 30) down to the keys' own limit of 10.
void EqGraph::keyPressEvent(QKeyEvent* event) {
  // Accepted even for keys without an action, so they never reach the parent.
  event->accept();
  if (!IsValidBand(selected_)) {
    return;
  }
  EqGraphBand& b = bands_[selected_];
  // The keypad flag separates keypad plus and minus from the main keyboard's keys.
  const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const double step = event->key() == Qt::Key_Left ? -kFrequencyStep : kFrequencyStep;
      // The frequency moves by 1 Hz per press, within the band's own range.
      b.frequency = ClampToRange(b.frequency + step, b.frequencyMin, b.frequencyMax);
      break;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Types without gain leave here without a recompute or notification.
      if (!StepGain(b, event->key() == Qt::Key_Up ? kGainStep : -kGainStep)) {
        return;
      }
      break;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
      // Plus and minus act only from the keypad.
      if (!keypad) {
        return;
      }
      StepQ(b, event->key() == Qt::Key_Plus ? kQKeyStep : -kQKeyStep);
      break;
    default:
      return;
  }
  FinishFineStep(selected_);
}

bool EqGraph::StepGain(EqGraphBand& band, double step) const {
  if (!HasGain(band.type)) {
    return false;
  }
  // With a range of -15..+15 dB, a gain of 14.95 plus 0.1 stops at 15.
  band.gain = ClampToRange(band.gain + step, band.gainMin, band.gainMax);
  return true;
}

// The keys stop at Q 10 for PEQ (2 otherwise) but never pull a larger Q down to it.
void EqGraph::StepQ(EqGraphBand& band, double step) const {
  const float keyLimit = band.type == FilterType::Peq ? kMaxPeqKeyQ : kEqMaxOtherQ;
  // A Q of 25 set by a right drag gives an upper bound of 25, so plus keeps 25 and minus gives
  // 24.99; a PEQ Q of 1.41 stepped up stops at 10.
  const double upper = std::max(keyLimit, band.q);
  band.q = static_cast<float>(std::clamp(band.q + step, static_cast<double>(kEqMinQ), upper));
}

void EqGraph::FinishFineStep(int band) {
  ComputeBandCurve(bands_[band]);
  NotifyBandChanged(band);
  // repaint paints at once rather than queueing an update, so the key or wheel step shows
  // immediately.
  repaint();
}

void EqGraph::NotifyBandChanged(int band) {
  // Sends a reference to the live band slot together with its index.
  emit BandChanged(bands_[band], band);
}

}  // namespace v7
