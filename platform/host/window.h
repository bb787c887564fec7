// The game's window and its GL context. There is one at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/math/vector.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

struct SDL_Window;

namespace platform {

class Window {
 public:
  // Throws the I/O error when there is no display, or it can't give an OpenGL ES 3 context.
  Window(const std::string& title, Vector2Int size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Vector2Int PixelSize() const;
  // From the window system's coordinates (origin at the top left, perhaps coarser than pixels) to ours.
  Vector2 ToPixels(float x, float y) const;
  // The rate at which Present lets frames through; 0 when it does not wait for the display.
  int RefreshRate() const;

  void SetIcon(const Texture& icon);
  // Shows the frame drawn. Given the box outside which it looks as the one on screen, it shows just that box
  // where the window system can do so and promises to leave the back buffer as it is; then it returns true,
  // without waiting for the display.
  bool Present(std::optional<PixelBox> part = std::nullopt);

 private:
  struct SubBufferCopy;
  [[noreturn]] void Fail(const std::string& what);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<SubBufferCopy> copy_;  // Null where a box can't be shown alone.
};

}  // namespace platform
