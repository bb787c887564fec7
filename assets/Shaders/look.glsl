// What the board's shaders share. The board is seen from above, so its shapes are flat quads and ribbons
// that are shaded as if they were round, with their edges smoothed by distance instead of multisampling.

const float kTau = 6.2831853;

// How far a shadow slides over the board for each unit of height. Shorter than the light's slant would have
// it, so that a lifted pin's shadow stays near it.
vec2 ShadowSlide() { return -0.62 * uToLight.xz / max(uToLight.y, 0.3); }

vec4 Shadow(float amount) { return vec4(uShadowColor, 1.0) * (amount * uShadowStrength); }

vec4 Over(vec4 top, vec4 bottom) { return top + bottom * (1.0 - top.a); }

// The share of a pixel that lies inside a shape, from the signed distance to its edge.
float Coverage(float edgeDistance, float pixel) { return clamp(0.5 - edgeDistance / pixel, 0.0, 1.0); }

// Paint grows richer as it darkens, so that yellow turns amber and not olive.
vec3 Shade(vec3 paint, float light) {
  return mix(paint * (0.14 + 0.34 * paint), paint, light) * uLightColor;
}

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// The unit vector toward the light, as seen from above.
vec2 LightSide() { return uToLight.xz / max(length(uToLight.xz), 1e-3); }

// 0..1, steady for a given cell.
float Hash(vec2 cell) {
  vec3 p = fract(cell.xyx * 0.1031);
  p += dot(p, p.yzx + 33.33);
  return fract((p.x + p.y) * p.z);
}
