// An X server in memory, for tests of the real program, and the child processes that run on it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"

struct _XDisplay;

namespace test {

// Asks until the answer is true. The limit is generous, as the machine may be busy; it only delays a failure.
bool Eventually(const std::function<bool()>& condition, double limitSeconds = 90);
void Sleep(double seconds);

// Killed at the end of the scope if it is still running.
class Process {
 public:
  // `environment` holds "NAME=value" to set and "NAME" to remove. Its output goes to `outputFile`, and
  // its errors to a file beside that.
  Process(const std::vector<std::string>& command, const std::vector<std::string>& environment,
          const std::string& outputFile);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void Signal(int signal) const;
  bool IsRunning();
  // Waits for its end: the exit code, minus the signal that killed it, or none when it runs on.
  std::optional<int> Wait();
  std::string Output() const;
  std::string Errors() const;
  // Processor time used so far, over all its threads, in clock ticks.
  long CpuTicks() const;
  // The most it has had in memory at once, the libraries it shares included.
  long PeakKilobytes() const;

 private:
  pid_t pid_;
  std::optional<int> result_;
  std::string outputFile_;
};

// Rows run from the top down, as in the window.
struct Screenshot {
  platform::Color32 At(int x, int y) const;
  // The pixels that are within `tolerance` of `color` in every channel.
  int Count(platform::Color32 color, int tolerance) const;

  int width = 0;
  int height = 0;
  std::vector<platform::Color32> pixels;
};

bool Resembles(platform::Color32 a, platform::Color32 b, int tolerance);

// It has no window manager and is meant for one window at a time.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& folder);
  ~VirtualDisplay();

  const std::string& Name() const { return name_; }

  // The one top-level window with a title; 0 while there is none.
  unsigned long Window() const;
  // Empty while the window is not shown.
  Screenshot Grab() const;
  // As the window's close button would.
  void AskToClose() const;
  // Runs xdotool, with the window's number in place of each "{window}".
  void Xdotool(std::vector<std::string> arguments) const;

 private:
  std::string folder_;
  Process server_;
  std::string name_;
  _XDisplay* connection_ = nullptr;
};

}  // namespace test
