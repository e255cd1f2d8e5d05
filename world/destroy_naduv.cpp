#include "world/destroy_naduv.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace world {

void destroy_naduv::describe(engine::ClassBuilder<destroy_naduv>& c) {
  c.field("objSalut", &destroy_naduv::objSalut);
  c.op("DestroyObj", &destroy_naduv::DestroyObj);
}

void destroy_naduv::DestroyObj() {
  // Removal waits for the frame's end: a second touch in the same frame bursts nothing more.
  if (m_burst) return;
  m_burst = true;
  if (const engine::GameObject* salut = objSalut.get())
    scene().instantiate(*salut, transform().position(), transform().rotation());
  scene().destroy(gameObject());
}

}  // namespace world
