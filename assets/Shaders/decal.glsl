// The vertex stage of what lies flat on the board. The quad reaches _Margin beyond the object's own size.
uniform float _Margin;
VARYING vec2 vPoint;     // From the object's centre, in world units.
VARYING vec2 vHalfSize;
VARYING float vPixel;

#ifdef VERTEX
void main() {
  vHalfSize = 0.5 * vec2(length(uModel[0].xyz), length(uModel[2].xyz));
  vPoint = 2.0 * aPosition.xz * (vHalfSize + _Margin);
  vec3 world = uModel[3].xyz + vec3(vPoint.x, 0.0, vPoint.y);
  vPixel = PixelSize(world);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
#endif
