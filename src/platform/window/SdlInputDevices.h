#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_sensor.h>

#include <glm/vec2.hpp>
#include <map>
#include <string>

namespace engine {

class Input;

/// Turns SDL's device events into the Input service: keys, the mouse as pointer 0, touches,
/// gamepads (left stick, back button, motion sensors) and the phone's own sensors.
class SdlInputDevices {
 public:
  explicit SdlInputDevices(Input& input);
  ~SdlInputDevices();
  SdlInputDevices(const SdlInputDevices&) = delete;
  SdlInputDevices& operator=(const SdlInputDevices&) = delete;

  /// Handles `event` if it is a device event. `pointScale` maps window points to drawable pixels;
  /// `drawableSize` scales the touch screen's normalised positions.
  void Handle(const SDL_Event& event, glm::vec2 pointScale, glm::vec2 drawableSize);
  /// Name of the key of a key event, as Input knows it; empty for keys without a name.
  static std::string KeyName(const SDL_KeyboardEvent& key);

 private:
  void OpenSensors();
  void OpenController(int deviceIndex);
  void CloseController(SDL_JoystickID id);
  void HandleTouch(const SDL_TouchFingerEvent& finger, glm::vec2 drawableSize);
  void UpdateGyroscopePresence();

  Input* input_;
  SDL_Sensor* accelerometer_ = nullptr;
  bool phoneGyroscope_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  SDL_JoystickID motionController_ = -1;  // The gamepad whose accelerometer we read.
  std::map<SDL_FingerID, int> fingers_;   // Finger to pointer id.
};

}  // namespace engine
