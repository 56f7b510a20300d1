// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShotFolder.h"

#include <cstdio>

namespace v7::shots {

QString LanguageTag(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

ShotFolder::ShotFolder(const QString& path) : dir_(path) {}

bool ShotFolder::Create() {
  // `mkpath` also creates any missing parent folders, and it succeeds when the folder already
  // exists.
  if (dir_.mkpath(QStringLiteral("."))) return true;
  std::fprintf(stderr, "cannot create %s\n", qPrintable(dir_.path()));
  return false;
}

void ShotFolder::Save(const QImage& image, const QString& name) {
  const QString path = dir_.filePath(name + QStringLiteral(".png"));
  // Callers pass a null image when a step could not run. That counts as a failure under the
  // picture's name, the same as a failed write, and makes `AllSaved` false.
  if (image.isNull() || !image.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++failures_;
    return;
  }
  std::printf("%s\n", qPrintable(path));
}

}  // namespace v7::shots
