#pragma once

// OpenGL objects the renderer keeps: shader programs and render targets. Internal to the render
// library; everything here needs the renderer's current context.

#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Log;

/// A linked vertex and fragment shader with its uniforms looked up once by name.
class GlProgram {
public:
  /// Compiles both stages (the version line is added here) and links them with the vertex
  /// inputs bound in `attributes` order; a failure is logged and leaves the program unusable.
  GlProgram(Log& log, std::string_view name, std::string_view vertex, std::string_view fragment,
            std::initializer_list<const char*> attributes);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return m_program != 0; }
  void use() const { glUseProgram(m_program); }
  void set(const char* name, int v);
  void set(const char* name, float v);
  void set(const char* name, const glm::vec2& v);
  void set(const char* name, const glm::vec3& v);
  void set(const char* name, const glm::vec4& v);
  void set(const char* name, const glm::mat3& v);
  void set(const char* name, const glm::mat4& v);

private:
  GLint location(const char* name);
  GLuint m_program = 0;
  std::unordered_map<std::string, GLint> m_locations;
};

/// A framebuffer with a colour texture (RGBA8) and a depth attachment: a depth texture, or, when
/// multisampled, renderbuffers for both that are resolved into a single-sample target.
struct RenderTarget {
  GLuint framebuffer = 0;
  GLuint color = 0;  // texture, or renderbuffer when samples > 0
  GLuint depth = 0;  // texture, or renderbuffer when samples > 0
  glm::ivec2 size{0};
  int samples = 0;
  bool withDepth = true;

  RenderTarget() = default;
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget() { release(); }

  /// (Re)makes the target when its size, samples or depth differ; true when it is usable.
  bool ensure(glm::ivec2 wanted, int wantedSamples, bool wantDepth);
  void release();
  void bind() const;
};

/// Depth-only framebuffer for the sun's shadows, compared in the shader (sampler2DShadow).
struct ShadowMap {
  GLuint framebuffer = 0;
  GLuint depth = 0;
  int size = 0;

  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap() { release(); }
  bool ensure(int wanted);
  void release();
};

/// Enables vertex input `index` as `count` floats at `offset` bytes into vertices of `stride` bytes
/// of the bound array buffer.
void floatAttribute(GLuint index, GLint count, std::size_t stride, std::size_t offset);

/// Largest multisample count the context offers for colour targets.
int maxSamples();

}  // namespace engine
