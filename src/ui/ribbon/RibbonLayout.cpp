// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonLayout.h"

#include <QAction>

#include "controllers/CommandActions.h"
#include "ui/ribbon/RibbonAppMenu.h"
#include "ui/ribbon/RibbonBar.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonGroup.h"
#include "ui/ribbon/RibbonIcons.h"
#include "ui/ribbon/RibbonIds.h"
#include "ui/ribbon/RibbonStepSlider.h"
#include "ui/ribbon/RibbonTexts.h"

namespace v7 {

namespace {

using Kind = RibbonButton::Kind;
using Icon = RibbonIcons::Icon;
using Command = CommandActions::Command;
using ModeCommand = CommandActions::ModeCommand;
namespace Id = RibbonId;
namespace Text = RibbonText;

// Pixel sizes handed to RibbonIcons::Make: the small one for the exit entry and the tab row, the
// large one for the menu commands and the load and save file buttons.
constexpr int kSmallIcon = 16;
constexpr int kLargeIcon = 32;
constexpr int kSpacerHeight = 22;

// Pads with trailing spaces, e.g. "FBC SW" with 5 gives "FBC SW" followed by five spaces, 11
// characters in all.
QString WithSpaces(const QString& text, int spaces) {
  return text + QString(spaces, u' ');
}

// The number shown is the constant kBuildVolume, not read from any slider; English mic example:
// "Mic Vol:" then "80" then 16 spaces.
QString BuildReadout(const TextPair& prefix, int spaces, Language language) {
  return WithSpaces(prefix.In(language) + QString::number(Text::kBuildVolume), spaces);
}

// An element of the Label kind that carries only text and no action.
RibbonButton* Label(int id, const QString& text) {
  return new RibbonButton(id, Kind::Label, text);
}

// An element that shows a command's action in the given kind.
RibbonButton* Show(int id, Kind kind, QAction* action) {
  return new RibbonButton(id, kind, action);
}

}  // namespace

// Order matters: ApplyElementLanguage looks up sliders and buttons by identifier and uses the
// results unchecked, so it must run after BuildTab has created them.
void RibbonLayout::Build(RibbonBar& bar, const CommandActions& actions, Language language) {
  BuildAppMenu(bar, actions, language);
  // The tab index picks each element's identifier from the two-entry arrays, so tab 0 gets the
  // first of each pair.
  for (int tab = 0; tab < Id::kTabCount; ++tab) BuildTab(bar, actions, tab, language);
  BuildTabRow(bar, actions);
  AddShortcuts(bar, actions);
  ApplyElementLanguage(bar, language);
}

// Touches only the sliders' names and tooltips, the FBC caption's tooltip, the tab tooltips and
// the application button's texts; group titles and read-out texts are left as they are.
void RibbonLayout::ApplyElementLanguage(RibbonBar& bar, Language language) {
  const struct {
    const int* sliders;
    const TextPair* name;
    const TextPair* tip;
  } volumes[] = {{Id::kMicSlider, &Text::kMicVolumeName, &Text::kMicVolumeTip},
                 {Id::kMusicSlider, &Text::kMusicVolumeName, &Text::kMusicVolumeTip}};
  for (int tab = 0; tab < Id::kTabCount; ++tab) {
    for (const auto& volume : volumes) {
      RibbonStepSlider* slider = bar.Slider(volume.sliders[tab]);
      slider->setAccessibleName(volume.name->In(language));
      slider->setToolTip(volume.tip->In(language));
    }
    bar.Button(Id::kFbcCaption[tab])->setToolTip(Text::kFbcCaptionTip.In(language));
    const TextPair& title = tab == Id::kInputTab ? Text::kInputTab : Text::kSoundTab;
    // English example for tab 0: "Input tab: Ctrl+Tab or the arrow keys switch tabs".
    bar.SetTabToolTip(tab, Text::kTabTip.In(language).arg(title.In(language)));
  }
  bar.SetAppButtonTexts(Text::kAppButtonName.In(language), Text::kAppButtonTip.In(language));
}

// The actions with a shortcut act while the window holding the bar is active.
void RibbonLayout::AddShortcuts(RibbonBar& bar, const CommandActions& actions) {
  // Walks every Command value from 0 to kCommandCount - 1, so it relies on the enum counting up
  // from 0 without gaps; the mode actions from ModeAction are not visited.
  for (int index = 0; index < CommandActions::kCommandCount; ++index) {
    QAction* action = actions.Action(static_cast<Command>(index));
    if (!action->shortcut().isEmpty()) bar.addAction(action);
  }
}

// Menu order: Open, Save, MicSub, then the recent-documents title and finally the exit entry with
// a small icon.
void RibbonLayout::BuildAppMenu(RibbonBar& bar, const CommandActions& actions, Language language) {
  RibbonAppMenu* menu = bar.AppMenu();
  menu->AddCommand(Id::kFileOpen, actions.Action(Command::OpenFile),
                   RibbonIcons::Make(Icon::Open, kLargeIcon));
  menu->AddCommand(Id::kFileSave, actions.Action(Command::SaveFile),
                   RibbonIcons::Make(Icon::Save, kLargeIcon));
  menu->AddCommand(Id::kMicSub, actions.Action(Command::MicSub),
                   RibbonIcons::Make(Icon::MicSub, kLargeIcon));
  menu->SetRecentTitle(Text::kRecentTitle.In(language));
  menu->SetExitCommand(Id::kAppExit, actions.Action(Command::Exit),
                       RibbonIcons::Make(Icon::Exit, kSmallIcon));
}

void RibbonLayout::BuildTab(RibbonBar& bar, const CommandActions& actions, int tab,
                            Language language) {
  const TextPair& title = tab == Id::kInputTab ? Text::kInputTab : Text::kSoundTab;
  bar.AddTab(title.In(language));
  BuildMicGroup(bar, actions, tab, language);
  BuildMusicGroup(bar, actions, tab, language);
  // Built in the order of the Group enum, after the mic and music groups.
  for (int group : {Id::kGroupLoadMode, Id::kGroupSaveMode, Id::kGroupFactoryMode}) {
    BuildModeGroup(bar, actions, tab, group, language);
  }
}

void RibbonLayout::BuildMicGroup(RibbonBar& bar, const CommandActions& actions, int tab,
                                 Language language) {
  // Element order in the group: read-out, slider, mute check, FBC caption, an empty disabled
  // label, FBC check.
  RibbonGroup* group = bar.AddGroup(tab, Text::kMicVolGroup.In(language));
  bar.AddButton(group,
                Label(Id::kMicReadout[tab],
                      BuildReadout(Text::kMicPrefix, Text::kMicReadoutBuildSpaces, language)));
  bar.AddSlider(group,
                new RibbonStepSlider(Id::kMicSlider[tab], kSliderWidth, kVolumeMin, kVolumeMax));
  bar.AddButton(group, Show(Id::kMicMute[tab], Kind::Check, actions.Action(Command::MicMute)));
  bar.AddButton(group, Label(Id::kFbcCaption[tab],
                             WithSpaces(Text::kFbcCaption.In(language), Text::kFbcCaptionSpaces)));
  // AddButton hands back the element, so the empty label is disabled in the same statement.
  bar.AddButton(group, Label(Id::kFbcBlank[tab], QString()))->setEnabled(false);
  bar.AddButton(group, Show(Id::kFbcCheck[tab], Kind::Check, actions.Action(Command::Fbc)));
}

void RibbonLayout::BuildMusicGroup(RibbonBar& bar, const CommandActions& actions, int tab,
                                   Language language) {
  // Same pattern as the mic group without the FBC elements: read-out, slider, mute check.
  RibbonGroup* group = bar.AddGroup(tab, Text::kMusicVolGroup.In(language));
  bar.AddButton(group,
                Label(Id::kMusicReadout[tab],
                      BuildReadout(Text::kMusicPrefix, Text::kMusicReadoutBuildSpaces, language)));
  bar.AddSlider(group,
                new RibbonStepSlider(Id::kMusicSlider[tab], kSliderWidth, kVolumeMin, kVolumeMax));
  bar.AddButton(group, Show(Id::kMusicMute[tab], Kind::Check, actions.Action(Command::MusicMute)));
}

// M1, M2, a spacer that sends M3 and M4 to a second column, then the large file button if any.
void RibbonLayout::BuildModeGroup(RibbonBar& bar, const CommandActions& actions, int tab, int group,
                                  Language language) {
  struct ModeGroup {
    TextPair title;
    ModeCommand command;
    int firstId;
  };
  static constexpr ModeGroup kGroups[] = {
      {Text::kLoadModeGroup, ModeCommand::Load, Id::kLoadModeFirst},
      {Text::kSaveModeGroup, ModeCommand::Save, Id::kSaveModeFirst},
      {Text::kDefaultModeGroup, ModeCommand::Factory, Id::kFactoryModeFirst}};
  // The index is the group minus kGroupLoadMode: Load 2 gives 0, Save 3 gives 1, Factory 4 gives
  // 2; any other group would read past the table.
  const ModeGroup& mode = kGroups[group - Id::kGroupLoadMode];
  RibbonGroup* created = bar.AddGroup(tab, mode.title.In(language));
  for (int index = 0; index < Id::kModeCount; ++index) {
    // The spacer goes to the group directly, not through the bar, so it gets no identifier.
    if (index == 2) {
      auto* spacer = new QWidget;
      spacer->setFixedHeight(kSpacerHeight);
      created->AddSmall(spacer);
    }
    // Identifiers count up from firstId, e.g. M4 of Save is 32819 + 3 = 32822, the same on both
    // tabs.
    bar.AddButton(created,
                  Show(mode.firstId + index, Kind::Small, actions.ModeAction(mode.command, index)));
  }
  // The factory group ends with its four mode buttons.
  if (group == Id::kGroupFactoryMode) return;
  // Load gets the LoadFile action with the Open picture; Save gets StoreFile with the Save
  // picture.
  const bool load = group == Id::kGroupLoadMode;
  RibbonButton* large =
      load ? Show(Id::kLoadFile[tab], Kind::Large, actions.Action(Command::LoadFile))
           : Show(Id::kSaveFile[tab], Kind::Large, actions.Action(Command::StoreFile));
  large->SetPicture(RibbonIcons::Make(load ? Icon::Open : Icon::Save, kLargeIcon));
  bar.AddButton(created, large);
}

// Takes no tab: the four small buttons are added once, in the order Reset, Remote learning,
// Language, About.
void RibbonLayout::BuildTabRow(RibbonBar& bar, const CommandActions& actions) {
  struct Entry {
    int id;
    Command command;
    Icon icon;
  };
  static constexpr Entry kEntries[] = {
      {Id::kResetMachine, Command::ResetMachine, Icon::Reset},
      {Id::kRemoteLearning, Command::RemoteLearning, Icon::Remote},
      {Id::kLanguage, Command::SwitchLanguage, Icon::Language},
      {Id::kAppAbout, Command::About, Icon::About},
  };
  for (const Entry& entry : kEntries) {
    RibbonButton* element = Show(entry.id, Kind::Small, actions.Action(entry.command));
    element->SetPicture(RibbonIcons::Make(entry.icon, kSmallIcon));
    bar.AddTabRowButton(element);
  }
}

}  // namespace v7
