/*
 * Estimates what moving one pin to a target would do, by geometry alone and without running the
 * solver. It first finds which passages come undone and the point about which the rope will turn.
 * From there it tests the new line against the other ropes and the bolts, adding up crossings and
 * crowding. The tallies in `left` must be complete before the last loop, which reads from them
 * which ropes end up free.
 */
#include "leveltool/forecast.h"

#include <algorithm>

namespace leveltool {

Forecast::Forecast(const Board& board, const Survey& survey, int pin, Cell target) {
  const Layout& layout = board.GetLayout();
  const int rope = pin / 2;
  std::vector<int> left;
  for (const std::vector<Passage>& passages : survey.passages)
    left.push_back(static_cast<int>(passages.size()));
  // A crossing stands in the tallies of both ropes, so both change. A change of -1 raises
  // crossingsUndone by 1, and a new crossing lowers it.
  const auto count = [&](int other, int change) {
    left[rope] += change;
    left[other] += change;
    crossingsUndone -= change;
  };

  // The lowest bit tells a rope's two pins apart, so 4 and 5 are each other's far end.
  Vector2 pivot = layout.pins[pin ^ 1].Flat();
  int holder = -1;
  const std::vector<Passage> met = survey.UpToHolder(pin);
  for (const Passage& passage : met) {
    // Where this rope lies over, the passage lifts away. Where it lies under, the other rope holds
    // it down, and that point becomes the pivot.
    if (passage.over) {
      count(passage.other, -1);
    } else {
      holder = passage.other;
      pivot = passage.point;
    }
  }

  const Vector2 end = target.Flat();
  for (int other = 0; other < layout.RopeCount(); other++) {
    if (other == rope || !board.Remaining()[other]) continue;
    const auto line = board.Line(other);
    // Starting at the limit makes all ropes beyond it count alike.
    float nearest = kRoomRoundPin;
    for (std::size_t i = 1; i < line.size(); i++) {
      nearest = std::min(nearest, DistanceToSegment(end, line[i - 1], line[i]));
      // Each segment crossed counts, so a rope that winds across twice adds 2. The holder is
      // judged separately below.
      if (Vector2 point; other != holder && SegmentsCross(pivot, end, line[i - 1], line[i], point))
        count(other, 1);
    }
    crowding += Shortfall(nearest, kRoomRoundPin);
    for (const Vector2 otherPin : {line.front(), line.back()}) {
      crowding += Shortfall(DistanceToSegment(otherPin, pivot, end), kRoomRoundPin);
    }
    // Once this rope lets go, the holder pulls straight, and each passage that is left changes sides.
    if (Vector2 point; other == holder) {
      // Stretches the holder's line by ten lengths each way, to tell whether the far pin and the
      // target lie on opposite sides of it.
      const Vector2 reach = 10 * (line.back() - line.front());
      const bool endsAcross =
          SegmentsCross(layout.pins[pin ^ 1].Flat(), end, line.front() - reach, line.back() + reach, point);
      const auto withHolder = [&](const std::vector<Passage>& passages) {
        return std::count_if(passages.begin(), passages.end(),
                             [&](const Passage& p) { return p.other == holder; });
      };
      // If the only passage with the holder is the one just met, 1 - 1 = 0 are left, which is
      // even. Ends on the same side then mean a hook, and ends on opposite sides a plain crossing.
      hooksOn = endsAcross == ((withHolder(survey.passages[rope]) - withHolder(met)) % 2 == 1);
      if (hooksOn) count(other, 1);
    }
  }

  for (const Cell bolt : layout.bolts) {
    crowding += Shortfall(DistanceToSegment(bolt.Flat(), pivot, end), kRoomRoundPin);
    // Only the half of the rope that stays low can catch.
    const Vector2 start = layout.pins[pin].Flat();
    Vector2 point;
    // The ray leads from the bolt away from the pivot. If it meets the path of the moving half's
    // midpoint, the bolt lies inside the area which that half sweeps.
    sweepsBolt |= SegmentsCross(bolt.Flat(), bolt.Flat() + (bolt.Flat() - pivot) * 10, (pivot + start) / 2,
                                (pivot + end) / 2, point);
  }

  for (int other = 0; other < layout.RopeCount(); other++) {
    // The moved rope is judged by its new sweep, the others by the contacts in the survey.
    const bool stillOnBolt = other == rope ? sweepsBolt : survey.onBolts[other];
    ropesFreed += board.Remaining()[other] && left[other] == 0 && !stillOnBolt;
  }
}

}  // namespace leveltool
