/*
 * Makes a whole burst of particles in OnEnable, moves them in OnStep, and turns the living ones
 * into camera-facing quads in Draw. Age drives it all: it starts at minus the delay, a particle
 * shows from zero on, and it is removed on reaching its lifetime. Positions and velocities stay in
 * the object's space, and only GetBounds and Draw convert them to world space.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>

#include "platform/core/per_world.h"
#include "platform/core/registry.h"
#include "platform/math/random.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

constexpr int kMostParticles = 10000;

// Apart from the engine's generator, so that effects leave the game's draws as they were.
struct ParticleRandom {
  RandomGenerator generator;
};

}  // namespace

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
  type.Base<Renderer>()
      .Field("count", &ParticleEmitter::count)
      .Field("delay", &ParticleEmitter::delay)
      .Field("lifetime", &ParticleEmitter::lifetime)
      .Field("area", &ParticleEmitter::area)
      .Field("heading", &ParticleEmitter::heading)
      .Field("speed", &ParticleEmitter::speed)
      .Field("size", &ParticleEmitter::size)
      .Field("spin", &ParticleEmitter::spin)
      .Field("flutter", &ParticleEmitter::flutter)
      .Field("colors", &ParticleEmitter::colors)
      .Field("gravity", &ParticleEmitter::gravity)
      .Field("drag", &ParticleEmitter::drag)
      .Field("growth", &ParticleEmitter::growth)
      .Field("fadeFrom", &ParticleEmitter::fadeFrom);
}

void ParticleEmitter::OnEdited() {
  if (count > kMostParticles) throw FormatError("count is more than " + std::to_string(kMostParticles));
}

void ParticleEmitter::OnEnable() {
  // Without this call the emitter would not join the list of enabled renderers.
  Renderer::OnEnable();
  RandomGenerator& random = PerWorld<ParticleRandom>().generator;
  const auto pick = [&](Vector2 range) { return random.Range(range.x, range.y); };
  particles_.clear();
  for (int i = 0; i < count; ++i) {
    // Each particle gets an equal slice of the range and a random place within it: with a count of
    // 4 over 0 to 360, particle 1 heads somewhere from 90 to 180 degrees.
    const float degrees = Lerp(heading.x, heading.y, (i + random.Value()) / count);
    const Vector3 place{random.Value(), random.Value(), random.Value()};
    particles_.push_back({
        .position = Scale(place - Vector3::One() / 2, area),
        .velocity = Quaternion::Euler(0, degrees, 0) * Vector3::Forward() * pick(speed),
        .age = -pick(delay),
        .lifetime = pick(lifetime),
        .size = pick(size),
        .angle = pick({0, 360}),
        .spin = pick(spin),
        .flutter = pick(flutter),
        .color = colors.empty() ? Color::White() : colors[i % colors.size()],
    });
  }
}

void ParticleEmitter::OnStep() {
  // Gravity is given in world directions but velocities are in the object's space, so it is turned
  // back by the object's rotation, afresh each step in case the object has turned.
  const Vector3 pull = Inverse(GetTransform().Rotation()) * gravity;
  for (Particle& particle : particles_) {
    particle.age += Time::Delta();
    // Only the part of the step after birth counts: in a step of 0.02, an age going from -0.005 to
    // 0.015 moves the particle for 0.015 seconds. One still unborn gets 0 and stays put.
    const float seconds = Clamp(particle.age, 0.0f, Time::Delta());
    const Vector3 before = particle.velocity;
    // The exponential makes the loss from drag the same however the time is cut into steps, and it
    // can never reverse the velocity.
    particle.velocity = (before + pull * seconds) * std::exp(-drag * seconds);
    // Moves by the average of the old and new velocity.
    particle.position += (before + particle.velocity) * (seconds / 2);
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleEmitter::LiveCount() const {
  return static_cast<int>(
      std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.IsAlive(); }));
}

float ParticleEmitter::Width(const Particle& particle) const {
  // Cubing the share of life left puts most of the change early: with size 1 and growth 3, half
  // way through life it is 0.125 and the width is already 2.75.
  const float left = 1 - InverseLerp(0, particle.lifetime, particle.age);
  return particle.size * Lerp(growth, 1, left * left * left);
}

Bounds ParticleEmitter::GetBounds() const {
  return ToWorld(BoundsOf(particles_, {}, [this](const Particle& particle) {
    return Bounds(particle.position, Vector3::One() * Width(particle));
  }));
}

void ParticleEmitter::Draw(Frame& frame) {
  const View& view = frame.CurrentView();
  const Matrix4x4 model = GetTransform().LocalToWorld();
  // The length of the x axis stands for the whole scale, so an unevenly scaled object does not
  // stretch its particles.
  const float scale = Vector3(model.columns[0]).Magnitude();
  vertices_.clear();
  for (const Particle& particle : particles_) {
    if (!particle.IsAlive()) continue;
    const float turn = (particle.angle + particle.spin * particle.age) * kDegToRad;
    // 1 when the quad is seen flat on, 0 when edge on. At 0 it still keeps a fifth of its height
    // and 0.78 of its brightness, so it never vanishes.
    const float tumble = std::abs(std::cos(particle.flutter * particle.age * kDegToRad));
    const float half = scale * Width(particle) / 2;
    const Vector3 right = (view.right * std::cos(turn) + view.up * std::sin(turn)) * half;
    const Vector3 up = Cross(view.forward, right) * Lerp(0.2f, 1, tumble);

    // With a lifetime of 2 and fadeFrom 0.5, fading starts at age 1, and at 1.5 the opacity is
    // 0.5.
    const float opacity = 1 - InverseLerp(fadeFrom * particle.lifetime, particle.lifetime, particle.age);
    const Color lit = particle.color * Lerp(0.78f, 1, tumble);
    // Alpha comes from the particle's own colour, so that the dimming from tumbling does not
    // affect opacity.
    const PackedColor tint = Premultiply(lit.r, lit.g, lit.b, particle.color.a * opacity);
    const Vector3 center = model.MultiplyPoint3x4(particle.position);
    for (const Vector2 uv : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
      // uv (0, 0) lands at the upper left corner, so v runs downward.
      vertices_.push_back({center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), -view.forward, uv, tint});
    }
  }
  DrawInWorld(frame, frame.AddQuads(vertices_), MaterialOrUnlit());
}

}  // namespace platform
