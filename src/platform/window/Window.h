#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Runtime.h"
#include "platform/window/AppLifecycle.h"
#include "platform/window/SdlInputDevices.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  /// Swap on the display's refresh; drivers that refuse it (Xvfb) run unsynchronised.
  bool vsync = true;
  std::string title = "Rollaway";
};

/// "WxH" as given to --screen ("1920x1080"); nothing when it is not two positive whole numbers.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

/// The desktop (or phone) window with its OpenGL context. As a frame system it reads the SDL
/// events at the start of each frame: input goes to the runtime's Input service, closing the window
/// requests quit, minimising or losing focus pauses the application, F11 toggles fullscreen.
class Window : public FrameSystem {
 public:
  /// Opens the window and its context on the current runtime; nothing (with an error line) when
  /// SDL has no display or no suitable OpenGL.
  static std::shared_ptr<Window> Create(const WindowOptions& options);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // See FrameSystem::BeginFrame
  void BeginFrame() override;

  /// The drawable size in pixels.
  glm::ivec2 DrawableSize() const;
  /// Shows the frame drawn into the back buffer.
  void Present();
  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const { return fullscreen_; }
  /// Whether presenting waits for the display's refresh (asked for, and the driver agreed).
  bool Vsync() const { return vsync_; }
  /// The refresh rate of the window's display in Hz; 0 when the display does not say.
  int RefreshRate() const;
  /// Called when the player resizes the window or toggles fullscreen, with the size the window
  /// has when it is not fullscreen (in screen points) and whether it is fullscreen now.
  void SetStateHandler(std::function<void(glm::ivec2, bool)> handler) {
    stateHandler_ = std::move(handler);
  }
  /// Called for each key pressed (lower-case name), after Input has seen it.
  void SetKeyDownHandler(std::function<void(std::string_view)> handler) {
    keyDownHandler_ = std::move(handler);
  }

 private:
  Window(SDL_Window* window, void* context, const WindowOptions& options);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  /// Window points to drawable pixels (they differ on high-density displays).
  glm::vec2 PointScale() const;

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  bool fullscreen_;
  bool vsync_ = false;
  glm::ivec2 windowedSize_;
  AppLifecycle lifecycle_;
  SdlInputDevices devices_;
  std::function<void(std::string_view)> keyDownHandler_;
  std::function<void(glm::ivec2, bool)> stateHandler_;
};

}  // namespace engine
