#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Pixels on the CPU side: 8-bit RGBA, rows from the top of the picture down, as PNG stores them.
/// The renderer uploads it to the GPU on its own when first drawn. A picture made at run time can
/// be redrawn in place (MutablePixels): the renderer then sends the pixels again into the texture
/// it already has rather than making a new one. The size never changes.
class Texture {
 public:
  Texture(int width, int height, std::vector<std::uint8_t> rgba);

  /// Decodes a PNG (or any format stb_image reads); nullptr when the file is missing or broken.
  static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// width * height * 4 bytes.
  const std::vector<std::uint8_t>& Pixels() const { return rgba_; }
  /// The pixels to change in place; counts a new revision, so the renderer uploads them again
  /// before it next draws the texture.
  std::span<std::uint8_t> MutablePixels() {
    ++revision_;
    return rgba_;
  }
  /// Starts at 0 and grows with every MutablePixels().
  std::uint64_t Revision() const { return revision_; }

  /// Whether the renderer keeps smaller copies of the picture for drawing it small (the default).
  /// A picture redrawn often and shown at about its own size goes without: making them anew at
  /// each redraw costs more than the redraw itself. Set it before the texture is first drawn.
  bool Mipmapped() const { return mipmapped_; }
  void SetMipmapped(bool mipmapped) { mipmapped_ = mipmapped; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  std::uint64_t revision_ = 0;
  bool mipmapped_ = true;
};

}  // namespace engine
