#pragma once

namespace bd::render {

// How glossy lit surfaces look: the strength of the sun's highlight. Its tightness, the power of
// 32 in the mesh shader, is reached by squaring five times: on a software renderer pow costs a
// logarithm and an exponential at every pixel.
inline constexpr float kSpecularStrength = 0.15f;

// Shapes: lit by one sun with an ambient share, a highlight, a pattern and distance fog. The
// pattern's coordinates come from the shape's own faces in metres, so a long wall repeats its
// bricks instead of stretching them. The see-through shapes' depth is laid first by the depth
// shaders below, so their position must come out to the same bits here: hence `invariant`.
// The sun's diffuse share is worked out at the corners: it shines from one direction, so a flat
// face takes the same share all over, and the normal leaves here whole, so the pixels need not
// normalise it. The highlight and the fog stay with the pixels, sharing their distance to the
// eye: the ground and the long roads are faces far wider than the fog's range or the highlight's
// spot, whose corners would fog them whole and lose the sun's sheen on them.
//
// Built with kFlatFacesDefine for the flat-faced shapes (boxes, planes, ramps), whose normal is
// the same all over a face: the lit colour and the normal's share of the sun come flat, not
// interpolated, and the highlight needs only two more numbers from the corners, the eye's offset
// along the normal and along the light, which are linear over a flat face and so come exact. A
// software renderer pays for every interpolated number and every instruction at every pixel.
inline constexpr const char* kFlatFacesDefine = "FLAT_FACES";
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
#ifdef FLAT_FACES
flat out vec4 vLitShare;
flat out float vSunAlongNormal;
out float vEyeAlongNormal;
out float vEyeAlongLight;
#else
out vec4 vLitShare;
out vec3 vShinyNormal;
#endif
out vec3 vToEye;
out vec2 vUv;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vec3 normal = normalize(iNormalTurn * aNormal);
  float diffuse = max(dot(normal, -uLightDirection), 0.0);
  vLitShare = vec4(iColour.rgb * (uAmbient + (1.0 - uAmbient) * diffuse * uLightColour), iColour.a);
  // A face turned from the sun has no highlight: a zero normal gives it none.
  vec3 shinyNormal = diffuse > 0.0 ? normal : vec3(0.0);
  vToEye = uEye - world.xyz;
#ifdef FLAT_FACES
  vSunAlongNormal = dot(shinyNormal, uLightDirection);
  vEyeAlongNormal = dot(shinyNormal, vToEye);
  vEyeAlongLight = dot(uLightDirection, vToEye);
#else
  vShinyNormal = shinyNormal;
#endif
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

// Built with kPatternedDefine for the shapes with a pattern, and without for the plain ones. A
// software renderer runs both sides of a branch and masks one off, so a uniform that switched
// the pattern off would still pay for its sampling at every pixel. The fog comes as a scale and
// an offset of the distance, and the highlight's colour times its strength, so that the pixels
// need no division and no product that is the same for all of them.
inline constexpr const char* kPatternedDefine = "PATTERNED";
inline constexpr const char* kMeshFragmentShader = R"(#version 330 core
#ifdef FLAT_FACES
flat in vec4 vLitShare;
flat in float vSunAlongNormal;
in float vEyeAlongNormal;
in float vEyeAlongLight;
#else
in vec4 vLitShare;
in vec3 vShinyNormal;
uniform vec3 uLightDirection;
#endif
in vec3 vToEye;
in vec2 vUv;
uniform vec3 uSheen;
uniform vec3 uFogColour;
uniform vec2 uFogScale;
#ifdef PATTERNED
uniform sampler2D uPattern;
#endif
out vec4 fragColour;
void main() {
  float squaredDistance = max(dot(vToEye, vToEye), 1e-10);
  float inverseDistance = inversesqrt(squaredDistance);
  float distanceToEye = squaredDistance * inverseDistance;
#ifdef FLAT_FACES
  // The normal's share of the half way between the eye and the sun, e - l for the unit way to
  // the eye e and the light's l, whose length is the root of 2 - 2 e.l.
  float halfWay = max(2.0 - 2.0 * vEyeAlongLight * inverseDistance, 1e-10);
  float facing = (vEyeAlongNormal * inverseDistance - vSunAlongNormal) * inversesqrt(halfWay);
  facing = max(facing, 0.0);
#else
  vec3 toEye = vToEye * inverseDistance;
  float facing = max(dot(vShinyNormal, normalize(toEye - uLightDirection)), 0.0);
#endif
  facing *= facing;
  facing *= facing;
  facing *= facing;
  facing *= facing;
  vec3 lit = vLitShare.rgb;
#ifdef PATTERNED
  lit *= texture(uPattern, vUv).rgb;
#endif
  lit += (facing * facing) * uSheen;
  float fog = clamp(distanceToEye * uFogScale.x + uFogScale.y, 0.0, 1.0);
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
