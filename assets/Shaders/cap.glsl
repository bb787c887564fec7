// What the tops of pins and bolts share: a disc of _Radius that floats _Height above the object, whichever
// way up that is, and grows as it rises to stand in for the perspective that the narrow camera lacks.
uniform vec4 _Color;
uniform float _Radius;
uniform float _Height;
VARYING vec2 vPoint;  // In radii from the middle.
VARYING float vPixel;

#ifdef VERTEX
float Lift() { return max(uModel[3].y, 0.0); }
float Size() { return _Radius * (1.0 + 0.15 * Lift()); }
float WorldRadius() { return Size() * length(uModel[0].xyz); }

void PlaceCap(float reach, float height) {
  vec3 offset = mat3(uModel) * (2.0 * reach * Size() * aPosition);
  vPoint = 2.0 * reach * aPosition.xz;
  if (uModel[2].z < 0.0) vPoint.y = -vPoint.y;  // Turned over, it still reads the right way up.
  // Raised along the line of sight, so that it stays centred on its hole.
  vec3 middle = uModel[3].xyz + height * ToCamera(uModel[3].xyz);
  vPixel = PixelSize(middle) / max(WorldRadius(), 1e-4);
  gl_Position = uViewProjection * vec4(middle + offset, 1.0);
}
#else
// As with ropes, the face fades to this at its stepped edge, and the fringe carries it on to a smooth one.
vec3 EdgeColor() { return Shade(_Color.rgb, 0.08); }

vec4 Edged(vec3 face, float reach) {
  return vec4(mix(EdgeColor(), face, min(((1.0 - reach) / vPixel - 0.5) / 1.3, 1.0)), 1.0);
}

// Lit steel with a surface that leans by `slope`.
vec3 Steel(vec3 paint, vec2 slope) {
  float diffuse = dot(normalize(vec3(slope.x, 1.0, slope.y)), uToLight);
  return (paint * (0.4 + 0.68 * diffuse) + 0.3 * smoothstep(0.88, 1.0, diffuse)) * uLightColor;
}
#endif
