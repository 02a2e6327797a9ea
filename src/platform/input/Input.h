#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Runtime;

/// The run's input devices as the game sees them: accelerometer, gyroscope, keys, a virtual stick,
/// the back action and pointers. The SDL window fills it; the automation driver and tests set it
/// directly, so a headless run behaves the same as a windowed one.
///
/// Accelerometer readings are in g with a phone's axes: x to the right of the screen, y up, z out
/// of the screen; a device lying flat, face up, reads (0, 0, -1).
class Input {
 public:
  /// Largest virtual tilt, in g along x or y, when a key or the stick is pushed all the way. Half a
  /// g, doubled by the ball controller, pushes as hard as the on-screen joystick at full travel.
  static constexpr float kVirtualTiltG = 0.5f;

  explicit Input(Runtime& runtime);

  /// The accelerometer: a real sensor's (or the driver's) reading when there is one, else the
  /// virtual device tilted by the keys and the gamepad's left stick.
  glm::vec3 Acceleration() const;
  /// A reading from a real sensor or the automation driver; it wins over the virtual tilt.
  void SetAcceleration(const glm::vec3& g);
  /// Back to the virtual device (the sensor went away).
  void ClearAcceleration();

  bool HasGyroscope() const { return gyroscopePresent_; }
  void SetGyroscopePresent(bool present) { gyroscopePresent_ = present; }
  /// Switching the gyroscope on; the game never reads it, so this is only remembered.
  void SetGyroscopeEnabled(bool enabled) { gyroscopeEnabled_ = enabled; }
  bool GyroscopeEnabled() const { return gyroscopeEnabled_; }

  /// Keys by lower-case name ("left", "w", "escape", "space", "f12").
  void SetKey(std::string_view name, bool down);
  bool IsKeyDown(std::string_view name) const;
  /// Releases every key (focus lost: the key-up events will never come).
  void ReleaseAllKeys();

  /// The gamepad's left stick, x right and y up, each in [-1, 1].
  void SetGamepadStick(const glm::vec2& stick) { gamepadStick_ = stick; }
  /// Arrow keys / WASD and the left stick together, x right and y up, length at most 1: what the
  /// on-screen joystick shows when driven without a drag.
  glm::vec2 VirtualStick() const;

  /// Esc or the gamepad's back button: handlers run at once, in the order they were added.
  int AddBackHandler(std::function<void()> handler);
  void RemoveBackHandler(int id);
  void RaiseBack();

  /// Pointer events (the mouse is pointer 0; touches take the lowest free id), in screen pixels
  /// with the origin at the lower left (see Screen); passed on to the run's EventSystem. Moves and
  /// releases of a pointer that is not down are ignored.
  void PointerDown(int pointerId, glm::vec2 position);
  void PointerMove(int pointerId, glm::vec2 position);
  void PointerUp(int pointerId, glm::vec2 position);
  /// The mouse wheel turned by `delta` (y > 0 away from the player) with the mouse at `position`;
  /// passed on to the run's EventSystem.
  void Scroll(glm::vec2 position, glm::vec2 delta);
  /// Pointers held down now and where they are.
  const std::map<int, glm::vec2>& Pointers() const { return pointers_; }

 private:
  Runtime* runtime_;
  std::optional<glm::vec3> acceleration_;
  bool gyroscopePresent_ = false;
  bool gyroscopeEnabled_ = false;
  std::set<std::string, std::less<>> keysDown_;
  glm::vec2 gamepadStick_{0.0f};
  std::map<int, std::function<void()>> backHandlers_;
  int nextBackHandlerId_ = 1;
  std::map<int, glm::vec2> pointers_;
};

}  // namespace engine
