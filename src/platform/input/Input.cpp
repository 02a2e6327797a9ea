/*
 * Holds the current state of keys, stick, tilt and pointers, and passes events on: back actions to
 * the added handlers, pointer and wheel events to the run's EventSystem. Key names are lower-cased
 * both when set and when asked for, so VirtualStick can look up its lower-case names directly.
 * Acceleration draws on VirtualStick whenever no reading has been set.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/runtime/Runtime.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {

std::string LowerCase(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

}  // namespace

Input::Input(Runtime& runtime) : runtime_(&runtime) {}

glm::vec3 Input::Acceleration() const {
  if (acceleration_) return *acceleration_;
  // A flat device tilted by the stick: gravity leans into x and y and leaves the rest on -z.
  glm::vec2 lean = VirtualStick() * kVirtualTiltG;
  // Keeps the reading at 1 g in all: a full push to the right leans 0.5, so z is the root of 0.75
  // and the result is about (0.5, 0, -0.866).
  float z = std::sqrt(std::max(0.0f, 1.0f - glm::dot(lean, lean)));
  return {lean.x, lean.y, -z};
}

void Input::SetAcceleration(const glm::vec3& g) {
  acceleration_ = g;
}

void Input::ClearAcceleration() {
  acceleration_.reset();
}

void Input::SetKey(std::string_view name, bool down) {
  std::string key = LowerCase(name);
  if (!down) {
    keysDown_.erase(key);
    return;
  }
  // The insert reports false for a key already down, so the repeats of a held Escape raise the
  // back action once.
  bool pressed = keysDown_.insert(key).second;
  if (pressed && key == "escape") RaiseBack();
}

bool Input::IsKeyDown(std::string_view name) const {
  return keysDown_.contains(LowerCase(name));
}

void Input::ReleaseAllKeys() {
  keysDown_.clear();
}

glm::vec2 Input::VirtualStick() const {
  auto held = [this](std::string_view arrow, std::string_view letter) {
    return keysDown_.contains(arrow) || keysDown_.contains(letter) ? 1.0f : 0.0f;
  };
  // Opposite keys cancel out, and an arrow held with its letter counts once.
  glm::vec2 keys{held("right", "d") - held("left", "a"), held("up", "w") - held("down", "s")};
  glm::vec2 stick = keys + gamepadStick_;
  float length = glm::length(stick);
  // Only a push beyond full is shortened: right and up give (1, 1) of length 1.41, which becomes
  // about (0.71, 0.71), while a half-pushed stick stays as it is.
  return length > 1.0f ? stick / length : stick;
}

int Input::AddBackHandler(std::function<void()> handler) {
  // Growing ids keep the map in the order of adding, which RaiseBack follows.
  int id = nextBackHandlerId_++;
  backHandlers_.emplace(id, std::move(handler));
  return id;
}

void Input::RemoveBackHandler(int id) {
  backHandlers_.erase(id);
}

void Input::RaiseBack() {
  // A handler may add or remove handlers (a page closing itself); walk a copy.
  auto handlers = backHandlers_;
  for (auto& [id, handler] : handlers) handler();
}

void Input::PointerDown(int pointerId, glm::vec2 position) {
  pointers_[pointerId] = position;
  runtime_->Service<EventSystem>().PointerDown(pointerId, position);
}

void Input::PointerMove(int pointerId, glm::vec2 position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  it->second = position;
  runtime_->Service<EventSystem>().PointerMove(pointerId, position);
}

void Input::PointerUp(int pointerId, glm::vec2 position) {
  // The pointer is forgotten before the EventSystem hears of it, so Pointers() no longer lists it
  // while the release is handled.
  if (!pointers_.erase(pointerId)) return;
  runtime_->Service<EventSystem>().PointerUp(pointerId, position);
}

void Input::Scroll(glm::vec2 position, glm::vec2 delta) {
  runtime_->Service<EventSystem>().Scroll(position, delta);
}

}  // namespace engine
