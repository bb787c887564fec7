/*
 * Presses the switches and buttons of the settings popups and checks the result where it takes
 * effect: in the mixed audio, the haptics state, the opened link and the saved consent answer. For
 * sound, a loopback output is rendered while frames are stepped and the peak is held against one
 * threshold.
 */
#include "platform/audio/mixer.h"
#include "platform/kits/haptics/haptics.h"
#include "tests/game/screens/screens_test.h"

namespace game {
namespace {

using namespace platform;

class SettingsTest : public ScreensTest {
 protected:
  static constexpr float kAudible = 1e-3f;

  // The peak of the mix over the next half second.
  float Listen(AudioOutput& output) {
    float peak = 0;
    for (int frame = 0; frame < 30; ++frame) {
      // Each step is followed by a render of the same length, which keeps audio and game time
      // level.
      Step();
      for (const float sample : output.Render(frameTime)) peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }
};

TEST_F(SettingsTest, TheMusicAndSoundSwitchesAreHeard) {
  AudioOutput& output = Mixer::Open(AudioOutput::Kind::Loopback);
  const auto flip = [&](const char* control) {
    Click(control);
    // Two windows are rendered and thrown away, so that the sound of the press and the change of
    // volume are over before anything is measured.
    for (int i = 0; i < 2; ++i) Listen(output);
  };
  const auto listenToAClick = [&] {
    // This switch is pressed only for the sound of its click, as it changes neither music nor
    // sound.
    Click("PopupSetting/Vibration");
    return Listen(output);
  };
  Use("PopupHome/Settings");
  // Discarded because the click that opened the popup may still ring in it and pass for music.
  Listen(output);
  EXPECT_GT(Listen(output), kAudible);

  flip("PopupSetting/Music");
  EXPECT_LT(Listen(output), kAudible);
  EXPECT_GT(listenToAClick(), kAudible);

  flip("PopupSetting/Sound");
  EXPECT_LT(listenToAClick(), kAudible);

  flip("PopupSetting/Music");
  EXPECT_GT(Listen(output), kAudible);
}

TEST_F(SettingsTest, ASwitchIgnoresAHastySecondPressAndShowsTheSameOnBothScreens) {
  Use("PopupHome/Settings");
  Click("PopupSetting/Vibration");
  // Pressed again without waiting. If this press counted, vibration would be back on.
  Use("PopupSetting/Vibration");
  EXPECT_FALSE(haptics::IsEnabled());
  EXPECT_NEAR(PlaceOf(Control("Vibration/Knob")).x, PlaceOf(Control("Vibration/OffPlace")).x, 0.1);

  for (const char* control : {"Close", "PopupHome/Play", "PopupInGame/Settings"}) Use(control);
  EXPECT_EQ(TextOf("PopupSettingIngame/Vibration/State"), "Off");
  EXPECT_EQ(TextOf("PopupSettingIngame/Music/State"), "On");
  EXPECT_NEAR(PlaceOf(Control("Vibration/Knob")).x, PlaceOf(Control("Vibration/OffPlace")).x, 0.1);
}

TEST_F(SettingsTest, PrivacyOpensTheShippedPage) {
  std::string opened;
  Application::LinkOpened() += [&](const std::string& link) { opened = link; };
  Use("PopupHome/Settings");
  Use("PopupSetting/Privacy");
  EXPECT_TRUE(opened.ends_with("privacy.html")) << opened;
}

TEST_F(SettingsTest, TheConsentPanelRecordsEitherAnswerAndCloses) {
  // Accept stores 0 and Decline 1, while the default of -1 keeps a missing key from passing as an
  // accepted answer.
  for (const auto& [control, answer] : {std::pair{"Modal/Accept", 0}, {"Modal/Decline", 1}}) {
    const Ref panel = Instantiate(*Resources::Load<SceneObject>("Screens/ConsentPanel"));
    Settle();
    Use(control);
    EXPECT_EQ(Data::GetInt("gdpr_npa_key", -1), answer);
    EXPECT_FALSE(panel->IsActiveSelf());
  }
}

}  // namespace
}  // namespace game
