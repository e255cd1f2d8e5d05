#include "engine/ui/ImGuiPanel.h"

#include <string>

#include <imgui.h>


namespace engine {
namespace {

// Widgets are told apart by what they show and where: two buttons with one caption at two
// places are two buttons.
std::string widgetLabel(std::string_view text, const ScreenRect& rect) {
  return std::string(text) + "##" + std::to_string(static_cast<int>(rect.x)) + "," +
         std::to_string(static_cast<int>(rect.y));
}

bool placeable(const ScreenRect& rect) { return rect.width > 0.0f && rect.height > 0.0f; }

}  // namespace

void ImGuiPanel::label(const ScreenRect& rect, std::string_view text) {
  if (!placeable(rect)) return;
  // Wrapped at the rectangle's width and cut off at its bottom, like any fixed-size label.
  ImGui::PushClipRect({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, true);
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  ImGui::PushTextWrapPos(rect.x + rect.width);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopClipRect();
}

bool ImGuiPanel::button(const ScreenRect& rect, std::string_view text) {
  if (!placeable(rect)) return false;
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  return ImGui::Button(widgetLabel(text, rect).c_str(), {rect.width, rect.height});
}

void ImGuiPanel::box(const ScreenRect& rect, std::string_view text) {
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImVec2 a{rect.x, rect.y};
  const ImVec2 b{rect.x + rect.width, rect.y + rect.height};
  list->AddRectFilled(a, b, ImGui::GetColorU32(ImGuiCol_WindowBg), ImGui::GetStyle().WindowRounding);
  list->AddRect(a, b, ImGui::GetColorU32(ImGuiCol_Border), ImGui::GetStyle().WindowRounding);
  const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
  list->AddText({rect.x + (rect.width - width) * 0.5f, rect.y + 2.0f}, ImGui::GetColorU32(ImGuiCol_Text), text.data(),
                text.data() + text.size());
}

float ImGuiPanel::horizontalSlider(const ScreenRect& rect, float value, float minValue, float maxValue) {
  if (!placeable(rect)) return value;
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  ImGui::SetNextItemWidth(rect.width);
  ImGui::SliderFloat(widgetLabel("", rect).c_str(), &value, minValue, maxValue, "");
  return value;
}

bool ImGuiPanel::toggle(const ScreenRect& rect, bool value, std::string_view text) {
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  ImGui::Checkbox(widgetLabel(text, rect).c_str(), &value);
  return value;
}

void ImGuiPanel::scrollText(const ScreenRect& rect, std::string_view text, glm::vec2& scroll) {
  if (!placeable(rect)) return;
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  ImGui::BeginChild(widgetLabel("scroll", rect).c_str(), {rect.width, rect.height}, true,
                    ImGuiWindowFlags_HorizontalScrollbar);
  // The caller's position wins when it differs from what this view last handed back; otherwise the
  // view reports the player's scrolling.
  ImGuiStorage* storage = ImGui::GetStateStorage();
  const ImGuiID keyX = ImGui::GetID("reportedX");
  const ImGuiID keyY = ImGui::GetID("reportedY");
  const bool moved = scroll.x != storage->GetFloat(keyX, -1.0f) || scroll.y != storage->GetFloat(keyY, -1.0f);
  if (moved) {
    ImGui::SetScrollX(scroll.x);
    ImGui::SetScrollY(scroll.y);
  } else {
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  }
  storage->SetFloat(keyX, scroll.x);
  storage->SetFloat(keyY, scroll.y);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::EndChild();
}

}  // namespace engine
