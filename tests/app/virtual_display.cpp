/*
 * Runs child processes and an X server in memory, and lets a test see and steer the window shown
 * there. Process forks, sends the child's output to files and records how it ended once waitpid
 * has collected it. VirtualDisplay starts Xvfb as such a Process, reads the display number from
 * its output and opens an Xlib connection, which finds the window, takes pictures and sends the
 * close request. Mouse input goes through xdotool, run as another Process. Waiting for a condition
 * goes through Eventually, which polls.
 */
#include "tests/app/virtual_display.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/error.h"
#include "platform/core/file.h"

// Last, because its macros take such names as None and Bool.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace test {

using platform::Color32;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

bool Eventually(const std::function<bool()>& condition, double limitSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  // The pauses double from 2 ms up to 50 ms: 2, 4, 8, 16, 32, 50. The condition is asked before
  // the clock is read, so it gets at least one try even with a limit of zero.
  for (double pause = 0.002; !condition(); pause = std::min(2 * pause, 0.05)) {
    if (std::chrono::steady_clock::now() > end) return false;
    Sleep(pause);
  }
  return true;
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 const std::string& outputFile)
    : outputFile_(outputFile) {
  const std::string errorFile = outputFile + ".errors";
  // Both files are made before the fork, because the child opens them without O_CREAT and the
  // parent may read them at once. Emptying them also removes the text of an earlier run.
  platform::WriteFile(outputFile, "");
  platform::WriteFile(errorFile, "");
  pid_ = fork();
  if (pid_ < 0) throw platform::IoError("Could not start " + command.front());
  if (pid_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGTERM);  // A test that crashes leaves nothing behind.
  // An ignored signal stays ignored through execvp, so the default has to be restored on this side
  // of it.
  std::signal(SIGINT, SIG_DFL);      // Shells start background jobs with it ignored,
  std::signal(SIGHUP, SIG_DFL);      // and nohup this.
  dup2(open(outputFile.c_str(), O_WRONLY), STDOUT_FILENO);
  dup2(open(errorFile.c_str(), O_WRONLY), STDERR_FILENO);
  // putenv keeps the pointer it is given, and these strings live until execvp copies the
  // environment. In glibc an entry without "=" removes the variable.
  for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  // The output files are already open, so their paths may be relative; a relative program path
  // would be looked up from the root. execvp returns only when it fails.
  if (chdir("/") == 0) execvp(arguments[0], arguments.data());
  perror(arguments[0]);
  // _exit skips the exit handlers and stream flushing that the child inherited from the test
  // program. Shells use 127 for a command that was not found.
  _exit(127);
}

Process::~Process() {
  Signal(SIGTERM);
  // IsRunning collects the child as soon as it ends. After ten seconds SIGKILL follows, which a
  // process can't ignore, so the blocking waitpid can return.
  if (Eventually([this] { return !IsRunning(); }, 10)) return;
  Signal(SIGKILL);
  waitpid(pid_, nullptr, 0);
}

void Process::Signal(int signal) const {
  // Once the child has been collected its number may go to another process, so no signal is sent
  // then.
  if (!result_) kill(pid_, signal);
}

bool Process::IsRunning() {
  int status = 0;
  if (!result_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    // An exit code of 3 is stored as 3, and death by SIGKILL as -9. waitpid returns 0 while the
    // child runs, which leaves the result unset.
    result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return !result_;
}

std::optional<int> Process::Wait() {
  Eventually([this] { return !IsRunning(); });
  return result_;
}

std::string Process::Output() const { return platform::ReadFile(outputFile_).value_or(""); }

std::string Process::Errors() const { return platform::ReadFile(outputFile_ + ".errors").value_or(""); }

long Process::CpuTicks() const {
  std::string line;
  // The name stands in parentheses and may hold spaces or a ")" itself, so counting starts after
  // the last one.
  std::getline(std::ifstream("/proc/" + std::to_string(pid_) + "/stat"), line);
  // The user and system times are the 12th and 13th fields after the program's name.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string skipped;
  for (int i = 0; i < 11; ++i) fields >> skipped;
  long user = 0, system = 0;
  fields >> user >> system;
  return user + system;
}

long Process::PeakKilobytes() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string word; status >> word;) {
    // An ended process has no such line, even before it is collected, so the loop runs out and
    // reaches the throw.
    if (long kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes;
  }
  throw platform::IoError("The process has ended.");
}

bool Resembles(Color32 a, Color32 b, int tolerance) {
  // The largest channel difference decides, and alpha is left out: (10, 20, 30) and (12, 20, 25)
  // differ by 5.
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

Color32 Screenshot::At(int x, int y) const {
  return x >= 0 && x < width && y >= 0 && y < height ? pixels[y * width + x] : Color32();
}

int Screenshot::Count(Color32 color, int tolerance) const {
  return std::count_if(pixels.begin(), pixels.end(),
                       [&](Color32 pixel) { return Resembles(pixel, color, tolerance); });
}

VirtualDisplay::VirtualDisplay(const std::string& folder)
    : folder_(folder),
      // It picks a free display and prints its number.
      server_({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x1280x24 -nolisten tcp -noreset"}, {},
              folder + "/display") {
  // The newline shows that the number is complete; without it, "1" could be read from a coming
  // "12". A server that has ended stops the wait too.
  Eventually([this] { return server_.Output().ends_with('\n') || !server_.IsRunning(); });
  const std::string number = server_.Output();
  name_ = ":" + number.substr(0, number.find('\n'));
  if (server_.IsRunning()) connection_ = XOpenDisplay(name_.c_str());
  // server_ is already built here, so its destructor still ends Xvfb when this throws.
  if (!connection_) throw platform::IoError("Xvfb did not start: " + server_.Errors());
  // A window may go away between two requests; the default handler would end the test program.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDisplay::~VirtualDisplay() { XCloseDisplay(connection_); }

unsigned long VirtualDisplay::Window() const {
  ::Window root, parent, *children = nullptr, found = 0;
  unsigned count = 0;
  XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count);
  for (unsigned i = 0; i < count; ++i) {
    XTextProperty title;
    if (!XGetWMName(connection_, children[i], &title)) continue;
    // Having a title is what counts, so its text is freed unread. When several windows have one,
    // the last in the list wins.
    XFree(title.value);
    found = children[i];
  }
  XFree(children);
  return found;
}

Screenshot VirtualDisplay::Grab() const {
  const ::Window window = Window();
  XWindowAttributes shape;
  // The window can vanish after it was found, so this request and the next may fail too; both
  // cases give an empty picture.
  if (!window || !XGetWindowAttributes(connection_, window, &shape)) return {};
  XImage* image = XGetImage(connection_, window, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap);
  if (!image) return {};
  Screenshot shot{shape.width, shape.height, std::vector<Color32>(shape.width * shape.height)};
  for (int i = 0; i < shot.width * shot.height; ++i) {
    // The index becomes a column and a row: with a width of 640, pixel 1300 is at x 20, y 2.
    const unsigned long rgb = XGetPixel(image, i % shot.width, i / shot.width);
    // At this depth red, green and blue are the bytes from high to low: 0x336699 holds 0x33, 0x66
    // and 0x99.
    shot.pixels[i] = Color32(rgb >> 16, rgb >> 8, rgb);
  }
  XDestroyImage(image);
  return shot;
}

void VirtualDisplay::AskToClose() const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = Window();
  event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = XInternAtom(connection_, "WM_DELETE_WINDOW", False);
  XSendEvent(connection_, event.xclient.window, False, NoEventMask, &event);
  // Xlib buffers requests; this sends them and waits until the server has handled them.
  XSync(connection_, False);
}

void VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
  // An argument is replaced when it equals the mark as a whole, not when it merely contains it.
  std::replace(arguments.begin(), arguments.end(), std::string("{window}"), std::to_string(Window()));
  arguments.insert(arguments.begin(), "xdotool");
  Process tool(arguments, {"DISPLAY=" + name_}, folder_ + "/xdotool");
  if (tool.Wait() != 0) throw platform::IoError("xdotool failed: " + tool.Errors());
}

}  // namespace test
