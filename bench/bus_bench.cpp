// One event to the listeners of one bus, and the cost of joining and leaving it.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_counter.h"
#include "framework/eventbus/event_bus.h"
#include "framework/register.h"
#include "platform/scene/world.h"

namespace {

using namespace Vandrel::EventBus;

struct Scored {
  Scored() = default;
  Scored(const Scored&) = delete;  // A send that copied the event would not compile.
  Scored& operator=(const Scored&) = delete;
  unsigned points = 1;
};

struct Tally final : IListener<Scored> {
  void React(const Scored& event) override { total += event.points; }
  unsigned total = 0;
};

void Measure(benchmark::State& state, int count, void (*work)(IEventBus&, Tally&)) {
  Vandrel::RegisterFramework();
  const platform::World world({.runStartupHooks = false});
  IEventBus& bus = platform::SceneObject::Create("Bus").AddComponent<EventBusBase>();
  std::vector<Tally> tallies(count);
  for (Tally& tally : tallies) bus.Subscribe(&tally);

  work(bus, tallies.front());
  {
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) work(bus, tallies.front());
  }
  benchmark::DoNotOptimize(tallies.back().total);
}

void Send(IEventBus& bus, Tally&) { Extensions::Send(bus, Scored()); }

void Rejoin(IEventBus& bus, Tally& tally) {
  bus.UnSubscribe(&tally);
  bus.Subscribe(&tally);
}

// Three sizes, to show that the cost of a listener does not depend on how many there are.
BENCHMARK_CAPTURE(Measure, , 8, Send)->Name("Bus/Send8");
BENCHMARK_CAPTURE(Measure, , 64, Send)->Name("Bus/Send64");
BENCHMARK_CAPTURE(Measure, , 512, Send)->Name("Bus/Send512");
BENCHMARK_CAPTURE(Measure, , 8, Rejoin)->Name("Bus/Rejoin8");

}  // namespace
