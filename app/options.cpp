/*
 * Reads the command line from left to right into an Options value that starts out with the
 * defaults. Each option that needs a value takes the next word itself, and a later repeat
 * overwrites an earlier one. The helpers either return a checked value or throw, so a caller never
 * sees half-read options.
 */
#include "app/options.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/core/error.h"

namespace app {
namespace {

using platform::ArgumentError;

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // Comparing with the end rejects trailing text such as "540px". An empty or overflowing number
  // can pass this test, but it leaves side at 0, which the lower limit then turns away.
  const bool whole = std::from_chars(text.data(), end, side).ptr == end;
  return whole && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

platform::Vector2Int ParseSize(std::string_view text) {
  // Splits at the first x, so "540x960x2" leaves "960x2" as the height, which is not a whole
  // number and fails.
  if (const std::size_t cross = text.find('x'); cross != text.npos) {
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw ArgumentError("--window takes a size such as 540x960, each side from " +
                      std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) + ", not \"" +
                      std::string(text) + "\".");
}

platform::Redraw ParseRedraw(std::string_view text) {
  if (text == "changed") return platform::Redraw::WhenChanged;
  if (text == "always") return platform::Redraw::Always;
  if (text == "checked") return platform::Redraw::Checked;
  throw ArgumentError("--redraw takes changed, always or checked, not \"" + std::string(text) + "\".");
}

}  // namespace

Options ParseOptions(std::span<const char* const> words) {
  Options options;
  for (auto next = words.begin(); next != words.end();) {
    const std::string option = *next++;
    // Moves the loop's own iterator past the value, so that the value is not read as an option
    // next.
    const auto value = [&]() -> std::string_view {
      if (next == words.end() || **next == '\0') throw ArgumentError(option + " needs a value.");
      return *next++;
    };
    if (option == "--help") {
      options.help = true;
    } else if (option == "--data-dir") {
      options.dataFolder = value();
    } else if (option == "--window") {
      options.windowSize = ParseSize(value());
    } else if (option == "--redraw") {
      options.redraw = ParseRedraw(value());
    } else {
      throw ArgumentError("Unknown option \"" + option + "\". Try --help.");
    }
  }
  return options;
}

}  // namespace app
