// Moves an object along a list of points at a constant speed.
#pragma once

#include <vector>

#include "platform/scene/transform.h"

namespace game {

class GoMove : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<GoMove>& type);

  void StopMoving() { _isMoving = false; }
  void ResumeMoving() { _isMoving = true; }
  void ReverseMoving();

  platform::Ref<platform::SceneObject> movingObject;
  std::vector<platform::Ref<platform::Transform>> points;
  float speed = 1;  // World units a second.
  bool moveOnAwake = true;
  bool loop = true;

 protected:
  void OnStart() override;
  void OnStep() override;

 private:
  int LastPoint() const { return static_cast<int>(points.size()) - 1; }

  bool _reverse = false;
  int _currentPoint = 0;  // The one it is heading for; outside the list once the way has ended.
  bool _isMoving = true;
};

}  // namespace game
