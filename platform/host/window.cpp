/*
 * Opens an SDL window with an OpenGL ES 3 context and puts finished frames on screen, either whole
 * by a buffer swap or, where GLX allows it, by copying one box. The constructor goes through
 * hints, SDL, attributes, window and context in that order, and any failure closes what was opened
 * before it throws. The other methods convert between window units and drawable pixels, which
 * differ on high-density displays.
 */
#include "platform/host/window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>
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

// The name of each extension in a list that spaces separate.
bool Lists(std::string_view extensions, std::string_view name) {
  // Only whole words count. Looking for "AB" in "ABC AB", the match at 0 is refused because a C
  // follows, and the one at 4 is taken because it has a space before it and ends the list.
  for (std::size_t at = extensions.find(name); at != std::string_view::npos;
       at = extensions.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' ')) {
      return true;
    }
  }
  return false;
}

}  // namespace

// GLX's copy of a box of the back buffer into the window, which leaves the back buffer as it was. It is
// looked up in the GL library that SDL loaded, and only when the context SDL made is GLX's.
struct Window::SubBufferCopy {
  using Display = struct _XDisplay;
  using Drawable = unsigned long;
  static constexpr int kScreen = 0x800C;  // GLX_SCREEN

  static std::unique_ptr<SubBufferCopy> Find(void* context) {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so this never
    // brings in a second GL. The handle counts as a use of the library, which the destructor gives
    // back, on the early returns below too.
    void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return nullptr;
    auto copy = std::make_unique<SubBufferCopy>();
    copy->library = library;
    // The context test comes last because it calls a function looked up just before. It fails when
    // SDL made its context by other means, such as EGL, and the GLX calls below would then be
    // meaningless.
    if (!copy->Look(copy->currentContext, "glXGetCurrentContext") ||
        !copy->Look(copy->currentDisplay, "glXGetCurrentDisplay") ||
        !copy->Look(copy->currentDrawable, "glXGetCurrentDrawable") ||
        !copy->Look(copy->queryContext, "glXQueryContext") ||
        !copy->Look(copy->queryExtensions, "glXQueryExtensionsString") ||
        !copy->Look(copy->procAddress, "glXGetProcAddressARB") || copy->currentContext() != context) {
      return nullptr;
    }
    Display* display = copy->currentDisplay();
    int screen = 0;
    if (copy->queryContext(display, context, kScreen, &screen) != 0) return nullptr;
    const char* extensions = copy->queryExtensions(display, screen);
    // The extension list must be asked first: glXGetProcAddressARB may return a pointer even for a
    // function that the display does not support.
    if (!extensions || !Lists(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    copy->copy = reinterpret_cast<decltype(copy->copy)>(
        copy->procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy->copy) return nullptr;
    copy->context = context;
    return copy;
  }

  ~SubBufferCopy() { dlclose(library); }

  // False when the context is no longer current.
  bool Show(const PixelBox& box) const {
    if (currentContext() != context) return false;
    // An empty box needs no copy but still counts as shown, so the caller does not swap.
    if (box.width > 0 && box.height > 0) {
      copy(currentDisplay(), currentDrawable(), box.x, box.y, box.width, box.height);
    }
    return true;
  }

  template <class Function>
  bool Look(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
  }

  void* library = nullptr;
  void* context = nullptr;
  void* (*currentContext)() = nullptr;
  Display* (*currentDisplay)() = nullptr;
  Drawable (*currentDrawable)() = nullptr;
  int (*queryContext)(Display*, void*, int, int*) = nullptr;
  const char* (*queryExtensions)(Display*, int) = nullptr;
  void (*(*procAddress)(const unsigned char*))() = nullptr;
  void (*copy)(Display*, Drawable, int, int, int, int) = nullptr;
};

Window::Window(const std::string& title, Vector2Int size) {
  // Must come before SDL_Init, which chooses the video driver by these hints.
  SetHints();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

  // SDL reads these attributes when it creates the window and the context, so they are set before
  // both.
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
  // A window asked for below the usual minimum keeps its size: 100 by 300 gives a minimum of 100
  // by 240.
  SDL_SetWindowMinimumSize(window_, std::min(kSmallestSize.x, size.x), std::min(kSmallestSize.y, size.y));
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("The display offers no OpenGL ES 3");
  SDL_GL_SetSwapInterval(1);
  // Needs the new context to be current, as SDL_GL_CreateContext leaves it.
  copy_ = SubBufferCopy::Find(context_);
}

Window::~Window() { Close(); }

void Window::Fail(const std::string& what) {
  // The message is built first, because closing may change SDL's error text. Close is called here
  // since a constructor that throws gets no destructor call.
  const IoError error(what + " (" + SDL_GetError() + ").");
  Close();
  throw error;
}

// Also works on a half-built window, whose missing parts are null. The context goes before its
// window, and SDL_Quit last, as it shuts down all of SDL.
void Window::Close() {
  copy_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

Vector2Int Window::PixelSize() const {
  Vector2Int size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  // At least 1 each way, so callers can divide by the size.
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

Vector2 Window::ToPixels(float x, float y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  const Vector2 pixels(PixelSize());
  // Takes the middle of the window unit and turns y upwards. With 100 by 100 units over 200 by 200
  // pixels, (0, 0) becomes (1, 199).
  return {(x + 0.5f) * pixels.x / width, pixels.y - (y + 0.5f) * pixels.y / height};
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  // Asks for the interval in force, since the display may have refused the one requested.
  const bool waits = SDL_GL_GetSwapInterval() != 0;
  return waits && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0
             ? mode.refresh_rate
             : 0;
}

void Window::SetIcon(const Texture& icon) {
  // The window system wants straight alpha.
  std::vector<std::uint8_t> pixels(icon.Pixels().begin(), icon.Pixels().end());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Setting the two low bits of the index gives the alpha byte of the same pixel: 5 | 3 is 7. A
    // colour of 64 under alpha 128 becomes 127. Alpha itself is left alone, and zero alpha is
    // skipped to avoid dividing by it.
    const int alpha = pixels[i | 3];
    if (i % 4 != 3 && alpha != 0)
      pixels[i] = static_cast<std::uint8_t>(std::min(255, pixels[i] * 255 / alpha));
  }
  // The surface borrows the pixels, so the vector has to outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                            icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

bool Window::Present(std::optional<PixelBox> part) {
  if (part && copy_) {
    const Vector2Int size = PixelSize();
    // Cuts the box to the window: x -5 with width 20 becomes x 0 with width 15. A box wholly
    // outside ends up with no positive width or height, which Show accepts.
    const int x = std::max(part->x, 0), y = std::max(part->y, 0);
    const PixelBox inside{x, y, std::min(part->x + part->width, size.x) - x,
                          std::min(part->y + part->height, size.y) - y};
    if (copy_->Show(inside)) return true;
  }
  SDL_GL_SwapWindow(window_);
  return false;
}

}  // namespace platform
