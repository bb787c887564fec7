#include "platform/render/rendering.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/screen.h"

namespace platform {
namespace {

struct State {
  Event<DrawList&> onDrawOverlay;
  Action<const Frame&> target;
  Frame frame;
  std::vector<Camera*> cameras;
};

void DrawCameras(Frame& frame, std::vector<Camera*>& cameras) {
  cameras.clear();
  for (Camera* camera : EnabledList<Camera>::All()) {
    const auto higher = [camera](const Camera* other) { return other->depth > camera->depth; };
    cameras.insert(std::find_if(cameras.begin(), cameras.end(), higher), camera);
  }
  for (const Camera* camera : cameras) {
    const View view = camera->GetView();
    if (view.viewport.width <= 0 || view.viewport.height <= 0) continue;
    frame.BeginView(view);
    for (Renderer* renderer : EnabledList<Renderer>::All()) Guarded([&] { renderer->Draw(frame); });
    frame.EndView();
  }
}

void DrawStep() {
  const State& state = PerWorld<State>();
  if (state.target) state.target(Rendering::BuildFrame());
}

}  // namespace

void RegisterRender() {
  RegisterEnum<DepthUse>();
  Register<Camera, Light, Material, Mesh, Renderer, MeshRenderer, LineRenderer, TrailRenderer,
           ParticleEmitter>();
  AddStartupHook(Startup::Engine, [] { FrameLoop::AddStep(Phase::Draw, "Rendering", DrawStep); });
}

Event<DrawList&>& Rendering::OnDrawOverlay() { return PerWorld<State>().onDrawOverlay; }

void Rendering::SetTarget(Action<const Frame&> target) { PerWorld<State>().target = std::move(target); }

const Frame& Rendering::BuildFrame() {
  State& state = PerWorld<State>();
  Frame& frame = state.frame;
  frame.Reset(Screen::Width(), Screen::Height());
  Guarded([&] { state.onDrawOverlay(frame.overlay); });
  if (frame.overlay.HidesScene()) return frame;

  const auto& lights = EnabledList<Light>::All();
  if (!lights.empty()) frame.lighting = lights.front()->GetLighting();
  DrawCameras(frame, state.cameras);
  return frame;
}

}  // namespace platform
