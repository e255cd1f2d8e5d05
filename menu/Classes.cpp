#include "menu/Classes.h"

#include "menu/BatteryFPSCounter.h"
#include "menu/DetectUnknownControllerMappings.h"
#include "menu/colorize.h"
#include "menu/colorize_FPS_Counter.h"
#include "menu/colorize_mouse_Up.h"
#include "menu/Full_screen.h"
#include "menu/menu.h"
#include "menu/music_check.h"
#include "menu/openMenu.h"
#include "menu/scroller.h"
#include "menu/FPSCounter1.h"
#include "menu/Script_Lang_selector.h"
#include "menu/GarageBuilder.h"
#include "menu/ScreenshotTaker.h"
#include "menu/SelectButtonFocus.h"
#include "menu/SmoothFollow_Car.h"
#include "menu/btn_GUI_onTouch.h"
#include "menu/btn_cam_change.h"
#include "menu/button_Fire.h"
#include "menu/GooglePlayServices.h"
#include "menu/InventoryListener.h"
#include "menu/JoystickTester.h"
#include "menu/MainMenuScreens.h"
#include "menu/MenuCameras.h"
#include "menu/MenuSelectTrigger_touch.h"
#include "menu/Menu_script_root.h"

namespace menu {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<InventoryListener>("InventoryListener");
  registry.add<Menu_script_root>("Menu_script_root");
  registry.add<MainMenuScreens>("MainMenuScreens");
  registry.add<GarageBuilder>("GarageBuilder");
  registry.add<rotate_menu_obj>("rotate_menu_obj");
  registry.add<GooglePlayServices>("GooglePlayServices");
  registry.add<AdsPlacement>("AdsPlacement");
  registry.add<btn_GUI_onTouch>("btn_GUI_onTouch");
  registry.add<MenuSelectTrigger_touch>("MenuSelectTrigger_touch");
  registry.add<MenuSelectTrigger>("MenuSelectTrigger");
  registry.add<btn_cam_change>("btn_cam_change");
  registry.add<button_Fire>("button_Fire");
  registry.add<FPSCounter1>("FPSCounter1");
  registry.add<BatteryFPSCounter>("BatteryFPSCounter");
  registry.add<colorize>("colorize");
  registry.add<colorize_FPS_Counter>("colorize_FPS_Counter");
  registry.add<colorize_mouse_Up>("colorize_mouse_Up");
  registry.add<Full_screen>("Full_screen");
  registry.add<music_check>("music_check");
  registry.add<openMenu>("openMenu");
  registry.add<menu>("menu");
  registry.add<scroller>("scroller");
  registry.add<ScreenshotTaker>("ScreenshotTaker");
  registry.add<SelectButtonFocus>("SelectButtonFocus");
  registry.add<SmoothFollow_Car>("SmoothFollow_Car");
  registry.add<JoystickTester>("JoystickTester");
  registry.add<Script_Lang_selector>("Script_Lang_selector");
  registry.add<DetectUnknownControllerMappings>("DetectUnknownControllerMappings");
  registry.add<test_orbit>("test_orbit");
  registry.add<test_orbit_touch>("test_orbit_touch");
  registry.add<SmoothFollow_menu>("SmoothFollow_menu");
  registry.add<SmoothLookAt_menu>("SmoothLookAt_menu");
}

}  // namespace menu
