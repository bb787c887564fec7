/*
 * Starts the program as a child process and plays it with mouse input sent through xdotool. Launch
 * joins the command and variables; Shows then polls that process and the display together. The
 * mouse methods share mouse_, the last point sent, so a drag begins where the press left the
 * pointer.
 */
#include "tests/app/running_game.h"

namespace test {

namespace fs = std::filesystem;
using platform::Vector2;
using platform::Vector2Int;

Process& RunningGameTest::Launch(std::vector<std::string> arguments) {
  // emplace destroys the Process it holds, which ends that run, before it builds the new one, so
  // two runs don't write to the same output file.
  return game.emplace(Command(std::move(arguments)), Variables(), folder.Path() / "output");
}

std::vector<std::string> RunningGameTest::Command(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {program_, "--data-dir", dataFolder});
  return arguments;
}

std::vector<std::string> RunningGameTest::Variables() const {
  // The GL driver keeps memory until the process ends, which a sanitized build would report as its own leak.
  auto variables = environment;
  variables.push_back("LSAN_OPTIONS=detect_leaks=0");
  return variables;
}

fs::path RunningGameTest::InstallCopy() {
  const fs::path assets = "share/loose-ends/assets";
  // Going up twice drops the file name and its folder, leaving the folder where share is looked
  // for.
  const fs::path from = program_.parent_path().parent_path();
  const fs::path to = folder.Path() / "installed";
  fs::create_directories(to / "bin");
  fs::create_directories(to / assets);
  fs::copy(from / assets, to / assets, fs::copy_options::recursive);
  fs::copy(program_, to / "bin");
  // This has to come last, as the copies above still read from the old path.
  program_ = to / "bin" / program_.filename();
  return to / assets;
}

bool RunningGameTest::Shows(const std::function<bool(const Screenshot&)>& passes) {
  // An ended program stops the wait early, and the second check turns that into false.
  return Eventually([&] { return !game->IsRunning() || passes(display.Grab()); }) && game->IsRunning();
}

void RunningGameTest::MoveMouse(Vector2Int point) {
  mouse_ = point;
  display.Xdotool({"mousemove", "--window", "{window}", std::to_string(point.x), std::to_string(point.y)});
}

void RunningGameTest::Click(Vector2Int point) {
  Press(point);
  Release();
}

void RunningGameTest::Press(Vector2Int point) {
  MoveMouse(point);
  display.Xdotool({"mousedown", "1"});
}

void RunningGameTest::DragTo(Vector2Int point) {
  constexpr float kStepPixels = 10;
  // The unrounded position is carried between steps, so rounding errors don't add up. Nothing is
  // sent when the pointer is already there.
  for (Vector2 at(mouse_); mouse_ != point; Sleep(0.02)) {
    at = MoveTowards(at, Vector2(point), kStepPixels);
    MoveMouse({platform::RoundToInt(at.x), platform::RoundToInt(at.y)});
  }
}

void RunningGameTest::Release() { display.Xdotool({"mouseup", "1"}); }

}  // namespace test
