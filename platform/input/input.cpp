/*
 * Collects input in queues and turns it into one steady state per frame. The Queue functions only
 * record; Step publishes the keys, wheel and hover, then applies finger events in order until one
 * would hide an earlier change, and leaves the rest for the next frame. The getters read what the
 * last Step published. All of it is kept per world.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/per_world.h"

namespace platform::Input {
namespace {

enum class Change { Down, Move, Up, Cancel, CancelAll };

struct FingerEvent {
  Change change;
  ContactId contact = 0;
  Vector2 position;
};

// What is gathered between two steps and then holds for one frame.
struct Keys {
  unsigned wentDown = 0;
  std::string typed;
  Vector2 wheel;
};

// The fingers list points into records, in order of landing, and a record is free when nothing in
// the list points to it. A State must therefore not be copied or moved while fingers are down.
struct State {
  std::vector<FingerEvent> queue;
  std::array<Finger, kMaxFingers> records;
  std::vector<Finger*> fingers;
  std::optional<Vector2> hover, queuedHover;
  Keys keys, queuedKeys;
  bool multiTouch = true;
  bool textEntry = false;
  int enhancedTouchUsers = 0;
  Event<const Finger&> onDown, onMove, onUp;
};

State& Self() { return PerWorld<State>(); }

void Raise(const Event<const Finger&>& event, const Finger& finger) {
  if (Self().enhancedTouchUsers > 0) Guarded([&] { event(finger); });
}

void Land(const FingerEvent& event) {
  State& self = Self();
  // The ignored finger gets no record, so its later moves and lift match nothing and are dropped.
  // The same happens to a finger that lands when all records are taken.
  if (!self.multiTouch && !self.fingers.empty()) return;
  for (int index = 0; index < kMaxFingers; ++index) {
    Finger& record = self.records[index];
    // The first free record gives the lowest index: with 0 and 2 in use, the new finger gets 1.
    if (std::find(self.fingers.begin(), self.fingers.end(), &record) != self.fingers.end()) continue;
    record = {index, event.contact, event.position, event.position, event.position, true};
    self.fingers.push_back(&record);
    Raise(self.onDown, record);
    return;
  }
}

void End(Finger& finger, bool canceled) {
  // Makes the end final: a cancel after a lift neither changes the finger nor raises onUp again.
  if (finger.ended) return;
  finger.ended = true;
  finger.canceled = canceled;
  Raise(Self().onUp, finger);
}

// False when the event would hide something that happened earlier in this frame.
bool TryApply(const FingerEvent& event) {
  State& self = Self();
  const auto any = [&](auto test) { return std::any_of(self.fingers.begin(), self.fingers.end(), test); };
  if (event.change == Change::CancelAll) {
    // A finger that landed in this frame must be seen as landed before it is canceled, so the
    // cancel waits.
    if (any([](const Finger* finger) { return finger->began; })) return false;
    for (Finger* finger : self.fingers) End(*finger, true);
    return true;
  }

  const auto found = std::find_if(self.fingers.begin(), self.fingers.end(),
                                  [&](const Finger* finger) { return finger->contact == event.contact; });
  if (found == self.fingers.end()) {
    if (event.change != Change::Down) return true;
    // An ended finger stays in the list until the next Step. Landing now would miss its index and,
    // with multi-touch off, be ignored because of it.
    if (any([](const Finger* finger) { return finger->ended; })) return false;
    Land(event);
    return true;
  }

  Finger& finger = **found;
  // Holds back whatever follows a landing or an end. A down and an up queued together thus take
  // two frames, while several moves of a resting finger merge into one frame.
  if (finger.began || finger.ended) return false;
  switch (event.change) {
    case Change::Down:  // its lift was lost
      // Returning false keeps this event at the head of the queue. The next Step removes the ended
      // record, and the same event then lands as a new finger.
      End(finger, true);
      return false;
    case Change::Move:
      if (std::exchange(finger.position, event.position) != event.position) Raise(self.onMove, finger);
      return true;
    case Change::Up:
      // The lift brings its own last position, without raising onMove for it.
      finger.position = event.position;
      End(finger, false);
      return true;
    default: End(finger, true); return true;
  }
}

unsigned BitOf(Key key) { return 1u << static_cast<int>(key); }

}  // namespace

void QueueFingerDown(ContactId contact, Vector2 position) {
  Self().queue.push_back({Change::Down, contact, position});
}
void QueueFingerMove(ContactId contact, Vector2 position) {
  Self().queue.push_back({Change::Move, contact, position});
}
void QueueFingerUp(ContactId contact, Vector2 position) {
  Self().queue.push_back({Change::Up, contact, position});
}
void QueueFingerCancel(ContactId contact) { Self().queue.push_back({Change::Cancel, contact}); }
void QueueCancelAll() { Self().queue.push_back({Change::CancelAll}); }
void QueueHover(std::optional<Vector2> position) { Self().queuedHover = position; }
void QueueWheel(Vector2 notches) { Self().queuedKeys.wheel += notches; }
void QueueText(std::string_view utf8) { Self().queuedKeys.typed += utf8; }

void QueueKey(Key key) {
  Self().queuedKeys.wentDown |= BitOf(key);
  if (key == Key::Backspace) QueueText("\b");
  if (key == Key::Enter) QueueText("\n");
}

void Step() {
  State& self = Self();
  self.keys = std::exchange(self.queuedKeys, {});
  // Unlike the keys, the queued hover is not cleared: a pointer at rest sends no events but still
  // hovers.
  self.hover = self.queuedHover;

  // Done before the queue is applied, so an ended finger is visible for exactly one frame and its
  // record is free for new landings.
  std::erase_if(self.fingers, [](const Finger* finger) { return finger->ended; });
  for (Finger* finger : self.fingers) {
    finger->began = false;
    finger->previousPosition = finger->position;
  }
  // By index and by copy: a listener may queue more.
  std::ptrdiff_t applied = 0;
  while (applied < std::ssize(self.queue) && TryApply(FingerEvent(self.queue[applied]))) ++applied;
  self.queue.erase(self.queue.begin(), self.queue.begin() + applied);
}

std::span<const Finger* const> Fingers() { return {Self().fingers.data(), Self().fingers.size()}; }
std::optional<Vector2> Hover() { return Self().hover; }
Vector2 Wheel() { return Self().keys.wheel; }
bool KeyWentDown(Key key) { return Self().keys.wentDown & BitOf(key); }
const std::string& Typed() { return Self().keys.typed; }

void SetMultiTouchEnabled(bool enabled) { Self().multiTouch = enabled; }
bool TextEntryActive() { return Self().textEntry; }
void SetTextEntryActive(bool active) { Self().textEntry = active; }

void EnableEnhancedTouch() { ++Self().enhancedTouchUsers; }
// Stops at zero, so a surplus call can't cancel a later enable.
void DisableEnhancedTouch() { Self().enhancedTouchUsers = std::max(Self().enhancedTouchUsers - 1, 0); }
Event<const Finger&>& OnFingerDown() { return Self().onDown; }
Event<const Finger&>& OnFingerMove() { return Self().onMove; }
Event<const Finger&>& OnFingerUp() { return Self().onUp; }

}  // namespace platform::Input
