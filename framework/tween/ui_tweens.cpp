/*
 * Builds tweens for UI components by telling Build, through a template argument, how the property
 * is read and written. Accessors names a getter and a setter, Field names a plain data member, and
 * Alpha or NoAlpha wraps either kind to narrow it to part of a colour. The size builders make one
 * tween for each side and join the two with Both.
 */
#include "framework/tween/ui_tweens.h"

#include "framework/tween/property.h"

namespace Vandrel::TweenExtension {

using namespace platform;
using namespace detail;

namespace {

using GraphicColor = Accessors<&Graphic::GetColor, &Graphic::SetColor>;
using EffectColor = Field<&Outline::effectColor>;

// Stored as bytes and tweened as floats.
struct FaceColor {
  // Widens the stored bytes to floats, so the blend runs on a Color like that of the other colour
  // builders.
  Color Get(const Text& text) const { return text.faceColor; }
  // Each write narrows the colour to bytes again. The loss does not add up over a run, because a
  // tweener blends from the start value it holds and not from the last one written.
  void Set(Text& text, Color color) const { text.faceColor = Color32(color); }
};

}  // namespace

TweenPtr TweenColor(Graphic* target, Color to, float duration) {
  return Build<GraphicColor>(target, to, duration);
}
// Can run beside TweenColorAlpha on one graphic, as the two drive separate channels.
TweenPtr TweenColorNoAlpha(Graphic* target, Color to, float duration) {
  return Build<NoAlpha<GraphicColor>>(target, to, duration);
}
TweenPtr TweenColorAlpha(Graphic* target, float to, float duration) {
  return Build<Alpha<GraphicColor>>(target, to, duration);
}

// An outline keeps its colour in a plain member, so this goes through Field where a graphic needs
// its getter and setter.
TweenPtr TweenColor(Outline* target, Color to, float duration) {
  return Build<EffectColor>(target, to, duration);
}
TweenPtr TweenColorNoAlpha(Outline* target, Color to, float duration) {
  return Build<NoAlpha<EffectColor>>(target, to, duration);
}
TweenPtr TweenColorAlpha(Outline* target, float to, float duration) {
  return Build<Alpha<EffectColor>>(target, to, duration);
}

TweenPtr TweenFillAmount(Image* target, float to, float duration) {
  return Build<Accessors<&Image::FillAmount, &Image::SetFillAmount>>(target, to, duration);
}

// Drives the group's single alpha value; no colour is read or written.
TweenPtr TweenAlpha(CanvasGroup* target, float to, float duration) {
  return Build<Accessors<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>>(target, to, duration);
}

// Width and height are separate members, so each has a tween of its own and can be given its own
// duration.
TweenPtr TweenFlexibleWidth(LayoutElement* target, float to, float duration) {
  return Build<Field<&LayoutElement::flexibleWidth>>(target, to, duration);
}
TweenPtr TweenFlexibleHeight(LayoutElement* target, float to, float duration) {
  return Build<Field<&LayoutElement::flexibleHeight>>(target, to, duration);
}
// A `to` of (2, 1) takes the width to 2 and the height to 1 over the same duration. Each half
// reads its own start value.
TweenPtr TweenFlexibleSize(LayoutElement* target, Vector2 to, float duration) {
  return Both(TweenFlexibleWidth(target, to.x, duration), TweenFlexibleHeight(target, to.y, duration));
}
TweenPtr TweenMinWidth(LayoutElement* target, float to, float duration) {
  return Build<Field<&LayoutElement::minWidth>>(target, to, duration);
}
TweenPtr TweenMinHeight(LayoutElement* target, float to, float duration) {
  return Build<Field<&LayoutElement::minHeight>>(target, to, duration);
}
// Joins the two single-side builders, so a change to either of them shows here as well.
TweenPtr TweenMinSize(LayoutElement* target, Vector2 to, float duration) {
  return Both(TweenMinWidth(target, to.x, duration), TweenMinHeight(target, to.y, duration));
}
TweenPtr TweenPreferedWidth(LayoutElement* target, float to, float duration) {
  return Build<Field<&LayoutElement::preferredWidth>>(target, to, duration);
}
TweenPtr TweenPreferedHeight(LayoutElement* target, float to, float duration) {
  return Build<Field<&LayoutElement::preferredHeight>>(target, to, duration);
}
// Drives the preferred sizes alone; the minimum and flexible sizes stay as they are.
TweenPtr TweenPreferedSize(LayoutElement* target, Vector2 to, float duration) {
  return Both(TweenPreferedWidth(target, to.x, duration), TweenPreferedHeight(target, to.y, duration));
}

// Unlike the sizes above, both axes are one Vector2 value here, so one tween moves them with a
// single setter call in each step.
TweenPtr TweenNormalizedPosition(ScrollView* target, Vector2 to, float duration) {
  return Build<Accessors<&ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition>>(target, to,
                                                                                               duration);
}
// Uses the setter of one axis, which leaves the vertical position free for another tween.
TweenPtr TweenHorizontalNormalizedPosition(ScrollView* target, float to, float duration) {
  return Build<
      Accessors<&ScrollView::HorizontalNormalizedPosition, &ScrollView::SetHorizontalNormalizedPosition>>(
      target, to, duration);
}
TweenPtr TweenVerticalNormalizedPosition(ScrollView* target, float to, float duration) {
  return Build<
      Accessors<&ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition>>(
      target, to, duration);
}

// Drives the text's face colour, which is a different property from the graphic colour that
// TweenColor drives on the same text.
TweenPtr TweenFaceColor(Text* target, Color to, float duration) {
  return Build<FaceColor>(target, to, duration);
}
// Alpha wraps FaceColor, so this too reads and writes through the byte conversion.
TweenPtr TweenFaceColorAlpha(Text* target, float to, float duration) {
  return Build<Alpha<FaceColor>>(target, to, duration);
}
TweenPtr TweenFontSize(Text* target, float to, float duration) {
  return Build<Field<&Text::fontSize>>(target, to, duration);
}
// The member is an int, so the count moves in whole characters: on the way from 0 to 10 nothing
// lies between 3 and 4.
TweenPtr TweenMaxVisibleCharacters(Text* target, int to, float duration) {
  return Build<Field<&Text::maxVisibleCharacters>>(target, to, duration);
}
TweenPtr TweenCharacterSpacing(Text* target, float to, float duration) {
  return Build<Field<&Text::characterSpacing>>(target, to, duration);
}
TweenPtr TweenWordSpacing(Text* target, float to, float duration) {
  return Build<Field<&Text::wordSpacing>>(target, to, duration);
}
TweenPtr TweenLineSpacing(Text* target, float to, float duration) {
  return Build<Field<&Text::lineSpacing>>(target, to, duration);
}
// Drives paragraphSpacing; the space between lines is a separate member with its own builder.
TweenPtr TweenParagraphSpacingSpacing(Text* target, float to, float duration) {
  return Build<Field<&Text::paragraphSpacing>>(target, to, duration);
}

}  // namespace Vandrel::TweenExtension
