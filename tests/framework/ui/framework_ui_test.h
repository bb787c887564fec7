// A world with the framework's start-up hooks: its update hub, touch relay and popup manager.
#pragma once

#include <gmock/gmock.h>

#include "framework/register.h"
#include "tests/support/math_matchers.h"
#include "tests/support/ui_test.h"

namespace Vandrel {

class FrameworkUiTest : public test::UiTest {
 protected:
  FrameworkUiTest() {
    RegisterFramework();
    options.runStartupHooks = true;
  }

  // Adds `mark` to the trace whenever the event is raised.
  void Trace(platform::Event<>& event, std::string mark) {
    event += [this, mark] { trace_ += mark; };
  }
  std::string TakeTrace() { return std::exchange(trace_, {}); }

 private:
  std::string trace_;
};

}  // namespace Vandrel
