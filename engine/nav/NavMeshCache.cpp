#include "engine/nav/NavMeshCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/nav/ContentHash.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'P', 'S', 'N', 'A', 'V', 'M', '0', '2'};

// The path finder reads tiles without checking their sizes, so a damaged file must never reach
// it: every file ends with a checksum of all that comes before.
std::uint64_t checksum(const char* data, std::size_t size) { return wordHash(data, size); }

// A file is the magic, the key, the mesh's numbers and its tiles, in this machine's byte order
// (a cache never travels).
struct Writer {
  std::string bytes;
  // Copies the object's raw bytes, so it suits only trivially copyable types. An array such as
  // kMagic goes in whole, because T is deduced as the array type.
  template <class T>
  void put(const T& v) {
    bytes.append(reinterpret_cast<const char*>(&v), sizeof(T));
  }
};

// Refers to the caller's buffer, which must outlive it. The position never passes the end, so the
// subtraction in get can't wrap round.
struct Reader {
  const std::string& bytes;
  std::size_t at = 0;
  std::size_t end = 0;  // where the checksum starts
  template <class T>
  bool get(T& v) {
    if (end - at < sizeof(T)) return false;
    std::memcpy(&v, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
  }
};

}  // namespace

std::filesystem::path NavMeshCache::defaultFolder() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && std::filesystem::path(home).is_absolute())
    base = std::filesystem::path(home) / ".cache";
  else
    return {};
  return base / "propstorm" / "navmesh";
}

std::filesystem::path NavMeshCache::fileFor(std::uint64_t key) const {
  // 16 digits, the 8 characters of the extension and the null take 25 bytes. Zero padding keeps
  // names equally long: key 255 becomes 00000000000000ff.navmesh.
  char name[32];
  std::snprintf(name, sizeof(name), "%016llx.navmesh", static_cast<unsigned long long>(key));
  return m_folder / name;
}

std::optional<NavMeshData> NavMeshCache::load(std::uint64_t key, std::string* problem) const {
  if (m_folder.empty()) return std::nullopt;
  const std::filesystem::path file = fileFor(key);
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::string bytes(std::size_t(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(std::size_t(in.gcount()));
  const auto damaged = [&](const char* what) -> std::optional<NavMeshData> {
    if (problem) *problem = file.string() + ": " + what;
    return std::nullopt;
  };
  std::uint64_t sum = 0;
  if (bytes.size() < sizeof(sum)) return damaged("cut short");
  std::memcpy(&sum, bytes.data() + bytes.size() - sizeof(sum), sizeof(sum));
  Reader r{bytes, 0, bytes.size() - sizeof(sum)};
  if (checksum(bytes.data(), r.end) != sum) return damaged("damaged (its checksum does not match)");
  char magic[8];
  std::uint64_t storedKey = 0;
  if (!r.get(magic) || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0) return damaged("not a navigation mesh of this version");
  if (!r.get(storedKey) || storedKey != key) return damaged("stored under another key");
  NavMeshData data;
  std::uint32_t tileCount = 0;
  if (!r.get(data.origin) || !r.get(data.tileWorldSize) || !r.get(data.triangles) || !r.get(data.cells) || !r.get(data.polygons) || !r.get(tileCount))
    return damaged("cut short");
  for (std::uint32_t i = 0; i < tileCount; ++i) {
    NavMeshData::Tile tile;
    std::uint32_t size = 0;
    if (!r.get(tile.x) || !r.get(tile.z) || !r.get(size) || r.end - r.at < size) return damaged("cut short");
    tile.bytes.assign(bytes.begin() + std::ptrdiff_t(r.at), bytes.begin() + std::ptrdiff_t(r.at + size));
    r.at += size;
    data.tiles.push_back(std::move(tile));
  }
  if (r.at != r.end) return damaged("has bytes past its end");
  return data;
}

bool NavMeshCache::store(std::uint64_t key, const NavMeshData& data, std::string* problem) const {
  if (m_folder.empty()) return false;
  Writer w;
  w.put(kMagic);
  w.put(key);
  w.put(data.origin);
  w.put(data.tileWorldSize);
  w.put(data.triangles);
  w.put(data.cells);
  w.put(data.polygons);
  w.put(static_cast<std::uint32_t>(data.tiles.size()));
  for (const NavMeshData::Tile& tile : data.tiles) {
    w.put(tile.x);
    w.put(tile.z);
    w.put(static_cast<std::uint32_t>(tile.bytes.size()));
    w.bytes.append(reinterpret_cast<const char*>(tile.bytes.data()), tile.bytes.size());
  }
  w.put(checksum(w.bytes.data(), w.bytes.size()));
  std::error_code ec;
  std::filesystem::create_directories(m_folder, ec);
  const std::filesystem::path file = fileFor(key);
  // Named for this process: two games (or test runs) may store the same mesh at once.
  std::filesystem::path temporary = file;
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(w.bytes.data(), std::streamsize(w.bytes.size()));
    if (!out) {
      if (problem) *problem = "can't write " + temporary.string();
      return false;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    if (problem) *problem = "can't write " + file.string() + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  removeOldest(file);
  return true;
}

// Age counts from when a mesh was stored, as load doesn't touch the file time. Temporary files end
// in .tmp and a process number, so another process's unfinished file is passed over.
void NavMeshCache::removeOldest(const std::filesystem::path& justStored) const {
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> meshes;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec))
    if (entry.path().extension() == ".navmesh" && entry.path() != justStored)
      meshes.emplace_back(entry.last_write_time(ec), entry.path());
  // The one just stored stays whatever the clock's grain; of the others the newest stay.
  if (meshes.size() < kKeptMeshes) return;
  std::sort(meshes.begin(), meshes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // The mesh just stored takes one of the 16 places, leaving 15 for the others. With 17 others,
  // indexes 15 and 16 are removed.
  for (std::size_t i = kKeptMeshes - 1; i < meshes.size(); ++i) std::filesystem::remove(meshes[i].second, ec);
}

}  // namespace engine
