// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/BandEditorSync.h"

#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "dsp/ResponseCurve.h"
#include "edit/ParameterAccessors.h"
#include "params/ParameterImage.h"
#include "ui/panels/BandTable.h"
#include "ui/panels/BandTableModel.h"
#include "ui/panels/BandTexts.h"
#include "ui/widgets/EqGraph.h"

namespace v7 {

namespace {

using Column = BandTableModel::Column;

// Below this a typed frequency or Q counts as no number and leaves the band's value alone.
constexpr double kNoValue = 1e-7;
// Frequencies from the image or from typed text are clamped to this range before the graph gets
// them: a typed 5 becomes 20 and a typed 50000 becomes 20000.
constexpr float kMinFrequency = 20.0f;
constexpr float kMaxFrequency = 20000.0f;
// Opaque colour given to the table as the row background, with the accent as the text colour.
constexpr QRgb kRowBackground = 0xFF141414;

// The test is on the magnitude, so negative numbers also count as values. LeadingNumber returns 0
// for text with no number, and such text fails here.
bool IsValue(double value) {
  return std::fabs(value) >= kNoValue;
}

}  // namespace

// The editor is the QObject parent, so this object is deleted with it. Graph, table, image and
// accessors are held by reference and must outlive it. Every signal that makes the three views
// follow each other is wired here.
BandEditorSync::BandEditorSync(EqGraph& graph, BandTable& table, BandEditor& editor,
                               ParameterImage& image, ParameterAccessors& accessors)
    : QObject(&editor),
      graph_(graph),
      table_(table),
      editor_(editor),
      image_(image),
      accessors_(accessors) {
  // Direct: the band reaches the machine before the graph goes on with a drag.
  connect(&graph_, &EqGraph::BandChanged, this, &BandEditorSync::OnBandChanged,
          Qt::DirectConnection);
  // A click on empty graph space drops the selection and shows the table again.
  connect(&graph_, &EqGraph::BackgroundClicked, this, &BandEditorSync::OnBackgroundClick);
  connect(&table_, &BandTable::CellEdited, this, &BandEditorSync::OnTableEdit);
  // Moving between rows only marks the band in the graph. Nothing is sent, and the editor does not
  // open.
  connect(&table_, &BandTable::RowHighlighted, this,
          [this](int row) { graph_.SetSelectedBand(row); });
  // Activating a row opens that band in the editor.
  connect(&table_, &BandTable::RowChosen, this, &BandEditorSync::ChooseRowFromKeyboard);
  connect(&editor_, &BandEditor::TypeChosen, this, &BandEditorSync::OnTypeRadio);
  connect(&editor_, &BandEditor::SliderMoved, this, &BandEditorSync::OnSliderMoved);
  // All three boxes are applied together. With no band selected, ApplyEditBoxes returns at its
  // range check because -1 is out of range.
  connect(&editor_, &BandEditor::BoxesEntered, this, [this] { ApplyEditBoxes(selectedBand_); });
  connect(&editor_, &BandEditor::CloseRequested, this, &BandEditorSync::CloseEditor);
}

// Only stores the page and language. RebuildBandTable and LoadBands must follow before the table
// and graph show the new page.
void BandEditorSync::SetPage(int page, Language language) {
  page_ = page;
  language_ = language;
}

int BandEditorSync::BandCount() const {
  // Every band index that comes from the table, the editor or the keyboard is checked against this
  // count.
  return page_ == kPageMic || page_ == kPageMusic ? kBandsOnMicAndMusic : kBandsOnOtherPages;
}

// --- refresh ---

void BandEditorSync::RebuildBandTable() {
  // Leaves placeholder texts in every row; LoadBands writes the stored values over them.
  table_.Rebuild(BandCount(), language_);
}

void BandEditorSync::ApplyTableColours(const QColor& accent) {
  table_.ApplyColours(accent, QColor::fromRgba(kRowBackground));
}

// Exactly one of the two is visible: the table when no band is selected, the editor otherwise.
void BandEditorSync::UpdateEditorVisibility() {
  const bool editing = selectedBand_ != -1;
  table_.setVisible(!editing);
  editor_.setVisible(editing);
}

// Clears the graph's marker, sets the page and the band count, then loads each band and the bypass
// flag. selectedBand_ is not touched here; the panel resets it with ClearSelection.
void BandEditorSync::LoadBands() {
  graph_.SetSelectedBand(-1);
  graph_.SetIdentity(page_);
  graph_.SetBandCount(BandCount());
  for (int i = 0; i < BandCount(); ++i) LoadBand(i);
  graph_.SetBypass(image_.GetEqBypass(page_) != 0);
  graph_.update();
}

// The table shows what is stored; the graph draws it within the limits of the band's type.
void BandEditorSync::LoadBand(int index) {
  // Type code, gain, frequency and Q as stored for this page and band.
  const EqBandSettings stored = image_.GetEqBand(page_, index);
  const FilterType type = FilterTypeFromCode(stored.type);
  EqGraphBand& band = graph_.Band(index);
  // A band that is off keeps the values the band count gave it.
  band.type = type;
  // For a type that is not active, only the type field changes, and the band keeps its earlier
  // values.
  if (IsActiveType(type)) graph_.SetBandType(index, type);
  graph_.RecomputeBand(index);
  // Gain is always applied and written to the table, including 0 dB.
  graph_.SetBandGain(index, stored.gainDb);
  BandTableModel& model = table_.Model();
  model.SetCell(index, Column::kGainColumn, band::GainText(stored.gainDb));
  // A stored frequency or Q of 0 leaves the graph's value and the table's placeholder text alone.
  if (IsValue(stored.freqHz)) {
    // Only the graph gets the clamped value. A stored 25000 draws at 20000 Hz but the table still
    // shows "25000Hz".
    band.frequency = std::clamp(static_cast<float>(stored.freqHz), kMinFrequency, kMaxFrequency);
    graph_.RecomputeBand(index);
    model.SetCell(index, Column::kFrequencyColumn, band::FrequencyText(stored.freqHz));
  }
  if (IsValue(stored.q)) {
    graph_.SetBandQ(index, stored.q);
    model.SetCell(index, Column::kQColumn, band::QText(stored.q));
  }
  model.SetCell(index, Column::kTypeColumn, band::TypeName(type, language_));
}

// --- status bar ---

void BandEditorSync::ToggleBypass() {
  // The graph's bypass drawing only changes when BypassState is called afterwards.
  accessors_.ToggleEqBypass(page_);
}

int BandEditorSync::BypassState() {
  // Reads the bypass from the image, gives it to the graph and returns the raw value; non-zero
  // means bypassed.
  const int bypass = image_.GetEqBypass(page_);
  graph_.SetBypass(bypass != 0);
  graph_.update();
  return bypass;
}

void BandEditorSync::ResetCurrentEq() {
  accessors_.ResetEqBlock(page_);
}

// --- graph ---

void BandEditorSync::OnBandChanged(const EqGraphBand& band, int index) {
  // Runs during a graph drag, through the direct connection, and on a keyboard choice. Table
  // cells, boxes, sliders, row selection and the large number are all rewritten from the graph's
  // band before it is sent.
  BandTableModel& model = table_.Model();
  model.SetCell(index, Column::kGainColumn, band::GainText(band.gain));
  editor_.SetBoxText(BandEditor::kGain, band::GainText(band.gain));
  model.SetCell(index, Column::kFrequencyColumn, band::FrequencyText(band.frequency));
  editor_.SetBoxText(BandEditor::kFrequency, band::FrequencyText(band.frequency));
  model.SetCell(index, Column::kQColumn, band::QText(band.q));
  editor_.SetBoxText(BandEditor::kQ, band::QText(band.q));
  editor_.SetSliderPositions(band);
  table_.SelectRow(index);
  editor_.SetNumber(index + 1);
  // Frequency goes out cut towards zero to whole Hz: 999.7 Hz is sent as 999.
  accessors_.SetEqBand(page_, index, static_cast<int>(band.type),
                       static_cast<int>(std::trunc(band.frequency)), band.gain, band.q);
  model.SetCell(index, Column::kTypeColumn, band::TypeName(band.type, language_));
  ShowType(band.type);
  // Visibility is switched only when going from no selection to one, so dragging between bands
  // does not hide and show the editor again.
  const bool wasNone = selectedBand_ == -1;
  selectedBand_ = index;
  if (wasNone) UpdateEditorVisibility();
}

void BandEditorSync::OnBackgroundClick() {
  // Does nothing when no band is selected, so repeated clicks are harmless.
  if (selectedBand_ == -1) return;
  selectedBand_ = -1;
  UpdateEditorVisibility();
}

// Enter on a table row picks the band as a click on its marker would.
void BandEditorSync::ChooseRowFromKeyboard(int row) {
  // Rows outside the current band count are ignored.
  if (row < 0 || row >= BandCount()) return;
  graph_.SetSelectedBand(row);
  OnBandChanged(graph_.Band(row), row);
  // typeRadio_ is -1 for a band that is off, so focus then goes to the first radio.
  editor_.Radio(std::max(typeRadio_, 0))->setFocus(Qt::TabFocusReason);
}

// Escape in the editor: back to the table, on the row of the band that was edited.
void BandEditorSync::CloseEditor() {
  // Kept before OnBackgroundClick clears the selection, so the table can return to the edited row.
  const int band = selectedBand_;
  OnBackgroundClick();
  if (band == -1) return;
  table_.SelectRow(band);
  table_.setFocus(Qt::TabFocusReason);
}

// --- type ---

void BandEditorSync::OnTypeRadio(int type) {
  // The Q range follows the radio even with no band selected; the band itself changes only when
  // one is.
  editor_.SetQRange(static_cast<FilterType>(type));
  if (selectedBand_ != -1) SetTypeFromEditor(selectedBand_, type);
}

// Shared by the type radios and the table's type column; `type` is a filter type code.
void BandEditorSync::SetTypeFromEditor(int band, int type) {
  const FilterType filter = FilterTypeFromCode(type);
  graph_.SetBandType(band, filter);
  graph_.update();
  // Sent before the texts are refreshed. Q and gain are then read back from the graph, so the
  // boxes, cells and sliders show what the band holds under its new type. Frequency is not
  // rewritten.
  SendBand(band);
  const EqGraphBand& values = graph_.Band(band);
  BandTableModel& model = table_.Model();
  model.SetCell(band, Column::kQColumn, band::QText(values.q));
  editor_.SetBoxText(BandEditor::kQ, band::QText(values.q));
  model.SetCell(band, Column::kGainColumn, band::GainText(values.gain));
  editor_.SetBoxText(BandEditor::kGain, band::GainText(values.gain));
  editor_.SetSliderPosition(BandEditor::kQ, values.q);
  editor_.SetSliderPosition(BandEditor::kGain, values.gain);
  ShowType(filter);
  model.SetCell(band, Column::kTypeColumn, band::TypeName(filter, language_));
}

// The radios, the Q range and whether gain can be set follow the band's type.
void BandEditorSync::ShowType(FilterType type) {
  // Radio index is the type code minus one: PEQ (1) gives radio 0, HS (5) gives radio 4, and OFF
  // gives -1, which checks no radio.
  typeRadio_ = static_cast<int>(type) - 1;
  editor_.SetQRange(type);
  // Gain can only be set for PEQ and the two shelves; LP and HP get a disabled gain box.
  editor_.SetGainEnabled(type == FilterType::Peq || type == FilterType::Ls ||
                         type == FilterType::Hs);
  editor_.CheckTypeRadio(typeRadio_);
}

// --- typed values ---

void BandEditorSync::OnSliderMoved(BandEditor::Value value, int position) {
  switch (value) {
    case BandEditor::kGain:
      // Positions are in slider units: gain 35 becomes "+3.5dB" and Q 141 becomes "1.41", while
      // frequency is written as whole Hz.
      editor_.SetBoxText(value, band::GainText(position / double(BandEditor::kGainScale)));
      break;
    case BandEditor::kFrequency:
      editor_.SetBoxText(value, QString::asprintf("%dHz", position));
      break;
    case BandEditor::kQ:
      editor_.SetBoxText(value, band::QText(position / double(BandEditor::kQScale)));
      break;
  }
  // All three boxes are read back, so the other two boxes' current texts are applied along with
  // the moved one.
  ApplyEditBoxes(selectedBand_);
}

// The sliders stay where they are: only a change from the graph, the table or the radios
// moves them.
void BandEditorSync::ApplyEditBoxes(int band) {
  // Also rejects -1 when no band is selected.
  if (band < 0 || band >= BandCount()) return;
  // Text without a leading number gives 0. Frequency and Q below kNoValue are ignored in
  // ApplyNumbers, while gain becomes 0 dB.
  ApplyNumbers(band, band::LeadingNumber(editor_.BoxText(BandEditor::kGain)),
               band::LeadingNumber(editor_.BoxText(BandEditor::kFrequency)),
               band::LeadingNumber(editor_.BoxText(BandEditor::kQ)));
  // Boxes and cells are rewritten from the graph's values: a typed "1000 Hz" comes back as
  // "1000Hz", and a typed "5" comes back as "20Hz" after clamping.
  WriteValueTexts(band);
  table_.Model().SetCell(band, Column::kTypeColumn,
                         band::TypeName(graph_.Band(band).type, language_));
}

void BandEditorSync::OnTableEdit(int row, int column, const QString& text) {
  // A name that matches no type in the current language gives -1 and is ignored.
  if (column == Column::kTypeColumn) {
    const int type = band::TypeIndexFromName(text, language_);
    if (type != -1) SetTypeFromEditor(row, type);
  } else if (column >= Column::kGainColumn && column <= Column::kQColumn) {
    ApplyTableRow(row);
  }
}

void BandEditorSync::ApplyTableRow(int band) {
  if (band < 0 || band >= BandCount()) return;
  const BandTableModel& model = table_.Model();
  ApplyNumbers(band, band::LeadingNumber(model.Cell(band, Column::kGainColumn)),
               band::LeadingNumber(model.Cell(band, Column::kFrequencyColumn)),
               band::LeadingNumber(model.Cell(band, Column::kQColumn)));
  WriteValueTexts(band);
  // Unlike the edit-box path, this path also moves the sliders to the band's new values.
  editor_.SetSliderPositions(graph_.Band(band));
}

void BandEditorSync::ApplyNumbers(int band, double gain, double frequency, double q) {
  // Gain is applied whatever was read; only frequency has a no-value test here.
  graph_.SetBandGain(band, static_cast<float>(gain));
  if (IsValue(frequency)) {
    // Frequency is written straight into the band and then recomputed, clamped as in LoadBand.
    graph_.Band(band).frequency =
        static_cast<float>(std::clamp(frequency, double(kMinFrequency), double(kMaxFrequency)));
    graph_.RecomputeBand(band);
  }
  graph_.SetBandQ(band, static_cast<float>(q));
  graph_.update();
  // Every applied edit ends with a redraw and a send.
  SendBand(band);
}

void BandEditorSync::WriteValueTexts(int band) {
  const EqGraphBand& values = graph_.Band(band);
  BandTableModel& model = table_.Model();
  const QString gain = band::GainText(values.gain);
  const QString frequency = band::FrequencyText(values.frequency);
  const QString q = band::QText(values.q);
  // The texts come from the graph's values rather than from what was typed, so both views show
  // what the graph accepted.
  model.SetCell(band, Column::kGainColumn, gain);
  model.SetCell(band, Column::kFrequencyColumn, frequency);
  model.SetCell(band, Column::kQColumn, q);
  editor_.SetBoxText(BandEditor::kGain, gain);
  editor_.SetBoxText(BandEditor::kFrequency, frequency);
  editor_.SetBoxText(BandEditor::kQ, q);
}

void BandEditorSync::SendBand(int band) {
  const EqGraphBand& values = graph_.Band(band);
  // Same conversion as in OnBandChanged: frequency cut to whole Hz, e.g. 1234.9 becomes 1234.
  accessors_.SetEqBand(page_, band, static_cast<int>(values.type),
                       static_cast<int>(std::trunc(values.frequency)), values.gain, values.q);
}

}  // namespace v7
