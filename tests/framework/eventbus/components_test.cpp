// Buses, listeners, the logger and the signal bridge in a scene.
#include "framework/eventbus/global_bus.h"
#include "framework/eventbus/logger.h"
#include "framework/eventbus/signals.h"
#include "tests/framework/eventbus/bus_test.h"

namespace test {
namespace {

using namespace Vandrel::EventBus;
using platform::SignalAsset;
using platform::Resources::Create;
using testing::ElementsAre;
using testing::StartsWith;
using Target = Subscriber::SubscriptionTarget;

// One listener for four message types, each leaving its own mark: the object's name for a Ping, i,
// f and k for the others. It holds only a reference, so the string must outlive it.
struct Ear : Listener<Ping, int, float, IEvent<int>> {
  explicit Ear(std::string& heard) : heard(heard) {}
  void React(const Ping&) override { heard += Name(); }
  void React(const int&) override { heard += "i"; }
  void React(const float&) override { heard += "f"; }
  void React(const IEvent<int>&) override { heard += "k"; }
  std::string& heard;
};
// A shorter type list is a base of a longer one, so code that wants an EventListener<int> also
// takes an EventListener<int, float>.
static_assert(std::is_base_of_v<EventListener<int>, EventListener<int, float>>);

class BusComponents : public BusTest {
 protected:
  Ear& AddEar(std::string name, const platform::Component& parent) {
    return platform::SceneObject::Create(std::move(name), &parent.GetTransform()).AddComponent<Ear>(heard);
  }
};

TEST_F(BusComponents, ReceiveExactlyWhileEnabled) {
  auto& local = Add<EventBus>();
  auto& between = platform::SceneObject::Create("Between", &local.GetTransform());
  // The nearest object above the ear has no bus, so the ear must look further up to find local.
  // Global messages reach it only by way of local.
  Ear& ear = AddEar("a", between.GetTransform());
  GlobalBus::Send(1);
  GlobalBus::Send(1.0f);
  GlobalBus::SendEvent(1);
  EXPECT_EQ(HeardFrom(GlobalBus::Instance()), "ifka");

  // Disabling local takes it off the global bus but leaves its own subscribers in place, so a
  // direct send still arrives.
  local.SetEnabled(false);
  EXPECT_EQ(HeardFrom(GlobalBus::Instance()), "");
  EXPECT_EQ(HeardFrom(local), "a");
  ear.SetEnabled(false);
  // New targets on a disabled ear must not subscribe it yet. They take effect at SetEnabled(true),
  // and local is then no longer among them, as the ear's own object carries no bus.
  ear.SetSubscribeTo(Target::Global | Target::This);
  EXPECT_EQ(HeardFrom(local) + HeardFrom(GlobalBus::Instance()), "");
  ear.SetEnabled(true);
  EXPECT_EQ(HeardFrom(local), "");
  EXPECT_EQ(HeardFrom(GlobalBus::Instance()), "a");
}

TEST_F(BusComponents, ANewPriorityFilesBehindItsEquals) {
  auto& root = Add<EventBusBase>();
  Ear& a = AddEar("a", root);
  auto& child = Add<EventBus>("Child", &root.GetTransform());
  child.SetSubscribeTo(EventBus::SubscriptionTarget::FirstParent);
  AddEar("b", child);
  AddEar("c", root).SetPriority(1);
  a.SetPriority(0);
  EXPECT_EQ(HeardFrom(root), "abc");
  // At 1, a joins c and goes behind it as the newcomer: b, c, a. When child moves to 1 as well, it
  // takes b behind both: c, a, b.
  a.SetPriority(1);
  EXPECT_EQ(HeardFrom(root), "bca");
  child.SetPriority(1);
  EXPECT_EQ(HeardFrom(root), "cab");
  // child was told to join its first parent, so nothing in this tree hangs on the global bus.
  EXPECT_EQ(HeardFrom(GlobalBus::Instance()), "");
}

TEST_F(BusComponents, ABusThatListensHearsItselfOnce) {
  // It could get a number both as a listener and as a child bus on the global bus. A sum of 5 and
  // not 10 shows that it is served once.
  struct ListeningBus : EventBus, IListener<int> {
    void React(const int& number) override { sum += number; }
    int sum = 0;
  };
  auto& listening = Add<ListeningBus>();
  GlobalBus::Send(5);
  EXPECT_EQ(listening.sum, 5);
}

TEST_F(BusComponents, ADestroyedBusRefusesWorkAndItsSubscribersStillLeaveTheOthers) {
  auto& local = Add<EventBusBase>("Local");
  Ear& ear = AddEar("a", local);
  ear.SetSubscribeTo(Target::Global | Target::FirstParent);
  bus.Subscribe(&local);
  DestroyImmediate(&local);
  // The destroyed component is still called here, before Step, and has to answer with an
  // exception.
  EXPECT_THROW(HeardFrom(local), platform::InvalidOperationError);
  // bus still holds local as a child. It catches the exception and logs it, so this send itself
  // doesn't throw.
  HeardFrom(bus);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(StartsWith("Bus: <Name> , <Type> Vandrel.EventBus.EventBusBase; Exception: ")));

  Step();
  // Leaving must work although one of the ear's two buses is gone, and must still take the ear off
  // the global one.
  ear.SetEnabled(false);
  EXPECT_EQ(HeardFrom(GlobalBus::Instance()) + HeardFrom(bus), "");
}

TEST_F(BusComponents, AListenerDestroyedInMidDispatchIsSkipped) {
  Ear& ear = AddEar("b", Add<EventBusBase>());
  // The ear is subscribed to bus after this listener, so the dispatch comes to its place when it
  // has already been destroyed.
  Listen(bus, "a", 0, [&](const Ping&) { DestroyImmediate(&ear); });
  bus.Subscribe(&ear);
  EXPECT_EQ(HeardFrom(bus), "a");
}

TEST_F(BusComponents, TheLoggerKeepsTheLastTexts) {
  auto& object =
      Spawn(R"({"components": {"EventBus": {}, "Logger": {"m_ListenTo": "@.", "m_LogLenght": 3}}})");
  const auto logger = object.GetComponent<Utils::Logger>();
  for (int i = 1; i <= 3; ++i) GlobalBus::Send(i);
  GlobalBus::SendEvent("Hit", 5);
  GlobalBus::Send(Ping());
  // An empty signal adds no text and gives the one error expected below.
  GlobalBus::Send(Signal());
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Bus: <Name> Logger,")));
  logger->SetEnabled(false);
  GlobalBus::Send(4);
  // Five texts came in: 1, 2, 3, the event and the Ping. With a length of 3 the first two have
  // dropped out, and the 4 came while the logger was disabled.
  EXPECT_THAT(logger->m_Log, ElementsAre("3", "Hit  5", "test.Ping"));
  EXPECT_THROW(logger->Subscribe(&bus), platform::NotImplementedError);
}

TEST_F(BusComponents, AnEmitterReachesEachTargetOncePerFlag) {
  auto& parent = Add<EventBusBase>();
  auto& own = Add<EventBusBase>("Own", &parent.GetTransform());
  auto& hidden = Add<EventBusBase>("Hidden", &own.GetTransform());
  // Childs leaves out a bus on an inactive object, so h appears in no case.
  hidden.GetObject().SetActive(false);
  Listen<Signal>(GlobalBus::Instance(), "g");
  Listen<Signal>(parent, "p");
  Listen<Signal>(own, "t");
  Listen<Signal>(hidden, "h");
  Listen<Signal>(Add<EventBusBase>("Child", &own.GetTransform()), "c");

  auto& emitter = own.GetObject().AddComponent<SignalEmitter>();
  // Without a signal, Invoke sends nothing and raises no error.
  emitter.Invoke(nullptr);
  EXPECT_EQ(TakeHeard(), "");
  emitter.m_Signal = Create<SignalAsset>();
  using enum SignalEmitter::EmitTarget;
  // The order is fixed as Global, This, Parent, Childs, however the flags are combined. Childs
  // counts the emitter's own object too, so This | Childs gives t for This and then t and c for
  // Childs.
  const std::pair<SignalEmitter::EmitTarget, const char*> cases[] = {
      {None, ""},
      {Global, "g"},
      {Parent, "p"},
      {This | Childs, "ttc"},
      {Childs | Parent | This | Global, "gtptc"}};
  for (const auto& [targets, expected] : cases) {
    emitter.m_EmitTo = targets;
    emitter.Invoke(nullptr);
    EXPECT_EQ(TakeHeard(), expected);
  }
}

// The stop marker goes in at OnNotify, the receiver's reaction to Stop calls SignalEmitter.Invoke,
// and that sends Go, for which SignalListener is waiting. Any broken link leaves heard empty.
TEST_F(BusComponents, AMarkersSignalReachesTheHandlersWiredToIt) {
  options.files = {{"Signals/Go.json", "{}"}, {"Signals/Stop.json", "{}"}};
  Boot();
  auto& object = Spawn(R"({"components": {
      "DirectorSignalEmitter": {},
      "SignalListener": {"m_SubscribeTo": "Global", "m_Signal": "Signals/Go"},
      "SignalReceiverListener": {"m_SubscribeTo": 1},
      "SignalEmitter": {"m_Signal": "Signals/Go"},
      "SignalReceiver": {"reactions": [{"signal": "Signals/Stop", "handlers": "SignalEmitter.Invoke"}]}}})");
  object.GetComponent<SignalListener>()->m_React += [&](Signal) { heard += "go"; };
  const auto director = object.GetComponent<platform::INotificationReceiver>();

  const platform::INotification other;
  const platform::SignalMarker unknown(Create<SignalAsset>()),
      stop(platform::Resources::Load<SignalAsset>("Signals/Stop"));
  // Nothing may come of a null notification, one that is no SignalMarker, or a marker whose signal
  // has no reaction.
  director->OnNotify(nullptr, nullptr, {});
  director->OnNotify(nullptr, &other, {});
  director->OnNotify(nullptr, &unknown, {});
  EXPECT_EQ(heard, "");
  director->OnNotify(nullptr, &stop, {});
  EXPECT_EQ(heard, "go");
}

TEST_F(BusComponents, ADuplicateSignalSubscriptionLeavesNoStrayListener) {
  const Signal go = Create<SignalAsset>(), stop = Create<SignalAsset>();
  platform::Action<> once;
  // Assigned after its declaration so that the lambda can name once and unsubscribe it from within
  // its own call.
  once = [&] {
    heard += "x";
    SignalExtensions::UnSubscribe(go, once);
  };
  SignalExtensions::Subscribe(go, once);
  // The refused call must leave nothing behind. A stray second listener would add another x in the
  // invocations below.
  EXPECT_THROW(SignalExtensions::Subscribe(go, once), platform::ArgumentError);
  // once was never subscribed to stop, so this does nothing, and above all it must not end the
  // subscription to go.
  SignalExtensions::UnSubscribe(stop, once);
  SignalExtensions::Invoke(stop);
  EXPECT_EQ(heard, "");
  SignalExtensions::Invoke(go);
  SignalExtensions::Invoke(go);
  EXPECT_EQ(heard, "x");
}

}  // namespace
}  // namespace test
