// The garage side of the main menu: applying parts to the garage model, the menu's copy of the
// build and the store, and gliding the camera to a part's panel.
#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "menu/Menu_script_root.h"

namespace menu {

GarageBuild Menu_script_root::build() const {
  return GarageBuild{{pCurrentSelFrameProgress, pCurrentSelBattaryProgress, pCurrentSelMotorProgress,
                      pCurrentSelFpvProgress, pCurrentSelGPSProgress, pCurrentSelTELProgress, pCurrentSelSENSProgress,
                      pCurrentSelPIDProgress, pCurrentSelWeaponMarker, pCurrentSelWeaponPitard}};
}

void Menu_script_root::setBuild(const GarageBuild& b) {
  pCurrentSelFrameProgress = b[BuildSlot::Frame];
  pCurrentSelBattaryProgress = b[BuildSlot::Battary];
  pCurrentSelMotorProgress = b[BuildSlot::Motor];
  pCurrentSelFpvProgress = b[BuildSlot::Fpv];
  pCurrentSelGPSProgress = b[BuildSlot::Gps];
  pCurrentSelTELProgress = b[BuildSlot::Tel];
  pCurrentSelSENSProgress = b[BuildSlot::Sens];
  pCurrentSelPIDProgress = b[BuildSlot::Pid];
  pCurrentSelWeaponMarker = b[BuildSlot::WeaponMarker];
  pCurrentSelWeaponPitard = b[BuildSlot::WeaponPitard];
}

// Brings every garage model in line with the flags in m_models. Handles without an object are
// skipped, and the pid slot has no model here.
void Menu_script_root::showModels() {
  auto show = [](engine::ObjectHandle& model, bool shown) {
    if (engine::GameObject* object = model.get()) object->setActive(shown);
  };
  engine::ObjectHandle* frames[] = {&Obj_Frame_01, &Obj_Frame_02, &Obj_Frame_03};
  engine::ObjectHandle* batteries[] = {&Obj_Battary_01, &Obj_Battary_02, &Obj_Battary_03};
  // The first index is the frame and the second the motor size, as in m_models.motor: [1][2] is
  // the 1000 motor on the four-armed frame.
  engine::ObjectHandle* motors[3][3] = {{&Obj_Motor_3_400, &Obj_Motor_3_700, &Obj_Motor_3_1000},
                                        {&Obj_Motor_4_400, &Obj_Motor_4_700, &Obj_Motor_4_1000},
                                        {&Obj_Motor_6_400, &Obj_Motor_6_700, &Obj_Motor_6_1000}};
  for (std::size_t i = 0; i < 3; ++i) {
    show(*frames[i], m_models.frame[i]);
    show(*batteries[i], m_models.battary[i]);
    for (std::size_t s = 0; s < 3; ++s) show(*motors[i][s], m_models.motor[i][s]);
  }
  show(Obj_Fpv_01, m_models.fpv[0]);
  show(Obj_Fpv_02, m_models.fpv[1]);
  show(Obj_GPS_01, m_models.gps[0]);
  show(Obj_GPS_02, m_models.gps[1]);
  show(Obj_TEL_01, m_models.tel[0]);
  show(Obj_TEL_02, m_models.tel[1]);
  show(Obj_SENS_01, m_models.sens[0]);
  show(Obj_SENS_02, m_models.sens[1]);
}

// The common path for all part changes: it takes a copy of the build, lets applyPart alter that
// copy and the model flags, then writes the result to the menu's fields, the models and the store.
void Menu_script_root::applySlot(BuildSlot slot, const std::string& name) {
  GarageBuild b = build();
  const bool known = applyPart(b, m_models, slot, name);
  if (!known) SoundPlay("Error");
  setBuild(b);
  showModels();
  // Known or not, the copy goes back to the store (an unknown name writes it back unchanged); a
  // frame also re-applied the motors.
  if (engine::Store* s = store()) {
    s->setInt(buildKey(slot), b[slot]);
    if (slot == BuildSlot::Frame) s->setInt(buildKey(BuildSlot::Motor), b[BuildSlot::Motor]);
  }
}

// These eight differ only in the slot they pass on; the work is done in applySlot.
void Menu_script_root::MenuUpgradeFrame(std::string name) { applySlot(BuildSlot::Frame, name); }
void Menu_script_root::MenuUpgradeBattary(std::string name) { applySlot(BuildSlot::Battary, name); }
void Menu_script_root::MenuUpgradeMotor(std::string name) { applySlot(BuildSlot::Motor, name); }
void Menu_script_root::MenuUpgradeFpv(std::string name) { applySlot(BuildSlot::Fpv, name); }
void Menu_script_root::MenuUpgradeGPS(std::string name) { applySlot(BuildSlot::Gps, name); }
void Menu_script_root::MenuUpgradeTEL(std::string name) { applySlot(BuildSlot::Tel, name); }
void Menu_script_root::MenuUpgradeSENS(std::string name) { applySlot(BuildSlot::Sens, name); }
void Menu_script_root::MenuUpgradePID(std::string name) { applySlot(BuildSlot::Pid, name); }

// The Start methods turn the number held for a slot back into a part name and apply it as if it
// had just been chosen. That brings the model into line with the held value and also writes the
// slot to the store again.
void Menu_script_root::MenuUpgradeFrameStart() {
  MenuUpgradeFrame(std::string(partNameOf(BuildSlot::Frame, pCurrentSelFrameProgress)));
}
void Menu_script_root::MenuUpgradeBattaryStart() {
  MenuUpgradeBattary(std::string(partNameOf(BuildSlot::Battary, pCurrentSelBattaryProgress)));
}
void Menu_script_root::MenuUpgradeMotorStart() {
  MenuUpgradeMotor(std::string(partNameOf(BuildSlot::Motor, pCurrentSelMotorProgress)));
}
void Menu_script_root::MenuUpgradeFpvStart() {
  MenuUpgradeFpv(std::string(partNameOf(BuildSlot::Fpv, pCurrentSelFpvProgress)));
}
void Menu_script_root::MenuUpgradeGPSStart() {
  MenuUpgradeGPS(std::string(partNameOf(BuildSlot::Gps, pCurrentSelGPSProgress)));
}
void Menu_script_root::MenuUpgradeTELStart() {
  MenuUpgradeTEL(std::string(partNameOf(BuildSlot::Tel, pCurrentSelTELProgress)));
}
void Menu_script_root::MenuUpgradeSENSStart() {
  MenuUpgradeSENS(std::string(partNameOf(BuildSlot::Sens, pCurrentSelSENSProgress)));
}
void Menu_script_root::MenuUpgradePIDStart() {
  MenuUpgradePID(std::string(partNameOf(BuildSlot::Pid, pCurrentSelPIDProgress)));
}

// An unknown part is dropped here without the error sound that applySlot would play.
void Menu_script_root::Buy_parts_shop(std::string part) {
  const PartEntry* entry = findPart(part);
  if (!entry) return;
  applySlot(entry->slot, part);
  // The part's id serves as the panel name here, which works because Gimbal2d, Gps, Telemetry and
  // Sensor appear in kPanels under the same names. Parts that replace their kind leave the camera
  // where it is.
  if (!replacesItsKind(entry->slot)) ShowMenuUpgrade(part);
}

void Menu_script_root::Deselect_parts_shop(std::string part) {
  const PartEntry* entry = findPart(part);
  // A slot that replaces its kind has to stay filled, so such a part cannot be taken off, only
  // exchanged.
  if (!entry || replacesItsKind(entry->slot)) return;
  // Without the gimbal the drone falls back to the fixed camera every drone has.
  applySlot(entry->slot, entry->slot == BuildSlot::Fpv ? "Camera" : "void");
  ShowMenuUpgrade(part);
}

void Menu_script_root::ShowMenuUpgrade(std::string panel) {
  struct Panel {
    const char* name;
    engine::ObjectHandle Menu_script_root::*target;
  };
  // The names are matched exactly and are also used by the shop rows, so both lists have to agree.
  static constexpr Panel kPanels[] = {
      {"Frame", &Menu_script_root::Target_Frame},    {"Battary", &Menu_script_root::Target_Battary},
      {"Motor", &Menu_script_root::Target_Motor},    {"Gimbal2d", &Menu_script_root::Target_Fpv},
      {"Gps", &Menu_script_root::Target_GPS},        {"Telemetry", &Menu_script_root::Target_TEL},
      {"Sensor", &Menu_script_root::Target_SENS},    {"Coins", &Menu_script_root::Target_GetCoins},
  };
  // Set for an unknown panel as well: the view is then switched, but the camera gets no new place
  // to glide to. MainMenuScreens::Back reads this flag to decide whether there is a part view to
  // leave.
  viewUpgrageMenu = true;
  ChangeViewCam(false);
  for (const Panel& p : kPanels)
    if (panel == p.name) glideTo(this->*p.target);
}

// Reverses the flag and the view switch of ShowMenuUpgrade; the glide target is not reset here.
void Menu_script_root::HideMenuUpgrade() {
  viewUpgrageMenu = false;
  ChangeViewCam(true);
}

}  // namespace menu
