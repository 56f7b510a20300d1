// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts follow the interface language, and the first run follows the system locale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "controllers/SettingsStore.h"
#include "i18n/QtTranslations.h"

namespace v7 {
namespace {

// The standard "Cancel" button text as Qt's dialogs translate it.
QString QtCancel() {
  // Qt's shipped translations hold the standard button texts under the QPlatformTheme context, so
  // this lookup shows whether a Qt translator is installed.
  return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Following Chinese installs the translator, and following it again still succeeds. Following
// English removes it, so Qt's own texts fall back to their untranslated English.
TEST(QtTranslations, FollowTheLanguageSwitch) {
  QtTranslations translations;
  ASSERT_TRUE(translations.Follow(Language::Chinese));
  EXPECT_TRUE(translations.Installed());
  EXPECT_EQ(QtCancel(), QString::fromUtf8("取消"));
  EXPECT_TRUE(translations.Follow(Language::Chinese));
  EXPECT_TRUE(translations.Follow(Language::English));
  EXPECT_FALSE(translations.Installed());
  EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
}

// Every Chinese locale, whatever its region, maps to Chinese; any other locale, including the "C"
// locale, maps to English.
TEST(SettingsStoreLocale, FirstRunFollowsTheSystemLocale) {
  const struct {
    const char* locale;
    Language language;
  } cases[] = {{"zh_CN", Language::Chinese},
               {"zh_TW", Language::Chinese},
               {"en_US", Language::English},
               {"de_DE", Language::English},
               {"C", Language::English}};
  for (const auto& entry : cases) {
    EXPECT_EQ(SettingsStore::LanguageForLocale(QLocale(QString::fromLatin1(entry.locale))),
              entry.language)
        << entry.locale;
  }
  // With no settings file yet, the store reports the language of the system locale.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("s.ini"));
  EXPECT_EQ(SettingsStore(path).InterfaceLanguage(),
            SettingsStore::LanguageForLocale(QLocale::system()));
  // The language set through one store is read back by a fresh store opened on the same path.
  SettingsStore(path).SetInterfaceLanguage(Language::Chinese);
  EXPECT_EQ(SettingsStore(path).InterfaceLanguage(), Language::Chinese);
}

}  // namespace
}  // namespace v7
