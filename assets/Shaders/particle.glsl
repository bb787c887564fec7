// A particle's quad, cut to a shape.
uniform vec4 _Color;
uniform float _Shape;  // 0 paper, 1 dot, 2 sparkle, 3 ring
VARYING vec2 vPoint;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vPoint = aUv * 2.0 - 1.0;
  vColor = aColor * vec4(_Color.rgb, 1.0) * _Color.a;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
float Shape(vec2 p) {
  int shape = int(_Shape + 0.5);
  if (shape == 0) return RoundedBox(p, vec2(0.85, 0.55), 0.15);
  if (shape == 1) return length(p) - 0.85;
  if (shape == 2) return max(1.02 - length(abs(p) - 1.08), length(p) - 0.9);
  return abs(length(p) - 0.88) - 0.07 * vColor.a;
}

void main() {
  float edge = Shape(vPoint);
  oColor = vColor * Coverage(edge, max(length(vec2(dFdx(edge), dFdy(edge))), 1e-4));
}
#endif
