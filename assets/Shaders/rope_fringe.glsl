// A rope's smooth edge and the close shadow that it casts on whatever lies beneath it. The ribbon sits just
// behind the body, so the depth test keeps it off its own rope and off the ropes above: this is what tells
// over from under.
VARYING vec4 vPlace;  // across (radii), phase, one pixel (radii), the shadow's strength

// In radii.
const float kShadowReach = 2.35;
const float kSetBack = 0.45;

#ifdef VERTEX
void main() {
  float radius = length(aNormal);
  vec3 viewed = ToCamera(aPosition);
  vec3 side = Sideways(viewed);
  float across = dot(ShadowSlide(), side.xz) * abs(aUv.x) + kShadowReach * aUv.x;
  vOffset = side * across;
  vPlace = vec4(across, Phase(), PixelSize(aPosition) / radius, aColor.a);
  gl_Position = uViewProjection * vec4(aPosition + radius * (vOffset - kSetBack * viewed), 1.0);
}
#else
void main() {
  float edge = Coverage(length(vOffset) - OutlineAt(vPlace.y, vPlace.x), vPlace.z);
  float shade = clamp((kShadowReach - distance(vOffset.xz, ShadowSlide())) / (kShadowReach - 0.7), 0.0, 1.0);
  oColor = mix(Shadow(0.62 * vPlace.w * shade * shade), vec4(EdgeColor(), 1.0), edge);
}
#endif
