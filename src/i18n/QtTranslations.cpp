// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace v7 {

namespace {

constexpr char kChineseCatalogue[] = "qtbase_zh_CN";

}  // namespace

QtTranslations::~QtTranslations() {
  // Uninstalls before translator_ is destroyed, so the application never keeps a pointer to it.
  Remove();
}

bool QtTranslations::Follow(Language language) {
  // English needs no catalogue for Qt's own strings, so removing one always succeeds.
  if (language == Language::English) {
    Remove();
    return true;
  }
  // Already installed: no reload.
  if (installed_) return true;
  // Loads Qt's Chinese catalogue from Qt's installed translations directory. On failure installed_
  // stays false.
  if (!translator_.load(QString::fromLatin1(kChineseCatalogue),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  installed_ = QCoreApplication::installTranslator(&translator_);
  return installed_;
}

void QtTranslations::Remove() {
  // Removes only what was installed; the flag is cleared either way.
  if (installed_) QCoreApplication::removeTranslator(&translator_);
  installed_ = false;
}

}  // namespace v7
