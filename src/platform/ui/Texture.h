#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// Pixels on the CPU side: 8-bit RGBA, rows from the top of the picture down, as PNG stores them.
/// The renderer uploads it to the GPU on its own; the texture never changes after it is made.
class Texture {
 public:
  Texture(int width, int height, std::vector<std::uint8_t> rgba);

  /// Decodes a PNG (or any format stb_image reads); nullptr when the file is missing or broken.
  static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// width * height * 4 bytes.
  const std::vector<std::uint8_t>& Pixels() const { return rgba_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
