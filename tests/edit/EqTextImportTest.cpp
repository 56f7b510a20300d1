// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/EqTextImport.h"
#include "edit/ImageDifferenceWriter.h"
#include "protocol/Commands.h"
#include "protocol/RecordingSink.h"

namespace v7 {
namespace {

using testing_support::RecordingSink;

// The music page's text with its third filter line replaced.
std::string WithThirdLine(const std::string& text, const std::string& line) {
  // The loop moves start past the first two newlines, so it lands on the first character of the
  // third line. For "a\nb\nc\nd", start becomes 4 and end 5, and the result is "a\nb\n" + line +
  // "\nd".
  size_t start = 0;
  for (int i = 0; i < 2; ++i) start = text.find('\n', start) + 1;
  const size_t end = text.find('\n', start);
  return text.substr(0, start) + line + text.substr(end);
}

class EqTextImportTest : public testing::Test {
 protected:
  // Every test exports and imports against the startup bands filled here, so the exported text has
  // known content.
  EqTextImportTest() { image_.FillStartupBands(); }

  ParameterImage image_;
  RecordingSink sink_;
  ParameterAccessors accessors_{image_, sink_};
};

TEST_F(EqTextImportTest, SendsSetEqBandForTheChangedBandOnly) {
  // The third filter line is replaced by a peaking filter at 140 Hz, -4.5 dB, Q 2.5. Only that
  // band differs, so the writer sends one write-memory report for the band record followed by one
  // DSP write.
  const std::string exported = ExportParametricEqText(image_.eqArea, kPageMusic);
  const EqTextFieldsImport import =
      ImportEqText(CaptureEditable(image_), kPageMusic,
                   WithThirdLine(exported, "Filter 3: ON PK Fc 140 Hz Gain -4.5 dB Q 2.5"));
  ASSERT_FALSE(import.error);
  ASSERT_TRUE(WriteImageDifferences(accessors_, import.wanted));
  ASSERT_EQ(sink_.sent.size(), 2u);
  EXPECT_EQ(sink_.sent[0].bytes[1], kCmdWriteMemory);
  EXPECT_EQ(sink_.sent[1].bytes[1], kCmdWriteDsp);
  // Band index 2 is the third filter. The PK line is read back as gain -4.5, 140 Hz, Q 2.5, type
  // 1.
  EXPECT_EQ(image_.GetEqBand(kPageMusic, 2), (EqBandSettings{-4.5f, 140, 2.5f, 1}));
  EXPECT_EQ(CaptureEditable(image_), import.wanted);
}

TEST_F(EqTextImportTest, AnUnchangedExportSendsNothing) {
  // Each page's own export is imported back unchanged, and the sink must still be empty after all
  // pages have been written.
  for (int page = 0; page < kPageCount; ++page) {
    const EqTextFieldsImport import =
        ImportEqText(CaptureEditable(image_), page, ExportParametricEqText(image_.eqArea, page));
    ASSERT_FALSE(import.error);
    EXPECT_TRUE(WriteImageDifferences(accessors_, import.wanted));
  }
  EXPECT_TRUE(sink_.sent.empty());
}

TEST_F(EqTextImportTest, ARefusedTextLeavesTheFieldsAsTheyAre) {
  const EditableFields current = CaptureEditable(image_);
  const EqTextFieldsImport import =
      ImportEqText(current, kPageMain, "Filter 1: ON AP Fc 100 Hz Q 1\n");
  ASSERT_TRUE(import.error);
  EXPECT_EQ(import.error->problem, EqTextProblem::kUnsupportedType);
  EXPECT_EQ(import.wanted, current);
}

}  // namespace
}  // namespace v7
