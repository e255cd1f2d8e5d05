/*
 * Answers panel calls from memory: each drawing call appends an Item to m_items, while buttons,
 * toggles and sliders also consume a matching queued action. beginPass clears the items but not
 * the queues, so an unmatched action waits for a later pass.
 */
#include "engine/ui/GuiRecorder.h"

#include <algorithm>

namespace engine {

const GuiRecorder::Item* GuiRecorder::find(std::string_view text) const {
  for (const Item& item : m_items)
    if (item.text == text) return &item;
  return nullptr;
}

// Removes just the oldest match, so two queued clicks on one caption answer two draws. Buttons and
// toggles share this queue.
bool GuiRecorder::takeClick(std::string_view text) {
  auto it = std::find(m_clicks.begin(), m_clicks.end(), text);
  if (it == m_clicks.end()) return false;
  m_clicks.erase(it);
  return true;
}

void GuiRecorder::label(const ScreenRect& rect, std::string_view text) {
  m_items.push_back({Kind::Label, rect, std::string(text)});
}

bool GuiRecorder::button(const ScreenRect& rect, std::string_view text) {
  m_items.push_back({Kind::Button, rect, std::string(text)});
  return takeClick(text);
}

void GuiRecorder::box(const ScreenRect& rect, std::string_view text) {
  m_items.push_back({Kind::Box, rect, std::string(text)});
}

float GuiRecorder::horizontalSlider(const ScreenRect& rect, float value, float minValue, float maxValue) {
  // The rectangle must equal the queued one exactly. Erasing invalidates the iterator, hence the
  // immediate break.
  for (auto it = m_drags.begin(); it != m_drags.end(); ++it)
    if (it->first == rect) {
      value = it->second;
      m_drags.erase(it);
      break;
    }
  // std::clamp needs ordered bounds, so reversed ones are sorted: 12 on a slider from 10 to 0
  // becomes 10.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  m_items.push_back({Kind::Slider, rect, {}, value});
  return value;
}

bool GuiRecorder::toggle(const ScreenRect& rect, bool value, std::string_view text) {
  if (takeClick(text)) value = !value;
  m_items.push_back({Kind::Toggle, rect, std::string(text), value ? 1.0f : 0.0f});
  return value;
}

void GuiRecorder::scrollText(const ScreenRect& rect, std::string_view text, glm::vec2&) {
  m_items.push_back({Kind::ScrollText, rect, std::string(text)});
}

}  // namespace engine
