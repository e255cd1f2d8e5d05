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

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.addEach<Engine, AttitudeControl, DumbAttitudeControl, FlightControlScript, Calibrate, RotationSensor,
                   Altimeter, TestEngine, ReadOutScript, Debugger, CamControl, ReadOut, Telemetry, AppRoot,
                   SimpleFlight, HudController, CreateHudElement, CreateHudElementCompass, NameLabel, LookAtCamera,
                   GroundSpeedSensor>();
}

}  // namespace sandbox
