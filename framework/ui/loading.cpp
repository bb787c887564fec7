#include "framework/ui/loading.h"

#include "platform/core/registry.h"

using namespace platform;

namespace Vandrel::Loader {

void Loading::Describe(TypeBuilder<Loading>& type) {
  type.Field("templateLoading", &Loading::templateLoading)
      .Field("dontDestroyOnLoad", &Loading::dontDestroyOnLoad)
      .Field("onBeginEvents", &Loading::onBeginEvents)
      .Field("onFinishEvents", &Loading::onFinishEvents);
}

template <class... Arguments>
void Loading::LoadBehindScreen(const Arguments&... arguments) {
  // The screen raises this when it finishes: whatever listeners onFinishEvents holds then, so that those
  // joined during the load hear it too. Should this component be gone by then, those it held at the call.
  Event<> finish;
  finish += [self = Ref<Loading>(this), atTheCall = onFinishEvents] {
    (self ? self->onFinishEvents : atTheCall)();
  };
  LoadingComponent::instance = Instantiate(*templateLoading);
  LoadingComponent::instance->LoadScene(arguments..., onBeginEvents, finish);
  for (SceneObject* kept : dontDestroyOnLoad) {
    if (kept) KeepAcrossScenes(*kept);
  }
}

void Loading::LoadScene(std::string sceneName, Condition funcWaiting, Condition actionWaitBeforeLoadScene,
                        Action<> prepareActiveScene) {
  LoadBehindScreen(sceneName, funcWaiting, actionWaitBeforeLoadScene, prepareActiveScene);
}

void Loading::LoadScene(std::string sceneName, std::string subScene, Condition funcWaiting,
                        Condition actionWaitBeforeLoadScene, Action<> prepareActiveScene) {
  LoadBehindScreen(sceneName, subScene, funcWaiting, actionWaitBeforeLoadScene, prepareActiveScene);
}

}  // namespace Vandrel::Loader
