// libFuzzer's entry. The variable FUZZ_TARGET names the target.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/targets.h"

namespace {
test::fuzz::Target* target = nullptr;  // Never destroyed: libFuzzer may exit in the middle of a run.
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("FUZZ_TARGET");
  const auto found = test::fuzz::Targets().find(name ? name : "");
  if (found == test::fuzz::Targets().end()) {
    std::fputs("Set FUZZ_TARGET to the name of a folder in tests/fuzz/cases.\n", stderr);
    std::exit(2);
  }
  target = found->second().release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->Run({reinterpret_cast<const char*>(data), size});
  return 0;
}
