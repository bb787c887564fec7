/*
 * Replaces the global operator new and delete so that allocations are counted per thread; a
 * counter object then reports how far its thread's count has risen since construction.
 */
#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  // malloc may return null for zero bytes, which would look like a failure here.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), before_(allocations) {}

AllocationCounter::~AllocationCounter() {
  const auto made = static_cast<double>(allocations - before_);
  state_.counters["allocs"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
