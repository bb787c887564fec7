// The engine's contract: the order of hooks, and what may happen in the middle of them.
#include <gmock/gmock.h>

#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "tests/support/world_test.h"

using namespace platform;

namespace {

// Held through PerWorld, so the hooks of separate components all append to one string and their
// relative order can be compared as text.
struct Trace {
  std::string text;
};

// The exchange leaves the string empty, so each check sees just what was noted since the last
// take.
std::string TakeTrace() { return std::exchange(PerWorld<Trace>().text, {}); }

// Notes each hook as "<object>.<hook>", then runs `inHook`.
class Probe : public Component {
 public:
  // The note is written before inHook runs, so an action that destroys objects or throws still
  // leaves this hook in the trace, ahead of whatever it causes.
  void Note(const std::string& hook) {
    PerWorld<Trace>().text += Name() + "." + hook + " ";
    inHook(hook);
  }
  Action<const std::string&> inHook;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnStep() override { Note("step"); }
  void OnLateStep() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocusChanged(bool) override { Note("focus"); }
  void OnQuit() override { Note("quit"); }
};

// Each has only some of the step hooks, and goes by its object's name.
class FixedStepper : public Component {
 protected:
  void OnFixedStep() override { PerWorld<Trace>().text += Name() + ".fixed "; }
};
class Stepper : public Component {
 protected:
  void OnStep() override { PerWorld<Trace>().text += Name() + ".step "; }
};
// Has no hook of its own: "c.step" in the test below proves that an inherited OnStep is found too.
class StepperByInheritance : public Stepper {};
class EarlyLateStepper : public Component {
 protected:
  // A lower order runs earlier, so this late hook comes before that of a Probe added sooner.
  int ExecutionOrder() const override { return -1; }
  void OnLateStep() override { PerWorld<Trace>().text += Name() + ".late "; }
};

Task<int> SlowAnswer() {
  co_await WaitForSeconds(0.1);
  co_return 42;
}

// The increment runs only after a resumption, so a count of 2 means two frames waited through, not
// two calls. The int must outlive the routine, which keeps just the pointer.
Task<> Count(int* frames) {
  for (;; ++*frames) co_await NextFrame();
}

class Lifecycle : public test::WorldTest {
 protected:
  Lifecycle() {
    Register<Probe>();
    frameTime = 0.02;
  }
};

TEST_F(Lifecycle, AFrameRunsInOrder) {
  Probe& a = Add<Probe>("a");
  // The probe is passed as a parameter because a coroutine copies its parameters into its own
  // frame. A capture would stay in the lambda, a temporary that is gone before the first
  // resumption.
  StartRoutine(a, [](Probe* probe) -> Task<> {
    co_await WaitForFixedStep();
    probe->Note("afterPhysics");
    co_await NextFrame();
    probe->Note("routine");
    co_await WaitForEndOfFrame();
    probe->Note("end");
    Destroy(&probe->GetObject());
  }(&a));
  FrameLoop::AddStep(Phase::Draw, "Test", {&a, [&] { a.Note("draw"); }});
  EXPECT_THROW(FrameLoop::AddStep(static_cast<Phase>(99), "Nowhere", {}), IndexError);
  Step();
  EXPECT_EQ(TakeTrace(), "a.create a.enable a.start a.fixed a.afterPhysics a.step a.late a.draw ");
  Step();
  // NextFrame was awaited during the first frame's fixed step, yet it resumes only in the second
  // frame, between step and late. The object destroyed by its own routine gets its last two hooks
  // within that same frame.
  EXPECT_EQ(TakeTrace(), "a.fixed a.step a.routine a.late a.draw a.end a.disable a.destroy ");
}

TEST_F(Lifecycle, EachStepHookRunsInOrderOnTheComponentsThatHaveIt) {
  Add<Probe>("p");
  Stepper& a = Add<Stepper>("a");
  const EarlyLateStepper& b = Add<EarlyLateStepper>("b");
  Add<StepperByInheritance>("c");
  Add<FixedStepper>("d");
  Step();
  // Throws away the first frame, whose trace also holds the create, enable and start of p.
  TakeTrace();
  Step();
  EXPECT_EQ(TakeTrace(), "p.fixed d.fixed p.step a.step c.step b.late p.late ");
  // Started again, they step behind the others of their order.
  a.SetEnabled(false);
  a.SetEnabled(true);
  b.GetObject().SetActive(false);
  b.GetObject().SetActive(true);
  Step();
  // a moves from before c to behind it, while b, switched off and on as well, still precedes p:
  // execution order counts before the time of enabling.
  EXPECT_EQ(TakeTrace(), "p.fixed d.fixed p.step c.step a.step b.late p.late ");
}

TEST_F(Lifecycle, ParentsStartFirstAndATreeIsDisabledBeforeItIsDestroyed) {
  SceneObject& parent = SceneObject::Create("p");
  const Ref<Probe> child = Add<Probe>("c", &parent.GetTransform());
  // The parent gets its probe after the child has one, so "p.start c.start" can come only from the
  // hierarchy, not from the order of adding.
  parent.AddComponent<Probe>();
  TakeTrace();
  Step();
  EXPECT_THAT(TakeTrace(), testing::StartsWith("p.start c.start "));
  DestroyImmediate(&parent);
  EXPECT_EQ(TakeTrace(), "p.disable c.disable p.destroy c.destroy ");
  EXPECT_THROW(child->Name(), NullReferenceError);
}

TEST_F(Lifecycle, AHookMayDestroyMakeAndThrow) {
  Probe &a = Add<Probe>("a"), &b = Add<Probe>("b");
  Add<Probe>("c");
  Step();
  a.inHook = [&](const std::string& hook) {
    // The action is called for every hook, including the disable and destroy that it sets off
    // itself, so without this test it would enter itself again.
    if (hook != "step") return;
    DestroyImmediate(&b.GetObject());
    DestroyImmediate(&a.GetObject());
    Add<Probe>("d");
    throw Exception("boom");
  };
  TakeTrace();
  Step();
  // b is destroyed before its turn and so has no step. c still steps although a threw, and d, made
  // in the middle of the steps, starts in this frame and gets its late hook but no step.
  EXPECT_THAT(TakeTrace(),
              testing::EndsWith("a.step b.disable b.destroy a.disable a.destroy d.create d.enable "
                                "c.step d.start c.late d.late "));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("boom"));
}

TEST_F(Lifecycle, ASearchIncludesTheHiddenRootButNoChildThatIsSwitchedOff) {
  SceneObject& root = Spawn(R"({"active": false, "components": {"Probe": {}}, "children": [
      {"active": false, "components": {"Probe": {}}}, {"components": {"Probe": {}}}]})");
  // Objects that have never been active get no hooks at all, not even create.
  EXPECT_EQ(TakeTrace(), "");
  // The two are the root, counted although it is inactive, and its second child. Passing true adds
  // the child that is switched off itself.
  EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 2u);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 3u);
  EXPECT_FALSE(FindObjectOfType<Probe>());
}

TEST_F(Lifecycle, ARoutineEndsWithItsActiveObjectAndAnAsyncTaskWithItsOwner) {
  Probe& owner = Add<Probe>();
  int routine = 0, async = 0, answer = 0;
  StartRoutine(owner, Count(&routine));
  StartAsync(owner, Count(&async));
  StartAsync([](int* out) -> Task<> { *out = co_await SlowAnswer(); }(&answer));
  Step(2);
  owner.GetObject().SetActive(false);
  owner.GetObject().SetActive(true);
  Step(2);
  EXPECT_EQ(answer, 0);
  DestroyImmediate(&owner);
  Step();
  // The routine counted two frames, then ended when its object was switched off, and switching it
  // on did not revive it. The async task ran through that for 2 + 2 frames and ended with its
  // owner. The answer has no owner: its 0.1 seconds are five frames of 0.02, so it is still 0
  // after four and there after the fifth.
  EXPECT_EQ(routine, 2);
  EXPECT_EQ(async, 4);
  EXPECT_EQ(answer, 42);
}

TEST_F(Lifecycle, AHeldSceneWaitsAndThenReplacesAllButWhatIsKept) {
  Resources::OverrideFile("Scenes/Next.json",
                          R"({"children": [{"name": "n", "components": {"Probe": {}}}]})");
  const Ref<SceneObject> dropped = SceneObject::Create("dropped"), kept = SceneObject::Create("kept");
  KeepAcrossScenes(*kept);
  const auto load = Scenes::LoadAsync("Next");
  // Has to be set before the next Step, or the scene could take over at once. While it is false,
  // no Probe of the new scene is created and the old objects live on.
  load->allowActivation = false;
  Step(3);
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_TRUE(dropped);
  load->allowActivation = true;
  Step();
  EXPECT_EQ(Scenes::Active().name, "Next");
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(kept);
}

TEST_F(Lifecycle, ALongFrameIsClampedAndFocusIsLostBeforeQuit) {
  frameTime = 5;
  Step();
  EXPECT_FLOAT_EQ(Time::Now(), Time::kLongestFrame);
  std::string hooks;
  // The action is attached after create and enable have run, and no frame follows to start the
  // probe, so only the hooks of shutting down are collected. They go to a local string, which
  // stays readable whatever happens to the world's own state.
  Add<Probe>().inHook = [&](const std::string& hook) { hooks += hook + " "; };
  ShutDown();
  EXPECT_EQ(hooks, "focus quit disable destroy ");
}

}  // namespace
