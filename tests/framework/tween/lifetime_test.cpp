// Callbacks that do random things to random tweens, their own included. The address sanitizer turns any use
// of a freed tween or an emptied list into a failure; the test itself checks for leaks and stranded tweens.
#include <algorithm>
#include <vector>

#include "framework/tween/group_tween.h"
#include "framework/tween/simple_steps.h"
#include "framework/tween/tween_extension.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "tests/framework/tween/tween_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using namespace TweenExtension;

// A random tree of tweens is built by NewTween, with Meddle as the callback at every stage of its
// life. Meddle in turn changes, replaces or destroys tweens while they are running. The test
// parameter seeds the generator, so a failing run can be repeated by its seed.
class TweenLifetimeTest : public TweenTest, public testing::WithParamInterface<int> {
 protected:
  template <class T>
  T& Any(std::vector<T>& list) {
    // The upper bound is exclusive, so the size itself is a valid limit, but the list must not be
    // empty.
    return list[random.Range(0, static_cast<int>(list.size()))];
  }
  bool Coin() { return random.Range(0, 2) == 0; }

  TweenPtr NewLeaf() {
    // Zero to three frames, so that some tweens finish as soon as they start.
    const float duration = kFrame * static_cast<float>(random.Range(0, 4));
    Ref<SceneObject>& target = Any(targets);
    // An empty reference means that the target was never made or that Meddle has destroyed it;
    // either way a new one takes its place.
    if (!target) target = SceneObject::Create("Target");
    switch (random.Range(0, 4)) {
      case 0: return std::make_shared<WaitTween>(duration);
      case 1: return std::make_shared<ResetableCallbackTween>(meddle, meddle, Coin());
      case 2: return Tween::To([] { return 0; }, [this](int) { meddle(); }, [] { return 9; }, duration);
      default: return TweenPosition(&target->GetTransform(), Vector3::One(), duration);
    }
  }

  TweenPtr NewTween(int depth) {
    // At depth 0 this must be a leaf, which ends the recursion. Above that, half are leaves and a
    // quarter each are sequences and groups.
    TweenPtr tween = depth == 0 || Coin() ? NewLeaf()
                     : Coin()             ? TweenPtr(TweenManager::Sequence())
                                          : std::make_shared<GroupTween>();
    for (int i = depth > 0 ? random.Range(0, 4) : 0; i > 0; --i) Nest(tween, NewTween(depth - 1));
    tween->OnStart(meddle)->OnStartLate(meddle)->OnLoop(meddle)->OnReset(meddle);
    tween->OnComplete(meddle)->OnKill(meddle)->OnCompleteOrKill(meddle);
    // Loop counts run from -1, which is endless, to 2.
    if (Coin()) tween->SetLoops(random.Range(-1, 3), ResetMode{random.Range(0, 3)});
    made.push_back(tween);
    return tween;
  }

  // A leaf is neither kind of container, so the child is then simply dropped and, with no other
  // owner, freed.
  void Nest(const TweenPtr& container, const TweenPtr& child) {
    if (auto* group = dynamic_cast<GroupTween*>(container.get())) group->Add(child);
    if (auto* steps = dynamic_cast<ISequence*>(container.get()))
      Coin() ? steps->Append(child) : steps->Join(child);
  }

  // Calls through a plain pointer, so that nothing here keeps the tween alive during the call.
  void Meddle() {
    // A spent budget returns before the lists are touched. That matters while the first tweens are
    // being built and again at the end, when held is empty.
    if (budget <= 0 || random.Range(0, 3) != 0) return;
    --budget;
    const int newest = static_cast<int>(made.size()) - 1;
    // Picks among the 24 newest tweens, as older ones are mostly gone. The shared pointer from
    // lock() ends with this statement, so the tween may be freed in the middle of the call made on
    // it below.
    ITween* tween = made[std::max(0, newest - random.Range(0, 24))].lock().get();
    if (!tween) tween = Any(held).get();
    switch (random.Range(0, 12)) {
      case 0: return tween->Kill();
      case 1: return tween->Complete();
      case 2: return tween->Replay();
      case 3: return tween->Pause();
      case 4: return tween->Reset(Coin());
      case 5: return tween->Goto(random.Value());
      // The two picks are independent, so a container may even be asked to hold itself.
      case 6: return Nest(Any(held), Any(held));
      case 7: return DestroyImmediate(Any(targets));
      case 8: Coin() ? SyncWithPrimary(Any(held), "key") : UnsyncAll(Any(held), "key"); return;
      // Overwriting the entry may release the last reference to a tween whose callback is running
      // at this moment.
      case 9: Any(held) = NewTween(2); return;
      default: return Any(held)->Play();
    }
  }

  RandomGenerator random{static_cast<std::uint64_t>(GetParam())};
  const TweenCallback meddle = [this] { Meddle(); };
  int budget = 0;  // Bounds chains of callbacks that set each other off.
  std::vector<TweenPtr> held;
  // Weak, so that the record can tell which tweens are still alive without keeping them so.
  std::vector<std::weak_ptr<ITween>> made;
  std::vector<Ref<SceneObject>> targets{4};
};

TEST_P(TweenLifetimeTest, CallbacksMayDoAnythingToAnyTween) {
  for (int i = 0; i < 4; ++i) held.push_back(NewTween(2));
  for (int frame = 0; frame < 300; ++frame) {
    budget = 30;
    (Any(held) = NewTween(2))->Play();
    Step();
  }

  // Comes first: the steps below may still run callbacks, and with held empty Meddle would have
  // nothing to pick from.
  budget = 0;
  held.clear();
  ClearAllSync();
  for (const auto& weak : made) {
    // Endless tweens would never let go, so the survivors lose their loops and can run out in the
    // frames that follow.
    if (const TweenPtr tween = weak.lock()) tween->SetLoops(0);
  }
  Step(200);
  EXPECT_EQ(std::ranges::count_if(made, [](const auto& weak) { return !weak.expired(); }), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TweenLifetimeTest, testing::Range(0, 8));

}  // namespace
}  // namespace Vandrel
