#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "apps/propstorm/GameClasses.h"
#include "apps/propstorm/StoredQuality.h"
#include "apps/propstorm/scenario/Scenario.h"
#include "apps/propstorm/scenario/SessionRecorder.h"
#include "engine/app/ContentFolder.h"
#include "engine/app/Game.h"
#include "engine/app/WindowedRunner.h"
#include "engine/core/XdgFolder.h"
#include "engine/render/GlWindow.h"
#include "engine/input/SdlInputDevices.h"
#include "menu/FirstRun.h"
#include "menu/GarageConfig.h"

namespace {

// Longer runs are no one's intent, and frame counts past them would not fit the counters.
constexpr double kMaxSeconds = 1e6;
constexpr int kMaxWindowSide = 16384;

// "WIDTHxHEIGHT" with both sides from 1 to kMaxWindowSide; false for anything else.
bool parseWindowSize(const std::string& text, int& width, int& height) {
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is not part of the number: "1280x720" gives 1280
  // and leaves afterWidth on the 'x'. The end test must stand before the dereference, because a
  // bare "1280" stops at the end of the text.
  auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
  if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') return false;
  // Requiring the second number to stop exactly at the end refuses trailing text such as
  // "1280x720px". from_chars accepts a minus sign for an int, so the lower bounds are needed as
  // well.
  auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
  return heightError == std::errc() && afterHeight == end && width >= 1 && height >= 1 && width <= kMaxWindowSide &&
         height <= kMaxWindowSide;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Propstorm: build a drone, race it through gates, fly zombie missions."};
  bool headless = false;
  int scene = 0;
  double seconds = -1.0;
  std::uint64_t seed = 0;
  std::string saveDir;
  std::string scenarioFile;
  std::string recordFile;
  std::string contentDir;
  std::string windowed;
  bool fullscreen = false;
  std::string screenshot;
  double screenshotAt = 0.0;
  cli.add_flag("--headless", headless, "Run without a window or sound, at a fixed frame time, as fast as possible");
  cli.add_option("--scene", scene, "Index of the scene to start in (0 main menu, 1-3 the locations, 4 the quadcopter sandbox, 5 the characters, 6 the flight test ground, 7 the firing range, 8 the zombie missions in the town, 9 the recording scene with the camera operator, 10 the sandbox title card, 11 the plain text menu)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seconds", seconds, "Seconds of frames to run before stopping (headless: default 10)")
      ->check(CLI::Range(0.0, kMaxSeconds));
  cli.add_option("--seed", seed, "Seed of the random draws, for a reproducible run")
      ->check(CLI::Validator(
          [](const std::string& text) { return text.find('-') == std::string::npos ? "" : "expected a whole number from 0"; },
          "UINT"));
  cli.add_option("--save-dir", saveDir, "Folder of the save file (default $XDG_DATA_HOME/propstorm)");
  cli.add_option("--scenario", scenarioFile,
                 "Run a scenario file headless, or drawn in a window with --screenshot (see docs/scenario.md)")
      ->check(CLI::ExistingFile);
  cli.add_option("--record", recordFile,
                 "Play in a window at the fixed frame time and write the session's input as a scenario file "
                 "that --scenario plays back (see docs/scenario.md)");
  cli.add_option("--content", contentDir,
                 "Folder of the game's content files (default $PROPSTORM_CONTENT, else found beside the program)");
  cli.add_option("--windowed", windowed, "Open a window of WIDTHxHEIGHT pixels (default 1280x720)");
  cli.add_flag("--fullscreen", fullscreen, "Fill the screen");
  cli.add_option("--screenshot", screenshot, "Write a PNG of the picture after --at seconds, then stop");
  cli.add_option("--at", screenshotAt, "Seconds of frames (at the fixed frame time) before the screenshot")
      ->check(CLI::Range(0.0, kMaxSeconds));
  cli.set_version_flag("--version", std::string("propstorm ") + PROPSTORM_VERSION);
  cli.footer("Keys are read from the content folder's input.json, then from "
             "$XDG_CONFIG_HOME/propstorm/input.json when that exists. Quit from the main menu or with the "
             "window's close button.\n");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return cli.exit(e);  // --help and --version
  } catch (const CLI::ParseError& e) {
    // A usage error is one line and exit code 2, whatever the parser's own code for it.
    std::fprintf(stderr, "propstorm: %s (see --help)\n", e.what());
    return 2;
  }

  if (headless && !screenshot.empty()) {
    std::fprintf(stderr, "propstorm: --screenshot draws in a window; leave out --headless\n");
    return 2;
  }
  if (!recordFile.empty() && (headless || !scenarioFile.empty() || !screenshot.empty())) {
    std::fprintf(stderr, "propstorm: --record records play in a window; leave out --headless, --scenario and --screenshot\n");
    return 2;
  }
  engine::WindowRunOptions window;
  if (!windowed.empty() && !parseWindowSize(windowed, window.width, window.height)) {
    std::fprintf(stderr, "propstorm: --windowed takes WIDTHxHEIGHT from 1x1 to %dx%d, e.g. 1280x720\n",
                 kMaxWindowSide, kMaxWindowSide);
    return 2;
  }
  window.fullscreen = fullscreen;
  window.screenshotFile = screenshot;
  window.screenshotAt = screenshotAt;
  window.seconds = seconds;

  if (contentDir.empty())
    if (const char* fromEnvironment = std::getenv("PROPSTORM_CONTENT")) contentDir = fromEnvironment;
  const engine::ContentSearch content =
      engine::findContentFolder(contentDir, engine::executablePath(), PROPSTORM_INSTALLED_CONTENT);
  if (content.found.empty()) {
    std::string places;
    for (const auto& place : content.tried) {
      if (!places.empty()) places += " or ";
      places += place.string();
    }
    std::fprintf(stderr, "propstorm: no content folder at %s; pass --content DIR or set PROPSTORM_CONTENT\n",
                 places.empty() ? "any known place" : places.c_str());
    return contentDir.empty() ? 1 : 2;
  }

  // Before the game opens its sound device, so a missing display is the only line.
  if (!headless && scenarioFile.empty()) {
    if (const std::string problem = engine::displayProblem(); !problem.empty()) {
      std::fprintf(stderr, "propstorm: %s; run with --headless to play without a window\n", problem.c_str());
      return 2;
    }
  }

  engine::Log log;
  engine::BehaviourRegistry registry;
  propstorm::registerGameClasses(registry);

  std::optional<propstorm::Scenario> scenario;
  if (!scenarioFile.empty()) {
    scenario = propstorm::readScenario(scenarioFile, registry, log);
    if (!scenario) return 2;
    if (cli.count("--seed") == 0 && scenario->seed) seed = *scenario->seed;
    if (seconds >= 0) scenario->seconds = seconds;
  }

  engine::GameOptions options;
  options.contentRoot = content.found;
  options.userInputConfiguration = engine::xdgFolder("XDG_CONFIG_HOME", ".config") / "input.json";
  options.saveDirectory = saveDir.empty() ? engine::Store::defaultDirectory() : std::filesystem::path(saveDir);
  options.seed = seed;
  // A scenario runs headless unless its picture is wanted.
  options.headless = headless || (scenario.has_value() && screenshot.empty());
  if (scenario && scenario->frameTime) options.frameTime = *scenario->frameTime;
  engine::Game game(registry, options, log);
  // Every scene reads the store as it starts; a fresh save gets its first-run values here, so a
  // player who starts straight in a location flies the starter build, not a drone without parts.
  const engine::InputDevicePresence devices = options.headless ? engine::InputDevicePresence{} : engine::probeInputDevices();
  const menu::GarageConfig garage = menu::readGarageConfig(game.files().readJson("garage.json"), "garage.json", log);
  menu::writeFirstRunValues(game.store(), devices, garage.startingCoins);
  propstorm::applyStoredQuality(game.store(), game.scene());

  if (scenario && options.headless) return propstorm::runScenario(game, *scenario, std::cout) ? 0 : 1;
  if (scenario) {
    propstorm::ScenarioRun run(game, *scenario, std::cout);
    if (!run.start()) return 1;
    window.afterStep = [&run] { run.afterFrame(); };
    const int code = engine::runWindowed(game, window);
    return run.finish() ? code : 1;
  }

  if (!recordFile.empty()) {
    propstorm::SessionRecorder recorder(game, scene);
    if (!game.loadScene(scene)) return 1;
    window.fixedFrameTime = true;
    window.afterStep = [&recorder] { recorder.afterFrame(); };
    const int code = engine::runWindowed(game, window);
    if (!recorder.write(recordFile)) return 1;
    std::fprintf(stderr, "propstorm: recorded %llu frames (%.2f s) of scene %d to %s; state hash %s\n",
                 static_cast<unsigned long long>(recorder.frames()),
                 static_cast<double>(recorder.frames()) * options.frameTime, scene, recordFile.c_str(),
                 recorder.stateHash().c_str());
    return code;
  }
  if (!game.loadScene(scene)) return 1;
  if (!headless) return engine::runWindowed(game, window);
  const double runSeconds = seconds >= 0 ? seconds : 10.0;
  const auto frames = static_cast<long long>(runSeconds / options.frameTime + 0.5);
  const auto started = std::chrono::steady_clock::now();
  long long frame = 0;
  for (; frame < frames && !game.quitRequested(); ++frame) game.step();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "propstorm: ran %lld frames (%.2f s) of scene %d in %.3f s\n", frame,
               static_cast<double>(frame) * options.frameTime, game.sceneIndex(), wall);
  return 0;
}
