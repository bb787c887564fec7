// All enabled canvases as one stack of graphics, for drawing and for finding what a pointer is over.
#pragma once

#include "platform/ui/placement.h"

namespace platform {

class Canvas;
class Graphic;
class RectTransform;

namespace CanvasStack {

void Add(Canvas& canvas);
void Remove(Canvas& canvas);
void FitToScreen();

// Allocates nothing once the same graphics have been drawn at the same sizes.
void Draw(DrawList& list);

// The topmost graphic that takes pointers at a screen point, or null.
Graphic* GraphicAt(Vector2 screen);

}  // namespace CanvasStack

// True when a finger at this screen point would land on the UI and not on the scene.
inline bool IsOverUi(Vector2 screen) { return CanvasStack::GraphicAt(screen) != nullptr; }

// From the element's own plane to the screen.
Affine PlaneOf(const RectTransform& element);

}  // namespace platform
