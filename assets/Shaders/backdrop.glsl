// Fills the view with a gradient, a glow behind the board and a faint pattern of dots.
uniform vec4 _Color;
uniform vec4 _BottomColor;
VARYING vec2 vScreen;

#ifdef VERTEX
void main() {
  vScreen = 2.0 * aPosition.xz;
  gl_Position = vec4(vScreen, 0.0, 1.0);
}
#else
void main() {
  vec3 color = mix(_BottomColor.rgb, _Color.rgb, smoothstep(-1.15, 0.95, vScreen.y));
  // In halves of the view's height, so that the dots stay round in any window.
  float pixel = abs(dFdy(vScreen.y));
  vec2 p = vec2(vScreen.x * pixel / abs(dFdx(vScreen.x)), vScreen.y);
  vec2 cell = fract(vec2(p.x + p.y, p.x - p.y) * 7.0) - 0.5;
  float dots = Coverage((length(cell) - 0.075) / 9.9, pixel);
  color = mix(color, color * vec3(0.975, 0.94, 0.89), dots * smoothstep(0.45, 1.1, length(p)));
  color = mix(color, color * vec3(0.985, 0.95, 0.9), smoothstep(0.8, 1.7, length(vScreen)));
  // Half a step of noise hides the bands of an eight-bit gradient.
  oColor = vec4(color + (Hash(gl_FragCoord.xy) - 0.5) / 255.0, 1.0);
}
#endif
