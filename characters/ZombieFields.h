#pragma once

#include <string_view>

#include "characters/ZOMB_AI.h"

namespace characters {

/// The settings, state and operations every kind of zombie registers: the boss is a zombie with
/// a ranged attack, so its class lists the same names.
template <class T>
void describeZombie(engine::ClassBuilder<T>& c) {
  // Members of ZOMB_AI, registered on T (ZOMB_AI or a class derived from it).
  auto field = [&c]<class F>(std::string_view name, F ZOMB_AI::*member) { c.field(name, static_cast<F T::*>(member)); };
  field("hitPoints", &ZOMB_AI::hitPoints);
  field("Dist_to_Target_Max", &ZOMB_AI::Dist_to_Target_Max);
  field("pSpeedWalk", &ZOMB_AI::pSpeedWalk);
  field("pSpeedRun", &ZOMB_AI::pSpeedRun);
  field("pSpeedRotate", &ZOMB_AI::pSpeedRotate);
  field("pRotContactRay", &ZOMB_AI::pRotContactRay);
  field("Layer", &ZOMB_AI::Layer);
  field("ifNotPatroll", &ZOMB_AI::ifNotPatroll);
  field("target1", &ZOMB_AI::target1);
  field("target2", &ZOMB_AI::target2);
  field("target3", &ZOMB_AI::target3);
  field("target4", &ZOMB_AI::target4);
  field("pCurrentPoint", &ZOMB_AI::pCurrentPoint);
  field("pCheckDist", &ZOMB_AI::pCheckDist);
  field("CheckPointObjname", &ZOMB_AI::CheckPointObjname);
  field("Point_Ray_Left_obj", &ZOMB_AI::Point_Ray_Left_obj);
  field("Point_Ray_Right_obj", &ZOMB_AI::Point_Ray_Right_obj);
  field("obj_Animate", &ZOMB_AI::obj_Animate);
  field("obj_Attaked", &ZOMB_AI::obj_Attaked);
  field("idleAnimation", &ZOMB_AI::idleAnimation);
  field("walkAnimation", &ZOMB_AI::walkAnimation);
  field("runAnimation", &ZOMB_AI::runAnimation);
  field("hitAnimation", &ZOMB_AI::hitAnimation);
  field("attackAnimation", &ZOMB_AI::attackAnimation);
  field("destroyAnimation", &ZOMB_AI::destroyAnimation);
  field("destroyAnimation2", &ZOMB_AI::destroyAnimation2);
  field("destroyAnimation3", &ZOMB_AI::destroyAnimation3);
  field("startAnimation", &ZOMB_AI::startAnimation);
  field("undergoundAnimation", &ZOMB_AI::undergoundAnimation);
  field("voice_idle", &ZOMB_AI::voice_idle);
  field("voice_auch", &ZOMB_AI::voice_auch);
  field("voice_interest2", &ZOMB_AI::voice_interest2);
  field("voice_attack", &ZOMB_AI::voice_attack);
  field("voice_destroy", &ZOMB_AI::voice_destroy);
  field("voice_destroy_car", &ZOMB_AI::voice_destroy_car);
  field("fx_gethit", &ZOMB_AI::fx_gethit);
  field("fx_destroy", &ZOMB_AI::fx_destroy);
  field("fx_after_destroy", &ZOMB_AI::fx_after_destroy);
  field("fx_coin_bonus", &ZOMB_AI::fx_coin_bonus);
  field("ObjRagdoll", &ZOMB_AI::ObjRagdoll);
  field("pEnable", &ZOMB_AI::pEnable);
  field("ifAlive", &ZOMB_AI::ifAlive);
  field("ifSeeToTargetAttack", &ZOMB_AI::ifSeeToTargetAttack);
  field("pSpeed", &ZOMB_AI::pSpeed);
  field("RandRot", &ZOMB_AI::RandRot);
  field("ifContactToZomb", &ZOMB_AI::ifContactToZomb);
  field("ifContactToBuild", &ZOMB_AI::ifContactToBuild);
  field("Dist_to_obj_Attack", &ZOMB_AI::Dist_to_obj_Attack);
  field("Dist_Y_to_obj_Attack", &ZOMB_AI::Dist_Y_to_obj_Attack);
  field("IdleTargetObj", &ZOMB_AI::IdleTargetObj);
  field("ContactTrans", &ZOMB_AI::ContactTrans);
  field("objGenerator", &ZOMB_AI::objGenerator);
  field("target", &ZOMB_AI::target);
  field("LastTarget", &ZOMB_AI::LastTarget);
  field("pFlag", &ZOMB_AI::pFlag);
  c.op("ApplyDamage", &ZOMB_AI::ApplyDamage);
  c.op("GetHit", &ZOMB_AI::GetHit);
  c.op("ChangeTarget", &ZOMB_AI::ChangeTarget);
  c.op("UpdateSphere", &ZOMB_AI::UpdateSphere);
  c.op("StartWalk", &ZOMB_AI::StartWalk);
  c.op("StopMove", &ZOMB_AI::StopMove);
  c.op("StartAgressiveZombRun", &ZOMB_AI::StartAgressiveZombRun);
  c.op("RandomEventMove", &ZOMB_AI::RandomEventMove);
  c.op("RandomEventIdle", &ZOMB_AI::RandomEventIdle);
  c.op("AttackOrGetHit", &ZOMB_AI::AttackOrGetHit);
  c.op("Croach", &ZOMB_AI::Croach);
  c.op("StopIfContact", &ZOMB_AI::StopIfContact);
  c.op("Attack", &ZOMB_AI::Attack);
  c.op("Destroy", &ZOMB_AI::Destroy);
  c.op("DestroyRagdoll", &ZOMB_AI::DestroyRagdoll);
  c.op("AddRagdoll", &ZOMB_AI::AddRagdoll);
  c.op("Remove", &ZOMB_AI::Remove);
}

}  // namespace characters
