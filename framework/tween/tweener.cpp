#include "framework/tween/tweener.h"

#include "framework/runtime/runtime.h"
#include "framework/tween/tween_manager.h"

namespace Vandrel {

using namespace platform;

namespace {

template <class Function>
const Function& Required(const Function& function) {
  if (!function) ThrowNullReference();
  return function;
}

const Vector3RotationInterpolator& AngleInterpolator(RotationMode mode) {
  static const Vector3RotationInterpolator fast(RotationMode::Fast), plain(RotationMode::Beyond360);
  return mode == RotationMode::Fast ? fast : plain;
}

}  // namespace

template <class T>
Tweener<T>::Tweener(Getter currValueGetter, Setter setter, Getter finalValueGetter, float duration,
                    const IInterpolator<T>& interpolator, Validation validation)
    : ITweener(duration),
      interpolator(interpolator),
      validation(std::move(validation)),
      setter(std::move(setter)),
      currValueGetter(std::move(currValueGetter)),
      finalValueGetter(std::move(finalValueGetter)) {}

template <class T>
void Tweener<T>::Start() {
  if (isPlaying_) return;
  isPlaying_ = true;
  elapsed_ = 0;
  if (!Validate()) return;

  initialValue = Required(currValueGetter)();
  if (firstTime) {
    firstTime = false;
    finalValue = Required(finalValueGetter)();
    firstTimeInitialValue = initialValue;
    firstTimeFinalValue = finalValue;
  }
  CompleteIfInstant();
}

template <class T>
void Tweener<T>::Update() {
  if (!isPlaying_ || !Validate()) return;

  const float generalScale = useGeneralTimeScale_ ? TweenManager::TimeScale() : 1;
  elapsed_ += generalScale * Runtime::GetDeltaTime(timeMode_) * timeScale_;
  if (!(elapsed_ < duration_)) return Complete();

  currentValue = interpolator.Evaluate(initialValue, finalValue, elapsed_ / duration_, easeFunction);
  Required(setter)(currentValue);
}

template <class T>
void Tweener<T>::Complete() {
  currentValue = interpolator.Evaluate(initialValue, finalValue, 1, easeFunction);
  isPlaying_ = false;  // Before the write, which may start the tween again.
  Required(setter)(currentValue);
}

template <class T>
void Tweener<T>::Reset(ResetMode mode) {
  if (firstTime || !Validate()) return;
  elapsed_ = 0;
  switch (mode) {
    case ResetMode::InitialValues: Required(setter)(firstTimeInitialValue); [[fallthrough]];
    case ResetMode::CurrentValues: finalValue = firstTimeFinalValue; break;
    case ResetMode::IncrementalValues:
      finalValue =
          interpolator.Add(currentValue, interpolator.Subtract(firstTimeInitialValue, firstTimeFinalValue));
      break;
  }
}

template <class T>
bool Tweener<T>::Validate() {
  const bool valid = !validation || validation();
  if (!valid) isPlaying_ = false;
  return valid;
}

template <class T>
void Tweener<T>::CompleteIfInstant() {
  if (isPlaying_ && duration_ == 0) Complete();
}

#define INSTANTIATE(name, type) template class Tweener<type>;
VANDREL_TWEENABLE_TYPES(INSTANTIATE)

Vector3RotationTweener::Vector3RotationTweener(Getter currValueGetter, Setter setter, Getter finalValueGetter,
                                               RotationMode rotationMode, float duration,
                                               Validation validation)
    : Tweener(std::move(currValueGetter), std::move(setter), std::move(finalValueGetter), duration,
              AngleInterpolator(rotationMode), std::move(validation)) {}

}  // namespace Vandrel
