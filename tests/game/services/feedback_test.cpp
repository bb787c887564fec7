/*
 * Checks sound and haptic feedback by what comes out: the mix rendered from a loopback output and
 * the impacts that the haptics kit reports. Start loads the sound configuration, spawns the
 * feedback template and opens the output, and Heard then renders a short stretch to decide whether
 * it is audible. The output pointer is null until Start has run, so Heard must come after it.
 */
#include <gmock/gmock.h>

#include "game/gameplay/config_controller.h"
#include "game/gameplay/data.h"
#include "game/register.h"
#include "game/screens/play_sfx_on_click.h"
#include "game/screens/sound_controller.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_emitter.h"
#include "platform/kits/haptics/haptics.h"
#include "tests/support/loudness.h"
#include "tests/support/ui_test.h"

namespace game {
namespace {

using namespace platform;
using testing::ElementsAre;

class Feedback : public test::UiTest {
 protected:
  Feedback() { RegisterGame(); }

  void Start() {
    ConfigController::Sound = Resources::Load<SoundConfig>("Configs/SoundConfig");
    Spawn(R"({"template": "Templates/Feedback"})");
    output = &Mixer::Open(AudioOutput::Kind::Loopback);
    Step();
  }

  bool Heard() {
    Step();
    output->Render(0.03);  // A change of volume takes a moment.
    return test::LoudnessOf(output->Render(0.2)).left > 0.0005f;
  }

  AudioOutput* output = nullptr;
};

TEST_F(Feedback, TheSavedSwitchesAreHeardInTheMix) {
  // Saved before Start so that the music is muted from the outset and whatever is heard in the
  // loop is an effect.
  Data::SetBgSoundState(false);
  Start();
  SoundController& sounds = *SoundController::Instance();
  EXPECT_FALSE(Heard());
  for (const char* name :
       {"pin_select", "pin_deselect", "rope_clear", "coin_move", "click_button", "success"}) {
    // Cuts off the previous effect, whose tail could otherwise make a silent one pass.
    sounds.fxAudio->Stop();
    sounds.PlayFX(name);
    EXPECT_TRUE(Heard()) << name;
  }

  Data::SetFxSoundState(false);
  sounds.PlayFX("success");
  EXPECT_FALSE(Heard());

  // Two seconds go by with the music muted. Its playback position must be past 2 afterwards, which
  // shows that the switch silences the music without pausing it.
  RunFor(2);
  Data::SetBgSoundState(true);
  EXPECT_TRUE(Heard());
  EXPECT_GT(sounds.backgroundAudio->PlaybackTime(), 2) << "Muted music plays on.";
}

TEST_F(Feedback, AMissingSoundWarnsAndTheMusicKeepsItsClip) {
  Start();
  SoundController& sounds = *SoundController::Instance();
  // An entry that has a name but no clip, which is reported differently from a name that has no
  // entry.
  ConfigController::Sound->soundData.push_back({"empty"});
  sounds.PlayFX("unknown");
  sounds.PlayBackground("empty");
  EXPECT_THAT(TakeLog(LogLevel::Warning),
              ElementsAre("<color=Red>Missing unknown</color>", "<color=Red>Missing empty clip</color>"));

  const Ref<AudioClip> music = sounds.backgroundAudio->clip;
  // This name does have a clip, since PlayFX can play it, yet the music source must keep the one
  // it holds.
  sounds.PlayBackground("success");
  EXPECT_EQ(sounds.backgroundAudio->clip, music);
}

TEST_F(Feedback, AButtonIsFeltOnceAClickWhileItsComponentAndTheSwitchAreOn) {
  Start();
  std::vector<haptics::Impact> felt;
  haptics::OnImpact() += [&](haptics::Impact impact) { felt.push_back(impact); };
  PlaySfxOnClick& click =
      *Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": [{"name": "Go",
      "components": {"RectTransform": {}, "Image": {}, "Button": {}, "PlaySfxOnClick": {}}}]})")
           .GetComponentInChildren<PlaySfxOnClick>();
  // The button itself still takes the click, but with this component off there must be neither
  // sound nor impact.
  click.SetEnabled(false);
  Step();
  Click("Go");
  EXPECT_FALSE(SoundController::Instance()->fxAudio->IsPlaying());
  click.SetEnabled(true);
  Click("Go");
  EXPECT_TRUE(SoundController::Instance()->fxAudio->IsPlaying());
  Data::SetVibrateState(false);
  Click("Go");
  // Three clicks give one impact: the first came with the component off and the third with
  // vibration off.
  EXPECT_THAT(felt, ElementsAre(haptics::Impact::Light));
}

}  // namespace
}  // namespace game
