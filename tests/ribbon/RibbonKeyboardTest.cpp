// SPDX-License-Identifier: GPL-3.0-or-later
// The ribbon from the keyboard and through a screen reader: focus, tab switching, slider keys,
// pressing and ticking, the application menu's keys, and what the accessibility tree reports.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "controllers/CommandActions.h"
#include "support/CjkText.h"
#include "ui/ribbon/RibbonAppButton.h"
#include "ui/ribbon/RibbonAppMenu.h"
#include "ui/ribbon/RibbonBar.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonIds.h"
#include "ui/ribbon/RibbonLayout.h"
#include "ui/ribbon/RibbonStepSlider.h"
#include "ui/ribbon/RibbonTab.h"

namespace v7 {
namespace {

namespace Id = RibbonId;
using Command = CommandActions::Command;

using test::HasCjk;

// Each test gets a whole ribbon built for one language, and the instantiation at the end runs it
// in both.
class RibbonKeyboardTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    // The ribbon gets a fixed width of 1000 and its preferred height. It is shown and activated
    // because key clicks and focus changes need an active window. The ASSERT stops a test whose
    // window never becomes active.
    RibbonLayout::Build(bar, actions, GetParam());
    bar.resize(1000, bar.sizeHint().height());
    bar.show();
    bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
  }
  // Focusable elements on the shown tab and the tab row.
  QList<QWidget*> Reachable() const {
    QList<QWidget*> widgets;
    // Elements on hidden tabs are not visible, so only the current tab and the tab row are
    // collected.
    for (QWidget* widget : bar.findChildren<QWidget*>()) {
      // The bitwise test also accepts Qt::StrongFocus, which includes the TabFocus bit.
      if (widget->isVisible() && widget->focusPolicy() & Qt::TabFocus) widgets.append(widget);
    }
    return widgets;
  }
  // Declared before the bar, so it is built first and destroyed after the bar that Build fills
  // from it.
  CommandActions actions{GetParam()};
  RibbonBar bar;
};

TEST_P(RibbonKeyboardTest, TabReachesEveryControlWithAFocusMark) {
  const QList<QWidget*> reachable = Reachable();
  // A floor on the count, so an empty or truncated ribbon cannot pass the visit check.
  ASSERT_GE(reachable.size(), 15);
  QSet<QWidget*> visited;
  reachable.front()->setFocus(Qt::TabFocusReason);
  // Pressing Tab twice as many times as there are elements lets the chain wrap and pass every
  // element, even if it also passes through other widgets.
  for (int press = 0; press < 2 * reachable.size(); ++press) {
    visited.insert(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (QWidget* widget : reachable)
    EXPECT_TRUE(visited.contains(widget)) << widget->accessibleName().toStdString();
  // The focused element draws a mark: its picture differs from the unfocused one.
  auto* button = bar.Button(Id::kLoadModeFirst);
  // Without focus, the reference image has no focus mark.
  button->clearFocus();
  const QImage plain = button->grab().toImage();
  button->setFocus(Qt::TabFocusReason);
  EXPECT_NE(button->grab().toImage(), plain);
}

TEST_P(RibbonKeyboardTest, CtrlTabAndCtrlPageKeysSwitchTabs) {
  // From tab 0, Ctrl+Tab moves forward and wraps back to 0. Ctrl+PageUp on tab 0 wraps backwards
  // to tab 1.
  const struct {
    QKeyCombination key;
    int tab;
  } steps[] = {{Qt::CTRL | Qt::Key_Tab, 1},
               {Qt::CTRL | Qt::Key_Tab, 0},
               {Qt::CTRL | Qt::Key_PageDown, 1},
               {Qt::CTRL | Qt::Key_PageUp, 0},
               {Qt::CTRL | Qt::Key_PageUp, 1}};
  for (const auto& step : steps) {
    // keyClick takes the key and the modifiers separately, so the combination is split.
    QTest::keyClick(&bar, step.key.key(), step.key.keyboardModifiers());
    EXPECT_EQ(bar.ActiveTab(), step.tab);
  }
}

TEST_P(RibbonKeyboardTest, SliderStepsWithArrowsAndPageKeys) {
  RibbonStepSlider* slider = bar.Slider(Id::kMicSlider[0]);
  // Starting at 0 makes each expected position a plain offset from 0.
  slider->SetPosition(0);
  QSignalSpy commands(slider, &RibbonStepSlider::PositionCommand);
  // A page is a tenth of the range. For instance, a range of 100 gives 10, so PageDown from 0 goes
  // to -10 and Up then goes to -9.
  const int page = (RibbonLayout::kVolumeMax - RibbonLayout::kVolumeMin) / 10;
  // Right and Up add 1, Down subtracts 1, the page keys move a page, and End and Home jump to the
  // ends.
  const struct {
    Qt::Key key;
    int position;
  } steps[] = {{Qt::Key_Right, 1},
               {Qt::Key_Down, 0},
               {Qt::Key_PageDown, -page},
               {Qt::Key_Up, 1 - page},
               {Qt::Key_PageUp, 1},
               {Qt::Key_End, RibbonLayout::kVolumeMax},
               {Qt::Key_Home, RibbonLayout::kVolumeMin}};
  for (const auto& step : steps) {
    QTest::keyClick(slider, step.key);
    EXPECT_EQ(slider->Position(), step.position);
    // Every step must emit PositionCommand carrying the new position. takeLast consumes it, so the
    // emptiness check further down can see stray emissions.
    EXPECT_EQ(commands.takeLast().at(0).toInt(), step.position);
  }
  // Left at the minimum neither moves the slider nor emits a command.
  QTest::keyClick(slider, Qt::Key_Left);
  EXPECT_EQ(slider->Position(), RibbonLayout::kVolumeMin);
  EXPECT_TRUE(commands.isEmpty());
}

TEST_P(RibbonKeyboardTest, SpaceTogglesCheckBoxesAndEnterPressesButtons) {
  // Both commands are enabled so the keys act on them.
  actions.Action(Command::MicMute)->setEnabled(true);
  actions.Action(Command::LoadFile)->setEnabled(true);
  QSignalSpy loads(actions.Action(Command::LoadFile), &QAction::triggered);
  RibbonButton* mute = bar.Button(Id::kMicMute[0]);
  mute->setFocus();
  // Space must tick both the command and the button that shows it.
  QTest::keyClick(mute, Qt::Key_Space);
  EXPECT_TRUE(actions.Action(Command::MicMute)->isChecked());
  EXPECT_TRUE(mute->IsTicked());
  // Return and Enter each trigger the load once, which gives the count of 2.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
    QTest::keyClick(bar.Button(Id::kLoadFile[0]), key);
  EXPECT_EQ(loads.count(), 2);
}

TEST_P(RibbonKeyboardTest, ScreenReadersSeeRolesStatesAndValues) {
  // The state is set on the command only. The button's accessible state must follow it.
  actions.Action(Command::MicMute)->setChecked(true);
  QAccessibleInterface* mute = QAccessible::queryAccessibleInterface(bar.Button(Id::kMicMute[0]));
  ASSERT_NE(mute, nullptr);
  EXPECT_EQ(mute->role(), QAccessible::CheckBox);
  EXPECT_TRUE(mute->state().checkable);
  EXPECT_TRUE(mute->state().checked);
  QAccessibleInterface* fbc = QAccessible::queryAccessibleInterface(bar.Button(Id::kFbcCheck[0]));
  EXPECT_EQ(fbc->role(), QAccessible::CheckBox);
  EXPECT_FALSE(fbc->state().checked);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(bar.Button(Id::kLoadFile[0]))->role(),
            QAccessible::Button);
  RibbonStepSlider* slider = bar.Slider(Id::kMusicSlider[0]);
  // A negative value checks that the spoken value keeps its minus sign.
  slider->SetPosition(-12);
  QAccessibleInterface* music = QAccessible::queryAccessibleInterface(slider);
  EXPECT_EQ(music->role(), QAccessible::Slider);
  ASSERT_NE(music->valueInterface(), nullptr);
  EXPECT_EQ(music->valueInterface()->currentValue().toInt(), -12);
  EXPECT_EQ(music->valueInterface()->minimumValue().toInt(), RibbonLayout::kVolumeMin);
  EXPECT_EQ(music->text(QAccessible::Value), QStringLiteral("-12"));
  // Offset 2 from the first save-mode button is the third one, which is named M3.
  const bool english = GetParam() == Language::English;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(bar.Button(Id::kSaveModeFirst + 2))
                ->text(QAccessible::Name),
            QString::fromUtf8(english ? "Save mode M3" : "保存机器模式 M3"));
}

// Tab goes from the application button to the tabs; arrows step between the tabs, Space chooses
// one; screen readers hear page tabs with their titles and which one is chosen; Enter on the
// application button opens its menu.
TEST_P(RibbonKeyboardTest, TheApplicationButtonAndTheTabsAreReachableAndSpoken) {
  QWidget* appButton = bar.findChild<RibbonAppButton*>();
  ASSERT_NE(appButton, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(appButton)->text(QAccessible::Name),
            GetParam() == Language::English ? QStringLiteral("Application menu")
                                            : QString::fromUtf8("应用程序菜单"));
  appButton->setFocus(Qt::TabFocusReason);
  QTest::keyClick(appButton, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), bar.TabStandIn(0));

  const struct {
    Qt::Key key;
    int tab;
  } steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 0}, {Qt::Key_Left, 1}};
  for (const auto& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    EXPECT_EQ(bar.ActiveTab(), step.tab);
    EXPECT_EQ(QApplication::focusWidget(), bar.TabStandIn(step.tab));
  }
  for (int tab = 0; tab < Id::kTabCount; ++tab) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar.TabStandIn(tab));
    EXPECT_EQ(spoken->role(), QAccessible::PageTab);
    EXPECT_EQ(spoken->text(QAccessible::Name), bar.TabTitle(tab));
    EXPECT_EQ(spoken->state().selected, tab == 1);
  }
  QTest::keyClick(bar.TabStandIn(0), Qt::Key_Space);
  EXPECT_EQ(bar.ActiveTab(), 0);

  QTest::keyClick(appButton, Qt::Key_Return);
  EXPECT_TRUE(bar.AppMenu()->isVisible());
  // The menu is hidden so it does not outlive the test.
  bar.AppMenu()->hide();
}

// Names are present, unpadded and unique among the controls a user can reach, and every one
// carries a tooltip; in English nothing reachable or shown speaks Chinese but the language
// switch, whose text is the same in both languages.
TEST_P(RibbonKeyboardTest, NamesAreUniqueAndEnglishHasNoChinese) {
  // Skipped below because its text is the same in both languages.
  const QString languageSwitch = QString::fromUtf8("中/EN");
  QSet<QString> names;
  for (QWidget* widget : Reachable()) {
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
    const QString name = element->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(name, name.trimmed());
    // Each name is remembered, so a second control with the same name fails and the message names
    // it.
    EXPECT_FALSE(names.contains(name)) << name.toStdString();
    names.insert(name);
    EXPECT_FALSE(widget->toolTip().isEmpty()) << name.toStdString();
  }
  // The Chinese run stops after the name checks.
  if (GetParam() != Language::English) return;
  // A recent file fills the menu's recent list so its widgets are checked too. The path itself
  // holds no CJK.
  bar.AppMenu()->SetRecentFiles({QStringLiteral("/m/a.V7M")});
  QList<QWidget*> everything = bar.findChildren<QWidget*>();
  everything += bar.AppMenu()->findChildren<QWidget*>();
  for (QWidget* widget : everything) {
    const auto* button = qobject_cast<RibbonButton*>(widget);
    // Only ribbon buttons add their text. Every widget adds its tooltip and accessible name.
    const QString text = button ? button->text() : QString();
    if (text == languageSwitch) continue;
    for (const QString& shown : {text, widget->toolTip(), widget->accessibleName()})
      EXPECT_FALSE(HasCjk(shown)) << shown.toStdString();
  }
  EXPECT_FALSE(HasCjk(bar.AppMenu()->RecentTitle()));
}

TEST(RibbonAppMenuKeys, MnemonicsAndArrowsWork) {
  CommandActions actions(Language::English);
  RibbonBar bar;
  RibbonLayout::Build(bar, actions, Language::English);
  bar.show();
  QSignalSpy opens(actions.Action(Command::OpenFile), &QAction::triggered);
  QSignalSpy exits(actions.Action(Command::Exit), &QAction::triggered);
  RibbonAppMenu* menu = bar.AppMenu();
  // Two entries, so the key '2' picks the second one.
  menu->SetRecentFiles({QStringLiteral("/m/a.V7M"), QStringLiteral("/m/b.V7M")});
  QSignalSpy chosen(menu, &RibbonAppMenu::RecentFileChosen);
  const QList<RibbonButton*> entries = menu->Entries();
  const struct {
    char key;
    QSignalSpy* spy;
  } presses[] = {{'o', &opens}, {'x', &exits}, {'2', &chosen}};
  for (const auto& press : presses) {
    // Each handled key closes the menu, so it is reopened before every press.
    bar.OpenAppMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, press.key);
    EXPECT_EQ(press.spy->count(), 1) << press.key;
    EXPECT_FALSE(menu->isVisible());
  }
  // The chosen signal carries the path of the second recent file.
  EXPECT_EQ(chosen.takeFirst().at(0).toString(), QStringLiteral("/m/b.V7M"));
  bar.OpenAppMenu();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QList<RibbonButton*> enabled = entries;
  // Disabled entries are dropped because arrow keys move focus only among enabled ones.
  enabled.removeIf([](const RibbonButton* entry) { return !entry->isEnabled(); });
  ASSERT_GE(enabled.size(), 3);
  EXPECT_EQ(menu->focusWidget(), enabled[0]);
  QTest::keyClick(menu->focusWidget(), Qt::Key_Down);
  EXPECT_EQ(menu->focusWidget(), enabled[1]);
  // Up from the second entry reaches the first, and Up again wraps to the last.
  QTest::keyClick(menu->focusWidget(), Qt::Key_Up);
  QTest::keyClick(menu->focusWidget(), Qt::Key_Up);
  EXPECT_EQ(menu->focusWidget(), enabled.back());
  menu->hide();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RibbonKeyboardTest,
                         ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& param) {
                           // Gives each instantiated test a readable language suffix.
                           return param.param == Language::English ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace v7
