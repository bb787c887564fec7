/*
 * Lights the multiplier area that the arrow is over and darkens it on leaving. The area entered
 * last stays in CurrentAreaItem, so its bonus can still be read afterwards.
 */
#include "game/screens/bonus_arrow.h"

#include "platform/core/registry.h"

namespace game {

using namespace platform;

namespace {

constexpr std::string_view kAreaTag = "BonusArea";

}  // namespace

void AreaItem::Describe(TypeBuilder<AreaItem>& type) {
  type.Field("borderLight", &AreaItem::borderLight).Field("multiBonus", &AreaItem::multiBonus);
}

void BonusArrowHandler::OnTriggerEnter2D(Collider2D& other) {
  // Other colliders must neither replace the current area nor be searched for an AreaItem.
  if (!other.CompareTag(kAreaTag)) return;
  CurrentAreaItem = other.GetComponent<AreaItem>();
  CurrentAreaItem->ActivateBorderLight();
}

void BonusArrowHandler::OnTriggerExit2D(Collider2D& other) {
  if (other.CompareTag(kAreaTag)) other.GetComponent<AreaItem>()->DeActivateBorderLight();
}

}  // namespace game
