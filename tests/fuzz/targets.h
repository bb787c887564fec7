// The ways in for bytes from outside. The fuzzer and the replay of its cases both go through these.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/error.h"
#include "tests/support/log_capture.h"

namespace test::fuzz {

// Keeps what is costly to set up from one input to the next. There is one at a time.
class Target {
 public:
  virtual ~Target() = default;

  // Whether the input was accepted. Any exception that leaves it is a finding.
  bool Run(std::string_view input);

 protected:
  virtual bool Feed(std::string_view input) = 0;

  LogCapture log;  // Emptied before each input.
};

// By the name of their folder of cases.
using TargetFactory = std::unique_ptr<Target> (*)();
const std::map<std::string, TargetFactory>& Targets();

std::unique_ptr<Target> MakeCryptoTarget();
std::unique_ptr<Target> MakeJsonTarget();
std::unique_ptr<Target> MakeRemoteTarget();
std::unique_ptr<Target> MakeSaveTarget();
std::unique_ptr<Target> MakeShapeTarget();
std::unique_ptr<Target> MakeTemplateTarget();
std::unique_ptr<Target> MakeTextTarget();

// Throws an error from outside the engine's hierarchy, which Accepts lets through.
void Require(bool holds, const char* rule);

// False when `work` refuses its input with an `Error`.
template <class Error = platform::Exception, class Work>
bool Accepts(Work&& work) {
  try {
    work();
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace test::fuzz
