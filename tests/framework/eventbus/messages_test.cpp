// Keyed events, requests and actions.
#include "framework/eventbus/global_bus.h"
#include "tests/framework/eventbus/bus_test.h"

namespace test {
namespace {

using namespace Vandrel::EventBus;
using namespace EventExtensions;
using namespace RequestExtensions;
using namespace ActionExtensions;
using testing::ElementsAre;
using Messages = BusTest;

enum class Fight { Hit };

// Filters for the overloads, which take one before the key or right after it.
bool Anyone(ISubscriber&) { return true; }
bool Nobody(ISubscriber&) { return false; }

TEST_F(Messages, OneListenerHearsEveryFormOfAKeyedEvent) {
  platform::RegisterEnum<Fight>({"Hit"});
  std::vector<std::string> texts;
  const auto note = [&](const IEvent<Fight>& event) { texts.push_back(event.ToString()); };
  auto& listener = Listen<IEvent<Fight>>(bus, "", 0, note);
  // The same listener is on both buses, so the local and the global forms end up in one list.
  GlobalBus::Subscribe(&listener);

  SendEvent(bus, Fight::Hit);
  SendEvent(bus, Fight::Hit, 5);
  // The null turns into empty text, which leaves two spaces between 1 and a.
  SendEvent(bus, Fight::Hit, {1, nullptr, "a"});
  SendEvent(bus, Anyone, Fight::Hit);
  SendEvent(bus, Fight::Hit, Anyone, "text");
  // Goes straight to the listener without a bus. Empty data still adds its separator, hence the
  // trailing space in "Hit ".
  SendEvent(listener, Fight::Hit, DataValues());
  GlobalBus::SendEvent(Fight::Hit, {1, 2});
  GlobalBus::SendEvent(Fight::Hit, Anyone, 2.5f);

  // None of these four may add a text: two are filtered out, one has a string key that merely
  // reads the same, and one is a request.
  SendEvent(bus, Nobody, Fight::Hit);
  SendEvent(bus, Fight::Hit, Nobody, {1, 2});
  GlobalBus::SendEvent("Hit");
  SendRequest(bus, Fight::Hit);
  EXPECT_THAT(texts,
              ElementsAre("Hit", "Hit  5", "Hit  1  a", "Hit", "Hit  text", "Hit ", "Hit  1 2", "Hit  2.5"));
}

TEST_F(Messages, DataIsReadOnlyAsItsOwnType) {
  const EventData<int, int> single(3, 7);
  int number = -1, other = -1;
  EXPECT_TRUE(TryGetData(single, number));
  EXPECT_EQ(number, 7);
  // An event without data fails and overwrites the 7 with 0.
  EXPECT_FALSE(TryGetData(Event<int>(3), number));
  EXPECT_EQ(number, 0);
  EXPECT_THROW(GetData<float>(single), platform::InvalidCastError);

  const EventData<int, DataValues> values(3, {1, "a"});
  std::string text;
  EXPECT_TRUE(TryGetData(values, number, text));
  EXPECT_EQ(std::pair(number, text), std::pair(1, std::string("a")));
  // Asking for three values when there are two resets every output, even those that could have
  // been read.
  EXPECT_FALSE(TryGetData(values, number, text, other));
  EXPECT_EQ(std::tuple(number, text, other), std::tuple(0, std::string(), 0));
  EXPECT_THROW((GetData<int, int>(values)), platform::InvalidCastError);
  EXPECT_THROW((GetData<int, std::string, int>(values)), platform::IndexError);
}

TEST_F(Messages, ARequestStopsAtTheFirstApproval) {
  EXPECT_FALSE(SendRequest(bus, 1));
  // At 2 the child stands behind b at 1, so c is heard only when b has not approved.
  PlainBus child(2);
  bus.Subscribe(&child);
  Listen<IRequest<int>>(bus, "a", 0);
  auto& judge = Listen<IRequest<int>>(bus, "b", 1, [](const IRequest<int>& request) {
    int bribe;
    // Approves key 1 regardless of data, and other keys only for an int above 9: 2 with 9 is
    // refused and goes on to c, 2 with 10 passes.
    if (request.Key() == 1 || (TryGetData(request, bribe) && bribe > 9)) request.Approve();
  });
  Listen<IRequest<int>>(child, "c");

  EXPECT_TRUE(SendRequest(bus, 1));
  EXPECT_EQ(TakeHeard(), "ab");
  EXPECT_FALSE(SendRequest(bus, 2, 9));
  EXPECT_EQ(TakeHeard(), "abc");
  EXPECT_TRUE(SendRequest(judge, 2, 10));
  // Even key 1 fails when the filter lets no listener be asked.
  EXPECT_FALSE(SendRequest(bus, 1, Nobody, {1, 2}));

  int asked = 0;
  EXPECT_TRUE(SendRequest(bus, 1, [&](ISubscriber&) { return ++asked > 0; }));
  // The filter is asked for a and b; b approves, so the request ends before c.
  EXPECT_EQ(asked, 2);

  GlobalBus::Subscribe(&bus);
  // The request goes down through bus to b, and the approval comes back up to the global sender.
  EXPECT_TRUE(GlobalBus::SendRequest(2, 10));
  EXPECT_FALSE(GlobalBus::SendRequest(2));
}

struct Door : IHandleOf<Door>, ISubscriberPriority {
  explicit Door(int order) : order(order) {}
  int Priority() const override { return order; }
  int order;
};

TEST_F(Messages, AnActionIsAppliedToEveryHandlerInOrder) {
  // Claims to handle Door without being one. The action skips it with an error and still reaches
  // the real doors.
  struct Impostor : IHandleOf<Door> {
  } impostor;
  Door back(2), front(1);
  GlobalBus::Subscribe(&back);
  GlobalBus::Subscribe(&front);
  const auto knock = [&](Door& door) { heard += std::to_string(door.order); };
  // The filter leaves only back. Without it, front at 1 comes before back at 2 although it
  // subscribed later.
  GlobalBus::SendAction<Door>(knock, [&](ISubscriber& each) { return &each == &back; });
  EXPECT_EQ(TakeHeard(), "2");

  GlobalBus::Subscribe(&impostor);
  GlobalBus::SendAction<Door>(knock);
  EXPECT_EQ(TakeHeard(), "12");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Impostor is no test.Door")));
  EXPECT_EQ(HandleInvoker<Door>(knock).ToString(), "Action(test.Door)");
}

}  // namespace
}  // namespace test
