#include "world/Classes.h"

#include "world/Any_boxs_optimizier.h"
#include "world/Bonus_boxs_optimizier.h"
#include "world/Building.h"
#include "world/Fx_lodka.h"
#include "world/Piano.h"
#include "world/Random_position.h"
#include "world/Random_sound.h"
#include "world/destroy_naduv.h"
#include "world/tree_scale.h"
#include "world/CAR_AI.h"
#include "world/CarModel.h"
#include "world/Cars_city_block.h"
#include "world/CityCarAI.h"
#include "world/Tennis_Ball_Launcher.h"
#include "world/Tornado.h"
#include "world/VisibleControll.h"
#include "world/WheelUpdate.h"
#include "world/car_collision_event.h"
#include "world/svetofor_object.h"
#include "world/test_dist.h"
#include "world/Landscape.h"
#include "world/Scatter.h"

namespace world {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.addEach<Landscape, Scatter, Building, CarModel, CAR_AI, CityCarAI, WheelUpdate, rotate_wheels,
                   car_collision_event, svetofor_object, Cars_city_block, Any_boxs_optimizier, Bonus_boxs_optimizier,
                   Tornado, tornado_collider, Tennis_Ball_Launcher, Tennis_Ball, tree_scale, Random_position,
                   Random_sound, Fx_lodka, destroy_naduv, VisibleControll, test_dist, Piano>();
}

}  // namespace world
