/*
 * Turns a scene into one finished picture. render() picks the settings and the sun, then runs
 * drawCamera for each enabled camera: shadow map first, then background, opaque meshes,
 * see-through meshes, trails and particles, followed by that camera's effects. Cameras with a
 * target texture draw into a named render target that later draws can sample; the others share one
 * scaled picture, which is stretched to the caller's framebuffer before the overlays go on top.
 * The passes communicate through Impl, where drawShadows leaves the light matrix and a flag for
 * drawMeshes, and through OpenGL state, so their order matters.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlResources.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffects.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Shaders.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Half the side of the square around the view that the sun's shadows cover, metres.
constexpr float kShadowReach = 45.0f;

// Splices the shared fog code in place of the first FOG_FUNCTION in the shader source. The source
// must contain that mark: without it find() returns npos and replace() throws std::out_of_range.
std::string withFog(const char* body) {
  std::string s(body);
  const std::string mark = "FOG_FUNCTION";
  s.replace(s.find(mark), mark.size(), shaders::kFogFunction);
  return s;
}

// What the frame's lighting needs, gathered once per picture.
struct Lighting {
  // Never null: render() points it at a set of defaults when the scene has no active settings.
  const RenderSettings* settings;
  glm::vec3 sunDirection{0.0f, 1.0f, 0.0f};  // towards the sun
  glm::vec3 sunColor{0.0f};
  // Null when no light is active; sunColor then stays black, and drawCamera skips the shadow pass.
  const Light* sun = nullptr;
};

// One camera's matrices and culling planes, filled in by drawCamera and read by the passes it
// calls. The planes come from viewProjection, so they must be worked out again if either matrix
// changes.
struct CameraPass {
  const Camera* camera;
  glm::mat4 view, projection, viewProjection;
  glm::vec3 position;
  std::array<glm::vec4, 6> planes;
};

}  // namespace

struct Renderer::Impl {
  Impl(Log& l, std::filesystem::path root)
      : log(l),
        contentRoot(std::move(root)),
        mesh(l, "mesh", shaders::kMeshVertex, withFog(shaders::kMeshFragment), {"aPosition", "aNormal", "aColor", "aUv"}),
        shadow(l, "shadow", shaders::kShadowVertex, shaders::kShadowFragment, {"aPosition"}),
        sprite(l, "sprite", shaders::kSpriteVertex, withFog(shaders::kSpriteFragment),
               {"aPosition", "aCorner", "aColor", "aSize"}),
        sky(l, "sky", shaders::kFullScreenVertex, shaders::kSkyFragment, {}),
        quad(l, "overlay", shaders::kQuadVertex, shaders::kQuadFragment, {}),
        effects(l) {
    // The core profile refuses to draw without a bound vertex array, so the sky and the overlays,
    // which feed no vertex attributes, bind this empty one.
    glGenVertexArrays(1, &emptyArray);
  }
  ~Impl() {
    glDeleteVertexArrays(1, &emptyArray);
    for (auto& [name, texture] : fileTextures)
      if (texture) glDeleteTextures(1, &texture);
  }

  void drawCamera(Scene& scene, const Camera& camera, RenderTarget& target, glm::ivec4 viewport, bool screen,
                  const Lighting& lighting, const QualityLevel& quality, RenderStats& stats);
  void drawShadows(Scene& scene, const CameraPass& pass, const Lighting& lighting, int size, RenderStats& stats);
  void drawMeshes(Scene& scene, const CameraPass& pass, const Lighting& lighting, RenderStats& stats);
  void drawSprites(Scene& scene, const CameraPass& pass, const Lighting& lighting, RenderStats& stats);
  void drawOverlays(Scene& scene, glm::ivec2 screenSize);
  void setFog(GlProgram& program, const Lighting& lighting);
  GLuint texture(const std::string& name);

  Log& log;
  std::filesystem::path contentRoot;
  GlProgram mesh, shadow, sprite, sky, quad;
  PostEffects effects;
  GpuMeshCache meshes;
  SpriteBatch sprites;
  ShadowMap shadowMap;
  // Written by drawShadows and read by drawMeshes. It describes the current camera's shadow map
  // only while shadowsDrawn is true; otherwise it is left over from an earlier pass.
  glm::mat4 lightViewProjection{1.0f};
  bool shadowsDrawn = false;
  RenderTarget picture, multisampled;
  // Keyed by Camera::targetTexture. An entry appears the first time a camera draws to that name
  // and stays for the renderer's life.
  std::map<std::string, RenderTarget> renderTextures;
  std::map<std::string, GLuint> fileTextures;  // 0: could not be read (said once)
  GLuint emptyArray = 0;
  std::uint64_t pictures = 0;
};

Renderer::Renderer(Log& log, std::filesystem::path contentRoot)
    : m_impl(std::make_unique<Impl>(log, std::move(contentRoot))) {}

Renderer::~Renderer() = default;

// Looks among camera targets first, then loaded files, and reads the disk last. A camera target
// therefore wins over a file of the same name, and a name that failed as a file still resolves
// once a camera draws to it.
GLuint Renderer::Impl::texture(const std::string& name) {
  if (name.empty()) return 0;
  if (auto it = renderTextures.find(name); it != renderTextures.end()) return it->second.color;
  if (auto it = fileTextures.find(name); it != fileTextures.end()) return it->second;
  std::string error;
  Image image = readImage(contentRoot / name, error);
  GLuint id = 0;
  if (image.width == 0) {
    log.warning("render: texture \"" + name + "\" is neither a camera's target texture nor a readable image (" +
                error + ")");
  } else {
    // Rows are stored from the top; texture coordinate v = 0 is the bottom.
    std::vector<std::uint8_t> flipped(image.rgba.size());
    const std::size_t row = std::size_t(image.width) * 4;
    // Turns the rows over: in an image 4 rows high, row 0 of the upload takes source row 3, and
    // row 3 takes source row 0.
    for (int y = 0; y < image.height; ++y)
      std::copy_n(&image.rgba[std::size_t(image.height - 1 - y) * row], row, &flipped[std::size_t(y) * row]);
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  // A failure is stored too, as 0, so a bad name costs one disk read and one warning rather than
  // one per draw.
  fileTextures[name] = id;
  return id;
}

void Renderer::render(Scene& scene, glm::ivec2 screenSize) {
  Impl& r = *m_impl;
  m_stats = {};
  GLint output = 0;  // the framebuffer the picture goes to: the window's, or a caller's
  // Must be read before any camera draws, because the passes below bind framebuffers of their own.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
  // A minimised window can report a size of zero; at least one pixel each way keeps the divisions
  // in drawOverlays defined.
  screenSize = glm::max(screenSize, glm::ivec2(1));
  renderWorld(scene).screenSize = glm::vec2(screenSize);
  const QualityLevel& quality = qualitySettings(scene).current();

  static const RenderSettings kDefaults;
  const RenderSettings* settings = RenderSettings::current(scene);
  // Only the settings are given here; the sun fields keep their initial values, black light from
  // straight above, unless an active light is found below.
  Lighting lighting{settings ? settings : &kDefaults};
  // The first active light in joining order is the sun, and the rest are ignored.
  for (const Light* light : renderWorld(scene).lights)
    if (light->isActiveAndEnabled()) {
      lighting.sun = light;
      // The light shines along its forward axis, while the shaders and the shadow camera want the
      // direction towards the sun, hence the minus sign.
      lighting.sunDirection = -light->transform().forward();
      lighting.sunColor = glm::vec3(light->color) * std::max(light->intensity, 0.0f);
      break;
    }

  const std::vector<Camera*> cameras = Camera::allEnabled(scene);
  bool screenStarted = false;
  // Screen cameras draw at a scaled size: a renderScale of 0.5 turns a 1920 × 1080 screen into a
  // 960 × 540 picture. Very small results are raised to one pixel.
  const glm::ivec2 pictureSize = glm::max(glm::ivec2(glm::vec2(screenSize) * quality.renderScale), glm::ivec2(1));
  const int samples = std::min(quality.msaaSamples, maxSamples());
  for (const Camera* camera : cameras) {
    const bool screen = camera->targetTexture.empty();
    if (!screen) {
      RenderTarget& target = r.renderTextures[camera->targetTexture];
      // A target that cannot be made skips this camera and leaves the others to draw.
      if (!target.ensure(glm::ivec2(glm::max(camera->targetSize, glm::vec2(1.0f))), 0, true)) continue;
      r.drawCamera(scene, *camera, target, {0, 0, target.size.x, target.size.y}, false, lighting, quality, m_stats);
      r.effects.apply(*camera, target, quality, 1.0f, float(scene.clock().realtime()));
      continue;
    }
    if (!r.picture.ensure(pictureSize, 0, true)) continue;
    const glm::vec4 rect = camera->viewportRect;
    // viewportRect holds fractions of the picture. On a 960 × 540 picture, (0.5, 0, 0.5, 1)
    // becomes x 480, y 0, width 480, height 540, the right half.
    const glm::ivec4 viewport(glm::vec4(rect.x, rect.y, rect.z, rect.w) *
                              glm::vec4(pictureSize.x, pictureSize.y, pictureSize.x, pictureSize.y));
    // The shared picture is cleared once, before the first screen camera. Later cameras draw over
    // what is already there, each inside its own viewport.
    if (!screenStarted) {
      r.picture.bind();
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Only the first screen camera draws multisampled: resolving a later one would paint over the
    // effects already applied to the picture.
    if (!screenStarted && samples > 0 && r.multisampled.ensure(pictureSize, samples, true)) {
      r.drawCamera(scene, *camera, r.multisampled, viewport, true, lighting, quality, m_stats);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, r.multisampled.framebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, r.picture.framebuffer);
      // Resolves the samples into the plain picture. Depth goes along with colour so that later
      // steps find it there, and a blit that includes depth must use GL_NEAREST.
      glBlitFramebuffer(0, 0, pictureSize.x, pictureSize.y, 0, 0, pictureSize.x, pictureSize.y,
                        GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    } else {
      r.drawCamera(scene, *camera, r.picture, viewport, true, lighting, quality, m_stats);
    }
    r.effects.apply(*camera, r.picture, quality, quality.renderScale, float(scene.clock().realtime()));
    screenStarted = true;
  }

  // Goes back to the caller's framebuffer at full screen size. The scissor has to be off, or the
  // copy and the clear would be cut to an old rectangle.
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(output));
  glViewport(0, 0, screenSize.x, screenSize.y);
  glDisable(GL_SCISSOR_TEST);
  if (screenStarted) {
    r.effects.copy(r.picture.color, {0, 0, screenSize.x, screenSize.y});
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Drawn after the copy, so overlays keep the full screen resolution whatever renderScale is, and
  // no camera's effects touch them.
  r.drawOverlays(scene, screenSize);
  m_stats.cameras = int(cameras.size());
  // Lets the mesh cache tidy up on every 120th picture instead of each one.
  if (++r.pictures % 120 == 0) r.meshes.collect();
}

// Draws one camera into the given viewport of the target. The shadow pass must come before
// target.bind(), since it binds its own framebuffer and viewport.
void Renderer::Impl::drawCamera(Scene& scene, const Camera& camera, RenderTarget& target, glm::ivec4 viewport,
                                bool screen, const Lighting& lighting, const QualityLevel& quality,
                                RenderStats& stats) {
  CameraPass pass{&camera, camera.viewMatrix(), {}, {}, camera.transform().position(), {}};
  // The aspect follows the viewport, not the whole target, so a split-screen camera is not
  // stretched. A viewport of zero height falls back to 1.
  const float aspect = viewport.w > 0 ? float(viewport.z) / float(viewport.w) : 1.0f;
  // The quality level's draw distance applies to screen cameras only; render-texture cameras keep
  // a factor of 1.
  pass.projection = camera.projectionMatrix(aspect, screen ? quality.drawDistanceFactor : 1.0f);
  pass.viewProjection = pass.projection * pass.view;
  pass.planes = frustumPlanes(pass.viewProjection);

  // Reset for each camera, because the map is fitted around one view and would be wrong for the
  // next.
  shadowsDrawn = false;
  if (quality.shadowMapSize > 0 && lighting.sun && lighting.sun->shadows && glm::length(lighting.sunColor) > 0.0f)
    drawShadows(scene, pass, lighting, quality.shadowMapSize, stats);

  target.bind();
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  // glClear ignores the viewport but obeys the scissor, so without this a camera would wipe the
  // parts of the picture belonging to others.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
  // Clearing depth has no effect while depth writes are off.
  glDepthMask(GL_TRUE);
  const RenderSettings& s = *lighting.settings;
  if (camera.clearFlags == CameraClear::SolidColor) {
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, camera.backgroundColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // Colour is kept here: the sky paints over it below, and with any other clear flag the camera
    // draws on top of the existing picture.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  if (camera.clearFlags == CameraClear::Sky && sky.valid()) {
    // With the depth test off nothing is written to depth either, so the sky leaves the cleared
    // depth alone and everything drawn later lands in front of it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    sky.use();
    sky.set("uInverseViewProjection", glm::inverse(pass.viewProjection));
    sky.set("uCameraPosition", pass.position);
    sky.set("uTop", glm::vec3(s.skyTopColor));
    sky.set("uHorizon", glm::vec3(s.skyHorizonColor));
    sky.set("uGround", glm::vec3(s.skyGroundColor));
    sky.set("uSunDirection", lighting.sunDirection);
    sky.set("uSunColor", lighting.sunColor);
    glBindVertexArray(emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
  }
  drawMeshes(scene, pass, lighting, stats);
  drawSprites(scene, pass, lighting, stats);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Renders depth as seen from the sun into the shadow map, over a square 90 m wide placed ahead of
// the camera. Only a full run sets shadowsDrawn, so an early return means meshes are drawn
// unshadowed.
void Renderer::Impl::drawShadows(Scene& scene, const CameraPass& pass, const Lighting& lighting, int size,
                                 RenderStats& stats) {
  if (!shadow.valid() || !shadowMap.ensure(size)) return;
  const glm::vec3 forward = pass.camera->transform().forward();
  // The square's middle lies 45 × 0.6 = 27 m in front of the camera, spending most of the map on
  // what is in view while still covering 18 m behind.
  const glm::vec3 centre = pass.position + forward * (kShadowReach * 0.6f);
  const glm::vec3 toSun = lighting.sunDirection;
  // lookAt breaks down when its up vector is parallel to the view direction, so a sun within about
  // 18° of vertical uses the z axis instead.
  const glm::vec3 up = std::abs(toSun.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The eye sits 45 × 3 = 135 m from the centre towards the sun, and the far plane at 270 m
  // reaches as far again beyond it, so tall casters outside the square's middle still fit in
  // depth.
  const glm::mat4 view = glm::lookAt(centre + toSun * kShadowReach * 3.0f, centre, up);
  const glm::mat4 projection =
      glm::ortho(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 0.1f, kShadowReach * 6.0f);
  lightViewProjection = projection * view;
  // Casters are tested against the sun's volume, not the camera's: an object out of view can still
  // throw a shadow into it.
  const auto planes = frustumPlanes(lightViewProjection);

  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.framebuffer);
  glViewport(0, 0, size, size);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // thin props (planes, leaves) cast from both sides
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the sun, so that lit surfaces do not shadow
  // themselves in stripes.
  glPolygonOffset(1.5f, 2.0f);
  shadow.use();
  shadow.set("uLightViewProjection", lightViewProjection);
  for (const MeshRenderer* renderer : renderWorld(scene).meshRenderers) {
    // Meshes less than half opaque cast no shadow, as the map can only hold full shadow or none.
    if (!renderer->isActiveAndEnabled() || !renderer->castShadows || renderer->color.a < 0.5f) continue;
    const auto meshData = renderer->mesh();
    if (!meshData || meshData->indices.empty()) continue;
    glm::vec3 min, max;
    renderer->worldBounds(min, max);
    if (!boxInFrustum(planes, min, max)) continue;
    const GpuMesh& gpu = meshes.get(meshData);
    shadow.set("uModel", renderer->transform().localToWorldMatrix());
    glBindVertexArray(gpu.vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, gpu.vertexCount);
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  shadowsDrawn = true;
}

// Sends the fog settings to a program, which both callers have made current with use(). The mode
// travels as the enum's number, 0 to 2 in declaration order, or -1 when fog is off, so reordering
// FogMode changes what the shaders receive.
void Renderer::Impl::setFog(GlProgram& program, const Lighting& lighting) {
  const RenderSettings& s = *lighting.settings;
  program.set("uFogMode", s.fog ? int(s.fogMode) : -1);
  program.set("uFogParams", glm::vec4(s.fogStartDistance, s.fogEndDistance, std::max(s.fogDensity, 0.0f), 0.0f));
  program.set("uFogColor", glm::vec3(s.effectiveFogColor()));
}

void Renderer::Impl::drawMeshes(Scene& scene, const CameraPass& pass, const Lighting& lighting, RenderStats& stats) {
  if (!mesh.valid()) return;
  const RenderSettings& s = *lighting.settings;
  mesh.use();
  mesh.set("uViewProjection", pass.viewProjection);
  mesh.set("uLightViewProjection", lightViewProjection);
  mesh.set("uCameraPosition", pass.position);
  mesh.set("uSunDirection", lighting.sunDirection);
  mesh.set("uSunColor", lighting.sunColor);
  mesh.set("uAmbient", glm::vec3(s.ambientLight));
  mesh.set("uSkyColor", glm::vec3(s.skyTopColor));
  mesh.set("uGroundColor", glm::vec3(s.skyGroundColor));
  mesh.set("uTexture", 0);
  mesh.set("uShadowMap", 1);
  // The size of one shadow map pixel in texture coordinates, for example 1 / 2048; zero before any
  // map has been made.
  mesh.set("uShadowTexel", shadowMap.size > 0 ? 1.0f / float(shadowMap.size) : 0.0f);
  setFog(mesh, lighting);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowsDrawn ? shadowMap.depth : 0);

  // Opaque meshes first; see-through ones after them, farthest first, without writing depth.
  std::vector<std::pair<float, const MeshRenderer*>> seeThrough;
  // These states are set afresh because the sky and shadow passes leave depth testing, culling and
  // blending in differing states.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  // Shared by the opaque and see-through loops; only the blending and depth-write state around the
  // calls differs.
  const auto draw = [&](const MeshRenderer& renderer, const std::shared_ptr<const Mesh>& meshData) {
    const GpuMesh& gpu = meshes.get(meshData);
    const glm::mat4 model = renderer.transform().localToWorldMatrix();
    // A mirroring scale turns the winding over.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CW : GL_CCW);
    mesh.set("uModel", model);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // multiplies a normal's x by 0.5. A scale of zero on an axis has no inverse.
    mesh.set("uNormalMatrix", glm::inverseTranspose(glm::mat3(model)));
    mesh.set("uColor", renderer.color);
    mesh.set("uEmission", renderer.emission);
    mesh.set("uShadows", shadowsDrawn && renderer.receiveShadows ? 1 : 0);
    const GLuint tex = texture(renderer.texture);
    mesh.set("uHasTexture", tex ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    glBindVertexArray(gpu.vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, gpu.vertexCount);
    ++stats.drawCalls;
    // Triangles are counted here only; shadow draws add to drawCalls but not to this figure.
    stats.triangles += gpu.vertexCount / 3;
  };
  for (const MeshRenderer* renderer : renderWorld(scene).meshRenderers) {
    if (!renderer->isActiveAndEnabled()) continue;
    const auto meshData = renderer->mesh();
    if (!meshData || meshData->indices.empty()) continue;
    glm::vec3 min, max;
    renderer->worldBounds(min, max);
    if (!boxInFrustum(pass.planes, min, max)) continue;
    // An alpha just below 1 still counts as opaque, so rounding does not push solid meshes onto
    // the sorted path.
    if (renderer->color.a < 0.999f) {
      // Sorting goes by the distance to the box's centre, one value per mesh, so large or
      // interlocking see-through meshes can still blend in the wrong order.
      seeThrough.push_back({glm::distance(pass.position, (min + max) * 0.5f), renderer});
      continue;
    }
    draw(*renderer, meshData);
  }
  std::sort(seeThrough.begin(), seeThrough.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through meshes are still tested against opaque depth but leave none of their own, so they
  // cannot hide sprites or each other.
  glDepthMask(GL_FALSE);
  for (const auto& [distance, renderer] : seeThrough) draw(*renderer, renderer->mesh());
  glDepthMask(GL_TRUE);
  // The last mesh drawn may have been mirrored; leaving GL_CW set would turn the facing over for
  // later passes.
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

// Draws trails and particles as camera-facing sprites, after the meshes so that their depth can
// hide them. Depth is tested but not written.
void Renderer::Impl::drawSprites(Scene& scene, const CameraPass& pass, const Lighting& lighting, RenderStats& stats) {
  if (!sprite.valid()) return;
  RenderWorld& world = renderWorld(scene);
  sprite.use();
  sprite.set("uViewProjection", pass.viewProjection);
  sprite.set("uCameraRight", pass.camera->transform().right());
  sprite.set("uCameraUp", pass.camera->transform().up());
  sprite.set("uCameraPosition", pass.position);
  setFog(sprite, lighting);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Pass 0 gathers trails and the particle systems that are not additive, pass 1 the additive
  // systems. Each pass becomes a single batch with one blend mode, and an empty batch is skipped.
  for (int additive = 0; additive < 2; ++additive) {
    sprites.clear();
    if (!additive)
      for (const TrailRenderer* trail : world.trails)
        if (trail->isActiveAndEnabled()) sprites.addTrail(*trail, *pass.camera, scene.clock().time());
    for (const ParticleSystem* system : world.particleSystems)
      if (system->isActiveAndEnabled() && (system->blend == ParticleBlend::Additive) == bool(additive)) {
        sprites.addParticles(*system);
        // Added for each camera, so a system drawn by two cameras counts twice.
        stats.particles += system->particleCount();
      }
    if (sprites.empty()) continue;
    // GL_ONE keeps the whole background and adds the sprite's light to it; the other mode fades
    // the background by the sprite's alpha.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    sprite.set("uAdditive", additive);
    sprites.draw();
    ++stats.drawCalls;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Renderer::Impl::drawOverlays(Scene& scene, glm::ivec2 screenSize) {
  std::vector<const ScreenOverlay*> shown;
  for (const ScreenOverlay* overlay : renderWorld(scene).overlays)
    if (overlay->isActiveAndEnabled() && overlay->shown) shown.push_back(overlay);
  if (shown.empty() || !quad.valid()) return;
  // Lower order is drawn first and so ends up underneath; equal orders fall back to the serial,
  // which keeps the stacking the same from frame to frame.
  std::stable_sort(shown.begin(), shown.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
    return a->order != b->order ? a->order < b->order : a->serial() < b->serial();
  });
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  quad.use();
  quad.set("uTexture", 0);
  glBindVertexArray(emptyArray);
  const glm::vec2 screen(screenSize);
  for (const ScreenOverlay* overlay : shown) {
    // On a 1280 × 720 screen, the rectangle (0, 0, 640, 360) gives x = -1, y = 1 − 360 / 720 × 2 =
    // 0, width 1 and height 1: the upper left quarter, measured from its bottom-left corner.
    const glm::vec4 rect = overlay->screenRect(screen);
    // Window pixels (top-left origin, y down) to normalised device units (bottom-left, y up).
    quad.set("uRect", glm::vec4(rect.x / screen.x * 2.0f - 1.0f, 1.0f - (rect.y + rect.w) / screen.y * 2.0f,
                                rect.z / screen.x * 2.0f, rect.w / screen.y * 2.0f));
    quad.set("uColor", overlay->color);
    const GLuint tex = texture(overlay->texture);
    quad.set("uHasTexture", tex ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

// The first request for a file reads and uploads it on the spot, so this too needs the OpenGL
// context to be current.
unsigned Renderer::textureHandle(const std::string& name) { return m_impl->texture(name); }

Image Renderer::readPixels(glm::ivec2 size) const {
  Image image{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * std::size_t(size.y) * 4)};
  std::vector<std::uint8_t> rows(image.rgba.size());
  // Rows must come back without padding, because the copy below assumes exactly width × 4 bytes
  // for each.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL reads from the bottom row up.
  const std::size_t row = std::size_t(size.x) * 4;
  for (int y = 0; y < size.y; ++y)
    std::copy_n(&rows[std::size_t(size.y - 1 - y) * row], row, &image.rgba[std::size_t(y) * row]);
  return image;
}

}  // namespace engine
