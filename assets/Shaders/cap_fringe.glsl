// A cap's smooth edge, and its close shadow on the ropes that run out from under it.
#ifdef VERTEX
void main() { PlaceCap(1.55, _Height - 0.03); }
#else
void main() {
  float shade = clamp((1.42 - length(vPoint + 0.12 * LightSide())) / 0.55, 0.0, 1.0);
  oColor = mix(Shadow(0.42 * shade * shade), vec4(EdgeColor(), 1.0), Coverage(length(vPoint) - 1.0, vPixel));
}
#endif
