/*
 * Turns a world into a Frame during its Draw phase and hands that to the target. A startup hook
 * adds DrawStep to the frame loop, and DrawStep calls BuildFrame only while a target is set.
 * BuildFrame refills the Frame kept in State: a warm-up pass if one is due, then the overlay, then
 * the light and the cameras' views. Prepare only queues passes, which BuildFrame works off one at
 * a time.
 */
#include "platform/render/rendering.h"

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/screen.h"

namespace platform {
namespace {

// What a driver tells apart when it compiles a shader for drawing.
using PassState = std::tuple<const ShaderCode*, bool, DepthUse, bool>;

struct State {
  Event<DrawList&> onDrawOverlay;
  Action<const Frame&> target;
  Frame frame;
  std::vector<Camera*> cameras;
  std::deque<std::pair<Ref<Material>, std::size_t>> toPrepare;  // a material and the index of a pass
  std::set<PassState> prepared;
};

// Hands the device the next pass that differs from all before it.
void AddWarmUp(State& state) {
  while (!state.toPrepare.empty()) {
    const auto [material, index] = state.toPrepare.front();
    state.toPrepare.pop_front();
    // The queue holds an index, as the material may have gone or changed its passes since Prepare;
    // such entries are dropped.
    if (!material || index >= material->Passes().size()) continue;
    const ShaderPass& pass = material->Passes()[index];
    // Two materials that share code, blend, depth and still need one warm-up: the second insert
    // fails, and the loop goes on to the next entry in the same frame.
    if (!state.prepared.insert({pass.code, pass.blend, pass.depth, pass.still}).second) continue;
    DrawItem item;
    item.material = material.Get();
    item.pass = &pass;
    state.frame.warmUps.push_back(item);
    return;
  }
}

void DrawCameras(Frame& frame, std::vector<Camera*>& cameras) {
  cameras.clear();
  // Puts each camera before the first of greater depth, so equal depths keep the order they were
  // enabled in: depths 1, 0, 1 of A, B, C give B, A, C.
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

void Rendering::Prepare(std::span<const Ref<Material>> materials) {
  State& state = PerWorld<State>();
  const auto add = [&](Ref<Material> material) {
    for (std::size_t i = 0; material && i < material->Passes().size(); ++i)
      state.toPrepare.emplace_back(material, i);
  };
  add(PerWorld<Material>());
  for (const Ref<Material>& material : materials) add(material);
}

void Rendering::SetTarget(Action<const Frame&> target) { PerWorld<State>().target = std::move(target); }

const Frame& Rendering::BuildFrame() {
  State& state = PerWorld<State>();
  Frame& frame = state.frame;
  frame.Reset(Screen::Width(), Screen::Height());
  AddWarmUp(state);
  Guarded([&] { state.onDrawOverlay(frame.overlay); });
  // The overlay is asked before the scene is drawn, so that one which hides it spares the work on
  // lights and cameras.
  if (frame.overlay.HidesScene()) return frame;

  const auto& lights = EnabledList<Light>::All();
  // Of several lights, only the one enabled the longest counts.
  if (!lights.empty()) frame.lighting = lights.front()->GetLighting();
  DrawCameras(frame, state.cameras);
  return frame;
}

}  // namespace platform
