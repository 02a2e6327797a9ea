#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

/// 静态类: stateless helpers of the level pipeline and the lucky draw. Its Android bridges are
/// declared with the services.
namespace JingTaiLei {

/// 是否是类: the type number of a configurable behaviour class, -1 for any other class.
int ShiFouShiLei(std::string_view type);

/// The integers min … max - 1 once each, in random order (empty when max <= min), drawn from
/// the run's RandomGenerator.
std::vector<int> GetRandoms1(int min, int max);

/// The packaged data folder followed by "/".
std::string JsonPath();

/// Replaces the file's whole content by `bytes` and logs "保存成功". A write the file system
/// refuses is logged as an error and gives false, so callers can stop before using the file.
bool SaveJson(const std::string& path, const std::vector<std::uint8_t>& bytes);
/// The same for text, written as UTF-8.
bool SaveJson(const std::string& path, std::string_view text);

/// The whole file, or none with the error "读取的文件不存在！" when it does not exist.
std::optional<std::vector<std::uint8_t>> ReadByte(const std::string& path);
/// The whole file as UTF-8 text (a UTF-8 or UTF-16 byte-order mark is honoured and dropped).
std::optional<std::string> ReadString(const std::string& path);

/// 获取文件名: the names, without folder and extension, of every file below `folder` except
/// ".meta" files: the folder's own files first, then each subfolder's, each level in name order.
std::vector<std::string> HuoQuWenJianMing(const std::string& folder);

/// A world-space axis-aligned box, the bounds of what a renderer draws.
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
};

/// Whether `bounds` lies inside or crosses the view frustum of a camera whose projection times
/// view matrix is `viewProjection` (OpenGL clip space).
bool IsVisibleFrom(const Bounds& bounds, const glm::mat4& viewProjection);
/// Whether the world-space box of what `renderer` draws is inside or crosses `camera`'s view on a
/// screen of `aspect` (width over height; the game's reference screen unless given).
bool IsVisibleFrom(const engine::MeshRenderer& renderer, const engine::Camera& camera,
                   float aspect = 1920.0f / 1080.0f);

}  // namespace JingTaiLei
