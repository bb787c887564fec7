// One burst of particles each time it is enabled. They move in the object's own space, in game time, and are
// drawn as quads that face the camera; the material gives them their shape.
#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class ParticleEmitter : public Renderer {
 public:
  static void Describe(TypeBuilder<ParticleEmitter>& type);

  // Those that have been born and have not yet died.
  int LiveCount() const;

  Bounds GetBounds() const override;
  void Draw(Frame& frame) override;

  // Each Vector2 is a range, from which every particle draws its own value.
  int count = 10;
  Vector2 delay;              // Seconds before it is born.
  Vector2 lifetime{1, 1};     // Seconds.
  Vector3 area;               // The box, centred on the object, that it is born in.
  Vector2 heading{0, 360};    // Degrees from forward, about the up axis; shared out evenly.
  Vector2 speed;              // Units a second.
  Vector2 size{0.1f, 0.1f};   // Its width at birth.
  Vector2 spin;               // Degrees a second.
  Vector2 flutter;            // Degrees a second at which it tumbles, like a scrap of paper.
  std::vector<Color> colors;  // Taken in turn; white when there are none.
  Vector3 gravity;            // In world directions.
  float drag = 0;             // The rate, a second, at which speed is lost.
  float growth = 1;           // Its width at death over that at birth; most of the change comes early.
  float fadeFrom = 0.5;       // The share of its life after which it fades.

 protected:
  void OnEdited() override;
  void OnEnable() override;
  void OnStep() override;

 private:
  struct Particle {
    bool IsAlive() const { return age >= 0; }

    Vector3 position, velocity;
    float age, lifetime, size, angle, spin, flutter;
    Color color;
  };

  float Width(const Particle& particle) const;

  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;
};

}  // namespace platform
