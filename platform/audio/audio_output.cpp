/*
 * Mirrors a list of voices onto OpenAL sources, frame by frame. Opening the device and decoding
 * long sounds happen on other threads; their futures are polled, so a voice stays silent until
 * both are done and then joins at its current position. Follow drops the sources of voices no
 * longer listed, then starts or adjusts the rest. A loopback output takes the same path, but does
 * its work on the calling thread and hands out samples through Render.
 */
#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <numbers>

#include "platform/audio/ogg_sound.h"
#include "platform/core/error.h"
#include "platform/core/numeric.h"

namespace platform {
namespace {

// Longer sounds are decoded in the background, as they would hold up a frame.
constexpr double kLongSoundSeconds = 3;
// A voice that had to wait joins in mid-note, so it fades in: by this much each frame.
constexpr float kFadeInStep = 0.03f;
// Radians from straight ahead: where the speakers stand, and where a sound has left the far one altogether.
constexpr float kSpeakerAngle = std::numbers::pi_v<float> / 6;
constexpr float kFullPanAngle = 2 * kSpeakerAngle;

template <class T>
bool IsPending(const std::future<T>& future) {
  // A deferred future reports neither timeout nor ready, so it counts as not pending, and the
  // get() that follows runs its task on the calling thread.
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, OpenAL and the ALSA library beneath it complain on the terminal.
void SilenceAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  // Looked up at run time, as the library may be absent. The handle is never closed, which keeps
  // the library loaded with the handler in place.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<SetHandler>(setHandler)(&IgnoreAlsaError);
}

// Null when there is no device.
ALCcontext* NewContext(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  // The device is closed here because the caller gets nothing but the context, through which it
  // would otherwise reach the device.
  if (!context) alcCloseDevice(device);
  return context;
}

ALCcontext* OpenDevice() {
  SilenceAlsa();
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  return NewContext(alcOpenDevice(nullptr), attributes);
}

ALCcontext* OpenLoopback() {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               AudioOutput::kLoopbackRate,
                               0};
  return NewContext(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

void Pan(ALuint source, float pan) {
  // A mono sound stands on an arc before the listener; a stereo sound's two sides slide along it.
  const float angle = pan * kFullPanAngle;
  // OpenAL's listener looks along -z by default. Pan 0 gives (0, 0, -1), and pan 1, at 60 degrees,
  // about (0.87, 0, -0.5) on the right.
  alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  const float spread = kSpeakerAngle * (1 - std::abs(pan));
  // Left side first, with angles counted anticlockwise, hence the minus. Pan 0 gives 30 and -30
  // degrees, pan 0.5 gives -15 and -45, and at pan 1 both sides meet at -60.
  const float sides[] = {spread - angle, -spread - angle};
  alSourcefv(source, AL_STEREO_ANGLES, sides);
}

}  // namespace

// The thread that opens the device shares device_ and suspended_ with the caller, under
// suspension_. The other members belong to the calling thread, and a decoding task holds its own
// reference to the sound.
class AudioOutput::Backend {
 public:
  explicit Backend(Kind kind) : kind_(kind) {
    // Does not overwrite, so a level set in the environment wins.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    opening_ = kind == Kind::Device ? std::async(std::launch::async, [this] { return OpenInBackground(); })
                                    : std::async(std::launch::deferred, OpenLoopback);
  }

  ~Backend() {
    // A device that is still opening would otherwise be taken for a missing one and never be
    // closed.
    if (opening_.valid()) opening_.wait();
    if (!IsOpen()) return;
    // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still uses. A
    // buffer name of 0, for a sound not yet decoded, is ignored.
    Follow({});
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
    ALCdevice* device = alcGetContextsDevice(context_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device);
  }

  void Follow(std::span<const Voice> voices) {
    if (!IsOpen()) return;
    std::erase_if(channels_, [&](const auto& entry) {
      if (std::ranges::count(voices, entry.first, &Voice::id) > 0) return false;
      alDeleteSources(1, &entry.second.source);
      return true;
    });
    // A voice with a new id gets a fresh channel from the map, without a source as yet.
    for (const Voice& voice : voices) Follow(voice, channels_[voice.id]);
  }

  void SetSuspended(bool suspended) {
    const std::lock_guard lock(suspension_);
    suspended_ = suspended;
    // Before the device is open this just leaves the flag, which OpenInBackground reads under the
    // same lock. For a loopback output device_ stays null.
    if (device_) suspended ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
  }

  std::vector<float> Render(double seconds) {
    if (kind_ != Kind::Loopback || !IsOpen()) throw InvalidOperationError("No loopback output is open.");
    // Half a second makes 22050 frames and so 44100 floats; a negative time makes none.
    const int frames = std::max(0, SaturatingCast(std::round(seconds * kLoopbackRate)));
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (frames > 0) alcRenderSamplesSOFT(alcGetContextsDevice(context_), samples.data(), frames);
    return samples;
  }

 private:
  struct Buffer {
    ALuint name = 0;
    std::future<std::vector<std::int16_t>> decoding;
  };

  struct Channel {
    ALuint source = 0;
    float fade = 1;
    bool playing = false;
  };

  ALCcontext* OpenInBackground() {
    ALCcontext* context = OpenDevice();
    const std::lock_guard lock(suspension_);
    if (context) device_ = alcGetContextsDevice(context);
    if (device_ && suspended_) alcDevicePauseSOFT(device_);
    return context;
  }

  bool IsOpen() {
    if (opening_.valid() && !IsPending(opening_)) {
      // get() leaves the future invalid, so this happens once. The context is made current here
      // rather than on the thread that opened it.
      context_ = opening_.get();
      if (context_) alcMakeContextCurrent(context_);
    }
    return context_ != nullptr;
  }

  // 0 while the sound is being decoded.
  ALuint BufferOf(const std::shared_ptr<const OggSound>& sound) {
    Buffer& buffer = buffers_[sound];
    if (buffer.name != 0) return buffer.name;
    if (!buffer.decoding.valid()) {
      // A loopback output decodes even long sounds on the spot, so what it renders does not depend
      // on the timing of a thread.
      const bool background = kind_ == Kind::Device && sound->Seconds() > kLongSoundSeconds;
      buffer.decoding = std::async(background ? std::launch::async : std::launch::deferred,
                                   [sound] { return sound->Decode(); });
    }
    if (IsPending(buffer.decoding)) return 0;
    const std::vector<std::int16_t> samples = buffer.decoding.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, sound->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 SaturatingCast(samples.size() * sizeof samples[0]), sound->Rate());
    return buffer.name;
  }

  bool Begin(const Voice& voice, Channel& channel) {
    if (const ALuint buffer = BufferOf(voice.sound)) {
      alGenSources(1, &channel.source);
      alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.seconds));
    }
    // The buffer was not ready, so the voice will come in late and has to fade in. One that starts
    // at once keeps the fade of 1. Begin is tried again at the next Follow, as the source is still
    // 0.
    if (channel.source == 0) channel.fade = 0;
    return channel.source != 0;
  }

  void Follow(const Voice& voice, Channel& channel) {
    if (channel.source == 0 && !Begin(voice, channel)) return;
    const ALuint source = channel.source;
    channel.fade = std::min(1.0f, channel.fade + kFadeInStep);
    // Squaring makes the fade start gently: after 17 frames it stands at 0.51 and the gain at
    // about 0.26 of the full one. It takes 34 frames in all.
    alSourcef(source, AL_GAIN, voice.gain * channel.fade * channel.fade);
    alSourcei(source, AL_LOOPING, voice.loop);
    Pan(source, voice.pan);

    // OpenAL cannot play backwards or stand still: such a voice is held.
    const bool playing = !voice.paused && voice.pitch > 0;
    if (playing) alSourcef(source, AL_PITCH, voice.pitch);
    // Acts on a change alone: alSourcePlay on a source that is playing would start it over, and on
    // one that has reached its end would play it again.
    if (playing != std::exchange(channel.playing, playing))
      playing ? alSourcePlay(source) : alSourcePause(source);
  }

  const Kind kind_;
  ALCcontext* context_ = nullptr;
  // Keyed by the shared pointer, so a sound is decoded once, however many voices play it, and
  // lives as long as its buffer.
  std::map<std::shared_ptr<const OggSound>, Buffer> buffers_;
  std::map<std::uint64_t, Channel> channels_;

  // No frame runs while the game is paused, so a device that opens then has to suspend itself.
  std::mutex suspension_;
  ALCdevice* device_ = nullptr;
  bool suspended_ = false;

  // Declared last and so destroyed first: a future from std::async waits for its task, which uses
  // the members above.
  std::future<ALCcontext*> opening_;
};

AudioOutput::AudioOutput(Kind kind) : backend_(std::make_unique<Backend>(kind)) {}
AudioOutput::~AudioOutput() = default;

void AudioOutput::Follow(std::span<const Voice> voices) { backend_->Follow(voices); }
void AudioOutput::SetSuspended(bool suspended) { backend_->SetSuspended(suspended); }
std::vector<float> AudioOutput::Render(double seconds) { return backend_->Render(seconds); }

}  // namespace platform
