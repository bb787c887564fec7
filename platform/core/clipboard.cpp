/*
 * Passes clipboard reads and writes to the host's functions where they are set, and otherwise
 * keeps the text in a string of this process.
 */
#include "platform/core/clipboard.h"

namespace platform::Clipboard {
namespace {

std::string (*hostGet)() = nullptr;
void (*hostSet)(const std::string&) = nullptr;
std::string ownText;

}  // namespace

std::string GetText() { return hostGet ? hostGet() : ownText; }

void SetText(const std::string& text) {
  if (hostSet) {
    hostSet(text);
  } else {
    ownText = text;
  }
}

void SetBackend(std::string (*get)(), void (*set)(const std::string&)) {
  hostGet = get;
  hostSet = set;
}

}  // namespace platform::Clipboard
