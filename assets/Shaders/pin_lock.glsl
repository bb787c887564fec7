// Worn by a pin that cannot move: a steel collar over its rim, and a padlock.
uniform vec4 _BadgeColor;

#ifdef VERTEX
void main() { PlaceCap(1.4); }
#else
float Padlock(vec2 p) {
  float body = RoundedBox(p - vec2(0.0, -0.09), vec2(0.24, 0.18), 0.05);
  float shackle = abs(RoundedBox(p - vec2(0.0, 0.08), vec2(0.135, 0.2), 0.135)) - 0.042;
  return max(min(body, shackle), 0.055 - length(p - vec2(0.0, -0.08)));
}

void main() {
  float reach = length(vPoint);
  float across = (reach - 0.93) / 0.19;
  vec3 steel = Steel(_Color.rgb, vPoint / max(reach, 1e-4) * across * abs(across) * 1.5);
  float band = abs(reach - 0.93) - 0.19;
  steel = mix(0.35 * _Color.rgb, steel, Coverage(band + vPixel, vPixel));
  vec4 color = vec4(steel, 1.0) * Coverage(band, vPixel);

  vec2 p = vPoint - vec2(0.72, -0.72);
  float badge = length(p) - 0.56;
  vec3 paint = mix(vec3(1.0), _BadgeColor.rgb, Coverage(badge + 0.06, vPixel));
  paint = mix(paint, vec3(1.0), Coverage(Padlock(p / 1.08), vPixel));
  oColor = Over(vec4(paint * uLightColor, 1.0) * Coverage(badge, vPixel), color);
}
#endif
