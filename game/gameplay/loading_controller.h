// The loading scene: a progress bar that holds the game scene back until its time is up.
#pragma once

#include <memory>

#include "platform/core/task.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class LoadingController : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<LoadingController>& type);

  platform::Ref<platform::Image> progressBar;
  platform::Ref<platform::Text> loadingText;
  float timeLoading = 5;

 protected:
  void OnStart() override;

 private:
  platform::Task<> WaitProcess();
  platform::Task<> PrepareMaterials();

  bool _flagDoneProgress = false;
  std::shared_ptr<platform::SceneOperation> _operation;
};

namespace Loader {

// A start-up hook: wherever a run was told to begin, it begins in the loading scene.
void Init();

}  // namespace Loader

// Marks the camera through which the screens are seen.
class CameraUIController : public platform::Component {};

}  // namespace game
