/*
 * Keeps a GL texture for each Texture that is bound, sharing its DeviceCopy with the texture
 * through a shared pointer. Bind makes the copy if there is none, then sends the rows changed
 * since; FreeUnused deletes the copies that no texture holds any more.
 */
#include "platform/host/gl_textures.h"

#include <GLES3/gl3.h>

namespace platform {

struct DeviceCopy {
  GLuint id = 0;  // 0 once its device is gone.
  bool repeats = false;
};

namespace {

GLenum Layout(const Texture& texture) { return texture.Format() == PixelFormat::Rgba ? GL_RGBA : GL_RED; }

void SetWrap(bool repeats) {
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Upload(const Texture& texture, Texture::Rows rows) {
  if (rows.begin == rows.end) return;
  // Rows {2, 5} of an RGBA texture 10 wide: 80 bytes are skipped and three rows sent.
  const std::size_t skipped =
      static_cast<std::size_t>(rows.begin) * texture.Width() * texture.BytesPerPixel();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, texture.Width(), rows.end - rows.begin, Layout(texture),
                  GL_UNSIGNED_BYTE, texture.Pixels().data() + skipped);
}

}  // namespace

GlTextures::GlTextures() : white_(1, 1, PixelFormat::Rgba, {255, 255, 255, 255}) {
  // Rows of one-byte pixels need not fill a multiple of four bytes, which GL assumes by default.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

GlTextures::~GlTextures() {
  for (const auto& copy : copies_) {
    glDeleteTextures(1, &copy->id);
    // A texture may outlive the device; the 0 tells a later Bind to make a new copy.
    copy->id = 0;
  }
}

void GlTextures::Bind(int unit, const Texture* texture) {
  if (!texture) texture = &white_;
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!texture->deviceCopy || texture->deviceCopy->id == 0) Create(*texture);
  DeviceCopy& copy = *texture->deviceCopy;
  glBindTexture(GL_TEXTURE_2D, copy.id);
  Upload(*texture, texture->TakeChangedRows());
  if (copy.repeats != texture->Repeats()) SetWrap(copy.repeats = texture->Repeats());
}

void GlTextures::Create(const Texture& texture) {
  texture.deviceCopy = copies_.emplace_back(std::make_shared<DeviceCopy>());
  glGenTextures(1, &texture.deviceCopy->id);
  glBindTexture(GL_TEXTURE_2D, texture.deviceCopy->id);
  const bool coverage = texture.Format() == PixelFormat::Alpha;
  glTexStorage2D(GL_TEXTURE_2D, 1, coverage ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  SetWrap(false);
  if (coverage) {
    // The one channel is read as all four, so coverage of 0.5 samples as 0.5 throughout, like
    // half-clear white.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  texture.TakeChangedRows();
  Upload(texture, {0, texture.Height()});
}

void GlTextures::FreeUnused() {
  std::erase_if(copies_, [](const std::shared_ptr<DeviceCopy>& copy) {
    // A count of one means that copies_ alone holds it.
    if (copy.use_count() > 1) return false;
    glDeleteTextures(1, &copy->id);
    return true;
  });
}

}  // namespace platform
