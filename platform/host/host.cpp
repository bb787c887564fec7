#include "platform/host/host.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/core/clipboard.h"
#include "platform/core/log.h"
#include "platform/host/frame_log.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/gl_device.h"
#include "platform/host/input_events.h"
#include "platform/host/window.h"
#include "platform/net/reachability.h"
#include "platform/render/rendering.h"
#include "platform/scene/application.h"
#include "platform/scene/device.h"
#include "platform/scene/resources.h"
#include "platform/scene/screen.h"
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

WorldOptions SizedTo(const Window& window, WorldOptions options) {
  options.width = window.PixelSize().x;
  options.height = window.PixelSize().y;
  return options;
}

class Host {
 public:
  explicit Host(const HostOptions& options)
      : window_(options.title, {options.world.width, options.world.height}),
        world_(SizedTo(window_, options.world)),
        icon_(options.icon) {
    Clipboard::SetBackend([] { return TakeText(SDL_GetClipboardText()); },
                          [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    Application::SetSystemMemoryMegabytes(SDL_GetSystemRAM());
    SetInternetReachability(std::nullopt);
    Mixer::Open(AudioOutput::Kind::Device);
    Application::LinkOpened() += OpenLink;
    Rendering::SetTarget({&device_, &GlDevice::Draw});
  }

  ~Host() { Clipboard::SetBackend(nullptr, nullptr); }

  int Run() {
    pacer_.Restart();
    for (HandleEvents(); !Application::RequestedExitCode(); HandleEvents()) {
      Application::IsPaused() ? Idle() : RunFrame();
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
    world_.Step(pacer_.Tick());
    window_.Present();
    if (!icon_.empty()) Guarded([&] { ShowIcon(); });
    FollowTextEntry();
    Device::Get().sleepTimeout == Device::kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    frameLog_.WorkEnds();
    pacer_.Wait(Application::TargetFrameRate(), window_.RefreshRate());
    frameLog_.FrameEnds();
  }

  void Idle() {
    SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
    pacer_.Restart();
  }

  void HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // SDL reports SIGTERM and SIGINT in the same way as the closing of the window.
      if (event.type == SDL_QUIT) Application::Quit();
      if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
      QueueInput(event, window_);
    }
  }

  static void HandleWindowEvent(int kind) {
    switch (kind) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: Application::SetFocused(false); return Application::SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return Application::SetPaused(false);
    }
  }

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
  if (folder.empty()) Log::Warning(std::string("Playing without saving: ") + SDL_GetError());
  if (folder.ends_with('/')) folder.pop_back();
  return folder;
}

}  // namespace platform
