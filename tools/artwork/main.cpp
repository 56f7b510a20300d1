// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture the program loads, each under its file name, into a resources folder:
// <out>/png/<file name> and the program icon again at every installed size as
// <out>/icons/hicolor/<N>x<N>/apps/v7-control.png. Run by the
// `artwork` target; its output is committed so that a normal build needs no generation step.
#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "ArtCanvas.h"
#include "ButtonArt.h"
#include "IconArt.h"
#include "RemoteArt.h"
#include "SliderArt.h"
#include "ui/widgets/Picture.h"

namespace v7::art {
namespace {

// The icon saved under png/ is drawn once at 256 px; the theme sizes are drawn separately in
// WriteThemeIcons.
constexpr int kIconPixels = 256;
// The sizes desktops look for in the hicolor theme.
constexpr std::array<int, 6> kInstalledIconSizes = {16, 32, 48, 64, 128, 256};

// The Picture id decides the output file name through PictureFileName.
struct DrawnPicture {
  Picture picture;
  QImage image;
};

// One page's glyph, accent and names in both languages, with the ids for its standard picture and
// the alternate one drawn with DrawPageButton(..., true).
struct PageButtonPictures {
  PageGlyph glyph;
  QColor accent;
  QString chineseName;
  Picture chineseStandard;
  Picture chineseAlternate;
  QString englishName;
  Picture englishStandard;
  Picture englishAlternate;
};

// Page names and accent colours as the channel panel shows them, with the pictures its
// buttons load.
std::vector<PageButtonPictures> PageButtons() {
  // Six entries, one per tuning page; PageGlyph::Back has no entry here.
  return {
      {PageGlyph::Mic, QColor(255, 200, 0), QStringLiteral("话筒"), Picture::MicPageChinese,
       Picture::MicPageChineseShown, QStringLiteral("MIC"), Picture::MicPageEnglish,
       Picture::MicPageEnglishShown},
      {PageGlyph::Music, QColor(0, 200, 255), QStringLiteral("音乐"), Picture::MusicPageChinese,
       Picture::MusicPageChineseShown, QStringLiteral("MUSIC"), Picture::MusicPageEnglish,
       Picture::MusicPageEnglishShown},
      {PageGlyph::Echo, QColor(228, 0, 255), QStringLiteral("回声"), Picture::EchoPageChinese,
       Picture::EchoPageChineseShown, QStringLiteral("ECHO"), Picture::EchoPageEnglish,
       Picture::EchoPageEnglishShown},
      {PageGlyph::MainOut, QColor(10, 211, 126), QStringLiteral("主输出"), Picture::MainPageChinese,
       Picture::MainPageChineseShown, QStringLiteral("MAIN"), Picture::MainPageEnglish,
       Picture::MainPageEnglishShown},
      {PageGlyph::CentreOut, QColor(10, 255, 80), QStringLiteral("中置"),
       Picture::CentrePageChinese, Picture::CentrePageChineseShown, QStringLiteral("CENTER"),
       Picture::CentrePageEnglish, Picture::CentrePageEnglishShown},
      {PageGlyph::SubOut, QColor(97, 119, 245), QStringLiteral("超低"),
       Picture::SubwooferPageChinese, Picture::SubwooferPageChineseShown, QStringLiteral("SUB"),
       Picture::SubwooferPageEnglish, Picture::SubwooferPageEnglishShown},
  };
}

// Four pictures per page, so 24 for the six pages; the last PageButtonArt field is true only for
// the Chinese art.
void AddPageButtons(std::vector<DrawnPicture>& out) {
  for (const PageButtonPictures& page : PageButtons()) {
    const PageButtonArt chinese{page.glyph, page.chineseName, page.accent, true};
    const PageButtonArt english{page.glyph, page.englishName, page.accent, false};
    out.push_back({page.chineseStandard, DrawPageButton(chinese, false)});
    out.push_back({page.chineseAlternate, DrawPageButton(chinese, true)});
    out.push_back({page.englishStandard, DrawPageButton(english, false)});
    out.push_back({page.englishAlternate, DrawPageButton(english, true)});
  }
}

std::vector<DrawnPicture> DrawAll(const QImage& icon) {
  // Thirteen fixed pictures; with the page buttons appended the list holds 37. The icon is drawn
  // by the caller so it is not drawn twice.
  std::vector<DrawnPicture> out = {
      {Picture::SliderTrack, DrawTrack(Qt::Horizontal)},
      {Picture::SliderThumb, DrawThumb(Qt::Horizontal, ThumbLook::Silver)},
      {Picture::SliderThumbFocused, DrawThumb(Qt::Horizontal, ThumbLook::Gold)},
      {Picture::SliderThumbDisabled, DrawThumb(Qt::Horizontal, ThumbLook::DarkGrey)},
      {Picture::VerticalSliderTrack, DrawTrack(Qt::Vertical)},
      {Picture::VerticalSliderThumb, DrawThumb(Qt::Vertical, ThumbLook::Silver)},
      {Picture::VerticalSliderThumbFocused, DrawThumb(Qt::Vertical, ThumbLook::Gold)},
      {Picture::VerticalSliderThumbDisabled, DrawThumb(Qt::Vertical, ThumbLook::DarkGrey)},
      {Picture::BackButton, DrawBackButton()},
      {Picture::DialogButton, DrawPlainButton()},
      {Picture::RemoteHandsetChinese, DrawRemoteHandset(true)},
      {Picture::RemoteHandsetEnglish, DrawRemoteHandset(false)},
      {Picture::ProgramIcon, icon},
  };
  AddPageButtons(out);
  return out;
}

// Every picture the program knows must be drawn, or the build would miss its file.
bool DrawsEveryPicture(const std::vector<DrawnPicture>& drawn) {
  // Every picture is checked rather than stopping at the first miss, so all missing ones are
  // reported in one run; any_of only tests presence, so a picture drawn twice passes.
  bool ok = true;
  for (Picture picture : AllPictures()) {
    const bool found = std::any_of(drawn.begin(), drawn.end(), [picture](const DrawnPicture& d) {
      return d.picture == picture;
    });
    if (!found) {
      std::fprintf(stderr, "nothing draws %s\n", qPrintable(PictureFileName(picture)));
      ok = false;
    }
  }
  return ok;
}

// Each size is drawn anew at that size rather than scaled from the 256 px icon; a folder that
// cannot be made skips only that size, and the other sizes are still written.
bool WriteThemeIcons(const QDir& root) {
  bool ok = true;
  for (int size : kInstalledIconSizes) {
    // The placeholder is used twice, so 48 gives icons/hicolor/48x48/apps.
    const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
    if (!root.mkpath(folder)) {
      std::fprintf(stderr, "cannot create %s\n", qPrintable(root.filePath(folder)));
      ok = false;
      continue;
    }
    ok &= SavePng(DrawProgramIcon(size), root.filePath(folder + QStringLiteral("/v7-control.png")));
  }
  return ok;
}

bool WriteAll(const QString& resources) {
  const QDir root(resources);
  // mkpath also creates the resources folder itself; if it fails nothing is drawn.
  if (!root.mkpath(QStringLiteral("png"))) {
    std::fprintf(stderr, "cannot create folders under %s\n", qPrintable(resources));
    return false;
  }
  const QImage icon = DrawProgramIcon(kIconPixels);
  const std::vector<DrawnPicture> drawn = DrawAll(icon);
  // A missing picture makes the result false, yet every drawn picture is still saved below.
  bool ok = DrawsEveryPicture(drawn);
  for (const DrawnPicture& picture : drawn) {
    // A failed save only clears ok, so the remaining files are still written.
    ok &= SavePng(picture.image,
                  root.filePath(QStringLiteral("png/") + PictureFileName(picture.picture)));
  }
  // WriteThemeIcons is evaluated first, so the theme icons are written even when ok is already
  // false.
  return WriteThemeIcons(root) && ok;
}

}  // namespace
}  // namespace v7::art

int main(int argc, char** argv) {
  // The application object comes first because fonts and painting on images need a running Qt GUI
  // application.
  QGuiApplication app(argc, argv);
  // Exit status is 2 for wrong usage, 1 when any step failed and 0 when all succeeded.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RESOURCES_DIR\n", argv[0]);
    return 2;
  }
  return v7::art::WriteAll(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
