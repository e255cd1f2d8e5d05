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
#include "menu/TouchInputButton.h"
#include "menu/btn_GUI_onTouch.h"
#include "menu/btn_cam_change.h"
#include "menu/button_Save.h"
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
  registry.addEach<InventoryListener, Menu_script_root, MainMenuScreens, GarageBuilder, rotate_menu_obj,
                   GooglePlayServices, AdsPlacement, btn_GUI_onTouch, MenuSelectTrigger_touch, MenuSelectTrigger,
                   btn_cam_change, button_Fire, button_Save, FPSCounter1, BatteryFPSCounter, colorize,
                   colorize_FPS_Counter, colorize_mouse_Up, Full_screen, music_check, openMenu, menu, scroller,
                   ScreenshotTaker, SelectButtonFocus, SmoothFollow_Car, JoystickTester, Script_Lang_selector,
                   DetectUnknownControllerMappings, test_orbit, test_orbit_touch, SmoothFollow_menu,
                   SmoothLookAt_menu, TouchInputButton>();
}

}  // namespace menu
