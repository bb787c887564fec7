/*
 * Gives the fuzzer and the replay their targets by name, runs an input with emptied logs, and
 * turns a broken rule into an exception.
 */
#include "tests/fuzz/targets.h"

#include <stdexcept>

namespace test::fuzz {

bool Target::Run(std::string_view input) {
  for (auto* lines : {&log.messages, &log.warnings, &log.errors}) lines->clear();
  return Feed(input);
}

const std::map<std::string, TargetFactory>& Targets() {
  // Holds factories, not targets, so looking up a name sets up nothing.
  static const std::map<std::string, TargetFactory> targets = {
      {"crypto", MakeCryptoTarget}, {"json", MakeJsonTarget},   {"remote", MakeRemoteTarget},
      {"save", MakeSaveTarget},     {"shape", MakeShapeTarget}, {"template", MakeTemplateTarget},
      {"text", MakeTextTarget}};
  return targets;
}

void Require(bool holds, const char* rule) {
  if (!holds) throw std::logic_error(std::string("Broken rule: ") + rule);
}

}  // namespace test::fuzz
