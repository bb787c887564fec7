// A wooden tray: a raised rim round a pale face, its near side and its shadow.
uniform vec4 _Color;
uniform vec4 _RimColor;
uniform vec4 _SideColor;

#ifdef FRAGMENT
const float kCorner = 0.62;
const float kRim = 0.19;
const float kThickness = 0.13;

float Outline(vec2 p) { return RoundedBox(p, vHalfSize, kCorner); }

float Noise(vec2 p) {
  vec2 cell = floor(p);
  vec2 t = smoothstep(0.0, 1.0, p - cell);
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x),
             mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), t.x), t.y);
}

// About -1..1, in long streaks up the board.
float Grain(vec2 p) {
  p += 40.0;
  float across = p.x + 0.3 * Noise(p * vec2(0.6, 0.33));
  return Noise(vec2(across * 5.0, p.y * 0.25)) + 0.7 * Noise(vec2(across * 26.0, p.y * 0.8)) - 0.85;
}

void main() {
  vec2 p = vPoint;
  float edge = Outline(p);
  vec2 outward = vec2(Outline(p + vec2(0.01, 0)), Outline(p + vec2(0, 0.01))) - edge;
  float facing = dot(outward, LightSide()) * 100.0;
  float grain = Grain(p);

  float side = Outline(p + vec2(0.0, kThickness));
  float wide = 1.0 - smoothstep(-0.3, 0.42, Outline(p + vec2(-0.05, kThickness + 0.13)));
  float tight = 1.0 - smoothstep(-0.05, 0.09, side);
  vec4 color = Shadow(0.36 * wide * wide + 0.2 * tight);
  vec3 sidePaint = _SideColor.rgb * (0.86 + 0.16 * smoothstep(0.0, kThickness, -side) + 0.03 * grain);
  color = Over(vec4(sidePaint, 1.0) * Coverage(side, vPixel), color);

  // The rim is a half-round moulding: +1 at its outer foot, -1 at its inner one.
  float slope = clamp(1.0 + 2.0 * edge / kRim, -1.0, 1.0);
  float lit = slope * abs(slope) * facing;
  vec3 rim = _RimColor.rgb * (1.03 + 0.035 * grain - 0.07 * slope * slope);
  rim = lit > 0.0 ? mix(rim, vec3(1.0, 0.94, 0.8), 0.6 * lit) : mix(rim, _SideColor.rgb * 0.92, -0.7 * lit);

  vec3 face = _Color.rgb * (1.0 + grain * vec3(0.012, 0.02, 0.034));
  face *= 1.0 + 0.012 * dot(p / vHalfSize, LightSide());
  float rimShadow = smoothstep(-0.13, 0.07, Outline(p + 0.07 * LightSide()) + kRim);
  float corner = smoothstep(-0.5, 0.0, edge + kRim);
  face = mix(face, _SideColor.rgb, (0.4 * rimShadow + 0.1 * corner * corner) * uShadowStrength);

  vec3 top = mix(rim, face, Coverage(edge + kRim, vPixel));
  color = Over(vec4(top, 1.0) * Coverage(edge, vPixel), color);
  oColor = vec4(color.rgb * uLightColor, color.a);
}
#endif
