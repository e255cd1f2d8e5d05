/*
 * Ties each sandbox behaviour class to the string name the registry knows it by. Telemetry,
 * LookAtCamera and GroundSpeedSensor have no header of their own name here; their declarations
 * arrive through the other includes. SandboxLog is absent because it is no behaviour: the scene
 * holds it as an extension.
 */
#include "sandbox/Classes.h"

#include "sandbox/AppRoot.h"
#include "sandbox/AttitudeControl.h"
#include "sandbox/Calibrate.h"
#include "sandbox/CamControl.h"
#include "sandbox/CreateHudElement.h"
#include "sandbox/Debugger.h"
#include "sandbox/DumbAttitudeControl.h"
#include "sandbox/Engine.h"
#include "sandbox/FlightControlScript.h"
#include "sandbox/HudController.h"
#include "sandbox/NameLabel.h"
#include "sandbox/ReadOut.h"
#include "sandbox/ReadOutScript.h"
#include "sandbox/RotationSensor.h"
#include "sandbox/Altimeter.h"
#include "sandbox/SimpleFlight.h"
#include "sandbox/TestEngine.h"

namespace sandbox {

// The name is a string separate from the C++ type, so renaming a class leaves its registered name
// unchanged. The compass needs its own entry although it derives from CreateHudElement, since each
// entry stands for one concrete type.
void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<Engine>("Engine");
  registry.add<AttitudeControl>("AttitudeControl");
  registry.add<DumbAttitudeControl>("DumbAttitudeControl");
  registry.add<FlightControlScript>("FlightControlScript");
  registry.add<Calibrate>("Calibrate");
  registry.add<RotationSensor>("RotationSensor");
  registry.add<Altimeter>("Altimeter");
  registry.add<TestEngine>("TestEngine");
  registry.add<ReadOutScript>("ReadOutScript");
  registry.add<Debugger>("Debugger");
  registry.add<CamControl>("CamControl");
  registry.add<ReadOut>("ReadOut");
  registry.add<Telemetry>("Telemetry");
  registry.add<AppRoot>("AppRoot");
  registry.add<SimpleFlight>("SimpleFlight");
  registry.add<HudController>("HudController");
  registry.add<CreateHudElement>("CreateHudElement");
  registry.add<CreateHudElementCompass>("CreateHudElementCompass");
  registry.add<NameLabel>("NameLabel");
  registry.add<LookAtCamera>("LookAtCamera");
  registry.add<GroundSpeedSensor>("GroundSpeedSensor");
}

}  // namespace sandbox
