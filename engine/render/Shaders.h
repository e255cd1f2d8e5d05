/*
 * Holds the GLSL text for lit meshes, their shadow pass, particles and trails, the sky, flat
 * rectangles and the picture effects that run over a finished image. FOG_FUNCTION in the mesh and
 * sprite fragments is a placeholder: kFogFunction's text has to take its place before compiling,
 * since fogAmount and uFogColor are declared there. A vertex source and the fragment source linked
 * with it must agree on the names and types of what they pass on. The full-screen and quad vertex
 * sources work out their corners from gl_VertexID and so read no vertex attributes. The effects
 * read the picture from uSource at vUv and write a new one, so they can't draw into the texture
 * they are sampling.
 */
#pragma once

// GLSL bodies of the renderer's programs (the version line is added when compiling). They keep to
// what GLSL ES 3.00 also accepts.

namespace engine::shaders {

// Fog as RenderSettings::fogFactor computes it; uFogMode 0 linear, 1 exp, 2 exp², -1 off.
inline constexpr const char* kFogFunction = R"(
uniform int uFogMode;
uniform vec4 uFogParams;  // start, end, density
uniform vec3 uFogColor;
float fogAmount(float d) {
  if (uFogMode < 0) return 0.0;
  if (uFogMode == 0) {
    float span = uFogParams.y - uFogParams.x;
    return span <= 0.0 ? step(uFogParams.y, d) : clamp((d - uFogParams.x) / span, 0.0, 1.0);
  }
  float x = uFogParams.z * d;
  return uFogMode == 1 ? 1.0 - exp(-x) : 1.0 - exp(-x * x);
}
)";

// The world position is computed once and serves the fog distance, the shadow lookup and the clip
// position. Normals go through their own matrix because uModel would tilt them under uneven scale.
// vShadow is passed on undivided; the fragment stage divides by w after interpolation.
inline constexpr const char* kMeshVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(uNormalMatrix * aNormal);
  vColor = aColor;
  vUv = aUv;
  vShadow = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vShadow;
uniform vec4 uColor;
uniform float uEmission;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform int uHasTexture;
uniform sampler2D uTexture;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;
FOG_FUNCTION
float sunShadow(float facing) {
  if (uShadows == 0) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = mix(0.0025, 0.0006, facing);
  float lit = 0.0;
  for (int i = -1; i <= 1; i += 2)
    for (int j = -1; j <= 1; j += 2)
      lit += texture(uShadowMap, vec3(p.xy + vec2(float(i), float(j)) * 0.75 * uShadowTexel, p.z - bias));
  return lit * 0.25;
}
void main() {
  vec4 base = vColor * uColor;
  if (uHasTexture != 0) base *= texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  float facing = max(dot(n, uSunDirection), 0.0);
  // Hemisphere ambient: faces that look up take the sky's tint, faces that look down the ground's.
  vec3 ambient = uAmbient * mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) * 1.6;
  vec3 lit = base.rgb * (ambient + uSunColor * facing * sunShadow(facing));
  vec3 color = mix(lit, base.rgb, clamp(uEmission, 0.0, 1.0));
  float fog = fogAmount(distance(vWorld, uCameraPosition)) * (1.0 - clamp(uEmission, 0.0, 1.0) * 0.5);
  fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

// Must transform positions as kMeshVertex does for vShadow: the depths stored here are compared
// with that value, and a difference would shift the shadows or lose them.
inline constexpr const char* kShadowVertex = R"(
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// The colour is a constant because the mesh shader compares against depth, which the rasteriser
// writes by itself.
inline constexpr const char* kShadowFragment = R"(
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Camera-facing quads for particles (corner ±1) and ribbons for trails (corner 0, no rounding).
inline constexpr const char* kSpriteVertex = R"(
in vec3 aPosition;
in vec2 aCorner;
in vec4 aColor;
in float aSize;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec4 vColor;
out vec2 vCorner;
out vec3 vWorld;
void main() {
  vec3 world = aPosition + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (aSize * 0.5);
  vColor = aColor;
  vCorner = aCorner;
  vWorld = world;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Opacity is full up to 0.35 from the centre and reaches 0 at distance 1, so the quad's corners,
// at about 1.41, don't show. Trail vertices have corner 0 throughout and stay fully opaque here.
// Additive sprites fade to black in fog, because black adds nothing to the picture; mixing in the
// fog colour would make distant ones glow as fog-coloured squares of light.
inline constexpr const char* kSpriteFragment = R"(
precision highp float;
in vec4 vColor;
in vec2 vCorner;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform int uAdditive;
out vec4 fragColor;
FOG_FUNCTION
void main() {
  float soft = 1.0 - smoothstep(0.35, 1.0, length(vCorner));
  float fog = fogAmount(distance(vWorld, uCameraPosition));
  vec3 color = uAdditive != 0 ? vColor.rgb * (1.0 - fog) : mix(vColor.rgb, uFogColor, fog);
  fragColor = vec4(color, vColor.a * soft);
}
)";

// One triangle over the whole target; vUv runs 0..1 over the screen.
inline constexpr const char* kFullScreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The view ray comes from unprojecting the pixel's point on the far plane (depth 1), dividing by w
// and subtracting the camera position. Splitting on the sign of dir.y keeps the base of pow from
// going negative, where its result is undefined. Exponents below 1 make the colour leave the
// horizon quickly: at dir.y 0.1 the sky is already 28% uTop. The power of 600 draws a small, sharp
// sun and the power of 12 a wide, faint halo around it.
inline constexpr const char* kSkyFragment = R"(
precision highp float;
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
  vec3 sky = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.55)) : mix(uHorizon, uGround, pow(-dir.y, 0.35));
  float sun = max(dot(dir, uSunDirection), 0.0);
  sky += uSunColor * (pow(sun, 600.0) * 0.9 + pow(sun, 12.0) * 0.12);
  fragColor = vec4(sky, 1.0);
}
)";

// A textured or plain rectangle in target pixels (overlays) or the whole target (copies).
inline constexpr const char* kQuadVertex = R"(
uniform vec4 uRect;  // x, y, width, height in normalised device units
out vec2 vUv;
void main() {
  vec2 p = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
  vUv = p;
  gl_Position = vec4(uRect.xy + p * uRect.zw, 0.0, 1.0);
}
)";

// uColor multiplies the texture, so white with alpha 1 copies it unchanged; without a texture
// uColor is the whole output.
inline constexpr const char* kQuadFragment = R"(
precision mediump float;
in vec2 vUv;
uniform vec4 uColor;
uniform int uHasTexture;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = uColor;
  if (uHasTexture != 0) c *= texture(uTexture, vUv);
  fragColor = c;
}
)";

// viewDistance undoes the perspective depth: a stored 0 gives the near distance and 1 the far one.
// blurAt is 0 within the focus range and then grows to the largest radius. With focus (10, 2, 8),
// a point at 15.5 is 3.5 beyond the range, and 3.5 / (2 + 5) = 0.5 gives 4 pixels. The square root
// spreads the samples evenly over the disc's area instead of crowding them at the centre. The
// centre sample counts 1, so the final division works even when the other samples have weight 0.
inline constexpr const char* kDepthOfFieldFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uDepth;
uniform vec2 uTexel;
uniform vec2 uClip;   // near, far
uniform vec3 uFocus;  // distance, range, largest blur in pixels
out vec4 fragColor;
float viewDistance(vec2 uv) {
  float z = texture(uDepth, uv).r * 2.0 - 1.0;
  return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}
float blurAt(vec2 uv) {
  float off = abs(viewDistance(uv) - uFocus.x) - uFocus.y;
  return clamp(off / max(uFocus.y + uFocus.x * 0.5, 0.01), 0.0, 1.0) * uFocus.z;
}
void main() {
  float radius = blurAt(vUv);
  vec4 sum = texture(uSource, vUv);
  float weight = 1.0;
  // A golden-angle spiral of samples over the circle of confusion.
  for (int i = 1; i < 24; ++i) {
    float r = sqrt(float(i) / 23.0) * radius;
    float a = float(i) * 2.39996;
    vec2 uv = vUv + vec2(cos(a), sin(a)) * r * uTexel;
    // Sharp foreground must not smear over a blurred background.
    float w = clamp(blurAt(uv) / max(radius, 0.001), 0.0, 1.0);
    sum += texture(uSource, uv) * w;
    weight += w;
  }
  fragColor = sum / weight;
}
)";

// Brightness is the strongest channel, so a pure blue light passes as readily as a white one. The
// cut is a ramp rather than a step, which keeps pixels near the threshold from flickering in and
// out. With threshold 0.8 the ramp ends at 1.0, not 1.05, and a brightness of 0.9 keeps half its
// colour.
inline constexpr const char* kBrightFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform float uThreshold;
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb;
  float b = max(c.r, max(c.g, c.b));
  fragColor = vec4(c * smoothstep(uThreshold, min(uThreshold + 0.25, 1.0), b), 1.0);
}
)";

// Blurs along uStep only, so a round blur takes two passes, one per axis. The offsets fall between
// texels: with linear filtering a fetch blends two neighbours, and five fetches cover nine texels.
// The weights add up to 1 (0.2270 + 2 × 0.3162 + 2 × 0.0703), which keeps the brightness; change
// them together.
inline constexpr const char* kBlurFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;  // one tap apart, in texture units
out vec4 fragColor;
void main() {
  vec4 sum = texture(uSource, vUv) * 0.2270;
  sum += (texture(uSource, vUv + uStep * 1.3846) + texture(uSource, vUv - uStep * 1.3846)) * 0.3162;
  sum += (texture(uSource, vUv + uStep * 3.2308) + texture(uSource, vUv - uStep * 3.2308)) * 0.0703;
  fragColor = sum;
}
)";

// Both textures are read at the same 0..1 position, so the glow may have a lower resolution than
// the picture. The glow is added, never blended, so it can only brighten, and uIntensity 0 returns
// the source colour.
inline constexpr const char* kGlowCombineFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uGlow;
uniform float uIntensity;
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb + texture(uGlow, vUv).rgb * uIntensity;
  fragColor = vec4(c, 1.0);
}
)";

// Time moves in steps of 1/24 second, so a tear pattern holds for a moment instead of changing
// with the frame rate. Rows are grouped in bands 6 pixels high, and a band tears when its hash
// reaches 1 - jitter × intensity: with 0.4 and 0.5 that is 0.8, about one band in five, shifted
// sideways by up to 0.03 of the width. Red and blue are read on opposite sides of green to split
// the colours. Each effect is scaled by the intensity, so 0 leaves the source colour as it was.
inline constexpr const char* kGlitchFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uTime;
uniform vec4 uGlitch;  // intensity, line jitter, colour drift in pixels, noise
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  float t = floor(uTime * 24.0);
  float band = floor(vUv.y / (uTexel.y * 6.0));
  float tear = step(1.0 - uGlitch.y * uGlitch.x, hash(vec2(band, t)));
  vec2 uv = vUv + vec2((hash(vec2(t, band)) - 0.5) * 0.12 * tear * uGlitch.x, 0.0);
  float drift = uGlitch.z * uGlitch.x * uTexel.x;
  vec3 c = vec3(texture(uSource, uv + vec2(drift, 0.0)).r, texture(uSource, uv).g,
                texture(uSource, uv - vec2(drift, 0.0)).b);
  float grain = (hash(vUv / uTexel + t) - 0.5) * uGlitch.w * uGlitch.x;
  float bar = smoothstep(0.0, 0.08, abs(fract(vUv.y * 0.5 - uTime * 0.35) - 0.5)) * 0.25 + 0.75;
  c = (c + grain) * mix(1.0, bar, uGlitch.x);
  fragColor = vec4(c, 1.0);
}
)";

}  // namespace engine::shaders
