// A rope's smooth edge and the close shadow that it casts on whatever lies beneath it. The ribbon sits just
// behind the body, so the depth test keeps it off its own rope and off the ropes above: this is what tells
// over from under.
VARYING vec4 vPlace;  // across (radii), phase, one pixel (radii), across from the shadow's middle (radii)

const float kShadowReach = 2.35;

#ifdef VERTEX
void main() {
  float radius = length(aNormal);
  vec3 viewed = ToCamera(aPosition);
  vec3 side = Sideways(viewed);
  float middle = 1.1 * dot(ShadowSlide(), side.xz);
  float across = middle + kShadowReach * aUv.x;
  vPlace = vec4(across, Phase(), PixelSize(aPosition) / radius, across - middle);
  gl_Position = uViewProjection * vec4(aPosition + radius * (side * across - 0.3 * viewed), 1.0);
}
#else
void main() {
  float edge = Coverage(abs(vPlace.x) - OutlineAt(vPlace.y, vPlace.x), vPlace.z);
  float shade = clamp((kShadowReach - abs(vPlace.w)) / (kShadowReach - 0.7), 0.0, 1.0);
  oColor = mix(Shadow(0.6 * shade * shade), vec4(EdgeColor(), 1.0), edge);
}
#endif
