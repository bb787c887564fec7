// The real program on a display of its own, with an empty data folder, played through the mouse.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/math/vector.h"
#include "tests/app/virtual_display.h"
#include "tests/support/temp_folder.h"

namespace test {

// Points are pixels from the window's top-left corner.
class RunningGameTest : public ::testing::Test {
 protected:
  // Starts it from another working directory, with no sound device. Any earlier run is ended first.
  Process& Launch(std::vector<std::string> arguments = {});
  // What Launch runs, for a copy started beside that one.
  std::vector<std::string> Command(std::vector<std::string> arguments) const;
  std::vector<std::string> Variables() const;
  // Makes the launches that follow use a copy of the program and its assets; returns the copied assets.
  std::filesystem::path InstallCopy();

  // Whether the window comes to show a picture that passes.
  bool Shows(const std::function<bool(const Screenshot&)>& passes);

  void MoveMouse(platform::Vector2Int point);
  void Click(platform::Vector2Int point);
  // Moves the held button in steps, as one long jump would be a finger that is too fast.
  void Press(platform::Vector2Int point);
  void DragTo(platform::Vector2Int point);
  void Release();

  TempFolder folder;
  std::filesystem::path dataFolder = folder.Path() / "data";
  VirtualDisplay display{folder.Path()};
  std::vector<std::string> environment{"DISPLAY=" + display.Name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                       "ALSOFT_DRIVERS=null"};
  std::optional<Process> game;

 private:
  std::filesystem::path program_ = LOOSE_ENDS_PROGRAM;
  platform::Vector2Int mouse_;
};

}  // namespace test
