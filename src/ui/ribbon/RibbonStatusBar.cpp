// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonStatusBar.h"

#include <QPainter>

#include "controllers/CommandActions.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonIds.h"
#include "ui/ribbon/RibbonPalette.h"
#include "ui/ribbon/RibbonSeparator.h"
#include "ui/ribbon/RibbonTexts.h"
#include "ui/ribbon/StatusBarPane.h"

namespace v7 {

namespace {

// Set on the bar's font, which its child panes and buttons inherit unless they set their own.
constexpr int kFontPixels = 12;
constexpr int kHeight = 24;
// The separator is kHeight - kSeparatorInset = 18 pixels tall.
constexpr int kSeparatorInset = 6;

// Takes a plain UTF-8 string because the build texts used here are single strings, not language
// pairs.
QString WithSpaces(const char* text, int spaces) {
  return QString::fromUtf8(text) + QString(spaces, u' ');
}

}  // namespace

// Every child is created with the bar as parent, so Qt deletes them with it.
RibbonStatusBar::RibbonStatusBar(const CommandActions& actions, QWidget* parent)
    : QStatusBar(parent),
      devicePane_(new StatusBarPane(RibbonId::kDeviceStatusPane, RibbonText::kPaneWidthSpaces,
                                    Qt::AlignLeft, this)),
      modePane_(new StatusBarPane(RibbonId::kModePane, RibbonText::kPaneWidthSpaces,
                                  Qt::AlignHCenter, this)),
      deviceCurve_(new RibbonButton(RibbonId::kDeviceCurve, RibbonButton::Kind::Check,
                                    actions.Action(CommandActions::Command::DeviceCurve), this)),
      bypass_(new RibbonButton(RibbonId::kEqBypass, RibbonButton::Kind::Check,
                               actions.Action(CommandActions::Command::EqBypass), this)),
      resetEq_(new RibbonButton(RibbonId::kEqReset, RibbonButton::Kind::Small,
                                actions.Action(CommandActions::Command::EqReset), this)) {
  QFont barFont = font();
  barFont.setPixelSize(kFontPixels);
  setFont(barFont);
  setFixedHeight(kHeight);
  setSizeGripEnabled(false);
  // Removes the frame QStatusBar draws around each item.
  setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
  // The panes start with the Chinese build texts padded with spaces, whatever the language.
  devicePane_->SetText(
      WithSpaces(RibbonText::kDeviceStatusBuild, RibbonText::kDeviceStatusBuildSpaces));
  modePane_->SetText(WithSpaces(RibbonText::kModeBuild, RibbonText::kModeBuildSpaces));
  addWidget(devicePane_);
  addWidget(new RibbonSeparator(this, kHeight - kSeparatorInset));
  addWidget(modePane_);
  // Permanent widgets sit at the right end in this order; width-follows-text is turned on after
  // each is added.
  for (RibbonButton* element : {deviceCurve_, bypass_, resetEq_}) {
    addPermanentWidget(element);
    element->SetWidthFollowsText(true);
  }
}

void RibbonStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Vertical gradient from kStatusTop to kStatusBottom, then a line along the top edge.
  QLinearGradient fill(0, 0, 0, height());
  fill.setColorAt(0, RibbonPalette::kStatusTop);
  fill.setColorAt(1, RibbonPalette::kStatusBottom);
  painter.fillRect(rect(), fill);
  painter.setPen(RibbonPalette::kBodyBorder);
  painter.drawLine(0, 0, width(), 0);
}

}  // namespace v7
