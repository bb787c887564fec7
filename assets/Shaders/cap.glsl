// What the tops of pins and bolts share: a disc of _Radius that grows as it rises, to stand in for the
// perspective that the narrow camera lacks. Caps are drawn over every rope: a pin is never hidden from the
// finger, and no rope is seen to cut through a head.
uniform vec4 _Color;
uniform float _Radius;
VARYING vec2 vPoint;  // In radii from the middle.
VARYING float vPixel;

const float kCapReach = 1.55;  // In radii, with its close shadow.

#ifdef VERTEX
float Lift() { return max(uModel[3].y, 0.0); }
float Size() { return _Radius * (1.0 + 0.15 * Lift()); }
float WorldRadius() { return Size() * length(uModel[0].xyz); }

void PlaceCap(float reach) {
  vec3 offset = mat3(uModel) * (2.0 * reach * Size() * aPosition);
  vPoint = 2.0 * reach * aPosition.xz;
  if (uModel[2].z < 0.0) vPoint.y = -vPoint.y;  // Turned over, it still reads the right way up.
  vec3 middle = uModel[3].xyz;
  vPixel = PixelSize(middle) / max(WorldRadius(), 1e-4);
  gl_Position = uViewProjection * vec4(middle + offset, 1.0);
}
#else
// Gives the face a dark, smooth edge and a close shadow on the ropes that run out from under it.
vec4 FinishCap(vec3 face, float reach) {
  face = mix(Shade(_Color.rgb, 0.08), face, Coverage(reach - 1.0 + 1.15 * vPixel, 1.3 * vPixel));
  float shade = clamp((kCapReach - 0.13 - length(vPoint + 0.12 * LightSide())) / 0.55, 0.0, 1.0);
  return mix(Shadow(0.42 * shade * shade), vec4(face, 1.0), Coverage(reach - 1.0, vPixel));
}

// Lit steel with a surface that leans by `slope`.
vec3 Steel(vec3 paint, vec2 slope) {
  float diffuse = dot(normalize(vec3(slope.x, 1.0, slope.y)), uToLight);
  return (paint * (0.4 + 0.68 * diffuse) + 0.3 * smoothstep(0.88, 1.0, diffuse)) * uLightColor;
}
#endif
