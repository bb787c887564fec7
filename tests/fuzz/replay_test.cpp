#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/core/file.h"
#include "tests/fuzz/targets.h"

namespace {

namespace fs = std::filesystem;

// A seed that the target refuses would start the fuzzer outside the code it is meant to reach.
TEST(FuzzCases, SeedsAreAcceptedAndNoFindingReturns) {
  for (const auto& [name, make] : test::fuzz::Targets()) {
    const fs::directory_iterator folder(fs::path(FUZZ_CASES) / name);
    const std::set<fs::path> files(begin(folder), end(folder));
    EXPECT_FALSE(files.empty()) << name;
    const auto target = make();
    for (const fs::path& file : files) {
      SCOPED_TRACE(file.string());
      bool accepted = false;
      EXPECT_NO_THROW(accepted = target->Run(platform::ReadFile(file).value()));
      EXPECT_TRUE(accepted || !file.filename().string().starts_with("seed"));
    }
  }
}

}  // namespace
