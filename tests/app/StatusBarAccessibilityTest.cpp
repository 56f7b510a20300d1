// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the main window's status bar, in both languages: every pane and
// control under a name of its own, and each pane's text as its value.

#include <QAccessible>
#include <QSet>

#include "app/MainWindow.h"
#include "app/ShellFixture.h"
#include "support/CjkText.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/RibbonStatusBar.h"
#include "ui/ribbon/StatusBarPane.h"

namespace v7::test {
namespace {

constexpr QAccessible::Role kPaneRole = QAccessible::StaticText;

struct Element {
  QAccessible::Role role;
  QString name;
  QString value;
};

// The status bar's panes and controls, as the accessibility tree holds them.
std::vector<Element> Elements(QWidget* statusBar) {
  std::vector<Element> found;
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(statusBar);
  for (int index = 0; bar != nullptr && index < bar->childCount(); ++index) {
    QAccessibleInterface* child = bar->child(index);
    const QAccessible::Role role = child->role();
    if (role != kPaneRole && role != QAccessible::CheckBox && role != QAccessible::Button) continue;
    found.push_back({role, child->text(QAccessible::Name), child->text(QAccessible::Value)});
  }
  return found;
}

class StatusBarAccessibilityTest : public ShellFixture,
                                   public ::testing::WithParamInterface<Language> {};

TEST_P(StatusBarAccessibilityTest, EveryPaneAndControlHasAUniqueNameAndPanesTellTheirText) {
  Start(GetParam() == Language::English ? Language::Chinese : Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  app->SwitchLanguage();
  auto* ribbon = dynamic_cast<MainRibbon*>(app->Window()->Ribbon());
  ASSERT_NE(ribbon, nullptr);
  ribbon->UpdateCommandUI();

  const std::vector<Element> elements = Elements(ribbon->StatusBar());
  // Three panes (device, mode, A/B slot) and three controls.
  ASSERT_EQ(elements.size(), 6u);
  QSet<QString> names;
  for (const Element& element : elements) {
    EXPECT_FALSE(element.name.isEmpty());
    EXPECT_EQ(HasCjk(element.name), GetParam() == Language::Chinese) << element.name.toStdString();
    names.insert(element.name);
    if (element.role == kPaneRole) {
      EXPECT_FALSE(element.value.isEmpty()) << element.name.toStdString();
      EXPECT_EQ(HasCjk(element.value), GetParam() == Language::Chinese)
          << element.value.toStdString();
    }
  }
  EXPECT_EQ(names.size(), static_cast<qsizetype>(elements.size()));
  EXPECT_EQ(ribbon->StatusBar()->DevicePane()->accessibleDescription(),
            ribbon->StatusBar()->DevicePane()->Text().trimmed());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StatusBarAccessibilityTest,
                         ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& caseInfo) {
                           return caseInfo.param == Language::English ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace v7::test
