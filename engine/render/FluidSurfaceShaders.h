#pragma once
// GLSL sources of the fluid surface (internal to engine/render). They use only what GLSL ES 3.00 also has,
// so one source serves desktop GL and WebGL 2: FluidSurfacePass::Settings::shaderHeader is prepended.

namespace Engine::FluidSurfaceShaders {

/// Conversions between view-space depth and the depth buffer's window depth, and back to view positions.
inline constexpr const char* DepthFunctions = R"(
uniform mat4 uProjection;

float WindowDepth(float viewDepth) {
    return 0.5 * (uProjection[2][2] + uProjection[3][2] / viewDepth) + 0.5;
}

vec3 ViewPosition(vec2 screenUv, float viewDepth) {
    vec2 ndc = screenUv * 2.0 - 1.0;
    return vec3(ndc.x * viewDepth / uProjection[0][0], ndc.y * viewDepth / uProjection[1][1], viewDepth);
}
)";

/// Vertex stage of particle splats: a camera-facing square per instance (centre xyz, radius w).
inline constexpr const char* SplatVertex = R"(
layout(location = 0) in vec4 aSphere;
uniform mat4 uView;
uniform float uSplatScale;
out vec2 vCorner;
out vec3 vCentre;
out float vRadius;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
    vec3 centre = (uView * vec4(aSphere.xyz, 1.0)).xyz;
    float radius = aSphere.w * uSplatScale;
    vCorner = corner;
    vCentre = centre;
    vRadius = radius;
    gl_Position = uProjection * vec4(centre + vec3(corner * radius, 0.0), 1.0);
}
)";

/// What both splat fragment stages start from: the square's position and the sphere it stands for.
inline constexpr const char* SplatFragmentInputs = R"(
in vec2 vCorner;
in vec3 vCentre;
in float vRadius;

// How far the sphere reaches towards the eye here, over its radius; fragments outside its disc are dropped.
float Bulge() {
    float d2 = dot(vCorner, vCorner);
    if (d2 > 1.0) discard;
    return sqrt(1.0 - d2);
}
)";

/// Fragment stage of depth splats: the nearest sphere surface's view depth, depth-tested against the others.
inline constexpr const char* DepthSplatFragment = R"(
out vec4 fragDepth;
void main() {
    float depth = vCentre.z - Bulge() * vRadius;
    fragDepth = vec4(depth, 0.0, 0.0, 1.0);
    gl_FragDepth = WindowDepth(depth);
}
)";

/// Fragment stage of thickness splats: each sphere adds the length of the view ray inside it.
inline constexpr const char* ThicknessSplatFragment = R"(
out vec4 fragThickness;
void main() {
    fragThickness = vec4(2.0 * Bulge() * vRadius, 0.0, 0.0, 1.0);
}
)";

/// Vertex stage of full-screen passes: one triangle covering the viewport, no vertex buffer.
inline constexpr const char* FullScreenVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

/// One direction of the depth-aware smoothing: a Gaussian over a width of uWorldRadius metres on screen,
/// where samples further than a few uDepthFalloff in depth (another layer, the background) weigh nothing.
/// Empty texels (depth 0) stay empty, but for narrow gaps between two stretches of one layer, which close.
inline constexpr const char* SmoothFragment = R"(
uniform sampler2D uDepth;
uniform vec2 uDirection;
uniform float uWorldRadius;
uniform float uDepthFalloff;
uniform float uPixelsPerMetre;
out vec4 fragDepth;
const int Taps = 10;
const float MaxRadiusPixels = 20.0;
const int GapTexels = 3;  // the widest gap between two stretches of one layer that closes
void main() {
    vec2 texel = 1.0 / vec2(textureSize(uDepth, 0));
    float depth = texture(uDepth, gl_FragCoord.xy * texel).r;
    if (depth <= 0.0) {
        float filled = 0.0;
        for (int gap = GapTexels; gap >= 1; --gap) {
            float ahead = texture(uDepth, (gl_FragCoord.xy + uDirection * float(gap)) * texel).r;
            float behind = texture(uDepth, (gl_FragCoord.xy - uDirection * float(gap)) * texel).r;
            bool oneLayer = ahead > 0.0 && behind > 0.0 && abs(ahead - behind) < uDepthFalloff;
            if (oneLayer) filled = 0.5 * (ahead + behind);
        }
        fragDepth = vec4(filled, 0.0, 0.0, 1.0);
        return;
    }
    float radius = min(uWorldRadius * uPixelsPerMetre / depth, MaxRadiusPixels);
    float spacing = max(floor(radius / float(Taps) + 0.5), 1.0);  // whole texels: no aliasing pattern
    float sum = depth;
    float weights = 1.0;
    float rangeScale = 1.0 / (2.0 * uDepthFalloff * uDepthFalloff);
    for (int i = -Taps; i <= Taps; ++i) {
        if (i == 0) continue;
        vec2 at = (gl_FragCoord.xy + uDirection * (float(i) * spacing)) * texel;
        float neighbour = texture(uDepth, at).r;
        if (neighbour <= 0.0) continue;
        float r = float(i) / float(Taps);
        float dz = neighbour - depth;
        float w = exp(-2.0 * r * r - dz * dz * rangeScale);
        sum += neighbour * w;
        weights += w;
    }
    fragDepth = vec4(sum / weights, 0.0, 0.0, 1.0);
}
)";

/// The surface's shading, over the scene: normals from the smoothed depth, a golden body deepening with the
/// thickness (light absorbed per colour channel), wrapped sun light, a soft highlight, a warm rim towards
/// grazing angles and a darker band where the thin edge turns down to the floor. Writes the surface's depth.
inline constexpr const char* CompositeFragment = R"(
uniform sampler2D uDepth;
uniform sampler2D uThickness;
uniform mat4 uCameraToWorld;
uniform vec4 uColor;
uniform float uLayer;
out vec4 fragColor;
const float NormalSpan = 2.0;  // pixels between the depths a normal is taken from: wider is calmer

float DepthAt(vec2 pixel, vec2 texel) {
    return texture(uDepth, pixel * texel).r;
}

// The central difference on a smooth stretch; at an edge the difference on the side whose depth is
// closer (the other may be another layer or the background).
vec3 Slope(vec3 centre, vec2 pixel, vec2 step, vec2 texel) {
    float ahead = DepthAt(pixel + step, texel);
    float behind = DepthAt(pixel - step, texel);
    if (ahead <= 0.0 && behind <= 0.0) return vec3(step, 0.0);
    vec3 toAhead = ViewPosition((pixel + step) * texel, ahead) - centre;
    vec3 fromBehind = centre - ViewPosition((pixel - step) * texel, behind);
    if (ahead > 0.0 && behind > 0.0 && max(abs(toAhead.z), abs(fromBehind.z)) < uLayer)
        return 0.5 * (toAhead + fromBehind);
    bool useAhead = ahead > 0.0 && (behind <= 0.0 || abs(toAhead.z) < abs(fromBehind.z));
    return useAhead ? toAhead : fromBehind;
}

void main() {
    vec2 texel = 1.0 / vec2(textureSize(uDepth, 0));
    vec2 pixel = gl_FragCoord.xy;
    float depth = DepthAt(pixel, texel);
    if (depth <= 0.0) discard;
    vec3 viewPosition = ViewPosition(pixel * texel, depth);
    vec3 viewNormal = normalize(cross(Slope(viewPosition, pixel, vec2(0.0, NormalSpan), texel),
                                      Slope(viewPosition, pixel, vec2(NormalSpan, 0.0), texel)));
    vec3 normal = normalize(mat3(uCameraToWorld) * viewNormal);
    vec3 world = (uCameraToWorld * vec4(viewPosition, 1.0)).xyz;
    float layers = texture(uThickness, pixel * texel).r / uLayer;

    vec3 body = pow(uColor.rgb, vec3(0.8 + 0.08 * clamp(layers, 1.5, 6.0)));
    vec3 toLight = -uLightDirection;
    vec3 toEye = normalize(uCameraPosition - world);
    float wrapped = max(dot(normal, toLight) * 0.6 + 0.4, 0.0);
    vec3 ambient = uAmbient.rgb * mix(0.7, 1.1, 0.5 + 0.5 * normal.y);
    vec3 lit = body * (ambient + uLightColor.rgb * wrapped) * 0.85;
    lit /= max(1.0, max(lit.r, max(lit.g, lit.b)));  // brighter stays golden: no clipping towards yellow
    float highlight = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 16.0);
    float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 3.0) * (0.5 + 0.5 * normal.y);
    lit += mix(uLightColor.rgb, uColor.rgb, 0.3) * (0.3 * highlight);
    lit += mix(uColor.rgb, vec3(1.0), 0.4) * (0.2 * rim);
    float side = smoothstep(0.1, 0.4, 1.0 - normal.y);
    float thin = 1.0 - smoothstep(0.8, 2.0, layers);
    lit *= 1.0 - 0.4 * side * thin;

    fragColor = vec4(lit, smoothstep(0.05, 0.6, layers));
    gl_FragDepth = WindowDepth(depth);
}
)";

}  // namespace Engine::FluidSurfaceShaders
