// Draws frames with OpenGL ES 3. A context must be current for as long as the device lives.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/host/gl_program.h"
#include "platform/host/gl_textures.h"
#include "platform/render/frame.h"

namespace platform {

struct ShaderCode;

class GlDevice {
 public:
  GlDevice();
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  // Draws into the window's back buffer, the frame's warm-ups first. A shader that does not compile is logged
  // once and draws nothing.
  // With `only`, the pixels outside that box are those of the frame drawn before, if it was of the same size.
  // Without `keeps`, the frame is drawn whole and the next part is drawn as if this frame had not been.
  void Draw(const Frame& frame, std::optional<PixelBox> only = std::nullopt, bool keeps = true);
  // The window's back buffer still holds the last frame drawn, as a present of a part leaves it: until the
  // next Draw, which draws a part straight over it.
  void BackBufferKept() { backKept_ = true; }
  // The window's back buffer, as it is after a Draw, as RGBA bytes, the bottom row first.
  void ReadPixels(int width, int height, std::vector<std::uint8_t>& pixels) const;

 private:
  struct Buffers {
    GLuint array = 0, vertices = 0, indices = 0;
  };
  // What passes are drawn with before they are shown: a triangle that covers the picture with every
  // attribute that a shader may read, and a small still layer.
  struct Rehearsal {
    Buffers triangle;
    GLuint framebuffer = 0, pixels = 0;
  };
  // The picture that a view's still passes made when they last changed.
  struct StillLayer {
    GLuint framebuffer = 0, pixels = 0;
    int width = 0, height = 0;
    std::optional<std::uint64_t> key;
  };

  // A copy of the last frame drawn, as the window's back buffer forgets.
  struct Canvas {
    GLuint framebuffer = 0, pixels = 0;
    int width = 0, height = 0;
    bool kept = false;       // It holds the last frame.
    bool partAsked = false;  // For the last frame.
  };

  static void Fit(Canvas& canvas, int width, int height);
  // The colours within `box`, or all of them.
  static void Copy(GLuint from, GLuint to, int width, int height, const std::optional<PixelBox>& box);
  void ClipTo(std::optional<PixelBox> box) const;
  static Rehearsal MakeRehearsal();
  void WarmUp(const Frame& frame, const DrawItem& item);
  void DrawView(const Frame& frame, const View& view);
  void CopyStillLayer(const Frame& frame, const View& view);
  void DrawItems(const Frame& frame, const View& view, std::span<const DrawItem> items);
  void SetProperties(const GlProgram& program, const DrawItem& item);
  void DrawOverlay(const Frame& frame);
  const GlProgram* ProgramFor(const ShaderCode& code);

  GlTextures textures_;
  std::map<const ShaderCode*, std::unique_ptr<GlProgram>> programs_;
  GlProgram overlayProgram_;
  Buffers scene_, overlay_;
  StillLayer still_;
  Canvas canvas_;
  std::optional<PixelBox> only_;
  std::optional<Rehearsal> rehearsal_;
  Texture pictureStandIn_;
  bool backKept_ = false;
};

}  // namespace platform
