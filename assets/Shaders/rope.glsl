// What a rope's passes share. Its vertices come in threes on the centre line: aUv.x is -1, 0 or 1, aUv.y the
// distance along the rope, and aNormal the tangent, as long as the rope's radius.
uniform vec4 _Color;
uniform vec4 _TextureTiling;  // y: strands to a unit of length; w: their offset

// How many strands the pattern advances from the middle of the tube to its edge.
const float kTwist = 0.95;
// How far, in radii, the outline dips between two strands.
const float kScallop = 0.11;

// -1..1 across a strand, 0 on its crest.
float AcrossStrand(float phase) { return 2.0 * fract(phase) - 1.0; }

// Where the outline lies, in radii, on the side that `across` points to.
float OutlineAt(float phase, float across) {
  float strand = AcrossStrand(phase + (across < 0.0 ? -kTwist : kTwist) * 0.85);
  return 1.04 - kScallop * strand * strand;
}

// The body fades to this at its stepped edge, and the fringe carries it on to a smooth one.
vec3 EdgeColor() { return Shade(_Color.rgb, 0.16); }

// From the centre line. Where a ribbon fans out round a tight bend, this stays true and a plain
// coordinate across the ribbon does not.
VARYING vec3 vOffset;

#ifdef VERTEX
float Phase() { return aUv.y * _TextureTiling.y + _TextureTiling.w; }

vec3 Sideways(vec3 viewed) {
  vec3 side = cross(aNormal, viewed);
  return side / max(length(side), 1e-6);
}
#endif
