#include "platform/core/per_world.h"

#include <vector>

namespace platform {
namespace {

std::vector<void (*)()> cleanUps;
Event<> resets;

}  // namespace

void detail::AtWorldEnd(void (*cleanUp)()) { cleanUps.push_back(cleanUp); }
void detail::AtEveryWorldEnd(Action<> reset) { resets += reset; }

void EndWorldState() {
  resets();
  // A destructor may bring back state that has already gone; that joins the list and goes again.
  while (!cleanUps.empty()) {
    const auto cleanUp = cleanUps.back();
    cleanUps.pop_back();
    cleanUp();
  }
}

}  // namespace platform
