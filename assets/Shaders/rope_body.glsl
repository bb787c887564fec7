// The opaque part of a rope: a lit tube of twisted strands, stopping half a pixel short of its outline.
VARYING vec3 vPlace;    // across (radii), phase, one pixel (radii)
VARYING vec3 vToLight;  // in the ribbon's frame: sideways, along, toward the camera

#ifdef VERTEX
void main() {
  float radius = length(aNormal);
  vec3 viewed = ToCamera(aPosition);
  vec3 side = Sideways(viewed);
  vec3 along = aNormal / radius;
  vToLight = vec3(dot(uToLight, side), dot(uToLight, along), dot(uToLight, cross(side, along)));
  vPlace = vec3(1.04 * aUv.x, Phase(), PixelSize(aPosition) / radius);
  vOffset = side * vPlace.x;
  gl_Position = uViewProjection * vec4(aPosition + radius * vOffset, 1.0);
}
#else
void main() {
  float x = vPlace.x;
  float pixel = vPlace.z;
  float inside = OutlineAt(vPlace.y, x) - length(vOffset) - 0.5 * pixel;
  if (inside < 0.0) discard;

  float bulge = sqrt(max(1.0 - 0.9 * x * x, 0.0));
  float turn = x * (0.68 + 0.24 * x * x);  // Nearly the arc round the tube, so strands curve at its sides.
  float strand = AcrossStrand(vPlace.y + kTwist * turn);
  // Detail fades within a pixel of the groove, where the slope would otherwise jump.
  float clear = smoothstep(0.0, 0.12 + 1.9 * pixel, 1.0 - abs(strand));
  float tilt = 0.62 * strand * clear;
  vec3 normal = normalize(vec3(0.9 * x + 0.65 * tilt * bulge, 0.75 * tilt, bulge));

  float diffuse = dot(normal, vToLight);
  float light = (0.36 + 0.8 * diffuse) * (0.52 + 0.48 * clear);
  float sheen = smoothstep(0.8, 1.0, diffuse) * clear;
  vec3 color = Shade(_Color.rgb, min(light, 1.0)) + (1.0 - 0.7 * _Color.rgb) * (0.3 * sheen * sheen) * uLightColor;
  oColor = vec4(mix(EdgeColor(), color, min(inside / (1.3 * pixel), 1.0)), 1.0);
}
#endif
