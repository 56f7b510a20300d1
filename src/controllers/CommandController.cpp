// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllers/CommandController.h"

#include <QAction>
#include <utility>

#include "controllers/CommandActions.h"
#include "controllers/CommandTexts.h"
#include "controllers/EqCommandTarget.h"
#include "controllers/ModeController.h"
#include "controllers/Prompts.h"
#include "controllers/ShellOperations.h"
#include "edit/ParameterAccessors.h"
#include "link/DeviceLink.h"
#include "params/ParameterImage.h"
#include "protocol/Commands.h"
#include "protocol/Protocol.h"

namespace v7 {

namespace {

namespace Texts = CommandText;
// protocol/Commands.h has a Command of its own.
using Cmd = CommandActions::Command;
using ModeCommand = CommandActions::ModeCommand;

// This is what differs between mic and music for a volume change: the setter to call, the image
// field holding the mute flag, and the channel a mute change addresses.
struct VolumeChannel {
  bool (ParameterAccessors::*setVolume)(int);
  int32_t DspParams::*muteField;
  MuteChannel mute;
};

// Any channel other than Mic maps to music. Both entries are built once, on the first call.
const VolumeChannel& ChannelOf(CommandController::Channel channel) {
  static const VolumeChannel kMic{&ParameterAccessors::SetMicVolume, &DspParams::micMute,
                                  MuteChannel::kMic};
  static const VolumeChannel kMusic{&ParameterAccessors::SetMusicVolume, &DspParams::musicMute,
                                    MuteChannel::kMusic};
  return channel == CommandController::Channel::Mic ? kMic : kMusic;
}

}  // namespace

CommandController::CommandController(ShellOperations& shell, CommandActions& actions,
                                     ModeController& modes, QWidget* owner, EqTargetLookup eqTarget,
                                     QObject* parent)
    : QObject(parent),
      shell_(shell),
      actions_(actions),
      modes_(modes),
      owner_(owner),
      eqTarget_(std::move(eqTarget)) {
  ConnectCommands();
  ConnectModeCommands();
}

QString CommandController::Text(const TextPair& pair) const {
  return pair.In(shell_.InterfaceLanguage());
}

void CommandController::Connect(QAction* action, const std::function<void()>& run) {
  // CommandDone follows every run, even one that returned early, such as a refused prompt or a
  // closed link.
  connect(action, &QAction::triggered, this, [this, run] {
    run();
    emit CommandDone();
  });
}

void CommandController::ConnectCommands() {
  // Each trigger gets a fresh ParameterAccessors over the shell's image and link as they are at
  // that moment.
  const auto accessors = [this] { return ParameterAccessors(shell_.Image(), shell_.Link()); };
  // This wraps a command so it runs only while the link is open. Otherwise the trigger does
  // nothing, but Connect still emits CommandDone.
  const auto whileLinked = [this](std::function<void()> open) {
    return [this, open = std::move(open)] {
      if (shell_.IsLinkOpen()) open();
    };
  };
  // Menu and ribbon entries share handlers: OpenFile and LoadFile both open a mode file, and
  // SaveFile and StoreFile both save one.
  Connect(actions_.Action(Cmd::OpenFile), [this] { modes_.OpenModeFile(); });
  Connect(actions_.Action(Cmd::LoadFile), [this] { modes_.OpenModeFile(); });
  Connect(actions_.Action(Cmd::SaveFile), [this] { modes_.SaveModeFile(); });
  Connect(actions_.Action(Cmd::StoreFile), [this] { modes_.SaveModeFile(); });
  Connect(actions_.Action(Cmd::Exit), [this] { emit CloseRequested(); });
  Connect(actions_.Action(Cmd::About), [this] { shell_.ShowAboutBox(); });
  Connect(actions_.Action(Cmd::ResetMachine), [this] { ResetMachine(); });
  Connect(actions_.Action(Cmd::RemoteLearning),
          whileLinked([this] { shell_.OpenRemoteLearning(); }));
  Connect(actions_.Action(Cmd::MicSub), whileLinked([this] { shell_.OpenMicSubDialog(); }));
  Connect(actions_.Action(Cmd::SwitchLanguage), [this] { shell_.SwitchLanguage(); });
  Connect(actions_.Action(Cmd::MicMute),
          [accessors] { accessors().ToggleMute(MuteChannel::kMic); });
  Connect(actions_.Action(Cmd::MusicMute),
          [accessors] { accessors().ToggleMute(MuteChannel::kMusic); });
  Connect(actions_.Action(Cmd::Fbc), [accessors] { accessors().ToggleFbc(); });
  Connect(actions_.Action(Cmd::EqBypass), [this] { ToggleEqBypass(); });
  Connect(actions_.Action(Cmd::EqReset), [this] { ResetEq(); });
  Connect(actions_.Action(Cmd::DeviceCurve), [this] { ToggleDeviceCurve(); });
}

void CommandController::ConnectModeCommands() {
  // Each of the four modes gets a load, a save and a factory action. mode is captured by value, so
  // every lambda keeps its own number.
  for (int mode = 0; mode < CommandActions::kModeCount; ++mode) {
    Connect(actions_.ModeAction(ModeCommand::Load, mode),
            [this, mode] { modes_.LoadMachineMode(mode); });
    Connect(actions_.ModeAction(ModeCommand::Save, mode),
            [this, mode] { modes_.SaveMachineMode(mode); });
    Connect(actions_.ModeAction(ModeCommand::Factory, mode),
            [this, mode] { modes_.RecallFactoryMode(mode); });
  }
}

// Moving the volume always un-mutes.
void CommandController::ChangeVolume(Channel channel, int dB) {
  const VolumeChannel& volume = ChannelOf(channel);
  ParameterAccessors accessors(shell_.Image(), shell_.Link());
  (accessors.*(volume.setVolume))(dB);
  // The image is read after the setter has run. Mute is cleared only when the flag is exactly 1,
  // and CommandDone is emitted here because no action trigger wraps this call.
  if (shell_.Image().dsp.*(volume.muteField) == 1) accessors.SetMute(volume.mute, false);
  emit CommandDone();
}

void CommandController::UpdateActionStates() {
  const DspParams& dsp = shell_.Image().dsp;
  actions_.Action(Cmd::MicMute)->setChecked(dsp.micMute == 1);
  actions_.Action(Cmd::MusicMute)->setChecked(dsp.musicMute == 1);
  // Fbc shows as checked when its bypass byte is 0, so any other value shows it unchecked.
  actions_.Action(Cmd::Fbc)->setChecked(dsp.fbcBypass == 0);
  // MicSub is enabled under the same condition its whileLinked handler checks.
  actions_.Action(Cmd::MicSub)->setEnabled(shell_.IsLinkOpen());

  // The EQ target may be absent. Then bypass, reset and device curve are all disabled and
  // unchecked.
  EqCommandTarget* panel = EqTarget();
  QAction* bypass = actions_.Action(Cmd::EqBypass);
  bypass->setEnabled(panel != nullptr);
  bypass->setChecked(panel != nullptr && panel->BypassState() == 1);
  actions_.Action(Cmd::EqReset)->setEnabled(panel != nullptr);
  QAction* deviceCurve = actions_.Action(Cmd::DeviceCurve);
  deviceCurve->setEnabled(panel != nullptr);
  deviceCurve->setChecked(panel != nullptr && panel->DeviceCurveShown());
  // The status bar's texts follow the language at each of these updates, not at the language
  // switch.
  actions_.ApplyStatusBarLanguage(shell_.InterfaceLanguage());
}

EqCommandTarget* CommandController::EqTarget() const {
  // An empty lookup counts the same as a lookup that finds no panel.
  return eqTarget_ ? eqTarget_() : nullptr;
}

void CommandController::ResetMachine() {
  // Without an open link nothing is asked. The question defaults to No, and only a Yes sends the
  // reset command with its magic value and then a notice lasting kRestartingMs.
  if (!shell_.IsLinkOpen()) return;
  if (!shell_.Prompt().AskYesNoDefaultNo(owner_, Text(Texts::kHintCaption),
                                         Text(Texts::kResetQuestion))) {
    return;
  }
  SendCommand(shell_.Link(), kCmdReset, {kResetMagic});
  shell_.ShowInfo(Text(Texts::kRestarting), Texts::kRestartingMs);
}

void CommandController::ToggleEqBypass() {
  if (EqCommandTarget* panel = EqTarget()) panel->ToggleBypass();
}

void CommandController::ToggleDeviceCurve() {
  if (EqCommandTarget* panel = EqTarget()) panel->ToggleDeviceCurve();
}

void CommandController::ResetEq() {
  EqCommandTarget* panel = EqTarget();
  if (panel == nullptr) return;
  // Unlike the machine reset, this asks with the plain AskYesNo rather than the default-No
  // variant.
  if (!shell_.Prompt().AskYesNo(owner_, Text(Texts::kHintCaption), Text(Texts::kResetEqQuestion))) {
    return;
  }
  // The reset runs before LoadBands, so the bands loaded are those that follow the reset.
  panel->ResetCurrentEq();
  panel->LoadBands();
}

}  // namespace v7
