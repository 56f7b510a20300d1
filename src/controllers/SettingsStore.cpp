// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/SettingsStore.h"

#include <QLocale>
#include <QSettings>

namespace v7 {

namespace {

// Key names inside the Workspace group; each is stored as Workspace/name.
constexpr char kLanguage[] = "language";
constexpr char kApplicationLook[] = "ApplicationLook";
constexpr char kRecentFiles[] = "RecentFiles";
constexpr char kWindowPlacement[] = "WindowPlacement";
constexpr char kDeviceCurve[] = "DeviceCurve";
// Returned by ApplicationLook when no look has been stored.
constexpr int kDefaultLook = 215;

}  // namespace

// An empty path selects the platform's native per-user store under the organisation and
// application names. Any other path opens an INI file at that path.
SettingsStore::SettingsStore(const QString& iniPath)
    : settings_(iniPath.isEmpty() ? std::make_unique<QSettings>(QString::fromLatin1(kOrganisation),
                                                                QString::fromLatin1(kApplication))
                                  : std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QVariant SettingsStore::Value(const char* name, const QVariant& fallback) const {
  // Both accessors prefix the key with kGroup, so RecentFiles becomes Workspace/RecentFiles.
  return settings_->value(QStringLiteral("%1/%2").arg(kGroup, name), fallback);
}

void SettingsStore::SetValue(const char* name, const QVariant& value) {
  settings_->setValue(QStringLiteral("%1/%2").arg(kGroup, name), value);
}

Language SettingsStore::InterfaceLanguage() const {
  // The contains check tells a first run apart from a stored 0. Without it the fallback 0 would
  // read as Chinese whatever the locale.
  if (!settings_->contains(QStringLiteral("%1/%2").arg(kGroup, kLanguage)))
    return LanguageForLocale(QLocale::system());
  return Value(kLanguage, 0).toInt() == 1 ? Language::English : Language::Chinese;
}

Language SettingsStore::LanguageForLocale(const QLocale& locale) {
  return locale.language() == QLocale::Chinese ? Language::Chinese : Language::English;
}

void SettingsStore::SetInterfaceLanguage(Language language) {
  SetValue(kLanguage, language == Language::English ? 1 : 0);
  // Flushed at once, unlike the other setters, whose values QSettings writes later or on Flush.
  Flush();
}

int SettingsStore::ApplicationLook() const {
  return Value(kApplicationLook, kDefaultLook).toInt();
}

void SettingsStore::SetApplicationLook(int look) {
  SetValue(kApplicationLook, look);
}

QStringList SettingsStore::RecentFiles() const {
  // A missing key gives an empty list.
  return Value(kRecentFiles, {}).toStringList();
}

void SettingsStore::SetRecentFiles(const QStringList& paths) {
  SetValue(kRecentFiles, paths);
}

QByteArray SettingsStore::WindowPlacement() const {
  return Value(kWindowPlacement, {}).toByteArray();
}

void SettingsStore::SetWindowPlacement(const QByteArray& placement) {
  SetValue(kWindowPlacement, placement);
}

bool SettingsStore::DeviceCurveShown() const {
  return Value(kDeviceCurve, false).toBool();
}

void SettingsStore::SetDeviceCurveShown(bool shown) {
  SetValue(kDeviceCurve, shown);
}

void SettingsStore::Flush() {
  // Writes pending changes to storage and reloads values that were changed elsewhere.
  settings_->sync();
}

}  // namespace v7
