#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A touchable object of the 3D garage: pressed (mouse button or finger going down on its
/// collider) it swells for a moment and then tells the main menu "0MENU_SCRIPT_ROOT" what its
/// first set role flag says. Released or left before that, it does nothing. It reacts only while
/// the menu's orbit camera is on, unless `ifButtonMenu` is set.
class MenuSelectTrigger_touch : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<MenuSelectTrigger_touch>& c) { describeTrigger(c); }

  bool ifHideUpgrade = false, ifViewUpgrade = false, ifBattaryUpgrade = false, ifMotorUpgrade = false,
       ifFPVUpgrade = false, ifGPSUpgrade = false, ifTELUpgrade = false, ifSENSUpgrade = false,
       ifFrameUpgrade = false, ifBuyBattary = false, ifBuyFrame = false, ifBuyMotor = false, ifBuyFpv = false,
       ifBuyGPS = false, ifBuyTEL = false, ifBuySENS = false, ifExitGame = false, ifStartGame = false,
       ifGetCoins = false, ifProfile = false, ifCredits = false, ifHelp = false, ifSelectMap = false,
       ifGetParts = false, ifBuyZomb = false, ifTips = false;
  std::string nameObjtext;            ///< the part or panel name passed on
  int price = 0;
  engine::ObjectHandle Text_Price;    ///< a 3D text showing the price
  bool ifButtonMenu = true;           ///< reacts also while the camera is parked at a panel
  glm::vec4 color{0, 0, 0, 1};        ///< pressed colour of its renderer (alpha 0: unchanged)
  glm::vec4 Defcolor{0, 0, 0, 0};     ///< rest colour (alpha 0: the renderer's own)
  float DeltaTimePress = 500.0f;      ///< press-timer speed
  float ptime = 0.0f;
  bool ptimeStart = false;

  /// A press on the trigger (what a click on its collider does).
  void Press();
  /// The press ends or the pointer leaves before the role was performed.
  void Release();
  /// The message and argument its role sends, performed now.
  void PerformRole();

  template <class T>
  static void describeTrigger(engine::ClassBuilder<T>& c);

protected:
  void onStart() override;
  void onFrame() override;
  /// The press-timer speed (the older trigger runs a fixed one).
  virtual float timerSpeed() const { return DeltaTimePress; }
  /// The price label's text.
  virtual std::string priceLabel() const { return std::to_string(price) + " Coins"; }
  /// Whether the roles of the newer trigger (parts, zombie, tips) exist.
  virtual bool newerRoles() const { return true; }

private:
  void setColour(const glm::vec4& colour);

  glm::vec3 m_startScale{1.0f};
  glm::vec4 m_ownColour{1.0f};
  bool m_held = false;
};

/// The older garage trigger: a fixed press timer (frame time × 50), "Cost:" price labels, no
/// parts, zombie or tips roles, and "HideMenuUpgrade" sent with its name.
class MenuSelectTrigger : public MenuSelectTrigger_touch {
public:
  static void describe(engine::ClassBuilder<MenuSelectTrigger>& c) { describeTrigger(c); }

protected:
  float timerSpeed() const override { return 50.0f; }
  std::string priceLabel() const override { return "Cost:" + std::to_string(price); }
  bool newerRoles() const override { return false; }
};

template <class T>
void MenuSelectTrigger_touch::describeTrigger(engine::ClassBuilder<T>& c) {
  using M = MenuSelectTrigger_touch;
  for (auto [name, flag] :
       {std::pair{"ifHideUpgrade", &M::ifHideUpgrade}, {"ifViewUpgrade", &M::ifViewUpgrade},
        {"ifBattaryUpgrade", &M::ifBattaryUpgrade}, {"ifMotorUpgrade", &M::ifMotorUpgrade},
        {"ifFPVUpgrade", &M::ifFPVUpgrade}, {"ifGPSUpgrade", &M::ifGPSUpgrade}, {"ifTELUpgrade", &M::ifTELUpgrade},
        {"ifSENSUpgrade", &M::ifSENSUpgrade}, {"ifFrameUpgrade", &M::ifFrameUpgrade},
        {"ifBuyBattary", &M::ifBuyBattary}, {"ifBuyFrame", &M::ifBuyFrame}, {"ifBuyMotor", &M::ifBuyMotor},
        {"ifBuyFpv", &M::ifBuyFpv}, {"ifBuyGPS", &M::ifBuyGPS}, {"ifBuyTEL", &M::ifBuyTEL},
        {"ifBuySENS", &M::ifBuySENS}, {"ifExitGame", &M::ifExitGame}, {"ifStartGame", &M::ifStartGame},
        {"ifGetCoins", &M::ifGetCoins}, {"ifProfile", &M::ifProfile}, {"ifCredits", &M::ifCredits},
        {"ifHelp", &M::ifHelp}, {"ifSelectMap", &M::ifSelectMap}, {"ifGetParts", &M::ifGetParts},
        {"ifBuyZomb", &M::ifBuyZomb}, {"ifTips", &M::ifTips}, {"ifButtonMenu", &M::ifButtonMenu},
        {"ptimeStart", &M::ptimeStart}})
    c.field(name, static_cast<bool T::*>(flag));
  c.field("nameObjtext", static_cast<std::string T::*>(&M::nameObjtext));
  c.field("price", static_cast<int T::*>(&M::price));
  c.field("Text_Price", static_cast<engine::ObjectHandle T::*>(&M::Text_Price));
  c.field("color", static_cast<glm::vec4 T::*>(&M::color)).field("Defcolor", static_cast<glm::vec4 T::*>(&M::Defcolor));
  c.field("DeltaTimePress", static_cast<float T::*>(&M::DeltaTimePress)).field("ptime", static_cast<float T::*>(&M::ptime));
  c.op("Press", &M::Press).op("Release", &M::Release).op("PerformRole", &M::PerformRole);
}

}  // namespace menu
