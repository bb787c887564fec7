// The screen over the board while a level is played.
#pragma once

#include <string>
#include <vector>

#include "game/screens/effects/ui_effect.h"
#include "game/screens/popup.h"
#include "platform/ui/text.h"

namespace game {

class Level;

class PopupInGame : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupInGame>& type);

  std::vector<platform::Ref<UIEffect>> UIEffects() const { return GetComponentsInChildren<UIEffect>(); }

  void Setup();
  void LevelHasMoves(int moves);  // Shows the move counter only for a level with a budget.
  void UpdateMovesUI(int moves);
  void UpdateTimer(const std::string& time);
  void HideUI(Level* level);

  // Wired by name in the screen's template. Replay shows an interstitial first, unless testing is on.
  void OnClickHome();
  void OnClickSetting();
  void OnClickReplay();
  void OnClickPrevious();
  // Testing aids: Skip acts only while testing is on; LevelA and LevelB replay the level as that variant;
  // Lose and Win force the result a second later.
  void OnClickSkip();
  void OnClickLevelA();
  void OnClickLevelB();
  void OnClickLose();
  void OnClickWin();

  platform::Ref<platform::Text> levelText;
  platform::Ref<platform::Text> levelTypeText;
  platform::Ref<platform::SceneObject> movesObj;
  platform::Ref<platform::Text> txtMoves;
  platform::Ref<platform::Text> txtTimer;  // May be absent.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void BeforeShow() override { Setup(); }
};

}  // namespace game
