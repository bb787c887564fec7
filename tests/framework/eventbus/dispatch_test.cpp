/*
 * Pins down how a bus delivers a message: in what order, to which types, and what happens when a
 * reaction throws, changes the subscriptions or sits in a ring of buses. The tests join buses by
 * hand, send through the root and compare the string of listener names gathered on the way, so
 * that a miss, a repeat or a wrong order shows as different text. The last test drives the sorted
 * collection alone, without a bus.
 */
#include <climits>

#include "tests/framework/eventbus/bus_test.h"

namespace test {
namespace {

using namespace Vandrel::EventBus;
using testing::ElementsAre;
using testing::HasSubstr;
using Dispatch = BusTest;

TEST_F(Dispatch, MergesListenersAndChildBusesByOrderThenByAge) {
  PlainBus early(-10), tied(0), last(INT_MAX);
  Listen(bus, "g", 5);
  Listen(bus, "d", 0);
  bus.Subscribe(&tied);
  Listen(bus, "f", 0);
  bus.Subscribe(&last);
  bus.Subscribe(&early);
  // With INT_MIN here and INT_MAX on last, an order compared by plain subtraction would overflow.
  Listen(bus, "a", INT_MIN);
  // An order counts only within its own bus: b and c, at -100 and 100, both come out at the place
  // early has in the parent, -10.
  Listen(early, "c", 100);
  Listen(early, "b", -100);
  Listen(tied, "e");
  Listen(last, "h");
  EXPECT_EQ(HeardFrom(bus), "abcdefgh");

  early.order = 3;  // It keeps its place among the buses, and so holds up the one behind it.
  // a, d and f go before early's 3, then come b and c. The e of tied had to wait for them despite
  // its 0, and g at 5 follows.
  EXPECT_EQ(HeardFrom(bus), "adfbcegh");
}

TEST_F(Dispatch, GoesByTheStaticTypeAndReachesEveryTypeAClassDeclares) {
  struct LoudPing : Ping {};
  struct Base : IListener<int> {
    void React(const int& number) override { sum += number; }
    int sum = 0;
  };
  struct Both : Base, IListener<LoudPing> {
    using Base::React;
    void React(const LoudPing&) override { sum += 100; }
  } both;
  bus.Subscribe(&both);
  Listen(bus, "p");

  // Named as a Ping, the object counts as one: p hears it, and the listener for LoudPing does not.
  // The send below deduces LoudPing, and then p hears nothing.
  Extensions::Send<Ping>(bus, LoudPing());
  Extensions::Send(bus, 1);
  EXPECT_EQ(both.sum, 1);
  Extensions::Send(bus, LoudPing());
  EXPECT_EQ(both.sum, 101);
  EXPECT_EQ(heard, "p");

  // One call removes both for int and LoudPing alike, so the single subscriber left is p.
  bus.UnSubscribe(&both);
  EXPECT_EQ(bus.impl.GetSubscribers().size(), 1u);
}

TEST_F(Dispatch, EachUnsubscriptionUndoesOneSubscription) {
  auto& listener = Listen(bus, "a");
  bus.Subscribe(&listener);
  // The two subscriptions go one at a time. The last two rounds unsubscribe a listener that is no
  // longer there, which must do no harm.
  for (const char* expected : {"aa", "a", "", ""}) {
    EXPECT_EQ(HeardFrom(bus), expected);
    bus.UnSubscribe(&listener);
  }
  EXPECT_THROW(bus.Subscribe(nullptr), platform::ArgumentNullError);
  EXPECT_THROW(bus.UnSubscribe(nullptr), platform::ArgumentNullError);
}

TEST_F(Dispatch, AWrapperReusedDuringADispatchIsNotCalledByIt) {
  auto& victim = Listen(bus, "v", 1);
  bool first = true;
  Listen(bus, "a", 0, [&](const Ping&) {
    // Only the first call changes anything. x and y would stand behind a in the running dispatch,
    // but have to wait for the next send.
    if (!std::exchange(first, false)) return;
    bus.UnSubscribe(&victim);
    Listen(bus, "x", 2);  // These two take the probe and the victim's wrapper from the pool.
    Listen(bus, "y", 2);
  });
  EXPECT_EQ(HeardFrom(bus), "a");
  EXPECT_EQ(HeardFrom(bus), "axy");
}

TEST_F(Dispatch, AReceiversErrorIsLoggedAndTheRestAreServed) {
  // Subscribes for Ping without being able to receive it, which the bus logs before it goes on to
  // b.
  struct Deaf : ISubscriberOf<Ping> {
  } deaf;
  auto& thrower = Listen(bus, "a", -1, [](const Ping&) { throw platform::Exception("Boom"); });
  bus.Subscribe(&deaf);
  Listen(bus, "b", 1);
  EXPECT_EQ(HeardFrom(bus), "ab");
  EXPECT_THAT(TakeErrors(), ElementsAre("Sub: <Name> a, <Type> Vandrel.EventBus.GenericListener<test.Ping>, "
                                        "<Key> test.Ping; Exception: Boom",
                                        HasSubstr("is no Vandrel.EventBus.IListener<test.Ping>")));
  // Sent straight to the listener, with no bus between to catch it, the exception reaches the
  // caller.
  EXPECT_THROW(Extensions::Send(thrower, Ping()), platform::Exception);
}

TEST_F(Dispatch, AnEventGoesOnceRoundARingOfBusesButDownEveryOtherPath) {
  PlainBus child, grandchild;
  Listen(bus, "a");
  Listen(child, "b");
  Listen(grandchild, "c");
  bus.Subscribe(&child);
  bus.Subscribe(&grandchild);
  child.Subscribe(&grandchild);
  // c comes twice because grandchild is reached through child and directly as well.
  EXPECT_EQ(HeardFrom(bus), "abcc");

  // Closes the ring from bus itself and then from child. Either way the return to bus is cut off
  // with one error, and the rest is delivered as before.
  for (PlainBus* closer : {&bus, &child}) {
    closer->Subscribe(&bus);
    EXPECT_EQ(HeardFrom(bus), "abcc");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("subscribed to itself")));
    closer->UnSubscribe(&bus);
  }
}

TEST_F(Dispatch, AFilterChoosesAmongListenersAtEveryDepth) {
  PlainBus child;
  bus.Subscribe(&child);
  Listen(bus, "a");
  Listen(child, "b");
  const ISubscriber* left = &Listen(child, "c");
  Extensions::Send(bus, Ping(), [&](ISubscriber& each) { return &each != left; });
  // child joined before a, so b comes first. The filter has held back c one level down.
  EXPECT_EQ(heard, "ba");
}

TEST_F(Dispatch, AGenericListenerJoinsABusOnceAndNotAgainAfterDisposal) {
  GenericListener<Ping> listener([&](const Ping&) { heard += "g"; });
  auto& doomed = Add<EventBusBase>();
  listener.Subscribe(doomed);
  listener.Subscribe(bus);
  listener.Subscribe(bus);
  EXPECT_EQ(HeardFrom(bus), "g");
  listener.UnSubscribe(bus);
  EXPECT_EQ(HeardFrom(bus), "");

  listener.Subscribe(bus);
  // The listener is still subscribed to doomed, so Dispose has to cope with a bus that is already
  // gone.
  platform::Destroy(&doomed);
  Step();
  listener.Dispose();
  listener.Subscribe(bus);
  EXPECT_EQ(HeardFrom(bus), "");
}

TEST(SortedCollection, KeepsEqualElementsInTheOrderTheyCame) {
  Utils::SortedCollection<int> byTens([](int a, int b) { return a / 10 - b / 10; });
  for (const int each : {21, 12, 20, 11, 30}) byTens.Add(each);
  int extracted = -1;
  EXPECT_TRUE(byTens.Extract(30, extracted));
  EXPECT_EQ(extracted, 30);
  // 13 compares equal to 12 and 11, which share its tens, but equal order is not enough for a
  // match. The failure also resets extracted from 30 to 0.
  EXPECT_FALSE(byTens.Extract(13, extracted));
  EXPECT_EQ(extracted, 0);

  int copy[5] = {};
  byTens.CopyTo(copy, 1);
  EXPECT_THAT(copy, ElementsAre(0, 12, 11, 21, 20));
  // Four elements are left; from index 2 the array has room for only three.
  EXPECT_THROW(byTens.CopyTo(copy, 2), platform::ArgumentError);
}

}  // namespace
}  // namespace test
