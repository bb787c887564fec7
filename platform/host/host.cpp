#include "platform/host/host.h"

#include <SDL.h>
#include <signal.h>

#include <csignal>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/clipboard.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/host/frame_log.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/gl_device.h"
#include "platform/host/input_events.h"
#include "platform/host/window.h"
#include "platform/net/reachability.h"
#include "platform/render/frame_changes.h"
#include "platform/render/rendering.h"
#include "platform/scene/application.h"
#include "platform/scene/device.h"
#include "platform/scene/resources.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/picture.h"
#include "platform/ui/raster_cache.h"

namespace platform {
namespace {

constexpr int kIconPixels = 128;
// A signal that is handed to another thread does not wake the main one, so a paused game looks this often.
constexpr int kPausedPollMilliseconds = 250;

std::string TakeText(char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
  return text ? text : "";
}

void OpenLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open " + url + ": " + SDL_GetError());
}

// SDL turns SIGTERM and SIGINT into a quit. A hang-up, as when the terminal that started the game closes,
// ends it the same way while this lives, unless it was ignored, as under nohup.
class HangUpAsQuit {
 public:
  HangUpAsQuit() {
    hungUp_ = 0;
    struct sigaction action = {};
    action.sa_handler = [](int) { hungUp_ = 1; };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = sigaction(SIGHUP, nullptr, &previous_) == 0 && previous_.sa_handler == SIG_DFL &&
                 sigaction(SIGHUP, &action, nullptr) == 0;
  }
  ~HangUpAsQuit() {
    if (installed_) sigaction(SIGHUP, &previous_, nullptr);
  }
  HangUpAsQuit(const HangUpAsQuit&) = delete;
  HangUpAsQuit& operator=(const HangUpAsQuit&) = delete;

  static bool HungUp() { return hungUp_ != 0; }

 private:
  static inline volatile std::sig_atomic_t hungUp_ = 0;
  struct sigaction previous_ = {};
  bool installed_ = false;
};

WorldOptions SizedTo(const Window& window, WorldOptions options) {
  options.width = window.PixelSize().x;
  options.height = window.PixelSize().y;
  return options;
}

class Host {
 public:
  explicit Host(const HostOptions& options)
      : redraw_(options.redraw),
        window_(options.title, {options.world.width, options.world.height}),
        world_(SizedTo(window_, options.world)),
        icon_(options.icon) {
    Clipboard::SetBackend([] { return TakeText(SDL_GetClipboardText()); },
                          [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    Application::SetSystemMemoryMegabytes(SDL_GetSystemRAM());
    SetInternetReachability(std::nullopt);
    Mixer::Open(AudioOutput::Kind::Device);
    Application::LinkOpened() += OpenLink;
    Rendering::SetTarget({this, &Host::Draw});
  }

  ~Host() { Clipboard::SetBackend(nullptr, nullptr); }

  int Run() {
    pacer_.Restart();
    for (HandleEvents(); !Application::RequestedExitCode(); HandleEvents()) {
      Application::IsPaused() ? Idle() : RunFrame();
    }
    if (redraw_ == Redraw::Checked) {
      Log::Message("Checked " + std::to_string(checks_.frames) + " frames: " +
                   std::to_string(checks_.unchanged) + " unchanged, " + std::to_string(checks_.inPart) +
                   " changed in part, " + std::to_string(checks_.presentedInPart) + " presented in part.");
    }
    return *Application::RequestedExitCode();
  }

 private:
  // Not before the first frame, which does not show it.
  void ShowIcon() {
    if (const auto bytes = Resources::ReadFile(std::exchange(icon_, ""))) {
      const Picture picture(*bytes);
      const std::string key = RasterCache::KeyOf(picture);
      window_.SetIcon(*RasterCache::Rasterise(RasterCache::Folder(), key, picture, kIconPixels, kIconPixels));
    }
  }

  void RunFrame() {
    frameLog_.FrameBegins();
    const Vector2Int size = window_.PixelSize();
    Screen::SetSize(size.x, size.y);
    drawn_ = false;
    part_.reset();
    world_.Step(pacer_.Tick());
    // A part shown alone leaves the back buffer holding the frame, and waits for no display.
    const bool inPart = drawn_ && window_.Present(part_);
    if (inPart) device_.BackBufferKept();
    checks_.presentedInPart += inPart;
    if (!icon_.empty()) Guarded([&] { ShowIcon(); });
    FollowTextEntry();
    Device::Get().sleepTimeout == Device::kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    frameLog_.WorkEnds();
    pacer_.Wait(Application::TargetFrameRate(), window_.RefreshRate(), drawn_ && !inPart);
    frameLog_.FrameEnds();
  }

  // The world's frame, or as much of it as would look different from the one on screen.
  void Draw(const Frame& frame) {
    std::optional<PixelBox> changed = changes_.Take(frame);
    // A warm-up draws out of sight, and only a whole frame is sure to cover it again.
    if (!frame.warmUps.empty()) changed = PixelBox{0, 0, frame.Width(), frame.Height()};
    if (redraw_ != Redraw::Always && changed != PixelBox{0, 0, frame.Width(), frame.Height()})
      part_ = changed;
    if (redraw_ == Redraw::Checked) return Check(frame, changed);
    if (redraw_ == Redraw::Always) {
      device_.Draw(frame);
    } else if (changed) {
      device_.Draw(frame, changed);
    } else {
      return;
    }
    drawn_ = true;
  }

  // Draws what would be drawn, then the whole frame, and compares the two.
  void Check(const Frame& frame, const std::optional<PixelBox>& changed) {
    ++checks_.frames;
    checks_.unchanged += !changed;
    checks_.inPart += changed && *changed != PixelBox{0, 0, frame.Width(), frame.Height()};
    // Unchanged, the window would show the last frame, which was drawn whole.
    if (changed) {
      device_.Draw(frame, changed);
      device_.ReadPixels(frame.Width(), frame.Height(), shownPixels_);
    }
    device_.Draw(frame, std::nullopt, false);
    drawn_ = true;
    device_.ReadPixels(frame.Width(), frame.Height(), wholePixels_);
    const bool missed = shownPixels_ != wholePixels_;
    if (missed && !checks_.missing) {
      Log::Error("Frame " + std::to_string(Time::FrameCount()) + " would not be drawn as it looks.");
    }
    checks_.missing = missed;
    std::swap(shownPixels_, wholePixels_);
  }

  void Idle() {
    SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
    pacer_.Restart();
    changes_.Forget();
  }

  void HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // SDL reports SIGTERM and SIGINT in the same way as the closing of the window.
      if (event.type == SDL_QUIT) Application::Quit();
      if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
      QueueInput(event, window_);
    }
    if (HangUpAsQuit::HungUp()) Application::Quit();
  }

  void HandleWindowEvent(int kind) {
    switch (kind) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: return changes_.Forget();
      case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: Application::SetFocused(false); return Application::SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return Application::SetPaused(false);
    }
  }

  Redraw redraw_;
  FrameChanges changes_;
  bool drawn_ = false;  // In this frame.
  // Outside it, this frame looks as the last one presented.
  std::optional<PixelBox> part_;
  struct {
    long frames = 0, unchanged = 0, inPart = 0, presentedInPart = 0;
    bool missing = false;
  } checks_;
  std::vector<std::uint8_t> shownPixels_, wholePixels_;
  HangUpAsQuit hangUp_;  // From before the world boots, as SDL's own signals are.
  Window window_;
  GlDevice device_;
  World world_;
  FramePacer pacer_;
  FrameLog frameLog_;
  std::string icon_;  // until it is shown
};

}  // namespace

int RunInWindow(const HostOptions& options) { return Host(options).Run(); }

std::string UserDataFolder(const std::string& program) {
  std::string folder = TakeText(SDL_GetPrefPath("", program.c_str()));
  if (folder.empty()) Log::Warning("Playing without saving: " + Escape(SDL_GetError()));
  if (folder.ends_with('/')) folder.pop_back();
  return folder;
}

}  // namespace platform
