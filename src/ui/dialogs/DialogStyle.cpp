// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/DialogStyle.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

#include "ui/dialogs/DialogUnits.h"

namespace v7 {

void ApplyDialogBackground(QWidget* dialog) {
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::Window, DialogBackground());
  dialog->setPalette(palette);
  // Setting the palette alone does not paint the Window colour behind a plain widget; auto-fill
  // makes the widget paint it.
  dialog->setAutoFillBackground(true);
}

QFont SongTiFont(int pixelSize, int weight) {
  QFont font;
  // Qt tries the families in this order and uses the first one that is installed.
  font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                    QStringLiteral("Droid Sans Fallback")});
  font.setPixelSize(pixelSize);
  // `weight` is cast straight to QFont::Weight, so callers pass Qt's 100–900 scale; InfoBox passes
  // 500.
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

void SetControlId(QWidget* control, int id) {
  control->setProperty("controlId", id);
}

}  // namespace v7
