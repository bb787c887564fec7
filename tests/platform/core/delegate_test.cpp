/*
 * Checks what happens to references, event handlers and cancellation callbacks when their targets
 * die or their lists change. Ref notices the end of its object, an event raises the list as it
 * stood at the start, and a registration lasts as long as the value that Register returned.
 */
#include "platform/core/delegate.h"

#include <gtest/gtest.h>

#include "platform/core/cancellation.h"

using namespace platform;

namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

TEST(Ref, TurnsFalseWithItsObjectEvenWhenTheSlotIsReused) {
  auto first = std::make_unique<Counter>();
  const Ref<Counter> ref = first.get();
  const Ref<Object> base = ref;
  EXPECT_EQ(base.As<Counter>(), ref);
  first.reset();
  // Created after the first counter is gone, so it may take over that counter's slot. The old
  // references must not come alive again through it.
  const Counter second;
  EXPECT_FALSE(ref);
  EXPECT_FALSE(base);
  EXPECT_THROW(ref->Add(1), NullReferenceError);
}

TEST(Event, RemovesByObjectAndMemberOneEntryAtATime) {
  Counter a, b;
  Event<int> event;
  event += {&a, &Counter::Add};
  event += {&a, &Counter::Add};
  event += {&b, &Counter::Add};
  // This pair was never added, so nothing is removed, although the object itself has an entry.
  event -= {&b, &Counter::Subtract};
  event(1);
  // Takes away one of the two equal entries: a receives 1 + 1 + 10 = 12 and b receives 1 + 10 =
  // 11.
  event -= {&a, &Counter::Add};
  event(10);
  EXPECT_EQ(a.total, 12);
  EXPECT_EQ(b.total, 11);
}

TEST(Event, RaisesTheListItReadButSkipsTargetsThatDied) {
  Counter removed, added;
  auto doomed = std::make_unique<Counter>();
  bool doomedRan = false;
  Event<int> event;
  // Runs first and changes the event during its own raise. The removed handler is still called and
  // the added one must wait for the next raise, but a target that has died is skipped.
  event += [&](int) {
    event -= {&removed, &Counter::Add};
    event += {&added, &Counter::Add};
    doomed.reset();
  };
  event += {&removed, &Counter::Add};
  // Naming a target ties the lambda to that object's lifetime.
  event += {doomed.get(), [&](int) { doomedRan = true; }};
  event(1);
  EXPECT_EQ(removed.total, 1);
  EXPECT_EQ(added.total, 0);
  EXPECT_FALSE(doomedRan);
}

TEST(Event, AnExceptionEndsTheRaise) {
  Counter later;
  Event<int> event;
  event += [](int) { throw FormatError(); };
  event += {&later, &Counter::Add};
  EXPECT_THROW(event(1), FormatError);
  EXPECT_EQ(later.total, 0);
}

TEST(Cancellation, ReachesLinkedSourcesAndOnlyLiveRegistrations) {
  const CancellationSource source;
  // The default token has no source and can never cancel, yet linking must accept it.
  const auto linked = CancellationSource::Linked({source.Token(), CancellationToken()});
  int calls = 0;
  const auto kept = linked.Token().Register([&] { calls += 1; });
  // The registration is dropped at once, which withdraws the callback before the cancellation.
  static_cast<void>(linked.Token().Register([&] { calls += 10; }));
  source.Cancel();
  source.Cancel();
  // Registering after the cancellation runs the callback immediately. The total is 1 + 100, with
  // the 1 counted once despite two calls to Cancel.
  const auto late = linked.Token().Register([&] { calls += 100; });
  EXPECT_EQ(calls, 101);
}

}  // namespace
