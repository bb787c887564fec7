// A rope's shadow on the board: further off, wider and fainter where the rope is higher.
VARYING vec2 vPlace;  // across (-1..1), darkness

#ifdef VERTEX
void main() {
  float radius = length(aNormal);
  float height = max(aPosition.y, 0.0);
  vec3 onBoard = vec3(aPosition.x, 0.0, aPosition.z);
  onBoard.xz += height * ShadowSlide();
  vPlace = vec2(aUv.x, 0.22 * aColor.a / (1.0 + 0.6 * height));
  onBoard += Sideways(vec3(0, 1, 0)) * aUv.x * radius * (1.5 + 0.7 * height);
  gl_Position = uViewProjection * vec4(onBoard, 1.0);
}
#else
void main() { oColor = Shadow(vPlace.y * smoothstep(1.0, 0.25, abs(vPlace.x))); }
#endif
