#include "platform/host/window.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/error.h"

namespace platform {
namespace {

constexpr Vector2Int kSmallestSize(180, 240);

void SetHints() {
  // We turn the mouse into a finger ourselves; SDL's imitations would double every contact.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#if defined(__linux__) && !defined(__ANDROID__)
  // Left to itself SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
}

}  // namespace

Window::Window(const std::string& title, Vector2Int size) {
  SetHints();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) Fail("The window could not be opened");
  SDL_SetWindowMinimumSize(window_, std::min(kSmallestSize.x, size.x), std::min(kSmallestSize.y, size.y));
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("The display offers no OpenGL ES 3");
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

void Window::Fail(const std::string& what) {
  const IoError error(what + " (" + SDL_GetError() + ").");
  Close();
  throw error;
}

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

Vector2Int Window::PixelSize() const {
  Vector2Int size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

Vector2 Window::ToPixels(float x, float y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  const Vector2 pixels(PixelSize());
  return {(x + 0.5f) * pixels.x / width, pixels.y - (y + 0.5f) * pixels.y / height};
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const bool waits = SDL_GL_GetSwapInterval() != 0;
  return waits && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0
             ? mode.refresh_rate
             : 0;
}

void Window::SetIcon(const Texture& icon) {
  // The window system wants straight alpha.
  std::vector<std::uint8_t> pixels(icon.Pixels().begin(), icon.Pixels().end());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const int alpha = pixels[i | 3];
    if (i % 4 != 3 && alpha != 0)
      pixels[i] = static_cast<std::uint8_t>(std::min(255, pixels[i] * 255 / alpha));
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                            icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace platform
