/*
 * Gathers the helpers that level export and loading share: the index of configurable behaviour
 * types, random orders, reading and writing of files, file name lists and a view test for boxes.
 * Reading is layered: ReadString takes the raw bytes from ReadByte and uses the byte-order mark to
 * choose how they become UTF-8. Both SaveJson forms end in WriteWhole, which replaces the whole
 * file. The renderer form of IsVisibleFrom builds a world box and passes it to the matrix form.
 */
#include "level/JingTaiLei.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <set>

#include "level/Tool.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Transform.h"
#include "services/random/RandomGenerator.h"

namespace JingTaiLei {
namespace {

constexpr const char* kMissingFile = "读取的文件不存在！";

// Appends one code point as one to four bytes: the lead byte holds the top bits and each following
// byte six more. For example 0xE9 becomes 0xC3 0xA9, since 0xE9 >> 6 is 3 and its low six bits are
// 0x29.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

// UTF-16 text after its byte-order mark, as UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const std::vector<std::uint8_t>& bytes, bool bigEndian) {
  std::string out;
  auto unit = [&](std::size_t i) -> std::uint32_t {
    return bigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8);
  };
  // Starts behind the two-byte mark; an odd byte at the end forms no unit and is dropped.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    std::uint32_t code = unit(i);
    if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
      std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200, which
        // is 0x1F600. The extra step below skips the low half, which would otherwise be read again
        // as unpaired.
        AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    AppendUtf8(out, code >= 0xD800 && code < 0xE000 ? 0xFFFD : code);
  }
  return out;
}

bool WriteWhole(const std::string& path, const char* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(data, std::streamsize(size));
  if (!out) {
    engine::Log::Error("could not save " + path);
    return false;
  }
  engine::Log::Info("保存成功");
  return true;
}

// Lists a folder's own files before those of its subfolders, each set sorted, because directory
// iteration has no fixed order. A folder that cannot be opened adds nothing.
void ListFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files) {
  std::vector<std::filesystem::path> own;
  std::vector<std::filesystem::path> folders;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_directory(error))
      folders.push_back(entry.path());
    else
      own.push_back(entry.path());
  }
  std::sort(own.begin(), own.end());
  std::sort(folders.begin(), folders.end());
  files.insert(files.end(), own.begin(), own.end());
  for (const auto& sub : folders) ListFiles(sub, files);
}

}  // namespace

// The position in the table is the result, so reordering it changes the meaning of the index:
// BianLi::FanHuiFanFa relies on KaiGuanKongZhiID being 0.
int ShiFouShiLei(std::string_view type) {
  static constexpr std::array<std::string_view, 5> kTypes = {
      "KaiGuanKongZhiID", "WuTiYIDongXiaoGuo", "KaiGuanShiJian", "ChuFa", "ChuanSongClass"};
  for (std::size_t i = 0; i < kTypes.size(); ++i)
    if (kTypes[i] == type) return int(i);
  return -1;
}

// Draws until max - min different numbers have come up and returns them in the order of their
// first draw; (3, 6) gives three numbers. Repeats are thrown away, so the number of draws varies
// and grows quickly for wide ranges. An empty or reversed range gives an empty list and leaves the
// generator untouched.
std::vector<int> GetRandoms1(int min, int max) {
  std::vector<int> result;
  if (max <= min) return result;
  // The run's one generator, so that a run with a given --seed draws the same every time.
  RandomGenerator& generator = engine::Runtime::Get().Service<RandomGenerator>();
  std::set<int> drawn;
  // Widened to 64 bits before subtracting, because a range from -2000000000 to 2000000000 spans
  // more than a 32-bit int can hold.
  std::size_t count = std::size_t(std::int64_t(max) - min);
  while (drawn.size() < count) {
    int value = generator.Range(min, max);
    if (drawn.insert(value).second) result.push_back(value);
  }
  return result;
}

std::string JsonPath() {
  return Tool::JsonPath_ANDROID();
}

bool SaveJson(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool SaveJson(const std::string& path, std::string_view text) {
  return WriteWhole(path, text.data(), text.size());
}

std::optional<std::vector<std::uint8_t>> ReadByte(const std::string& path) {
  std::error_code error;
  // A folder at this path is refused like a missing file.
  if (!std::filesystem::is_regular_file(path, error)) {
    engine::Log::Error(kMissingFile);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> ReadString(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadByte(path);
  if (!bytes) return std::nullopt;
  const std::vector<std::uint8_t>& b = *bytes;
  // FF FE marks little-endian UTF-16 and FE FF big-endian. Text with neither mark is passed on
  // byte for byte, without its three-byte UTF-8 mark if it has one.
  if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return Utf16ToUtf8(b, false);
  if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return Utf16ToUtf8(b, true);
  std::size_t skip = b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
  return std::string(b.begin() + std::ptrdiff_t(skip), b.end());
}

std::vector<std::string> HuoQuWenJianMing(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return names;
  std::vector<std::filesystem::path> files;
  ListFiles(folder, files);
  engine::Log::Info(std::to_string(files.size()));
  for (const auto& file : files) {
    if (file.filename().string().ends_with(".meta")) continue;
    // stem drops the last extension alone, so "V1.a.json" gives "V1.a". Folders are not part of
    // the name, so equal names from two subfolders both appear. The count logged above still
    // includes the .meta files.
    std::string name = file.stem().string();
    engine::Log::Info(name);
    names.push_back(std::move(name));
  }
  return names;
}

bool IsVisibleFrom(const Bounds& bounds, const glm::mat4& viewProjection) {
  // The six planes come from the rows of the clip matrix (Gribb and Hartmann); a box is outside
  // only when its corner furthest along a plane's normal is still behind that plane.
  glm::mat4 m = glm::transpose(viewProjection);
  // After the transpose m[i] is row i of the clip matrix, as glm indexes by column. Each pair
  // states -w <= x <= w for one axis, so a point inside gives zero or more for all six planes.
  const std::array<glm::vec4, 6> planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                           m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (const glm::vec4& plane : planes) {
    glm::vec3 farthest(plane.x >= 0 ? bounds.max.x : bounds.min.x,
                       plane.y >= 0 ? bounds.max.y : bounds.min.y,
                       plane.z >= 0 ? bounds.max.z : bounds.min.z);
    // One plane with the whole box behind it is enough to reject. The test errs towards visible: a
    // large box near a corner of the view can pass all six planes without touching the view.
    if (glm::dot(glm::vec3(plane), farthest) + plane.w < 0) return false;
  }
  return true;
}

bool IsVisibleFrom(const engine::MeshRenderer& renderer, const engine::Camera& camera,
                   float aspect) {
  if (!renderer.mesh || renderer.mesh->Vertices().empty()) return false;
  // Starting from reversed extremes lets the first vertex set both corners; the early return for a
  // mesh without vertices keeps these start values from reaching the test.
  glm::vec3 low(std::numeric_limits<float>::max());
  glm::vec3 high(std::numeric_limits<float>::lowest());
  for (const engine::MeshVertex& vertex : renderer.mesh->Vertices()) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // The world box holds the eight corners of the local box, wherever the transform puts them.
  const glm::mat4 toWorld = renderer.GetTransform().LocalToWorld();
  Bounds world{glm::vec3(std::numeric_limits<float>::max()),
               glm::vec3(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of corner choose high or low for x, y and z: corner 5, binary 101, is high x,
    // low y, high z. All eight are needed, because a rotation can make any of them the outermost
    // in the world.
    glm::vec3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                    corner & 4 ? high.z : low.z);
    glm::vec3 point(toWorld * glm::vec4(local, 1.0f));
    world.min = glm::min(world.min, point);
    world.max = glm::max(world.max, point);
  }
  return IsVisibleFrom(world, camera.ProjectionMatrix(aspect) * camera.ViewMatrix());
}

}  // namespace JingTaiLei
