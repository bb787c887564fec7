// Named states that lead into each other, each fading a graphic in its own way.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/ui/graphic.h"

namespace platform {

struct AnimatorState {
  static void Describe(TypeBuilder<AnimatorState>& type);

  std::string name;
  float duration = 0;  // seconds of game time at speed 1; a state lasts a frame at the least
  float fromAlpha = 1;
  float toAlpha = 1;
  std::string next;  // empty: it holds at its end
};

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };

// Where inverse kinematics should take a limb. Only held: there are no skeletons to bend.
struct IKGoal {
  float positionWeight = 0;
  float rotationWeight = 0;
  Pose pose;
};

// For a component beside an animator: its turn to set the goals, once a frame.
class IAnimatorIKListener {
 public:
  virtual ~IAnimatorIKListener() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

class Animator : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  // From its beginning. An unknown name is a warning, and changes nothing.
  void Play(std::string_view state);
  bool IsInState(std::string_view state) const {
    return current_ < states.size() && states[current_].name == state;
  }

  IKGoal& Goal(Limb limb) { return At(goals_, static_cast<int>(limb)); }

  std::vector<AnimatorState> states;  // it begins in the first
  Ref<Graphic> target;
  float speed = 1;

 protected:
  void OnLateStep() override;

 private:
  std::size_t current_ = 0;
  float elapsed_ = 0;
  std::array<IKGoal, 4> goals_;
};

}  // namespace platform
