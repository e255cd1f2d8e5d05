#include "tests/engine/render/GlTestContext.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <epoxy/gl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An Xvfb started for this process, stopped when the process ends.
struct PrivateDisplay {
  pid_t pid = -1;
  ~PrivateDisplay() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

PrivateDisplay privateDisplay;

// Xvfb picks a free display number itself and writes it to the pipe (-displayfd), so parallel
// test processes never race for one.
bool startXvfb(std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = "no pipe for Xvfb";
    return false;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    error = "can't start Xvfb";
    return false;
  }
  privateDisplay.pid = pid;
  char buffer[32] = {};
  const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  if (n <= 0) {
    error = "Xvfb did not start (is the xvfb package installed?)";
    return false;
  }
  const std::string display = ":" + std::string(buffer, std::size_t(n - (buffer[n - 1] == '\n' ? 1 : 0)));
  setenv("DISPLAY", display.c_str(), 1);
  return true;
}

}  // namespace

GlTestContext& GlTestContext::get() {
  // Kept until the process ends: the GL driver's own allocations then stay reachable instead of
  // showing up as leaks once its library is unloaded.
  static GlTestContext* context = new GlTestContext();
  return *context;
}

GlTestContext::GlTestContext() {
  m_log.setEcho(false);
  const char* display = std::getenv("DISPLAY");
  if ((!display || !*display) && !startXvfb(m_error)) return;
  engine::GlWindowOptions options;
  options.hidden = true;
  options.vsync = false;
  options.width = kSize.x;
  options.height = kSize.y;
  m_window = engine::GlWindow::open(options, m_error);
  if (m_window) m_renderer = std::make_unique<engine::Renderer>(m_log, PROPSTORM_CONTENT_DIR);
}

engine::Image GlTestContext::draw(engine::Scene& scene, glm::ivec2 size) {
  if (size != m_targetSize) {
    if (m_framebuffer) {
      glDeleteFramebuffers(1, &m_framebuffer);
      glDeleteTextures(1, &m_color);
    }
    glGenTextures(1, &m_color);
    glBindTexture(GL_TEXTURE_2D, m_color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    m_targetSize = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  m_renderer->render(scene, size);
  return m_renderer->readPixels(size);
}

// The desktop bus library that SDL's video start-up opens keeps a connection buffer for the life
// of the process; under the leak checker (sanitize preset) that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libubsan.so\n"; }
