// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SystemTrayNotice.h"

#include "ui/dialogs/ProgramIcon.h"

namespace v7 {

SystemTrayNotice::SystemTrayNotice() : icon_(ProgramIcon()) {
  // Clicking the icon and clicking its balloon both lead to NotifyClicked, so either one answers
  // the notice.
  QObject::connect(&icon_, &QSystemTrayIcon::activated, [this] { NotifyClicked(); });
  QObject::connect(&icon_, &QSystemTrayIcon::messageClicked, [this] { NotifyClicked(); });
}

bool SystemTrayNotice::Available() {
  return QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages();
}

void SystemTrayNotice::Show(const QString& title, const QString& text, int milliseconds) {
  // The icon is made visible before the message, which is shown on it, and stays until Remove();
  // IsShown reports that visibility.
  icon_.show();
  icon_.showMessage(title, text, QSystemTrayIcon::Information, milliseconds);
}

void SystemTrayNotice::Remove() {
  icon_.hide();
}

}  // namespace v7
