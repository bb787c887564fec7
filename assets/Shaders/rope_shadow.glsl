// A rope's shadow on the board: further off, wider and fainter where the rope is higher.
VARYING float vDarkness;

#ifdef VERTEX
void main() {
  float radius = length(aNormal);
  float height = max(aPosition.y, 0.0);
  vec3 onBoard = vec3(aPosition.x, 0.0, aPosition.z);
  onBoard.xz += height * ShadowSlide();
  vDarkness = 0.22 * aColor.a / (1.0 + 0.6 * height);
  vOffset = Sideways(vec3(0, 1, 0)) * aUv.x;
  onBoard += vOffset * radius * (1.5 + 0.7 * height);
  gl_Position = uViewProjection * vec4(onBoard, 1.0);
}
#else
void main() { oColor = Shadow(vDarkness * (1.0 - smoothstep(0.25, 1.0, length(vOffset)))); }
#endif
