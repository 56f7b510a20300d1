// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetShots.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "SheetComposer.h"
#include "ui/widgets/EqPreview.h"
#include "ui/widgets/ImageButton.h"
#include "ui/widgets/ImageSlider.h"
#include "ui/widgets/LevelMeter.h"
#include "ui/widgets/Picture.h"

namespace v7::shots {
namespace {

// The same colour `SheetComposer` draws behind each picture, so a widget's surroundings in its
// grab match its panel on the sheet.
const QColor kPanelColour(240, 250, 255);
constexpr QSize kHostSize(800, 600);
// Widgets are placed here so that the pointer, resting at the window's corner, hovers none
// of them unless a shot asks for it.
constexpr QPoint kAwayFromPointer(200, 200);
// The meter's size as given in its row title.
constexpr QSize kMeterSize(162, 4);
constexpr int kMeterSegments = 15;
constexpr QSize kPreviewSize(282, 136);

// Hosts the widgets on the panel colour in an active window, so focus and hover work.
class Host {
 public:
  // Auto-fill together with the palette paints the window in the panel colour. The window is shown
  // and activated, and the constructor waits until it is active. If it never becomes active, only
  // a message is printed and the shots go ahead anyway.
  Host() {
    window_.setAutoFillBackground(true);
    QPalette palette = window_.palette();
    palette.setColor(QPalette::Window, kPanelColour);
    window_.setPalette(palette);
    window_.resize(kHostSize);
    window_.show();
    window_.activateWindow();
    if (!QTest::qWaitForWindowActive(&window_)) std::fprintf(stderr, "window not active\n");
  }
  QWidget* Window() { return &window_; }

 private:
  QWidget window_;
};

// Sends a synthetic enter event at local point (4, 4), so the widget behaves as if the pointer
// were over it while the real pointer stays where it is. No move events follow.
void Hover(QWidget* widget) {
  const QPointF inside(4, 4);
  QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
  QApplication::sendEvent(widget, &enter);
}

// Pending events such as show, resize and update requests are handled before the grab, so the
// picture shows the widget's latest state.
QImage Grab(QWidget* widget) {
  QApplication::processEvents();
  return widget->grab().toImage();
}

// Builds one slider per look, each pairing `values[i]` with `looks[i]`. For the horizontal row
// that gives "normal  (-40)", "focused  (-20)" and "disabled  (-60)". Every slider sits at the
// same spot and is destroyed at the end of its iteration after its grab, so none is left to appear
// in a later shot.
SheetRow SliderRow(Host& host, const ImageSlider::Artwork& artwork, int minimum, int maximum,
                   std::array<int, 3> values, const QString& title) {
  SheetRow row{title, {}};
  const std::array<QString, 3> looks = {QStringLiteral("normal"), QStringLiteral("focused"),
                                        QStringLiteral("disabled")};
  for (std::size_t i = 0; i < looks.size(); ++i) {
    ImageSlider slider(host.Window());
    slider.LoadArtwork(artwork);
    slider.setGeometry(QRect(kAwayFromPointer, slider.sizeHint()));
    slider.SetRange(minimum, maximum);
    slider.SetValue(values[i]);
    slider.show();
    // Keyboard focus only shows because the host window was made active.
    if (i == 1) slider.setFocus();
    // The disabled look comes from `SetSliderEnabled`, not from `QWidget::setEnabled`.
    if (i == 2) slider.SetSliderEnabled(false);
    row.shots.push_back({QStringLiteral("%1  (%2)").arg(looks[i]).arg(values[i]), Grab(&slider)});
  }
  return row;
}

using ButtonState = std::function<void(ImageButton&)>;

void Untouched(ImageButton&) {}
void Hovered(ImageButton& button) {
  Hover(&button);
}
// `setDown` draws the pressed state without a click, so nothing is triggered.
void Pressed(ImageButton& button) {
  button.setDown(true);
}

// `standard` is always set. `alternate` is set only when present, and `showAlternate` chooses
// which of the two the button displays.
struct ButtonLook {
  Picture standard;
  std::optional<Picture> alternate;
  QString text;
  bool showAlternate;
};

// The images and text are set before `sizeHint` is read for the geometry. The state is applied
// after `show`, so a hover event reaches a visible button. The button is destroyed once its grab
// has been taken.
SheetShot ButtonShot(Host& host, const ButtonLook& look, const ButtonState& state,
                     const QString& caption) {
  ImageButton button(host.Window());
  button.SetStandardImage(look.standard);
  if (look.alternate) button.SetAlternateImage(*look.alternate);
  button.setText(look.text);
  button.setGeometry(QRect(kAwayFromPointer, button.sizeHint()));
  button.ShowAlternate(look.showAlternate);
  button.show();
  state(button);
  return {caption, Grab(&button)};
}

// Each page button has a standard picture and a shown picture in each language. The shown picture
// is used as the button's alternate image.
struct PagePictures {
  QString page;
  Picture chinese;
  Picture chineseShown;
  Picture english;
  Picture englishShown;
};

// Six pages in tab order. Only the first, mic, is used for the states row.
const std::array<PagePictures, 6> kPages = {{
    {QStringLiteral("mic"), Picture::MicPageChinese, Picture::MicPageChineseShown,
     Picture::MicPageEnglish, Picture::MicPageEnglishShown},
    {QStringLiteral("music"), Picture::MusicPageChinese, Picture::MusicPageChineseShown,
     Picture::MusicPageEnglish, Picture::MusicPageEnglishShown},
    {QStringLiteral("echo"), Picture::EchoPageChinese, Picture::EchoPageChineseShown,
     Picture::EchoPageEnglish, Picture::EchoPageEnglishShown},
    {QStringLiteral("main"), Picture::MainPageChinese, Picture::MainPageChineseShown,
     Picture::MainPageEnglish, Picture::MainPageEnglishShown},
    {QStringLiteral("centre"), Picture::CentrePageChinese, Picture::CentrePageChineseShown,
     Picture::CentrePageEnglish, Picture::CentrePageEnglishShown},
    {QStringLiteral("subwoofer"), Picture::SubwooferPageChinese, Picture::SubwooferPageChineseShown,
     Picture::SubwooferPageEnglish, Picture::SubwooferPageEnglishShown},
}};

// Chooses the pair of pictures for the language. The button gets no text, and `shown` switches it
// to the alternate picture.
ButtonLook PageLook(const PagePictures& page, Language language, bool shown) {
  const bool english = language == Language::English;
  return {english ? page.english : page.chinese,
          english ? page.englishShown : page.chineseShown,
          {},
          shown};
}

// Five shots of the mic button. Only the shown look is also pictured pressed.
SheetRow PageButtonStatesRow(Host& host, Language language) {
  const PagePictures& mic = kPages.front();
  return {
      QStringLiteral("Page button states (mic page)"),
      {ButtonShot(host, PageLook(mic, language, false), Untouched, QStringLiteral("standard")),
       ButtonShot(host, PageLook(mic, language, false), Hovered, QStringLiteral("standard, hover")),
       ButtonShot(host, PageLook(mic, language, true), Untouched, QStringLiteral("shown")),
       ButtonShot(host, PageLook(mic, language, true), Hovered, QStringLiteral("shown, hover")),
       ButtonShot(host, PageLook(mic, language, true), Pressed, QStringLiteral("shown, pressed"))}};
}

// Twelve shots, the standard and then the shown look of each page in turn. The sheet wraps them
// onto as many lines as they need.
SheetRow EveryPageButtonRow(Host& host, Language language) {
  SheetRow row{QStringLiteral("Every page button, standard and shown"), {}};
  for (const PagePictures& page : kPages) {
    row.shots.push_back(ButtonShot(host, PageLook(page, language, false), Untouched, page.page));
    row.shots.push_back(ButtonShot(host, PageLook(page, language, true), Untouched,
                                   page.page + QStringLiteral(", shown")));
  }
  return row;
}

// The back button has no alternate picture and no text. Apply and Cancel share one picture and
// differ only in their caption, which is taken from the language.
SheetRow DialogButtonRow(Host& host, Language language) {
  const bool english = language == Language::English;
  const QString apply = english ? QStringLiteral("Apply") : QStringLiteral("应用");
  const QString cancel = english ? QStringLiteral("Cancel") : QStringLiteral("取消");
  const ButtonLook back{Picture::BackButton, std::nullopt, {}, false};
  const ButtonLook applyLook{Picture::DialogButton, std::nullopt, apply, false};
  const ButtonLook cancelLook{Picture::DialogButton, std::nullopt, cancel, false};
  return {QStringLiteral("Back button, and the dialog button with its caption"),
          {ButtonShot(host, back, Untouched, QStringLiteral("back")),
           ButtonShot(host, back, Hovered, QStringLiteral("back, hover")),
           ButtonShot(host, applyLook, Untouched, apply),
           ButtonShot(host, applyLook, Hovered, apply + QStringLiteral(", hover")),
           ButtonShot(host, cancelLook, Untouched, cancel)}};
}

// For each of three levels, a fresh meter is set up in this order: one band, 15 segments, a band
// reset, then the panel background. The level is then given as a one-element array.
SheetRow MeterRow(Host& host) {
  SheetRow row{QStringLiteral("Level meter, 15 segments, 162 x 4 as on the channel panel"), {}};
  for (int level : {0, 184, 230}) {
    LevelMeter meter(host.Window());
    meter.setGeometry(QRect(kAwayFromPointer, kMeterSize));
    meter.SetBandCount(1);
    meter.SetSegmentCount(kMeterSegments);
    meter.ResetBands();
    meter.SetBackgroundColour(kPanelColour);
    const std::array<int, 1> levels = {level};
    meter.SetLevel(levels, 0);
    meter.show();
    row.shots.push_back({QStringLiteral("level %1").arg(level), Grab(&meter)});
  }
  return row;
}

// `setup` runs after `show`, so the hover in the last shot reaches a visible widget. The preview
// is destroyed after its grab.
SheetShot PreviewShot(Host& host, const std::function<void(EqPreview&)>& setup,
                      const QString& caption) {
  EqPreview preview(host.Window());
  preview.setGeometry(QRect(kAwayFromPointer, kPreviewSize));
  preview.show();
  setup(preview);
  return {caption, Grab(&preview)};
}

// The four setups build up from nothing: a flat curve, a single +6 gain on band 5, two gains with
// bypass on, and two other gains with a grey curve and hover.
SheetRow PreviewRow(Host& host) {
  auto flat = [](EqPreview&) {};
  auto boost = [](EqPreview& p) { p.SetGain(5, 6.0f); };
  auto pass = [](EqPreview& p) {
    p.SetGain(1, -5.0f);
    p.SetGain(5, 6.0f);
    p.SetBypass(true);
  };
  auto hover = [](EqPreview& p) {
    p.SetGain(0, 4.0f);
    p.SetGain(4, -6.0f);
    p.SetCurveColour(QColor(100, 100, 100));
    Hover(&p);
  };
  return {QStringLiteral("EQ preview (echo page), 282 x 136"),
          {PreviewShot(host, flat, QStringLiteral("flat")),
           PreviewShot(host, boost, QStringLiteral("+6 dB at 1 kHz")),
           PreviewShot(host, pass, QStringLiteral("bypassed: PASS")),
           PreviewShot(host, hover, QStringLiteral("grey curve (music page), hover"))}};
}

// Rows appear on the sheet in this order. Only the three button rows depend on the language; the
// slider rows use the ranges -80 to 0 and -150 to 150.
QImage WidgetSheet(Host& host, Language language) {
  return ComposeSheet({
      SliderRow(host, ImageSlider::kHorizontalArtwork, -80, 0, {-40, -20, -60},
                QStringLiteral("Image slider, horizontal")),
      SliderRow(host, ImageSlider::kVerticalArtwork, -150, 150, {0, 80, -100},
                QStringLiteral("Image slider, vertical (band editor)")),
      PageButtonStatesRow(host, language),
      EveryPageButtonRow(host, language),
      DialogButtonRow(host, language),
      MeterRow(host),
      PreviewRow(host),
  });
}

}  // namespace

// One host window serves both sheets, which are saved as widgets-zh and widgets-en.
void WriteWidgetSheets(ShotFolder& folder) {
  Host host;
  for (Language language : {Language::Chinese, Language::English}) {
    folder.Save(WidgetSheet(host, language), QStringLiteral("widgets-") + LanguageTag(language));
  }
}

}  // namespace v7::shots
