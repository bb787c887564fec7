/*
 * Opens a scalable font held in memory with FreeType and answers in ems, so measures hold at any
 * size; bitmaps alone are made for one pixel size. The constructor reads the kerning once, and
 * later calls share one FreeType face. Rendering alters that face though the method is const, so
 * calls on one typeface must not overlap.
 */
#include "platform/ui/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <vector>

#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/ui/kerning.h"

namespace platform {
namespace {

// Used when the font has no OS/2 table or no positive cap height in it.
constexpr float kUsualCapHeight = 0.7f;

FT_F26Dot6 ToFixed(float pixels) { return SaturatingCast(pixels * 64 + 0.5f); }

std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  // Without a buffer the call only gives the length. A font that lacks the table yields an empty
  // vector.
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
  std::vector<std::uint8_t> table(length);
  FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
  return table;
}

}  // namespace

struct Typeface::Face {
  // Frees the face along with the library. It runs before the members go, so `bytes` outlives the
  // face that reads it.
  ~Face() { FT_Done_FreeType(library); }
  float Ems(long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

  std::string bytes;  // FreeType reads them in place
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  KerningTable kerning;
};

Typeface::Typeface(std::string fileBytes) : face_(std::make_unique<Face>()) {
  Face& f = *face_;
  f.bytes = std::move(fileBytes);
  if (FT_Init_FreeType(&f.library) != 0 ||
      FT_New_Memory_Face(f.library, reinterpret_cast<const FT_Byte*>(f.bytes.data()),
                         static_cast<FT_Long>(f.bytes.size()), 0, &f.face) != 0 ||
      !FT_IS_SCALABLE(f.face)) {
    // The `face_` member is already built, so its destructor still frees the library.
    throw FormatError("not a scalable font");
  }
  f.kerning = KerningTable(ReadTable(f.face, TTAG_GPOS));
}

Typeface::~Typeface() = default;

Typeface::Glyph Typeface::GlyphFor(char32_t character) const {
  const FT_UInt index = FT_Get_Char_Index(face_->face, character);
  FT_Fixed advance = 0;
  // Unscaled, so the advance is in font units and ignores the size that Render set last.
  FT_Get_Advance(face_->face, index, FT_LOAD_NO_SCALE, &advance);
  return {index, face_->Ems(advance)};
}

float Typeface::Kerning(unsigned first, unsigned second) const {
  return face_->Ems(face_->kerning.Between(first, second));
}

float Typeface::LineHeight() const { return face_->Ems(face_->face->height); }

float Typeface::CapHeight() const {
  const auto* measures = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_->face, FT_SFNT_OS2));
  return measures && measures->sCapHeight > 0 ? face_->Ems(measures->sCapHeight) : kUsualCapHeight;
}

Typeface::Bitmap Typeface::Render(unsigned glyph, float pixelSize, float shift) const {
  const FT_Face face = face_->face;
  // Hinting would change the shapes from one size to the next, and text would shimmer as it comes to rest.
  if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 72, 72) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  // Moved before it is rasterised, so a fraction of a pixel shows in the coverage: 0.25 becomes 16
  // of FreeType's 64ths.
  FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  return {face->glyph->bitmap_left,
          face->glyph->bitmap_top,
          static_cast<int>(bitmap.width),
          static_cast<int>(bitmap.rows),
          bitmap.pitch,
          {bitmap.buffer, std::size_t{bitmap.rows} * static_cast<std::size_t>(bitmap.pitch)}};
}

}  // namespace platform
