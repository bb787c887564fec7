// The strip of level markers: the current level first, then those that follow.
#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

class Level_Item : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Level_Item>& type);

  void Init(int levelNum);
  void SetAsFirst();
  void SetAsLast() { path->SetActive(false); }

  platform::Ref<platform::Text> txtLevelNum;
  platform::Ref<platform::Text> txtLockedNum;
  platform::Ref<platform::SceneObject> path;  // Joins this marker to the next.
  platform::Ref<platform::SceneObject> current;
  platform::Ref<platform::SceneObject> locked;
};

class Level_Scroller : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Level_Scroller>& type);

  // The markers are made once and only renumbered afterwards.
  void InitLevels();
  void UpdateLevels();

  platform::Ref<platform::SceneObject> levelItemPrefab;
  platform::Ref<platform::RectTransform> levelsContainer;
  int levelCount = 10;
  std::vector<platform::Ref<Level_Item>> levelList;
  int currentLevel = 1;

 protected:
  void OnEdited() override;
  void OnCreate() override { InitLevels(); }
  void OnEnable() override { UpdateLevels(); }
};

}  // namespace game
