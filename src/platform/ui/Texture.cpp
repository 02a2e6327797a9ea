/*
 * Holds RGBA pixels in memory and fills them from image files. A path that is not a regular file
 * gives nullptr silently, while a failed decode is also logged.
 */
#include "platform/ui/Texture.h"

#include <stb/stb_image.h>

#include <cassert>

#include "platform/core/Log.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
  assert(rgba_.size() == std::size_t(width) * std::size_t(height) * 4 && "RGBA size mismatch");
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
  // The error code overload reports file system errors without throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 forces four channels whatever the file holds, which the byte count below relies
  // on.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    Log::Error("texture " + file.filename().string() +
               " could not be decoded: " + stbi_failure_reason());
    return nullptr;
  }
  std::vector<std::uint8_t> rgba(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
  // The vector has its own copy by now, so stb's buffer can be released.
  stbi_image_free(pixels);
  return std::make_shared<Texture>(width, height, std::move(rgba));
}

}  // namespace engine
