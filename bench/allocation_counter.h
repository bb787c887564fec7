#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

// Reports the heap allocations made during its lifetime, per iteration, as the counter "allocs".
// Construct it after the warm-up, just before the timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& state_;
  std::size_t before_;
};

}  // namespace bench
