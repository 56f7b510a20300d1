// SPDX-License-Identifier: GPL-3.0-or-later
// A ribbon group sets a column holding a picture-only element apart from the next column, so the
// picture does not read as the icon of the element beside it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonGroup.h"
#include "ui/ribbon/RibbonSeparator.h"

namespace v7 {
namespace {

constexpr int kPictureSize = 16;

struct GroupCase {
  const char* name;
  // The elements in the order they are added: 'p' a picture alone, 't' a text.
  const char* elements;
  int separators;
};

void PrintTo(const GroupCase& c, std::ostream* os) {
  *os << c.name;
}

const GroupCase kGroups[] = {
    {"PictureColumnThenTexts", "pptpp", 1},
    {"TextsOnly", "tttt", 0},
    {"PictureColumnLast", "ttp", 0},
    {"TextColumnThenPictures", "tttpp", 0},
};

class RibbonGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(RibbonGroupTest, APictureColumnIsSetApartFromTheNext) {
  RibbonGroup group(QStringLiteral("Edit"));
  QPixmap picture(kPictureSize, kPictureSize);
  picture.fill(Qt::darkGreen);
  int id = 0;
  for (const char* kind = GetParam().elements; *kind != '\0'; ++kind) {
    auto* button = new RibbonButton(++id, RibbonButton::Kind::Small,
                                    *kind == 'p' ? QString() : QStringLiteral("Keep as A"));
    if (*kind == 'p') button->SetPicture(picture);
    group.AddSmall(button);
  }
  group.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
  const QList<RibbonSeparator*> separators = group.findChildren<RibbonSeparator*>();
  ASSERT_EQ(separators.size(), GetParam().separators);
  for (RibbonSeparator* separator : separators) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(separator)->role(), QAccessible::Separator);
    // Between the columns: right of the first element, left of the last.
    const QList<RibbonButton*> buttons = group.findChildren<RibbonButton*>();
    EXPECT_GE(separator->x(), buttons.first()->geometry().right());
    EXPECT_LE(separator->geometry().right(), buttons.last()->x());
  }
}

INSTANTIATE_TEST_SUITE_P(Columns, RibbonGroupTest, ::testing::ValuesIn(kGroups),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace v7
