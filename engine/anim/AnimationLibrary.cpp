#include "engine/anim/AnimationLibrary.h"

#include <cmath>

#include "engine/core/Euler.h"
#include "engine/scene/JsonFile.h"

namespace engine {

namespace {

// A new mode needs a row here and a word in the message of readWrap, which spells the names out by
// hand.
constexpr std::pair<const char*, WrapMode> kWrapNames[] = {
    {"once", WrapMode::Once},
    {"loop", WrapMode::Loop},
    {"pingPong", WrapMode::PingPong},
    {"clampForever", WrapMode::ClampForever},
};

constexpr std::pair<const char*, TrackProperty> kPropertyNames[] = {
    {"position", TrackProperty::Position},
    {"rotation", TrackProperty::Rotation},
    {"scale", TrackProperty::Scale},
    {"color", TrackProperty::Color},
};

// Splits "FILE#CLIP"; false when there is no '#'.
bool splitReference(std::string_view reference, std::string_view& file, std::string_view& clip) {
  // Only the first '#' splits: "a.json#b#c" gives file "a.json" and clip "b#c", while "#walk"
  // gives an empty file. Both results are views into the caller's string and live no longer than
  // it.
  const std::size_t hash = reference.find('#');
  if (hash == std::string_view::npos) return false;
  file = reference.substr(0, hash);
  clip = reference.substr(hash + 1);
  return true;
}

}  // namespace

/// Reads one clip file, collecting every fault before giving up on it.
class AnimationLibrary::Parser {
public:
  Parser(AnimationLibrary& library, const std::string& file) : m_library(library), m_file(file) {}

  std::vector<AnimationClipPtr> run(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("clips") || !document["clips"].is_array()) {
      fault("/", "expected an object with a list \"clips\"");
      return {};
    }
    checkKeys(document, "", {"clips"});
    const nlohmann::json& list = document["clips"];
    // Both lists get their full size at once, so index i means the same clip in each and the
    // addresses that copySource compares stay put.
    std::vector<AnimationClip> clips(list.size());
    std::vector<Source> sources(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) readClip(list[i], "/clips/" + std::to_string(i), clips[i], sources[i]);
    // Sources are taken after every clip of the file is read, so "#walk" may name a later clip.
    for (std::size_t i = 0; i < clips.size(); ++i)
      if (!sources[i].reference.empty())
        copySource(sources[i], "/clips/" + std::to_string(i) + "/from", clips, clips[i]);
    if (m_faulty) return {};
    std::vector<AnimationClipPtr> out;
    for (AnimationClip& clip : clips) out.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
    return out;
  }

private:
  // A clip that takes its tracks from another: the reference, and whether it sets its own wrap.
  struct Source {
    std::string reference;
    bool wrapGiven = false;
  };

  void fault(const std::string& path, const std::string& message) {
    m_library.m_log.error(m_file + ": " + (path.empty() ? "/" : path) + ": " + message);
    m_faulty = true;
  }

  // Makes a misspelled key such as "lenght" an error instead of a setting that is silently
  // ignored.
  void checkKeys(const nlohmann::json& object, const std::string& path, std::initializer_list<const char*> allowed) {
    for (const auto& item : object.items()) {
      bool known = false;
      for (const char* key : allowed) known = known || item.key() == key;
      if (!known) fault(path + "/" + item.key(), "unknown key");
    }
  }

  void readClip(const nlohmann::json& j, const std::string& path, AnimationClip& clip, Source& source) {
    if (!j.is_object()) return fault(path, "expected a clip object");
    checkKeys(j, path, {"name", "length", "wrap", "tracks", "from"});
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
      fault(path + "/name", "expected the clip's name");
    else
      clip.name = j["name"].get<std::string>();
    // Remembered apart from the mode because copySource overwrites the whole clip and must know
    // whether to put this clip's own mode back.
    source.wrapGiven = j.contains("wrap");
    if (source.wrapGiven) readWrap(j["wrap"], path + "/wrap", clip.wrapMode);
    if (j.contains("from")) {
      if (!j["from"].is_string()) return fault(path + "/from", "expected a clip reference \"FILE#CLIP\"");
      if (j.contains("tracks") || j.contains("length")) fault(path, "a clip with \"from\" has no tracks or length");
      source.reference = j["from"].get<std::string>();
      return;
    }
    if (!j.contains("tracks") || !j["tracks"].is_array()) return fault(path + "/tracks", "expected a list of tracks");
    const nlohmann::json& tracks = j["tracks"];
    float lastKey = 0.0f;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
      AnimationTrack track;
      // A true result means at least one accepted key, so back() is valid.
      if (readTrack(tracks[t], path + "/tracks/" + std::to_string(t), track)) {
        lastKey = std::max(lastKey, track.keys.back().time);
        clip.tracks.push_back(std::move(track));
      }
    }
    // The last key time over all tracks is the default: tracks ending at 0.8 and 1.2 give 1.2
    // seconds. An explicit "length" replaces it, even with a shorter one.
    clip.length = lastKey;
    if (j.contains("length")) {
      if (!j["length"].is_number() || !(j["length"].get<float>() > 0.0f))
        fault(path + "/length", "expected a length above 0 (seconds)");
      else
        clip.length = j["length"].get<float>();
    }
    // AnimationState divides by the length and wraps with fmod on it, so zero must not get
    // through. A clip whose keys all lie at time 0 needs an explicit "length".
    if (!(clip.length > 0.0f)) fault(path + "/length", "a clip needs a length above 0 (give \"length\" or later keys)");
  }

  void readWrap(const nlohmann::json& j, const std::string& path, WrapMode& out) {
    if (j.is_string())
      for (const auto& [name, mode] : kWrapNames)
        if (j.get<std::string>() == name) {
          out = mode;
          return;
        }
    fault(path, "expected \"once\", \"loop\", \"pingPong\" or \"clampForever\"");
  }

  bool readTrack(const nlohmann::json& j, const std::string& path, AnimationTrack& track) {
    if (!j.is_object()) {
      fault(path, "expected a track object");
      return false;
    }
    const nlohmann::json* keys = nullptr;
    int properties = 0;
    for (const auto& item : j.items()) {
      if (item.key() == "path") {
        if (item.value().is_string())
          track.path = item.value().get<std::string>();
        else
          fault(path + "/path", "expected a path of object names");
        continue;
      }
      bool known = false;
      for (const auto& [name, property] : kPropertyNames)
        if (item.key() == name) {
          known = true;
          track.property = property;
          keys = &item.value();
        }
      if (!known) fault(path + "/" + item.key(), "unknown key");
      properties += known ? 1 : 0;
    }
    if (properties != 1) {
      fault(path, "expected exactly one of \"position\", \"rotation\", \"scale\" and \"color\"");
      return false;
    }
    const std::string keysPath = path + "/" + propertyName(track.property);
    if (!keys->is_array() || keys->empty()) {
      fault(keysPath, "expected a list of [time, value] keys");
      return false;
    }
    const std::size_t width = track.property == TrackProperty::Color ? 4 : 3;
    bool good = true;
    for (std::size_t k = 0; k < keys->size(); ++k) {
      const nlohmann::json& key = (*keys)[k];
      const std::string keyPath = keysPath + "/" + std::to_string(k);
      glm::vec4 value(0.0f);
      if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !readValue(key[1], width, value)) {
        fault(keyPath, "expected [time, [" + std::string(width == 4 ? "r, g, b, a" : "x, y, z") + "]]");
        good = false;
        continue;
      }
      const float time = key[0].get<float>();
      if (!std::isfinite(time) || time < 0.0f || (!track.keys.empty() && time <= track.keys.back().time)) {
        fault(keyPath + "/0", "key times must be 0 or more and strictly increasing");
        good = false;
        continue;
      }
      if (track.property == TrackProperty::Rotation) {
        const glm::quat q = eulerToQuat(glm::vec3(value));
        value = {q.x, q.y, q.z, q.w};
        if (!track.keys.empty() && glm::dot(track.keys.back().value, value) < 0.0f) value = -value;
      }
      track.keys.push_back({time, value});
    }
    track.computeSlopes();
    return good;
  }

  static const char* propertyName(TrackProperty property) {
    for (const auto& [name, p] : kPropertyNames)
      if (p == property) return name;
    return "";
  }

  // A failure may leave out partly filled, so the caller has to discard it.
  static bool readValue(const nlohmann::json& j, std::size_t width, glm::vec4& out) {
    if (!j.is_array() || j.size() != width) return false;
    for (std::size_t i = 0; i < width; ++i) {
      if (!j[i].is_number() || !std::isfinite(j[i].get<float>())) return false;
      out[static_cast<int>(i)] = j[i].get<float>();
    }
    return true;
  }

  // Runs in file order, and a source in the same file must have its tracks by the time it is asked
  // for. A "from" clip can therefore name another "from" clip of its file only if that one stands
  // earlier and is already filled.
  void copySource(const Source& from, const std::string& path, const std::vector<AnimationClip>& own,
                  AnimationClip& clip) {
    std::string_view file, name;
    if (!splitReference(from.reference, file, name) || name.empty())
      return fault(path, "expected a clip reference \"FILE#CLIP\" or \"#CLIP\"");
    const AnimationClip* source = nullptr;
    AnimationClipPtr held;
    if (file.empty() || file == m_file) {
      // Searches the unfinished list rather than clipsOf, since this file is not in the cache
      // until its parse returns. The last clip of that name with tracks wins.
      for (const AnimationClip& other : own)
        if (other.name == name && &other != &clip && !other.tracks.empty()) source = &other;
    } else if (m_library.m_loading.count(file)) {
      // The file is still being parsed further up the call chain. If A takes from B and B from A,
      // loading A makes B fail here and be kept as empty, and A then fails for want of the clip.
      return fault(path, "clip files take clips from each other in a circle");
    } else {
      for (const AnimationClipPtr& other : m_library.clipsOf(std::string(file)))
        if (other->name == name) held = other;
      source = held.get();
    }
    if (!source) return fault(path, "no clip \"" + std::string(name) + "\" with tracks in " +
                                        (file.empty() ? m_file : std::string(file)));
    // The assignment below replaces name and wrap mode as well, so both are saved first; tracks
    // and length stay those of the source.
    const WrapMode ownWrap = clip.wrapMode;
    const std::string ownName = clip.name;
    clip = *source;
    clip.name = ownName;
    if (from.wrapGiven) clip.wrapMode = ownWrap;
  }

  AnimationLibrary& m_library;
  const std::string& m_file;
  bool m_faulty = false;
};

AnimationLibrary::AnimationLibrary(std::filesystem::path contentRoot, Log& log)
    : m_contentRoot(std::move(contentRoot)), m_log(log) {}

std::vector<AnimationClipPtr> AnimationLibrary::parse(const nlohmann::json& document, const std::string& file) {
  // Marks the file for the whole run, nested loads included. Storing the result is left to
  // clipsOf, so clips from a direct call are not cached.
  m_loading.insert(file);
  std::vector<AnimationClipPtr> clips = Parser(*this, file).run(document);
  m_loading.erase(file);
  return clips;
}

nlohmann::json AnimationLibrary::readDocument(const std::string& file) {
  JsonDocument document = readJsonFile(m_contentRoot / file);
  if (!document.ok()) {
    m_log.error(file + ": /: " + document.error);
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return std::move(document.value);
}

const std::vector<AnimationClipPtr>& AnimationLibrary::clipsOf(const std::string& file) {
  if (const auto found = m_files.find(file); found != m_files.end()) return found->second;
  const nlohmann::json document = readDocument(file);
  std::vector<AnimationClipPtr> clips;
  if (!document.is_discarded()) clips = parse(document, file);
  // Comes after parsing, which may itself add other files. A std::map keeps references to its
  // entries valid through such inserts, so callers may hold on to the returned list.
  return m_files.emplace(file, std::move(clips)).first->second;
}

AnimatorControllerPtr AnimationLibrary::controller(const std::string& file) {
  if (const auto found = m_controllers.find(file); found != m_controllers.end()) return found->second;
  const nlohmann::json document = readDocument(file);
  AnimatorControllerPtr made = document.is_discarded() ? nullptr : AnimatorController::parse(document, file, m_log);
  return m_controllers.emplace(file, std::move(made)).first->second;
}

AnimationClipPtr AnimationLibrary::find(std::string_view reference) {
  std::string_view file, name;
  // A reference without a file, such as "#walk", has a meaning only inside a clip file and counts
  // as unknown here.
  if (splitReference(reference, file, name) && !file.empty())
    for (const AnimationClipPtr& clip : clipsOf(std::string(file)))
      if (clip->name == name) return clip;
  if (m_reported.insert(std::string(reference)).second)
    m_log.error("no animation clip \"" + std::string(reference) + "\" (expected \"FILE#CLIP\" of a clip file)");
  return nullptr;
}

}  // namespace engine
