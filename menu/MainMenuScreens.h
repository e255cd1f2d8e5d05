#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {
class UiButton;
class UiSlider;
class UiText;
class UiToggle;
}  // namespace engine

namespace menu {

class Menu_script_root;

/// The main menu's windows, built in code when the scene starts: the title page, the location
/// choice, the garage shop with its message window, the options, the controller mapping, the
/// help, the credits and a tip on the title page. Buttons call the menu controller "0MENU_SCRIPT_ROOT" and the inventory "IAPManager";
/// every frame the widgets show the controller's values. Escape goes back one window.
class MainMenuScreens : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<MainMenuScreens>& c);

  /// The window shown now ("Main_Page", "Locations", "Shop", "Settings", "Mapping", "Help", ...).
  std::string pOpenWindow = "Main_Page";

  /// Shows window `name` in place of the one shown now and focuses its first button.
  void OpenWindow(std::string name);
  /// Goes back one window, as Escape does.
  void Back();

protected:
  void onAwake() override;
  void onStart() override;
  void onFrame() override;

private:
  struct SliderBinding {
    engine::UiSlider* widget;
    float Menu_script_root::*value;
    void (Menu_script_root::*change)();
    engine::UiText* caption;
    std::string Menu_script_root::*text;
    bool Menu_script_root::*enabled;
  };
  struct TextBinding {
    engine::UiText* widget;
    std::string Menu_script_root::*text;
    glm::vec4 Menu_script_root::*color = nullptr;
  };
  struct ShopRow {
    std::string part;
    engine::UiButton* action;
    engine::UiText* price;
  };

  Menu_script_root* root() const;
  void call(std::string_view operation, const std::string& argument = {});
  void buildTitle(engine::GameObject& canvas);
  void buildLocations(engine::GameObject& canvas);
  void buildShop(engine::GameObject& canvas);
  void buildSettings(engine::GameObject& canvas);
  void buildMapping(engine::GameObject& canvas);
  /// A window of a title, a text and a Back button, `height` pixels tall.
  engine::GameObject& textWindow(engine::GameObject& canvas, const std::string& name, const char* title,
                                 const char* text, float height);
  void buildHelp(engine::GameObject& canvas);
  void buildCredits(engine::GameObject& canvas);
  void buildTips(engine::GameObject& canvas);
  void buildTerrainDetail(engine::GameObject& settings, float y);
  void syncSettings();
  void syncShop();
  engine::GameObject* windowNamed(const std::string& name) const;

  engine::ObjectHandle m_root;
  std::vector<engine::ObjectHandle> m_windows;
  std::vector<SliderBinding> m_sliders;
  std::vector<TextBinding> m_texts;
  std::vector<ShopRow> m_shop;
  std::vector<std::pair<engine::UiToggle*, bool Menu_script_root::*>> m_toggles;
  engine::UiText* m_coins = nullptr;
  engine::UiText* m_shopCoins = nullptr;
  engine::UiButton* m_mappingButton = nullptr;
  engine::UiSlider* m_groundCover = nullptr;
  engine::UiSlider* m_fullTrees = nullptr;
  engine::UiText* m_groundCoverText = nullptr;
  engine::UiText* m_fullTreesText = nullptr;
  engine::ObjectHandle m_saveButton;  // carries the terrain-detail save
  engine::UiText* m_expertText = nullptr;
  engine::ObjectHandle m_tips;
  engine::ObjectHandle m_title;  // hidden objects are not found by name, so it is kept
};

}  // namespace menu
