// Reactions that do anything at all to the buses, checked against a plain model. Run it under the sanitizers.
#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>

#include "tests/framework/eventbus/bus_test.h"

namespace test {
namespace {

using namespace Vandrel::EventBus;

// Who a send must reach is known when it starts; changes during it can only strike names off.
struct Probe {
  // Mutable because listeners get the probe as const and still have to strike themselves off.
  mutable std::map<int, int> due;  // Subscription number to listener.
};

// Does random things to a few buses and listeners and keeps in standing_ the subscriptions that
// should exist. Reactions call Act again from inside a dispatch, which is where the changes get
// dangerous. All choices come from random_, so a seed repeats its run.
class Churn {
 public:
  explicit Churn(unsigned seed) : random_(seed) {}

  void Act() {
    const int bus = Pick(kBuses), listener = Pick(kListeners);
    // Destroyed objects leave empty slots, which are filled again here with new objects of a
    // random order.
    if (!buses_[bus]) buses_[bus] = std::make_unique<PlainBus>(Pick(3));
    if (!listeners_[listener]) {
      listeners_[listener] = std::make_unique<GenericListener<Probe>>(
          [=, this](const Probe& probe) { React(listener, probe); }, Pick(3));
    }
    // Of 12 picks, six subscribe, three send and one unsubscribes, so the buses stay populated. A
    // bus is destroyed in only 1 of 48 acts, as that ends all its subscriptions at once.
    switch (Pick(12)) {
      case 0: return DestroyListener(listener);
      case 1: return Pick(4) == 0 ? DestroyBus(bus) : void();
      case 2: return UnSubscribe(bus, listener);
      case 3:
      case 4:
      case 5: return Send(bus);
      default: return Subscribe(bus, listener);
    }
  }

  int reactions = 0;
  int thrown = 0;

 private:
  // Without kDeepest, reactions that each act up to three times could send within sends without
  // end.
  static constexpr int kBuses = 4, kListeners = 12, kDeepest = 3;
  struct Subscription {
    int bus, listener;
  };

  int Pick(int count) { return static_cast<int>(random_() % count); }

  // Keeps a listener on at most one bus, so a send owes it at most one reaction. React relies on
  // that when it expects a count of 1.
  void Subscribe(int bus, int listener) {
    if (std::ranges::any_of(standing_, [&](const auto& each) { return each.second.listener == listener; }))
      return;
    buses_[bus]->Subscribe(listeners_[listener].get());
    // Numbers are not reused: a listener that leaves and comes back during a send has a new
    // number, which that send doesn't owe anything.
    standing_[++subscriptions_] = {bus, listener};
  }

  void UnSubscribe(int bus, int listener) {
    buses_[bus]->UnSubscribe(listeners_[listener].get());
    std::erase_if(standing_, [&](const auto& each) {
      return each.second.bus == bus && each.second.listener == listener;
    });
  }

  void DestroyListener(int listener) {
    listeners_[listener].reset();
    std::erase_if(standing_, [&](const auto& each) { return each.second.listener == listener; });
  }

  void DestroyBus(int bus) {
    buses_[bus].reset();
    std::erase_if(standing_, [&](const auto& each) { return each.second.bus == bus; });
  }

  // Every send goes through a parent, so that buses are also destroyed as children in mid-dispatch.
  void Send(int bus) {
    if (depth_ == kDeepest) return;
    Probe probe;
    for (const auto& [number, each] : standing_) {
      if (each.bus == bus) probe.due[number] = each.listener;
    }
    PlainBus parent;
    parent.Subscribe(buses_[bus].get());
    ++depth_;
    Extensions::Send(parent, probe);
    // Reached even when a reaction throws, because the bus logs the exception and does not pass it
    // on.
    --depth_;
    // What is still due must have lost its subscription during the send; otherwise it was missed.
    for (const auto& [number, listener] : probe.due)
      EXPECT_FALSE(standing_.contains(number)) << "missed " << listener;
  }

  void React(int listener, const Probe& probe) {
    ++reactions;
    // Finds the entry for this call and strikes it off. A count of 0 means the listener was
    // already served, unsubscribed, or added after the send began.
    const auto served = std::erase_if(probe.due, [&](const auto& each) {
      return each.second == listener && standing_.contains(each.first);
    });
    EXPECT_EQ(served, 1u) << "not due: " << listener;
    // These acts may destroy the very listener that is running, so from here on only Churn's own
    // members are used.
    for (int acts = Pick(4); acts > 0; --acts) Act();
    if (Pick(10) == 0) {
      ++thrown;
      throw platform::Exception("Boom");
    }
  }

  std::mt19937 random_;
  std::array<std::unique_ptr<PlainBus>, kBuses> buses_;
  std::array<std::unique_ptr<GenericListener<Probe>>, kListeners> listeners_;
  std::map<int, Subscription> standing_;
  int subscriptions_ = 0;
  int depth_ = 0;
};

using BusLifetime = BusTest;

TEST_F(BusLifetime, ASendReachesExactlyThoseStillSubscribedWhateverTheReactionsDo) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Churn churn(seed);
    for (int i = 0; i < 1500; ++i) churn.Act();
    // Guards against a run that passes because hardly anything reacted.
    EXPECT_GT(churn.reactions, 500);
    // Each thrown exception is logged exactly once, and nothing else counts as an error.
    EXPECT_EQ(std::ssize(TakeErrors()), churn.thrown);
  }
}

}  // namespace
}  // namespace test
