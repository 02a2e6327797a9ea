#pragma once

namespace engine {

// Sources of the scene pass, without the version line (see Gl.h). Instances carry their model
// matrix in attributes 3-6 and their normal matrix in 7-9, so one draw covers every object that
// shares a mesh and a material.

// The sky, put in front of the fragment shaders that need it (sky, lit surfaces): a gradient
// from the zenith to a bright horizon band, and below it the ground (or the sea) fading into the
// same band, with a glow round the sun. Fog fades surfaces into the sky behind them, so whatever
// ends short of the horizon (the sea's edge, the far plane) meets it without a seam.
inline constexpr const char* kSkyGradient = R"(
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uToLight;
uniform vec3 uLightColor;
vec3 Sky(vec3 direction) {
  float y = direction.y;
  vec3 colour = mix(uSkyHorizon, y >= 0.0 ? uSkyTop : uGround, min(1.0, sqrt(abs(y)) * 1.6));
  float sun = max(dot(direction, uToLight), 0.0);
  sun *= sun;
  sun *= sun;
  return colour + uLightColor * (0.25 * sun * sun);
}
)";

// Whatever varies linearly across a triangle is worked out per vertex: on a software renderer
// every instruction of the fragment shader runs for each of a million pixels. Textured materials
// get their own build of the fragment shader (TEXTURED defined): llvmpipe pays for a texture
// lookup even behind a branch that is not taken.
inline constexpr const char* kLitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uCameraPosition;
uniform vec3 uToLight;
// 0: the mesh's own uvs; otherwise the texture repeats every this many metres over the faces of
// a box, turned so that v runs along the longer side of each face (planks along the road).
uniform float uTextureMetres;
uniform vec2 uTextureOffset;
out vec3 vToEye;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadow;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vToEye = uCameraPosition - world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vec2 uv = aUv;
  if (uTextureMetres > 0.0) {
    vec3 scale = vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
    vec3 metres = aPosition * scale / uTextureMetres;
    vec3 facing = abs(aNormal);
    bool top = facing.y > 0.5, side = facing.x > 0.5;
    uv = top ? metres.xz : side ? metres.zy : metres.xy;
    vec2 extent = top ? scale.xz : side ? scale.zy : scale.xy;
    if (extent.x > extent.y) uv = uv.yx;
  }
  vUv = uv + uTextureOffset;
  // Surfaces turned away from the light need a larger bias against shadow acne. The normal is
  // constant across a box face and nearly so across a sphere's triangle.
  float slope = 1.0 - clamp(dot(normalize(vNormal), uToLight), 0.0, 1.0);
  vShadow = (uShadowMatrix * world).xyz - vec3(0.0, 0.0, 0.0015 + 0.004 * slope);
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragmentShader = R"(
in vec3 vToEye;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadow;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform float uGlossiness;
uniform float uShininess;
uniform float uSpecularScale;
uniform float uMetallic;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform float uEmission;
uniform vec2 uFog;
out vec4 fragColor;

// 1 lit, 0 in shadow: two comparison lookups a texel and a half apart across the diagonal, each
// of which the sampler filters over four texels, so the edge fades over about three texels
// instead of stepping; more taps cost software renderers too much. Outside the map the sampler
// meets its cleared border and reads lit.
float Lit() {
  vec2 d = uShadowTexel * vec2(0.75, -0.75);
  return 0.5 * (texture(uShadowMap, vShadow + vec3(d, 0.0)) +
                texture(uShadowMap, vShadow - vec3(d, 0.0)));
}

void main() {
  vec4 base = uColor;
#ifdef TEXTURED
  base *= texture(uMainTexture, vUv);
#endif
  vec3 n = normalize(vNormal);
  vec3 v = normalize(vToEye);
  vec3 l = uToLight;
  // uShadowStrength is 0 for surfaces that receive no shadows; they skip the lookups.
  float lit = uShadowStrength > 0.0 ? mix(1.0, Lit(), uShadowStrength) : 1.0;

  // A small physically-minded model: metals have no diffuse part and reflect in their own colour;
  // glossiness sharpens the highlight and lets the sky show in the reflection. What depends only
  // on the material (uShininess, uSpecularScale) comes from the CPU.
  vec3 diffuse = base.rgb * (1.0 - uMetallic);
  vec3 f0 = mix(vec3(0.04), base.rgb, uMetallic);
  float rim = 1.0 - max(dot(n, v), 0.0);
  float rim2 = rim * rim;
  vec3 fresnel = f0 + (1.0 - f0) * (rim2 * rim2 * rim * uGlossiness);
  vec3 h = normalize(l + v);
  float direct = max(dot(n, l), 0.0) * lit;
  float specular = pow(max(dot(n, h), 0.0), uShininess) * uSpecularScale;

  vec3 ambient = mix(uGround, uSkyTop, n.y * 0.5 + 0.5) * 0.45;
  vec3 reflection = mix(ambient, Sky(reflect(-v, n)), uGlossiness);
  vec3 color = diffuse * (ambient + uLightColor * direct) +
               fresnel * (reflection + uLightColor * (specular * direct)) + base.rgb * uEmission;
  // Distance fog (start, end in metres) into the sky behind the surface.
  float fog = clamp((length(vToEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
  fragColor = vec4(mix(color, Sky(-v), fog * fog), base.a);
}
)";

inline constexpr const char* kShadowVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

inline constexpr const char* kShadowFragmentShader = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A triangle over the whole screen at the far plane; each pixel looks up its view ray.
inline constexpr const char* kSkyVertexShader = R"(
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragmentShader = R"(
in vec3 vRay;
out vec4 fragColor;
void main() { fragColor = vec4(Sky(normalize(vRay)), 1.0); }
)";

}  // namespace engine
