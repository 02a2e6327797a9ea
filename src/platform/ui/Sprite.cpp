/*
 * Builds a sprite covering a whole texture; the texture must not be null, and its size is read
 * before the pointer is moved away.
 */
#include "platform/ui/Sprite.h"

#include "platform/ui/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::WholeTexture(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect =
      Rect{glm::vec2(0.0f), glm::vec2(float(texture->Width()), float(texture->Height()))};
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace engine
