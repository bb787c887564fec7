// Components that show one entry of a list, chosen at random. With an empty list they do nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quenbrask::Tools {

// Chooses anew whenever it is enabled.
class RandomGreetingMsg : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RandomGreetingMsg>& type);

  platform::Ref<platform::Text> txtMsg;
  std::vector<std::string> greetingMsg;

 protected:
  void OnEnable() override;
};

// Gives its renderer a main texture of its own.
class RandomMatColor : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RandomMatColor>& type);

  std::vector<platform::Ref<platform::Sprite>> bodyColors;

 protected:
  void OnStart() override;
};

enum class SkinType { Mesh, Mat };

class RandomNpc : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RandomNpc>& type);

  SkinType skinType = SkinType::Mesh;
  std::vector<platform::Ref<platform::SceneObject>> npcSkin;   // For Mesh.
  std::vector<platform::Ref<platform::Material>> npcSkinsMat;  // For Mat, as is `rend`.
  platform::Ref<platform::Renderer> rend;

 protected:
  void OnStart() override;
};

class RandomObj : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RandomObj>& type);

  std::vector<platform::Ref<platform::SceneObject>> objs;

 protected:
  void OnStart() override;
};

}  // namespace Quenbrask::Tools
