/*
 * Keeps the state of the running program for each world, and tells the game when it changes. Begin
 * and End bracket the time in which IsPlaying is true. SetFocused, SetPaused and RaiseQuit raise
 * an event and then have the scene graph pass the news on. In the other direction, Quit and
 * SetTargetFrameRate only record a wish for the host to read, and OpenUrl only raises an event.
 */
#include "platform/scene/application.h"

#include "platform/core/log.h"
#include "platform/scene/scene_graph.h"

namespace platform::Application {
namespace {

struct State {
  std::string dataFolder;
  int targetFrameRate = 0;
  int systemMemoryMegabytes = 4096;  // Until the host says otherwise.
  bool playing = false, focused = true, paused = false, quitRaised = false;
  // Empty until Quit is called, since 0 is a valid exit code.
  std::optional<int> exitCode;
  Event<bool> focusChanged, pauseChanged;
  Event<> quitting;
  Event<const std::string&> linkOpened;
};

State& TheState() { return PerWorld<State>(); }

}  // namespace

const std::string& DataFolder() { return TheState().dataFolder; }
bool IsPlaying() { return TheState().playing; }
int TargetFrameRate() { return TheState().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { TheState().targetFrameRate = framesPerSecond; }
int SystemMemoryMegabytes() { return TheState().systemMemoryMegabytes; }
void SetSystemMemoryMegabytes(int megabytes) { TheState().systemMemoryMegabytes = megabytes; }
Event<const std::string&>& LinkOpened() { return TheState().linkOpened; }
bool IsFocused() { return TheState().focused; }
bool IsPaused() { return TheState().paused; }
Event<bool>& FocusChanged() { return TheState().focusChanged; }
Event<bool>& PauseChanged() { return TheState().pauseChanged; }
Event<>& Quitting() { return TheState().quitting; }
void Quit(int exitCode) { TheState().exitCode = exitCode; }
std::optional<int> RequestedExitCode() { return TheState().exitCode; }

void OpenUrl(const std::string& url) {
  if (!url.empty()) LinkOpened()(url);
}

void Begin(std::string dataFolder) {
  TheState().dataFolder = std::move(dataFolder);
  TheState().playing = true;
}

void SetFocused(bool focused) {
  // The new value is stored first, so handlers that ask IsFocused see it, and a repeated value
  // raises nothing.
  if (std::exchange(TheState().focused, focused) == focused) return;
  Guarded([=] { FocusChanged()(focused); });
  SceneGraph::Get().RaiseFocus(focused);
}

void SetPaused(bool paused) {
  if (std::exchange(TheState().paused, paused) == paused) return;
  Guarded([=] { PauseChanged()(paused); });
  SceneGraph::Get().RaisePause(paused);
}

void RaiseQuit() {
  // The flag is set before anything is raised, so a handler that calls RaiseQuit again sets off no
  // second round.
  if (std::exchange(TheState().quitRaised, true)) return;
  SetFocused(false);
  Guarded([] { Quitting()(); });
  SceneGraph::Get().RaiseQuit();
}

void End() { TheState().playing = false; }

}  // namespace platform::Application
