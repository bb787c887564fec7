// A tweener carries one value from where it is to a final value. An interpolation tween owns and drives it.
#pragma once

#include <functional>
#include <memory>

#include "framework/runtime/modes.h"
#include "framework/tween/interpolators.h"
#include "framework/tween/reset_mode.h"

namespace Vandrel {

// The clock of a tweener, which is the same for every type of value.
class ITweener {
 public:
  virtual ~ITweener() = default;

  float Duration() const { return duration_; }
  float Elapsed() const { return elapsed_; }  // May end above the duration.
  bool UseGeneralTimeScale() const { return useGeneralTimeScale_; }
  void SetUseGeneralTimeScale(bool use) { useGeneralTimeScale_ = use; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float timeScale) { timeScale_ = timeScale; }
  TimeMode GetTimeMode() const { return timeMode_; }
  void SetTimeMode(TimeMode timeMode) { timeMode_ = timeMode; }
  bool IsPlaying() const { return isPlaying_; }

  virtual void SetEase(const EaseDelegate& easeFunction) = 0;
  virtual void Reset(ResetMode mode) = 0;
  virtual void Start() = 0;  // One that still plays carries on.
  virtual void Update() = 0;
  virtual void Complete() = 0;
  void Kill() { isPlaying_ = false; }
  void Goto(float elapsed) { elapsed_ = elapsed; }  // The value follows at the next update.

 protected:
  explicit ITweener(float duration) : duration_(duration > 0 ? duration : 0) {}

  float duration_;
  float elapsed_ = 0;
  float timeScale_ = 1;
  TimeMode timeMode_ = TimeMode::Normal;
  bool useGeneralTimeScale_ = true;
  bool isPlaying_ = false;
};

using TweenerPtr = std::shared_ptr<ITweener>;

template <class T>
class Tweener : public ITweener {
 public:
  // Plain functions, not delegates: they are never compared, and one that captures only a Ref is stored
  // inside the tweener, which saves a cache miss in every step.
  using Getter = std::function<T()>;
  using Setter = std::function<void(T currentValue)>;
  using Validation = std::function<bool()>;  // True while the target can be read and written.

  void SetEase(const EaseDelegate& ease) final { easeFunction = ease; }
  void Reset(ResetMode mode) final;
  void Start() final;
  void Update() final;
  void Complete() final;

 protected:
  // `finalValueGetter` is called once, at the first start that passes the validation.
  Tweener(Getter currValueGetter, Setter setter, Getter finalValueGetter, float duration,
          const IInterpolator<T>& interpolator, Validation validation);

 private:
  bool Validate();  // Stops the tweener when its target is gone.
  void CompleteIfInstant();

  // What every step reads comes first.
  const IInterpolator<T>& interpolator;
  T initialValue{}, finalValue{}, currentValue{};
  Validation validation;
  EaseDelegate easeFunction;
  Setter setter;

  Getter currValueGetter, finalValueGetter;
  bool firstTime = true;
  T firstTimeInitialValue{}, firstTimeFinalValue{};
};

#define VANDREL_DECLARE(name, type) extern template class Tweener<type>;
VANDREL_TWEENABLE_TYPES(VANDREL_DECLARE)
#undef VANDREL_DECLARE

template <class T>
class TypedTweener final : public Tweener<T> {
 public:
  using typename Tweener<T>::Getter;
  using typename Tweener<T>::Setter;
  using typename Tweener<T>::Validation;

  TypedTweener(Getter currValueGetter, Setter setter, Getter finalValueGetter, float duration,
               Validation validation = {})
      : Tweener<T>(std::move(currValueGetter), std::move(setter), std::move(finalValueGetter), duration,
                   SharedInterpolator<T>::Instance, std::move(validation)) {}
};

using FloatTweener = TypedTweener<float>;
using IntTweener = TypedTweener<int>;
using Vector2Tweener = TypedTweener<platform::Vector2>;
using Vector3Tweener = TypedTweener<platform::Vector3>;
using Vector4Tweener = TypedTweener<platform::Vector4>;
using ColorTweener = TypedTweener<platform::Color>;
using RectTweener = TypedTweener<platform::Rect>;
using QuaternionTweener = TypedTweener<platform::Quaternion>;

class Vector3RotationTweener final : public Tweener<platform::Vector3> {
 public:
  Vector3RotationTweener(Getter currValueGetter, Setter setter, Getter finalValueGetter,
                         RotationMode rotationMode, float duration, Validation validation = {});
};

}  // namespace Vandrel
