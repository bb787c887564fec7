// A board as a player sees it from above: what crosses what, and how easy that is to read.
#pragma once

#include <vector>

#include "leveltool/board.h"

namespace leveltool {

// One rope's passage over or under another.
struct Passage {
  int other;
  bool over;
  Vector2 point;
  float along;  // in particles from the rope's head
};

struct Survey {
  explicit Survey(const Board& board);

  // The passages that are met from a pin on, up to and including the first one beneath another rope.
  std::vector<Passage> UpToHolder(int pin) const;

  std::vector<std::vector<Passage>> passages;  // by rope, from head to tail
  int crossings = 0;
  int hooks = 0;      // pairs of ropes that go once round each other
  int twists = 0;     // pairs that go further
  int groups = 0;     // sets of ropes that hang together
  RopeSet onBolts;    // the ropes that touch a bolt
  int idleBolts = 0;  // bolts that no rope bends round
  float muddle = 0;   // grows with crossings at a narrow angle and with those that hold nothing
};

// 0 for a board on which every crossing and every pin stands clear; each flaw adds up to about 1.
float Clutter(const Board& board, const Survey& survey);

// 0 for pins that are centred on the board and use enough of it.
float Imbalance(const Layout& layout);

// Distances that keep a tangle readable.
inline constexpr float kRoomRoundPin = 0.44f;          // to a foreign rope's centre line
inline constexpr float kRoomBetweenCrossings = 0.55f;  // of different pairs of ropes
inline constexpr float kRoomWithinTwist = 0.27f;       // between crossings of one pair
inline constexpr float kPinToCrossing = 0.65f;
inline constexpr float kLeastSine = 0.55f;

}  // namespace leveltool
