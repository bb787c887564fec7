// Whole frames of a world that holds nothing but tweens, or ticking components.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/allocation_counter.h"
#include "framework/register.h"
#include "framework/runtime/base_mono.h"
#include "framework/tween/transform_tweens.h"
#include "platform/core/log.h"
#include "platform/kits/tween/tween.h"
#include "platform/scene/world.h"

namespace {

using namespace platform;

// No tween may finish during a run, or later frames would have less to do. At 1/60 a frame this
// takes 600 million frames.
constexpr float kLongerThanAnyRun = 1e7f;

class Counter : public Vandrel::BaseMono {
  // The counter must be seen to be used, or the compiler could drop the work of the tick.
  void Tick() override { benchmark::DoNotOptimize(++ticks_); }
  unsigned ticks_ = 0;
};

void TimeFrames(benchmark::State& state, int count, void (*animate)(SceneObject&)) {
  Vandrel::RegisterFramework();
  // Silences the log only while the world is being built, then puts the earlier sink back.
  const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
  World world({});
  Log::SetSink(previous);

  // The heap that the animations themselves take, apart from their objects.
  std::size_t heap = 0;
  for (int i = 0; i < count; ++i) {
    SceneObject& object = SceneObject::Create("Object");
    // Read after the object has been created, so that the difference holds only what animate
    // leaves allocated. The figure covers malloc's memory in use, not the number of calls.
    const std::size_t before = mallinfo2().uordblks;
    animate(object);
    heap += mallinfo2().uordblks - before;
  }
  // First-frame work, such as starting new components, stays out of the timed loop.
  for (int warmUp = 0; warmUp < 3; ++warmUp) world.Step(1.0 / 60);
  {
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) world.Step(1.0 / 60);
  }
  // Counts one item per object and frame, which makes the reported rates comparable between sizes.
  state.SetItemsProcessed(state.iterations() * count);
  // An average per object: 1,000 objects that take 96,000 bytes together report 96.
  state.counters["heap_bytes"] = static_cast<double>(heap) / count;
}

void Ticking(SceneObject& object) { object.AddComponent<Counter>(); }

void MovedByTheEngine(SceneObject& object) {
  Vandrel::TweenExtension::TweenPosition(&object.GetTransform(), Vector3::One(), kLongerThanAnyRun)->Play();
}

void MovedByTheKit(SceneObject& object) {
  tween::Move(object.GetTransform(), Vector3::One(), kLongerThanAnyRun);
}

// The empty argument is the case name that the macro asks for; Name replaces the whole generated
// name.
BENCHMARK_CAPTURE(TimeFrames, , 1'000, Ticking)->Name("Hub/Tick1000")->Unit(benchmark::kMicrosecond);
// Several sizes, to show whether the cost of a tween depends on how many there are.
BENCHMARK_CAPTURE(TimeFrames, , 1'000, MovedByTheEngine)
    ->Name("Tweens/Step1000")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeFrames, , 2'500, MovedByTheEngine)
    ->Name("Tweens/Step2500")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeFrames, , 5'000, MovedByTheEngine)
    ->Name("Tweens/Step5000")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeFrames, , 10'000, MovedByTheEngine)
    ->Name("Tweens/Step10000")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeFrames, , 40'000, MovedByTheEngine)
    ->Name("Tweens/Step40000")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TimeFrames, , 1'000, MovedByTheKit)
    ->Name("TweenKit/Step1000")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
