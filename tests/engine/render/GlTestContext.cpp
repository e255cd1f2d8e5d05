#include "tests/engine/render/GlTestContext.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <epoxy/gl.h>
#include <fcntl.h>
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

// Starts Xvfb on display :number and waits for its socket. A number already taken makes that
// Xvfb exit at once (its lock file is held by another server), which is seen here as a failure.
bool tryStartXvfb(int number) {
  // Appended, not "text" + number: gcc 12 at -O3 takes that form for an overlapping copy (-Wrestrict).
  const std::string numberText = std::to_string(number);
  const std::string display = std::string(":").append(numberText);
  const std::string socket = std::string("/tmp/.X11-unix/X").append(numberText);
  if (access(socket.c_str(), F_OK) == 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return false;
  for (int waited = 0; waited < 100; ++waited) {  // up to 10 s
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    if (access(socket.c_str(), F_OK) == 0) {
      privateDisplay.pid = pid;
      setenv("DISPLAY", display.c_str(), 1);
      return true;
    }
    usleep(100'000);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return false;
}

// Display numbers spread by process id, so parallel test processes rarely try the same one.
bool startXvfb(std::string& error) {
  const int first = 100 + int(getpid() % 800);
  for (int attempt = 0; attempt < 20; ++attempt)
    if (tryStartXvfb(first + attempt * 37)) return true;
  error = "Xvfb did not start (is the xvfb package installed?)";
  return false;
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
