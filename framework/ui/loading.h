// Changes the scene behind a loading screen that it makes from a template.
#pragma once

#include "framework/ui/loading_component.h"

namespace Vandrel::Loader {

class Loading : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Loading>& type);

  // See LoadingComponent::LoadScene.
  void LoadScene(std::string sceneName, Condition funcWaiting, Condition actionWaitBeforeLoadScene,
                 platform::Action<> prepareActiveScene);
  void LoadScene(std::string sceneName, std::string subScene, Condition funcWaiting,
                 Condition actionWaitBeforeLoadScene, platform::Action<> prepareActiveScene);

  // Must be set before a load, as the screen is made from it without a check.
  platform::Ref<LoadingComponent> templateLoading;
  // Moved out of the old scene's reach once the load has been started; empty entries are skipped.
  std::vector<platform::Ref<platform::SceneObject>> dontDestroyOnLoad;
  platform::Event<> onBeginEvents;
  // Raised when the screen begins to fade out, and not at all if the scene fails to load.
  platform::Event<> onFinishEvents;

 private:
  template <class... Arguments>
  void LoadBehindScreen(const Arguments&... arguments);
};

}  // namespace Vandrel::Loader
