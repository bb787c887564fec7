/*
 * Plays moves on the rope solver by dragging the ropes' anchors a little in each frame. Glide does
 * the dragging, Carry and Swap string glides together into one move, and Play follows a Carry with
 * the clearing of free ropes. The pins in layout_ and the set remaining_ are kept in step with the
 * simulation, because PinAt and Taken answer from those two alone.
 */
#include "leveltool/board.h"

#include <algorithm>
#include <cmath>

namespace leveltool {
namespace {

using namespace platform::rope;

// The game's own figures.
constexpr float kFrame = 1.0f / 60;
constexpr float kLift = 1.1f;
constexpr float kLiftTime = 0.1f;
constexpr float kTouchingDistance = 0.01f;
constexpr int kFramesUntilClear = 7;

// A move is over when nothing has cleared for this long.
constexpr int kQuietFrames = 30;

// Pin 5 belongs to rope 5 / 2 = 2 and, being odd, is its tail.
End EndOf(int pin) { return pin % 2 == 0 ? End::Head : End::Tail; }

}  // namespace

Board::Board(Layout layout) : layout_(std::move(layout)) {
  for (const Cell bolt : layout_.bolts) simulation_.AddBolt(bolt.World());
  for (int rope = 0; rope < layout_.RopeCount(); rope++) {
    const Vector3 head = layout_.pins[2 * rope].World(), tail = layout_.pins[2 * rope + 1].World();
    // Neighbouring ropes start 3 radii apart between their centre lines, which leaves a gap of one
    // radius, so none begins inside another.
    const Vector3 above(0, kLift + 3 * kRopeRadius * static_cast<float>(rope), 0);
    simulation_.AddRope(head + above, tail + above);
    remaining_.set(rope);
  }
  // Ropes come down one at a time in index order, each with 0.2 seconds to settle, so that a later
  // rope lands on the earlier ones.
  for (int rope = 0; rope < layout_.RopeCount(); rope++) {
    for (const int pin : {2 * rope, 2 * rope + 1})
      simulation_.MoveAnchor(rope, EndOf(pin), layout_.pins[pin].World());
    simulation_.Advance(2 * kLiftTime);
  }
}

CellSet Board::Taken() const {
  CellSet taken;
  for (const Cell bolt : layout_.bolts) taken.set(bolt.Index());
  for (int pin = 0; pin < layout_.PinCount(); pin++) {
    // The pins of a cleared rope stay in the layout, but their cells are free again.
    if (remaining_[pin / 2]) taken.set(layout_.pins[pin].Index());
  }
  return taken;
}

int Board::PinAt(Cell cell) const {
  for (int pin = 0; pin < layout_.PinCount(); pin++) {
    // Without the test of remaining_, a cleared rope's old pin could be found in a cell that
    // another pin has since taken.
    if (remaining_[pin / 2] && layout_.pins[pin] == cell) return pin;
  }
  return -1;
}

std::array<Vector2, kParticlesPerRope> Board::Line(int rope) const {
  std::array<Vector2, kParticlesPerRope> line;
  for (int i = 0; i < kParticlesPerRope; i++)
    line[i] = Flat(simulation_.Position(Simulation::FirstParticle(rope) + i));
  return line;
}

RopeSet Board::Touching() const {
  RopeSet touching;
  for (const Contact& contact : simulation_.RopeContacts()) {
    if (contact.distance > kTouchingDistance) continue;
    // Both bodies belong to ropes here; in the bolt contacts below, only bodyA does.
    touching.set(Simulation::RopeOf(contact.bodyA)).set(Simulation::RopeOf(contact.bodyB));
  }
  for (const Contact& contact : simulation_.BoltContacts()) {
    if (contact.distance <= kTouchingDistance) touching.set(Simulation::RopeOf(contact.bodyA));
  }
  return touching;
}

void Board::Glide(std::initializer_list<Way> ways, float seconds) {
  // At least one frame is played, so even a very short glide reaches its goal.
  for (int framesLeft = std::max(1, static_cast<int>(std::lround(seconds / kFrame))); framesLeft > 0;
       framesLeft--) {
    for (const auto& [pin, to] : ways) {
      const Vector3 from = simulation_.Anchor(pin / 2, EndOf(pin));
      // Covers 1 / framesLeft of the way that remains: with 3 frames left a third, then half of
      // the rest, then all of it. The steps are equal and the last one lands exactly on `to`.
      simulation_.MoveAnchor(pin / 2, EndOf(pin),
                             to + (from - to) * (1 - 1 / static_cast<float>(framesLeft)));
    }
    simulation_.Advance(kFrame);
  }
}

// A remaining rope must have a pin at move.from, and `speed` must be above zero because it divides
// the distance.
void Board::Carry(Move move, float speed) {
  const int pin = PinAt(move.from);
  platform::At(layout_.pins, pin) = move.to;
  const Vector3 from = move.from.World(), to = move.to.World(), lift(0, kLift, 0);
  Glide({{pin, from + lift}}, kLiftTime);
  Glide({{pin, to + lift}}, (to - from).Magnitude() / speed);
  // No pin moves for 6 frames, which gives the rope time to follow before the pin goes down.
  Glide({}, kLiftTime);
  Glide({{pin, to}}, kLiftTime);
}

void Board::Swap(Move move) {
  // Both pins are looked up before the layout changes, since PinAt reads it. They then travel at
  // heights of 2.2 and 1.1, so they pass without meeting.
  const int upper = PinAt(move.from), lower = PinAt(move.to);
  std::swap(platform::At(layout_.pins, upper), platform::At(layout_.pins, lower));
  const Vector3 from = move.from.World(), to = move.to.World(), lift(0, kLift, 0);
  Glide({{upper, from + 2 * lift}, {lower, to + lift}}, kLiftTime);
  Glide({{upper, to + 2 * lift}, {lower, from + lift}}, 2 * kLiftTime);
  Glide({{upper, to}, {lower, from}}, 2 * kLiftTime);
}

bool Board::Settle(float seconds) {
  // Time goes in steps of 0.1, so a limit of 0.25 allows three steps and is slightly overrun.
  for (float time = 0; time < seconds && !simulation_.IsAsleep(); time += kLiftTime)
    simulation_.Advance(kLiftTime);
  return simulation_.IsAsleep();
}

void Board::Play(Move move, float speed) {
  Carry(move, speed);
  std::array<int, RopeSet().size()> framesFree{};
  for (int quiet = 0; quiet < kQuietFrames && remaining_.any(); quiet++) {
    simulation_.Advance(kFrame);
    const RopeSet touching = Touching();
    for (int rope = 0; rope < layout_.RopeCount(); rope++) {
      // Only unbroken freedom counts: one touching frame sends the rope back to 0, and it is
      // cleared at the seventh free frame in a row.
      framesFree[rope] = touching[rope] ? 0 : framesFree[rope] + 1;
      if (!remaining_[rope] || framesFree[rope] < kFramesUntilClear) continue;
      remaining_.reset(rope);
      simulation_.SetRopeActive(rope, false);
      // Clearing a rope may free those it touched, so the wait starts over.
      quiet = 0;
    }
  }
}

}  // namespace leveltool
