#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/render/Gl.h"

namespace engine {

class Mesh;
class Texture;

/// A mesh's buffers on the GPU: a vertex array with positions (0), normals (1), uvs (2) and an
/// index buffer.
struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

/// Uploads meshes and textures on first use and keeps them while their CPU side lives; what is
/// gone is released at the next Collect(). A texture whose pixels changed in place since its upload
/// is sent again into the same GPU texture.
class GpuCache {
 public:
  GpuCache() = default;
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  const GpuMesh& MeshFor(const std::shared_ptr<Mesh>& mesh);
  GLuint TextureFor(const std::shared_ptr<Texture>& texture);
  /// Releases the GPU side of meshes and textures nobody holds any more.
  void Collect();

 private:
  template <class T, class Gpu>
  struct Entry {
    std::weak_ptr<T> source;
    Gpu gpu;
    /// The texture's revision the GPU copy holds (meshes never change).
    std::uint64_t revision = 0;
  };
  static void Release(GpuMesh& mesh);

  std::map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
  std::map<const Texture*, Entry<Texture, GLuint>> textures_;
};

}  // namespace engine
