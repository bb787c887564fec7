/*
 * Turns the crossings and bolt contacts of a board into counts, and scores how hard the picture is
 * to read. The Survey constructor compares each pair of remaining ropes once and files a crossing
 * under both ropes, sorted from head to tail. UpToHolder and Clutter work from those lists, so
 * Clutter has to be given the survey of the same board. Imbalance looks at the pins alone.
 */
#include "leveltool/survey.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/kits/rope/crossings.h"

namespace leveltool {
namespace {

using namespace platform::rope;
using Line = std::array<Vector2, kParticlesPerRope>;

float DistanceToLine(Vector2 point, const Line& line) {
  float nearest = (point - line[0]).Magnitude();
  for (int i = 1; i < kParticlesPerRope; i++)
    nearest = std::min(nearest, DistanceToSegment(point, line[i - 1], line[i]));
  return nearest;
}

// Whether the line turns by more than about 35 degrees around the segment, and does so towards the bolt.
bool BendsRound(const Line& line, int segment, Vector2 bolt) {
  // Segment i runs from particle i to i + 1, so the last one starts at kParticlesPerRope - 2. The
  // clamps keep before + 1 and after + 1 inside the line near its ends.
  const int before = std::max(segment - 2, 0), after = std::min(segment + 2, kParticlesPerRope - 2);
  const Vector2 in = (line[before + 1] - line[before]).Normalized(),
                out = (line[after + 1] - line[after]).Normalized();
  // The change of direction, out - in, points to the inner side of the bend, where the bolt has to
  // be. The first test also screens out straight stretches, whose out - in is too short to give a
  // direction.
  return Dot(in, out) < 0.82f && Dot((out - in).Normalized(), (bolt - line[segment]).Normalized()) > 0.7f;
}

// A rope that doubles back so sharply that its two legs lie on each other.
float Hairpin(const Line& line) {
  float hairpin = 0;
  for (int i = 0; i < kParticlesPerRope; i++) {
    // Particles close to each other along the rope are close in space as well, so a pair counts
    // from nine particles apart.
    for (int j = i + 9; j < kParticlesPerRope; j++) {
      hairpin += 0.3f * Shortfall((line[i] - line[j]).Magnitude(), 3 * kRopeRadius);
    }
  }
  return hairpin;
}

// Ropes that lie side by side, away from where they cross, look joined.
float Huddling(const Line& line, const std::vector<Passage>& passages, int other, const Line& otherLine) {
  float huddling = 0;
  for (int i = 1; i < kParticlesPerRope; i += 2) {
    const bool nearCrossing = std::any_of(passages.begin(), passages.end(), [&](const Passage& passage) {
      return passage.other == other && (passage.point - line[i]).Magnitude() < 0.6f;
    });
    if (!nearCrossing && DistanceToLine(line[i], otherLine) < 2.6f * kRopeRadius) {
      // Every second particle is tested and stands for two segments, hence the doubling: the sum
      // is roughly the length of rope that runs alongside the other.
      huddling += 2 * (line[i] - line[i - 1]).Magnitude();
    }
  }
  return huddling;
}

}  // namespace

Survey::Survey(const Board& board) {
  const int ropes = board.GetLayout().RopeCount();
  passages.resize(ropes);
  std::vector<int> group(ropes);
  std::iota(group.begin(), group.end(), 0);

  for (int a = 0; a < ropes; a++) {
    for (int b = 0; b < a; b++) {
      if (!board.Remaining()[a] || !board.Remaining()[b]) continue;
      const std::vector<Crossing> found = FindCrossings(board.Ropes(), a, b);
      int signs = 0;
      for (const Crossing& crossing : found) {
        passages[a].push_back({b, crossing.rise > 0, Flat(crossing.point), crossing.alongFirst});
        // The complement of the test above, so that exactly one of the two ropes counts as the
        // upper one, even at a rise of 0.
        passages[b].push_back({a, crossing.rise <= 0, Flat(crossing.point), crossing.alongSecond});
        signs += crossing.Sign();
      }
      crossings += static_cast<int>(found.size());
      hooks += std::abs(signs) == 2;
      twists += std::abs(signs) > 2;
      // Crossings of opposite sign cancel out, as the ropes then lie over each other without
      // holding. Signs of +1, +1 and -1 add up to 1: no hook, no twist, and a muddle of 0.5 * (3 -
      // 1) = 1.
      muddle += 0.5f * static_cast<float>(std::ssize(found) - std::abs(signs));
      if (found.size() == 1) muddle += Shortfall(std::abs(found[0].sine), kLeastSine);
      // Merges the group of a into that of b. The braces make copies, as std::replace takes its
      // values by reference and writes to the vector they come from.
      if (!found.empty()) std::replace(group.begin(), group.end(), int{group[a]}, int{group[b]});
    }
  }
  for (int rope = 0; rope < ropes; rope++) {
    std::stable_sort(passages[rope].begin(), passages[rope].end(),
                     [](const Passage& a, const Passage& b) { return a.along < b.along; });
    // A group is counted at the rope whose number is its label. If only ropes 1 and 2 of three
    // cross, the labels are 0, 1, 1, which makes two groups.
    groups += board.Remaining()[rope] && group[rope] == rope;
  }

  std::vector<bool> idle(board.GetLayout().bolts.size(), true);
  for (const Contact& contact : board.Ropes().BoltContacts()) {
    const int rope = Simulation::RopeOf(contact.bodyA);
    onBolts.set(rope);
    const Vector2 bolt = board.GetLayout().bolts[contact.bodyB].Flat();
    // A touch is enough for onBolts, but a bolt stays idle until some rope also bends round it.
    if (BendsRound(board.Line(rope), contact.bodyA - Simulation::FirstParticle(rope), bolt))
      idle[contact.bodyB] = false;
  }
  idleBolts = static_cast<int>(std::count(idle.begin(), idle.end(), true));
}

std::vector<Passage> Survey::UpToHolder(int pin) const {
  std::vector<Passage> met = passages[pin / 2];
  // The passages run from head to tail, and an odd pin is the tail. For over, over, under, over,
  // the head gets the first three, and the tail gets over, under. When the rope lies beneath none,
  // the whole list is returned and its last entry has `over` set.
  if (pin % 2 == 1) std::reverse(met.begin(), met.end());
  const auto holder =
      std::find_if(met.begin(), met.end(), [](const Passage& passage) { return !passage.over; });
  if (holder != met.end()) met.erase(holder + 1, met.end());
  return met;
}

float Clutter(const Board& board, const Survey& survey) {
  const Layout& layout = board.GetLayout();
  std::vector<Line> lines;
  for (int rope = 0; rope < layout.RopeCount(); rope++) lines.push_back(board.Line(rope));

  float clutter = survey.muddle;
  for (int rope = 0; rope < layout.RopeCount(); rope++) {
    for (int pin = 0; pin < layout.PinCount(); pin++) {
      if (pin / 2 == rope) continue;
      const float shortfall = Shortfall(DistanceToLine(layout.pins[pin].Flat(), lines[rope]), kRoomRoundPin);
      clutter += 4 * shortfall;
    }
    for (int other = 0; other < rope; other++)
      clutter += Huddling(lines[rope], survey.passages[rope], other, lines[other]);

    clutter += Hairpin(lines[rope]);

    // A crossing is listed under both of its ropes. It is thus held against the pins of either
    // rope, and counts twice against a bolt or another crossing of the same pair.
    const std::vector<Passage>& passages = survey.passages[rope];
    for (std::size_t i = 0; i < passages.size(); i++) {
      for (const int pin : {2 * rope, 2 * rope + 1}) {
        clutter += Shortfall((passages[i].point - layout.pins[pin].Flat()).Magnitude(), kPinToCrossing);
      }
      for (const Cell bolt : layout.bolts)
        clutter += Shortfall((passages[i].point - bolt.Flat()).Magnitude(), kPinToCrossing);
      for (std::size_t j = 0; j < i; j++) {
        const float room = passages[j].other == passages[i].other ? kRoomWithinTwist : kRoomBetweenCrossings;
        clutter += Shortfall((passages[i].point - passages[j].point).Magnitude(), room);
      }
    }
  }
  return clutter;
}

float Imbalance(const Layout& layout) {
  Vector2 sum, low = layout.pins[0].Flat(), high = low;
  for (const Cell pin : layout.pins) {
    sum += pin.Flat();
    low = Min(low, pin.Flat());
    high = Max(high, pin.Flat());
  }
  const float wantedHeight = layout.RopeCount() < 5 ? 4 : 6;
  // The board's centre is the origin. low + high is twice the middle of the bounding box: pins
  // from x = -2 to 4 give 2 for a middle that is 1 off.
  return 2 * (sum / static_cast<float>(layout.PinCount())).Magnitude() + (low + high).Magnitude() +
         4 * Shortfall(high.x - low.x, 4) + 4 * Shortfall(high.y - low.y, wantedHeight);
}

}  // namespace leveltool
