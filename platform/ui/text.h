// A text set in its rectangle. It is laid out again only when the text, its style or the rectangle changes.
#pragma once

#include <limits>
#include <string>

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placement.h"
#include "platform/ui/text_layout.h"

namespace platform {

// The style's fields (fontSize, alignment, wrap, shrinkToFit, the spacings) are the text's own.
class Text : public Graphic, public TextStyle {
 public:
  static void Describe(TypeBuilder<Text>& type);

  Text() { raycastTarget = false; }

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  const TextLayout& Layout();
  // Its width on one line, and its height at the width it has.
  Vector2 PreferredSize() { return {Layout().NaturalWidth(), Layout().Height()}; }

  Ref<Font> font;                         // the default font when empty
  Color32 faceColor{255, 255, 255, 255};  // multiplies the colour
  int maxVisibleCharacters = std::numeric_limits<int>::max();
  bool showsCaret = false;  // after the last letter

 protected:
  void Prepare(const Placement& placement) override;
  void Paint(DrawList& list, const Placement& placement, Color color) override;

 private:
  Font& UsedFont();

  std::string text_;

  TextLayout layout_;
  // What the layout was made from. No font means that there is none yet, or that the text has changed.
  Handle laidOutFont_;
  TextStyle laidOutStyle_;
  Vector2 laidOutSize_;

  RasterSize rasterSize_;
  float pixelSize_ = 0;
};

}  // namespace platform
