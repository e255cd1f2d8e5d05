/*
 * Chooses the backend; a failed OpenAL open falls through to the null device, so callers always
 * get one.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenALAudioDevice.h"

namespace engine {

std::unique_ptr<AudioDevice> openAudioDevice(AudioBackend backend, Log& log) {
  if (backend == AudioBackend::OpenAL)
    if (auto device = OpenALAudioDevice::open(log)) return device;
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
