/*
 * Shows a saved setting as a sliding knob and flips it on a press. The saved value is the source
 * of truth: isOn is a copy that SetupData reads back, and the sprite and label follow from it. A
 * press starts the knob moving at once, while a separate sequence writes the new value and
 * refreshes the look at the midpoint.
 */
#include "game/screens/switcher.h"

#include <array>

#include "game/gameplay/data.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

namespace {

struct SavedSwitch {
  bool (*read)();
  void (*write)(bool);
};

SavedSwitch SavedSwitchOf(SettingType type) {
  // Rows are indexed by the numeric value of SettingType and must keep its order: Vibration is 2
  // and so takes the third row.
  static constexpr std::array<SavedSwitch, 3> kByType{{{Data::BgSoundState, Data::SetBgSoundState},
                                                       {Data::FxSoundState, Data::SetFxSoundState},
                                                       {Data::VibrateState, Data::SetVibrateState}}};
  return At(kByType, static_cast<int>(type));
}

}  // namespace

void Switcher::Describe(TypeBuilder<Switcher>& type) {
  type.Field("settingType", &Switcher::settingType)
      .Field("on", &Switcher::on)
      .Field("off", &Switcher::off)
      .Field("switch", &Switcher::switch_)
      .Field("offPos", &Switcher::offPos)
      .Field("pos", &Switcher::pos)
      .Field("switchText", &Switcher::switchText)
      .Field("timeSwitching", &Switcher::timeSwitching)
      .Method("Switching", &Switcher::Switching);
}

void Switcher::OnEnable() {
  Setup();
  // A slide still running would pull the knob away from the place set next.
  travel_.Kill();
  switch_->GetTransform().SetPosition((isOn ? pos : offPos)->Position());
}

void Switcher::Setup() {
  SetupData();
  SetupUI();
}

void Switcher::SetupData() { isOn = SavedSwitchOf(settingType).read(); }

void Switcher::SetupUI() {
  if (switchText) switchText->SetText(isOn ? "On" : "Off");
  switch_->SetSprite(isOn ? on : off);
}

void Switcher::Switching() {
  if (switchState == SwitchState::Moving) return;
  switchState = SwitchState::Moving;

  // The target is taken in the track's space, so the knob stays on it while the panel is still growing in.
  Transform& knob = switch_->GetTransform();
  // Presses are accepted again during the second half of a slide, so an earlier one may still be
  // moving the knob.
  travel_.Kill();
  // isOn still holds the old value here, so a switch that is on heads for offPos.
  travel_ = tween::LocalMove(
      knob, Deref(knob.Parent()).InverseTransformPoint((isOn ? offPos : pos)->Position()), timeSwitching);
  tween::NewSequence()
      .SetOwner(this)
      .AppendInterval(timeSwitching * 0.5f)
      .AppendCallback([this] {
        // With the default 0.5 seconds this runs after 0.25. Setup then reads the value back,
        // which updates isOn together with the sprite and label.
        SavedSwitchOf(settingType).write(!isOn);
        Setup();
      })
      .OnComplete([this] { switchState = SwitchState::Idle; });
}

}  // namespace game
