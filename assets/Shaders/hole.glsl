// A drilled hole with a chamfered lip.
uniform vec4 _Color;
uniform vec4 _DeepColor;

#ifdef FRAGMENT
const float kLip = 0.055;

void main() {
  float radius = vHalfSize.x;
  float reach = length(vPoint);
  float away = -dot(vPoint, LightSide()) / max(reach, 1e-4);  // 1 on the wall that catches the light

  vec4 lip = away > 0.0 ? vec4(1.0, 0.98, 0.92, 1.0) * 0.85 * away : vec4(_Color.rgb, 1.0) * -0.36 * away;
  lip = Over(lip, vec4(_Color.rgb, 1.0) * 0.14);
  lip *= 1.0 - smoothstep(radius + 0.4 * kLip, radius + kLip + vPixel, reach);

  float pool = 1.0 - smoothstep(0.62 * radius, 1.12 * radius, length(vPoint + 0.36 * radius * LightSide()));
  vec3 inside = mix(_DeepColor.rgb, _Color.rgb, pool);
  vec4 color = Over(vec4(inside, 1.0) * Coverage(reach - radius, vPixel), lip);
  oColor = vec4(color.rgb * uLightColor, color.a);
}
#endif
