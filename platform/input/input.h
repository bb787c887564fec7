// Fingers, keys and typed text. The host or a test queues events; the frame's input phase applies them.
// Positions are screen pixels, with the origin at the lower left. A mouse button is a finger too.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/delegate.h"
#include "platform/math/vector.h"

namespace platform {

// Whatever number the source gives a contact. It may be used again once that contact has ended.
using ContactId = std::int64_t;
inline constexpr ContactId kMouseContact = -1;

// The record of one finger. Its address is its identity from the frame it lands to the frame it lifts.
struct Finger {
  int index = 0;  // the lowest that was free when it landed
  ContactId contact = 0;
  Vector2 position;
  Vector2 previousPosition;  // in the previous frame
  Vector2 startPosition;
  bool began = false;     // it landed in this frame
  bool ended = false;     // it lifted, or was canceled, in this frame
  bool canceled = false;  // it ended without the player lifting it, so it must not count as a click
};

enum class Key { Back, Backspace, Enter };

namespace Input {

inline constexpr int kMaxFingers = 10;

// Feeding. Whatever follows a finger's landing waits for the next frame, so even the quickest tap is seen
// first as a landing and then as a lift.
void QueueFingerDown(ContactId contact, Vector2 position);
void QueueFingerMove(ContactId contact, Vector2 position);
void QueueFingerUp(ContactId contact, Vector2 position);
void QueueFingerCancel(ContactId contact);
void QueueCancelAll();                             // done for you when the application loses focus
void QueueHover(std::optional<Vector2> position);  // the mouse pointer; none once it leaves the window
void QueueWheel(Vector2 notches);
void QueueKey(Key key);
void QueueText(std::string_view utf8);

// Applies what is queued. The frame loop calls it.
void Step();

// This frame's state.
std::span<const Finger* const> Fingers();  // in order of landing, with those that ended in this frame
std::optional<Vector2> Hover();
Vector2 Wheel();
bool KeyWentDown(Key key);
const std::string& Typed();  // Backspace stands in it as '\b' and Enter as '\n', in the order typed

// While multi-touch is off, a finger that lands beside another is ignored until it lifts.
void SetMultiTouchEnabled(bool enabled);

// True while a text field wants typing; the host shows the on-screen keyboard by it.
bool TextEntryActive();
void SetTextEntryActive(bool active);

// Enhanced touch: finger events raised during the input phase, while at least one user has them on.
void EnableEnhancedTouch();
void DisableEnhancedTouch();
Event<const Finger&>& OnFingerDown();
Event<const Finger&>& OnFingerMove();
Event<const Finger&>& OnFingerUp();

}  // namespace Input
}  // namespace platform
