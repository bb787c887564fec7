// A glowing ring round a hole.
uniform vec4 _Color;
uniform float _Width;
uniform float _Fill;

#ifdef FRAGMENT
void main() {
  float edge = length(vPoint) - vHalfSize.x;
  float glow = 1.0 - smoothstep(-0.02, _Margin, abs(edge));
  float wash = max(0.4 * glow * glow, _Fill * Coverage(edge, vPixel));
  vec4 tint = vec4(_Color.rgb, 1.0);
  vec4 color = Over(vec4(0.9) * Coverage(abs(edge) - 0.5 * _Width - 0.016, vPixel), tint * wash);
  oColor = Over(tint * Coverage(abs(edge) - 0.5 * _Width, vPixel), color) * _Color.a;
}
#endif
