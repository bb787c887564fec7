// What the ad stand-in draws: the root of each template under Templates/Ads.
#pragma once

#include "platform/core/delegate.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/sdk/ad_mediation.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

namespace platform::sdk {

class PlaceholderAd : public Component {
 public:
  static void Describe(TypeBuilder<PlaceholderAd>& type);

  // Shows the format's template, which outlives scene loads.
  static Ref<PlaceholderAd> Open(AdFormat format);
  void Remove();

  // For views, which their templates lay out at the bottom.
  void MoveToTop();
  void SetBackgroundColor(Color color);

  // Wired to the template's buttons.
  void Tap() { onTap(); }
  void Close() { onClose(); }

  Action<> onTap;
  Action<> onClose;
  Ref<RectTransform> panel;
  Ref<Image> background;
};

void RegisterSdk();

}  // namespace platform::sdk
