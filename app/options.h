// The command line.
#pragma once

#include <span>
#include <string>

#include "platform/host/host.h"
#include "platform/math/vector.h"

namespace app {

inline constexpr const char* kUsage =
    "Usage: loose-ends [--data-dir DIR] [--window WxH] [--redraw WHEN] [--help]\n"
    "\n"
    "  --data-dir DIR  keep settings and progress in DIR instead of your usual data folder\n"
    "  --window WxH    the window's first size in pixels (540x960)\n"
    "  --redraw WHEN   changed: draw a frame only when it looks different (the default); always; or\n"
    "                  checked: always, and report a frame that changed but would not have been drawn\n"
    "  --help          show this text\n";

struct Options {
  std::string dataFolder;  // Empty for the user's usual one.
  platform::Vector2Int windowSize{540, 960};
  platform::Redraw redraw = platform::Redraw::WhenChanged;
  bool help = false;
};

// Takes the words after the program's name. Throws the argument error, saying what is wrong with them.
Options ParseOptions(std::span<const char* const> words);

}  // namespace app
