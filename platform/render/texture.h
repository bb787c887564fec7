// A picture in main memory. It needs no GL context: the device copies it when it is first drawn, and
// afterwards only the rows that changed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

enum class PixelFormat {
  Rgba,   // Four bytes a pixel, the colour premultiplied by alpha.
  Alpha,  // One byte of coverage a pixel; drawn as white.
};

// What a device keeps for a texture or a mesh. The device frees it once nothing else holds it.
struct DeviceCopy;

// Rows run from the top of the picture down, so (u, v) = (0, 0) is its top-left corner. Sampling is bilinear.
class Texture {
 public:
  // Transparent when `pixels` is empty; otherwise they must fill it exactly.
  Texture(int width, int height, PixelFormat format = PixelFormat::Rgba,
          std::vector<std::uint8_t> pixels = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  int BytesPerPixel() const { return format_ == PixelFormat::Rgba ? 4 : 1; }
  std::span<const std::uint8_t> Pixels() const { return pixels_; }

  // True for a picture that was made without any transparency and has not been written to since.
  bool IsOpaque() const { return opaque_; }

  // Overwrites a block, whose rows are `pitch` bytes apart in `pixels` (0: tightly packed).
  void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels, int pitch = 0);
  void Clear();

  // Whether coordinates outside 0..1 tile the picture. Otherwise its edge is stretched. Off at first.
  bool Repeats() const { return repeats_; }
  void SetRepeats(bool repeats);

  // For the device: the rows written since it last asked.
  struct Rows {
    int begin = 0;
    int end = 0;
  };
  Rows TakeChangedRows() const;
  mutable std::shared_ptr<DeviceCopy> deviceCopy;

  // Counts the pictures made and the changes to any of them, on any thread: while it stays the same, every
  // texture looks as it did.
  static std::uint64_t Edits();

 private:
  void MarkChanged(int begin, int end);

  // What a device reads of a texture is set when it is made, or changes as an edit.
  int width_;
  int height_;
  PixelFormat format_;
  std::vector<std::uint8_t> pixels_;
  bool repeats_ = false;
  bool opaque_ = false;
  mutable Rows changed_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform
