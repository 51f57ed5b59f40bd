#pragma once
// GLSL sources shared by the render passes (internal to engine/render).

namespace Engine::ShaderSources {

/// First lines of every shader: GLSL 3.30 core, or GLSL ES 3.00 with high precision for WebGL 2.
#ifdef __EMSCRIPTEN__
inline constexpr const char* Version =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
#else
inline constexpr const char* Version = "#version 330 core\n";
#endif

/// Uniforms and the shading function of lit colour materials: sun, sky-tinted ambient and a soft highlight.
inline constexpr const char* LitFunctions = R"(
uniform vec3 uLightDirection;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform vec3 uCameraPosition;

vec3 Shade(vec3 albedo, vec3 normal, vec3 worldPosition, float gloss) {
    vec3 n = normalize(normal);
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = uAmbient.rgb * mix(0.65, 1.0, 0.5 + 0.5 * n.y);
    vec3 toEye = normalize(uCameraPosition - worldPosition);
    float highlight = gloss * pow(max(dot(n, normalize(toLight + toEye)), 0.0), 40.0);
    return albedo * (ambient + uLightColor.rgb * diffuse) + uLightColor.rgb * highlight;
}
)";

/// Vertex stage of instanced meshes: per-vertex position, normal, colour; per-instance model and colour.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vColor = aColor * aTint;
    gl_Position = uViewProjection * world;
}
)";

/// Fragment stage of lit meshes.
inline constexpr const char* MeshFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
uniform float uGloss;
out vec4 fragColor;
void main() {
    fragColor = vec4(Shade(vColor.rgb, vNormal, vWorldPosition, uGloss), vColor.a);
}
)";

/// Vertex stage of instanced spheres: per-instance centre and radius.
inline constexpr const char* SphereVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aSphere;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
void main() {
    vec3 world = aSphere.xyz + aPosition * aSphere.w;
    vWorldPosition = world;
    vNormal = aNormal;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

/// Fragment stage of instanced spheres: one colour, glossy.
inline constexpr const char* SphereFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(Shade(uColor.rgb, vNormal, vWorldPosition, 0.6), uColor.a);
}
)";

/// Vertex stage of blob shadows: a unit quad per instance laid on the ground (centre xyz, radius w).
inline constexpr const char* ShadowVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aBlob;
layout(location = 2) in float aStrength;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vStrength;
void main() {
    vLocal = aCorner;
    vStrength = aStrength;
    vec3 world = aBlob.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aBlob.w;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

/// Fragment stage of blob shadows: a dark disc that fades softly towards its rim.
inline constexpr const char* ShadowFragment = R"(
in vec2 vLocal;
in float vStrength;
out vec4 fragColor;
void main() {
    float d = length(vLocal);
    float alpha = vStrength * (1.0 - smoothstep(0.35, 1.0, d));
    fragColor = vec4(0.0, 0.0, 0.0, alpha);
}
)";

/// Vertex stage of 2D canvas quads.
inline constexpr const char* CanvasVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
uniform mat4 uCanvasToClip;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out vec4 vFill;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vFill = aFill;
    gl_Position = uCanvasToClip * vec4(aPosition, 0.0, 1.0);
}
)";

/// Fragment stage of 2D canvas quads: rounded boxes, circles and rings by distance, textures, fill amounts.
/// vShape: half size, corner radius, ring thickness; vFill: method, amount, origin, texture mode.
inline constexpr const char* CanvasFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in vec4 vFill;
uniform sampler2D uTexture;
out vec4 fragColor;
const float TAU = 6.28318530718;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float FillPosition(vec2 p, vec2 halfSize, float method) {
    if (method < 1.5) return p.x / (2.0 * halfSize.x) + 0.5;
    if (method < 2.5) return p.y / (2.0 * halfSize.y) + 0.5;
    return fract(atan(p.x, p.y) / TAU + 1.0);  // clockwise from the top
}

void main() {
    vec4 color = vColor;
    if (vFill.w > 1.5) {
        color *= texture(uTexture, vUv);
    } else if (vFill.w > 0.5) {
        color.a *= texture(uTexture, vUv).r;
    } else {
        float d = RoundedBox(vLocal, vShape.xy, vShape.z);
        if (vShape.w > 0.0) d = abs(d + 0.5 * vShape.w) - 0.5 * vShape.w;
        color.a *= clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
    }
    if (vFill.x > 0.5) {
        float t = FillPosition(vLocal, vShape.xy, vFill.x);
        if (vFill.z > 0.5) t = 1.0 - t;
        if (t > vFill.y) discard;
    }
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

}  // namespace Engine::ShaderSources
