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

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.addEach<Dont_Destroy, look_at, Drone_controleNew, DroneHud, GunTarget, Drone_controle, test_controll,
                   test_controll_Math, Prop_fx_contact, Prop_fx_contact_physics, Luch_fx_contact, part_broken,
                   part_hide, lopasti_collision, camera_H2D, FX_CamOver, Shake_camera, engine_pitch, Start_View_Mesh,
                   Stabilizate>();
}

}  // namespace drone
