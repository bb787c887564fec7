/*
 * Covers the life of the one global bus and the scan that subscribes marked classes and functions
 * to it. The bus is made when first asked for, outlives a scene load and is made anew after its
 * destruction, while a second instance only stands in for the first. For the scan, small types
 * declare their marks in Describe and are registered, and each pair of scan flags is then checked
 * by what a single Roll sets off.
 */
#include "framework/eventbus/global_bus.h"

#include "framework/eventbus/listener_scan.h"
#include "platform/scene/scenes.h"
#include "tests/framework/eventbus/bus_test.h"

namespace test {
namespace {

using namespace Vandrel::EventBus;
using platform::LogLevel;
using platform::TypeBuilder;
using testing::ElementsAre;
using testing::HasSubstr;
using Global = BusTest;

TEST_F(Global, IsMadeOnDemandSurvivesALoadAndStartsAfreshWhenDestroyed) {
  options.files["Scenes/Other.json"] = "{}";
  Boot();
  Listen(GlobalBus::Instance(), "a", 0,
         [](const Ping&) { DestroyImmediate(platform::FindObjectNamed("GlobalBus")); });
  // Stands behind a, which destroys the bus in mid-dispatch, so b is never heard. It doesn't pass
  // to the new bus either.
  Listen(GlobalBus::Instance(), "b");
  platform::Scenes::Load("Other");
  Step(2);
  EXPECT_EQ(HeardFrom(GlobalBus::Instance()), "a");

  Listen(GlobalBus::Instance(), "c");
  GlobalBus::Send(Ping());
  EXPECT_EQ(heard, "c");
}

TEST_F(Global, ASecondOneIsRefusedAndStandsForTheFirst) {
  const char* json = R"({"components": {"GlobalBus": {"InitOnAwake": true}}})";
  const auto first = Spawn(json).GetComponent<GlobalBus>();
  const auto second = Spawn(json).GetComponent<IEventBus>();
  EXPECT_THAT(TakeErrors(), ElementsAre("Can't initialize EventSystem singleton twice."));
  EXPECT_EQ(&GlobalBus::Instance(), first);
  // A listener given to the refused bus ends up on the first one.
  Listen(*second, "a");
  EXPECT_EQ(HeardFrom(*first), "a");
}

// Carries a pointer to the result because the scan makes the receivers itself, and the test has no
// other way to hand them the string.
struct Roll {
  std::string* call;
};

struct MarkedBase : IListener<Roll> {
  static void Describe(TypeBuilder<MarkedBase>& type) {
    MarkListener(type, {.Order = -99});
    MarkListener(type, "Early", &Early, {.Order = -1});
    // A second mark on the same function is a second subscription: one f comes before the classes,
    // the other behind them.
    MarkListener(type, "Early", &Early, {.Order = 1, .Name = "Late"});
    MarkListener(type, "Inactive", &Early, {.Active = false});
    // Neither this function nor the next is subscribed: the list at the end of the scan test names
    // four subscribers and these are not among them.
    MarkListener(
        type, "TwoParameters", +[](Roll, int) {});
    MarkListener(
        type, "WithResult", +[](Roll) { return 0; });
  }
  static void Early(const Roll& roll) { *roll.call += "f"; }
};

// Doesn't take over the order of its base. At -99 its h would come before the f at -1, but the
// scan gives fhcf.
struct Heir : MarkedBase {
  static void Describe(TypeBuilder<Heir>& type) { type.Base<MarkedBase>(); }
  void React(const Roll& roll) override { *roll.call += "h"; }
};

// Has no default constructor, so the scan can't make one. This is the warning expected whenever
// classes are scanned.
struct Needy : Heir {
  static void Describe(TypeBuilder<Needy>& type) { type.Base<Heir>(); }
  explicit Needy(int) {}
};

// Its own inactive mark keeps it out although Heir takes part; otherwise there would be a second
// h.
struct Retired : Heir {
  static void Describe(TypeBuilder<Retired>& type) { MarkListener(type.Base<Heir>(), {.Active = false}); }
};

// As a component it needs a scene object: the scan puts one named Watcher below the global bus.
struct MarkedComponent : platform::Component, IListener<Roll> {
  static void Describe(TypeBuilder<MarkedComponent>& type) { MarkListener(type, {.Name = "Watcher"}); }
  void React(const Roll& roll) override { *roll.call += "c"; }
};

TEST_F(Global, TheScanSubscribesEachActiveMarkOnce) {
  platform::Register<Heir, Needy, Retired, MarkedComponent>();
  const struct {
    bool classes, functions;
    const char* heard;
    std::size_t warnings;
  } cases[] = {
      {false, false, "", 0}, {true, false, "hc", 1}, {false, true, "ff", 1}, {true, true, "fhcf", 2}};
  for (const auto& each : cases) {
    Boot();
    GlobalBus::Create(each.classes, each.functions);
    GlobalBus::Send(Roll{&heard});
    EXPECT_EQ(TakeHeard(), each.heard);
    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), each.warnings);
    EXPECT_EQ(GlobalBus::Instance().GetObject().FindDescendant("Watcher") != nullptr, each.classes);
  }

  // Drops earlier messages so that only the subscriber list is compared. It comes in dispatch
  // order, from Early at -1 to Late at 1.
  TakeLog(LogLevel::Message);
  GlobalBus::Instance().LogSubscribers();
  EXPECT_THAT(TakeLog(LogLevel::Message),
              ElementsAre(HasSubstr("<Name> Early,"), "Sub: <Name> , <Type> test.Heir, <Key> test.Roll",
                          HasSubstr("<Type> test.MarkedComponent"), HasSubstr("<Name> Late,")));
}

}  // namespace
}  // namespace test
