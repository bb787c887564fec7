/*
 * Reads the size and borders of an SVG or PNG file from its header, and decodes the body only when
 * pixels are asked for. The constructor picks the kind by signature and fails if no positive size
 * comes out. Rasterise rewrites an SVG's root tag so that the decoder draws it at the exact size,
 * while a PNG is decoded whole and averaged down. Either way the texture gets tightly packed
 * pixels with premultiplied alpha.
 */
#include "platform/ui/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/core/error.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG";
// The width and then the height, each as four bytes with the highest first.
constexpr std::size_t kPngSizeOffset = 16;

// The numbers at the start of an attribute's value; none when the tag lacks it.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
  const std::string key = std::string(attribute) + '=';
  std::size_t at = tag.find(key);
  while (at != tag.npos && static_cast<unsigned char>(tag[at - 1]) > ' ') at = tag.find(key, at + 1);
  std::vector<float> numbers;
  if (at == tag.npos) return numbers;
  // Steps over the opening quote as well.
  at += key.size() + 1;
  while ((at = tag.find_first_not_of(" ,", at)) != tag.npos) {
    float number = 0;
    const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
    // Stops at a unit or at the closing quote, so "24px" gives 24 and "0 0 24 24" gives four
    // numbers.
    if (error != std::errc{} || !std::isfinite(number)) break;
    numbers.push_back(number);
    at = static_cast<std::size_t>(end - tag.data());
  }
  return numbers;
}

Surface Decode(const std::string& bytes, const char* kind) {
  const Surface decoded(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kind),
      SDL_FreeSurface);
  Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
               SDL_FreeSurface);
  if (!rgba) throw FormatError(SDL_GetError());
  return rgba;
}

std::vector<std::uint8_t> Premultiplied(const SDL_Surface& surface) {
  std::vector<std::uint8_t> pixels(std::size_t{4} * surface.w * surface.h);
  // The three colour bytes are treated alike, so it does not matter that their order differs
  // between the two formats.
  SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, surface.pixels, surface.pitch,
                       SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                       surface.w * 4);  // alpha is the last byte in both
  return pixels;
}

// Each new pixel is the mean of the area it covers.
std::vector<std::uint8_t> Shrunk(const std::vector<std::uint8_t>& pixels, int fromWidth, int fromHeight,
                                 int width, int height) {
  // The shared length of an old and a new pixel, in units that make both edges whole numbers.
  // Going from 3 pixels to 2, new pixel 0 takes 2 parts of old pixel 0 and 1 part of old pixel 1,
  // which adds up to the old width of 3.
  const auto overlap = [](int from, int fromCount, int to, int toCount) {
    return std::min((from + 1) * toCount, (to + 1) * fromCount) - std::max(from * toCount, to * fromCount);
  };
  const std::int64_t area = std::int64_t{fromWidth} * fromHeight;
  std::vector<std::uint8_t> result;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::array<std::int64_t, 4> sum{};
      for (int v = y * fromHeight / height; v * height < (y + 1) * fromHeight; ++v) {
        for (int u = x * fromWidth / width; u * width < (x + 1) * fromWidth; ++u) {
          const std::int64_t weight = overlap(u, fromWidth, x, width) * overlap(v, fromHeight, y, height);
          for (int c = 0; c < 4; ++c) sum[c] += weight * pixels[(std::size_t{1} * v * fromWidth + u) * 4 + c];
        }
      }
      // The weights of one new pixel add up to the old area, so dividing by it gives the mean;
      // adding half of it first rounds to the nearest value. Colours are already premultiplied, so
      // clear pixels do not tint the edges.
      for (const std::int64_t channel : sum)
        result.push_back(static_cast<std::uint8_t>((channel + area / 2) / area));
    }
  }
  return result;
}

}  // namespace

Picture::Picture(std::string fileBytes)
    : bytes_(std::move(fileBytes)), isSvg_(!bytes_.starts_with(kPngSignature)) {
  isSvg_ ? ReadSvgHeader() : ReadPngHeader();
  if (!(width_ > 0 && height_ > 0)) throw FormatError("the picture has no width and height");
}

void Picture::ReadPngHeader() {
  // Too short a file leaves the size at zero, which the constructor turns into the format error.
  if (bytes_.size() < kPngSizeOffset + 8) return;
  for (std::size_t i = 0; i < 4; ++i) {
    width_ = width_ * 256 + static_cast<unsigned char>(bytes_[kPngSizeOffset + i]);
    height_ = height_ * 256 + static_cast<unsigned char>(bytes_[kPngSizeOffset + 4 + i]);
  }
}

void Picture::ReadSvgHeader() {
  const std::size_t begin = bytes_.find("<svg");
  // If "<svg" was not found, this search starts past the end and fails too, so one test covers
  // both cases.
  rootTagEnd_ = bytes_.find('>', begin);
  if (rootTagEnd_ == bytes_.npos) throw FormatError("neither an SVG nor a PNG picture");
  // In a self-closing tag the added attributes have to go before the slash.
  if (bytes_[rootTagEnd_ - 1] == '/') --rootTagEnd_;
  const std::string_view tag = std::string_view(bytes_).substr(begin, rootTagEnd_ - begin);

  const auto viewBox = Numbers(tag, "viewBox");
  hasViewBox_ = viewBox.size() == 4;
  const auto length = [&](std::string_view attribute, std::size_t inViewBox) {
    const auto numbers = Numbers(tag, attribute);
    // The size falls back on the view box, whose third and fourth numbers are its width and
    // height.
    return !numbers.empty() ? numbers[0] : hasViewBox_ ? viewBox[inViewBox] : 0;
  };
  width_ = length("width", 2);
  height_ = length("height", 3);

  auto border = Numbers(tag, "data-border");
  if (border.empty()) return;
  // The copy matters: assign must not be given a reference to an element of the vector it
  // overwrites.
  if (border.size() == 1) border.assign(4, float{border[0]});
  // The order is left, bottom, right, top, so entries 0 and 2 share the width and 1 and 3 the
  // height.
  if (border.size() != 4 || *std::min_element(border.begin(), border.end()) < 0 ||
      border[0] + border[2] > width_ || border[1] + border[3] > height_) {
    throw FormatError("data-border must be one or four lengths that fit the picture");
  }
  borders_ = {border[0], border[1], border[2], border[3]};
}

// The decoder can only scale evenly, which leaves a part-covered row or column. It lets the last of two
// attributes win, so the root element is given the exact size instead.
std::string Picture::SvgStretchedTo(int width, int height) const {
  std::string extra = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
  // Without a view box a new width and height would enlarge the canvas but not the drawing. The
  // old size as the view box makes a 100 by 50 picture fill 200 by 100.
  if (!hasViewBox_) extra += fmt::format(R"( viewBox="0 0 {} {}")", width_, height_);
  return std::string(bytes_).insert(rootTagEnd_, extra);
}

TexturePtr Picture::Rasterise(int width, int height) const {
  const Surface surface = isSvg_ ? Decode(SvgStretchedTo(width, height), "SVG") : Decode(bytes_, "PNG");
  // Shrunk can only reduce, so the target is held to what the decoder delivered; a PNG asked for
  // at a larger size comes back at its own.
  width = std::min(width, surface->w);
  height = std::min(height, surface->h);
  std::vector<std::uint8_t> pixels = Premultiplied(*surface);
  if (width != surface->w || height != surface->h)
    pixels = Shrunk(pixels, surface->w, surface->h, width, height);
  return std::make_shared<Texture>(width, height, PixelFormat::Rgba, std::move(pixels));
}

}  // namespace platform
