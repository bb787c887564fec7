// A tweener carries one value from where it is to a final value. An interpolation tween owns and drives it.
#pragma once

#include <functional>
#include <memory>

#include "framework/runtime/modes.h"
#include "framework/runtime/runtime.h"
#include "framework/tween/interpolators.h"
#include "framework/tween/reset_mode.h"
#include "framework/tween/tween_manager.h"
#include "platform/core/error.h"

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

  // The frame time of one step: the hub's, times the manager's scale when used, times this one's.
  float StepTime() const {
    const float generalScale = useGeneralTimeScale_ ? TweenManager::TimeScale() : 1;
    return generalScale * Runtime::GetDeltaTime(timeMode_) * timeScale_;
  }

  float duration_;
  float elapsed_ = 0;
  float timeScale_ = 1;
  TimeMode timeMode_ = TimeMode::Normal;
  bool useGeneralTimeScale_ = true;
  bool isPlaying_ = false;
};

using TweenerPtr = std::shared_ptr<ITweener>;

// The values of a tweener and how they move. How the target is reached is the subclass's `Access`: an
// object with Read(), Write(value), Final() (the final value, read once), Valid() (true while the target
// can be read and written) and kSharedInterpolator (true when the interpolator is its type's shared one).
template <class T>
class Tweener : public ITweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T currentValue)>;
  using Validation = std::function<bool()>;  // True while the target can be read and written.

  void SetEase(const EaseDelegate& ease) final { easeFunction = ease; }

 protected:
  Tweener(float duration, const IInterpolator<T>& interpolator)
      : ITweener(duration), interpolator(interpolator) {}

  template <class Access>
  void StartWith(const Access& access);
  template <class Access>
  void UpdateWith(const Access& access);
  template <class Access>
  void CompleteWith(const Access& access);
  template <class Access>
  void ResetWith(const Access& access, ResetMode mode);

 private:
  template <class Access>
  T Evaluate(float time) const {
    // The shared interpolators are final, so this call is a direct one.
    if constexpr (Access::kSharedInterpolator) {
      return static_cast<const SharedInterpolator<T>&>(interpolator)
          .Evaluate(initialValue, finalValue, time, easeFunction);
    } else {
      return interpolator.Evaluate(initialValue, finalValue, time, easeFunction);
    }
  }

  // What every step reads comes first.
  T initialValue{}, finalValue{}, currentValue{};
  EaseDelegate easeFunction;
  const IInterpolator<T>& interpolator;
  bool firstTime = true;
  T firstTimeInitialValue{}, firstTimeFinalValue{};
};

template <class T>
template <class Access>
void Tweener<T>::StartWith(const Access& access) {
  if (isPlaying_) return;
  isPlaying_ = true;
  elapsed_ = 0;
  if (!access.Valid()) {
    isPlaying_ = false;
    return;
  }
  initialValue = access.Read();
  if (firstTime) {
    firstTime = false;
    finalValue = access.Final();
    firstTimeInitialValue = initialValue;
    firstTimeFinalValue = finalValue;
  }
  if (isPlaying_ && duration_ == 0) CompleteWith(access);
}

template <class T>
template <class Access>
void Tweener<T>::UpdateWith(const Access& access) {
  if (!isPlaying_) return;
  if (!access.Valid()) {
    isPlaying_ = false;
    return;
  }
  elapsed_ += StepTime();
  if (!(elapsed_ < duration_)) return CompleteWith(access);

  currentValue = Evaluate<Access>(elapsed_ / duration_);
  access.Write(currentValue);
}

template <class T>
template <class Access>
void Tweener<T>::CompleteWith(const Access& access) {
  currentValue = Evaluate<Access>(1);
  isPlaying_ = false;  // Before the write, which may start the tween again.
  access.Write(currentValue);
}

template <class T>
template <class Access>
void Tweener<T>::ResetWith(const Access& access, ResetMode mode) {
  if (firstTime) return;
  if (!access.Valid()) {
    isPlaying_ = false;
    return;
  }
  elapsed_ = 0;
  switch (mode) {
    case ResetMode::InitialValues: access.Write(firstTimeInitialValue); [[fallthrough]];
    case ResetMode::CurrentValues: finalValue = firstTimeFinalValue; break;
    case ResetMode::IncrementalValues:
      finalValue =
          interpolator.Add(currentValue, interpolator.Subtract(firstTimeInitialValue, firstTimeFinalValue));
      break;
  }
}

// A tweener that holds its way to the target.
template <class T, class Access>
class TweenerWith : public Tweener<T> {
 public:
  void Reset(ResetMode mode) final { this->ResetWith(access_, mode); }
  void Start() final { this->StartWith(access_); }  // One that still plays carries on.
  void Update() final { this->UpdateWith(access_); }
  void Complete() final { this->CompleteWith(access_); }

 protected:
  TweenerWith(Access access, float duration, const IInterpolator<T>& interpolator)
      : Tweener<T>(duration, interpolator), access_(std::move(access)) {}

 private:
  Access access_;
};

// A target reached through the functions of Tween::To. A missing getter or setter is a null reference
// when it is called.
template <class T>
struct FunctionAccess {
  static constexpr bool kSharedInterpolator = false;

  T Read() const { return Required(currValueGetter)(); }
  void Write(T value) const { Required(setter)(value); }
  T Final() const { return Required(finalValueGetter)(); }
  bool Valid() const { return !validation || validation(); }

  template <class Function>
  static const Function& Required(const Function& function) {
    if (!function) platform::ThrowNullReference();
    return function;
  }

  typename Tweener<T>::Getter currValueGetter;
  typename Tweener<T>::Setter setter;
  typename Tweener<T>::Getter finalValueGetter;
  typename Tweener<T>::Validation validation;
};

#define VANDREL_DECLARE(name, type) extern template class TweenerWith<type, FunctionAccess<type>>;
VANDREL_TWEENABLE_TYPES(VANDREL_DECLARE)
#undef VANDREL_DECLARE

template <class T>
class TypedTweener final : public TweenerWith<T, FunctionAccess<T>> {
 public:
  using typename Tweener<T>::Getter;
  using typename Tweener<T>::Setter;
  using typename Tweener<T>::Validation;

  TypedTweener(Getter currValueGetter, Setter setter, Getter finalValueGetter, float duration,
               Validation validation = {})
      : TweenerWith<T, FunctionAccess<T>>({std::move(currValueGetter), std::move(setter),
                                           std::move(finalValueGetter), std::move(validation)},
                                          duration, SharedInterpolator<T>::Instance) {}
};

// A tweener over a target that the tween engine's builders reach without functions.
template <class T, class Access>
class BoundTweener final : public TweenerWith<T, Access> {
 public:
  BoundTweener(Access access, float duration,
               const IInterpolator<T>& interpolator = SharedInterpolator<T>::Instance)
      : TweenerWith<T, Access>(std::move(access), duration, interpolator) {}
};

using FloatTweener = TypedTweener<float>;
using IntTweener = TypedTweener<int>;
using Vector2Tweener = TypedTweener<platform::Vector2>;
using Vector3Tweener = TypedTweener<platform::Vector3>;
using Vector4Tweener = TypedTweener<platform::Vector4>;
using ColorTweener = TypedTweener<platform::Color>;
using RectTweener = TypedTweener<platform::Rect>;
using QuaternionTweener = TypedTweener<platform::Quaternion>;

// What blends the Euler angles of a Vector3RotationTweener.
const Vector3RotationInterpolator& AngleInterpolator(RotationMode mode);

class Vector3RotationTweener final
    : public TweenerWith<platform::Vector3, FunctionAccess<platform::Vector3>> {
 public:
  Vector3RotationTweener(Getter currValueGetter, Setter setter, Getter finalValueGetter,
                         RotationMode rotationMode, float duration, Validation validation = {});
};

}  // namespace Vandrel
