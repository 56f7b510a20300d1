// SPDX-License-Identifier: GPL-3.0-or-later
// A ribbon element's picture greys out while its command is disabled, and a menu entry shows its
// command's shortcut.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QTest>

#include "ui/ribbon/RibbonButton.h"

namespace v7 {
namespace {

constexpr int kPictureSize = 16;
// A pixel counts as coloured when its channels spread at least this far.
constexpr int kColouredSpread = 60;

QPixmap RedPicture() {
  QPixmap picture(kPictureSize, kPictureSize);
  picture.fill(Qt::red);
  return picture;
}

// Scores a pixel by the gap between its largest and smallest channel. Pure red (255, 0, 0) has a
// spread of 255 and counts. Any grey has equal channels and a spread of 0, so it never counts.
int ColouredPixels(const QImage& image) {
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int spread =
          std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
      if (spread >= kColouredSpread) ++coloured;
    }
  }
  return coloured;
}

// Runs each check once for each button kind listed in the instantiation below.
class PictureGreyingTest : public ::testing::TestWithParam<RibbonButton::Kind> {};

TEST_P(PictureGreyingTest, ADisabledCommandShowsItsPictureGreyed) {
  QAction action;
  RibbonButton button(1, GetParam(), &action);
  button.SetPicture(RedPicture());
  // Gives the widget its preferred size so the grabbed image holds the whole element.
  button.resize(button.sizeHint());
  const QImage enabled = button.grab().toImage();
  action.setEnabled(false);
  const QImage disabled = button.grab().toImage();
  EXPECT_NE(enabled, disabled);
  // The enabled image must keep the entire red picture coloured, while the disabled one below must
  // have no coloured pixel at all, not merely dimmer ones.
  EXPECT_GE(ColouredPixels(enabled), kPictureSize * kPictureSize);
  EXPECT_EQ(ColouredPixels(disabled), 0);
  action.setEnabled(true);
  // Enabling again has to give back exactly the first image.
  EXPECT_EQ(button.grab().toImage(), enabled);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureGreyingTest,
                         ::testing::Values(RibbonButton::Kind::Small, RibbonButton::Kind::Large));

TEST(MenuEntryTest, ShowsAndNamesItsShortcut) {
  QAction action(QStringLiteral("&Open..."));
  action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  RibbonButton plain(1, RibbonButton::Kind::Small, &action);
  RibbonButton entry(2, RibbonButton::Kind::Small, &action);
  entry.SetShowsShortcut(true);
  const QString key = action.shortcut().toString(QKeySequence::NativeText);
  // The entry must grow by more than the width of the shortcut text, so the shortcut needs room
  // beyond its own glyphs.
  EXPECT_GT(entry.sizeHint().width(),
            plain.sizeHint().width() + entry.fontMetrics().horizontalAdvance(key));
  entry.resize(entry.sizeHint());
  // Both buttons get the same size, so the images compare like for like and the drawn shortcut
  // makes the only difference.
  plain.resize(entry.sizeHint());
  EXPECT_NE(entry.grab().toImage(), plain.grab().toImage());
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&entry);
  ASSERT_NE(spoken, nullptr);
  // Screen readers must be given the same native text of Ctrl+O that the entry shows.
  EXPECT_EQ(spoken->text(QAccessible::Accelerator), key);
}

}  // namespace
}  // namespace v7
