/*
 * Translates each SDL event into calls that queue fingers, hover, wheel, keys or text on Input,
 * where they wait for its next Step. QueueInput picks the handler by event type, and the handlers
 * turn positions into pixels from the lower left. FollowTextEntry works the other way: it makes
 * SDL's text input follow what Input asks for.
 */
#include "platform/host/input_events.h"

#include <SDL.h>

#include "platform/input/input.h"

namespace platform {
namespace {

void QueueMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const auto queue = event.state == SDL_PRESSED ? Input::QueueFingerDown : Input::QueueFingerUp;
  queue(kMouseContact, window.ToPixels(event.x, event.y));
}

void QueueMouseMotion(const SDL_MouseMotionEvent& event, const Window& window) {
  const Vector2 position = window.ToPixels(event.x, event.y);
  Input::QueueHover(position);
  // The press, the moves and the lift must share one contact number, as Input matches them by it.
  // With the left button up the pointer only hovers.
  if (event.state & SDL_BUTTON_LMASK) Input::QueueFingerMove(kMouseContact, position);
}

void QueueTouch(const SDL_TouchFingerEvent& event, const Window& window) {
  // A touch pad reports fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const auto queue = event.type == SDL_FINGERDOWN ? Input::QueueFingerDown
                     : event.type == SDL_FINGERUP ? Input::QueueFingerUp
                                                  : Input::QueueFingerMove;
  // SDL gives touches as fractions of the window, y downwards: (0.25, 0.25) in 400 by 800 pixels
  // becomes (100, 600).
  queue(event.fingerId, Scale({event.x, 1 - event.y}, Vector2(window.PixelSize())));
}

void QueueKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // Stands before the repeat test, so holding Backspace goes on deleting, while Back and Enter
  // count once per press.
  if (key == SDLK_BACKSPACE) Input::QueueKey(Key::Backspace);
  if (event.repeat) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::QueueKey(Key::Back);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::QueueKey(Key::Enter);
}

}  // namespace

void QueueInput(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return QueueMouseButton(event.button, window);
    case SDL_MOUSEMOTION: return QueueMouseMotion(event.motion, window);
    case SDL_MOUSEWHEEL: return Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return QueueTouch(event.tfinger, window);
    case SDL_KEYDOWN: return QueueKey(event.key);
    case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::QueueHover({});
  }
}

void FollowTextEntry() {
  const bool wanted = Input::TextEntryActive();
  // SDL is called only when the two differ.
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace platform
