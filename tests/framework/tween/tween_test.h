// A world with the update hub running, frames that are a quarter of a second to a tween, and a record of the
// callbacks that ran.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "framework/register.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_manager.h"
#include "tests/support/world_test.h"

namespace Vandrel {

class TweenTest : public test::WorldTest {
 protected:
  static constexpr float kFrame = 0.25f;

  TweenTest() {
    RegisterFramework();
    options.runStartupHooks = true;
    frameTime = kFrame / 4;
  }

  void SetUp() override {
    WorldTest::SetUp();
    TweenManager::SetTimeScale(4);
  }

  static TweenPtr Slide(float& value, float to, float duration = 1) {
    return Tween::To([&] { return value; }, [&](float v) { value = v; }, [to] { return to; }, duration);
  }

  TweenCallback Note(std::string word) {
    return [this, word] { notes_ += (notes_.empty() ? "" : " ") + word; };
  }

  TweenPtr Noted(const TweenPtr& tween) {
    return tween->OnStart(Note("start"))
        ->OnStartLate(Note("late"))
        ->OnLoop(Note("loop"))
        ->OnReset(Note("reset"))
        ->OnComplete(Note("complete"))
        ->OnKill(Note("kill"))
        ->OnCompleteOrKill(Note("end"));
  }

  std::string TakeNotes() { return std::exchange(notes_, {}); }

  float a = 0, b = 0, c = 0;

 private:
  std::string notes_;
};

}  // namespace Vandrel
