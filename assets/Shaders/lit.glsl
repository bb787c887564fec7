// A plain lit surface for any mesh.
uniform vec4 _Color;
uniform sampler2D _Texture;
uniform vec4 _TextureTiling;
VARYING vec3 vNormal;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vNormal = transpose(inverse(mat3(uModel))) * aNormal;
  vUv = aUv * _TextureTiling.xy + _TextureTiling.zw;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
void main() {
  float light = 0.35 + 0.65 * max(dot(normalize(vNormal), uToLight), 0.0);
  oColor = vec4(Shade(_Color.rgb * texture(_Texture, vUv).rgb, light), 1.0);
}
#endif
