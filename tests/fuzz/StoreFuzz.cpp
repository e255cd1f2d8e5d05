// Damaged saves: each input is written as the save file, which the store then opens (moving it
// aside when it is damaged), reads, writes and closes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() : path(fs::temp_directory_path() / ("propstorm-fuzz-store-" + std::to_string(::getpid()))) {}
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Folder folder;
  static engine::Log log;
  log.setEcho(false);
  log.clear();
  std::error_code ec;
  fs::remove_all(folder.path, ec);  // the last input's save and whatever was moved aside
  fs::create_directories(folder.path);
  const fs::path file = folder.path / engine::Store::kFileName;
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (std::unique_ptr<engine::Store> store = engine::Store::open(file, log)) {
    store->getInt("isGameInput_Pref");
    store->getString("name");
    store->setInt("isGameInput_Pref", 3);
    store->setFloat("volume", 0.5f);
    store->addCoins(10);
    store->grantPart("frame");
    store->setPartSelected("frame", true);
    store->ownedParts();
  }
  return 0;
}
