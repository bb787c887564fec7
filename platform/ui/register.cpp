/*
 * Makes the UI kit known to the platform and ties it to the running world. RegisterUi enters the
 * enums and types in the registry, pairs asset loaders with file extensions, and leaves JoinWorld
 * as an engine startup hook. The frame steps, the overlay drawing and the focus handler are
 * therefore added when that hook runs, not at registration.
 */
#include "platform/ui/register.h"

#include "platform/input/input.h"
#include "platform/render/rendering.h"
#include "platform/scene/application.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/toggle.h"

namespace platform {
namespace {

template <class T>
std::unique_ptr<Object> FromBytes(const std::string& file, std::string bytes) {
  try {
    return std::make_unique<T>(std::move(bytes));
  } catch (const FormatError& error) {
    // A FormatError leaves here as an AssetError with the file's name in front; other exceptions
    // pass through unchanged.
    throw AssetError(file + ": " + error.Message());
  }
}

void JoinWorld() {
  FrameLoop::AddStep(Phase::Input, "Input", Input::Step);
  // The fit is added ahead of the pointer dispatch, so that hits are tested against rectangles
  // already matched to the screen.
  FrameLoop::AddStep(Phase::Input, "FitCanvases", CanvasStack::FitToScreen);
  FrameLoop::AddStep(Phase::Input, "PointerEvents", DispatchPointerEvents);
  Rendering::OnDrawOverlay() += CanvasStack::Draw;
  // A release that happens while another window has the focus may never arrive, so losing it
  // queues a cancel.
  Application::FocusChanged() += [](bool focused) {
    if (!focused) Input::QueueCancelAll();
  };
}

}  // namespace

void RegisterUi() {
  RegisterEnum<Alignment>();
  RegisterEnum<ContentType>();
  RegisterEnum<FillMethod>();
  RegisterEnum<ImageType>();
  RegisterEnum<LayoutDirection>();
  RegisterEnum<PointerEventType>();
  RegisterEnum<RenderMode>();
  RegisterEnum<ScreenMatchMode>();
  RegisterEnum<Transition>();
  Register<RectTransform, Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, RectClip, LayoutGroup,
           LayoutElement>();
  Register<Sprite, Font, Graphic, Image, Text, Shadow, Outline, Animator, SpriteRenderer>();
  Register<EventTrigger, Button, Toggle, InputField, Slider, ScrollView, RecyclingList, CellView>();

  Resources::AddLoader(TypeOf<Sprite>(), {".svg", ".png"}, FromBytes<Sprite>);
  Resources::AddLoader(TypeOf<Font>(), {".ttf"}, FromBytes<Font>);
  AddStartupHook(Startup::Engine, JoinWorld);
}

}  // namespace platform
