#pragma once

#include <cstddef>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Level and pitch measures of recorded sound, shared by the tests that record a run through
// OpenAL Soft's wave-file backend.

// Root mean square of `count` samples from `begin` (0 for none).
float rms(const float* begin, std::size_t count);
float rms(const std::vector<float>& samples);

// Amplitude of the sinusoid at `hz` in a Hann-windowed buffer sampled at `rate` (a single-bin
// Goertzel).
float amplitudeAt(const std::vector<float>& samples, float hz, int rate);

// The frequency within ±15 % of `hz` where the buffer is loudest, in steps of 0.1 %.
float loudestNear(const std::vector<float>& samples, float hz, int rate);

// The sounding stretches of a recording (10 ms blocks above a silence threshold, at least 0.1 s
// long), each trimmed by 40 ms at both ends where gain changes are still settling.
std::vector<std::vector<float>> soundingSegments(const std::vector<float>& samples, int rate);

// Writes an OpenAL Soft configuration that records mono 16-bit sound at `rate` into `wav` and
// points this process at it. Call it in a child process before anything touches OpenAL: OpenAL
// Soft reads its configuration once per process.
void useWaveBackend(const char* configPath, const char* wavPath, int rate);

// The exit code of `run` in a child process, or -1 when the child did not exit normally.
template <class F>
int inChildProcess(F run) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) _exit(run());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
