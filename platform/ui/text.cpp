/*
 * Lays a text out on demand and draws it one glyph quad at a time. Layout compares the font, style
 * and box size with those of the last layout and redoes it on a difference; SetText forces that by
 * forgetting the font. Prepare must run before Paint: it brings layout_ up to date and picks
 * pixelSize_, and Paint uses both as they are.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/scene/resources.h"

namespace platform {
namespace {

constexpr Rect kCaret{0.03f, -0.15f, 0.06f, 1};  // ems from the pen
constexpr float kSharpPixels = 0.05f;  // how closely the raster must match to be laid on the pixel grid

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
  type.Base<Graphic>()
      .Property("text", &Text::GetText, &Text::SetText)
      .Field("font", &Text::font)
      .Field("faceColor", &Text::faceColor)
      .Field("maxVisibleCharacters", &Text::maxVisibleCharacters)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("shrinkToFit", &Text::shrinkToFit)
      .Field("minFontSize", &Text::minFontSize)
      .Field("characterSpacing", &Text::characterSpacing)
      .Field("wordSpacing", &Text::wordSpacing)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("paragraphSpacing", &Text::paragraphSpacing);
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  laidOutFont_ = {};
}

Font& Text::UsedFont() {
  // The default font is stored in the field itself, so later calls find it set.
  if (!font) font = Resources::Load<Font>(Font::kDefaultPath);
  if (!font) throw AssetError(std::string(Font::kDefaultPath) + ": the font is missing");
  return *font;
}

const TextLayout& Text::Layout() {
  const Font& used = UsedFont();
  // A field added to TextStyle joins the comparison below through its defaulted ==.
  const TextStyle& style = *this;
  const Vector2 size = GetRectTransform().GetRect().Size();
  if (laidOutFont_ != used.GetHandle() || laidOutStyle_ != style || laidOutSize_ != size) {
    layout_.Set(used.GetTypeface(), text_, style, size.x, size.y);
    laidOutFont_ = used.GetHandle();
    laidOutStyle_ = style;
    laidOutSize_ = size;
  }
  return layout_;
}

void Text::Prepare(const Placement& placement) {
  const float size = Layout().FontSize();
  const Vector2 pixels =
      rasterSize_.Pick(placement.toScreen.Stretch() * size, Vector2::One() * (size * placement.canvasScale));
  // At least 1, as Paint divides by it.
  pixelSize_ = Clamp(std::max(pixels.x, pixels.y), 1.0f, GlyphAtlas::kLargestPixelSize);
}

void Text::Paint(DrawList& list, const Placement& placement, Color color) {
  color *= faceColor;
  const float size = layout_.FontSize();
  const Vector2 corner = placement.rect.PointAt({0, 1});
  const Affine& plane = placement.toScreen;
  // At rest, each texel lands on one pixel, and only the pen's quarter-pixel phase is left to the glyph.
  const bool sharp =
      plane.IsUpright() && Distance(plane.Stretch() * size, {pixelSize_, pixelSize_}) < kSharpPixels;

  GlyphAtlas& atlas = UsedFont().Atlas();
  Placement pen = placement;  // a plane whose units are texels and whose origin is the pen
  // Off the grid, one texel covers size / pixelSize_ canvas units: 0.5 for a font size of 48
  // rasterised at 96 pixels.
  pen.toScreen =
      sharp ? Affine() : Affine{plane.xAxis * (size / pixelSize_), plane.yAxis * (size / pixelSize_)};
  int remaining = maxVisibleCharacters;
  for (const TextLayout::Letter& letter : layout_.Letters()) {
    if (remaining <= 0) break;
    // Blanks count toward the limit as well.
    --remaining;
    if (letter.IsBlank()) continue;
    Vector2& origin = pen.toScreen.origin = plane.Apply(corner + Vector2(letter.x, letter.y));
    int phase = 0;
    if (sharp) {
      // Rounded to a phase before the floor, so that the phase stays below kPhases. With four,
      // 10.6 becomes pixel 10 and phase 2, while 10.9 becomes pixel 11 and phase 0.
      const float x = std::round(origin.x * GlyphAtlas::kPhases) / GlyphAtlas::kPhases;
      origin = {std::floor(x), std::round(origin.y)};
      phase = RoundToInt((x - origin.x) * GlyphAtlas::kPhases);
    }
    const GlyphAtlas::Entry glyph = atlas.Find(letter.glyph, pixelSize_, phase);
    if (glyph.width == 0) continue;
    // One divisor serves both axes, which relies on a square page.
    const float page = atlas.Page()->Width();
    pen.AddQuad(list, atlas.Page(), Rect(glyph.left, glyph.top - glyph.height, glyph.width, glyph.height),
                {glyph.x / page, glyph.y / page, glyph.width / page, glyph.height / page}, color);
  }

  if (showsCaret) {
    // The caret is in canvas units, so it goes through placement rather than pen. At a font size
    // of 48 it is 2.88 wide and starts 7.2 below the baseline.
    const Vector2 end = corner + Vector2(layout_.EndX(), layout_.EndY());
    placement.AddQuad(list, nullptr, {end + kCaret.Position() * size, kCaret.Size() * size}, {}, color);
  }
}

}  // namespace platform
