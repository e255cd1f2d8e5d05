#include "engine/ui/UiDraw.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/GuiPanel.h"
#include "engine/ui/ImGuiPanel.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiHierarchy.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

constexpr ImGuiWindowFlags kCanvasFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                          ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;

enum class PointerEvent { Hover, Down, Held, Click };

// A pointer event kept by handle: an event's operation may load another scene, which destroys
// the objects of the graphics still waiting for theirs.
struct PendingEvent {
  ObjectHandle object;
  std::uint32_t serial;
  PointerEvent event;
  ScreenRect rect;
};

UiGraphic* resolve(const PendingEvent& e) {
  GameObject* object = e.object.get();
  if (!object) return nullptr;
  for (const auto& component : object->components())
    if (component->serial() == e.serial) return dynamic_cast<UiGraphic*>(component.get());
  return nullptr;
}

// Items are offered the pointer topmost first: the first hovered item of an ImGui frame takes
// the hover, so a panel's image shields the buttons behind it.
std::vector<PendingEvent> collectPointerEvents(const std::vector<UiGraphic*>& graphics, glm::vec2 screenSize,
                                               glm::vec2 pointer) {
  std::vector<PendingEvent> events;
  bool hoverTaken = false;
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    UiGraphic& g = **it;
    ScreenRect rect;
    if (!g.takesPointer() || !g.screenRect(screenSize, rect) || rect.width <= 0.0f || rect.height <= 0.0f) continue;
    ImGui::SetCursorScreenPos({rect.x, rect.y});
    ImGui::PushID(static_cast<int>(g.serial()));
    const bool clicked = ImGui::InvisibleButton("##widget", {rect.width, rect.height});
    const bool activated = ImGui::IsItemActivated();
    const bool held = ImGui::IsItemActive();
    ImGui::PopID();
    // Only the topmost graphic under the pointer is hovered: a panel's image shields what it covers.
    if (!hoverTaken && pointer.x >= rect.x && pointer.x < rect.x + rect.width && pointer.y >= rect.y &&
        pointer.y < rect.y + rect.height) {
      hoverTaken = true;
      events.push_back({&g.gameObject(), g.serial(), PointerEvent::Hover, rect});
    }
    if (activated) events.push_back({&g.gameObject(), g.serial(), PointerEvent::Down, rect});
    if (held) events.push_back({&g.gameObject(), g.serial(), PointerEvent::Held, rect});
    if (clicked) events.push_back({&g.gameObject(), g.serial(), PointerEvent::Click, rect});
  }
  return events;
}

void deliver(const std::vector<PendingEvent>& events) {
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  for (const PendingEvent& e : events) {
    UiGraphic* g = resolve(e);
    if (!g || !g->isActiveAndEnabled()) continue;
    switch (e.event) {
      case PointerEvent::Hover: g->pointerHover(); break;
      case PointerEvent::Down: g->pointerDown(); break;
      case PointerEvent::Held: g->pointerHeld({mouse.x, mouse.y}, e.rect); break;
      case PointerEvent::Click: g->pointerClick(); break;
    }
  }
}

}  // namespace

void drawUi(Scene& scene, glm::vec2 screenSize) {
  UiFocus::of(scene).setScreenSize(screenSize);
  ImGui::SetNextWindowPos({0.0f, 0.0f});
  ImGui::SetNextWindowSize({screenSize.x, screenSize.y});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::Begin("##propstorm_ui", nullptr, kCanvasFlags);
  ImGui::PopStyleVar(2);

  // Immediate panels first, so that their items take the pointer before the widgets below them,
  // but on the upper draw channel, so that they are drawn over them.
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->ChannelsSplit(2);
  list->ChannelsSetCurrent(1);
  {
    ImGuiPanel panel(screenSize);  // scales the window's text while it lives
    runGui(scene, panel);
  }
  list->ChannelsSetCurrent(0);

  // Graphics that cover everything (a screen fade) go last, whenever their object was made.
  const auto inOrder = [&scene] {
    std::vector<UiGraphic*> graphics = activeInDrawOrder<UiGraphic>(scene);
    std::stable_partition(graphics.begin(), graphics.end(), [](const UiGraphic* g) { return !g->drawsOnTop(); });
    return graphics;
  };
  // The pointer as the game's input saw it this frame (its origin bottom left), which also follows a
  // mouse over a window that does not have the keyboard focus.
  glm::vec2 pointer{-1.0f};
  if (const InputState* input = scene.service<InputState>())
    pointer = {input->mousePosition().x, screenSize.y - input->mousePosition().y};
  deliver(collectPointerEvents(inOrder(), screenSize, pointer));

  // Listed again: the events may have shown, hidden or replaced widgets.
  UiPainter painter(*list, screenSize, scene.service<UiTextureLookup>(), scene.service<UiWorldView>());
  for (UiGraphic* g : inOrder())
    if (g->isActiveAndEnabled()) g->draw(painter);

  list->ChannelsMerge();
  ImGui::End();
}

}  // namespace engine
