/*
 * Checks sound emitters both by the playback state they report and by the loudness of what a
 * loopback output renders. The loudness tests start a sound, change a setting, step a frame so
 * that the change reaches the output, and then measure. The first test opens no output and follows
 * the playback time instead. The remaining ones examine the shipped sound files and the refusal of
 * bytes that are not a sound.
 */
#include "platform/audio/sound_emitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/mixer.h"
#include "platform/audio/ogg_sound.h"
#include "platform/scene/application.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "tests/support/loudness.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class Emitter : public test::WorldTest {
 protected:
  // Takes the clip's name without folder or extension. The emitter stays silent until the test
  // calls Play or PlayOneShot.
  static Ref<SoundEmitter> Make(const char* clip) {
    const Ref<SoundEmitter> emitter = SceneObject::Create("Emitter").AddComponent<SoundEmitter>();
    emitter->clip = Resources::Load<AudioClip>(std::string("Sounds/") + clip);
    return emitter;
  }

  // The end of a frame is what carries a change to the output.
  test::Loudness Hear(AudioOutput& output, double seconds) {
    Step();
    // This first stretch is thrown away, so that the measurement does not include the moment at
    // which the change arrives.
    output.Render(0.05);
    return test::LoudnessOf(output.Render(seconds));
  }
};

TEST_F(Emitter, PlaysOnTheRealClockWithoutAnOutput) {
  // With the scaled clock stopped, the playback time can advance by real time alone: 0.5 seconds
  // at pitch 2 add 1 to the starting point of 0.5, which gives 1.5.
  Time::SetScale(0);
  const Ref<SoundEmitter> emitter = Make("success");
  emitter->pitch = 2;
  emitter->SetPlaybackTime(0.5f);
  emitter->Play();
  RunFor(0.5f);
  EXPECT_NEAR(emitter->PlaybackTime(), 1.5f, 0.05f);

  emitter->Pause();
  // Five seconds pass while paused, yet playback has to resume at 1.5.
  RunFor(5);
  EXPECT_FALSE(emitter->IsPlaying());
  emitter->UnPause();
  EXPECT_TRUE(emitter->IsPlaying());
  EXPECT_NEAR(emitter->PlaybackTime(), 1.5f, 0.05f);

  emitter->loop = true;
  // One second at pitch 2 leads from 1.5 to 3.5, which is past the end. The loop carries the
  // excess over into the next round instead of starting it at zero.
  RunFor(1);
  EXPECT_NEAR(emitter->PlaybackTime(), 3.5f - emitter->clip->Length(), 0.05f);
  emitter->loop = false;
  // At pitch 2, half the clip's length in time covers the whole clip, so the end is reached from
  // any position.
  RunFor(emitter->clip->Length() / 2);
  EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(Emitter, ItsSettingsAreHeard) {
  AudioOutput& output = Mixer::Open(AudioOutput::Kind::Loopback);
  // Measures one change on a new emitter. The change is made after Play but before the first frame
  // step, and destroying the object followed by another step keeps this sound out of the next
  // measurement.
  const auto hear = [&](const Action<SoundEmitter&>& change) {
    const Ref<SoundEmitter> emitter = Make("success");
    emitter->Play();
    change(*emitter);
    const test::Loudness loudness = Hear(output, 0.5);
    Destroy(&emitter->GetObject());
    Step();
    return loudness;
  };
  // Places the sound straight ahead, so that distance alone matters and not direction. With a
  // minimum distance of 1, the logarithmic share at 10 is 1/10 and the linear one is (19 - 10) /
  // (19 - 1) = 0.5.
  const auto tenAhead = [](SoundEmitter& e, RolloffMode mode) {
    e.GetTransform().SetPosition({0, 0, 10});
    e.spatialBlend = 1;
    e.rolloffMode = mode;
    e.maxDistance = 19;
  };
  const struct {
    const char* name;
    Action<SoundEmitter&> change;
    // The expected loudness of the left channel relative to an unchanged emitter. The one-shot
    // starts together with the same clip, so their samples add up: 1 + 0.5 = 1.5.
    float share;
  } cases[] = {
      {"volume", [](SoundEmitter& e) { e.volume = 0.25f; }, 0.25f},
      {"mute", [](SoundEmitter& e) { e.mute = true; }, 0},
      {"pause", [](SoundEmitter& e) { e.Pause(); }, 0},
      {"no pitch", [](SoundEmitter& e) { e.pitch = NAN; }, 0},
      {"hidden", [](SoundEmitter& e) { e.GetObject().SetActive(false); }, 0},
      {"seek to the tail", [](SoundEmitter& e) { e.SetPlaybackTime(2.5f); }, 0},
      {"one-shot on top", [](SoundEmitter& e) { e.PlayOneShot(e.clip, 0.5f); }, 1.5f},
      {"logarithmic", [&](SoundEmitter& e) { tenAhead(e, RolloffMode::Logarithmic); }, 0.1f},
      {"linear", [&](SoundEmitter& e) { tenAhead(e, RolloffMode::Linear); }, 0.5f},
  };
  const test::Loudness plain = hear({});
  // Asserted because every share below is divided by this value; with a silent reference the
  // ratios would mean nothing.
  ASSERT_GT(plain.left, 0.01f);
  for (const auto& [name, change, share] : cases)
    EXPECT_NEAR(hear(change).left / plain.left, share, 0.02f) << name;

  const test::Loudness panned = hear([](SoundEmitter& e) { e.panStereo = 1; });
  EXPECT_GT(panned.right, 10 * panned.left);
  // Full spatial blend makes the position count; one unit to the left must favour the left
  // channel.
  const test::Loudness placed = hear([](SoundEmitter& e) {
    e.spatialBlend = 1;
    e.GetTransform().SetPosition({-1, 0, 0});
  });
  EXPECT_GT(placed.left, 10 * placed.right);
}

TEST_F(Emitter, PitchBendsAOneShotThatIsAlreadySounding) {
  AudioOutput& output = Mixer::Open(AudioOutput::Kind::Loopback);
  const Ref<SoundEmitter> emitter = Make("success");
  // The step before the pitch changes hands the one-shot to the output at pitch 1, so the new
  // pitch has to reach a sound that is already playing. After about a second, pitch 3 has covered
  // some three seconds of the clip and is past its audible part, while pitch 1 can still be heard.
  // Stop ends the one-shot of the previous call.
  const auto loudnessAfterASecond = [&](float pitch) {
    emitter->Stop();
    emitter->pitch = 1;
    emitter->PlayOneShot(emitter->clip);
    Step();
    emitter->pitch = pitch;
    Hear(output, 1);
    return Hear(output, 0.1).left;
  };
  EXPECT_GT(loudnessAfterASecond(1), 0.002f);
  EXPECT_LT(loudnessAfterASecond(3), 0.0001f);
}

TEST_F(Emitter, NoShippedSoundClipsOrClicksAtItsEnds) {
  int count = 0;
  // Walks the folder itself, so a newly added sound is checked without a change here.
  for (const auto& file : std::filesystem::directory_iterator(Resources::Folder() + "/Sounds")) {
    SCOPED_TRACE(file.path());
    ++count;
    const OggSound& sound = *Resources::Load<AudioClip>("Sounds/" + file.path().stem().string())->Sound();
    // The samples of the channels are interleaved, so size minus the channel count is the first
    // channel's sample in the last frame. For ten stereo samples that is index 8, which is
    // compared with index 0 of the same channel.
    const std::vector<std::int16_t> samples = sound.Decode();
    // The limit is about 73% of the 16-bit range, which leaves some headroom.
    EXPECT_LT(std::ranges::max(samples), 24000);
    EXPECT_GT(std::ranges::min(samples), -24000);
    // An effect begins and ends in silence; the music's end has to meet its beginning.
    EXPECT_NEAR(samples.front(), samples[samples.size() - sound.Channels()], 300);
  }
  // Without this, an empty folder would pass.
  EXPECT_GT(count, 0);
}

// The second text starts with the right marker, so checking the beginning alone would not be
// enough to refuse it.
TEST(OggSoundTest, RefusesOtherBytes) {
  for (const char* bytes : {"", "OggS and then nonsense"}) EXPECT_THROW(OggSound{bytes}, FormatError);
}

}  // namespace
}  // namespace platform
