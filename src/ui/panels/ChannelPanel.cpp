// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/ChannelPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <span>

#include "files/ParametricEqText.h"
#include "i18n/LanguageTable.h"
#include "i18n/LanguageTables.h"
#include "params/DeviceResponse.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/panels/BandEditor.h"
#include "ui/panels/BandEditorSync.h"
#include "ui/panels/BandTable.h"
#include "ui/panels/ChannelPanelLayout.h"
#include "ui/panels/EchoPreviewArea.h"
#include "ui/panels/FocusMarker.h"
#include "ui/panels/MicSubGroup.h"
#include "ui/panels/PageButtons.h"
#include "ui/panels/PanelTexts.h"
#include "ui/panels/SliderAccessibility.h"
#include "ui/panels/SliderRows.h"
#include "ui/widgets/EqGraph.h"
#include "ui/widgets/EqPreview.h"
#include "ui/widgets/ImageButton.h"
#include "ui/widgets/ImageSlider.h"
#include "ui/widgets/LevelMeter.h"

namespace v7 {

namespace {

// The two meters' control ids, in the order of meters_: index 0 gets the mic meter's rectangle and
// index 1 the music meter's in CreateMeters.
constexpr std::array<int, 2> kMeterIds = {1168, 1169};
constexpr int kGraphId = 1040;
// The band count handed to the graph in CreateLowerPart before its view is reset.
constexpr int kGraphBands = 10;
// The strip the accent line lies in: from the meters' bottom to two pixels below.
constexpr int kAccentStripHeight = 2;

// Return, keypad Enter and Space; eventFilter uses them so the focused echo preview opens the echo
// page from the keyboard just as a click does.
bool IsActivationKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

// page is clamped before anything reads it: with the six accent colours kPageCount is 6, so a page
// of 9 becomes 5 and -1 becomes 0.
ChannelPanel::ChannelPanel(ParameterImage& image, ReportSink& sink, Language language, int page,
                           QWidget* parent)
    : QWidget(parent),
      image_(image),
      accessors_(image, sink),
      language_(language),
      page_(std::clamp(page, 0, kPageCount - 1)) {
  InstallSliderAccessibility();
  setProperty("dialogId", kDialogId);
  ApplyDialogBackground(this);
  resize(panel::kTemplateRect.size());
  // Created in the order Tab visits them.
  buttons_ = new PageButtons(this);
  CreateMeters();
  rows_ = std::make_unique<SliderRows>(this);
  echoPreview_ = std::make_unique<EchoPreviewArea>(this);
  micSub_ = std::make_unique<MicSubGroup>(this);
  CreateLowerPart();
  // The marker frames only picture buttons and the echo preview; sliders and the graph are left
  // unframed.
  focusMarker_ = new FocusMarker(this, [](const QWidget* focused) {
    return qobject_cast<const ImageButton*>(focused) != nullptr ||
           qobject_cast<const EqPreview*>(focused) != nullptr;
  });
  connect(buttons_, &PageButtons::PageChosen, this, &ChannelPanel::ChoosePage);
  // On the music page EchoPreviewArea::Arrange disables the preview, and Qt delivers no mouse
  // clicks to a disabled widget.
  connect(echoPreview_->Preview(), &EqPreview::Clicked, this, [this] { ChoosePage(kPageEcho); });
  // findChildren finds only the sliders that exist at this point, so this loop must follow the
  // creation of the slider rows, the mic-sub group and the lower part.
  for (ImageSlider* slider : findChildren<ImageSlider*>())
    connect(slider, &ImageSlider::ValueChanged, this, &ChannelPanel::OnSliderChanged);
  // An application-wide filter, because Qt hands a wheel event to the widget under the pointer,
  // which may be any descendant; RouteWheel lets events from outside this panel pass untouched.
  qApp->installEventFilter(this);

  LanguageTable table;
  // If the table cannot be loaded, the controls keep the texts they were created with; the graph
  // language and accessible texts are still set.
  if (LoadLanguageTable(language_, &table)) ApplyDialogTexts(table, this, kDialogId);
  graph_->SetLanguage(language_);
  ApplyAccessibleTexts();
  // The first load of every value of the starting page from the image.
  FullRefresh();
}

ChannelPanel::~ChannelPanel() = default;

// Each meter shows a single band of kMeterSegments segments; the mic meter falls off at 30 ms and
// the music meter at 33 ms.
void ChannelPanel::CreateMeters() {
  for (size_t i = 0; i < meters_.size(); ++i) {
    auto* meter = new LevelMeter(this, kMeterIds[i]);
    meter->setGeometry(i == 0 ? panel::kMicMeterRect : panel::kMusicMeterRect);
    meter->SetBandCount(1);
    meter->SetSegmentCount(kMeterSegments);
    meter->ResetBands();
    meter->SetBackgroundColour(panel::PanelBackground());
    meter->StartFallOff(kMeterFallOffMs[i]);
    meters_[i] = meter;
  }
}

// The band table fills the band area; the single-band editor takes its place while a band is
// selected.
void ChannelPanel::CreateLowerPart() {
  bandArea_ = new QWidget(this);
  bandArea_->setGeometry(panel::kBandAreaRect);
  table_ = new BandTable(bandArea_);
  auto* layout = new QVBoxLayout(bandArea_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);
  // The editor is a child of the band area but is not added to its layout; only the table fills
  // the layout, and BandEditorSync decides which of the two is visible.
  editor_ = new BandEditor(bandArea_);
  graph_ = new EqGraph(this);
  SetControlId(graph_, kGraphId);
  graph_->setGeometry(panel::kGraphRect);
  graph_->SetBandCount(kGraphBands);
  graph_->ResetView();
  // BandEditorSync takes references to the graph, table, editor, image and accessors, so all of
  // them must exist first.
  bands_ = new BandEditorSync(*graph_, *table_, *editor_, image_, accessors_);
  FollowBandsWithDeviceCurve();
}

// Follows every edit of a band, after the band has been stored.
void ChannelPanel::FollowBandsWithDeviceCurve() {
  // Qt calls slots in the order they were connected, so these slots, connected after
  // BandEditorSync was built, run after any slot it connected to the same signals.
  connect(graph_, &EqGraph::BandChanged, this, &ChannelPanel::UpdateDeviceCurve);
  connect(table_, &BandTable::CellEdited, this, &ChannelPanel::UpdateDeviceCurve);
  connect(editor_, &BandEditor::TypeChosen, this, &ChannelPanel::UpdateDeviceCurve);
  connect(editor_, &BandEditor::SliderMoved, this, &ChannelPanel::UpdateDeviceCurve);
  connect(editor_, &BandEditor::BoxesEntered, this, &ChannelPanel::UpdateDeviceCurve);
}

void ChannelPanel::SetDeviceCurveShown(bool shown) {
  deviceCurveShown_ = shown;
  UpdateDeviceCurve();
}

void ChannelPanel::ToggleDeviceCurve() {
  SetDeviceCurveShown(!deviceCurveShown_);
  // Only the user's toggle emits; SetDeviceCurveShown changes the state silently.
  emit DeviceCurveToggled(deviceCurveShown_);
}

// About a microsecond per band: cheap enough for every step of a drag.
void ChannelPanel::UpdateDeviceCurve() {
  // The curve is computed from the shown page's bands as stored in the image; when it is hidden,
  // an empty vector goes to the graph instead.
  graph_->SetDeviceCurve(deviceCurveShown_ ? DeviceResponseCurve(BandsOfPage(image_.eqArea, page_))
                                           : std::vector<float>());
}

void ChannelPanel::ApplyAccessibleTexts() {
  buttons_->ApplyLanguage(language_);
  echoPreview_->ApplyLanguage(language_);
  micSub_->ApplyLanguage(language_);
  for (size_t i = 0; i < meters_.size(); ++i) {
    // Each meter's name serves as both its screen-reader name and its tooltip.
    meters_[i]->setAccessibleName(panel::kMeterNames[i].In(language_));
    meters_[i]->setToolTip(panel::kMeterNames[i].In(language_));
  }
  graph_->setAccessibleName(panel::kGraphName.In(language_));
  editor_->ApplyLanguage(language_);
}

QColor ChannelPanel::AccentColour() const {
  // The index is always in range because the constructor and SetPage both clamp page_ to 0 through
  // kPageCount - 1.
  return QColor::fromRgba(panel::kAccentColours[static_cast<size_t>(page_)]);
}

// --- pages ---

void ChannelPanel::SetPage(int page) {
  page_ = std::clamp(page, 0, kPageCount - 1);
  FullRefresh();
}

void ChannelPanel::ChoosePage(int page) {
  // Choosing the page already shown does nothing, so the band selection and slider state survive a
  // click on the current page button.
  if (page == page_) return;
  SetPage(page);
}

void ChannelPanel::ApplyLanguage(const LanguageTable& table, Language language) {
  language_ = language;
  // Unlike the constructor, this applies the table unconditionally; the caller supplies an already
  // loaded table.
  ApplyDialogTexts(table, this, kDialogId);
  graph_->SetLanguage(language_);
  ApplyAccessibleTexts();
  FullRefresh();
}

void ChannelPanel::FullRefresh() {
  // The sync learns the page and language before it rebuilds the table for them.
  bands_->SetPage(page_, language_);
  bands_->RebuildBandTable();
  ReloadFromImage();
}

void ChannelPanel::ReloadFromImage() {
  ArrangeControls();
  LoadSliderValues();
  // The selection is cleared before the editor's visibility is updated, so after a reload the band
  // table is shown rather than the single-band editor.
  bands_->ClearSelection();
  bands_->UpdateEditorVisibility();
  bands_->LoadBands();
  bands_->ApplyTableColours(AccentColour());
  echoPreview_->Load(image_, page_);
  rows_->UpdateCaptions(page_, language_);
  micSub_->Load(image_, language_);
  // Last, so the device curve reflects the bands just loaded.
  UpdateDeviceCurve();
}

void ChannelPanel::ArrangeControls() {
  // Invalidates the rows kAccentLineY - 1 and kAccentLineY across the full width, so paintEvent
  // redraws the accent line in the new page's colour.
  update(QRect(0, panel::kAccentLineY - 1, width(), kAccentStripHeight));
  buttons_->Arrange(page_, language_);
  graph_->SetIdentity(page_);
  const bool metersShown = page_ == kPageMic || page_ == kPageMusic;
  for (LevelMeter* meter : meters_) meter->setVisible(metersShown);
  rows_->Arrange(page_);
  echoPreview_->Arrange(page_);
  micSub_->Arrange(page_);
}

void ChannelPanel::LoadSliderValues() {
  rows_->Load(accessors_, page_);
}

// --- parameters ---

void ChannelPanel::OnSliderChanged(int sliderId) {
  // The slider rows get the first chance at the slider; the mic-sub group is asked only if the
  // rows do not claim it, and it ignores ids that are not its own.
  if (!rows_->Move(accessors_, page_, sliderId)) micSub_->Move(accessors_, sliderId, language_);
}

void ChannelPanel::UpdateLevels() {
  for (size_t i = 0; i < meters_.size(); ++i) {
    // A relaxed load reads each level on its own, with no ordering against the other image fields;
    // the span of one value matches the meter's single band.
    const int level = image_.levelMeters[i].load(std::memory_order_relaxed);
    meters_[i]->SetLevel(std::span<const int>(&level, 1), 0);
  }
}

// --- status bar ---

void ChannelPanel::ToggleBypass() {
  bands_->ToggleBypass();
}

int ChannelPanel::BypassState() {
  return bands_->BypassState();
}

void ChannelPanel::ResetCurrentEq() {
  bands_->ResetCurrentEq();
}

void ChannelPanel::LoadBands() {
  bands_->LoadBands();
  // The bands changed, so the device curve is recomputed.
  UpdateDeviceCurve();
}

// --- painting and layout ---

void ChannelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(AccentColour());
  // A one-pixel line across the whole width, in the accent colour of the current page.
  painter.drawLine(0, panel::kAccentLineY, width() - 1, panel::kAccentLineY);
}

// The graph reaches the bottom-right corner, the band area follows its height, and the back
// button keeps its distance from the right edge.
void ChannelPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize size = event->size();
  const QPoint graphTopLeft = panel::kGraphRect.topLeft();
  graph_->setGeometry(QRect(
      graphTopLeft, QSize(size.width() - graphTopLeft.x(), size.height() - graphTopLeft.y())));
  const QRect band = panel::kBandAreaRect;
  // The band area keeps its x, y and width; its height is the panel height minus the graph's top,
  // so both end at the bottom edge.
  bandArea_->setGeometry(band.x(), band.y(), band.width(), size.height() - graphTopLeft.y());
  const QRect back = panel::kBackButtonRect;
  // Example: a panel 100 px wider than the template moves the back button 100 px right; a narrower
  // one moves it left.
  const int rightShift = size.width() - panel::kTemplateRect.width();
  buttons_->Back()->setGeometry(back.translated(rightShift, 0));
}

// --- keyboard and wheel ---

// Enter and Escape never close or leave the panel.
void ChannelPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Escape) {
    // An accepted key event does not propagate to the parent, so a containing window sees neither
    // Enter nor Escape.
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// A wheel turn anywhere over the panel goes to the focused slider or graph; Qt would give it to
// the control under the pointer. The echo preview opens its page from the keyboard too.
bool ChannelPanel::eventFilter(QObject* watched, QEvent* event) {
  // Every wheel event in the application passes here; RouteWheel returns false for those it does
  // not take, and they are delivered normally.
  if (event->type() == QEvent::Wheel) return RouteWheel(watched, static_cast<QWheelEvent*>(event));
  if (event->type() == QEvent::KeyPress && watched == echoPreview_->Preview() &&
      IsActivationKey(static_cast<QKeyEvent*>(event)->key())) {
    ChoosePage(kPageEcho);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

QWidget* ChannelPanel::WheelTarget() const {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || !isAncestorOf(focused)) return nullptr;
  // Only a focused slider or the graph inside this panel takes rerouted wheel turns; any other
  // focus leaves the wheel to Qt.
  return qobject_cast<ImageSlider*>(focused) != nullptr || focused == graph_ ? focused : nullptr;
}

bool ChannelPanel::RouteWheel(QObject* receiver, QWheelEvent* event) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (widget == nullptr || (widget != this && !isAncestorOf(widget))) return false;
  QWidget* target = WheelTarget();
  // sendEvent passes the routed copy through the application filters again with target as
  // receiver; this check then returns false and stops the copy from being routed a second time.
  if (target == nullptr || target == widget) return false;
  // The position is remapped into the target's coordinates; the global position, deltas, buttons,
  // modifiers, phase, inversion and source are copied, and the original event is swallowed.
  QWheelEvent routed(target->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                     event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                     event->phase(), event->inverted(), event->source());
  QCoreApplication::sendEvent(target, &routed);
  return true;
}

}  // namespace v7
