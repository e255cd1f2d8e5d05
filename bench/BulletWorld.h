#pragma once

#include <btBulletDynamicsCommon.h>

namespace bench {

/// A bare Bullet world with the default parts, the baseline that engine physics is measured against.
struct BulletWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace bench
