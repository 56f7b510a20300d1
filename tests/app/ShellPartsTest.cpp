// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "ShellFixture.h"
#include "app/MessageBoxPrompts.h"
#include "controllers/RecentFileList.h"
#include "controllers/SettingsStore.h"

namespace v7 {
namespace {

// Input is name|patterns pairs. Each pattern gains its opposite-case twin, a name without
// parentheses has the list appended, and pairs are joined by ";;". The third case shows this:
// "A|*.a;*.b" becomes "A (*.a *.A *.b *.B)".
TEST(MessageBoxPrompts, TurnsPipeFiltersIntoQtFiltersMatchingEitherCase) {
  struct Case {
    const char* given;
    const char* expected;
  };
  const Case cases[] = {
      {"Mode Files (*.V7M)|*.V7M|", "Mode Files (*.V7M *.v7m)"},
      {"Remote Files (*.remo)|*.remo|", "Remote Files (*.remo *.REMO)"},
      {"A|*.a;*.b|B (*.c)|*.c|", "A (*.a *.A *.b *.B);;B (*.c *.C)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MessageBoxPrompts::QtFilter(QString::fromLatin1(c.given)),
              QString::fromLatin1(c.expected))
        << c.given;
}

// The real question box: Enter takes the preset button, Escape the safe one (Cancel where there
// is one, else No).
TEST(MessageBoxPrompts, EnterTakesThePresetButtonAndEscapeTheSafeOne) {
  struct Case {
    PromptChoices choices;
    PromptAnswer preset;
    Qt::Key key;
    PromptAnswer expected;
  };
  const Case cases[] = {
      {PromptChoices::YesNo, PromptAnswer::No, Qt::Key_Return, PromptAnswer::No},
      {PromptChoices::YesNo, PromptAnswer::Yes, Qt::Key_Return, PromptAnswer::Yes},
      {PromptChoices::YesNo, PromptAnswer::Yes, Qt::Key_Escape, PromptAnswer::No},
      {PromptChoices::YesNoCancel, PromptAnswer::Cancel, Qt::Key_Return, PromptAnswer::Cancel},
      {PromptChoices::YesNoCancel, PromptAnswer::Yes, Qt::Key_Escape, PromptAnswer::Cancel},
  };
  // A real message box, driven by key presses, not scripted answers.
  MessageBoxPrompts prompts;
  for (const Case& c : cases) {
    // Runs once Ask's modal loop has started and presses the case's key on the active modal box.
    QTimer::singleShot(0, [&c] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      QTest::keyClick(box, c.key);
    });
    EXPECT_EQ(prompts.Ask(nullptr, QStringLiteral("Confirm"), QStringLiteral("Sure?"), c.choices,
                          c.preset),
              c.expected)
        << static_cast<int>(c.preset) << " " << c.key;
  }
}

TEST(RecentFileList, KeepsTenNewestFirstAndPersistsThem) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("s.ini"));
  {
    SettingsStore settings(path);
    RecentFileList list(settings);
    // Twelve adds capped at ten keep 11 down to 2. Re-adding 5 moves it to the front; removing 11
    // then leaves 5, 10, 9, 8, 7, 6, 4, 3, 2.
    for (int i = 0; i < 12; ++i) list.Add(QStringLiteral("/m/%1.V7M").arg(i));
    list.Add(QStringLiteral("/m/5.V7M"));  // moves up, is not doubled
    list.Remove(QStringLiteral("/m/11.V7M"));
  }
  SettingsStore settings(path);
  RecentFileList list(settings);
  ASSERT_EQ(list.Entries().size(), 9);
  EXPECT_EQ(list.Entries().front(), QStringLiteral("/m/5.V7M"));
  EXPECT_EQ(list.Entries()[1], QStringLiteral("/m/10.V7M"));
  EXPECT_EQ(list.Entries().back(), QStringLiteral("/m/2.V7M"));
}

TEST(SettingsStore, LanguageOtherThanOneReadsAsChinese) {
  QTemporaryDir dir;
  SettingsStore settings(dir.filePath(QStringLiteral("s.ini")));
  const QString path = dir.filePath(QStringLiteral("s.ini"));
  // Nothing stored yet: the system locale decides.
  EXPECT_EQ(settings.InterfaceLanguage(), SettingsStore::LanguageForLocale(QLocale::system()));
  settings.SetInterfaceLanguage(Language::English);
  EXPECT_EQ(settings.InterfaceLanguage(), Language::English);
  // English is stored as 1 and Chinese as 0. Any other stored value, such as 7, reads as Chinese.
  EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Workspace/language")), 1);
  settings.SetInterfaceLanguage(Language::Chinese);
  EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Workspace/language")), 0);
  QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("Workspace/language"), 7);
  EXPECT_EQ(SettingsStore(path).InterfaceLanguage(), Language::Chinese);
}

using test::ShellFixture;

TEST_F(ShellFixture, RemovalMatchesTheDevicePathWithoutRegardToCase) {
  Start(Language::English);
  ASSERT_TRUE(WaitForFirstSync());
  // An unknown path leaves the link open. The machine's own path in upper case still matches,
  // which closes the link and posts a tray notice.
  Connection().OnDeviceRemoval(QStringLiteral("/dev/hidraw-other"));
  EXPECT_TRUE(app->IsLinkOpen());
  Connection().OnDeviceRemoval(QString::fromStdString(machine.Path()).toUpper());
  EXPECT_FALSE(app->IsLinkOpen());
  EXPECT_EQ(tray.notices.back().text, QStringLiteral("Device Disconnected!"));
}

}  // namespace
}  // namespace v7
