// Tween builders for UI components. See tween_extension.h for what all builders share.
#pragma once

#include "framework/tween/interpolators.h"
#include "framework/tween/itween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Vandrel::TweenExtension {

// Images and texts are graphics.
TweenPtr TweenColor(platform::Graphic* target, platform::Color to, float duration);
// The alpha in `to` has no effect: a `to` of (1, 0, 0, 0) turns the graphic red without fading it.
TweenPtr TweenColorNoAlpha(platform::Graphic* target, platform::Color to, float duration);
// Takes the final alpha as a plain number and leaves the other channels as they are.
TweenPtr TweenColorAlpha(platform::Graphic* target, float to, float duration);

// The outline's own colour, apart from that of the graphic it belongs to.
TweenPtr TweenColor(platform::Outline* target, platform::Color to, float duration);
TweenPtr TweenColorNoAlpha(platform::Outline* target, platform::Color to, float duration);
TweenPtr TweenColorAlpha(platform::Outline* target, float to, float duration);

// As with every builder here, `to` is the value to end at and not a change: from 0.2 with a `to`
// of 0.5 the amount ends at 0.5.
TweenPtr TweenFillAmount(platform::Image* target, float to, float duration);

TweenPtr TweenAlpha(platform::CanvasGroup* target, float to, float duration);

// A size gives a group of its width and its height.
TweenPtr TweenFlexibleWidth(platform::LayoutElement* target, float to, float duration);
TweenPtr TweenFlexibleHeight(platform::LayoutElement* target, float to, float duration);
// x is the final width and y the final height.
TweenPtr TweenFlexibleSize(platform::LayoutElement* target, platform::Vector2 to, float duration);
TweenPtr TweenMinWidth(platform::LayoutElement* target, float to, float duration);
TweenPtr TweenMinHeight(platform::LayoutElement* target, float to, float duration);
TweenPtr TweenMinSize(platform::LayoutElement* target, platform::Vector2 to, float duration);
TweenPtr TweenPreferedWidth(platform::LayoutElement* target, float to, float duration);
TweenPtr TweenPreferedHeight(platform::LayoutElement* target, float to, float duration);
TweenPtr TweenPreferedSize(platform::LayoutElement* target, platform::Vector2 to, float duration);

// Moves both axes as one value. Running it together with a tween of a single axis on the same view
// makes both write that axis.
TweenPtr TweenNormalizedPosition(platform::ScrollView* target, platform::Vector2 to, float duration);
TweenPtr TweenHorizontalNormalizedPosition(platform::ScrollView* target, float to, float duration);
TweenPtr TweenVerticalNormalizedPosition(platform::ScrollView* target, float to, float duration);

// For texts alone, and separate from TweenColor, which also accepts a text.
TweenPtr TweenFaceColor(platform::Text* target, platform::Color to, float duration);
TweenPtr TweenFaceColorAlpha(platform::Text* target, float to, float duration);
TweenPtr TweenFontSize(platform::Text* target, float to, float duration);
// Takes a whole number of characters, not a share of the text.
TweenPtr TweenMaxVisibleCharacters(platform::Text* target, int to, float duration);
TweenPtr TweenCharacterSpacing(platform::Text* target, float to, float duration);
TweenPtr TweenWordSpacing(platform::Text* target, float to, float duration);
TweenPtr TweenLineSpacing(platform::Text* target, float to, float duration);
TweenPtr TweenParagraphSpacingSpacing(platform::Text* target, float to, float duration);

}  // namespace Vandrel::TweenExtension
