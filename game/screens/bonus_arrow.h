// The win screen's sliding arrow and the multiplier areas it passes over.
#pragma once

#include "game/screens/effects/go_move.h"
#include "platform/physics/contacts.h"

namespace game {

class AreaItem : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<AreaItem>& type);

  int MultiBonus() const { return multiBonus; }
  void SetMultiBonus(int multiplier) { multiBonus = multiplier; }
  void ActivateBorderLight() { borderLight->SetActive(true); }
  void DeActivateBorderLight() { borderLight->SetActive(false); }

  platform::Ref<platform::SceneObject> borderLight;
  int multiBonus = 1;

 protected:
  // A trigger that is switched off sends no exit, so the light would still be on at the next showing.
  void OnEnable() override { DeActivateBorderLight(); }
};

class BonusArrowHandler : public platform::Component, public platform::ITriggerListener2D {
 public:
  platform::Ref<GoMove> MoveObject() const { return GetComponent<GoMove>(); }

  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;

  platform::Ref<AreaItem> CurrentAreaItem;  // The one entered last, also after it has been left.
};

}  // namespace game
