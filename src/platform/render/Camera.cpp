/*
 * Turns a camera's transform and lens settings into GL view and projection matrices, and picks the
 * camera that draws from the active objects of the scene.
 */
#include "platform/render/Camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/SceneQuery.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace engine {

glm::mat4 ViewFromBasis(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up,
                        const glm::vec3& forward) {
  glm::mat4 view(1.0f);
  for (int i = 0; i < 3; ++i) {
    view[i][0] = right[i];
    view[i][1] = up[i];
    // glm indexes by column first, so the three axes fill the rows. Forward is negated because GL
    // looks down -z: with the eye at z = -10 looking along +z, the origin lands at eye-space z =
    // -10.
    view[i][2] = -forward[i];
  }
  view[3] = glm::vec4(-glm::dot(right, eye), -glm::dot(up, eye), glm::dot(forward, eye), 1.0f);
  return view;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  return ViewFromBasis(transform.Position(), transform.Right(), transform.Up(),
                       transform.Forward());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Camera* Camera::Main() {
  Camera* best = nullptr;
  ForEachActiveObject(Runtime::Get().GetScene(), [&](GameObject& object) {
    for (Camera* camera : object.GetComponents<Camera>())
      if (camera->Enabled() && (!best || camera->depth > best->depth)) best = camera;
  });
  return best;
}

}  // namespace engine
