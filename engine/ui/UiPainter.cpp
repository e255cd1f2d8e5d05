#include "engine/ui/UiPainter.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Its column and row among the nine alignments: 0 left/top, 1 centre, 2 right/bottom.
glm::vec2 alignmentFactor(UiAlignment alignment) {
  const int a = static_cast<int>(alignment);
  // Values outside 0 to 8 fall back to 4, the centre. Value 5 is column 2, row 1, which gives the
  // factors (1, 0.5).
  const int clamped = a < 0 || a > 8 ? 4 : a;
  return {static_cast<float>(clamped % 3) * 0.5f, static_cast<float>(clamped / 3) * 0.5f};
}

}  // namespace

float UiPainter::scale() const { return UiCanvas::scale(m_screenSize); }

ImU32 toImColor(glm::vec4 colour) { return ImGui::ColorConvertFloat4ToU32(ImVec4(colour.r, colour.g, colour.b, colour.a)); }

void UiPainter::fill(const ScreenRect& rect, glm::vec4 colour, float rounding) {
  m_drawList.AddRectFilled({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, toImColor(colour), rounding);
}

void UiPainter::frame(const ScreenRect& rect, glm::vec4 colour, float thickness, float rounding) {
  m_drawList.AddRect({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, toImColor(colour), rounding, 0,
                     thickness);
}

void UiPainter::triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 colour) {
  m_drawList.AddTriangleFilled({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, toImColor(colour));
}

void UiPainter::ring(glm::vec2 centre, float radius, glm::vec4 colour, float thickness) {
  // A segment count of 0 lets ImGui choose one to suit the radius.
  m_drawList.AddCircle({centre.x, centre.y}, radius, toImColor(colour), 0, thickness);
}

void UiPainter::disc(glm::vec2 centre, float radius, glm::vec4 colour) {
  m_drawList.AddCircleFilled({centre.x, centre.y}, radius, toImColor(colour));
}

void UiPainter::image(const ScreenRect& rect, std::string_view texture, glm::vec4 colour) {
  // No name, no lookup service and an unknown name all end in the plain fill.
  void* id = texture.empty() || !m_textures ? nullptr : m_textures->texture(texture);
  if (!id) {
    fill(rect, colour);
    return;
  }
  m_drawList.AddImage(id, {rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, {0, 0}, {1, 1},
                      toImColor(colour));
}

void UiPainter::text(const ScreenRect& rect, std::string_view text, float pixelHeight, glm::vec4 colour,
                     UiAlignment alignment) {
  if (text.empty() || pixelHeight <= 0.0f) return;
  ImFont* font = uiFont(pixelHeight);
  const glm::vec2 size = measureText(text, pixelHeight);
  const float columnFactor = alignmentFactor(alignment).x;
  const glm::vec2 corner = alignIn(rect, size, alignment);
  // Each line is placed on its own so that centred and right-aligned texts align line by line.
  float y = corner.y;
  std::size_t start = 0;
  // The comparison includes the end, so a text ending in a newline gets a last empty line, just as
  // measureText counts it. After the last line, start is size + 1 and the loop stops.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // The end pointer is passed because a string_view piece has no terminator of its own.
    const float width = font->CalcTextSizeA(pixelHeight, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
    const float x = corner.x + (size.x - width) * columnFactor;
    // Whole pixel positions keep the glyphs from being blurred by texture filtering.
    m_drawList.AddText(font, pixelHeight, {std::round(x), std::round(y)}, toImColor(colour), line.data(),
                       line.data() + line.size());
    y += pixelHeight;
    start = end + 1;
  }
}

glm::vec2 alignIn(const ScreenRect& rect, glm::vec2 size, UiAlignment alignment) {
  // A box larger than the rectangle makes the difference negative: 240 centred in 200 starts 20
  // pixels before the left edge and overhangs both sides equally.
  return rect.min() + (rect.size() - size) * alignmentFactor(alignment);
}

ImFont* uiFont(float pixelHeight) {
  ImFont* best = nullptr;
  float bestDistance = 0.0f;
  for (ImFont* font : ImGui::GetIO().Fonts->Fonts) {
    const float distance = std::abs(font->FontSize - pixelHeight);
    // With sizes 16 and 20 loaded, a request for 18 is equally far from both and takes 20.
    if (!best || distance < bestDistance || (distance == bestDistance && font->FontSize > best->FontSize)) {
      best = font;
      bestDistance = distance;
    }
  }
  return best ? best : ImGui::GetFont();
}

glm::vec2 measureText(std::string_view text, float pixelHeight) {
  // The context test must come first, since GetIO needs a current context.
  if (!ImGui::GetCurrentContext() || !ImGui::GetIO().Fonts->IsBuilt() || text.empty()) return {0.0f, 0.0f};
  const ImVec2 s = uiFont(pixelHeight)->CalcTextSizeA(pixelHeight, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  // Lines are laid out a line height apart, whatever the font's own spacing.
  std::size_t lines = 1;
  // Each newline adds one, so three lines at height 20 measure 60; the width is that of the widest
  // line.
  for (char c : text) lines += c == '\n';
  return {s.x, pixelHeight * static_cast<float>(lines)};
}

bool loadUiFonts(Log& log) {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  if (!std::filesystem::exists(kFontFile)) {
    log.error(std::string("interface font ") + kFontFile + " is missing (install fonts-dejavu-core); using ImGui's own");
    // Gives the atlas a font, so uiFont still finds one to scale.
    atlas->AddFontDefault();
    return false;
  }
  for (float size : kUiFontSizes) atlas->AddFontFromFileTTF(kFontFile, size);
  return true;
}

}  // namespace engine
