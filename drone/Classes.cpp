/*
 * Makes the drone's behaviour types known to the engine by pairing each C++ type with a text name
 * in the registry handed in. The registry is the only thing touched, and no behaviour object is
 * created here. A new behaviour needs both its header and an add call in the one function below.
 */
#include "drone/Classes.h"

#include "drone/Dont_Destroy.h"
#include "drone/Drone_controle.h"
#include "drone/DroneHud.h"
#include "drone/Drone_controleNew.h"
#include "drone/FX_CamOver.h"
#include "drone/GunTarget.h"
#include "drone/Luch_fx_contact.h"
#include "drone/Prop_fx_contact.h"
#include "drone/Prop_fx_contact_physics.h"
#include "drone/Shake_camera.h"
#include "drone/Stabilizate.h"
#include "drone/Start_View_Mesh.h"
#include "drone/camera_H2D.h"
#include "drone/engine_pitch.h"
#include "drone/look_at.h"
#include "drone/lopasti_collision.h"
#include "drone/part_broken.h"
#include "drone/part_hide.h"
#include "drone/test_controll.h"
#include "drone/test_controll_Math.h"

namespace drone {

// The text is written out separately from the type, so renaming a class in C++ leaves its
// registered name as it was. Keep the strings stable, since whatever looks a class up by name
// depends on them.
void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<Dont_Destroy>("Dont_Destroy");
  registry.add<look_at>("look_at");
  registry.add<Drone_controleNew>("Drone_controleNew");
  registry.add<DroneHud>("DroneHud");
  registry.add<GunTarget>("GunTarget");
  registry.add<Drone_controle>("Drone_controle");
  registry.add<test_controll>("test_controll");
  registry.add<test_controll_Math>("test_controll_Math");
  registry.add<Prop_fx_contact>("Prop_fx_contact");
  registry.add<Prop_fx_contact_physics>("Prop_fx_contact_physics");
  registry.add<Luch_fx_contact>("Luch_fx_contact");
  registry.add<part_broken>("part_broken");
  registry.add<part_hide>("part_hide");
  registry.add<lopasti_collision>("lopasti_collision");
  registry.add<camera_H2D>("camera_H2D");
  registry.add<FX_CamOver>("FX_CamOver");
  registry.add<Shake_camera>("Shake_camera");
  registry.add<engine_pitch>("engine_pitch");
  registry.add<Start_View_Mesh>("Start_View_Mesh");
  registry.add<Stabilizate>("Stabilizate");
}

}  // namespace drone
