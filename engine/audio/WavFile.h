#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

/// A clip named `name` read from a RIFF wave file of 16-bit PCM samples, plain or extensible header
/// (channels mixed down to mono). A missing, short or other file gives nullptr and one error line naming it.
AudioClipPtr readWavFile(const std::filesystem::path& file, std::string name, Log& log);

}  // namespace engine
