// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/PageButtons.h"

#include <array>

#include "params/ParameterImage.h"
#include "ui/panels/ChannelPanelLayout.h"
#include "ui/panels/PanelTexts.h"
#include "ui/widgets/ImageButton.h"

namespace v7 {

namespace {

// One page button: its control id, the page it chooses, the language set it belongs to, its column
// in the top row, and the picture shown normally and while its page is the current one.
struct ButtonSpec {
  int id;
  int page;
  Language language;
  int place;  // 0..2 in the top row
  Picture standard;
  Picture shown;
};

using P = Picture;
constexpr Language kZh = Language::Chinese;
constexpr Language kEn = Language::English;

// Six pages in each of two languages. Columns repeat across groups (mic 0 and music 1; main 0,
// centre 1 and sub 2; echo 0). Buttons sharing a column never show together, because Arrange shows
// one group of one language.
constexpr std::array<ButtonSpec, 12> kButtons = {{
    {1070, kPageMic, kZh, 0, P::MicPageChinese, P::MicPageChineseShown},
    {1071, kPageMusic, kZh, 1, P::MusicPageChinese, P::MusicPageChineseShown},
    {1072, kPageMain, kZh, 0, P::MainPageChinese, P::MainPageChineseShown},
    {1073, kPageCenter, kZh, 1, P::CentrePageChinese, P::CentrePageChineseShown},
    {1074, kPageSub, kZh, 2, P::SubwooferPageChinese, P::SubwooferPageChineseShown},
    {1075, kPageEcho, kZh, 0, P::EchoPageChinese, P::EchoPageChineseShown},
    {1076, kPageMic, kEn, 0, P::MicPageEnglish, P::MicPageEnglishShown},
    {1077, kPageMusic, kEn, 1, P::MusicPageEnglish, P::MusicPageEnglishShown},
    {1078, kPageMain, kEn, 0, P::MainPageEnglish, P::MainPageEnglishShown},
    {1079, kPageCenter, kEn, 1, P::CentrePageEnglish, P::CentrePageEnglishShown},
    {1080, kPageSub, kEn, 2, P::SubwooferPageEnglish, P::SubwooferPageEnglishShown},
    {1081, kPageEcho, kEn, 0, P::EchoPageEnglish, P::EchoPageEnglishShown},
}};

// The pages shown together: mic and music; the echo page alone; the three outputs.
int GroupOf(int page) {
  // Any other page value, including an out-of-range one, falls into group 2 with the output pages.
  if (page == kPageMic || page == kPageMusic) return 0;
  return page == kPageEcho ? 1 : 2;
}

}  // namespace

// Every button is laid out at once. Arrange and ApplyLanguage then decide which are visible and
// what they are called.
PageButtons::PageButtons(QWidget* panel) : QObject(panel) {
  for (const ButtonSpec& entry : kButtons) {
    auto* button = new ImageButton(panel, entry.id);
    button->SetStandardImage(entry.standard);
    button->SetAlternateImage(entry.shown);
    // The column picks the x offset from kPageButtonXDlu. Every page button sits at y 0 with the
    // same width and height.
    button->setGeometry(DluRect(panel::kPageButtonXDlu[static_cast<size_t>(entry.place)], 0,
                                panel::kPageButtonWidthDlu, panel::kPageButtonHeightDlu));
    // The page is captured by value, so each button's lambda emits its own page no matter which
    // entry the loop reaches later.
    connect(button, &ImageButton::clicked, this,
            [this, page = entry.page] { emit PageChosen(page); });
    // entries_ keeps the kButtons order, which Arrange, ApplyLanguage, Button and All walk.
    entries_.push_back({button, entry.page, entry.language});
  }
  // The back button is kept apart from entries_, so Button() never finds it; callers reach it
  // through Back().
  back_ = new ImageButton(panel, kBackId);
  back_->SetStandardImage(Picture::BackButton);
  back_->setGeometry(panel::kBackButtonRect);
  // The back button emits the same signal as a page button, so a listener handles it exactly like
  // a click on the mic page.
  connect(back_, &ImageButton::clicked, this, [this] { emit PageChosen(kPageMic); });
}

// For example, the centre page in English shows 1078, 1079 and 1080, marks 1079, hides the other
// nine and hides back.
void PageButtons::Arrange(int page, Language language) {
  for (const Entry& entry : entries_) {
    entry.button->setVisible(entry.language == language && GroupOf(entry.page) == GroupOf(page));
    // The marked picture is also set on hidden buttons, so switching language alone shows the
    // right button already marked.
    entry.button->ShowAlternate(entry.page == page);
  }
  back_->setVisible(page == kPageEcho);
}

void PageButtons::ApplyLanguage(Language language) {
  for (const Entry& entry : entries_) {
    // kPageNames is indexed by the page value itself, so the page constants must run from 0 to
    // kPageCount - 1.
    const QString name = panel::kPageNames[static_cast<size_t>(entry.page)].In(language);
    entry.button->setAccessibleName(name);
    entry.button->setToolTip(panel::kPageButtonTip.In(language).arg(name));
  }
  back_->setAccessibleName(panel::kBackName.In(language));
  back_->setToolTip(panel::kBackName.In(language));
}

ImageButton* PageButtons::Button(int controlId) const {
  for (const Entry& entry : entries_)
    if (entry.button->property("controlId").toInt() == controlId) return entry.button;
  return nullptr;
}

// This answers from the static table, so it needs no PageButtons object. The back id 1199 and any
// unknown id give -1.
int PageButtons::PageOfButton(int controlId) {
  for (const ButtonSpec& entry : kButtons)
    if (entry.id == controlId) return entry.page;
  return -1;
}

// The result holds the twelve page buttons in table order, with the back button last.
std::vector<ImageButton*> PageButtons::All() const {
  std::vector<ImageButton*> all;
  for (const Entry& entry : entries_) all.push_back(entry.button);
  all.push_back(back_);
  return all;
}

}  // namespace v7
