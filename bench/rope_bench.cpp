/*
 * Times the rope simulation by itself, without a scene or drawing. Each run lays out a grid of
 * crossing ropes, lets it settle, then moves one anchor and advances one frame per iteration. The
 * contact count is read after the loop, so it describes the last frame only.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/allocation_counter.h"
#include "platform/kits/rope/simulation.h"

namespace {

using namespace platform;
using namespace platform::rope;

// One 60 Hz frame. Half of the ropes lie across the other half, and the last pin is kept moving in loops.
void Dragged(benchmark::State& state, int ropes) {
  constexpr float kFrame = 1.0f / 60;
  // An odd count gives the extra rope to the second group: 3 becomes 1 and 2.
  const int across = ropes / 2, along = ropes - across;
  // Keeps the crossing ropes 0.25 longer than the last column: 12 columns end at x = 7.95, and the
  // width is 8.2.
  const float width = std::max(4.0f, 0.7f * along - 0.2f), length = std::max(6, across);

  Simulation simulation;
  for (int i = 0; i < across; i++) simulation.AddRope({0, 0, i + 0.5f}, {width, 0, i + 0.5f});
  for (int i = 0; i < along; i++) simulation.AddRope({i * 0.7f + 0.25f, 0, 0}, {i * 0.7f + 0.25f, 0, length});
  for (int frame = 0; frame < 60; frame++) simulation.Advance(kFrame);

  const Vector3 home = simulation.Anchor(ropes - 1, End::Tail);
  int frame = 0;
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    const float angle = 0.05f * frame++;
    const Vector3 loop(1.5f * (std::cos(angle) - 1), 0.5f, -1.5f * std::abs(std::sin(angle)));
    simulation.MoveAnchor(ropes - 1, End::Tail, home + loop);
    simulation.Advance(kFrame);
  }
  state.counters["contacts"] = static_cast<double>(simulation.RopeContacts().size());
}

BENCHMARK_CAPTURE(Dragged, , 3)->Name("Ropes/Dragged3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dragged, , 6)->Name("Ropes/Dragged6")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dragged, , 12)->Name("Ropes/Dragged12")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dragged, , 24)->Name("Ropes/Dragged24")->Unit(benchmark::kMillisecond);

}  // namespace
