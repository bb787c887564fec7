/*
 * Makes the UI types and enums known to the platform and prepares the state that popups and
 * loading screens share. Call it before the first scene, as the start-up hook runs then.
 */
#include "framework/ui/register.h"

#include "framework/ui/canvas_resizer.h"
#include "framework/ui/joystick.h"
#include "framework/ui/loading.h"
#include "framework/ui/ui_button.h"
#include "framework/ui/ui_popup.h"
#include "platform/core/per_world.h"
#include "platform/scene/frame_loop.h"

using namespace platform;

namespace Vandrel {

void RegisterFrameworkUi() {
  using namespace UI;
  using namespace Loader;
  RegisterEnum<EButtonClickType>();
  RegisterEnum<EButtonMotion>();
  RegisterEnum<EMotionAffect>();
  Register<UIButton, UIButtonText, UIPopup, PopupRootHolder, CanvasResizer>();
  Register<FixedJoystick, FloatingJoystick, MovementInfluencedByJoystick>();
  Register<Loading, LoadingComponent, SpinnerItem, ProcessSpinnerItem>();
  TypeOf<Popup>();  // described but not named: no file places the manager

  // A load sets this static flag and the loading code does not clear it, so a new world would
  // start with it on.
  ResetWithWorld(LoadingComponent::processLoading);
  AddStartupHook(Startup::BeforeFirstScene, Popup::Initialize);
}

}  // namespace Vandrel
