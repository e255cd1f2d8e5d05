#include "world/Classes.h"

#include "world/Any_boxs_optimizier.h"
#include "world/Bonus_boxs_optimizier.h"
#include "world/Building.h"
#include "world/Fx_lodka.h"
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
#include "world/WheelUpdate.h"
#include "world/car_collision_event.h"
#include "world/svetofor_object.h"
#include "world/Landscape.h"
#include "world/Scatter.h"

namespace world {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<Landscape>("Landscape");
  registry.add<Scatter>("Scatter");
  registry.add<Building>("Building");
  registry.add<CarModel>("CarModel");
  registry.add<CAR_AI>("CAR_AI");
  registry.add<CityCarAI>("CityCarAI");
  registry.add<WheelUpdate>("WheelUpdate");
  registry.add<rotate_wheels>("rotate_wheels");
  registry.add<car_collision_event>("car_collision_event");
  registry.add<svetofor_object>("svetofor_object");
  registry.add<Cars_city_block>("Cars_city_block");
  registry.add<Any_boxs_optimizier>("Any_boxs_optimizier");
  registry.add<Bonus_boxs_optimizier>("Bonus_boxs_optimizier");
  registry.add<Tornado>("Tornado");
  registry.add<tornado_collider>("tornado_collider");
  registry.add<Tennis_Ball_Launcher>("Tennis_Ball_Launcher");
  registry.add<Tennis_Ball>("Tennis_Ball");
  registry.add<tree_scale>("tree_scale");
  registry.add<Random_position>("Random_position");
  registry.add<Random_sound>("Random_sound");
  registry.add<Fx_lodka>("Fx_lodka");
  registry.add<destroy_naduv>("destroy_naduv");
}

}  // namespace world
