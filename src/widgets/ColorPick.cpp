#include "widgets/ColorPick.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "widgets/ColorPickClick.h"

namespace {

constexpr int kHueBarSize = 50;

glm::u8vec4 ToBytes(const glm::vec4& colour) {
  return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f);
}

glm::vec4 ToFloats(const glm::u8vec4& colour) {
  return glm::vec4(colour) / 255.0f;
}

/// `sprite`'s texture, made anew only when there is none of this size yet: later pictures are
/// drawn into the same texture.
engine::Texture& PictureOfSize(std::shared_ptr<engine::Sprite>& sprite, int width, int height) {
  if (!sprite || !sprite->texture || sprite->texture->Width() != width ||
      sprite->texture->Height() != height) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    auto texture = std::make_shared<engine::Texture>(width, height, std::move(pixels));
    // Shown at about its size and redrawn on every hue pick: smaller copies would cost more to
    // remake than the picture itself.
    texture->SetMipmapped(false);
    sprite = engine::Sprite::WholeTexture(std::move(texture));
  }
  return *sprite->texture;
}

void SetPixel(std::span<std::uint8_t> pixels, int width, int column, int row, glm::u8vec4 colour) {
  std::uint8_t* pixel = &pixels[(std::size_t(row) * std::size_t(width) + std::size_t(column)) * 4];
  pixel[0] = colour.r;
  pixel[1] = colour.g;
  pixel[2] = colour.b;
  pixel[3] = colour.a;
}

void Show(const engine::Handle<engine::Image>& image,
          const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::Image* target = image.Get()) target->sprite = sprite;
}

/// The size of an image's rectangle; nothing when it has none or it is empty.
std::optional<glm::vec2> AreaSize(const engine::Handle<engine::Image>& image) {
  engine::Image* target = image.Get();
  engine::RectTransform* rect = target ? target->GetRectTransform() : nullptr;
  if (!rect) return std::nullopt;
  glm::vec2 size = rect->Size();
  if (size.x <= 0.0f || size.y <= 0.0f) return std::nullopt;
  return size;
}

}  // namespace

const std::array<std::int32_t, 6> ColorPick::hues{2, 0, 1, 2, 0, 1};
const std::array<glm::vec4, 6> ColorPick::colors{glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1),
                                                 glm::vec4(0, 0, 1, 1), glm::vec4(0, 1, 0, 1),
                                                 glm::vec4(0, 1, 0, 1), glm::vec4(1, 0, 0, 1)};
const float ColorPick::c = 1.0f / float(ColorPick::hues.size());

glm::vec4 ColorPick::GetHue(float y) {
  y = std::clamp(y, 0.0f, 1.0f);
  int a = std::min(int(y / c), int(hues.size()) - 1);
  glm::vec4 colour = colors[std::size_t(a)];
  float t = (y - c * float(a)) / c;
  colour[hues[std::size_t(a)]] = a % 2 == 0 ? t : 1.0f - t;
  return colour;
}

glm::vec4 ColorPick::GetSaturation(const glm::vec4& colour, float x, float y) {
  glm::vec4 result(1.0f);
  for (int k = 0; k < 3; ++k)
    if (colour[k] != 1.0f) result[k] = colour[k] + (1.0f - x) * (1.0f - colour[k]);
  result *= 1.0f - y;
  result.a = 1.0f;
  return result;
}

void ColorPick::Awake() {
  engine::Handle<ColorPick> self = engine::HandleOf(*this);
  auto listen = [](const engine::Handle<engine::Image>& area, auto pick) {
    engine::Image* image = area.Get();
    auto* reporter = image ? image->GetComponent<ColorPickClick>() : nullptr;
    if (reporter) reporter->Click.AddListener(pick);
  };
  listen(Saturation, [self](ColorPickClick& sender) {
    if (ColorPick* picker = self.Get()) picker->OnStaurationClick(sender);
  });
  listen(Hue, [self](ColorPickClick& sender) {
    if (ColorPick* picker = self.Get()) picker->OnHueClick(sender);
  });
}

void ColorPick::Start() {
  UpdateStauration();
  UpdateHue();
}

void ColorPick::UpdateHue() {
  engine::Texture& texture = PictureOfSize(Hue_Sprite, kHueBarSize, kHueBarSize);
  std::span<std::uint8_t> pixels = texture.MutablePixels();
  // Row r from the top holds the hue (r + 1) / 50: hue 0.02 at the top, red (hue 1) at the bottom.
  for (int i = 1; i <= kHueBarSize; ++i) {
    glm::u8vec4 colour = ToBytes(GetHue(float(i) / float(kHueBarSize)));
    for (int j = 0; j < kHueBarSize; ++j) SetPixel(pixels, kHueBarSize, j, i - 1, colour);
  }
  engine::Log::Info("1");
  Show(Hue, Hue_Sprite);
}

void ColorPick::UpdateStauration() {
  int width = int(sWidth);
  int height = int(sHeight);
  if (width <= 0 || height <= 0) return;
  engine::Texture& texture = PictureOfSize(Saturation_Sprite, width, height);
  std::span<std::uint8_t> pixels = texture.MutablePixels();
  // GetSaturation whitens by the column and then darkens by the row, so each column's whitened
  // colour is worked out once and darkened row by row, as the whole formula would.
  glm::vec4 hue = ToFloats(currentHue);
  std::vector<glm::vec4> columns(std::size_t(width), glm::vec4(0.0f));
  for (int column = 0; column < width; ++column)
    columns[std::size_t(column)] = GetSaturation(hue, float(column) / sWidth, 0.0f);
  // Row r from the top is darkened by (r + 1) / sHeight: nearly full brightness at the top, black
  // at the bottom.
  for (int k = 1; k <= height; ++k) {
    float brightness = 1.0f - float(k) / sHeight;
    for (int column = 0; column < width; ++column) {
      glm::vec4 colour = columns[std::size_t(column)] * brightness;
      colour.a = 1.0f;
      SetPixel(pixels, width, column, k - 1, ToBytes(colour));
    }
  }
  Show(Saturation, Saturation_Sprite);
}

void ColorPick::UpdateColor() {
  std::optional<glm::vec2> size = AreaSize(Saturation);
  engine::Image* paint = Paint.Get();
  if (!size || !paint) return;
  glm::vec2 p = clickPoint + *size / 2.0f;
  paint->color = GetSaturation(ToFloats(currentHue), p.x / size->x, 1.0f - p.y / size->y);
}

void ColorPick::OnStaurationClick(ColorPickClick& sender) {
  std::optional<glm::vec2> size = AreaSize(Saturation);
  if (!size) return;
  glm::vec2 half = *size / 2.0f;
  clickPoint = glm::clamp(glm::vec2(sender.ClickPoint), -half, half);
  if (engine::RectTransform* marker = Point_Stauration.Get())
    marker->SetAnchoredPosition(clickPoint);
  UpdateColor();
}

void ColorPick::OnHueClick(ColorPickClick& sender) {
  std::optional<glm::vec2> size = AreaSize(Hue);
  if (!size) return;
  float height = size->y;
  float half = height * 0.5f;
  float y = std::clamp(sender.ClickPoint.y, -half, half);
  if (engine::RectTransform* marker = Point_Hue.Get()) marker->SetAnchoredPosition({0.0f, y});
  currentHue = ToBytes(GetHue(1.0f - (half + y) / height));
  UpdateStauration();
  UpdateColor();
}
