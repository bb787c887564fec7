/*
 * Keeps the world's clocks: BeginFrame moves the frame clocks on, then repeated calls of
 * NextFixedStep let the fixed clock catch up. While a step is under way, the general readers give
 * its time. The caller must repeat NextFixedStep until it is false, which also turns those readers
 * back to frame time.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/core/per_world.h"

namespace platform::Time {
namespace {

struct Clocks {
  double now = 0, unscaledNow = 0, realNow = 0, fixedNow = 0;
  float delta = 0, unscaledDelta = 0, fixedDelta = 0.02f, scale = 1;
  std::int64_t frame = 0;
  bool inFixedStep = false;
};

Clocks& TheClocks() { return PerWorld<Clocks>(); }

}  // namespace

double Now() { return InFixedStep() ? FixedNow() : TheClocks().now; }
double UnscaledNow() { return InFixedStep() ? FixedUnscaledNow() : TheClocks().unscaledNow; }
double RealNow() { return TheClocks().realNow; }
double FixedNow() { return TheClocks().fixedNow; }

// Converts the game time by which the fixed clock lags into unscaled time: a lag of 0.1 at scale
// 0.5 is 0.2 unscaled seconds.
double FixedUnscaledNow() {
  const Clocks& clocks = TheClocks();
  return clocks.unscaledNow - (clocks.scale > 0 ? (clocks.now - clocks.fixedNow) / clocks.scale : 0);
}

float Delta() { return InFixedStep() ? FixedDelta() : TheClocks().delta; }
float UnscaledDelta() { return InFixedStep() ? FixedUnscaledDelta() : TheClocks().unscaledDelta; }
float FixedDelta() { return TheClocks().fixedDelta; }
float FixedUnscaledDelta() { return Scale() > 0 ? FixedDelta() / Scale() : FixedDelta(); }
// With a step of zero the fixed clock would stand still and NextFixedStep could stay true for
// ever.
void SetFixedDelta(float seconds) { TheClocks().fixedDelta = std::max(0.0001f, seconds); }

float Scale() { return TheClocks().scale; }
void SetScale(float scale) { TheClocks().scale = std::min(100.0f, std::max(0.0f, scale)); }

std::int64_t FrameCount() { return TheClocks().frame; }
bool InFixedStep() { return TheClocks().inFixedStep; }

void BeginFrame(double realSeconds) {
  Clocks& clocks = TheClocks();
  realSeconds = std::max(0.0, realSeconds);
  clocks.unscaledDelta = static_cast<float>(std::min<double>(realSeconds, kLongestFrame));
  clocks.delta = clocks.unscaledDelta * clocks.scale;
  clocks.realNow += realSeconds;
  clocks.unscaledNow += clocks.unscaledDelta;
  clocks.now += clocks.delta;
  ++clocks.frame;
}

// From zero, a frame of 0.05 game seconds with steps of 0.02 gives two steps, to 0.04; the
// remaining 0.01 counts towards the next frame's.
bool NextFixedStep() {
  constexpr double kRounding = 1e-7;  // Frames that add up to a whole step must not miss it.
  Clocks& clocks = TheClocks();
  clocks.inFixedStep = clocks.fixedNow + clocks.fixedDelta <= clocks.now + kRounding;
  if (clocks.inFixedStep) clocks.fixedNow += clocks.fixedDelta;
  return clocks.inFixedStep;
}

}  // namespace platform::Time
