// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/RecentFileList.h"

#include "controllers/SettingsStore.h"

namespace v7 {

// Stored entries beyond kMaxEntries are dropped on load.
RecentFileList::RecentFileList(SettingsStore& settings)
    : settings_(settings), entries_(settings.RecentFiles().mid(0, kMaxEntries)) {}

// Adding the third of ten entries moves it to the top, and the list stays at ten.
void RecentFileList::Add(const QString& path) {
  if (path.isEmpty()) return;
  entries_.removeAll(path);
  entries_.prepend(path);
  while (entries_.size() > kMaxEntries) entries_.removeLast();
  Store();
}

// Writes to the settings only when the path was listed.
void RecentFileList::Remove(const QString& path) {
  if (entries_.removeAll(path) > 0) Store();
}

void RecentFileList::Store() {
  settings_.SetRecentFiles(entries_);
}

}  // namespace v7
