/*
 * Animates the displayed money after a change: a gain sends out coins that raise it as they land,
 * a loss counts it down in steps. moving_ counts launches, countdowns and coins still under way.
 * Once it is zero, OnLateStep has ResetCache show the stored total, which settles any difference.
 * Work begun before a reset sees a newer generation_ and stops without touching the counter.
 */
#include "game/screens/money_handler.h"

#include <algorithm>

#include "game/gameplay/data.h"
#include "game/gameplay/observer.h"
#include "game/screens/sound_controller.h"
#include "platform/core/format.h"
#include "platform/core/numeric.h"
#include "platform/core/registry.h"
#include "platform/kits/pool/pool.h"
#include "platform/math/random.h"
#include "platform/scene/routine.h"

namespace game {

using namespace platform;

namespace {

constexpr float kScatterRadius = 3;  // World units.
constexpr float kSoundDelay = 0.5f;

}  // namespace

void MoneyHandler::Describe(TypeBuilder<MoneyHandler>& type) {
  type.Field("numberCoin", &MoneyHandler::numberCoin)
      .Field("delay", &MoneyHandler::delay)
      .Field("durationNear", &MoneyHandler::durationNear)
      .Field("durationTarget", &MoneyHandler::durationTarget)
      .Field("easeNear", &MoneyHandler::easeNear)
      .Field("easeTarget", &MoneyHandler::easeTarget)
      .Field("scale", &MoneyHandler::scale)
      .Field("from", &MoneyHandler::from)
      .Field("to", &MoneyHandler::to)
      .Field("coinPrefab", &MoneyHandler::coinPrefab)
      .Field("currencyAmountText", &MoneyHandler::currencyAmountText)
      .Field("popupUI", &MoneyHandler::popupUI);
}

void MoneyHandler::OnStart() { Observer::MoneyChanged += {this, &MoneyHandler::OnMoneyChanged}; }

// Not done when the last thing stops moving: a change is announced before it is saved.
void MoneyHandler::OnLateStep() {
  // lagging_ limits this to once after a change; otherwise the total would be read and shown again
  // at every idle step.
  if (lagging_ && moving_ == 0) ResetCache();
}

void MoneyHandler::OnMoneyChanged(int moneyAmount) {
  if (!popupUI->IsActiveAndEnabled()) popupUI->Show();
  if (moneyAmount < 0) return DecreaseMoney(moneyAmount);
  GenerateCoin(moneyAmount);
}

void MoneyHandler::ResetCache() {
  // Must go with zeroing moving_: older tasks and coins would otherwise still subtract themselves
  // and take the count below zero.
  ++generation_;
  moving_ = 0;
  lagging_ = false;
  Display(Data::CurrencyTotal());
}

void MoneyHandler::Display(int amount) {
  _moneyCache = std::max(amount, 0);
  currencyAmountText->SetText(ToText(_moneyCache));
}

void MoneyHandler::GenerateCoin(int moneyAmount) {
  numberCoin = moneyAmount;
  lagging_ = true;
  // One sound for the whole gain, not one for each coin.
  tween::DelayedCall(kSoundDelay, [] { SoundController::Instance()->PlayFX("coin_move"); }).SetOwner(this);
  StartAsync(*this, LaunchCoins(moneyAmount));
}

void MoneyHandler::DecreaseMoney(int moneyAmount) {
  lagging_ = true;
  StartAsync(*this, CountDown(moneyAmount));
}

Task<> MoneyHandler::Pause() const {
  // `delay` is in milliseconds. The wait is in real time, so the time scale does not stretch it,
  // and a draw of 0 goes on at once.
  if (const int milliseconds = Random::Range(0, delay); milliseconds > 0)
    co_await WaitForRealSeconds(milliseconds / 1000.0);
}

Task<> MoneyHandler::LaunchCoins(int gain) {
  const int generation = generation_;
  // The launch counts as moving too, or the total could appear during a pause with no coin in
  // flight.
  ++moving_;
  for (int coinsLeft = std::min(gain, kMostCoins); coinsLeft > 0; --coinsLeft) {
    co_await Pause();
    if (generation != generation_) co_return;
    // Sharing out what is left loses nothing to rounding: 10 over three coins gives 3, 3 and 4.
    // There are no more coins than units, so each is worth at least 1.
    const int worth = gain / coinsLeft;
    gain -= worth;
    LaunchCoin(worth, generation);
  }
  --moving_;
}

void MoneyHandler::LaunchCoin(int worth, int generation) {
  const Ref coin = pool::Spawn(*coinPrefab, &GetTransform());
  // A pooled coin may still have the scale and place of its last flight, so both are set anew.
  coin->GetTransform().SetLocalScale(Vector3::One() * scale);
  coin->GetTransform().SetPosition(from->GetTransform().Position());
  ++moving_;

  const auto land = [this, coin, worth, generation] {
    // Comes before the generation check, so that an outdated coin still goes back to the pool.
    pool::Return(*coin);
    if (generation != generation_) return;
    --moving_;
    Display(SaturatingAdd(_moneyCache, worth));
  };
  // The second leg is built when the first ends, so it reads the target's position at that moment.
  MoveToNear(*coin).SetOwner(this).OnComplete(
      [this, coin, land] { MoveToTarget(*coin).SetOwner(this).OnComplete(land); });
}

Task<> MoneyHandler::CountDown(int loss) {
  const int generation = generation_;
  // With zero or fewer steps the loop is skipped, and so is the division by `steps`.
  const int steps = std::min(numberCoin, kMostCoins);
  ++moving_;
  for (int i = 0; i < steps && _moneyCache > 0; ++i) {
    co_await Pause();
    if (generation != generation_) co_return;
    // The division drops the remainder: -10 in 3 steps takes off 3 each time, 9 in all. ResetCache
    // shows the exact total afterwards.
    Display(SaturatingAdd(_moneyCache, loss / steps));
  }
  --moving_;
}

tween::Tween MoneyHandler::MoveTo(Vector3 endValue, SceneObject& coin, float duration, tween::Ease ease) {
  return tween::Move(coin.GetTransform(), endValue, duration).SetEase(ease);
}

tween::Tween MoneyHandler::MoveToNear(SceneObject& coin) const {
  // A random point around the start spreads the coins before they head for the target.
  const Vector3 scatter(Random::InsideUnitCircle() * kScatterRadius);
  return MoveTo(coin.GetTransform().Position() + scatter, coin, durationNear, easeNear);
}

tween::Tween MoneyHandler::MoveToTarget(SceneObject& coin) const {
  return MoveTo(to->GetTransform().Position(), coin, durationTarget, easeTarget);
}

}  // namespace game
