/*
 * Answers a few questions about child objects, the screen's shape and numbers inside names,
 * keeping no state between calls.
 */
#include "game/tools/utility.h"

#include "platform/core/parse.h"
#include "platform/scene/screen.h"

using namespace platform;

namespace game::Utility {

std::vector<Ref<SceneObject>> ChildrenLastFirst(const Transform& transform) {
  const auto children = transform.GetObject().Children();
  return {children.rbegin(), children.rend()};
}

void RemoveChildrenSceneObject(const Transform& transform) {
  for (const Ref<SceneObject>& child : ChildrenLastFirst(transform)) DestroyImmediate(child);
}

// The constant is 16 / 9. A screen of 1080 by 2400 gives 1.7778 / 2.2222, or 0.8.
float GetScreenRatio() { return 1.7777778f / (Screen::Size().y / Screen::Size().x); }

int GetNumberInAString(std::string_view str) {
  constexpr std::string_view kDigits = "0123456789";
  const std::size_t begin = str.find_first_of(kDigits);
  if (begin == str.npos) return -1;
  str.remove_prefix(begin);
  // "Lv12b3" gives 12. When the digits run to the end, npos as the length takes all that is left.
  return TryParseInt(str.substr(0, str.find_first_not_of(kDigits))).value_or(-1);
}

}  // namespace game::Utility
