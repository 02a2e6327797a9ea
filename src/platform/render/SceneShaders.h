#pragma once

namespace engine {

// Sources of the scene pass, without the version line (see Gl.h). Instances carry their model
// matrix in attributes 3-6 and their normal matrix in 7-9, so one draw covers every object that
// shares a mesh and a material.

// The sky gradient, put in front of the fragment shaders that need it (sky, lit surfaces).
inline constexpr const char* kSkyGradient = R"(
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
vec3 Sky(vec3 direction) {
  float y = direction.y;
  return y >= 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(y)) : mix(uSkyHorizon, uGround, sqrt(-y));
}
)";

inline constexpr const char* kLitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vUv = aUv;
  vShadow = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
uniform vec4 uColor;
uniform bool uHasTexture;
uniform sampler2D uMainTexture;
uniform float uGlossiness;
uniform float uShininess;
uniform float uSpecularScale;
uniform float uMetallic;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uCameraPosition;
uniform bool uReceiveShadows;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

// 1 lit, 0 in shadow. The comparison sampler filters four texels at once, which softens the
// edge enough at this map size; more taps cost too much on software renderers.
float Lit(vec3 normal) {
  if (!uReceiveShadows || uShadowStrength <= 0.0) return 1.0;
  vec3 coord = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (coord.z >= 1.0 || any(lessThan(coord.xy, vec2(0.0))) || any(greaterThan(coord.xy, vec2(1.0))))
    return 1.0;
  float slope = 1.0 - clamp(dot(normal, uToLight), 0.0, 1.0);
  coord.z -= 0.0015 + 0.004 * slope;
  return mix(1.0, texture(uShadowMap, coord), uShadowStrength);
}

void main() {
  vec4 base = uColor;
  if (uHasTexture) base *= texture(uMainTexture, vUv);
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPosition - vWorld);
  vec3 l = uToLight;
  float lit = Lit(n);

  // A small physically-minded model: metals have no diffuse part and reflect in their own colour;
  // glossiness sharpens the highlight and lets the sky show in the reflection. What depends only
  // on the material (uShininess, uSpecularScale) comes from the CPU: every pixel counts on
  // software renderers.
  vec3 diffuse = base.rgb * (1.0 - uMetallic);
  vec3 f0 = mix(vec3(0.04), base.rgb, uMetallic);
  float rim = 1.0 - max(dot(n, v), 0.0);
  float rim2 = rim * rim;
  vec3 fresnel = f0 + (1.0 - f0) * (rim2 * rim2 * rim * uGlossiness);
  vec3 h = normalize(l + v);
  float nl = max(dot(n, l), 0.0);
  float direct = nl * lit;
  float specular = pow(max(dot(n, h), 0.0), uShininess) * uSpecularScale;

  vec3 ambient = mix(uGround, uSkyTop, n.y * 0.5 + 0.5) * 0.45;
  vec3 reflection = uGlossiness > 0.0 ? mix(ambient, Sky(reflect(-v, n)), uGlossiness) : ambient;
  vec3 color = diffuse * (ambient + uLightColor * direct) +
               fresnel * (reflection + uLightColor * (specular * direct));
  fragColor = vec4(color, base.a);
}
)";

inline constexpr const char* kShadowVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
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
