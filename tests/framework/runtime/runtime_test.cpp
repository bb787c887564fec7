/*
 * Checks when and in what order the runtime calls components, event chains, one-shot events,
 * queued callbacks and routines. Callbacks append letters to notes, and Frame clears them, runs
 * one step and returns what was added, so a whole frame reads as a string. Further tests cover
 * errors inside a beat, calls from other threads, application events and the stored first launch
 * time.
 */
#include "framework/runtime/runtime.h"

#include <gmock/gmock.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/register.h"
#include "framework/runtime/base_mono.h"
#include "framework/runtime/routine.h"
#include "framework/runtime/storage.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;

class Probe : public BaseMono {
 public:
  Action<> onEnabled, onTick, onFixedTick, onLateTick;

 protected:
  void OnEnabled() override { onEnabled(); }
  void Tick() override { onTick(); }
  void FixedTick() override { onFixedTick(); }
  void LateTick() override { onLateTick(); }
};

class RuntimeTest : public test::WorldTest {
 protected:
  RuntimeTest() {
    RegisterFramework();
    options.runStartupHooks = true;
    // The frame time equals the fixed delta set in SetUp, so each frame has one physics step. 1/16
    // is exact in binary, and no rounding error builds up.
    frameTime = 1.0 / 16;
  }

  void SetUp() override {
    WorldTest::SetUp();
    Time::SetFixedDelta(1.0f / 16);
  }

  Action<> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  Ref<Probe> NewProbe(char letter) {
    const Ref<Probe> probe = Add<Probe>();
    probe->onTick = Note(letter);
    return probe;
  }

  // What one frame with one physics step notes.
  std::string Frame() {
    notes.clear();
    Step();
    return notes;
  }

  std::string notes;
};

TEST_F(RuntimeTest, AFrameRunsListsThenChainsThenOneShots) {
  const Ref<Probe> probe = NewProbe('T');
  probe->onFixedTick = Note('X');
  probe->onLateTick = Note('Y');
  Runtime::RunOnMainThread(Note('q'));
  // The mode indexes the string, so mode 0 notes U and mode 4 notes E.
  for (int mode = 0; mode < kUpdateModeCount; ++mode) Runtime::Add(UpdateMode{mode}, Note("ULFPE"[mode]));
  Runtime::editorUpdate += Note('D');
  Runtime::updateOnceTime += Note('u');
  Runtime::editorUpdateOnceTime += Note('d');
  Runtime::lateUpdateOnceTime += Note('l');
  Runtime::fixedUpdateOnceTime += Note('f');
  Runtime::waitForFixedUpdateOnceTime += Note('p');
  Runtime::waitForEndOfFrameOnceTime += Note('e');
  const int physicsSteps = Runtime::FixedFrameCount();

  // Capitals recur and small letters run once, so the second frame is the first without its small
  // letters. Physics comes first (XFfPp), then update (TUDudq), late update (YLl) and the end of
  // the frame (Ee).
  EXPECT_EQ(Frame(), "XFfPpTUDudqYLlEe");
  EXPECT_EQ(Frame(), "XFPTUDYLE");
  EXPECT_EQ(Runtime::FixedFrameCount(), physicsSteps + 2);
  EXPECT_THROW(Runtime::Add(UpdateMode{5}, Note('?')), ArgumentOutOfRangeError);
}

TEST_F(RuntimeTest, WhatABeatAddsToItselfWaitsForTheNext) {
  const Action<> twice = Note('t');
  Runtime::Add(UpdateMode::Update, twice);
  Runtime::Add(UpdateMode::Update, twice);
  Runtime::updateOnceTime += [&] {
    // Both copies of twice have run by now in this frame; one Remove takes away a single copy,
    // which leaves one t for the next.
    Runtime::Remove(UpdateMode::Update, twice);
    Runtime::updateOnceTime += Note('o');
  };
  Runtime::RunOnMainThread([&] { Runtime::RunOnMainThread(Note('q')); });
  EXPECT_EQ(Frame(), "tt");
  EXPECT_EQ(Frame(), "toq");
}

TEST_F(RuntimeTest, ComponentsTickWhileEnabledInTheOrderOfEnabling) {
  const Ref<Probe> first = NewProbe('a'), second = NewProbe('b'), third = NewProbe('c');
  first->onTick = [&] { first->SetEnabled(false); };
  EXPECT_EQ(Frame(), "c");  // The second moved into the place that had just been ticked.
  EXPECT_EQ(Frame(), "bc");

  first->onTick = Note('a');
  first->SetEnabled(true);
  // Enabling put the first at the end, giving b, c, a; without the third, b and a remain.
  DestroyImmediate(third);
  EXPECT_EQ(Frame(), "ba");

  second->SetEnabled(false);
  // The component switches itself off while being enabled and must not stay in the tick list.
  second->onEnabled = [&] { second->SetEnabled(false); };
  second->SetEnabled(true);
  EXPECT_EQ(Frame(), "a");

  second->onEnabled = [&] {
    // Cleared first, or the nested enabling below would run this handler again without end.
    second->onEnabled = nullptr;
    second->SetEnabled(false);
    second->SetEnabled(true);
  };
  second->SetEnabled(true);
  // Although it was enabled twice in one go, the second is listed only once.
  EXPECT_EQ(Frame(), "ab");
}

TEST_F(RuntimeTest, LookupsIncludeTheOwnObjectAndSkipInactiveOnes) {
  Probe& root = Add<Probe>();
  Probe& child = Add<Probe>("Child", &root.GetTransform());
  Probe& hidden = Add<Probe>("Hidden", &child.GetTransform());
  hidden.GetObject().SetActive(false);
  EXPECT_EQ(root.ChildrenGets<ITickSystem>().size(), 2u);
  EXPECT_EQ(child.ParentGets<Probe>(), (Mono::Refs<Probe>{child, root}));
  // The inactive object's own probe is skipped, so the nearest match is the one on its parent.
  EXPECT_EQ(hidden.ParentGet<Probe>().Get(), &child);
  EXPECT_EQ(Mono::Finds<Probe>().size(), 2u);
}

TEST_F(RuntimeTest, AnErrorEndsItsOwnBeatOnly) {
  const Action<> fail = [] { throw InvalidOperationError("broken"); };
  for (Event<>* once : {&Runtime::updateOnceTime, &Runtime::waitForFixedUpdateOnceTime,
                        &Runtime::waitForEndOfFrameOnceTime}) {
    *once += fail;
    *once += Note('x');
  }
  Runtime::RunOnMainThread(Note('q'));
  Runtime::waitForFixedUpdate += Note('P');
  Runtime::waitForEndOfFrame += Note('E');
  // The error in the one-shot update event ends that beat before the queue, so q waits a frame.
  // The recurring P and E come before the failing one-shots and are still heard.
  EXPECT_EQ(Frame(), "PE");
  // The failed one-shots are gone, including the x that never ran, while q was kept.
  EXPECT_EQ(Frame(), "PqE");
  EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(RuntimeTest, ApplicationEventsReachEachCallbackOnce) {
  const Action<bool> focus = [this](bool on) { notes += on ? 'F' : 'f'; };
  Runtime::AddFocusCallback(focus);
  Runtime::AddFocusCallback([this](bool) { notes += '2'; });
  // Adding the same callback again moves it to the end instead of doubling it, which is why 2
  // comes before f.
  Runtime::AddFocusCallback(focus);
  Runtime::AddPauseCallback([this](bool on) { notes += on ? 'P' : 'p'; });
  Runtime::AddQuitCallback(Note('Q'));
  Application::SetPaused(true);
  ShutDown();
  EXPECT_EQ(notes, "P2fQ");
}

TEST_F(RuntimeTest, ManyThreadsReachTheMainThreadInTheirOwnOrder) {
  constexpr int kThreads = 6, kCalls = 2000;
  // Plain ints are enough, since check touches them on the main thread only.
  std::vector<int> next(kThreads);
  const auto mainThread = std::this_thread::get_id();
  const Action<int, int, std::string> check = [&](int thread, int call, std::string text) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    EXPECT_EQ(call, next[thread]++);
    EXPECT_EQ(text, std::to_string(call));
  };
  const auto report = Runtime::ToMainThread(check);

  std::atomic<int> running = kThreads;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      for (int call = 0; call < kCalls; ++call) report(thread, call, std::to_string(call));
      --running;
    });
  }
  while (running > 0) Frame();
  // The last calls may have been queued after the loop's final frame. A thread counts itself out
  // only after queueing everything, so one more frame is enough.
  Frame();
  EXPECT_EQ(next, std::vector(kThreads, kCalls));
}

TEST_F(RuntimeTest, WithoutARunnerQueuedCallbacksAreDropped) {
  Runtime::ToMainThread(nullptr)();
  EXPECT_THROW(Runtime::RunOnMainThread(nullptr), ArgumentNullError);

  const Ref<SceneObject> runner = FindObjectNamed("Runtime");
  runner->SetActive(false);
  // With the runner inactive this callback is dropped, not postponed: no q appears after
  // reactivation.
  Runtime::RunOnMainThread(Note('q'));
  runner->SetActive(true);
  Runtime::update += Note('U');
  EXPECT_EQ(Frame(), "U");
}

TEST_F(RuntimeTest, TheFirstLaunchTimeIsStoredOnce) {
  const DateTime first = Runtime::GetAppInstallTimestamp();
  EXPECT_NE(first, Runtime::UnixEpoch);
  Boot();
  EXPECT_EQ(Runtime::GetAppInstallTimestamp(), first);
}

TEST_F(RuntimeTest, AnUnreadableFirstLaunchTimeIsNamedWithItsKey) {
  Storage::SetString("APP_INSTALLATION_TIMESTAMP", "last tuesday");
  Boot();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(
                                testing::HasSubstr("APP_INSTALLATION_TIMESTAMP holds \"last tuesday\""),
                                testing::HasSubstr("The text is not in a valid format."))));
}

// The parameters are taken by value because the coroutine outlives the caller's temporaries, and
// they live on in its frame.
Task<> NoteAfter(Task<> wait, Action<> note) {
  co_await wait;
  note();
}

TEST_F(RuntimeTest, RoutineWaitsCountFramesOrTime) {
  Time::SetScale(0.5f);
  // A wait of NaN seconds or of -1 frames is over at once, so both notes come before the first
  // bar.
  Runtime::RunCoroutine(NoteAfter(Routine::WaitFor(NAN), Note('n')));
  Runtime::RunCoroutine(NoteAfter(Routine::WaitForFrames(-1), Note('0')));
  Runtime::RunCoroutine(NoteAfter(Routine::WaitForFrames(3), Note('f')));
  // At half speed a frame adds 1/32 of a second of game time, so 0.125 takes four frames; unscaled
  // it takes two.
  Runtime::RunCoroutine(NoteAfter(Routine::WaitFor(0.125f), Note('s')));
  Runtime::RunCoroutine(NoteAfter(Routine::WaitForUnscaled(0.125f), Note('u')));
  Runtime::EndCoroutine(Runtime::RunCoroutine(NoteAfter(Routine::WaitForFrames(1), Note('x'))));
  for (int frame = 0; frame < 4; ++frame) {
    notes += '|';
    Step();
  }
  EXPECT_EQ(notes, "n0||u|f|s");
}

}  // namespace
}  // namespace Vandrel
