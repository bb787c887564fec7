#include "game/gameplay/loading_controller.h"

#include <cstdlib>

#include "game/gameplay/config_controller.h"
#include "game/gameplay/constant.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/numeric.h"
#include "platform/core/registry.h"
#include "platform/kits/tween/ui_tweens.h"
#include "platform/render/material.h"
#include "platform/render/rendering.h"
#include "platform/scene/application.h"
#include "platform/scene/routine.h"

namespace game {

using namespace platform;

namespace {

constexpr float kFillTarget = 5;  // Well past full, so the bar fills early and rests.
constexpr const char* kMaterials = "Materials";

}  // namespace

void LoadingController::Describe(TypeBuilder<LoadingController>& type) {
  type.Field("progressBar", &LoadingController::progressBar)
      .Field("loadingText", &LoadingController::loadingText)
      .Field("timeLoading", &LoadingController::timeLoading);
}

void LoadingController::OnStart() {
  _operation = Scenes::LoadAsync(Constant::GameplayScene);
  _operation->allowActivation = false;

  progressBar->SetFillAmount(0);
  tween::Fill(progressBar, kFillTarget, timeLoading)
      .SetOwner(this)
      .OnUpdate([this] {
        loadingText->SetText(Format("Loading {0}%", SaturatingCast(progressBar->FillAmount() * 100)));
      })
      .OnComplete([this] { _flagDoneProgress = true; });
  StartAsync(*this, WaitProcess());
  StartAsync(*this, PrepareMaterials());
}

// The bar's frames have time to spare, and the first frame of a level would otherwise wait for the driver.
// The first frame is left alone, so that the bar shows at once.
Task<> LoadingController::PrepareMaterials() {
  co_await NextFrame();
  std::vector<Ref<Material>> materials;
  for (const std::string& name : Resources::List(kMaterials, ".json")) {
    Guarded([&] { materials.push_back(Resources::Load<Material>(name)); });
  }
  Rendering::Prepare(materials);
}

Task<> LoadingController::WaitProcess() {
  co_await WaitUntil([this] { return _flagDoneProgress; });
  ConfigController::Instance()->Initialize();
  _operation->allowActivation = true;

  // A load that succeeds ends this component with its scene. After one that fails there is nothing to play.
  co_await WaitUntil([this] { return !_operation->error.empty(); });
  Application::Quit(EXIT_FAILURE);
}

void Loader::Init() {
  const std::string& first = Scenes::NameOf(0);
  if (!Scenes::Find(first).IsLoaded()) Scenes::Load(first);
}

}  // namespace game
