/*
 * Builds a row of level markers and numbers them upward from the saved level. InitLevels fills
 * levelList and UpdateLevels rewrites the numbers, which also happens on each enable, so the row
 * catches up with progress made while it was hidden.
 */
#include "game/gameplay/level_scroller.h"

#include "game/gameplay/data.h"
#include "platform/core/format.h"
#include "platform/core/numeric.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

void Level_Item::Describe(TypeBuilder<Level_Item>& type) {
  type.Field("txtLevelNum", &Level_Item::txtLevelNum)
      .Field("txtLockedNum", &Level_Item::txtLockedNum)
      .Field("path", &Level_Item::path)
      .Field("current", &Level_Item::current)
      .Field("locked", &Level_Item::locked);
}

void Level_Item::Init(int levelNum) {
  txtLevelNum->SetText(ToText(levelNum));
  txtLockedNum->SetText(ToText(levelNum));
}

void Level_Item::SetAsFirst() {
  locked->SetActive(false);
  current->SetActive(true);
  path->SetActive(true);
}

void Level_Scroller::Describe(TypeBuilder<Level_Scroller>& type) {
  type.Field("levelItemPrefab", &Level_Scroller::levelItemPrefab)
      .Field("levelsContainer", &Level_Scroller::levelsContainer)
      .Field("levelCount", &Level_Scroller::levelCount);
}

void Level_Scroller::OnEdited() {
  constexpr int kMostItems = 1000;
  // The count decides how many prefabs are instantiated, so it is bounded here. Exactly 1000 still
  // passes.
  if (levelCount > kMostItems) throw FormatError(Format("levelCount is more than {0}", kMostItems));
}

void Level_Scroller::InitLevels() {
  levelList.clear();
  for (int i = 0; i < levelCount; ++i) {
    levelList.push_back(Instantiate(*levelItemPrefab, levelsContainer).GetComponent<Level_Item>());
  }
  UpdateLevels();
}

void Level_Scroller::UpdateLevels() {
  currentLevel = Data::CurrentLevel();
  for (int i = 0; i < std::ssize(levelList); ++i) {
    Level_Item& item = *At(levelList, i);
    // With level 12 and ten markers the row reads 12 to 21. The saturating sum keeps a huge saved
    // number from overflowing.
    item.Init(SaturatingAdd(currentLevel, i));
    // Tested first, so a lone marker is styled as the first and not as the last.
    if (i == 0) {
      item.SetAsFirst();
    } else if (i == levelCount - 1) {
      item.SetAsLast();
    }
  }
}

}  // namespace game
