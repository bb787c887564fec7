// A bolt: a slotted six-sided head on a washer.

#ifdef VERTEX
void main() { PlaceCap(kCapReach); }
#else
void main() {
  float reach = length(vPoint);
  vec2 outward = vPoint / max(reach, 1e-4);
  vec3 dark = 0.3 * _Color.rgb * uLightColor;
  vec3 color = 0.8 * Steel(_Color.rgb, outward * 1.6 * smoothstep(0.82, 1.0, reach));

  // The head's six flanks, folded into one quarter.
  vec2 m = abs(vPoint);
  float slanted = dot(m, vec2(0.866, 0.5));
  vec3 flank = mix(Steel(_Color.rgb, vec2(0.0, 1.1) * sign(vPoint)),
                   Steel(_Color.rgb, vec2(0.95, 0.55) * sign(vPoint)), Coverage(m.y - slanted, vPixel));
  float head = max(slanted, m.y) - 0.72;
  color = mix(color, dark, (0.65 - 0.3 * dot(outward, LightSide())) * (1.0 - smoothstep(0.0, 0.16, head)));
  vec3 top = mix(flank, Steel(_Color.rgb, 0.3 * vPoint), Coverage(reach - 0.58, vPixel));

  vec2 turned = vec2(0.82 * vPoint.x + 0.57 * vPoint.y, 0.82 * vPoint.y - 0.57 * vPoint.x);
  top = mix(top, uLightColor, 0.7 * Coverage(RoundedBox(turned + vec2(0.0, 0.04), vec2(0.44, 0.085), 0.06), vPixel));
  top = mix(top, dark, Coverage(RoundedBox(turned, vec2(0.44, 0.085), 0.06), vPixel));
  color = mix(color, top, Coverage(head, vPixel));
  oColor = FinishCap(color, reach);
}
#endif
