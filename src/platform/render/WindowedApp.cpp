/*
 * Connects a window and its renderer to a runtime and drives the frame loop. Opening makes the
 * window first, since the renderer is created on it, and construction registers both as frame
 * systems. The loop then steps the runtime until quit is requested or the frame limit is reached.
 */
#include "platform/render/WindowedApp.h"

#include <chrono>

#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

namespace engine {

std::unique_ptr<WindowedApp> WindowedApp::Open(Runtime& runtime, const WindowOptions& options) {
  auto window = Window::Create(options);
  if (!window) return nullptr;
  auto renderer = Renderer::Create(window);
  if (!renderer) return nullptr;
  return std::unique_ptr<WindowedApp>(
      new WindowedApp(runtime, std::move(window), std::move(renderer)));
}

WindowedApp::WindowedApp(Runtime& runtime, std::shared_ptr<Window> window,
                         std::shared_ptr<Renderer> renderer)
    : runtime_(&runtime), window_(std::move(window)), renderer_(std::move(renderer)) {
  // The runtime calls systems in the order they were added, so the window's turn precedes the
  // renderer's in each phase of a frame.
  runtime.AddSystem(window_);
  runtime.AddSystem(renderer_);
  window_->SetKeyDownHandler([this](std::string_view key) {
    if (key == "f12")
      renderer_->RequestScreenshot(Renderer::NextScreenshotFile(runtime_->Options().userDataDir));
  });
}

void WindowedApp::Run(int maxFrames, const std::function<void()>& beforeFrame) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  // Nothing has been measured before the first step, so it gets the fixed frame time; each later
  // step gets the length of the pass before it.
  float frameSeconds = runtime_->Options().fixedFrameTime;
  for (int frame = 0; (maxFrames <= 0 || frame < maxFrames) && !runtime_->QuitRequested();
       ++frame) {
    if (beforeFrame) beforeFrame();
    if (runtime_->QuitRequested()) break;
    runtime_->Step(frameSeconds);
    auto now = Clock::now();
    frameSeconds = std::chrono::duration<float>(now - last).count();
    last = now;
  }
}

}  // namespace engine
