/*
 * Tests sounds played by id through MagicAudio: fades in the rendered mix, loop counts, early
 * pauses and stops, reuse of a voice from a callback, and bulk operations. The fixture puts a
 * voice template and a sound preset among the world's files, boots it, and spawns an entry object
 * that names the preset. Tests change the loaded preset before they play from it, then move time
 * on with Step, RunFor or RunUntil and look at the returned voice or the mix.
 */
#include <gmock/gmock.h>

#include "framework/audio/magic_audio.h"
#include "framework/register.h"
#include "platform/audio/mixer.h"
#include "tests/support/loudness.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using enum AudioState;

class SoundPlayerTest : public test::WorldTest {
 protected:
  SoundPlayerTest() {
    RegisterFramework();
    options.files["Voice.json"] = R"({"components": {"SoundEmitter": {}, "AudioHandle": {}}})";
    // Two sounds share the id "click". Click() edits the one at index 2, and the loop tests rely
    // on Play choosing that first one.
    options.files["Sounds.json"] = R"({"template": "Voice", "sounds": [
        {"id": "music", "clip": "Sounds/background"},
        {"id": "plain", "clip": "Sounds/background", "fadeDuration": 0, "playOnAwake": true},
        {"id": "click", "clip": "Sounds/click_button", "fadeDuration": 0},
        {"id": "click", "clip": "Sounds/background"}]})";
  }

  void SetUp() override {
    Boot();
    entry = Spawn(R"({"components": {"SoundEntry": {"soundPreset": "Sounds"}}})");
    // The entry gets a frame before a test plays by id.
    Step();
  }

  static Sound& Click() { return *Resources::Load<SoundPreset>("Sounds")->sounds[2]; }
  static SoundEmitter& Emitter(const Ref<AudioHandle>& voice) { return *voice->GetComponent<SoundEmitter>(); }

  // The loudness of each tenth of a second.
  std::vector<float> Hear(AudioOutput& output, int tenths) {
    std::vector<float> levels;
    for (int tenth = 0; tenth < tenths; ++tenth) {
      std::vector<float> mix;
      // Six frames to a tenth of a second means a frame time of 1/60 s. Rendering one frame's
      // worth after each step keeps the mixer level with the game's clock.
      for (int frame = 0; frame < 6; ++frame) {
        Step();
        for (const float sample : output.Render(frameTime)) mix.push_back(sample);
      }
      levels.push_back(test::LoudnessOf(mix).left);
    }
    return levels;
  }

  Ref<SceneObject> entry;
};

TEST_F(SoundPlayerTest, FadesAreHeardInTheMix) {
  AudioOutput& output = Mixer::Open(AudioOutput::Kind::Loopback);
  // With equal volumes, "plain" and "music" differ in their fades alone. They play the same clip,
  // so dividing by the unfaded recording cancels the clip's own changes in loudness.
  for (const Ref<Sound>& sound : Resources::Load<SoundPreset>("Sounds")->sounds) sound->fadeVolume = 1;
  Resources::Load<SoundPreset>("Sounds")->sounds[0]->fadeDuration = 1;
  MagicAudio::Play("plain");
  // Twenty tenths cover the ten of the rise and the ten of the fall.
  const std::vector<float> full = Hear(output, 20);
  MagicAudio::StopAll();
  Hear(output, 2);

  const Ref<AudioHandle> voice = MagicAudio::Play("music");
  const std::vector<float> rising = Hear(output, 10);
  voice->Stop();
  const std::vector<float> falling = Hear(output, 10);
  for (int i = 1; i < 10; ++i) {
    // A straight one-second fade is compared at the middle of each tenth: for i = 4 the rise
    // should be at 0.45 and the fall at 0.55. The first tenth is skipped.
    EXPECT_NEAR(rising[i] / full[i], (i + 0.5f) / 10, 0.06f) << i;
    EXPECT_NEAR(falling[i] / full[10 + i], 1 - (i + 0.5f) / 10, 0.06f) << i;
  }
  // The second of these two tenths has to be silent; the first may still hold the end of the fade.
  EXPECT_LT(Hear(output, 2)[1], 1e-4f);
  EXPECT_FALSE(voice->GetObject().IsActiveSelf());
}

TEST_F(SoundPlayerTest, PlaysAsOftenAsTheSoundSays) {
  const struct {
    SoundLoop loop;
    int count;
    float pitch;
    // None plays once in spite of its count of 5, and counts of 0 and -2 also give one pass.
    int passes;
  } cases[] = {{SoundLoop::None, 5, 1, 1},   {SoundLoop::Number, 3, 1, 3},  {SoundLoop::Number, 2, 0.5f, 2},
               {SoundLoop::Number, 0, 1, 1}, {SoundLoop::Number, -2, 1, 1}, {SoundLoop::Number, 4, -1, 4}};
  for (const auto& [loop, count, pitch, expected] : cases) {
    Click().loop = loop;
    Click().loopCount = count;
    Click().pitch = pitch;
    int passes = 0, ends = 0;
    const double began = Time::Now();
    const Ref<AudioHandle> voice = MagicAudio::Play("click", [&](AudioHandle&) { ++ends; });
    voice->onCompleted = [&] { ++passes; };
    ASSERT_TRUE(RunUntil([&] { return voice->CurrentState() == Stop; }));
    EXPECT_EQ(passes, expected);
    EXPECT_EQ(ends, 1);
    // Half pitch doubles the time of a pass. A pitch of -1 gives a negative length, taken as 0, so
    // its four passes have just the allowance of 5.5 frames.
    EXPECT_NEAR(Time::Now() - began, expected * std::max(0.0f, Click().clip->Length() / pitch),
                (expected + 1.5) * frameTime);
  }
  // Six plays in turn leave a single handle, so a finished voice is used again. Ids are matched
  // with their case.
  EXPECT_EQ(FindObjectsOfType<AudioHandle>(true).size(), 1u);
  EXPECT_FALSE(MagicAudio::Play("Click"));
}

TEST_F(SoundPlayerTest, AnEndlessLoopOfNoLengthTakesAFrameForEachPass) {
  Click().loop = SoundLoop::Loop;
  // Without a clip a pass ends at once, so an endless loop that did not wait for the next frame
  // would hang inside Step.
  Click().clip = nullptr;
  int passes = 0;
  MagicAudio::Play("click")->onCompleted = [&] { ++passes; };
  Step(5);
  EXPECT_EQ(passes, 5);
}

TEST_F(SoundPlayerTest, APauseOrStopStraightAfterPlayIsHonoured) {
  for (const char* id : {"music", "plain", "plain"}) {
    const Ref<AudioHandle> paused = MagicAudio::Play(id), stopped = MagicAudio::Play(id);
    int pauses = 0, actions = 0;
    paused->onPause = [&] { ++pauses; };
    paused->Pause();
    stopped->Stop([&] { ++actions; });
    // A second Stop must not run its action; the 100 would show in the sum.
    stopped->Stop([&] { actions += 100; });
    EXPECT_FALSE(RunUntil([&] { return Emitter(paused).IsPlaying() || Emitter(stopped).IsPlaying(); }, 0.5));
    EXPECT_EQ(paused->CurrentState(), Pause);
    EXPECT_EQ(stopped->CurrentState(), Stop);
    // One pause counts 10 and the first stop's action counts 1, which makes 11.
    EXPECT_EQ(pauses * 10 + actions, 11);

    paused->Resume();
    RunFor(0.5);
    EXPECT_TRUE(Emitter(paused).IsPlaying());
    EXPECT_EQ(Emitter(paused).volume, 1);
    paused->ForceStop();
  }
}

TEST_F(SoundPlayerTest, AVoiceReusedFromItsOwnCallbackBelongsToItsNewCaller) {
  // The first caller's callback must not run, because the voice is stopped by force and handed on
  // before its end is reported.
  const Ref<AudioHandle> voice = MagicAudio::Play("click", [](AudioHandle&) { ADD_FAILURE(); });
  int calls = 0;
  voice->onPlay = [&] { ++calls; };
  voice->onCompleted = [&] {
    voice->ForceStop();
    EXPECT_EQ(MagicAudio::Play("plain").Get(), voice.Get());
  };
  RunFor(1.5);
  // One call means that the old onPlay did not carry over to the new sound.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(voice->CurrentState(), Playing);
  EXPECT_EQ(Emitter(voice).volume, 0.5f);
}

TEST_F(SoundPlayerTest, BulkOperationsFollowThePlayersClockAndSkipDestroyedVoices) {
  // Leaves a destroyed voice behind for the bulk calls to come across.
  DestroyImmediate(&MagicAudio::Play("music")->GetObject());
  const Ref<AudioHandle> voice = MagicAudio::Play("music");
  RunFor(0.5);
  // With the scale at 0 the fade before the pause can't advance, so the voice stays in AwaitPause
  // until the player changes to unscaled time.
  Time::SetScale(0);
  MagicAudio::PauseAll();
  RunFor(0.5);
  EXPECT_EQ(voice->CurrentState(), AwaitPause);
  MagicAudio::ChangeTimeMode(TimeMode::Unscaled);
  RunFor(0.5);
  const float played = voice->Length();
  MagicAudio::StopAll();
  RunFor(0.5);
  // StopAll leaves a voice that is already paused as it was, so ResumeAll can still continue it.
  EXPECT_EQ(voice->CurrentState(), Pause);
  EXPECT_EQ(voice->Length(), played);

  MagicAudio::ResumeAll();
  RunFor(0.5);
  EXPECT_GT(voice->Length(), played);
  MagicAudio::StopAll();
  RunFor(0.5);
  EXPECT_EQ(voice->CurrentState(), Stop);

  DestroyImmediate(entry);
  Step();
  // Destroying the entry takes its voices along, and playing by id then gives an empty reference.
  EXPECT_FALSE(voice);
  EXPECT_FALSE(MagicAudio::Play("music"));
}

}  // namespace
}  // namespace Vandrel
