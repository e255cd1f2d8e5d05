/*
 * Wraps the OpenGL objects of the renderer: shader programs, colour and depth targets, and the
 * shadow map. Programs are built once in the constructor, while targets are made on demand by
 * ensure, which keeps what it has as long as the request stays the same. A handle of 0 means there
 * is no object, and that is what valid, the destructors and release test for. Creating, using and
 * destroying these objects all need the context to be current.
 */
#include "engine/render/GlResources.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Desktop GL 3.3 core; the shader bodies keep to what GLSL ES 3.00 also accepts, so a phone build
// only changes this line.
constexpr const char* kVersion = "#version 330 core\n";

// Returns the shader, or 0 after logging the driver's message; the failed shader object is deleted
// here.
GLuint compile(Log& log, std::string_view name, GLenum stage, std::string_view body) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants the version directive ahead of any other code, so bodies must not bring their own.
  const std::string source = std::string(kVersion) + std::string(body);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length can be 0 when there is no message. One zeroed char still gives a valid
    // empty string.
    std::vector<char> info(std::size_t(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, info.data());
    log.error("render: shader " + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
              " does not compile: " + info.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(Log& log, std::string_view name, std::string_view vertex, std::string_view fragment,
                     std::initializer_list<const char*> attributes) {
  const GLuint vs = compile(log, name, GL_VERTEX_SHADER, vertex);
  const GLuint fs = compile(log, name, GL_FRAGMENT_SHADER, fragment);
  // Both stages are compiled before this test, so errors in both are logged in one run. The stage
  // that did compile is deleted, and m_program stays 0.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return;
  }
  m_program = glCreateProgram();
  glAttachShader(m_program, vs);
  glAttachShader(m_program, fs);
  GLuint index = 0;
  // Bindings take effect at link time, so they must come before it. The first name gets index 0,
  // the second 1, and these are the indices to pass to floatAttribute.
  for (const char* attribute : attributes) glBindAttribLocation(m_program, index++, attribute);
  glLinkProgram(m_program);
  // The program is linked and no longer needs the shaders. GL keeps them until the program they
  // are attached to is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetProgramInfoLog(m_program, sizeof info, nullptr, info);
    log.error("render: shader " + std::string(name) + " does not link: " + info);
    glDeleteProgram(m_program);
    m_program = 0;
  }
}

GlProgram::~GlProgram() {
  if (m_program) glDeleteProgram(m_program);
}

// Asks GL once per name and remembers the answer. An unknown or optimised-away uniform gives -1,
// which is remembered too; GL silently ignores values set at -1.
GLint GlProgram::location(const char* name) {
  auto it = m_locations.find(name);
  if (it == m_locations.end()) it = m_locations.emplace(name, glGetUniformLocation(m_program, name)).first;
  return it->second;
}

// glUniform calls act on the program in use, so call use() before any of the setters.
void GlProgram::set(const char* name, int v) { glUniform1i(location(name), v); }
void GlProgram::set(const char* name, float v) { glUniform1f(location(name), v); }
void GlProgram::set(const char* name, const glm::vec2& v) { glUniform2fv(location(name), 1, glm::value_ptr(v)); }
void GlProgram::set(const char* name, const glm::vec3& v) { glUniform3fv(location(name), 1, glm::value_ptr(v)); }
void GlProgram::set(const char* name, const glm::vec4& v) { glUniform4fv(location(name), 1, glm::value_ptr(v)); }
void GlProgram::set(const char* name, const glm::mat3& v) {
  // No transposing: glm stores matrices by column, as GL expects.
  glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(v));
}
void GlProgram::set(const char* name, const glm::mat4& v) {
  glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(v));
}

bool RenderTarget::ensure(glm::ivec2 wanted, int wantedSamples, bool wantDepth) {
  // A minimised window can ask for size 0, which would make the framebuffer incomplete.
  wanted = glm::max(wanted, glm::ivec2(1));
  if (framebuffer && size == wanted && samples == wantedSamples && withDepth == wantDepth) return true;
  // Must run before samples is overwritten, because release reads it to tell renderbuffers from
  // textures.
  release();
  size = wanted;
  samples = wantedSamples;
  withDepth = wantDepth;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Multisampled storage is made of renderbuffers, which shaders cannot sample; the other branch
  // makes textures that can be read later.
  if (samples > 0) {
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (withDepth) {
      glGenRenderbuffers(1, &depth);
      glBindRenderbuffer(GL_RENDERBUFFER, depth);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
  } else {
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    // The null pointer reserves storage without uploading anything; the contents are undefined
    // until drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (withDepth) {
      glGenTextures(1, &depth);
      glBindTexture(GL_TEXTURE_2D, depth);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                   nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
  }
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Releasing sets the handle to 0, so the next ensure tries again instead of taking the broken
  // target for a match. On success the new framebuffer is left bound.
  if (!complete) release();
  return complete;
}

void RenderTarget::release() {
  if (samples > 0) {
    if (color) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
  } else {
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteTextures(1, &depth);
  }
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  // Zeroed handles make a second release harmless, as when the destructor follows an explicit
  // call.
  framebuffer = color = depth = 0;
  size = glm::ivec2(0);
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport is not part of the framebuffer's state, so it is set along with each bind.
  glViewport(0, 0, size.x, size.y);
}

// Same scheme as RenderTarget::ensure, for a square map with depth only: an unchanged size returns
// early, and an incomplete framebuffer is released and reported as false.
bool ShadowMap::ensure(int wanted) {
  if (framebuffer && size == wanted) return true;
  release();
  size = wanted;
  glGenTextures(1, &depth);
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Together with the compare mode below, linear filtering typically blends the results of
  // neighbouring depth tests, which softens shadow edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // The lookup passes when the reference depth is at most the stored one: 0.4 against a stored 0.5
  // is lit, 0.6 is in shadow.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  // There is no colour attachment, so drawing and reading colour are switched off; otherwise the
  // framebuffer could count as incomplete.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!complete) release();
  return complete;
}

void ShadowMap::release() {
  if (depth) glDeleteTextures(1, &depth);
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  framebuffer = depth = 0;
  size = 0;
}

void floatAttribute(GLuint index, GLint count, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  // With an array buffer bound, GL takes the pointer argument as a byte offset. Three floats of
  // position followed by three of normal make a stride of 24, with the normal at offset 12.
  glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

int maxSamples() {
  // Stays 0 if the query fails, which RenderTarget::ensure treats as no multisampling.
  GLint samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &samples);
  return samples;
}

}  // namespace engine
