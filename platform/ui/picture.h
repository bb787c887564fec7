// An SVG or PNG file, kept as it is and turned into pixels at whatever size is asked for.
#pragma once

#include <cstddef>
#include <string>

#include "platform/render/texture.h"

namespace platform {

// The margins of a nine-slice picture that keep their size when it is stretched.
struct Borders {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const Borders&) const = default;
};

class Picture {
 public:
  // Reads the header only. The format error when the bytes are neither kind or give no size.
  explicit Picture(std::string fileBytes);

  float Width() const { return width_; }
  float Height() const { return height_; }
  const Borders& GetBorders() const { return borders_; }
  const std::string& FileBytes() const { return bytes_; }

  // A PNG is only ever made smaller. The format error when the body of the file is damaged.
  TexturePtr Rasterise(int width, int height) const;

 private:
  void ReadPngHeader();
  void ReadSvgHeader();
  std::string SvgStretchedTo(int width, int height) const;

  std::string bytes_;
  float width_ = 0;
  float height_ = 0;
  Borders borders_;
  bool isSvg_ = false;
  bool hasViewBox_ = false;
  std::size_t rootTagEnd_ = 0;
};

}  // namespace platform
