#include "menu/MainMenuScreens.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/store/Store.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/WidgetBuilder.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "menu/GooglePlayServices.h"
#include "menu/InventoryListener.h"
#include "menu/Menu_script_root.h"
#include "menu/PartCatalogue.h"
#include "menu/button_Save.h"
#include "world/TerrainDetail.h"

namespace menu {

using engine::Box;
using engine::button;
using engine::label;
using engine::slider;
using engine::toggle;
using engine::uiObject;
using engine::window;
using engine::showWindow;
using engine::isShown;
namespace look = engine::look;
using foundation::Receiver;
using foundation::Scope;
using M = Menu_script_root;

namespace {

struct ShopPart {
  const char* id;
  const char* title;
  const char* panel;  // the camera stand of ShowMenuUpgrade
};
constexpr float kSettingsRowStep = 44.0f;
constexpr float kFullTreesAll = 200.0f;  // the detailed-trees slider's right end: every tree in full

constexpr ShopPart kShopParts[] = {
    {"Frame_3", "Tricopter frame", "Frame"},     {"Frame_4", "Quadcopter frame", "Frame"},
    {"Frame_6", "Hexacopter frame", "Frame"},    {"battary_2200", "Battery 2200", "Battary"},
    {"battary_3000", "Battery 3000", "Battary"}, {"battary_4000", "Battery 4000", "Battary"},
    {"Motors_400", "Motors 400", "Motor"},       {"Motors_700", "Motors 700", "Motor"},
    {"Motors_1000", "Motors 1000", "Motor"},     {"Gimbal2d", "Gimbal camera", "Gimbal2d"},
    {"Gps", "GPS kit", "Gps"},                   {"Telemetry", "Telemetry kit", "Telemetry"},
    {"Sensor", "Height sensor", "Sensor"},       {"Pid1", "PID tuning", "Coins"},
    {"Weapon_Marker", "Machine gun", "Frame"},   {"Weapon_Pitard", "Rocket launcher", "Frame"},
};

constexpr const char* kCreditsText =
    "Propstorm\n\n"
    "Design, code, models and sounds: the Propstorm developers.\n\n"
    "Built on SDL2, OpenGL through libepoxy, Dear ImGui, Bullet Physics, Recast and Detour,\n"
    "OpenAL Soft, SQLite, nlohmann-json, glm and CLI11. Text set in DejaVu Sans.\n\n"
    "Thank you for flying.";

// Tips for the main page, one per visit, turning with the races flown.
constexpr const char* kTips[] = {
    "Gold pays the most, but bronze gives 45 s:\nlearn a track on bronze first.",
    "Crashes break parts, and repairs cost coins.\nSlow down before a gate.",
    "A bigger battery flies longer but weighs\nmore: stronger motors carry it.",
    "Ten coins in a row make a set,\nand every set pays a bonus.",
    "C changes the camera in flight,\nP or Escape pauses.",
};

// Nothing derives this text from the input bindings, so a changed key needs an edit here too.
constexpr const char* kHelpText =
    "Flying with the keyboard (Mode 2):\n"
    "  W / S  throttle up and down      A / D  yaw left and right\n"
    "  Arrow keys  pitch and roll\n"
    "  C  change the camera      P or Escape  pause\n"
    "  F11 or Alt+Enter  full screen\n\n"
    "With a gamepad: left stick throttle and yaw, right stick pitch and roll.\n"
    "Menus: mouse, or arrow keys / d-pad and Enter / A; Escape goes back.\n\n"
    "Fly through the gates of a track before the time runs out. Races pay coins;\n"
    "spend them in the garage on better parts. Crashes break parts that cost coins.";

// The first interactable button under `object`, depth first.
engine::GameObject* firstButton(engine::GameObject& object) {
  // Tests each child before that child's own children; `object` itself is not tested. A button
  // that is not interactable is passed over, but the search still goes on beneath it.
  for (engine::GameObject* child : object.children()) {
    if (const auto* b = child->getComponent<engine::UiButton>(); b && b->interactable) return child;
    if (engine::GameObject* inner = firstButton(*child)) return inner;
  }
  // Also reached for an object without children, which is what ends the recursion.
  return nullptr;
}

}  // namespace

// The strings are the registered names and stand apart from the C++ names, so renaming a member
// does not rename what is looked up.
void MainMenuScreens::describe(engine::ClassBuilder<MainMenuScreens>& c) {
  c.field("pOpenWindow", &MainMenuScreens::pOpenWindow);
  c.op("OpenWindow", &MainMenuScreens::OpenWindow).op("Back", &MainMenuScreens::Back);
}

// Resolves the handle anew on each use and gives null when the object is gone or has no controller
// component, so callers check the result.
Menu_script_root* MainMenuScreens::root() const {
  engine::GameObject* object = m_root.get();
  return object ? object->getComponent<Menu_script_root>() : nullptr;
}

// Sends an operation by name to the controller object. Without that object the call does nothing.
void MainMenuScreens::call(std::string_view operation, const std::string& argument) {
  engine::GameObject* target = m_root.get();
  if (!target) return;
  // An empty argument goes out as no argument at all, so an empty string cannot be sent this way.
  if (argument.empty()) foundation::send(*target, engine::OperationName(operation), {}, Scope::Broadcast, Receiver::Required);
  else foundation::send(*target, engine::OperationName(operation), std::string_view(argument), Scope::Broadcast, Receiver::Required);
}

// Searches only the windows registered in m_windows, skips handles whose object is gone, and
// returns null for an unknown name.
engine::GameObject* MainMenuScreens::windowNamed(const std::string& name) const {
  for (const engine::ObjectHandle& handle : m_windows)
    if (engine::GameObject* w = handle.get(); w && w->name() == name) return w;
  return nullptr;
}

void MainMenuScreens::onAwake() {
  m_root = scene().find("0MENU_SCRIPT_ROOT");
  engine::GameObject& canvas = gameObject();
  if (!canvas.getComponent<engine::UiNavigator>()) canvas.addComponent<engine::UiNavigator>();
  buildTitle(canvas);
  buildLocations(canvas);
  buildShop(canvas);
  buildSettings(canvas);
  buildMapping(canvas);
  buildHelp(canvas);
  buildCredits(canvas);
  buildTips(canvas);
}

// Every window has been built in onAwake by now, so this can hide the others and give the focus to
// the first button of the main page.
void MainMenuScreens::onStart() { OpenWindow("Main_Page"); }

void MainMenuScreens::buildTitle(engine::GameObject& canvas) {
  engine::Scene& s = scene();
  engine::GameObject& title = uiObject(s, &canvas, "Title", {40, 30, 700, 110});
  m_title = &title;
  label(s, title, "Game_Title", {0, 0, 700, 64}, "PROPSTORM", look::kGameTitle).color = look::kAccent;
  label(s, title, "Game_Subtitle", {4, 64, 700, 30}, "FPV drone racing", look::kButton).color = look::kDim;
  engine::GameObject& coins = uiObject(s, &canvas, "Coins", {1030, 30, 220, 44});
  m_coins = &label(s, coins, "Coins_Text", {0, 0, 220, 44}, "", look::kButton, engine::UiAlignment::Right);

  engine::GameObject& page = window(s, &canvas, "Main_Page", {40, 160, 300, 480}, true);
  m_windows.emplace_back(&page);
  struct Entry {
    const char* name;
    const char* text;
    std::function<void()> action;
  };
  const Entry entries[] = {
      {"Button - Play", "Play", [this] { call("ViewSelectLocations"); OpenWindow("Locations"); }},
      {"Button - Garage", "Garage", [this] { call("GetParts"); OpenWindow("Shop"); }},
      {"Button - Settings", "Settings", [this] { call("GetOptionsMenu"); OpenWindow("Settings"); }},
      {"Button - Help", "Help", [this] { call("GetHelp"); OpenWindow("Help"); }},
      {"Button - Sign in", "Sign in", [this] { call("ConnectGPS"); }},
      {"Button - Leaderboards", "Leaderboards", [this] { call("ViewAllLeaderBoards"); }},
      {"Button - Achievements", "Achievements", [this] { call("ViewAllAchievements"); }},
  };
  float y = 16;
  for (const Entry& e : entries) {
    button(s, page, e.name, {20, y, 260, 48}, e.text, e.action);
    y += 56;
  }
  button(s, page, "Button - Credits", {20, y, 126, 48}, "Credits", [this] {
    call("GetCredits");
    OpenWindow("Credits");
  });
  button(s, page, "Button - Quit", {154, y, 126, 48}, "Quit", [this] { call("ExitGame"); });
  // The online services' buttons: enabled once signed in, the sign-in button hidden then.
  if (engine::GameObject* target = m_root.get())
    if (auto* services = target->getComponent<GooglePlayServices>()) {
      services->ViewLeaderButton = scene().find("Button - Leaderboards");
      services->ViewAchivesButton = scene().find("Button - Achievements");
      services->ConnectGps = scene().find("Button - Sign in");
    }
}

void MainMenuScreens::buildLocations(engine::GameObject& canvas) {
  engine::Scene& s = scene();
  engine::GameObject& w = window(s, &canvas, "Locations", {40, 170, 420, 400});
  m_windows.emplace_back(&w);
  label(s, w, "Locations_Title", {24, 16, 380, 44}, "Choose a location", look::kTitle);
  engine::GameObject& buttons = uiObject(s, &w, "Location_Buttons", {20, 80, 380, 230});
  const char* names[] = {"Location 1", "Location 2", "Location 3"};
  // The index is captured by value, so each button keeps its own number after the loop has ended.
  // The tops lie at 0, 72 and 144.
  for (int i = 0; i < 3; ++i)
    button(s, buttons, names[i], {0, 72.0f * static_cast<float>(i), 380, 58}, names[i], [this, i] {
      // Sent directly and not through call(), which carries only strings, whereas this argument is
      // a number counted from 1: the button "Location 1" has i = 0 and sends 1.
      if (engine::GameObject* target = m_root.get())
        foundation::send(*target, "StartGame", i + 1, Scope::Broadcast, Receiver::Required);
    });
  button(s, w, "Button - Back", {20, 320, 180, 52}, "Back", [this] { Back(); });
}

void MainMenuScreens::buildShop(engine::GameObject& canvas) {
  engine::Scene& s = scene();
  engine::GameObject& w = window(s, &canvas, "Shop", {30, 60, 600, 640});
  m_windows.emplace_back(&w);
  label(s, w, "Shop_Title", {20, 10, 300, 44}, "Garage", look::kTitle);
  m_shopCoins = &label(s, w, "Shop_Coins", {300, 14, 280, 40}, "", look::kButton, engine::UiAlignment::Right);
  float y = 62;
  for (const ShopPart& part : kShopParts) {
    const std::string id = part.id;
    const std::string panel = part.panel;
    button(s, w, "Part - " + id, {20, y, 270, 30}, part.title, [this, panel] { call("ShowMenuUpgrade", panel); })
        .fontSize = look::kBody;
    engine::UiText& price = label(s, w, "Price - " + id, {300, y, 120, 30}, "", look::kBody, engine::UiAlignment::Right);
    engine::UiButton& action = button(s, w, "Action - " + id, {430, y, 150, 30}, "", [this, id] {
      engine::Store* store = scene().service<engine::Store>();
      engine::GameObject* inventory = scene().find("IAPManager");
      if (!store || !inventory) return;
      const PartEntry* entry = findPart(id);
      const char* operation = !store->ownsPart(id)                                          ? "BuyPart"
                              : store->isPartSelected(id) && !replacesItsKind(entry->slot) ? "DeselectPart"
                                                                                          : "SelectPart";
      foundation::send(*inventory, engine::OperationName(std::string_view(operation)), std::string_view(id),
                       Scope::Object, Receiver::Required);
    });
    action.fontSize = look::kBody;
    m_shop.push_back({id, &action, &price});
    y += 32;
  }
  button(s, w, "Button - Close", {20, y + 8, 200, 44}, "Close", [this] {
    showWindow(windowNamed("Shop_Message"), false);
    Back();
  });

  engine::GameObject& message = window(s, &canvas, "Shop_Message", {240, 230, 860, 240});
  m_windows.emplace_back(&message);
  engine::UiText& text = label(s, message, "Shop_Message_Text", {24, 20, 812, 140}, "", look::kButton,
                               engine::UiAlignment::TopLeft);
  button(s, message, "Button OK", {330, 172, 200, 48}, "OK", [this] { showWindow(windowNamed("Shop_Message"), false); });
  if (engine::GameObject* inventory = scene().find("IAPManager"))
    if (auto* listener = inventory->getComponent<InventoryListener>()) {
      listener->objShopMessage = &text.gameObject();
      listener->objShopWindow = &message;
    }
}

void MainMenuScreens::buildSettings(engine::GameObject& canvas) {
  engine::Scene& s = scene();
  engine::GameObject& w = window(s, &canvas, "Settings", {30, 120, 640, 580});
  m_windows.emplace_back(&w);
  label(s, w, "Settings_Title", {20, 10, 400, 44}, "Settings", look::kTitle);
  struct Row {
    const char* name;
    float min, max;
    bool whole;
    float M::*value;
    void (M::*change)();
    std::string M::*text;
    bool M::*enabled;
  };
  const Row rows[] = {
      {"Quality", 1, 3, true, &M::mySliderQlty, &M::ChangeQuality, &M::qualityText, nullptr},
      {"Input", 0, 3, true, &M::mySliderInput, &M::ChangeInput, &M::inputText, nullptr},
      {"Controller", 0, 1, true, &M::mySliderDirect, &M::ChangeDirect, &M::DirectText, &M::mySliderDirectEnabled},
      {"StickMode", 0, 1, true, &M::mySliderLefthand, &M::ChangeLefthend, &M::lefthandText, &M::mySliderLefthandEnabled},
      {"Expert", 0, 1, true, &M::mySliderExpertmode, &M::ChangeExpertMode, &M::ExpertText, nullptr},
      {"Pitch", 10, 60, true, &M::mySliderTilt, &M::ChangeTilt, &M::TiltText, nullptr},
      {"Roll", 10, 60, true, &M::mySliderRoll, &M::ChangeTilt, &M::RollText, nullptr},
      {"Yaw", 10, 100, true, &M::mySliderYaw, &M::ChangeYaw, &M::YawText, nullptr},
  };
  float y = 66;
  for (const Row& row : rows) {
    engine::UiText& caption = label(s, w, std::string("Label - ") + row.name, {24, y, 300, 40}, "", look::kButton);
    if (row.value == &M::mySliderExpertmode) m_expertText = &caption;
    const Row copy = row;
    engine::UiSlider& widget = slider(s, w, std::string("Slider - ") + row.name, {340, y + 8, 270, 26}, row.min,
                                      row.max, row.whole, [this, copy](float value) {
                                        if (Menu_script_root* menu = root()) {
                                          menu->*copy.value = value;
                                          (menu->*copy.change)();
                                          menu->SoundPlay("Slider");
                                        }
                                      });
    m_sliders.push_back({&widget, row.value, row.change, &caption, row.text, row.enabled});
    y += kSettingsRowStep;
  }
  buildTerrainDetail(w, y);
  y += 2 * kSettingsRowStep;
  m_mappingButton = &button(s, w, "Button - Mapping", {24, y + 10, 280, 50}, "Controller mapping", [this] {
    call("GetMapping");
    call("ViewCalibrate");
    OpenWindow("Mapping");
  });
  engine::GameObject& save = button(s, w, "Button - Save", {340, y + 10, 270, 50}, "Save and close", [this] {
                               Back();
                             }).gameObject();
  save.addComponent<button_Save>();
  m_saveButton = &save;
}

void MainMenuScreens::buildTerrainDetail(engine::GameObject& settings, float y) {
  engine::Scene& s = scene();
  if (const engine::Store* store = s.service<engine::Store>())
    world::activeTerrainDetail(s) = world::storedTerrainDetail(*store, {});
  m_groundCoverText = &label(s, settings, "Label - GroundCover", {24, y, 300, 40}, "", look::kButton);
  m_groundCover = &slider(s, settings, "Slider - GroundCover", {340, y + 8, 270, 26}, 0, 1, false, [this](float value) {
    world::activeTerrainDetail(scene()).detailObjectDensity = value;
  });
  y += kSettingsRowStep;
  m_fullTreesText = &label(s, settings, "Label - FullTrees", {24, y, 300, 40}, "", look::kButton);
  const auto fullTrees = [this](float value) {
    // The slider's right end keeps every tree in full, whatever a location holds.
    world::activeTerrainDetail(scene()).treeMaximumFullLODCount =
        value >= kFullTreesAll ? world::TerrainDetail::kAllTrees : static_cast<int>(value);
  };
  m_fullTrees = &slider(s, settings, "Slider - FullTrees", {340, y + 8, 270, 26}, 0, kFullTreesAll, true, fullTrees);
}

void MainMenuScreens::buildMapping(engine::GameObject& canvas) {
  engine::Scene& s = scene();
  engine::GameObject& w = window(s, &canvas, "Mapping", {30, 100, 1000, 600});
  m_windows.emplace_back(&w);
  label(s, w, "Mapping_Title", {20, 10, 500, 44}, "Controller mapping", look::kTitle);
  m_texts.push_back({&label(s, w, "Mapping_Controllers", {20, 56, 600, 28}, "", look::kBody), &M::joysticks});
  m_texts.push_back({&label(s, w, "Mapping_Prompt", {20, 84, 600, 30}, "", look::kButton), &M::inputAlertInput});
  struct Row {
    const char* function;
    std::string M::*assignment;
    glm::vec4 M::*color;
    bool M::*invert;
  };
  const Row rows[] = {
      {"Throttle", &M::inputThrottle, &M::inputThrottleColor, &M::InvertInputThrottle},
      {"Yaw", &M::inputYaw, &M::inputYawColor, &M::InvertInputYaw},
      {"Pitch", &M::inputPitch, &M::inputPitchColor, &M::InvertInputPitch},
      {"Roll", &M::inputRoll, &M::inputRollColor, &M::InvertInputRoll},
      {"Camera", &M::inputCamera, &M::inputCameraColor, nullptr},
      {"Pause", &M::inputPause, &M::inputPauseColor, nullptr},
  };
  float y = 124;
  for (const Row& row : rows) {
    const std::string function = row.function;
    label(s, w, "Function - " + function, {20, y, 130, 40}, function, look::kButton);
    m_texts.push_back(
        {&label(s, w, "Assigned - " + function, {150, y, 140, 40}, "", look::kButton), row.assignment, row.color});
    button(s, w, "Assign - " + function, {300, y + 4, 130, 34}, "Assign", [this, function] {
      call("ChangeListenAxis", function);
    }).fontSize = look::kBody;
    if (row.invert) {
      bool M::*invert = row.invert;
      engine::UiToggle& t = toggle(s, w, "Invert - " + function, {450, y + 4, 150, 34}, "Inverted",
                                   [this, invert, function](bool on) {
                                     if (Menu_script_root* menu = root()) {
                                       menu->*invert = on;
                                       menu->SetInvertAxis(function);
                                     }
                                   });
      m_toggles.emplace_back(&t, invert);
    }
    y += 52;
  }
  m_texts.push_back({&label(s, w, "Mapping_Axes", {640, 56, 170, 530}, "", 13, engine::UiAlignment::TopLeft), &M::inputTextAxis});
  m_texts.push_back({&label(s, w, "Mapping_Buttons", {820, 56, 170, 530}, "", 13, engine::UiAlignment::TopLeft), &M::buttonText});
  button(s, w, "Button - Mapping Back", {20, y + 20, 200, 50}, "Back", [this] { Back(); });
}

engine::GameObject& MainMenuScreens::textWindow(engine::GameObject& canvas, const std::string& name, const char* title,
                                                const char* text, float height) {
  engine::Scene& s = scene();
  engine::GameObject& w = window(s, &canvas, name, {40, 150, 820, height});
  m_windows.emplace_back(&w);
  label(s, w, name + "_Title", {24, 12, 600, 44}, title, look::kTitle);
  label(s, w, name + "_Text", {24, 64, 780, height - 140}, text, look::kBody, engine::UiAlignment::TopLeft);
  button(s, w, "Button - " + name + " Back", {24, height - 68, 200, 50}, "Back", [this] { Back(); });
  return w;
}

void MainMenuScreens::buildHelp(engine::GameObject& canvas) { textWindow(canvas, "Help", "How to fly", kHelpText, 440); }

void MainMenuScreens::buildCredits(engine::GameObject& canvas) {
  engine::GameObject& w = textWindow(canvas, "Credits", "Credits", kCreditsText, 400);
  // The maker's page, from the online services' configuration, in the desktop's browser.
  button(scene(), w, "Button - Our Page", {240, 332, 260, 50}, "Visit our page", [this] {
    const engine::GameObject* target = m_root.get();
    const auto* services = target ? target->getComponent<GooglePlayServices>() : nullptr;
    if (services && !services->config().socialPages.empty()) call("OpenURLs", services->config().socialPages.front());
  });
}

void MainMenuScreens::buildTips(engine::GameObject& canvas) {
  engine::Scene& s = scene();
  engine::GameObject& w = window(s, &canvas, "Tips", {860, 560, 390, 130});
  label(s, w, "Tips_Title", {16, 8, 200, 28}, "Tip", look::kButton).color = look::kAccent;
  const engine::Store* store = s.service<engine::Store>();
  const int races = store ? store->getInt(foundation::kRaceCountPref) : 0;
  const auto tip = static_cast<std::size_t>(races < 0 ? 0 : races) % std::size(kTips);
  label(s, w, "Tips_Text", {16, 36, 360, 52}, kTips[tip], look::kBody, engine::UiAlignment::TopLeft);
  button(s, w, "Button - Tips Close", {266, 88, 110, 34}, "Got it", [this] { call("HideTips"); }).fontSize = look::kBody;
  m_tips = &w;
}

void MainMenuScreens::OpenWindow(std::string name) {
  for (const engine::ObjectHandle& handle : m_windows) {
    engine::GameObject* w = handle.get();
    if (w && w->name() != "Shop_Message") showWindow(w, w->name() == name);
  }
  pOpenWindow = name;
  if (engine::GameObject* title = m_title.get()) title->setActive(name == "Main_Page" || name == "Locations");
  // The first button of the window takes the keyboard and gamepad focus.
  if (engine::GameObject* w = windowNamed(name)) {
    if (engine::GameObject* first = firstButton(*w)) engine::UiFocus::of(scene()).select(first);
  }
}

void MainMenuScreens::Back() {
  if (isShown(windowNamed("Shop_Message"))) return showWindow(windowNamed("Shop_Message"), false);
  Menu_script_root* menu = root();
  if (menu && menu->ifListen) {
    menu->ifListen = false;
    menu->inputAlertInput.clear();
    return;
  }
  if (pOpenWindow == "Mapping") return OpenWindow("Settings");
  if (pOpenWindow == "Main_Page") {
    if (menu && menu->viewUpgrageMenu) menu->HideMenuUpgrade();  // back from a part on the bench
    return;
  }
  if (pOpenWindow == "Settings") {
    call("HideOptionsMenu");
    if (engine::GameObject* save = m_saveButton.get()) save->getComponent<button_Save>()->Released();
  }
  else if (pOpenWindow == "Shop") call("ExitCoinsMenu");
  else if (pOpenWindow == "Help") call("hideGUIHelp");
  else if (pOpenWindow == "Credits") call("hideGUI");
  else if (menu) menu->ChangeViewCam(true);
  OpenWindow("Main_Page");
}

void MainMenuScreens::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  if (input && input->keyDown("escape")) Back();
  if (engine::Store* store = scene().service<engine::Store>(); store && m_coins) {
    m_coins->setText("Coins: " + std::to_string(store->coins()));
    if (m_shopCoins) m_shopCoins->setText(std::to_string(store->coins()) + " coins");
  }
  syncSettings();
  syncShop();
  // The tip stays on the main page until it is closed.
  if (const Menu_script_root* menu = root(); menu && m_tips.get()) {
    const bool wanted = menu->ifViewTips && pOpenWindow == "Main_Page";
    if (wanted != isShown(m_tips.get())) showWindow(m_tips.get(), wanted);
  }
}

void MainMenuScreens::syncSettings() {
  Menu_script_root* menu = root();
  if (!menu) return;
  for (const SliderBinding& b : m_sliders) {
    b.widget->setValueWithoutNotify(menu->*b.value);
    b.caption->setText(menu->*b.text);
    if (b.enabled) b.widget->interactable = menu->*b.enabled;
  }
  if (m_expertText) m_expertText->color = menu->ExpertTextColor;
  if (m_mappingButton) m_mappingButton->interactable = menu->myMappedButtonEnabled;
  const world::TerrainDetail& detail = world::activeTerrainDetail(scene());
  if (m_groundCover) {
    m_groundCover->setValueWithoutNotify(detail.detailObjectDensity);
    const long percent = std::lround(detail.detailObjectDensity * 100.0f);
    m_groundCoverText->setText("Ground cover " + std::to_string(percent) + "%");
  }
  if (m_fullTrees) {
    const bool all = detail.treeMaximumFullLODCount >= kFullTreesAll;
    m_fullTrees->setValueWithoutNotify(all ? kFullTreesAll : static_cast<float>(detail.treeMaximumFullLODCount));
    m_fullTreesText->setText("Detailed trees " +
                             (all ? std::string("all") : std::to_string(detail.treeMaximumFullLODCount)));
  }
  for (const TextBinding& t : m_texts) {
    t.widget->setText(menu->*t.text);
    if (t.color) t.widget->color = menu->*t.color;
  }
  for (auto& [widget, flag] : m_toggles) widget->setIsOnWithoutNotify(menu->*flag);
}

void MainMenuScreens::syncShop() {
  const engine::Store* store = scene().service<engine::Store>();
  const auto* inventory = scene().find("IAPManager");
  const auto* listener = inventory ? inventory->getComponent<InventoryListener>() : nullptr;
  // Prices come from the listener's configuration, so without it, or without the store, the rows
  // keep their last contents.
  if (!store || !listener) return;
  for (ShopRow& row : m_shop) {
    const PartEntry* entry = findPart(row.part);
    const bool owned = store->ownsPart(row.part);
    const bool selected = store->isPartSelected(row.part);
    const int price = listener->config().price(row.part);
    row.price->setText(owned ? (selected ? "fitted" : "owned") : std::to_string(price) + " c");
    // Having exactly the price is enough: at a price of 300, 300 coins give the normal colour and
    // 299 the red one.
    row.price->color = owned ? look::kDim : (store->coins() >= price ? look::kText : glm::vec4{1.0f, 0.45f, 0.4f, 1.0f});
    // The captions follow the same three cases as the click handler in buildShop, so the two have
    // to change together.
    if (!owned) row.action->text = "Buy";
    else if (!selected) row.action->text = "Select";
    else row.action->text = replacesItsKind(entry->slot) ? "Fitted" : "Remove";
    // Only a fitted part that replaces its kind is locked. The Buy button stays usable even when
    // the coins do not suffice.
    row.action->interactable = !(owned && selected && replacesItsKind(entry->slot));
  }
}

}  // namespace menu
