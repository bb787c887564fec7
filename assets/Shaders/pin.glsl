// A pin's head: a glossy dome with a rolled rim and an inlaid emblem.
uniform vec4 _EmblemColor;
uniform float _Emblem;  // 0 heart, 1 triangle, 2 square, 3 star, 4 ring, 5 flower, 6 diamond, 7 cross

#ifdef VERTEX
void main() { PlaceCap(kCapReach); }
#else
float Segment(vec2 p, vec2 a, vec2 b) {
  vec2 along = b - a;
  return length(p - a - along * clamp(dot(p - a, along) / dot(along, along), 0.0, 1.0));
}

// Folds the plane into the tenth of a turn to the right of straight up.
vec2 FoldFive(vec2 p) {
  const vec2 kMirror = vec2(0.809017, -0.587785);
  const vec2 kOther = vec2(-0.809017, -0.587785);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(kMirror, p), 0.0) * kMirror;
  p -= 2.0 * max(dot(kOther, p), 0.0) * kOther;
  return vec2(abs(p.x), p.y);
}

// The signed distance to the emblem's edge.
float Emblem(vec2 p) {
  int shape = int(_Emblem + 0.5);
  vec2 m = abs(p);
  vec2 five = FoldFive(p);
  if (shape == 0) {
    vec2 q = vec2(m.x, p.y);
    return max(Segment(q, vec2(0.2, 0.14), vec2(-0.3, -0.4)) - 0.25, -0.46 - p.y);
  }
  if (shape == 1) return max(0.866 * m.x + 0.5 * p.y - 0.265, max(-p.y - 0.29, length(p) - 0.5));
  if (shape == 2) return RoundedBox(p, vec2(0.35), 0.09);
  if (shape == 3) return max(dot(five - vec2(0.0, 0.58), vec2(0.9, 0.436)), length(p) - 0.54);
  if (shape == 4) return abs(length(p) - 0.335) - 0.115;
  if (shape == 5) return max(length(five - vec2(0.0, 0.3)) - 0.195, 0.12 - length(p));
  if (shape == 6) return max(dot(m, vec2(0.81, 0.586)) - 0.325, length(p) - 0.53);
  return min(RoundedBox(p, vec2(0.46, 0.15), 0.07), RoundedBox(p, vec2(0.15, 0.46), 0.07));
}

void main() {
  float reach = length(vPoint);

  // A shallow dome inside a rim that is half round.
  float onRim = Coverage(0.74 - reach, 2.0 * vPixel);
  float rim = clamp((reach - 0.84) / 0.16, -0.55, 1.0);
  vec2 slope = vPoint / max(reach, 1e-4) * mix(0.62 * reach, 0.92 * rim, onRim);
  vec3 normal = vec3(slope.x, sqrt(1.0 - dot(slope, slope)), slope.y);
  float diffuse = dot(normal, uToLight);
  vec3 color = Shade(_Color.rgb, clamp(0.14 + 0.92 * diffuse, 0.0, 1.0));

  float emblem = Emblem(vPoint);
  color = mix(color, Shade(_Color.rgb, 0.3), 0.6 * Coverage(emblem - 0.035, 0.06 + vPixel));
  color = mix(color, _EmblemColor.rgb * uLightColor * (0.8 + 0.22 * diffuse), Coverage(emblem, vPixel));

  // A broad gleam on the dome, and a sharp one along the rim where it faces the light.
  float facing = dot(vPoint, LightSide());
  float gleam = smoothstep(0.0, 0.75, facing) * (1.0 - onRim);
  float glint = smoothstep(0.4, 0.84, facing) * Coverage(abs(reach - 0.85) - 0.05, 0.04 + vPixel);
  color = mix(color, uLightColor, 0.2 * gleam * gleam + 0.75 * glint);
  oColor = FinishCap(color, reach);
}
#endif
