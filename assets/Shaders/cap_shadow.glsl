// A cap's shadow on the board, which slides away and softens as the cap is lifted.
VARYING float vBlur;

#ifdef VERTEX
void main() {
  vec3 onBoard = vec3(uModel[3].x, 0.0, uModel[3].z);
  onBoard.xz += (Lift() + 0.26) * ShadowSlide();
  vBlur = min(0.22 + 0.16 * Lift(), 0.6);
  vPoint = 2.0 * (0.95 + vBlur) * aPosition.xz;
  onBoard.xz += WorldRadius() * vPoint;
  gl_Position = uViewProjection * vec4(onBoard, 1.0);
}
#else
void main() { oColor = Shadow(0.3 * (1.0 - smoothstep(0.95 - vBlur, 0.95 + vBlur, length(vPoint)))); }
#endif
