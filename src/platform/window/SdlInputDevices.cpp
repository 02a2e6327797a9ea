/*
 * Translates SDL events into calls on Input. Handle dispatches by event type and opens or closes
 * controllers as they come and go, while HandleTouch maps SDL finger ids to small pointer ids.
 * Acceleration has one source at a time: the device's own accelerometer if one was opened at
 * construction, otherwise a single chosen controller. Gyroscopes are only reported as present or
 * absent.
 */
#include "platform/window/SdlInputDevices.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace engine {
namespace {

// SDL reports m/s² that point away from the earth (a device at rest reads +g upwards); the game
// expects g pointing along gravity, as phones report it to games: lying flat reads (0, 0, -1).
glm::vec3 GameAcceleration(const float* metresPerSecond) {
  // Dividing by the negative constant converts to units of g and flips the direction in one step:
  // (0, 0, 9.80665) becomes (0, 0, -1).
  return glm::vec3(metresPerSecond[0], metresPerSecond[1], metresPerSecond[2]) /
         -SDL_STANDARD_GRAVITY;
}

// SDL counts window points from the top; the game's screen pixels start at the lower left.
glm::vec2 ScreenPoint(int x, int y, glm::vec2 pointScale, glm::vec2 drawableSize) {
  // With a drawable 1600 pixels high and a scale of 2, a y of 100 points becomes 1600 - 200 =
  // 1400.
  return {float(x) * pointScale.x, drawableSize.y - float(y) * pointScale.y};
}

float StickAxis(Sint16 raw) {
  constexpr float kDeadZone = 0.15f;  // Sticks rest a little off centre.
  float value = float(raw) / 32767.0f;
  // A raw 4915 is just under 0.15 and reads as 0, while 4916 passes through as about 0.15; values
  // beyond the dead zone are not rescaled. The clamp below matters for raw -32768, which divides
  // to slightly less than -1.
  if (std::fabs(value) < kDeadZone) return 0.0f;
  return std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

SdlInputDevices::SdlInputDevices(Input& input) : input_(&input) {
  OpenSensors();
}

SdlInputDevices::~SdlInputDevices() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  if (accelerometer_) SDL_SensorClose(accelerometer_);
}

void SdlInputDevices::OpenSensors() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    SDL_SensorType type = SDL_SensorGetDeviceType(i);
    // The first accelerometer found is kept. A gyroscope is noted but not opened, because only its
    // presence is passed on.
    if (type == SDL_SENSOR_ACCEL && !accelerometer_) accelerometer_ = SDL_SensorOpen(i);
    if (type == SDL_SENSOR_GYRO) phoneGyroscope_ = true;
  }
  UpdateGyroscopePresence();
}

void SdlInputDevices::OpenController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // The added event carries a device index, but later events name the controller by instance id,
  // so the map is keyed by the latter.
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  controllers_[id] = controller;
  // A controller is used for motion only if the device has no accelerometer of its own and no
  // other controller has the role. If enabling the sensor fails, the role stays free for a
  // controller added later.
  if (!accelerometer_ && motionController_ < 0 &&
      SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL) &&
      SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE) == 0)
    motionController_ = id;
  UpdateGyroscopePresence();
}

void SdlInputDevices::CloseController(SDL_JoystickID id) {
  auto it = controllers_.find(id);
  // A controller that could not be opened was not stored, so its removal ends here.
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
  if (id == motionController_) {
    motionController_ = -1;
    // No further readings will come from this controller, so the last one must not linger in Input
    // as a constant tilt.
    input_->ClearAcceleration();
  }
  // A controller unplugged with its stick held over sends no return to centre. If another is
  // connected, its next axis event sets the stick again.
  input_->SetGamepadStick({0.0f, 0.0f});
  UpdateGyroscopePresence();
}

// Recomputes the answer from the controllers open now, so controllers_ must be up to date first;
// CloseController erases its entry before calling this.
void SdlInputDevices::UpdateGyroscopePresence() {
  bool present = phoneGyroscope_;
  for (auto& [id, controller] : controllers_)
    present = present || SDL_GameControllerHasSensor(controller, SDL_SENSOR_GYRO);
  input_->SetGyroscopePresent(present);
}

std::string SdlInputDevices::KeyName(const SDL_KeyboardEvent& key) {
  return SDL_GetKeyName(key.keysym.sym);
}

void SdlInputDevices::Handle(const SDL_Event& event, glm::vec2 pointScale, glm::vec2 drawableSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // Repeats of a held key are dropped, so Input gets one press for each hold.
      if (!event.key.repeat) input_->SetKey(KeyName(event.key), true);
      break;
    case SDL_KEYUP:
      input_->SetKey(KeyName(event.key), false);
      break;
    // Touch screens also send mouse events for the first finger; the finger events carry them.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input_->PointerDown(0,
                            ScreenPoint(event.button.x, event.button.y, pointScale, drawableSize));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input_->PointerMove(0,
                            ScreenPoint(event.motion.x, event.motion.y, pointScale, drawableSize));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input_->PointerUp(0, ScreenPoint(event.button.x, event.button.y, pointScale, drawableSize));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) {
        // SDL reverses the signs when the system scrolls in the flipped direction; multiplying by
        // -1 restores them.
        float turn = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input_->Scroll(
            ScreenPoint(event.wheel.mouseX, event.wheel.mouseY, pointScale, drawableSize),
            glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * turn);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleTouch(event.tfinger, drawableSize);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Here `which` is an instance id, unlike the device index of the added event.
      CloseController(event.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      // The event reports one axis, but Input takes the stick as a pair, so both axes are read
      // from the controller. SDL's y grows downwards, hence the minus sign that makes up positive.
      SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.caxis.which);
      if (!controller) break;
      input_->SetGamepadStick(
          {StickAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX)),
           -StickAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY))});
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK ||
          event.cbutton.button == SDL_CONTROLLER_BUTTON_B)
        input_->RaiseBack();
      break;
    case SDL_CONTROLLERSENSORUPDATE:
      if (event.csensor.which == motionController_ && event.csensor.sensor == SDL_SENSOR_ACCEL)
        input_->SetAcceleration(GameAcceleration(event.csensor.data));
      break;
    case SDL_SENSORUPDATE:
      if (accelerometer_ && event.sensor.which == SDL_SensorGetInstanceID(accelerometer_))
        input_->SetAcceleration(GameAcceleration(event.sensor.data));
      break;
    default:
      break;
  }
}

void SdlInputDevices::HandleTouch(const SDL_TouchFingerEvent& finger, glm::vec2 drawableSize) {
  // Finger positions run from 0 to 1 from the top: y = 0.25 on a drawable 1000 pixels high becomes
  // 750.
  glm::vec2 position(finger.x * drawableSize.x, (1.0f - finger.y) * drawableSize.y);
  auto it = fingers_.find(finger.fingerId);
  if (finger.type == SDL_FINGERDOWN) {
    // Takes the lowest free pointer id: with 0 and 2 in use, a new finger gets 1. Input is asked
    // rather than fingers_ because the mouse holds pointer 0 too.
    int id = 0;
    while (input_->Pointers().contains(id)) ++id;
    fingers_[finger.fingerId] = id;
    input_->PointerDown(id, position);
  } else if (it != fingers_.end()) {
    // Only fingers whose press was recorded get here, so Input sees no move or release without a
    // press.
    if (finger.type == SDL_FINGERMOTION) {
      input_->PointerMove(it->second, position);
    } else {
      input_->PointerUp(it->second, position);
      fingers_.erase(it);
    }
  }
}

}  // namespace engine
