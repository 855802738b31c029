#pragma once

namespace bd::render {

// How glossy lit surfaces look: the strength of the sun's highlight. Its tightness, the power of
// 32 in the mesh shader, is reached by squaring five times: on a software renderer pow costs a
// logarithm and an exponential at every pixel.
inline constexpr float kSpecularStrength = 0.15f;

// Shapes: lit by one sun with an ambient share, a highlight, a pattern and distance fog. The
// pattern's coordinates come from the shape's own faces in metres, so a long wall repeats its
// bricks instead of stretching them. The flat-faced shapes' depth is laid first by the depth
// shaders below, so their position must come out to the same bits here: hence `invariant`.
// The sun's diffuse share is worked out at the corners: it shines from one direction, so a flat
// face takes the same share all over, and the normal leaves here whole, so the pixels need not
// normalise it. The highlight and the fog stay with the pixels, sharing their distance to the
// eye: the ground and the long roads are faces far wider than the fog's range or the highlight's
// spot, whose corners would fog them whole and lose the sun's sheen on them.
inline constexpr const char* kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormalTurn;
layout(location = 9) in vec4 iColour;
layout(location = 10) in vec3 iSize;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uTileMetres;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform float uAmbient;
invariant gl_Position;
out vec4 vLitShare;
out vec3 vShinyNormal;
out vec3 vToEye;
out vec2 vUv;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vec3 normal = normalize(iNormalTurn * aNormal);
  float diffuse = max(dot(normal, -uLightDirection), 0.0);
  vLitShare = vec4(iColour.rgb * (uAmbient + (1.0 - uAmbient) * diffuse * uLightColour), iColour.a);
  // A face turned from the sun has no highlight: a zero normal gives it none.
  vShinyNormal = diffuse > 0.0 ? normal : vec3(0.0);
  vToEye = uEye - world.xyz;
  vec3 metres = aPosition * iSize / uTileMetres;
  vec3 facing = abs(aNormal);
  if (facing.x > facing.y && facing.x > facing.z) {
    vUv = metres.zy;
  } else if (facing.y > facing.z) {
    vUv = metres.xz;
  } else {
    vUv = metres.xy;
  }
}
)";

// Built twice: with kPatternedDefine for the shapes with a pattern, and without for the plain
// ones. A software renderer runs both sides of a branch and masks one off, so a uniform that
// switched the pattern off would still pay for its sampling at every pixel.
inline constexpr const char* kPatternedDefine = "PATTERNED";
inline constexpr const char* kMeshFragmentShader = R"(#version 330 core
in vec4 vLitShare;
in vec3 vShinyNormal;
in vec3 vToEye;
in vec2 vUv;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform float uSpecular;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
#ifdef PATTERNED
uniform sampler2D uPattern;
#endif
out vec4 fragColour;
void main() {
  float distanceToEye = length(vToEye);
  vec3 toEye = vToEye / max(distanceToEye, 1e-5);
  float facing = max(dot(vShinyNormal, normalize(toEye - uLightDirection)), 0.0);
  facing *= facing;
  facing *= facing;
  facing *= facing;
  facing *= facing;
  vec3 lit = vLitShare.rgb;
#ifdef PATTERNED
  lit *= texture(uPattern, vUv).rgb;
#endif
  lit += (uSpecular * facing * facing) * uLightColour;
  float fog = clamp((distanceToEye - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  fragColour = vec4(mix(lit, uFogColour, fog), vLitShare.a);
}
)";

// The depth of the shapes alone, laid before they are coloured so that each pixel is lit and
// patterned once, by the shape that shows there, rather than once for every shape drawn over it.
// The position is worked out as the mesh shader does it.
inline constexpr const char* kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 iModel;
uniform mat4 uViewProjection;
invariant gl_Position;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kDepthFragmentShader = R"(#version 330 core
void main() {
}
)";

// Particles: round soft puffs that always face the camera, unlit, fogged like the shapes.
inline constexpr const char* kParticleVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentreAndSize;
layout(location = 2) in vec4 iColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uEye;
out vec2 vCorner;
out vec4 vColour;
out float vDistance;
void main() {
  vec3 world = iCentreAndSize.xyz + (aCorner.x * uCameraRight + aCorner.y * uCameraUp) * iCentreAndSize.w;
  gl_Position = uViewProjection * vec4(world, 1.0);
  vCorner = aCorner;
  vColour = iColour;
  vDistance = length(uEye - world);
}
)";

inline constexpr const char* kParticleFragmentShader = R"(#version 330 core
in vec2 vCorner;
in vec4 vColour;
in float vDistance;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
out vec4 fragColour;
void main() {
  float edge = 1.0 - smoothstep(0.25, 0.5, length(vCorner));
  if (edge <= 0.0) {
    discard;
  }
  float fog = clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  fragColour = vec4(mix(vColour.rgb, uFogColour, fog), vColour.a * edge);
}
)";

}  // namespace bd::render
