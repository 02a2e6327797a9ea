/*
 * Maps CPU meshes and textures, keyed by address, to GL objects made on first request. Entries
 * hold weak pointers, so the cache never keeps a resource alive. A lookup returns the cached
 * object, replaces one whose address was reused, or uploads; Collect sweeps out entries whose
 * source is gone. Every call that creates or deletes needs a current GL context.
 */
#include "platform/render/GpuCache.h"

#include <cstddef>

#include "platform/render/Mesh.h"
#include "platform/ui/Texture.h"

namespace engine {

GpuCache::~GpuCache() {
  for (auto& [key, entry] : meshes_) Release(entry.gpu);
  for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.gpu);
}

void GpuCache::Release(GpuMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

// `mesh` must not be null, as its vertices are read on a miss. The returned reference points into
// the map, whose nodes stay put when others are added, so it holds until this entry is erased.
const GpuMesh& GpuCache::MeshFor(const std::shared_ptr<Mesh>& mesh) {
  auto it = meshes_.find(mesh.get());
  // A new mesh may reuse the address of one that is gone: the weak pointer tells them apart.
  if (it != meshes_.end() && it->second.source.lock() == mesh) return it->second.gpu;
  if (it != meshes_.end()) {
    Release(it->second.gpu);
    meshes_.erase(it);
  }
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->Vertices().size() * sizeof(MeshVertex)),
               mesh->Vertices().data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound already; drawing then needs only
  // the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->Indices().size() * sizeof(std::uint32_t)),
               mesh->Indices().data(), GL_STATIC_DRAW);
  // Each attribute also captures the buffer bound to GL_ARRAY_BUFFER at the time of the call.
  auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(MeshVertex, position));
  attribute(1, 3, offsetof(MeshVertex, normal));
  attribute(2, 2, offsetof(MeshVertex, uv));
  // Unbound so that a later index buffer binding does not end up in this mesh's vertex array.
  glBindVertexArray(0);
  gpu.indexCount = GLsizei(mesh->Indices().size());
  auto& entry = meshes_[mesh.get()];
  entry = {mesh, gpu};
  return entry.gpu;
}

GLuint GpuCache::TextureFor(const std::shared_ptr<Texture>& texture) {
  auto it = textures_.find(texture.get());
  if (it != textures_.end() && it->second.source.lock() == texture) {
    auto& entry = it->second;
    if (entry.revision != texture->Revision()) {
      glBindTexture(GL_TEXTURE_2D, entry.gpu);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // Overwrites the existing storage, which relies on the texture keeping the width and height
      // of its first upload.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->Width(), texture->Height(), GL_RGBA,
                      GL_UNSIGNED_BYTE, texture->Pixels().data());
      // The smaller levels still hold the old pixels until they are rebuilt from level 0.
      if (texture->Mipmapped()) glGenerateMipmap(GL_TEXTURE_2D);
      entry.revision = texture->Revision();
    }
    return entry.gpu;
  }
  if (it != textures_.end()) {
    glDeleteTextures(1, &it->second.gpu);
    textures_.erase(it);
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture->Pixels().data());
  if (texture->Mipmapped()) glGenerateMipmap(GL_TEXTURE_2D);
  // A mipmap filter on a texture without its smaller levels would leave it incomplete, so the
  // filter follows the same flag.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture->Mipmapped() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  textures_[texture.get()] = {texture, id, texture->Revision()};
  return id;
}

void GpuCache::Collect() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    Release(it->second.gpu);
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    it = meshes_.erase(it);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.gpu);
    it = textures_.erase(it);
  }
}

}  // namespace engine
