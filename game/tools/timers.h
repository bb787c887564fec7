// Components that count game time down.
#pragma once

#include "platform/kits/tween/tween.h"
#include "platform/ui/text.h"

namespace Quenbrask::Tools {

// Hides its object `wait` seconds after each enabling.
class DisableAfterTime : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<DisableAfterTime>& type);

  void DisableSceneObject() { GetObject().SetActive(false); }

  float wait = 0;

 protected:
  void OnEnable() override { Invoke("DisableSceneObject", wait); }
};

// Shows minutes and seconds in a text that pulses while it runs.
class Timer : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Timer>& type);

  void SetTime(float time, bool start = false);
  void StartTimer();
  void StopTimer();
  // Leaves the text and its pulse as they are.
  void ResetTimer();

  float timeRemaining = kDefaultSeconds;
  bool timerIsRunning = false;
  platform::Ref<platform::Text> timerText;
  platform::Action<> timerStart;
  platform::Action<> timerComplete;  // In the frame after the time has run out.
  platform::Action<float> timerTick;

 protected:
  void OnStep() override;

 private:
  static constexpr float kDefaultSeconds = 60;

  void ShowTime();

  platform::tween::Tween tweenTimer;
};

}  // namespace Quenbrask::Tools
