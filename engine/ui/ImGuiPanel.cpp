/*
 * Turns panel calls into Dear ImGui widgets at absolute positions. Most methods scale the
 * reference rectangle to window pixels, move the cursor there and submit a widget; box writes to
 * the window's draw list instead. The current window's font scale is shared state: the constructor
 * sets it, label changes and restores it, and the destructor resets it to 1, so the panel must be
 * created and destroyed while the same ImGui window is current.
 */
#include "engine/ui/ImGuiPanel.h"

#include <algorithm>
#include <string>

#include <imgui.h>


namespace engine {
namespace {

// Widgets are told apart by what they show and where: two buttons with one caption at two
// places are two buttons.
std::string widgetLabel(std::string_view text, const ScreenRect& rect) {
  // ImGui shows the text before "##" but hashes the whole label into the widget's id. "Play" at
  // (10.7, 20) becomes "Play##10,20".
  return std::string(text) + "##" + std::to_string(static_cast<int>(rect.x)) + "," +
         std::to_string(static_cast<int>(rect.y));
}

// ImGui reads a zero or negative size as automatic or relative to the available space, so such
// rectangles must be skipped.
bool placeable(const ScreenRect& rect) { return rect.width > 0.0f && rect.height > 0.0f; }

constexpr glm::vec2 kReference{1280.0f, 720.0f};
// Below this share of its size a label's text wraps instead of shrinking further.
constexpr float kSmallestFit = 0.7f;

}  // namespace

// The tighter axis decides: 1024 × 600 gives min(0.8, 0.833) = 0.8. The 0.1 floor keeps the scale
// above zero for a window of no size, since screenSize divides by it.
ImGuiPanel::ImGuiPanel(glm::vec2 screenSize)
    : m_screenSize(screenSize), m_scale(std::max(0.1f, std::min(screenSize.x / kReference.x, screenSize.y / kReference.y))) {
  ImGui::SetWindowFontScale(m_scale);
}

ImGuiPanel::~ImGuiPanel() { ImGui::SetWindowFontScale(1.0f); }

ScreenRect ImGuiPanel::scaled(const ScreenRect& r) const {
  return {r.x * m_scale, r.y * m_scale, r.width * m_scale, r.height * m_scale};
}

void ImGuiPanel::label(const ScreenRect& reference, std::string_view text) {
  if (!placeable(reference)) return;
  const ScreenRect rect = scaled(reference);
  const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
  // The width was measured at m_scale. Text 250 wide in a 200 rectangle gets 0.8; text 400 wide
  // would need 0.5, is held at 0.7 and wraps at 280.
  const float fit = width > rect.width ? std::max(kSmallestFit, rect.width / width) : 1.0f;
  ImGui::SetWindowFontScale(m_scale * fit);
  // Wrapped at the rectangle's width and cut off at its bottom, like any fixed-size label.
  ImGui::PushClipRect({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, true);
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  // ImGui takes the wrap position in window coordinates, so passing a screen x relies on the
  // window starting at the screen's left edge.
  ImGui::PushTextWrapPos(rect.x + rect.width);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopClipRect();
  ImGui::SetWindowFontScale(m_scale);
}

bool ImGuiPanel::button(const ScreenRect& reference, std::string_view text) {
  if (!placeable(reference)) return false;
  const ScreenRect rect = scaled(reference);
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  return ImGui::Button(widgetLabel(text, rect).c_str(), {rect.width, rect.height});
}

void ImGuiPanel::box(const ScreenRect& reference, std::string_view text) {
  const ScreenRect rect = scaled(reference);
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImVec2 a{rect.x, rect.y};
  const ImVec2 b{rect.x + rect.width, rect.y + rect.height};
  // Draw list shapes are not items: they take no input, and widgets submitted to this window later
  // lie on top.
  list->AddRectFilled(a, b, ImGui::GetColorU32(ImGuiCol_WindowBg), ImGui::GetStyle().WindowRounding);
  list->AddRect(a, b, ImGui::GetColorU32(ImGuiCol_Border), ImGui::GetStyle().WindowRounding);
  const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
  list->AddText({rect.x + (rect.width - width) * 0.5f, rect.y + 2.0f}, ImGui::GetColorU32(ImGuiCol_Text), text.data(),
                text.data() + text.size());
}

float ImGuiPanel::horizontalSlider(const ScreenRect& reference, float value, float minValue, float maxValue) {
  if (!placeable(reference)) return value;
  const ScreenRect rect = scaled(reference);
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  ImGui::SetNextItemWidth(rect.width);
  ImGui::SliderFloat(widgetLabel("", rect).c_str(), &value, minValue, maxValue, "");
  return value;
}

bool ImGuiPanel::toggle(const ScreenRect& reference, bool value, std::string_view text) {
  const ScreenRect rect = scaled(reference);
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  ImGui::Checkbox(widgetLabel(text, rect).c_str(), &value);
  return value;
}

void ImGuiPanel::scrollText(const ScreenRect& reference, std::string_view text, glm::vec2& scroll) {
  if (!placeable(reference)) return;
  const ScreenRect rect = scaled(reference);
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  // EndChild is due whatever BeginChild returns, so the result is not checked.
  ImGui::BeginChild(widgetLabel("scroll", rect).c_str(), {rect.width, rect.height}, true,
                    ImGuiWindowFlags_HorizontalScrollbar);
  // The caller's position wins when it differs from what this view last handed back; otherwise the
  // view reports the player's scrolling.
  ImGuiStorage* storage = ImGui::GetStateStorage();
  const ImGuiID keyX = ImGui::GetID("reportedX");
  const ImGuiID keyY = ImGui::GetID("reportedY");
  // With 40 handed back last frame and the same 40 passed in, a wheel move to 60 is reported as
  // 60; passing 100 instead scrolls there. The -1 default makes a first call from (0, 0) count as
  // moved.
  const bool moved = scroll.x != storage->GetFloat(keyX, -1.0f) || scroll.y != storage->GetFloat(keyY, -1.0f);
  if (moved) {
    // ImGui applies a set scroll when the child next begins, clamped to its range. The requested
    // value is stored below, so an unchanged caller then receives the clamped position.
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
