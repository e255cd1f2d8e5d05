#include "menu/MenuSelectTrigger_touch.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiText3D.h"
#include "foundation/SceneMessages.h"
#include "menu/Menu_script_root.h"
#include "menu/PointerOver.h"

namespace menu {

namespace {
constexpr float kPressLength = 25.0f;  // timer units; at 500 per second the role fires after 0.05 s
constexpr std::string_view kMenuRoot = "0MENU_SCRIPT_ROOT";
}  // namespace

void MenuSelectTrigger_touch::onStart() {
  // Scale and colour are captured before the first setColour, which overwrites the renderer's
  // colour; afterwards the original could no longer be recovered for an alpha of 0.
  m_startScale = transform().localScale();
  if (auto* renderer = gameObject().getComponent<engine::MeshRenderer>()) m_ownColour = renderer->color;
  setColour(Defcolor);
  // A price of 0 or less leaves the label's text as the scene has it.
  if (price > 0)
    if (engine::GameObject* label = Text_Price.get())
      if (auto* text = label->getComponent<engine::UiText3D>()) text->setText(priceLabel());
}

void MenuSelectTrigger_touch::setColour(const glm::vec4& colour) {
  // Alpha is only a switch here: 0 selects the captured colour, so a fully transparent colour
  // cannot be requested.
  if (auto* renderer = gameObject().getComponent<engine::MeshRenderer>()) renderer->color = colour.a > 0.0f ? colour : m_ownColour;
}

void MenuSelectTrigger_touch::Press() {
  const engine::GameObject* root = scene().find(kMenuRoot);
  const auto* menu = root ? root->getComponent<Menu_script_root>() : nullptr;
  // With ifButtonMenu off, a missing root or menu component counts as touch disabled, so the press
  // is refused.
  if (!ifButtonMenu && !(menu && menu->ifEnabledTouch)) return;
  setColour(color);
  // The timer restarts from zero, so a cancelled press gives the next one no head start.
  ptime = 0.0f;
  ptimeStart = true;
  m_held = true;
  foundation::sendTo(scene(), kMenuRoot, "SoundPlay", std::string_view("BtnDown"));
}

void MenuSelectTrigger_touch::Release() {
  m_held = false;
  // Once the role has fired, onFrame has already restored colour and scale, so there is nothing
  // left to undo.
  if (!ptimeStart) return;
  ptimeStart = false;
  setColour(Defcolor);
  transform().setLocalScale(m_startScale);
}

void MenuSelectTrigger_touch::onFrame() {
  if (const engine::InputState* input = scene().service<engine::InputState>()) {
    if (input->mouseButtonDown(0) && pointerOver(scene(), gameObject())) Press();
    else if (m_held && (input->mouseButtonUp(0) || !input->mouseButton(0) || !pointerOver(scene(), gameObject()))) Release();
  }
  if (!ptimeStart) return;
  ptime += scene().clock().deltaTime() * timerSpeed();
  if (ptime <= kPressLength) {
    transform().setLocalScale(transform().localScale() + m_startScale / 500.0f);
    return;
  }
  ptimeStart = false;
  m_held = false;
  setColour(Defcolor);
  PerformRole();
  transform().setLocalScale(m_startScale);
}

void MenuSelectTrigger_touch::PerformRole() {
  enum class Arg { None, Name, Price };
  struct Role {
    bool MenuSelectTrigger_touch::*flag;
    const char* message;
    Arg arg;
    bool newerOnly;
  };
  using M = MenuSelectTrigger_touch;
  static constexpr Role kRoles[] = {
      {&M::ifHideUpgrade, "HideMenuUpgrade", Arg::None, false},
      {&M::ifViewUpgrade, "ShowMenuUpgrade", Arg::Name, false},
      {&M::ifBattaryUpgrade, "MenuUpgradeBattary", Arg::Name, false},
      {&M::ifMotorUpgrade, "MenuUpgradeMotor", Arg::Name, false},
      {&M::ifFPVUpgrade, "MenuUpgradeFpv", Arg::Name, false},
      {&M::ifGPSUpgrade, "MenuUpgradeGPS", Arg::Name, false},
      {&M::ifTELUpgrade, "MenuUpgradeTEL", Arg::Name, false},
      {&M::ifSENSUpgrade, "MenuUpgradeSENS", Arg::Name, false},
      {&M::ifBuyBattary, "MenuUpgradeBattaryBuy", Arg::Price, false},
      {&M::ifFrameUpgrade, "MenuUpgradeFrame", Arg::Name, false},
      {&M::ifBuyFrame, "MenuUpgradeFrameBuy", Arg::Price, false},
      {&M::ifBuyMotor, "MenuUpgradeMotorBuy", Arg::Price, false},
      {&M::ifBuyFpv, "MenuUpgradeFpvBuy", Arg::Price, false},
      {&M::ifBuyGPS, "MenuUpgradeGPSBuy", Arg::Price, false},
      {&M::ifBuyTEL, "MenuUpgradeTELBuy", Arg::Price, false},
      {&M::ifBuySENS, "MenuUpgradeSENSBuy", Arg::Price, false},
      {&M::ifExitGame, "ExitGame", Arg::None, false},
      {&M::ifStartGame, "StartGame", Arg::None, false},
      {&M::ifGetCoins, "GetCoinsMenu", Arg::None, false},
      {&M::ifProfile, "GetProfileMenu", Arg::None, false},
      {&M::ifCredits, "GetCredits", Arg::None, false},
      {&M::ifHelp, "GetHelp", Arg::None, false},
      {&M::ifSelectMap, "GetMap", Arg::None, false},
      {&M::ifGetParts, "GetParts", Arg::None, true},
      {&M::ifBuyZomb, "MenuUpgradeZombieBuy", Arg::Price, true},
      {&M::ifTips, "ViewTips", Arg::None, true},
  };
  // Table order is priority: with ifViewUpgrade and ifBuyFrame both set, only "ShowMenuUpgrade" is
  // sent, because the loop returns after its first match.
  for (const Role& role : kRoles) {
    if (!(this->*role.flag) || (role.newerOnly && !newerRoles())) continue;
    // The older trigger passes its name with "HideMenuUpgrade"; the menu ignores it.
    const bool named = role.arg == Arg::Name || (!newerRoles() && role.flag == &M::ifHideUpgrade);
    engine::MessageArg arg;
    if (named) arg = std::string_view(nameObjtext);
    else if (role.arg == Arg::Price) arg = price;
    // Roles no menu operation answers (the buy roles, profile, map, tips) are sent without a
    // required receiver: the menu has no such window yet.
    foundation::sendTo(scene(), kMenuRoot, engine::OperationName(std::string_view(role.message)), arg,
                       foundation::Scope::Broadcast, foundation::Receiver::Optional);
    return;
  }
}

}  // namespace menu
