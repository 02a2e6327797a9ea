#pragma once

#include <functional>
#include <memory>

#include "platform/window/Window.h"

namespace engine {

class Renderer;
class Runtime;

/// What a windowed run adds to the runtime: the window (reading input first in every frame) and
/// the renderer (drawing last), with F12 writing a screenshot to the user data folder.
class WindowedApp {
 public:
  /// Nothing (with error lines) when there is no display or the GL is not good enough.
  static std::unique_ptr<WindowedApp> Open(Runtime& runtime, const WindowOptions& options);

  Window& GetWindow() { return *window_; }
  Renderer& GetRenderer() { return *renderer_; }

  /// Runs frames with real frame times until quit is requested or `maxFrames` frames have run
  /// (0: no limit). `beforeFrame` runs ahead of each frame (the automation's script step).
  void Run(int maxFrames = 0, const std::function<void()>& beforeFrame = {});

 private:
  WindowedApp(Runtime& runtime, std::shared_ptr<Window> window, std::shared_ptr<Renderer> renderer);

  Runtime* runtime_;
  std::shared_ptr<Window> window_;
  std::shared_ptr<Renderer> renderer_;
};

}  // namespace engine
