/*
 * Builds a placeholder ad from the template for its format, adjusts its look and removes it, and
 * registers the class by name.
 */
#include "platform/sdk/placeholder_ad.h"

#include "platform/core/registry.h"
#include "platform/scene/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform::sdk {

void PlaceholderAd::Describe(TypeBuilder<PlaceholderAd>& type) {
  type.Field("panel", &PlaceholderAd::panel)
      .Field("background", &PlaceholderAd::background)
      .Method("Tap", &PlaceholderAd::Tap)
      .Method("Close", &PlaceholderAd::Close);
}

Ref<PlaceholderAd> PlaceholderAd::Open(AdFormat format) {
  constexpr const char* kTemplates[] = {"Interstitial", "Rewarded", "Banner", "Rectangle"};
  const std::string path = std::string("Templates/Ads/") + At(kTemplates, static_cast<int>(format));
  SceneObject& object = Instantiate(*Resources::Load<SceneObject>(path));
  // Keeps an open ad from going with the scene it was opened in.
  KeepAcrossScenes(object);
  return object.GetComponent<PlaceholderAd>();
}

void PlaceholderAd::Remove() {
  // Switched off first, so it is out of sight whenever the destruction takes effect.
  GetObject().SetActive(false);
  Destroy(&GetObject());
}

void PlaceholderAd::MoveToTop() {
  // Mirrors the anchors about the middle: a panel from 0 to 0.1 ends up from 0.9 to 1. The pivot
  // of 1 then hangs it from its top edge.
  const Vector2 low = panel->AnchorMin(), high = panel->AnchorMax();
  panel->SetAnchorMin({low.x, 1 - high.y});
  panel->SetAnchorMax({high.x, 1 - low.y});
  panel->SetPivot({panel->Pivot().x, 1});
}

void PlaceholderAd::SetBackgroundColor(Color color) { background->SetColor(color); }

void RegisterSdk() {
  RegisterEnum<AdViewPosition>();
  Register<PlaceholderAd>();
}

}  // namespace platform::sdk
