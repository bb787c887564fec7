// The coin counter. The saved total is final at once; the number shown catches up as coins fly in, or counts
// down, and is the saved total again whenever nothing is moving.
#pragma once

#include "game/screens/popup_ui.h"
#include "platform/core/task.h"
#include "platform/kits/tween/tween.h"
#include "platform/ui/text.h"

namespace game {

class MoneyHandler : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<MoneyHandler>& type);

  // A larger gain is shared out among this many coins, and no count-down has more steps.
  static constexpr int kMostCoins = 100;

  void OnMoneyChanged(int moneyAmount);
  void ResetCache();
  void GenerateCoin(int moneyAmount);
  void IncreaseMoney(int moneyAmount) { GenerateCoin(moneyAmount); }
  // `moneyAmount` is negative.
  void DecreaseMoney(int moneyAmount);

  void SetFrom(platform::Ref<platform::SceneObject> start) { from = start; }
  void SetTo(platform::Ref<platform::SceneObject> end) { to = end; }
  void SetNumberCoin(int count) { numberCoin = count; }

  static platform::tween::Tween MoveTo(platform::Vector3 endValue, platform::SceneObject& coin,
                                       float duration, platform::tween::Ease ease);
  platform::tween::Tween MoveToNear(platform::SceneObject& coin) const;
  platform::tween::Tween MoveToTarget(platform::SceneObject& coin) const;

  int numberCoin = 0;  // The latest gain, and the steps of a count-down.
  int delay = 0;       // Milliseconds; the random pause before a coin or a step is shorter.
  float durationNear = 0;
  float durationTarget = 0;
  platform::tween::Ease easeNear = platform::tween::kDefaultEase;
  platform::tween::Ease easeTarget = platform::tween::kDefaultEase;
  float scale = 1;
  platform::Ref<platform::SceneObject> from;
  platform::Ref<platform::SceneObject> to;
  platform::Ref<platform::SceneObject> coinPrefab;
  platform::Ref<platform::Text> currencyAmountText;
  platform::Ref<PopupUI> popupUI;

 protected:
  void OnEnable() override { ResetCache(); }
  void OnStart() override;
  void OnLateStep() override;

 private:
  platform::Task<> LaunchCoins(int gain);
  platform::Task<> CountDown(int loss);
  platform::Task<> Pause() const;
  void LaunchCoin(int worth, int generation);
  void Display(int amount);

  int _moneyCache = 0;
  // ResetCache shows a total that already holds every change under way, so it begins a new generation and
  // what belongs to older ones no longer counts.
  int generation_ = 0;
  int moving_ = 0;  // Routines and coins of this generation.
  bool lagging_ = false;
};

}  // namespace game
