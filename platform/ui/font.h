// A font of the asset folder, with the glyphs that have been drawn from it.
#pragma once

#include "platform/scene/resources.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/typeface.h"

namespace platform {

class Font : public Asset {
 public:
  static constexpr const char* kDefaultPath = "Fonts/Quicksand-Bold";

  explicit Font(std::string fileBytes) : typeface_(std::move(fileBytes)) {}

  const Typeface& GetTypeface() const { return typeface_; }
  GlyphAtlas& Atlas() { return atlas_; }

 private:
  Typeface typeface_;
  GlyphAtlas atlas_{typeface_};
};

}  // namespace platform
